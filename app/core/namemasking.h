#pragma once

#include <string>
#include <string_view>

namespace core {

// The main program's masking of names (engine::MainProgramNameMasks(), engine/functionregistry.h):
// the names of the function registry that have a program number n, behind the token "*_ n_"
// (star-led). The same core followed by a star, "_ n_*", is the trailed form; "_ n_" alone is a
// bare token.
std::string NameToken(int number);
std::string TrailedNameToken(int number);
std::string BareNameToken(int number);

// The bare token of a registered name, empty for a name the main program does not mask.
std::string BareNameTokenOf(std::string_view name);

// Replaces every function keyword, in the registry's masking order, by its star-led token.
std::string MaskFunctionNames(std::string_view text);

// Puts keywords back. Without keepStars both the star-led and the trailed tokens lose their star
// with the name; with keepStars only trailed tokens are restored, so a star before them stays in
// the text as a multiplication sign. Bare tokens are never replaced.
std::string UnmaskFunctionNames(std::string_view text, bool keepStars);

// Gives every bare token its name back.
std::string RestoreBareNameTokens(std::string text);

// Replaces every occurrence of name by value outside the function keywords.
std::string ReplaceVariable(std::string_view text, std::string_view name, std::string_view value);

// Whether the variable v occurs outside the function keywords (case-sensitive, also inside
// other words): replacing it by nothing changes the text.
bool ContainsVariable(std::string_view text, std::string_view variable);

}  // namespace core
