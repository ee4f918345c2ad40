#pragma once

#include <string>
#include <string_view>

namespace core {

// The main program's profile of name masking (engine/namemasks.h): the keywords of
// FunctionKeywords behind the token of their slot n, "*_ n_" (star-led). The same core followed by
// a star, "_ n_*", is the trailed form; "_ n_" alone is a bare token.
std::string NameToken(int slot);
std::string TrailedNameToken(int slot);
std::string BareNameToken(int slot);

// Replaces every function keyword, in slot order, by its star-led token.
std::string MaskFunctionNames(std::string_view text);

// Puts keywords back. Without keepStars both the star-led and the trailed tokens lose their star
// with the name; with keepStars only trailed tokens are restored, so a star before them stays in
// the text as a multiplication sign. Bare tokens are never replaced.
std::string UnmaskFunctionNames(std::string_view text, bool keepStars);

// Replaces every occurrence of name by value outside the function keywords.
std::string ReplaceVariable(std::string_view text, std::string_view name, std::string_view value);

// Whether the variable v occurs outside the function keywords (case-sensitive, also inside
// other words): replacing it by nothing changes the text.
bool ContainsVariable(std::string_view text, std::string_view variable);

}  // namespace core
