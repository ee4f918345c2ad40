#include "engine/mathfunctions.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/operations.h"
#include "engine/rounding.h"
#include "engine/textcase.h"

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kE = 2.71828182845905;
constexpr double kHalfPi = 1.570796326794895;

// The members in the order of the published interface, with their number of arguments.
struct Member {
    std::string_view name;
    int arity;
};

enum MemberId {
    kSqrt,
    kDeg,
    kExp,
    kAsin,
    kAcos,
    kFact,
    kLn,
    kAtan,
    kCsc,
    kCosec,
    kSec,
    kCot,
    kSinh,
    kCosh,
    kTanh,
    kTan,
    kCoth,
    kCsch,
    kCosech,
    kSech,
    kAcsc,
    kAcosec,
    kAsec,
    kAcot,
    kAsinh,
    kAcosh,
    kAtanh,
    kAcsch,
    kAcosech,
    kAsech,
    kAcoth,
    kXroot,
    kNroot,
    kXlog,
    kNlog,
    kLoga,
    kRandomNumber,
    kMemberCount
};

constexpr std::array<Member, kMemberCount> kMembers = {{
    {"sqrt", 1},         {"deg", 1},   {"exp", 1},   {"asin", 1},   {"acos", 1},    {"fact", 1},
    {"ln", 1},           {"atan", 1},  {"csc", 1},   {"cosec", 1},  {"sec", 1},     {"cot", 1},
    {"sinh", 1},         {"cosh", 1},  {"tanh", 1},  {"tan", 1},    {"coth", 1},    {"csch", 1},
    {"cosech", 1},       {"sech", 1},  {"acsc", 1},  {"acosec", 1}, {"asec", 1},    {"acot", 1},
    {"asinh", 1},        {"acosh", 1}, {"atanh", 1}, {"acsch", 1},  {"acosech", 1}, {"asech", 1},
    {"acoth", 1},        {"xroot", 2}, {"nroot", 2}, {"xlog", 2},   {"nlog", 2},    {"loga", 1},
    {"randomnumber", 0},
}};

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

// ln(x + sqrt(square)), the inverse hyperbolic sine and cosine with square = x*x + 1 or x*x - 1;
// false where the square overflows or the root or the logarithm has no value.
bool LogOfRootSum(double x, double square, double& out) {
    double finite = 0.0;
    double root = 0.0;
    if (!Finite(square, finite) || !Sqr(finite, root)) return false;
    if (!(root + x > 0.0)) return false;
    return Log(x + root, out);
}

// ln(a / b) / 2, the inverse hyperbolic tangent and cotangent; false where the quotient has no
// logarithm.
bool HalfLogOfQuotient(double a, double b, double& out) {
    double q = 0.0;
    double r = 0.0;
    if (!Div(a, b, q) || !(q > 0.0) || !Log(q, r)) return false;
    out = 0.5 * r;
    return true;
}

}  // namespace

MathFunctions::MathFunctions(bool* evalErrorFlag, MemberSet members)
    : evalErrorFlag_(evalErrorFlag), members_(members) {}

double MathFunctions::Flag() {
    if (evalErrorFlag_ != nullptr) *evalErrorFlag_ = true;
    return 0.0;
}

double MathFunctions::sqrt(double x) {
    return x < 0.0 ? Flag() : std::sqrt(x);
}

double MathFunctions::Deg(double x) {
    return x * (kPi / 180.0);
}

double MathFunctions::exp(double x) {
    // kE raised to x, computed as exp(x * ln kE) = exp(x + x*t), where ln kE = 1 + t and t is tiny: the
    // small part enters as a first-order correction, which keeps the result within a unit or two in the
    // last place of the power while costing a quarter of it.
    static const double t = [] {
        constexpr double kTrueE = 2.718281828459045;           // e rounded to a double
        constexpr double kTrueERest = 1.4456468917292502e-16;  // e minus kTrueE
        return std::log1p(((kE - kTrueE) - kTrueERest) / kTrueE);
    }();
    const double small = x * t;
    const double high = x + small;
    const double low = (x - high) + small;
    const double base = std::exp(high);
    double r = 0.0;
    return Finite(std::fma(base, low, base), r) ? r : Flag();
}

double MathFunctions::asin(double x) {
    if (x == 1.0) return kHalfPi;
    if (x == -1.0) return -kHalfPi;
    if (!(x > -1.0 && x < 1.0)) return Flag();
    double root = 0.0;
    double q = 0.0;
    if (!Sqr(1.0 - x * x, root) || !Div(x, root, q)) return Flag();
    return std::atan(q);
}

double MathFunctions::acos(double x) {
    if (x == 0.0) return kHalfPi;
    if (x > 1.0 || x < -1.0 || std::isnan(x)) return Flag();
    double root = 0.0;
    double q = 0.0;
    if (!Sqr(1.0 - x * x, root) || !Div(root, x, q)) return Flag();
    return x > 0.0 ? std::atan(q) : std::atan(q) + kPi;
}

double MathFunctions::fact(double x) {
    // The product overflows past 170!, so the loop never needs to go further than 171.
    const double n = std::fabs(std::floor(x));
    double product = 1.0;
    for (double i = 1.0; i <= n; i += 1.0) {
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
    double r = 0.0;
    return Finite((exp(x) - exp(-x)) / 2.0, r) ? r : 0.0;
}

double MathFunctions::cosh(double x) {
    double r = 0.0;
    return Finite((exp(-x) + exp(x)) / 2.0, r) ? r : Flag();
}

double MathFunctions::tanh(double x) {
    double r = 0.0;
    const double p = exp(x);
    const double m = exp(-x);
    return Div(p - m, p + m, r) ? r : Flag();
}

double MathFunctions::tan(double x) {
    double r = 0.0;
    return Div(std::sin(x), std::cos(x), r) ? r : Flag();
}

double MathFunctions::coth(double x) {
    double r = 0.0;
    const double p = exp(x);
    const double m = exp(-x);
    return Div(m + p, p - m, r) ? r : Flag();
}

double MathFunctions::csch(double x) {
    double r = 0.0;
    const double p = exp(x);
    const double m = exp(-x);
    return Div(2.0, p - m, r) ? r : Flag();
}

double MathFunctions::cosech(double x) {
    return csch(x);
}

double MathFunctions::sech(double x) {
    double r = 0.0;
    const double m = exp(-x);
    const double p = exp(x);
    return Div(2.0, m + p, r) ? r : Flag();
}

double MathFunctions::acsc(double x) {
    double q = 0.0;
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
    return kHalfPi - std::atan(x);
}

double MathFunctions::asinh(double x) {
    double r = 0.0;
    return LogOfRootSum(x, x * x + 1.0, r) ? r : Flag();
}

double MathFunctions::acosh(double x) {
    double r = 0.0;
    return LogOfRootSum(x, x * x - 1.0, r) ? r : Flag();
}

double MathFunctions::atanh(double x) {
    double r = 0.0;
    return HalfLogOfQuotient(x + 1.0, 1.0 - x, r) ? r : Flag();
}

double MathFunctions::acsch(double x) {
    double square = 0.0;
    double root = 0.0;
    double part = 0.0;
    double inverse = 0.0;
    double r = 0.0;
    if (!Finite(x * x + 1.0, square) || !Sqr(square, root) || !Div(root, std::fabs(x), part) ||
        !Div(1.0, x, inverse)) {
        return Flag();
    }
    if (!(part + inverse > 0.0)) return Flag();
    return Log(inverse + part, r) ? r : Flag();
}

double MathFunctions::acosech(double x) {
    return acsch(x);
}

double MathFunctions::asech(double x) {
    double root = 0.0;
    double t = 0.0;
    double r = 0.0;
    if (!Sqr(1.0 - x * x, root) || !Div(root + 1.0, x, t)) return Flag();
    if (!(t > 0.0)) return Flag();
    return Log(t, r) ? r : Flag();
}

double MathFunctions::acoth(double x) {
    double r = 0.0;
    return HalfLogOfQuotient(x + 1.0, x - 1.0, r) ? r : Flag();
}

double MathFunctions::xroot(double x, double n) {
    double r = 0.0;
    double value = 0.0;
    if (!Div(1.0, n, r)) return Flag();
    if (x > 0.0) return Power(x, r, value) ? value : Flag();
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
    if (x > 0.0 && Log(x, r)) return Value::Number(r / std::log(10.0));
    Flag();
    return {};
}

double MathFunctions::RandomNumber() {
    return random_.Next();
}

int MathFunctions::FindMember(std::string_view name) const {
    for (int i = 0; i < kMemberCount; ++i) {
        if (!EqualsIgnoreCase(kMembers[static_cast<std::size_t>(i)].name, name)) continue;
        if (members_ == MemberSet::Program && (i == kNroot || i == kNlog || i == kLoga)) return -1;
        return i;
    }
    return -1;
}

int MathFunctions::MemberArity(int member) const {
    return member >= 0 && member < kMemberCount ? kMembers[static_cast<std::size_t>(member)].arity : 0;
}

MathFunctions::DirectFunction MathFunctions::DirectMember(int member) const {
    // The members of one number that answer a number (xlog, nlog and loga may answer Empty).
    using M = MathFunctions;
    static constexpr std::array<DirectFunction, kMemberCount> kDirect = [] {
        std::array<DirectFunction, kMemberCount> table{};
        table[kSqrt] = [](ScriptObject& o, double x) { return static_cast<M&>(o).sqrt(x); };
        table[kDeg] = [](ScriptObject& o, double x) { return static_cast<M&>(o).Deg(x); };
        table[kExp] = [](ScriptObject& o, double x) { return static_cast<M&>(o).exp(x); };
        table[kAsin] = [](ScriptObject& o, double x) { return static_cast<M&>(o).asin(x); };
        table[kAcos] = [](ScriptObject& o, double x) { return static_cast<M&>(o).acos(x); };
        table[kFact] = [](ScriptObject& o, double x) { return static_cast<M&>(o).fact(x); };
        table[kLn] = [](ScriptObject& o, double x) { return static_cast<M&>(o).ln(x); };
        table[kAtan] = [](ScriptObject& o, double x) { return static_cast<M&>(o).atan(x); };
        table[kCsc] = [](ScriptObject& o, double x) { return static_cast<M&>(o).csc(x); };
        table[kCosec] = [](ScriptObject& o, double x) { return static_cast<M&>(o).cosec(x); };
        table[kSec] = [](ScriptObject& o, double x) { return static_cast<M&>(o).sec(x); };
        table[kCot] = [](ScriptObject& o, double x) { return static_cast<M&>(o).cot(x); };
        table[kSinh] = [](ScriptObject& o, double x) { return static_cast<M&>(o).sinh(x); };
        table[kCosh] = [](ScriptObject& o, double x) { return static_cast<M&>(o).cosh(x); };
        table[kTanh] = [](ScriptObject& o, double x) { return static_cast<M&>(o).tanh(x); };
        table[kTan] = [](ScriptObject& o, double x) { return static_cast<M&>(o).tan(x); };
        table[kCoth] = [](ScriptObject& o, double x) { return static_cast<M&>(o).coth(x); };
        table[kCsch] = [](ScriptObject& o, double x) { return static_cast<M&>(o).csch(x); };
        table[kCosech] = [](ScriptObject& o, double x) { return static_cast<M&>(o).cosech(x); };
        table[kSech] = [](ScriptObject& o, double x) { return static_cast<M&>(o).sech(x); };
        table[kAcsc] = [](ScriptObject& o, double x) { return static_cast<M&>(o).acsc(x); };
        table[kAcosec] = [](ScriptObject& o, double x) { return static_cast<M&>(o).acosec(x); };
        table[kAsec] = [](ScriptObject& o, double x) { return static_cast<M&>(o).asec(x); };
        table[kAcot] = [](ScriptObject& o, double x) { return static_cast<M&>(o).acot(x); };
        table[kAsinh] = [](ScriptObject& o, double x) { return static_cast<M&>(o).asinh(x); };
        table[kAcosh] = [](ScriptObject& o, double x) { return static_cast<M&>(o).acosh(x); };
        table[kAtanh] = [](ScriptObject& o, double x) { return static_cast<M&>(o).atanh(x); };
        table[kAcsch] = [](ScriptObject& o, double x) { return static_cast<M&>(o).acsch(x); };
        table[kAcosech] = [](ScriptObject& o, double x) { return static_cast<M&>(o).acosech(x); };
        table[kAsech] = [](ScriptObject& o, double x) { return static_cast<M&>(o).asech(x); };
        table[kAcoth] = [](ScriptObject& o, double x) { return static_cast<M&>(o).acoth(x); };
        return table;
    }();
    return member >= 0 && member < kMemberCount ? kDirect[static_cast<std::size_t>(member)] : nullptr;
}

bool MathFunctions::CallMember(int member, std::span<const Value> args, Value& result, ScriptError& error) {
    std::array<double, 2> numbers{};
    if (static_cast<int>(args.size()) != MemberArity(member)) {
        error = ScriptError::Of(kWrongArgumentCount);
        return false;
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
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
    result = type == Value::Type::Empty ? Value() : Value::Number(number);
    return true;
}

bool MathFunctions::CallNumeric(int member, std::span<const double> args, Value::Type& type, double& result,
                                ScriptError& error) {
    if (static_cast<int>(args.size()) != MemberArity(member)) {
        error = ScriptError::Of(kWrongArgumentCount);
        return false;
    }
    type = Value::Type::Number;
    const double x = args.empty() ? 0.0 : args[0];
    const auto fromValue = [&](const Value& value) {
        type = value.Kind();
        result = value.Raw();
        return true;
    };
    const auto logarithm = [&](bool named) {
        std::int16_t base = 0;
        if (!ToInteger(args[1], base)) {
            error = ScriptError::Of(kOverflow);
            return false;
        }
        return fromValue(named ? xlog(x, base) : nlog(x, base));
    };
    switch (member) {
        case kSqrt:
            result = sqrt(x);
            break;
        case kDeg:
            result = Deg(x);
            break;
        case kExp:
            result = exp(x);
            break;
        case kAsin:
            result = asin(x);
            break;
        case kAcos:
            result = acos(x);
            break;
        case kFact:
            result = fact(x);
            break;
        case kLn:
            result = ln(x);
            break;
        case kAtan:
            result = atan(x);
            break;
        case kCsc:
            result = csc(x);
            break;
        case kCosec:
            result = cosec(x);
            break;
        case kSec:
            result = sec(x);
            break;
        case kCot:
            result = cot(x);
            break;
        case kSinh:
            result = sinh(x);
            break;
        case kCosh:
            result = cosh(x);
            break;
        case kTanh:
            result = tanh(x);
            break;
        case kTan:
            result = tan(x);
            break;
        case kCoth:
            result = coth(x);
            break;
        case kCsch:
            result = csch(x);
            break;
        case kCosech:
            result = cosech(x);
            break;
        case kSech:
            result = sech(x);
            break;
        case kAcsc:
            result = acsc(x);
            break;
        case kAcosec:
            result = acosec(x);
            break;
        case kAsec:
            result = asec(x);
            break;
        case kAcot:
            result = acot(x);
            break;
        case kAsinh:
            result = asinh(x);
            break;
        case kAcosh:
            result = acosh(x);
            break;
        case kAtanh:
            result = atanh(x);
            break;
        case kAcsch:
            result = acsch(x);
            break;
        case kAcosech:
            result = acosech(x);
            break;
        case kAsech:
            result = asech(x);
            break;
        case kAcoth:
            result = acoth(x);
            break;
        case kXroot:
            result = xroot(x, args[1]);
            break;
        case kNroot:
            result = nroot(x, args[1]);
            break;
        case kXlog:
            return logarithm(true);
        case kNlog:
            return logarithm(false);
        case kLoga:
            return fromValue(loga(x));
        case kRandomNumber:
            result = RandomNumber();
            break;
        default:
            error = ScriptError::Of(kTypeMismatch);
            return false;
    }
    return true;
}

}  // namespace engine
