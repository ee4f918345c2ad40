#pragma once

#include <array>
#include <string>
#include <string_view>

#include "tools/common/toolengine.h"

namespace nestwork {

// The bodies of the four user functions f, g, h and k, in that order, written in x.
using Definitions = std::array<std::string, 4>;

// What the result box shows when an expression cannot be evaluated.
inline constexpr char kFailText[] = "Fail!";

// Evaluates expressions that call the user functions f, g, h and k by name, nested as deep as the
// engine allows; the expression and the bodies may be typed with implicit products (2x, 3f(x)). A call runs
// its body on the same engine with x (in any letter case) bound to the argument rounded to 15 significant
// digits; x has its previous value again afterwards.
class CompositeEvaluator {
  public:
    CompositeEvaluator();

    // The value rounded to 5 decimals; "Fail!" and the name where the expression or a body it reaches
    // reads a name nothing computes or gives a value to (unknown name "a" in f, or x outside a body);
    // or "Fail!" for a script error anywhere (a body calling itself included), a domain error of a
    // math function, or a value that is no finite number.
    std::string Evaluate(std::string_view expression, const Definitions& definitions);

  private:
    // What the user is told of the first unread name, empty when every name reads.
    std::string UnreadNames(const std::string& expression) const;

    tools::ToolEngine tool_;
    Definitions definitions_;
};

}  // namespace nestwork
