#include "app/core/implicitmultiplication.h"

#include "app/core/namemasking.h"
#include "engine/textcase.h"
#include "engine/textreplace.h"

namespace core {
namespace {

// Ends of the text are marked so that a sign at either end can be cleaned like one next to an
// operator.
constexpr std::string_view kEndMark = "<~>";

// Typed negative exponents and power signs are set aside while the marks are placed.
constexpr engine::Replacement kPreparation[] = {
    {"^-", "<!?>"},
    {" ", ""},
};

// Every x, pi and bracket gets a provisional "*" before it and "^" after it.
constexpr engine::Replacement kMarking[] = {
    {"^", "```"}, {"x", "*x^"}, {"pi", "*pi^"}, {"(", "*("}, {")", ")^"},
};

// The provisional signs go wherever an operator, a bracket, a separator or an end makes them
// superfluous; what is left is a product between two operands or a power before a number.
// clang-format off
constexpr engine::Replacement kCleaning[] = {
    {"***", "*"},
    {"**", "*"},
    {"^-", "-"},
    {"<!?>", "^-"},
    {"**", "*"},
    {"^=", "="},
    {"=*", "="},
    {"^<", "<"},
    {"<*", "<"},
    {"^>", ">"},
    {">*", ">"},
    {"^+", "+"},
    {"^/", "/"},
    {"^\\", "\\"},
    {"^)", ")"},
    {"(*", "("},
    {"+*", "+"},
    {"-*", "-"},
    {"/*", "/"},
    {"\\*", "\\"},
    {"^*", "*"},
    {"```", "^"},
    {"^*", "^"},
    {"^^", "^"},
    {"&&&", "deg"},
    {"^;", ";"},
    {";*", ";"},
    {",*", ","},
    {"x^,", "x,"},
    {"pi^]", "pi]"},
    {"[*x", "[x"},
    // A bracket closing inside an integer part takes no power.
    {")^]", ")]"},
};
// clang-format on

}  // namespace

std::string InsertImplicitMultiplication(std::string_view text) {
    std::string result = engine::ApplyReplacements(std::string(text), kPreparation);
    result = engine::LowerCase(std::string(kEndMark) + result + std::string(kEndMark));
    result = MaskFunctionNames(result);
    result = engine::ApplyReplacements(std::move(result), kMarking);
    result = engine::ApplyReplacements(std::move(result), kCleaning);
    // A name followed by "(" carries a trailing star: it gets its name back and a star before it
    // stays as the product sign. The remaining tokens lose their stars.
    result = UnmaskFunctionNames(result, true);
    result = UnmaskFunctionNames(result, false);
    // An integer-part bracket opens like "(": no product sign stays after it, whatever follows
    // (pi, a bracket or a function name). Names without "(" after them are back by now, so
    // [theta] keeps its name.
    result = engine::ReplaceAll(result, "[*", "[");
    return engine::ReplaceAll(result, kEndMark, "");
}

}  // namespace core
