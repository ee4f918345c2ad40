#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/randomsource.h"
#include "engine/scriptobject.h"
#include "engine/value.h"

namespace engine {

// The numeric library published to the script engines as "Math" with its members global. A member that
// cannot compute its value sets the evaluation-error flag it was given and returns its fallback, so that
// one bad sample breaks a curve instead of failing the evaluation.
class MathFunctions : public ScriptObject {
  public:
    // Library: every member. Program: the main program's and tools' copy, without nroot, nlog and loga.
    enum class MemberSet { Library, Program };

    // A member a program adds to its copy (a tool's user functions): found by name after the library's
    // own, called with numbers; it answers a number or Empty, or fails with `error` filled.
    struct ExtraMember {
        std::string name;
        int arity = 1;
        std::function<bool(std::span<const double> args, Value& result, ScriptError& error)> call;
    };

    // `evalErrorFlag` may be null: the members then report no domain errors.
    explicit MathFunctions(bool* evalErrorFlag = nullptr, MemberSet members = MemberSet::Library,
                           std::vector<ExtraMember> extra = {});

    // The root finder's failure flag; no member reads or writes it.
    bool Error = false;

    double sqrt(double x);
    double Deg(double x);
    double exp(double x);
    double asin(double x);
    double acos(double x);
    double fact(double x);
    double ln(double x);
    double atan(double x);
    double csc(double x);
    double cosec(double x);
    double sec(double x);
    double cot(double x);
    double sinh(double x);
    double cosh(double x);
    double tanh(double x);
    double tan(double x);
    double coth(double x);
    double csch(double x);
    double cosech(double x);
    double sech(double x);
    double acsc(double x);
    double acosec(double x);
    double asec(double x);
    double acot(double x);
    double asinh(double x);
    double acosh(double x);
    double atanh(double x);
    double acsch(double x);
    double acosech(double x);
    double asech(double x);
    double acoth(double x);
    double xroot(double x, double n);
    double nroot(double x, double n);
    Value xlog(double x, std::int16_t base);
    Value nlog(double x, std::int16_t base);
    Value loga(double x);
    double RandomNumber();

    void SeedRandom(std::uint32_t seed) { random_.Seed(seed); }

    int FindMember(std::string_view name) const override;
    int MemberArity(int member) const override;
    bool CallMember(int member, std::span<const Value> args, Value& result, ScriptError& error) override;
    bool CallNumeric(int member, std::span<const double> args, Value::Type& type, double& result,
                     ScriptError& error) override;
    DirectFunction DirectMember(int member) const override;

  private:
    double Flag();

    bool* evalErrorFlag_;
    MemberSet members_;
    std::vector<ExtraMember> extra_;
    RandomSource random_;
};

}  // namespace engine
