/*
 * Maps each ErrorNumber to the VBScript description that ScriptError::Of copies into a failed
 * statement's error.
 */
#include "engine/scripterror.h"

namespace engine {

// Every ErrorNumber enumerator has a case here, and each answer is a view of a string literal that
// stays valid for the whole run. Any other number, such as 0, reaches the default and gives an
// empty view, which ScriptError::Of turns into an empty description.
std::string_view ErrorDescription(int number) {
    switch (number) {
        case kInvalidProcedureCall:
            return "Invalid procedure call or argument";
        case kOverflow:
            return "Overflow";
        case kSubscriptOutOfRange:
            return "Subscript out of range";
        case kDivisionByZero:
            return "Division by zero";
        case kTypeMismatch:
            return "Type mismatch";
        case kOutOfStringSpace:
            return "Out of string space";
        case kOutOfStackSpace:
            return "Out of stack space";
        case kWrongArgumentCount:
            return "Wrong number of arguments or invalid property assignment";
        case kIllegalAssignment:
            return "Illegal assignment";
        case kSyntaxError:
            return "Syntax error";
        case kExpectedRightParen:
            return "Expected ')'";
        case kExpectedEquals:
            return "Expected '='";
        default:
            return {};
    }
}

}  // namespace engine
