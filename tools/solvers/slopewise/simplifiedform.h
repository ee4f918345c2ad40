#pragma once

#include <string>
#include <string_view>

namespace slopewise {

// A shorter form of a formula text in x that evaluates the same: like terms collected, products and
// powers merged, sums expanded or brought over one denominator, whichever prints shortest. The result
// keeps our syntax: natural logarithms as ln, square roots as sqrt, our function names; functions the
// algebra does not know stay as they are written. A text that cannot be read comes back unchanged.
std::string SimplifiedForm(std::string_view text);

}  // namespace slopewise
