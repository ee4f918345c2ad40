#pragma once

#include <string>
#include <string_view>

namespace engine {

// VBScript's run-time and compile error numbers used by the engine.
enum ErrorNumber : int {
    kInvalidProcedureCall = 5,
    kOverflow = 6,
    kSubscriptOutOfRange = 9,
    kDivisionByZero = 11,
    kTypeMismatch = 13,
    kOutOfStringSpace = 14,
    kOutOfStackSpace = 28,
    kWrongArgumentCount = 450,
    kIllegalAssignment = 501,
    kSyntaxError = 1002,
    kExpectedRightParen = 1006,
    kExpectedEquals = 1011,
};

// VBScript's description of an error number ("Division by zero" for 11), empty for unknown numbers.
std::string_view ErrorDescription(int number);

// A failed statement or evaluation: the number and description of VBScript's Err object.
struct ScriptError {
    int number = 0;
    std::string description;

    static ScriptError Of(int number) { return {number, std::string(ErrorDescription(number))}; }
    friend bool operator==(const ScriptError&, const ScriptError&) = default;
};

}  // namespace engine
