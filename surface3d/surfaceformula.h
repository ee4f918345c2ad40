#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class CompiledExpression;
class SCForm;
}  // namespace engine

namespace surface3d {

// Formula text as the host passes it (editor markup) in the shape the engine evaluates: the symbol names
// become words (theta, phi), then the usual preparation (lower case, implicit products).
std::string SurfaceFormulaText(std::string_view markup);

// The function whose zero set an implicit surface is: F-(G) for "F=G"; a text without "=" is z = text
// when it does not name z, else text = 0. Empty for a text with more than one "=".
std::string ImplicitDifference(std::string_view markup);

// The three formulas of a parametric surface "X:Y:Z"; nothing unless there are exactly three parts.
std::optional<std::array<std::string, 3>> ParametricParts(std::string_view markup);

// One formula evaluated at many points on an engine of its own: compiled once, its variables assigned
// directly before each evaluation.
class SurfaceFunction {
  public:
    SurfaceFunction(engine::SCForm& host, const std::string& formula,
                    std::vector<std::string_view> variables);
    ~SurfaceFunction();
    SurfaceFunction(SurfaceFunction&&) noexcept;
    SurfaceFunction& operator=(SurfaceFunction&&) = delete;

    // Whether the formula compiled.
    bool Readable() const { return program_ != nullptr; }

    // The value at the given variable values (in the order of the constructor's names), or nothing when
    // the evaluation fails, raises a domain error or gives a value that is not finite.
    std::optional<double> At(double a, double b, double c = 0) const;

  private:
    engine::SCForm* host_;
    std::shared_ptr<const engine::CompiledExpression> program_;
    std::array<int, 3> variables_{-1, -1, -1};
    std::size_t count_ = 0;
};

}  // namespace surface3d
