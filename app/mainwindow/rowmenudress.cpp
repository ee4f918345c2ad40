/*
 * Sorts a function row's text into kinds (empty, a point list starting with '[', a view command
 * starting with "command", or a formula, which is also a domain when it contains "declare"). With
 * the note flag, the parsed tag and the row's place among the rows, it decides for each row-menu
 * command whether the item shows, whether it is checked and, for some, its caption.
 * ApplyRowMenuDress puts the resulting map on the menu that BuildRowMenu made.
 */
#include "app/mainwindow/rowmenudress.h"

#include "app/core/functionrowtag.h"
#include "app/mainwindow/commandids.h"

namespace mainwindow {

std::map<int, RowMenuItem> DressRowMenu(const RowMenuRow& row) {
    const QString& t = row.text;
    const bool n = row.noteShown;
    const bool empty = t.isEmpty();
    const bool pointList = t.startsWith(QLatin1Char('['));
    const bool viewCommand = t.left(7) == QLatin1String("command");
    const bool domain = t.contains(QLatin1String("declare"));

    // A domain row still counts as a formula here, so derivative and asymptote show for it;
    // plainFormula drops it, which hides the integral and the two derivative-sign items.
    const bool formula = !(n || empty || viewCommand || pointList);
    const bool plainFormula = formula && !domain;
    const bool content = !n && !empty && !viewCommand;
    const bool pointsOrDomain = !n && !empty && (pointList || domain);
    const bool notViewOrNote = !(viewCommand || n);

    const core::FunctionRowTag tag = core::ParseFunctionRowTag(row.tag);
    // Example: with rowCount 3, index 0 hides move-up and index 2 hides move-down; a single row
    // hides both and also move-to.
    const bool several = row.rowCount > 1;
    const bool up = several && row.index != 0;
    const bool down = several && row.index != row.rowCount - 1;

    std::map<int, RowMenuItem> items;
    // Each call creates or reuses the entry for id and returns it, so a caption or beginGroup can
    // be set on the same line; members left unset stay empty and the menu keeps its own value.
    const auto item = [&](int id, bool visible, bool checked = false) -> RowMenuItem& {
        RowMenuItem& entry = items[id];
        entry.visible = visible;
        entry.checked = checked;
        return entry;
    };
    item(cmd::RowRemove, true).caption = pointList ? QStringLiteral("Remove This Point")
                                         : n       ? QStringLiteral("Remove This Note")
                                                   : QStringLiteral("Remove This Function");
    item(cmd::RowMoveUp, up);
    // The menu puts the separator above move-up; when move-up is hidden (the first row, or the
    // only row) move-down takes the separator, and otherwise it is cleared.
    item(cmd::RowMoveDown, down).beginGroup = !up;
    item(cmd::RowMoveTo, several);
    item(cmd::RowDerivative, formula, tag.plotDerivative);
    item(cmd::RowIntegral, plainFormula, tag.shadeIntegral);
    item(cmd::RowAsymptote, formula, tag.asymptoteFunction);
    item(cmd::RowShowPoints, pointsOrDomain, tag.showPoint).caption =
        pointList ? QStringLiteral("Point(s) is solution.") : QStringLiteral("Show Point(s).");
    item(cmd::RowPlotted, content, tag.plotted);
    item(cmd::RowFirstDerivativeSign, plainFormula, tag.evaluateType == 1);
    item(cmd::RowSecondDerivativeSign, plainFormula, tag.evaluateType == 2);
    item(cmd::RowNote, true, n);
    item(cmd::RowPoints, notViewOrNote).caption = pointList ? QStringLiteral("Change Points")
                                                  : empty   ? QStringLiteral("Add Points")
                                                            : QStringLiteral("Evaluate Points");
    return items;
}

}  // namespace mainwindow
