#include "app/core/viewcommand.h"

#include "app/core/plottarget.h"

#include <array>

namespace core {

namespace {

using Setter = void (PlotTarget::*)(bool);

struct ViewWord {
    const char* word;
    Setter setter;
    bool value;
};

constexpr std::array<ViewWord, 12> kViewWords{{
    {"showaxis", &PlotTarget::SetShowAxis, true},
    {"showgrid", &PlotTarget::SetShowGrid, true},
    {"shownumbers", &PlotTarget::SetShowNumbers, true},
    {"showouterframe", &PlotTarget::SetShowOuterFrame, true},
    {"showtips", &PlotTarget::SetShowTips, true},
    {"transparentbackground", &PlotTarget::SetTransparentBackground, true},
    {"hideaxis", &PlotTarget::SetShowAxis, false},
    {"hidegrid", &PlotTarget::SetShowGrid, false},
    {"hidenumbers", &PlotTarget::SetShowNumbers, false},
    {"hideouterframe", &PlotTarget::SetShowOuterFrame, false},
    {"hidetips", &PlotTarget::SetShowTips, false},
    {"opaquebackground", &PlotTarget::SetTransparentBackground, false},
}};

// Spaces only: other blanks belong to the word.
QString TrimSpaces(const QString& word) {
    qsizetype from = 0;
    qsizetype to = word.size();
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
    if (rest.size() < 2) return std::nullopt;
    return rest.mid(1, rest.size() - 2);
}

void ApplyViewCommand(const QString& word, PlotTarget& plot) {
    const QString trimmed = TrimSpaces(word);
    for (const ViewWord& entry : kViewWords) {
        if (trimmed == QLatin1String(entry.word)) {
            (plot.*entry.setter)(entry.value);
            return;
        }
    }
}

}  // namespace core
