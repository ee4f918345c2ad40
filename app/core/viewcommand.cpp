/*
 * Reads the command word from a view-command row and carries it out on a PlotTarget. show and hide
 * words are matched against the kViewSwitchCommands table, and two further words set the
 * background.
 */
#include "app/core/viewcommand.h"

#include "app/core/plottarget.h"
#include "app/core/viewswitchcommands.h"

namespace core {

namespace {

// Spaces only: other blanks belong to the word.
QString TrimSpaces(const QString& word) {
    qsizetype from = 0;
    qsizetype to = word.size();
    // Only U+0020 is removed; tabs and other blanks stay and make the word unmatched.
    while (from < to && word[from] == u' ')
        ++from;
    while (to > from && word[to - 1] == u' ')
        --to;
    return word.mid(from, to - from);
}

}  // namespace

std::optional<QString> ViewCommandWord(const QString& row) {
    const qsizetype arrow = row.indexOf(QLatin1String("==>"));
    if (arrow < 0) return std::nullopt;
    const QString rest = row.mid(arrow + 3);
    // "x==>[grid]" leaves "[grid]", whose first and last characters are dropped to give "grid".
    if (rest.size() < 2) return std::nullopt;
    return rest.mid(1, rest.size() - 2);
}

void ApplyViewCommand(const QString& word, PlotTarget& plot) {
    const QString trimmed = TrimSpaces(word);
    for (const ViewSwitchCommand& entry : kViewSwitchCommands) {
        // Entries without a word, such as the coordinates switch, are never matched by a command.
        if (!entry.word) continue;
        for (const bool on : {true, false}) {
            // "showgrid" turns the grid on and "hidegrid" turns it off; the first match ends the
            // call.
            if (trimmed == QLatin1String(on ? "show" : "hide") + QLatin1String(entry.word)) {
                plot.SetViewSwitch(entry.which, on);
                return;
            }
        }
    }
    if (trimmed == QLatin1String("transparentbackground")) plot.SetTransparentBackground(true);
    if (trimmed == QLatin1String("opaquebackground")) plot.SetTransparentBackground(false);
}

}  // namespace core
