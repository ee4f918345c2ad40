/*
 * Builds script values and converts them as VBScript does. A Boolean keeps -1 or 0 in its number
 * field, so numeric conversion reads that field directly for every type but String, whose text
 * goes through ParseNumberText.
 */
#include "engine/value.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "engine/numbertext.h"

namespace engine {

Value Value::Boolean(bool value) {
    Value v;
    v.type_ = Type::Boolean;
    // True is stored as -1, the VBScript value, so Raw() and CDbl give -1 for it.
    v.number_ = value ? -1.0 : 0.0;
    return v;
}

Value Value::Number(double value) {
    Value v;
    v.type_ = Type::Number;
    v.number_ = value;
    return v;
}

Value Value::String(std::string text) {
    Value v;
    v.type_ = Type::String;
    v.text_ = std::move(text);
    return v;
}

bool Value::ToNumber(double& out) const {
    if (type_ == Type::String) return ParseNumberText(text_, out);
    out = number_;
    return true;
}

double Value::ToDouble() const {
    double out = 0.0;
    // A text that holds no number yields 0 here, not an error.
    return ToNumber(out) ? out : 0.0;
}

std::string Value::ToText() const {
    switch (type_) {
        case Type::Empty:
            return {};
        case Type::Boolean:
            return number_ != 0.0 ? "True" : "False";
        case Type::Number:
            return NumberText(number_);
        case Type::String:
            break;
    }
    return text_;
}

bool ParseNumberText(std::string_view text, double& out) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would also take "inf" and "nan", which are no numbers here.
    if (text.empty() || !(text.front() == '.' || (text.front() >= '0' && text.front() <= '9'))) return false;
    // "1D3" is 1000 as "1E3" is.
    std::string digits(text);
    std::replace_if(
        digits.begin(), digits.end(), [](char c) { return c == 'd' || c == 'D'; }, 'E');
    double value = 0.0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be consumed, so "1e" stops after "1" and fails; a value out of double
    // range fails as well.
    if (ec != std::errc() || end != digits.data() + digits.size()) return false;
    out = negative ? -value : value;
    return true;
}

}  // namespace engine
