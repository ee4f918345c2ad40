#include "engine/numbertext.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/rounding.h"

namespace engine {

namespace {

constexpr int kDigits = 15;

// Powers of ten that doubles hold exactly.
constexpr std::array<double, 23> kExactPowers = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

double ReadBack(double value) {
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                      std::chars_format::scientific, kDigits - 1);
    double back = 0.0;
    if (std::from_chars(text.data(), result.ptr, back).ec != std::errc()) {
        return value < 0 ? -HUGE_VAL : HUGE_VAL;  // the text rounds past the largest double
    }
    return back;
}

}  // namespace

std::string NumberText(double value) {
    if (value == 0.0) return "0";
    std::array<char, 32> text{};
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, kDigits);
    std::string out(text.data(), result.ptr);
    for (char& c : out) {
        if (c == 'e') c = 'E';
    }
    return out;
}

std::string RoundedText(double value, int decimals) {
    return NumberText(RoundToDecimals(value, decimals));
}

std::string DecimalText(double value, int decimals) {
    if (!std::isfinite(value)) return NumberText(value);
    // The largest double has 309 digits before the point.
    std::array<char, 340> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed,
                                      std::clamp(decimals, 0, kDigits));
    std::string out(text.data(), result.ptr);
    if (out.find('.') != std::string::npos) {
        out.erase(out.find_last_not_of('0') + 1);
        if (out.back() == '.') out.pop_back();
    }
    if (out == "-0") out = "0";
    return out;
}

double RoundTripNumber(double value) {
    if (value == 0.0) return 0.0;
    if (!std::isfinite(value)) return value;
    // The 15 digits are value * 10^k rounded to a whole number between 10^14 and 10^15; divided back by
    // the exact 10^k (or multiplied, for k < 0) that gives the text's value correctly rounded, as reading
    // the text does. Only a scaled value near a half needs its exact rounding error to decide; where even
    // that leaves a doubt, the text itself decides.
    const double magnitude = std::fabs(value);
    const int binary = static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7FF) - 1023;
    int exponent =
        (binary * 78913) >> 18;  // floor(binary * log10 2): the decimal exponent, or less by 1 or 2
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int k = kDigits - 1 - exponent;
        if (k < -22 || k > 22) break;
        const double scale = kExactPowers[static_cast<std::size_t>(std::abs(k))];
        const double scaled = k >= 0 ? magnitude * scale : magnitude / scale;
        if (scaled >= 1e15) {
            ++exponent;
            continue;
        }
        constexpr double kShift = 4503599627370496.0;  // 2^52: adding and removing it rounds halves to even
        double whole = (scaled + kShift) - kShift;
        const double fraction = scaled - whole;
        if (std::fabs(fraction) > 0.375) {
            // The scaled value's own rounding error: exact for the product, close for the quotient.
            const double error =
                k >= 0 ? std::fma(magnitude, scale, -scaled) : std::fma(-scaled, scale, magnitude) / scale;
            const double exact = fraction + error;
            if (std::fabs(std::fabs(exact) - 0.5) < 1e-9) break;
            if (exact > 0.5) whole += 1.0;
            if (exact < -0.5) whole -= 1.0;
        }
        if (whole >= 1e15) {
            ++exponent;
            continue;
        }
        if (whole < 1e14) {
            --exponent;
            continue;
        }
        const double rounded = k >= 0 ? whole / scale : whole * scale;
        return value < 0 ? -rounded : rounded;
    }
    return ReadBack(value);
}

double LeadingNumber(std::string_view text) {
    std::string number;
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) {
            ++i;
        }
    };
    const auto digits = [&] {
        for (skipBlanks(); i < text.size() && text[i] >= '0' && text[i] <= '9'; skipBlanks()) {
            number += text[i++];
        }
    };
    skipBlanks();
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-') number += '-';
        ++i;
    }
    const std::size_t mantissaStart = number.size();
    digits();
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        digits();
    }
    if (number.size() == mantissaStart || (number.back() == '.' && number.size() == mantissaStart + 1)) {
        return 0.0;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::string exponent = "e";
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) exponent += text[j++];
        const std::size_t digitsStart = exponent.size();
        while (j < text.size() && text[j] >= '0' && text[j] <= '9')
            exponent += text[j++];
        if (exponent.size() > digitsStart) number += exponent;
    }
    double value = 0.0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc()) return 0.0;
    return value;
}

}  // namespace engine
