#pragma once

#include <QString>

#include <optional>

namespace core {

class PlotTarget;

// The word of a view-command row such as "command==>[showgrid]": the text after the first "==>"
// less its last and then its first character (the brackets, whatever they are). A row with fewer
// than two characters there has no word.
std::optional<QString> ViewCommandWord(const QString& row);

// Sets the display switch that the word names ("showgrid", "hideaxis", ...; compared after
// removing outer spaces, case-sensitive). Other words, "enterfullscreen" among them, change nothing.
void ApplyViewCommand(const QString& word, PlotTarget& plot);

}  // namespace core
