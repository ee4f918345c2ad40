#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A script value: Empty, Boolean, Number (double) or String, converted the way VBScript does.
class Value {
  public:
    enum class Type : std::uint8_t { Empty, Boolean, Number, String };

    Value() = default;
    static Value Boolean(bool value);
    static Value Number(double value);
    static Value String(std::string text);

    // Makes this a Number in place.
    void AssignNumber(double value) {
        if (type_ == Type::String) text_.clear();
        type_ = Type::Number;
        number_ = value;
    }

    Type Kind() const { return type_; }
    bool IsEmpty() const { return type_ == Type::Empty; }
    bool IsString() const { return type_ == Type::String; }
    // The numeric payload: the number, -1 or 0 for a Boolean, 0 for Empty and String.
    double Raw() const { return number_; }
    const std::string& Text() const { return text_; }

    // VBScript's CDbl: Empty is 0, True -1, False 0, a text must hold a number. False on a type mismatch.
    bool ToNumber(double& out) const;
    // CDbl with 0 where the conversion fails.
    double ToDouble() const;
    // VBScript's CStr: Empty "", "True"/"False", numbers as NumberText.
    std::string ToText() const;

    friend bool operator==(const Value&, const Value&) = default;

  private:
    Type type_ = Type::Empty;
    double number_ = 0.0;
    std::string text_;
};

// Reads a whole text as a number the way VBScript converts a string: blanks around it allowed, "." as the
// decimal point, an optional E exponent. False when the text is no number or out of range.
bool ParseNumberText(std::string_view text, double& out);

}  // namespace engine
