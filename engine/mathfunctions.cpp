/*
 * Implements the Math object's numeric members and the table that publishes them to the script
 * engine. Each member checks its domain through the operations helpers. On failure it calls Flag,
 * which sets the shared error flag when one was given and yields 0; the Value logarithms yield
 * Empty instead. FindMember maps a name to a number: a table index, or an index past the table
 * into the extra members. MemberArity, DirectMember, CallMember and CallNumeric all take that
 * number.
 */
#include "engine/mathfunctions.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string_view>
#include <utility>

#include "engine/constants.h"
#include "engine/operations.h"
#include "engine/rounding.h"
#include "engine/textcase.h"

namespace engine {

namespace {

constexpr double kHalfPi = kPi / 2;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// These wrappers turn an operations status of 0 into true; callers use out only on success.
bool Div(double a, double b, double& out) {
    return operations::Divide(a, b, out) == 0;
}
bool Finite(double value, double& out) {
    return operations::Checked(value, out) == 0;
}
bool Sqr(double x, double& out) {
    return operations::Sqr(x, out) == 0;
}
bool Log(double x, double& out) {
    return operations::Log(x, out) == 0;
}
bool Power(double base, double exponent, double& out) {
    return operations::Power(base, exponent, out) == 0;
}

}  // namespace

MathFunctions::MathFunctions(bool* evalErrorFlag, MemberSet members, std::vector<ExtraMember> extra)
    : evalErrorFlag_(evalErrorFlag), members_(members), extra_(std::move(extra)) {}

// A domain failure is reported through the flag, not as a script error: the member still returns a
// value, 0.
double MathFunctions::Flag() {
    if (evalErrorFlag_ != nullptr) *evalErrorFlag_ = true;
    return 0.0;
}

double MathFunctions::sqrt(double x) {
    return x < 0.0 ? Flag() : std::sqrt(x);
}

// Degrees to radians: deg(180) is pi.
double MathFunctions::Deg(double x) {
    return x * (kPi / 180.0);
}

double MathFunctions::exp(double x) {
    // kE raised to x, computed as exp(x * ln kE) = exp(x + x*t), where ln kE = 1 + t and t is tiny: the
    // small part enters as a first-order correction, which keeps the result within a unit or two in the
    // last place of the power while costing a quarter of it.
    static const double t = [] {
        constexpr double kTrueE = std::numbers::e;             // e rounded to a double
        constexpr double kTrueERest = 1.4456468917292502e-16;  // e minus kTrueE
        // This is log1p of (kE - e)/e, with e held as kTrueE plus kTrueERest so the difference
        // keeps digits a single double loses. It is computed once, on the first call.
        return std::log1p(((kE - kTrueE) - kTrueERest) / kTrueE);
    }();
    const double small = x * t;
    // high is x + small after rounding. low recovers what that rounding lost, so base*(1 + low)
    // approximates exp(x + small), and fma rounds that product only once.
    const double high = x + small;
    const double low = (x - high) + small;
    const double base = std::exp(high);
    double r = 0.0;
    // An overflow to infinity fails the Finite check and flags.
    return Finite(std::fma(base, low, base), r) ? r : Flag();
}

double MathFunctions::asin(double x) {
    // The endpoints are answered before the root, which there is 0. NaN fails the range test and
    // flags.
    if (x == 1.0) return kHalfPi;
    if (x == -1.0) return -kHalfPi;
    if (!(x > -1.0 && x < 1.0)) return Flag();
    double root = 0.0;
    double q = 0.0;
    if (!Sqr(1.0 - x * x, root) || !Div(x, root, q)) return Flag();
    // asin(x) = atan(x / sqrt(1 - x^2)); for example, x = 0.5 gives atan(0.577...) = pi/6.
    return std::atan(q);
}

double MathFunctions::acos(double x) {
    // At 0 the quotient would divide by x, so pi/2 is returned first.
    if (x == 0.0) return kHalfPi;
    if (x > 1.0 || x < -1.0 || std::isnan(x)) return Flag();
    double root = 0.0;
    double q = 0.0;
    if (!Sqr(1.0 - x * x, root) || !Div(root, x, q)) return Flag();
    // atan alone spans (-pi/2, pi/2); adding pi for negative x gives (pi/2, pi]. For x = -0.5,
    // root = 0.866 and q = -1.732, so the result is -pi/3 + pi = 2pi/3.
    return x > 0.0 ? std::atan(q) : std::atan(q) + kPi;
}

double MathFunctions::fact(double x) {
    // The product overflows past 170!, so the loop never needs to go further than 171.
    const double n = std::fabs(std::floor(x));
    double product = 1.0;
    for (double i = 1.0; i <= n; i += 1.0) {
        // On overflow the flag is set, but the last finite product is returned rather than 0.
        if (!std::isfinite(product * i)) {
            Flag();
            return product;
        }
        product *= i;
    }
    return x < 0.0 ? -product : product;
}

double MathFunctions::ln(double x) {
    double r = 0.0;
    return Log(x, r) ? r : Flag();
}

double MathFunctions::atan(double x) {
    return std::atan(x);
}

double MathFunctions::csc(double x) {
    double r = 0.0;
    return Div(1.0, std::sin(x), r) ? r : Flag();
}

double MathFunctions::cosec(double x) {
    return csc(x);
}

double MathFunctions::sec(double x) {
    double r = 0.0;
    return Div(1.0, std::cos(x), r) ? r : Flag();
}

double MathFunctions::cot(double x) {
    double r = 0.0;
    return Div(1.0, tan(x), r) ? r : Flag();
}

double MathFunctions::sinh(double x) {
    const double r = std::sinh(x);
    return std::isfinite(r) ? r : Flag();
}

double MathFunctions::cosh(double x) {
    const double r = std::cosh(x);
    return std::isfinite(r) ? r : Flag();
}

double MathFunctions::tanh(double x) {
    // Only non-finite input flags; tanh itself stays within [-1, 1].
    return std::isfinite(x) ? std::tanh(x) : Flag();
}

double MathFunctions::tan(double x) {
    double r = 0.0;
    return Div(std::sin(x), std::cos(x), r) ? r : Flag();
}

double MathFunctions::coth(double x) {
    double r = 0.0;
    return Div(1.0, std::tanh(x), r) ? r : Flag();
}

double MathFunctions::csch(double x) {
    double r = 0.0;
    return Div(1.0, std::sinh(x), r) ? r : Flag();
}

double MathFunctions::cosech(double x) {
    return csch(x);
}

double MathFunctions::sech(double x) {
    double r = 0.0;
    return Div(1.0, std::cosh(x), r) ? r : Flag();
}

double MathFunctions::acsc(double x) {
    double q = 0.0;
    // acsc(x) = asin(1/x), so 0 < |x| < 1 puts 1/x outside [-1, 1] and flags inside asin.
    return Div(1.0, x, q) ? asin(q) : Flag();
}

double MathFunctions::acosec(double x) {
    return acsc(x);
}

double MathFunctions::asec(double x) {
    double q = 0.0;
    return Div(1.0, x, q) ? acos(q) : Flag();
}

double MathFunctions::acot(double x) {
    // The range is (0, pi): acot(-1) = pi/2 + pi/4 = 3pi/4, not -pi/4.
    return kHalfPi - std::atan(x);
}

double MathFunctions::asinh(double x) {
    return std::isfinite(x) ? std::asinh(x) : Flag();
}

double MathFunctions::acosh(double x) {
    // The domain is [1, infinity); infinity itself and NaN flag.
    return x >= 1.0 && x < kInfinity ? std::acosh(x) : Flag();
}

double MathFunctions::atanh(double x) {
    // An open interval: atanh(1) and atanh(-1) would be infinite, so they flag.
    return std::fabs(x) < 1.0 ? std::atanh(x) : Flag();
}

double MathFunctions::acsch(double x) {
    double inverse = 0.0;
    return Div(1.0, x, inverse) ? std::asinh(inverse) : Flag();
}

double MathFunctions::acosech(double x) {
    return acsch(x);
}

double MathFunctions::asech(double x) {
    double inverse = 0.0;
    // The domain is (0, 1]; its reciprocal lies in [1, infinity), which is the domain of acosh.
    return x > 0.0 && x <= 1.0 && Div(1.0, x, inverse) ? std::acosh(inverse) : Flag();
}

double MathFunctions::acoth(double x) {
    // acoth(x) = atanh(1/x), and for |x| > 1 the reciprocal lies inside (-1, 1).
    return std::fabs(x) > 1.0 && std::isfinite(x) ? std::atanh(1.0 / x) : Flag();
}

double MathFunctions::xroot(double x, double n) {
    double r = 0.0;
    double value = 0.0;
    // The root is the power 1/n; a positive x needs nothing more, so xroot(8, 3) = 8^(1/3) = 2.
    if (!Div(1.0, n, r)) return Flag();
    if (x > 0.0) return Power(x, r, value) ? value : Flag();
    // For x <= 0, n is converted to a 32-bit integer, and a failed conversion flags. An even n
    // flags for negative x and gives 0 for x = 0. For an odd n the root of |x| is negated, so
    // xroot(-8, 3) = -2.
    std::int32_t whole = 0;
    if (!ToLong(n, whole)) return Flag();
    if (whole % 2 == 0) return x < 0.0 ? Flag() : 0.0;
    return Power(std::fabs(x), r, value) ? -value : Flag();
}

double MathFunctions::nroot(double x, double n) {
    return xroot(x, n);
}

Value MathFunctions::xlog(double x, std::int16_t base) {
    double lnX = 0.0;
    double lnBase = 0.0;
    double r = 0.0;
    // Both logarithms and their quotient must succeed: xlog(8, 2) = ln 8 / ln 2 = 3. Otherwise the
    // flag is set and Empty returned.
    if (x > 0.0 && base > 0 && Log(x, lnX) && Log(base, lnBase) && Div(lnX, lnBase, r))
        return Value::Number(r);
    Flag();
    return {};
}

Value MathFunctions::nlog(double x, std::int16_t base) {
    return xlog(x, base);
}

Value MathFunctions::loga(double x) {
    double r = 0.0;
    // Base 10 is computed as ln x / ln 10, so loga(1000) is 3 up to rounding.
    if (x > 0.0 && Log(x, r)) return Value::Number(r / std::log(10.0));
    Flag();
    return {};
}

double MathFunctions::RandomNumber() {
    return random_.Next();
}

namespace {

using M = MathFunctions;

// The programs that publish a member.
enum SetBits : std::uint8_t { kLibrary = 1, kProgram = 2, kEvery = kLibrary | kProgram };

// One member: its name, how many arguments it takes, the programs that publish it, and what it does. A
// member of one number that answers a number and never fails is `direct`, which the engine calls
// without the general path; every other member is `call`.
struct MathMember {
    // FindMember matches this without regard to letter case.
    std::string_view name;
    int arity;
    // Bits of SetBits; a member is found only when the bit for the object's MemberSet is set.
    std::uint8_t sets;
    // Set only by Unary: a captureless lambda that casts the ScriptObject back to MathFunctions.
    ScriptObject::DirectFunction direct;
    // Used whenever direct is null. It returns false only when error holds a script error.
    bool (*call)(M& math, std::span<const double> args, Value& result, ScriptError& error);
};

template <double (M::*F)(double)>
constexpr MathMember Unary(std::string_view name) {
    // Every Unary row is published in both sets and is called directly, so its domain errors only
    // set the flag.
    return {name, 1, kEvery, [](ScriptObject& o, double x) { return (static_cast<M&>(o).*F)(x); }, nullptr};
}

template <double (M::*F)(double, double)>
constexpr MathMember Binary(std::string_view name, std::uint8_t sets) {
    // Binary members never report a script error; a failure shows only through the flag and the 0
    // result.
    return {name, 2, sets, nullptr, [](M& m, std::span<const double> a, Value& result, ScriptError&) {
                result = Value::Number((m.*F)(a[0], a[1]));
                return true;
            }};
}

// A member that may answer Empty.
template <Value (M::*F)(double)>
constexpr MathMember UnaryValue(std::string_view name, std::uint8_t sets) {
    // The answer may be Empty, which CallNumeric passes on as the Empty type.
    return {name, 1, sets, nullptr, [](M& m, std::span<const double> a, Value& result, ScriptError&) {
                result = (m.*F)(a[0]);
                return true;
            }};
}

// A logarithm whose base goes in as a 16-bit integer: a base beyond that overflows.
template <Value (M::*F)(double, std::int16_t)>
constexpr MathMember ToIntegerBase(std::string_view name, std::uint8_t sets) {
    return {name, 2, sets, nullptr, [](M& m, std::span<const double> a, Value& result, ScriptError& error) {
                std::int16_t base = 0;
                // A base that does not fit a 16-bit integer is a script error (overflow), unlike a
                // bad x, which only flags.
                if (!ToInteger(a[1], base)) {
                    error = ScriptError::Of(kOverflow);
                    return false;
                }
                result = (m.*F)(a[0], base);
                return true;
            }};
}

// The members in the order of the published interface; the main program's and tools' copies lack
// nroot, nlog and loga. lg, log10 and log, the base-10 logarithm under the names formulas use, follow;
// log here comes before the script's own natural Log, so every formula reads log as base 10.
constexpr std::array kMembers = {
    Unary<&M::sqrt>("sqrt"),
    Unary<&M::Deg>("deg"),
    Unary<&M::exp>("exp"),
    Unary<&M::asin>("asin"),
    Unary<&M::acos>("acos"),
    Unary<&M::fact>("fact"),
    Unary<&M::ln>("ln"),
    Unary<&M::atan>("atan"),
    Unary<&M::csc>("csc"),
    Unary<&M::cosec>("cosec"),
    Unary<&M::sec>("sec"),
    Unary<&M::cot>("cot"),
    Unary<&M::sinh>("sinh"),
    Unary<&M::cosh>("cosh"),
    Unary<&M::tanh>("tanh"),
    Unary<&M::tan>("tan"),
    Unary<&M::coth>("coth"),
    Unary<&M::csch>("csch"),
    Unary<&M::cosech>("cosech"),
    Unary<&M::sech>("sech"),
    Unary<&M::acsc>("acsc"),
    Unary<&M::acosec>("acosec"),
    Unary<&M::asec>("asec"),
    Unary<&M::acot>("acot"),
    Unary<&M::asinh>("asinh"),
    Unary<&M::acosh>("acosh"),
    Unary<&M::atanh>("atanh"),
    Unary<&M::acsch>("acsch"),
    Unary<&M::acosech>("acosech"),
    Unary<&M::asech>("asech"),
    Unary<&M::acoth>("acoth"),
    Binary<&M::xroot>("xroot", kEvery),
    Binary<&M::nroot>("nroot", kLibrary),
    ToIntegerBase<&M::xlog>("xlog", kEvery),
    ToIntegerBase<&M::nlog>("nlog", kLibrary),
    UnaryValue<&M::loga>("loga", kLibrary),
    MathMember{"randomnumber", 0, kEvery, nullptr,
               [](M& m, std::span<const double>, Value& result, ScriptError&) {
                   // Takes no arguments; CallMember passes it an empty span.
                   result = Value::Number(m.RandomNumber());
                   return true;
               }},
    UnaryValue<&M::loga>("lg", kEvery),
    UnaryValue<&M::loga>("log10", kEvery),
    UnaryValue<&M::loga>("log", kEvery),
};

// Table members are numbered 0 to kTableSize - 1; the extras are numbered from kTableSize on.
constexpr int kTableSize = static_cast<int>(kMembers.size());

std::uint8_t SetBit(MathFunctions::MemberSet set) {
    // Any set other than Library counts as the program's.
    return set == MathFunctions::MemberSet::Library ? kLibrary : kProgram;
}

}  // namespace

int MathFunctions::FindMember(std::string_view name) const {
    for (int i = 0; i < kTableSize; ++i) {
        const MathMember& member = kMembers[static_cast<std::size_t>(i)];
        // The first match wins, ignoring case, and only among members of this object's set. With
        // Program members, "nroot" is not in the table's reach, so the search falls through to the
        // extras.
        if ((member.sets & SetBit(members_)) != 0 && EqualsIgnoreCase(member.name, name)) return i;
    }
    for (std::size_t i = 0; i < extra_.size(); ++i) {
        // An extra is found only when no table member of this set has its name.
        if (EqualsIgnoreCase(extra_[i].name, name)) return kTableSize + static_cast<int>(i);
    }
    return -1;
}

int MathFunctions::MemberArity(int member) const {
    if (member >= 0 && member < kTableSize) return kMembers[static_cast<std::size_t>(member)].arity;
    // Past the check member >= kTableSize, the difference indexes the extras; any number outside
    // both ranges gives arity 0.
    const std::size_t extra = static_cast<std::size_t>(member - kTableSize);
    return member >= kTableSize && extra < extra_.size() ? extra_[extra].arity : 0;
}

MathFunctions::DirectFunction MathFunctions::DirectMember(int member) const {
    // Extras never have a direct function, so they always go through CallNumeric.
    return member >= 0 && member < kTableSize ? kMembers[static_cast<std::size_t>(member)].direct : nullptr;
}

bool MathFunctions::CallMember(int member, std::span<const Value> args, Value& result, ScriptError& error) {
    std::array<double, 2> numbers{};
    // At most two arguments fit the local array. A count that differs from the arity or exceeds 2
    // is a wrong-argument-count error.
    if (static_cast<int>(args.size()) != MemberArity(member) || args.size() > numbers.size()) {
        error = ScriptError::Of(kWrongArgumentCount);
        return false;
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Each argument must convert to a number; the first one that does not gives a type
        // mismatch.
        if (!args[i].ToNumber(numbers[i])) {
            error = ScriptError::Of(kTypeMismatch);
            return false;
        }
    }
    Value::Type type = Value::Type::Number;
    double number = 0.0;
    if (!CallNumeric(member, std::span<const double>(numbers.data(), args.size()), type, number, error)) {
        return false;
    }
    // An Empty answer from the Value members stays Empty; any other answer becomes a number.
    result = type == Value::Type::Empty ? Value() : Value::Number(number);
    return true;
}

bool MathFunctions::CallNumeric(int member, std::span<const double> args, Value::Type& type, double& result,
                                ScriptError& error) {
    // A negative member number, or a count that differs from its arity, is a wrong-argument-count
    // error.
    if (member < 0 || static_cast<int>(args.size()) != MemberArity(member)) {
        error = ScriptError::Of(kWrongArgumentCount);
        return false;
    }
    Value value;
    if (member < kTableSize) {
        const MathMember& row = kMembers[static_cast<std::size_t>(member)];
        // Every direct row takes one argument, so args[0] exists once the arity check has passed.
        if (row.direct != nullptr) {
            type = Value::Type::Number;
            result = row.direct(*this, args[0]);
            return true;
        }
        if (!row.call(*this, args, value, error)) return false;
    } else if (!extra_[static_cast<std::size_t>(member - kTableSize)].call(args, value, error)) {
        return false;
    }
    // Empty is passed back through type. The value must then convert to a number, or the call
    // fails with a type mismatch.
    type = value.IsEmpty() ? Value::Type::Empty : Value::Type::Number;
    if (value.ToNumber(result)) return true;
    error = ScriptError::Of(kTypeMismatch);
    return false;
}

}  // namespace engine
