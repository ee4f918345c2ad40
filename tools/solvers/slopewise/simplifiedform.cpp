#include "tools/solvers/slopewise/simplifiedform.h"

#include <ginac/ginac.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <numeric>
#include <optional>

#include "engine/functionregistry.h"
#include "engine/numbertext.h"

namespace slopewise {

namespace {

using GiNaC::ex;

// Longer texts are left alone: the algebra's cost grows faster than the text, and a chain that keeps
// growing meets the length budget instead of keeping the window busy.
constexpr std::size_t kLongestInput = 80000;
// Nothing is multiplied out or brought over one denominator that could give more terms than this.
constexpr std::size_t kMostTerms = 2000;
// Deepest nesting read (brackets, signs, function arguments); deeper texts stay as they are.
constexpr int kDeepestNesting = 200;
// Largest size in bits an exact power of numbers may have.
constexpr double kMostPowerBits = 8000;
// Largest root of a number the algebra is asked to work out.
const GiNaC::numeric kLargestRoot(1000);
// Integers up to this size print exactly; larger values and ragged fractions as 15-digit numbers.
const GiNaC::numeric kExactLimit("1000000000000000000000000000000");
const GiNaC::numeric kFractionLimit(1000000);
// The finest root of x (x^(1/12)) that is written as a power of a symbol of its own before fractions are
// brought together.
constexpr long kFinestRoot = 12;
// Numbers with this many significant digits may be roundings of fractions, within this relative error.
constexpr std::size_t kRoundedDigits = 13;
const GiNaC::numeric kRoundingError(1, 100000000000000L);

struct Unreadable {};

// A power of a number whose exponent holds a huge number: kept whole, as a name of its own.
struct HugePower {};

std::string PrintedPower(const GiNaC::ex& base, const GiNaC::ex& exponent);
std::string ShortestForm(const GiNaC::ex& parsed);

// The one x every formula is read with.
const GiNaC::realsymbol& X() {
    static const GiNaC::realsymbol x("x");
    return x;
}

// Reads our formula syntax into the algebra: + - * / ^ with the script language's precedence (^ over
// unary minus over * and /, all left to right), numbers as exact fractions, x, and function calls.
class Reader {
  public:
    Reader(std::string_view text, const GiNaC::realsymbol& x) : text_(text), x_(x) {}

    ex Read() {
        ex result = Sum();
        if (pos_ != text_.size()) throw Unreadable{};
        return result;
    }

  private:
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    bool Take(char ch) {
        if (Peek() != ch) return false;
        ++pos_;
        return true;
    }

    // Terms and factors are gathered first: the algebra sorts a sum or product each time it is built.
    ex Sum() {
        GiNaC::exvector terms{Product()};
        for (;;) {
            if (Take('+'))
                terms.push_back(Product());
            else if (Take('-'))
                terms.push_back(-Product());
            else
                return terms.size() == 1 ? terms.front() : ex(GiNaC::add(terms));
        }
    }

    ex Product() {
        GiNaC::exvector factors{Unary()};
        for (;;) {
            if (Take('*'))
                factors.push_back(Unary());
            else if (Take('/'))
                factors.push_back(ExactPower(Unary(), -1));
            else
                return factors.size() == 1 ? factors.front() : ex(GiNaC::mul(factors));
        }
    }

    ex Unary() {
        const Nested nested(depth_);
        if (Take('-')) return -Unary();
        if (Take('+')) return Unary();
        return Power();
    }

    ex Power() {
        ex result = Primary();
        while (Take('^')) {
            int sign = 1;
            for (;;) {
                if (Take('-'))
                    sign = -sign;
                else if (!Take('+'))
                    break;
            }
            const ex exponent = sign * Primary();
            try {
                result = ExactPower(result, exponent);
            } catch (const HugePower&) {
                // Left alone by the algebra: 2^(999999999+x) stays as it is written.
                result = Opaque(PrintedPower(result, exponent));
            }
        }
        return result;
    }

    // The algebra works out powers of numbers exactly: 2^1e9 would never end, and neither would
    // 2^(999999999+x), which multiplying out splits into 2^999999999*2^x.
    // Poles and 0^0 are left to the script engine: the algebra reports them by throwing from half-built
    // expressions, which it then never frees.
    static ex ExactPower(const ex& base, const ex& exponent) {
        if (base.is_zero() &&
            !(GiNaC::is_a<GiNaC::numeric>(exponent) && GiNaC::ex_to<GiNaC::numeric>(exponent).is_positive()))
            throw Unreadable{};
        if (GiNaC::is_a<GiNaC::numeric>(exponent)) {
            if (PowerBits(base, GiNaC::ex_to<GiNaC::numeric>(exponent)) > kMostPowerBits) throw Unreadable{};
        } else if (PowerBits(base, ConstantBound(exponent)) > kMostPowerBits) {
            throw HugePower{};
        }
        return GiNaC::pow(base, exponent);
    }

    // A bound on the size of the number a symbolic exponent leaves on its own once multiplied out
    // (999999999 in 999999999+x, 4 in (x+2)^2), as a whole number of at least 1; past a trillion it
    // stays at a trillion and one, which is more than any power may take.
    static GiNaC::numeric ConstantBound(const ex& e) {
        return GiNaC::numeric(static_cast<long>(std::ceil(ConstantMagnitude(e))));
    }

    static double ConstantMagnitude(const ex& e) {
        constexpr double kHuge = 1e12;
        double bound = 1;
        if (GiNaC::is_a<GiNaC::numeric>(e)) {
            bound = std::max(1.0, std::fabs(GiNaC::ex_to<GiNaC::numeric>(e).to_double()));
        } else if (GiNaC::is_a<GiNaC::add>(e) || GiNaC::is_a<GiNaC::mul>(e)) {
            for (std::size_t i = 0; i < e.nops() && bound <= kHuge; ++i) {
                const double part = ConstantMagnitude(e.op(i));
                bound = GiNaC::is_a<GiNaC::add>(e) ? bound + part : bound * part;
            }
        } else if (GiNaC::is_a<GiNaC::power>(e) && GiNaC::is_a<GiNaC::numeric>(e.op(1))) {
            const GiNaC::numeric n = GiNaC::ex_to<GiNaC::numeric>(e.op(1));
            if (n.is_pos_integer()) bound = std::pow(ConstantMagnitude(e.op(0)), n.to_double());
        }
        return std::isfinite(bound) ? std::min(bound, kHuge + 1) : kHuge + 1;
    }

    // The size in bits of the numbers the algebra works out raising `base` to `n`: it raises numbers
    // exactly, within products too, merges powers of powers ((2^0.2)^8 is 2^1.6) and takes the common
    // factor out of a sum first ((2*x+2)^n is 2^n*(x+1)^n).
    static double PowerBits(const ex& base, const GiNaC::numeric& n) {
        if (GiNaC::is_a<GiNaC::numeric>(base)) {
            if (n.denom() > kLargestRoot) return INFINITY;
            return NumberBits(GiNaC::ex_to<GiNaC::numeric>(base)) * GiNaC::abs(n).to_double();
        }
        if (GiNaC::is_a<GiNaC::add>(base)) {
            const GiNaC::numeric factor = base.integer_content();
            return factor.is_equal(1) ? 0 : NumberBits(factor) * GiNaC::abs(n).to_double();
        }
        if (GiNaC::is_a<GiNaC::power>(base)) {
            return PowerBits(base.op(0), GiNaC::is_a<GiNaC::numeric>(base.op(1))
                                             ? n * GiNaC::ex_to<GiNaC::numeric>(base.op(1))
                                             : n * ConstantBound(base.op(1)));
        }
        double bits = 0;
        if (GiNaC::is_a<GiNaC::mul>(base)) {
            for (std::size_t i = 0; i < base.nops(); ++i)
                bits = std::max(bits, PowerBits(base.op(i), n));
        }
        return bits;
    }

    static double NumberBits(const GiNaC::numeric& b) {
        return static_cast<double>(b.numer().int_length() + b.denom().int_length() + 1);
    }

    ex Primary() {
        const Nested nested(depth_);
        const char ch = Peek();
        if (ch == '(') {
            ++pos_;
            ex inner = Sum();
            if (!Take(')')) throw Unreadable{};
            return inner;
        }
        if ((ch >= '0' && ch <= '9') || ch == '.') return Number();
        if (ch >= 'a' && ch <= 'z') return Name();
        throw Unreadable{};
    }

    // Digits with an optional point and exponent, as an exact fraction.
    ex Number() {
        std::string digits;
        long scale = 0;
        bool point = false;
        while (pos_ < text_.size() && ((text_[pos_] >= '0' && text_[pos_] <= '9') || text_[pos_] == '.')) {
            if (text_[pos_] == '.') {
                if (point) throw Unreadable{};
                point = true;
            } else {
                digits.push_back(text_[pos_]);
                if (point) --scale;
            }
            ++pos_;
        }
        if (digits.empty()) throw Unreadable{};
        if ((Peek() == 'e' || Peek() == 'E') && pos_ + 1 < text_.size()) {
            std::size_t p = pos_ + 1;
            int sign = 1;
            if (text_[p] == '+' || text_[p] == '-') sign = text_[p++] == '-' ? -1 : 1;
            const std::size_t start = p;
            long exponent = 0;
            while (p < text_.size() && text_[p] >= '0' && text_[p] <= '9' && exponent < 10000) {
                exponent = exponent * 10 + (text_[p++] - '0');
            }
            if (p > start) {
                if (exponent >= 10000) throw Unreadable{};
                scale += sign * exponent;
                pos_ = p;
            }
        }
        // The rules write the script engine's constants as these numbers when they fold them.
        if (scale == -14 && digits == "314159265358979") return GiNaC::Pi;
        if (scale == -14 && digits == "271828182845905") return GiNaC::exp(ex(1));
        const GiNaC::numeric mantissa(cln::cl_I(digits.c_str()));
        const GiNaC::numeric value = mantissa * GiNaC::pow(GiNaC::numeric(10), GiNaC::numeric(scale));
        const std::size_t significant = digits.size() - digits.find_first_not_of('0');
        if (auto multiple = RoundedPiMultiple(value, significant)) return *multiple;
        return RoundedFraction(value, significant);
    }

    // The rules fold pi with the numbers beside it (2*pi to 6.28318530717958, pi*pi to 9.86960440108936,
    // 1/(2*pi) to 0.159154943091895):
    // a number of that many digits within its rounding of a small fraction times a power of pi reads as
    // that, so that pi stays pi from order to order.
    static std::optional<ex> RoundedPiMultiple(const GiNaC::numeric& value, std::size_t significantDigits) {
        constexpr int kHighestPower = 4;
        constexpr long kLargestDenominator = 100;
        if (significantDigits < kRoundedDigits || value.is_zero()) return std::nullopt;
        const double target = std::fabs(value.to_double());
        if (!std::isfinite(target) || target > 1e9 || target < 1e-9) return std::nullopt;
        for (int k = -kHighestPower; k <= kHighestPower; ++k) {
            if (k == 0) continue;
            const double ratio = target / std::pow(std::numbers::pi, k);
            for (long q = 1; q <= kLargestDenominator; ++q) {
                const double p = std::round(ratio * static_cast<double>(q));
                if (p < 1 || p > 1e6) continue;
                if (std::fabs(p / static_cast<double>(q) - ratio) <= ratio * 1e-13) {
                    const GiNaC::numeric fraction(static_cast<long>(p), q);
                    return (value.is_negative() ? -fraction : fraction) * GiNaC::pow(GiNaC::Pi, k);
                }
            }
        }
        return std::nullopt;
    }

    // The rules print constants they fold to 15 digits: 0.333333333333333 stands for 1/3. A number of that
    // many digits within its rounding of a fraction with a small denominator reads as the fraction.
    static GiNaC::numeric RoundedFraction(const GiNaC::numeric& value, std::size_t significantDigits) {
        if (significantDigits < kRoundedDigits || value.is_integer()) return value;
        const double target = std::fabs(value.to_double());
        if (!std::isfinite(target) || target > 1e9) return value;
        // Convergents p/q of the continued fraction of the value.
        double rest = target;
        double p0 = 0, p1 = 1, q0 = 1, q1 = 0;
        for (int step = 0; step < 40; ++step) {
            const double whole = std::floor(rest);
            const double p = whole * p1 + p0;
            const double q = whole * q1 + q0;
            if (q > kFractionLimit.to_double()) break;
            const GiNaC::numeric fraction =
                GiNaC::numeric(static_cast<long>(p)) / GiNaC::numeric(static_cast<long>(q));
            if (GiNaC::abs(GiNaC::abs(value) - fraction) <= GiNaC::abs(value) * kRoundingError)
                return value.is_negative() ? -fraction : fraction;
            if (rest == whole) break;
            rest = 1 / (rest - whole);
            p0 = p1, p1 = p, q0 = q1, q1 = q;
        }
        return value;
    }

    ex Name() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && ((text_[pos_] >= 'a' && text_[pos_] <= 'z') ||
                                       (text_[pos_] >= '0' && text_[pos_] <= '9') || text_[pos_] == '_')) {
            ++pos_;
        }
        const std::string name(text_.substr(start, pos_ - start));
        if (!Take('(')) {
            if (name == "x") return x_;
            // The script engine's constants: ln(e) is 1 and sin(pi) is 0 only when the algebra knows them.
            if (name == "e") return GiNaC::exp(ex(1));
            if (name == "pi") return GiNaC::Pi;
            return Opaque(name);
        }
        std::vector<ex> arguments;
        std::vector<std::string> argumentTexts;
        for (;;) {
            const std::size_t argumentStart = pos_;
            arguments.push_back(Sum());
            argumentTexts.emplace_back(text_.substr(argumentStart, pos_ - argumentStart));
            if (Take(')')) break;
            if (!Take(',')) throw Unreadable{};
        }
        if (arguments.size() == 1) {
            if (auto known = Known(name, arguments[0])) return *known;
        }
        // A function the algebra does not know: one opaque operand, its arguments simplified each as they
        // were read (reading an argument's text again would read every call inside it once per level).
        std::string call = name + "(";
        for (std::size_t i = 0; i < argumentTexts.size(); ++i) {
            if (i > 0) call += ",";
            call += SimplifiedArgument(arguments[i], argumentTexts[i]);
        }
        return Opaque(call + ")");
    }

    static std::string SimplifiedArgument(const ex& argument, const std::string& text) {
        try {
            return ShortestForm(argument);
        } catch (...) {
            return text;  // the algebra failed on it: it stays as written
        }
    }

    static ex Logarithm(const ex& a) {
        if (a.is_zero()) throw Unreadable{};
        return GiNaC::log(a);
    }

    // GiNaC's own functions, by the names the registry's simplified forms use.
    static ex Primitive(std::string_view name, const ex& u) {
        static const std::map<std::string, std::function<ex(const ex&)>, std::less<>> kPrimitives = {
            {"sin", [](const ex& a) { return GiNaC::sin(a); }},
            {"cos", [](const ex& a) { return GiNaC::cos(a); }},
            {"tan", [](const ex& a) { return GiNaC::tan(a); }},
            {"asin", [](const ex& a) { return GiNaC::asin(a); }},
            {"acos", [](const ex& a) { return GiNaC::acos(a); }},
            {"atan", [](const ex& a) { return GiNaC::atan(a); }},
            {"sinh", [](const ex& a) { return GiNaC::sinh(a); }},
            {"cosh", [](const ex& a) { return GiNaC::cosh(a); }},
            {"tanh", [](const ex& a) { return GiNaC::tanh(a); }},
            {"exp", [](const ex& a) { return GiNaC::exp(a); }},
            {"ln", [](const ex& a) { return Logarithm(a); }},
            {"sqrt", [](const ex& a) { return GiNaC::sqrt(a); }},
        };
        const auto found = kPrimitives.find(name);
        if (found == kPrimitives.end()) throw Unreadable{};
        return found->second(u);
    }

    // A registered function's call by its simplified form: "f", "1/f" or "f/g" of the argument.
    static std::optional<ex> Known(const std::string& name, const ex& u) {
        const engine::FunctionName* row = engine::FindFunctionName(name);
        if (row == nullptr || row->simplified.empty()) return std::nullopt;
        const std::string_view form = row->simplified;
        const std::size_t slash = form.find('/');
        if (slash == std::string_view::npos) return Primitive(form, u);
        const ex below = ExactPower(Primitive(form.substr(slash + 1), u), -1);
        return form.substr(0, slash) == "1" ? below : Primitive(form.substr(0, slash), u) * below;
    }

    // A name or call that stays as written: one symbol per distinct text.
    ex Opaque(const std::string& text) {
        auto found = opaque_.find(text);
        if (found == opaque_.end()) found = opaque_.emplace(text, GiNaC::realsymbol(text)).first;
        return found->second;
    }

    // Counts one level of nesting while it lives.
    class Nested {
      public:
        explicit Nested(int& depth) : depth_(depth) {
            if (++depth_ > kDeepestNesting) throw Unreadable{};
        }
        ~Nested() { --depth_; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;

      private:
        int& depth_;
    };

    std::string_view text_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    const GiNaC::realsymbol& x_;
    std::map<std::string, GiNaC::realsymbol> opaque_;
};

// Where a printed part stands: it decides the brackets.
enum class Place { Term, Factor, Base, Exponent };

class Printer {
  public:
    std::string Print(const ex& e, Place place) {
        if (GiNaC::is_a<GiNaC::numeric>(e)) return Number(GiNaC::ex_to<GiNaC::numeric>(e), place);
        if (GiNaC::is_a<GiNaC::symbol>(e)) {
            // A power kept whole is a name with a ^ in it.
            const std::string& name = GiNaC::ex_to<GiNaC::symbol>(e).get_name();
            return Wrap(name, name.find('^') != std::string::npos &&
                                  (place == Place::Base || place == Place::Exponent));
        }
        if (e.is_equal(GiNaC::Pi)) return "pi";
        if (e.is_equal(GiNaC::exp(ex(1)))) return "e";
        if (GiNaC::is_a<GiNaC::add>(e)) return Wrap(Sum(e), place != Place::Term);
        if (GiNaC::is_a<GiNaC::mul>(e))
            return Wrap(Product(e), place == Place::Base || place == Place::Exponent);
        if (IsSumToWholePower(e) && !e.op(1).is_equal(1)) {
            const std::string text = ProductOf({e});
            return Wrap(text, place == Place::Base || place == Place::Exponent ||
                                  (place == Place::Factor && text.front() == '-'));
        }
        if (GiNaC::is_a<GiNaC::power>(e)) return PowerOf(e.op(0), e.op(1), place);
        if (GiNaC::is_a<GiNaC::function>(e)) return Function(GiNaC::ex_to<GiNaC::function>(e));
        throw Unreadable{};
    }

  private:
    static std::string Wrap(const std::string& text, bool brackets) {
        return brackets ? "(" + text + ")" : text;
    }

    static bool IsNegative(const ex& e) {
        if (GiNaC::is_a<GiNaC::numeric>(e)) return GiNaC::ex_to<GiNaC::numeric>(e).is_negative();
        if (GiNaC::is_a<GiNaC::mul>(e)) {
            const ex coefficient = e.op(e.nops() - 1);
            return GiNaC::is_a<GiNaC::numeric>(coefficient) &&
                   GiNaC::ex_to<GiNaC::numeric>(coefficient).is_negative();
        }
        return false;
    }

    // The power of x in a term: x^3*sin(x) has 3, a term without a whole power of x 0.
    static long DegreeInX(const ex& term) {
        if (term.is_equal(X())) return 1;
        if (GiNaC::is_a<GiNaC::power>(term) && term.op(0).is_equal(X()) &&
            GiNaC::is_a<GiNaC::numeric>(term.op(1))) {
            const GiNaC::numeric n = GiNaC::ex_to<GiNaC::numeric>(term.op(1));
            return n.is_integer() && GiNaC::abs(n) < GiNaC::numeric(1000000) ? n.to_long() : 0;
        }
        long degree = 0;
        if (GiNaC::is_a<GiNaC::mul>(term)) {
            for (std::size_t i = 0; i < term.nops(); ++i)
                degree += DegreeInX(term.op(i));
        }
        return degree;
    }

    struct Term {
        long degree;
        bool negative;
        std::string text;  // without its sign
    };

    // The terms of a sum by falling power of x, then by their text: the same sum always prints the same,
    // whatever order the algebra keeps it in.
    std::vector<Term> Terms(const ex& e) {
        std::vector<Term> terms;
        for (std::size_t i = 0; i < e.nops(); ++i) {
            const ex term = e.op(i);
            std::string text = Print(term, Place::Term);
            const bool negative = !text.empty() && text.front() == '-';
            if (negative) text.erase(0, 1);
            terms.push_back({DegreeInX(term), negative, std::move(text)});
        }
        std::stable_sort(terms.begin(), terms.end(), [](const Term& a, const Term& b) {
            return a.degree != b.degree ? a.degree > b.degree : a.text < b.text;
        });
        // A sum leads with a positive term of its highest power of x where it has one (pi-1, not -1+pi).
        if (terms.front().negative) {
            const auto positive = std::find_if(terms.begin(), terms.end(), [&](const Term& t) {
                return t.degree == terms.front().degree && !t.negative;
            });
            if (positive != terms.end()) std::rotate(terms.begin(), positive, positive + 1);
        }
        return terms;
    }

    // The terms joined, each with its sign turned where `negated`.
    static std::string JoinTerms(const std::vector<Term>& terms, bool negated) {
        std::string out;
        for (const Term& term : terms)
            out += (term.negative != negated ? "-" : out.empty() ? "" : "+") + term.text;
        return out;
    }

    std::string Sum(const ex& e) { return JoinTerms(Terms(e), false); }

    // A sum to a whole power, as a factor: the algebra may keep it with either sign (x-1 or 1-x), so it is
    // printed with a positive first term, and the sign it took goes to the product when the power is odd.
    std::string SumFactor(const ex& sum, const GiNaC::numeric& power, bool& negative) {
        const std::vector<Term> terms = Terms(sum);
        const bool turned = terms.front().negative;
        if (turned && power.is_odd()) negative = !negative;
        const std::string text = "(" + JoinTerms(terms, turned) + ")";
        return power.is_equal(1) ? text : text + "^" + Number(power, Place::Exponent);
    }

    static bool IsSumToWholePower(const ex& e) {
        return GiNaC::is_a<GiNaC::power>(e) && GiNaC::is_a<GiNaC::add>(e.op(0)) &&
               GiNaC::is_a<GiNaC::numeric>(e.op(1)) && GiNaC::ex_to<GiNaC::numeric>(e.op(1)).is_integer();
    }

    // Factors with negative exponents go below one fraction bar; the coefficient leads (24*x^2/5), powers of
    // x come next, the other factors by their text.
    std::string Product(const ex& e) {
        GiNaC::exvector factors;
        for (std::size_t i = 0; i < e.nops(); ++i)
            factors.push_back(e.op(i));
        return ProductOf(factors);
    }

    std::string ProductOf(const GiNaC::exvector& factors) {
        std::vector<std::string> above;
        std::vector<std::string> below;
        std::vector<std::string> coefficientAbove;
        std::vector<std::string> coefficientBelow;
        bool negative = false;
        for (const ex& factor : factors) {
            if (GiNaC::is_a<GiNaC::add>(factor)) {
                above.push_back(SumFactor(factor, 1, negative));
                continue;
            }
            if (IsSumToWholePower(factor)) {
                const GiNaC::numeric power = GiNaC::ex_to<GiNaC::numeric>(factor.op(1));
                (power.is_negative() ? below : above)
                    .push_back(SumFactor(factor.op(0), GiNaC::abs(power), negative));
                continue;
            }
            if (GiNaC::is_a<GiNaC::numeric>(factor)) {
                GiNaC::numeric c = GiNaC::ex_to<GiNaC::numeric>(factor);
                if (c.is_negative()) {
                    negative = !negative;
                    c = -c;
                }
                if (c.is_rational() && IsSmallFraction(c)) {
                    if (c.numer() != 1) coefficientAbove.push_back(Number(c.numer(), Place::Factor));
                    if (c.denom() != 1) coefficientBelow.push_back(Number(c.denom(), Place::Factor));
                } else {
                    coefficientAbove.push_back(Number(c, Place::Factor));
                }
                continue;
            }
            if (GiNaC::is_a<GiNaC::power>(factor) && IsNegative(factor.op(1))) {
                below.push_back(PowerOf(factor.op(0), -factor.op(1), Place::Factor));
                continue;
            }
            above.push_back(Print(factor, Place::Factor));
        }
        SortFactors(above);
        SortFactors(below);
        above.insert(above.begin(), coefficientAbove.begin(), coefficientAbove.end());
        below.insert(below.begin(), coefficientBelow.begin(), coefficientBelow.end());
        std::string out = negative ? "-" : "";
        out += above.empty() ? "1" : Join(above);
        if (!below.empty()) out += "/" + Wrap(Join(below), below.size() > 1);
        return out;
    }

    static void SortFactors(std::vector<std::string>& factors) {
        const auto isPowerOfX = [](const std::string& f) { return f == "x" || f.starts_with("x^"); };
        std::sort(factors.begin(), factors.end(), [&](const std::string& a, const std::string& b) {
            return isPowerOfX(a) != isPowerOfX(b) ? isPowerOfX(a) : a < b;
        });
    }

    static std::string Join(const std::vector<std::string>& parts) {
        std::string out;
        for (const std::string& part : parts)
            out += (out.empty() ? "" : "*") + part;
        return out;
    }

    std::string PowerOf(const ex& base, const ex& exponent, Place place) {
        if (IsNegative(exponent)) {
            return Wrap("1/" + PowerOf(base, -exponent, Place::Factor), place != Place::Term);
        }
        if (exponent.is_equal(GiNaC::numeric(1, 2))) return "sqrt(" + Print(base, Place::Term) + ")";
        if (exponent.is_equal(1)) return Print(base, place);
        // ^ groups from the left: a power that is itself a base or an exponent keeps its brackets
        // (2^(x^2) read as 2^x^2 would be (2^x)^2).
        const std::string text = Print(base, Place::Base) + "^" + Print(exponent, Place::Exponent);
        return Wrap(text, place == Place::Base || place == Place::Exponent);
    }

    std::string Function(const GiNaC::function& f) {
        static const std::map<std::string, std::string, std::less<>> kNames = {
            {"sin", "sin"},   {"cos", "cos"},   {"tan", "tan"},   {"asin", "asin"},
            {"acos", "acos"}, {"atan", "atan"}, {"sinh", "sinh"}, {"cosh", "cosh"},
            {"tanh", "tanh"}, {"exp", "exp"},   {"log", "ln"},    {"abs", "abs"},
        };
        const auto found = kNames.find(f.get_name());
        if (found == kNames.end() || f.nops() != 1) throw Unreadable{};
        return found->second + "(" + Print(f.op(0), Place::Term) + ")";
    }

    static bool IsSmallFraction(const GiNaC::numeric& c) {
        return GiNaC::abs(c.numer()) < kExactLimit && c.denom() < kFractionLimit;
    }

    static std::string Number(const GiNaC::numeric& c, Place place) {
        if (!c.is_real()) throw Unreadable{};
        std::string text;
        if (c.is_integer() && GiNaC::abs(c) < kExactLimit) {
            text = IntegerText(c);
        } else if (c.is_rational() && IsSmallFraction(c)) {
            text = Number(c.numer(), Place::Factor) + "/" + Number(c.denom(), Place::Factor);
            return Wrap(text, place != Place::Term);
        } else {
            const double value = c.to_double();
            if (!std::isfinite(value)) throw Unreadable{};
            text = WithPowerOfTen(engine::NumberText(value));
        }
        const bool compound = text.find_first_of(".*^") != std::string::npos;
        const bool needsBrackets = text.front() == '-'                                ? place != Place::Term
                                   : place == Place::Exponent || place == Place::Base ? compound
                                                                                      : false;
        return Wrap(text, needsBrackets);
    }

    // The digits of a whole number, however many.
    static std::string IntegerText(const GiNaC::numeric& n) {
        const GiNaC::numeric kChunk(1000000000);
        GiNaC::numeric rest = GiNaC::abs(n);
        std::string digits;
        do {
            const long chunk = GiNaC::irem(rest, kChunk).to_long();
            rest = GiNaC::iquo(rest, kChunk);
            std::string part = std::to_string(chunk);
            if (!rest.is_zero()) part.insert(0, 9 - part.size(), '0');
            digits.insert(0, part);
        } while (!rest.is_zero());
        return n.is_negative() ? "-" + digits : digits;
    }

    // A number with an exponent as its mantissa times a power of ten (1.2E+17 as 1.2*10^17): written
    // as it stands the formula editor would read its E as a name and the exponent as a term of its own.
    static std::string WithPowerOfTen(const std::string& text) {
        const std::size_t mark = text.find_first_of("Ee");
        if (mark == std::string::npos) return text;
        std::string mantissa = text.substr(0, mark);
        std::string exponent = text.substr(mark + 1);
        if (!exponent.empty() && exponent.front() == '+') exponent.erase(0, 1);
        const std::size_t digits = exponent.find_first_not_of("-0");
        exponent = (exponent.front() == '-' ? "-" : "") +
                   (digits == std::string::npos ? std::string("0") : exponent.substr(digits));
        const std::string power = exponent.front() == '-' ? "10^(" + exponent + ")" : "10^" + exponent;
        if (mantissa == "1") return power;
        if (mantissa == "-1") return "-" + power;
        return mantissa + "*" + power;
    }
};

std::string PrintedPower(const ex& base, const ex& exponent) {
    Printer printer;
    return printer.Print(base, Place::Base) + "^" + printer.Print(exponent, Place::Exponent);
}

std::size_t CappedSum(std::size_t a, std::size_t b) {
    return std::min(a + b, kMostTerms + 1);
}

std::size_t CappedProduct(std::size_t a, std::size_t b) {
    return a != 0 && b > (kMostTerms + 1) / a ? kMostTerms + 1 : std::min(a * b, kMostTerms + 1);
}

// At most how many terms a sum of `terms` terms to the whole power `n` has once multiplied out: as many as
// there are monomials of degree n in that many variables, (n + terms - 1) choose (terms - 1).
std::size_t PowerTerms(std::size_t terms, const GiNaC::numeric& n) {
    if (terms > kMostTerms || n > GiNaC::numeric(static_cast<long>(kMostTerms))) return kMostTerms + 1;
    const double power = n.to_double();
    double count = 1;
    for (std::size_t i = 1; i < terms && count <= kMostTerms; ++i)
        count = count * (power + static_cast<double>(i)) / static_cast<double>(i);
    return count > kMostTerms ? kMostTerms + 1 : static_cast<std::size_t>(count);
}

// At most how many terms multiplying out the expression gives (more than kMostTerms reads as too many).
// Multiplying out also works on the base of every power and, on the way to one denominator, on function
// arguments: those must stay within the bound too, but only a positive whole power of a sum multiplies.
std::size_t ExpandedTerms(const ex& e) {
    if (GiNaC::is_a<GiNaC::add>(e)) {
        std::size_t terms = 0;
        for (std::size_t i = 0; i < e.nops(); ++i)
            terms = CappedSum(terms, ExpandedTerms(e.op(i)));
        return terms;
    }
    if (GiNaC::is_a<GiNaC::mul>(e)) {
        std::size_t terms = 1;
        for (std::size_t i = 0; i < e.nops(); ++i)
            terms = CappedProduct(terms, ExpandedTerms(e.op(i)));
        return terms;
    }
    if (GiNaC::is_a<GiNaC::power>(e)) {
        const std::size_t base = ExpandedTerms(e.op(0));
        if (base > kMostTerms || ExpandedTerms(e.op(1)) > kMostTerms) return kMostTerms + 1;
        // A sum to a power with a symbol: the algebra multiplies out the whole number its exponent holds,
        // (h+1)^(x+7680) included.
        if (!GiNaC::is_a<GiNaC::numeric>(e.op(1))) return base > 1 ? kMostTerms + 1 : 1;
        const GiNaC::numeric n = GiNaC::ex_to<GiNaC::numeric>(e.op(1));
        if (!n.is_integer() || !n.is_positive()) return 1;
        return PowerTerms(base, n);
    }
    for (std::size_t i = 0; i < e.nops(); ++i) {
        if (ExpandedTerms(e.op(i)) > kMostTerms) return kMostTerms + 1;
    }
    return 1;
}

bool ExpandsCheaply(const ex& e) {
    return ExpandedTerms(e) <= kMostTerms;
}

// At most how many terms the numerator and the denominator have once the expression is brought over one
// denominator and both are multiplied out: each sum brings its terms over the product of their
// denominators, however deep the fractions nest.
struct FractionTerms {
    std::size_t numerator = 1;
    std::size_t denominator = 1;
};

FractionTerms TermsOverOneDenominator(const ex& e, std::size_t& inner) {
    constexpr FractionTerms kTooMany{kMostTerms + 1, kMostTerms + 1};
    if (GiNaC::is_a<GiNaC::add>(e)) {
        FractionTerms sum{0, 1};
        for (std::size_t i = 0; i < e.nops(); ++i) {
            const FractionTerms term = TermsOverOneDenominator(e.op(i), inner);
            sum.numerator = CappedSum(CappedProduct(sum.numerator, term.denominator),
                                      CappedProduct(term.numerator, sum.denominator));
            sum.denominator = CappedProduct(sum.denominator, term.denominator);
        }
        return sum;
    }
    if (GiNaC::is_a<GiNaC::mul>(e)) {
        FractionTerms product;
        for (std::size_t i = 0; i < e.nops(); ++i) {
            const FractionTerms factor = TermsOverOneDenominator(e.op(i), inner);
            product.numerator = CappedProduct(product.numerator, factor.numerator);
            product.denominator = CappedProduct(product.denominator, factor.denominator);
        }
        return product;
    }
    if (GiNaC::is_a<GiNaC::power>(e) && GiNaC::is_a<GiNaC::numeric>(e.op(1)) &&
        GiNaC::ex_to<GiNaC::numeric>(e.op(1)).is_integer()) {
        const FractionTerms base = TermsOverOneDenominator(e.op(0), inner);
        const GiNaC::numeric n = GiNaC::abs(GiNaC::ex_to<GiNaC::numeric>(e.op(1)));
        if (n > GiNaC::numeric(static_cast<long>(kMostTerms))) return kTooMany;
        const FractionTerms raised{PowerTerms(base.numerator, n), PowerTerms(base.denominator, n)};
        return GiNaC::ex_to<GiNaC::numeric>(e.op(1)).is_negative()
                   ? FractionTerms{raised.denominator, raised.numerator}
                   : raised;
    }
    // Anything else is one factor, whose parts are brought over one denominator each on their own: their
    // terms count towards `inner`, all such parts together.
    for (std::size_t i = 0; i < e.nops(); ++i) {
        const FractionTerms part = TermsOverOneDenominator(e.op(i), inner);
        inner = CappedSum(inner, CappedSum(part.numerator, part.denominator));
        if (inner > kMostTerms) return kTooMany;
    }
    return {};
}

bool GoesOverOneDenominatorCheaply(const ex& e) {
    std::size_t inner = 0;
    const FractionTerms terms = TermsOverOneDenominator(e, inner);
    return terms.numerator <= kMostTerms && terms.denominator <= kMostTerms && inner <= kMostTerms;
}

// A sum below a fraction bar: a sum to a negative number.
bool IsDenominatorSum(const ex& e) {
    return GiNaC::is_a<GiNaC::power>(e) && GiNaC::is_a<GiNaC::add>(e.op(0)) &&
           GiNaC::is_a<GiNaC::numeric>(e.op(1)) && GiNaC::ex_to<GiNaC::numeric>(e.op(1)).is_negative();
}

void CollectDenominatorSums(const ex& e, GiNaC::exmap& toSymbol, GiNaC::exmap& back) {
    if (IsDenominatorSum(e) && toSymbol.find(e.op(0)) == toSymbol.end()) {
        const GiNaC::realsymbol stand_in;
        toSymbol[e.op(0)] = stand_in;
        back[stand_in] = e.op(0);
    }
    for (std::size_t i = 0; i < e.nops(); ++i)
        CollectDenominatorSums(e.op(i), toSymbol, back);
}

bool HasDenominatorSums(const ex& e) {
    if (IsDenominatorSum(e)) return true;
    for (std::size_t i = 0; i < e.nops(); ++i) {
        if (HasDenominatorSums(e.op(i))) return true;
    }
    return false;
}

// The root of x that every fractional power of x in `e` is a whole power of (2 for x^(1/2) and x^(3/2)), 1
// when there is none or the roots are too fine to be worth it.
long CommonRootOfX(const ex& e) {
    if (GiNaC::is_a<GiNaC::power>(e) && e.op(0).is_equal(X()) && GiNaC::is_a<GiNaC::numeric>(e.op(1))) {
        const GiNaC::numeric n = GiNaC::ex_to<GiNaC::numeric>(e.op(1));
        return n.is_rational() && n.denom() <= GiNaC::numeric(kFinestRoot) ? n.denom().to_long()
                                                                           : kFinestRoot + 1;
    }
    long root = 1;
    for (std::size_t i = 0; i < e.nops() && root <= kFinestRoot; ++i)
        root = std::lcm(root, CommonRootOfX(e.op(i)));
    return root;
}

// The expression with x written as u^root: fractional powers of x become whole powers of u.
struct RootsAsPowers : GiNaC::map_function {
    RootsAsPowers(const ex& u, long root) : u_(u), root_(root) {}
    ex operator()(const ex& e) override {
        if (e.is_equal(X())) return GiNaC::pow(u_, root_);
        if (GiNaC::is_a<GiNaC::power>(e) && e.op(0).is_equal(X()) && GiNaC::is_a<GiNaC::numeric>(e.op(1)))
            return GiNaC::pow(u_, GiNaC::ex_to<GiNaC::numeric>(e.op(1)) * root_);
        return e.map(*this);
    }
    ex u_;
    long root_;
};

// numer_denom of normal: the numerator and denominator of the expression over one denominator, with
// common factors cancelled. The algebra takes a root of x for a symbol of its own, whose order against x
// varies from run to run, and so would the form; with x written as a power of one symbol it has only one
// (up to its sign, which the printer settles).
ex NumeratorAndDenominator(const ex& e) {
    const long root = CommonRootOfX(e);
    if (root == 1 || root > kFinestRoot) return GiNaC::numer_denom(GiNaC::normal(e));
    static const GiNaC::realsymbol u("u");
    RootsAsPowers asPowers(u, root);
    const ex fraction = GiNaC::numer_denom(GiNaC::normal(asPowers(e)));
    const ex back = GiNaC::pow(X(), GiNaC::numeric(1, root));
    return GiNaC::lst{fraction.op(0).subs(u == back), fraction.op(1).subs(u == back)};
}

// The expression over one denominator. Sums below a fraction bar stand in as symbols meanwhile, so
// that the algebra never multiplies out their powers to find common factors; the numerator is
// multiplied out at the end where that is cheap.
ex OverOneDenominator(const ex& e) {
    GiNaC::exmap toSymbol;
    GiNaC::exmap back;
    CollectDenominatorSums(e, toSymbol, back);
    if (toSymbol.empty()) return e;  // nothing to bring together
    for (const auto& [sum, standIn] : toSymbol) {
        if (HasDenominatorSums(sum)) return e;  // a fraction below a fraction bar
    }
    const ex standing = e.subs(toSymbol);
    if (!ExpandsCheaply(standing) || !GoesOverOneDenominatorCheaply(standing)) return e;
    const ex fraction = NumeratorAndDenominator(standing);
    ex numerator = fraction.op(0).subs(back);
    if (ExpandsCheaply(numerator)) numerator = GiNaC::expand(numerator);
    return numerator / fraction.op(1).subs(back);
}

// The factors of a term as a list (a number, a symbol or a power is a factor of its own).
GiNaC::exvector FactorsOf(const ex& term) {
    GiNaC::exvector factors;
    if (GiNaC::is_a<GiNaC::mul>(term)) {
        for (std::size_t i = 0; i < term.nops(); ++i)
            factors.push_back(term.op(i));
    } else {
        factors.push_back(term);
    }
    return factors;
}

// A factor every term of a sum shares, taken out once (x^x in x^x's derivatives). Only factors that
// stand in every term as they are count: the algebra's own search for common factors recurses without
// end on some powers with a symbol in their exponent.
ex CommonFactorsOut(const ex& sum) {
    std::vector<GiNaC::exvector> terms;
    for (std::size_t i = 0; i < sum.nops(); ++i)
        terms.push_back(FactorsOf(sum.op(i)));
    GiNaC::exvector common;
    for (const ex& candidate : terms.front()) {
        if (GiNaC::is_a<GiNaC::numeric>(candidate)) continue;
        const bool everywhere =
            std::all_of(terms.begin() + 1, terms.end(), [&](const GiNaC::exvector& factors) {
                return std::any_of(factors.begin(), factors.end(),
                                   [&](const ex& f) { return f.is_equal(candidate); });
            });
        if (everywhere) common.push_back(candidate);
    }
    if (common.empty()) return sum;
    GiNaC::exvector rest;
    for (GiNaC::exvector& factors : terms) {
        for (const ex& shared : common) {
            const auto found =
                std::find_if(factors.begin(), factors.end(), [&](const ex& f) { return f.is_equal(shared); });
            factors.erase(found);
        }
        rest.push_back(factors.empty() ? ex(1) : ex(GiNaC::mul(factors)));
    }
    return GiNaC::mul(common) * GiNaC::add(rest);
}

// The highest power to which `sum` stands below a fraction bar in `e`.
GiNaC::numeric DeepestPower(const ex& e, const ex& sum) {
    GiNaC::numeric deepest = 0;
    if (IsDenominatorSum(e) && e.op(0).is_equal(sum)) deepest = -GiNaC::ex_to<GiNaC::numeric>(e.op(1));
    for (std::size_t i = 0; i < e.nops(); ++i) {
        const GiNaC::numeric inner = DeepestPower(e.op(i), sum);
        if (inner > deepest) deepest = inner;
    }
    return deepest;
}

// Sums below a fraction bar brought together on their own: the terms over such sums go over one
// denominator, common factors cancelled ((x^2+1)/(x-1) derived n times is a number over (x-1)^(n+1)),
// while the other terms are only multiplied out, so that they never grow by the powers of that
// denominator.
ex FractionsApart(const ex& e) {
    if (!ExpandsCheaply(e)) return e;
    const ex expanded = GiNaC::expand(e);
    if (!GiNaC::is_a<GiNaC::add>(expanded)) return expanded;
    GiNaC::exvector fractions;
    GiNaC::exvector others;
    for (std::size_t i = 0; i < expanded.nops(); ++i)
        (HasDenominatorSums(expanded.op(i)) ? fractions : others).push_back(expanded.op(i));
    if (fractions.empty() || others.empty()) return expanded;
    const ex together = GiNaC::add(fractions);
    // The algebra multiplies out the common denominator and every numerator over it.
    GiNaC::exmap toSymbol;
    GiNaC::exmap back;
    CollectDenominatorSums(together, toSymbol, back);
    ex denominator = 1;
    for (const auto& [sum, standIn] : toSymbol) {
        if (HasDenominatorSums(sum)) return expanded;  // a fraction below a fraction bar
        denominator *= GiNaC::pow(sum, DeepestPower(together, sum));
    }
    if (!ExpandsCheaply(denominator) || !ExpandsCheaply(together * denominator) ||
        !GoesOverOneDenominatorCheaply(together))
        return expanded;
    const ex fraction = NumeratorAndDenominator(together);
    ex numerator = fraction.op(0);
    if (ExpandsCheaply(numerator)) numerator = GiNaC::expand(numerator);
    return GiNaC::add(others) + numerator / fraction.op(1);
}

// The base and exponent of a factor that may share its base with another: a power, or a symbol or call
// standing as the power 1 of itself; false for numbers and sums.
bool AsPower(const ex& factor, ex& base, ex& exponent) {
    if (GiNaC::is_a<GiNaC::power>(factor)) {
        base = factor.op(0);
        exponent = factor.op(1);
        return true;
    }
    if (GiNaC::is_a<GiNaC::symbol>(factor) || GiNaC::is_a<GiNaC::function>(factor)) {
        base = factor;
        exponent = 1;
        return true;
    }
    return false;
}

// Powers of one base in a product brought together (2^x/2^(2*x) is 1/2^x, x^pi/x is x^(pi-1)): the
// algebra merges powers of a base only where their exponents are numbers, and multiplying out splits a
// power whose exponent is a sum into a product of powers.
struct PowersMerged : GiNaC::map_function {
    ex operator()(const ex& e) override {
        const ex mapped = e.map(*this);
        if (!GiNaC::is_a<GiNaC::mul>(mapped)) return mapped;
        struct Group {
            ex base;
            GiNaC::exvector factors;
            ex exponent;
            bool symbolic = false;
        };
        std::vector<Group> groups;
        GiNaC::exvector rest;
        for (std::size_t i = 0; i < mapped.nops(); ++i) {
            const ex factor = mapped.op(i);
            ex base;
            ex exponent;
            if (!AsPower(factor, base, exponent)) {
                rest.push_back(factor);
                continue;
            }
            auto group = std::find_if(groups.begin(), groups.end(),
                                      [&](const Group& g) { return g.base.is_equal(base); });
            if (group == groups.end()) group = groups.insert(groups.end(), Group{base, {}, 0});
            group->factors.push_back(factor);
            group->exponent += exponent;
            group->symbolic = group->symbolic || !GiNaC::is_a<GiNaC::numeric>(exponent);
        }
        for (const Group& group : groups) {
            if (group.factors.size() > 1 && group.symbolic)
                rest.push_back(GiNaC::pow(group.base, group.exponent));
            else
                rest.insert(rest.end(), group.factors.begin(), group.factors.end());
        }
        return GiNaC::mul(rest);
    }
};

ex MergedPowers(const ex& e) {
    PowersMerged merge;
    return merge(e);
}

// The shortest print of the expression as read, multiplied out or over one denominator.
std::string ShortestForm(const ex& parsed) {
    Printer printer;
    std::string best = printer.Print(MergedPowers(parsed), Place::Term);
    const auto consider = [&](const ex& candidate) {
        std::string printed = printer.Print(MergedPowers(candidate), Place::Term);
        if (printed.size() < best.size()) best = std::move(printed);
    };
    // With sums below a fraction bar, multiplying out alone leaves fractions side by side: only the
    // form over one denominator is tried, which multiplies out its numerator.
    if (HasDenominatorSums(parsed)) {
        consider(OverOneDenominator(parsed));
        consider(FractionsApart(parsed));
    } else if (ExpandsCheaply(parsed)) {
        const ex expanded = GiNaC::expand(parsed);
        consider(expanded);
        if (GiNaC::is_a<GiNaC::add>(expanded)) consider(CommonFactorsOut(expanded));
    }
    return best;
}

}  // namespace

std::string SimplifiedForm(std::string_view text) {
    if (text.empty() || text.size() > kLongestInput) return std::string(text);
    try {
        return ShortestForm(Reader(text, X()).Read());
    } catch (...) {
        // Unreadable text, or the algebra met a pole (1/0) or another failure: the text stays.
        return std::string(text);
    }
}

}  // namespace slopewise
