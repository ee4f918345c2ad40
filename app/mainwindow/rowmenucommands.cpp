/*
 * Handlers for a function row's context menu, each bound to a command id. Every handler first
 * finds its row through MenuRow, which reads the services' menu row index and throws when no row
 * has that index, so nothing after it runs. Handlers that change the list or a row mark the
 * document modified, and most of them then redraw every function through RunPlotAll.
 */
#include "app/mainwindow/rowmenucommands.h"

#include "app/core/documentstate.h"
#include "app/mainwindow/commandcontext.h"
#include "app/mainwindow/commandids.h"
#include "app/mainwindow/commandtable.h"
#include "app/mainwindow/functionrow.h"
#include "app/mainwindow/functionrowlist.h"
#include "app/mainwindow/rowoptions.h"
#include "app/mainwindow/windowservices.h"
#include "platform/commandbars/commandbars.h"
#include "platform/commandbars/commandcontrol.h"
#include "platform/commandbars/contextmenu.h"
#include "platform/mathedit/mathedit.h"
#include "platform/richtext/richtextbox.h"
#include "platform/twips.h"

#include <QTextCursor>
#include <QToolButton>

#include <stdexcept>

namespace mainwindow {

namespace {

void Remove(const CommandContext& c, platform::CommandControl& control) {
    const int row = MenuRow(c, control).index();
    c.services.RemoveFunction(row, true);
    // Also when the only row was cleared, which redraws nothing by itself.
    c.services.RunPlotAll(false);
    c.document.SetFileModified(true);
}

// The step is -1 or +1. A move past either end, such as the first row moving up to -1, returns
// without moving the row or marking the document.
void Move(const CommandContext& c, platform::CommandControl& control, int step) {
    const int row = MenuRow(c, control).index();
    const int target = row + step;
    if (target < 0 || target >= c.rows.count()) return;
    c.services.MoveFunctionTo(row, target);
    c.document.SetFileModified(true);
}

void SetOption(const CommandContext& c, platform::CommandControl& control) {
    FunctionRow& row = MenuRow(c, control);
    const int id = control.id();
    // Derivative, integral and asymptote exclude one another: turning one of them on or off clears
    // the other two marks in the first context menu, if that menu exists.
    if (id == cmd::RowDerivative || id == cmd::RowIntegral || id == cmd::RowAsymptote) {
        for (const int other : {cmd::RowDerivative, cmd::RowIntegral, cmd::RowAsymptote}) {
            if (other == id) continue;
            if (platform::CommandControl* mark =
                    c.bars.contextMenu(0) ? c.bars.contextMenu(0)->findControl(other) : nullptr) {
                mark->setChecked(false);
            }
        }
    }
    // The tag is rebuilt from the command id and the mark's new state.
    row.setTag(RebuildRowTag(id, row.tag(), control.checked()));
    // The layout swaps the colour picker and the not-plotted icon.
    c.rows.Refresh_mth_Height(false);
    c.services.RunPlotAll(false);
    c.document.SetFileModified(true);
}

// Shows the note in place of the formula editor, or the editor in place of the note when the note
// is already shown.
void SwitchNote(const CommandContext& c, platform::CommandControl& control) {
    FunctionRow& row = MenuRow(c, control);
    if (!row.noteShown()) {
        row.note()->show();
        row.editor()->hide();
    } else {
        // Under the guard the editor's focus only selects the row and opens no dialog.
        row.editor()->setTag(QString::fromLatin1(kProgramChangeTag));
        row.note()->hide();
        row.editor()->show();
        c.services.FocusAddButton();
        // The tag is cleared once the focus has moved, so a later focus on the editor acts as
        // usual.
        row.editor()->setTag(QString());
    }
    c.rows.Refresh_mth_Height(false);
    // Read after the switch, so it is true only when the note was just shown.
    if (row.noteShown()) {
        // The user switched the note on to write in it: typing goes there, after its text.
        row.note()->setFocus(Qt::OtherFocusReason);
        row.note()->moveCursor(QTextCursor::End);
    }
    c.document.SetFileModified(true);
    // A note is not drawn, and a formula back from being a note is drawn again.
    c.services.RunPlotAll(false);
}

// A point list or an empty row opens the point-list editor, a formula the tabulation dialog;
// either beside the row's options button, on screen.
void OpenPoints(const CommandContext& c, platform::CommandControl& control) {
    FunctionRow& row = MenuRow(c, control);
    const QString text = row.editor()->text();
    // Both dialogs line up 240 twips to the right of the first row's options button, and their top
    // follows the clicked row's button plus 60 twips. Row 0 exists here because MenuRow has
    // already found a row.
    const int left =
        c.rows.row(0)->moreButton()->mapToGlobal(QPoint(0, 0)).x() + platform::PixelsFromTwips(240);
    const int top = row.moreButton()->mapToGlobal(QPoint(0, 0)).y() + platform::PixelsFromTwips(60);
    // For example, "x^2" opens the tabulation, while "[1,2]" or an empty row opens the point list.
    if (!text.isEmpty() && !text.startsWith(QLatin1Char('['))) {
        c.services.ShowTabulation(row.index(), {left, top});
    } else {
        c.services.ShowPointList(row.index(), {left, top});
    }
}

}  // namespace

// The message counts rows from 1: index 4 in a list of 3 rows gives "Row 5 does not exist: the
// list has 3 rows."
FunctionRow& MenuRow(const CommandContext& context, platform::CommandControl& control) {
    const int index = context.services.menuRowIndex();
    if (FunctionRow* row = context.rows.row(index)) return *row;
    // The bars flipped the check mark before the command ran, so flipping it back leaves the menu
    // as it was.
    if (control.kind() == platform::ControlKind::CheckButton) control.setChecked(!control.checked());
    throw std::runtime_error(QStringLiteral("Row %1 does not exist: the list has %2 rows.")
                                 .arg(index + 1)
                                 .arg(context.rows.count())
                                 .toStdString());
}

void RegisterRowMenuCommands(CommandTable& table, const CommandContext& context) {
    const CommandContext& c = context;
    using platform::CommandControl;
    // Each lambda captures c by value and so holds its own copy of the context.
    table.Register(cmd::RowRemove, [c](CommandControl& control) { Remove(c, control); });
    table.Register(cmd::RowMoveUp, [c](CommandControl& control) { Move(c, control, -1); });
    table.Register(cmd::RowMoveDown, [c](CommandControl& control) { Move(c, control, +1); });
    table.Register(cmd::RowMoveTo,
                   [c](CommandControl& control) { c.services.ShowMoveTo(MenuRow(c, control).index()); });
    // All seven option ids share SetOption, which tells them apart by the control's id.
    for (const int id : {cmd::RowDerivative, cmd::RowIntegral, cmd::RowAsymptote, cmd::RowShowPoints,
                         cmd::RowPlotted, cmd::RowFirstDerivativeSign, cmd::RowSecondDerivativeSign}) {
        table.Register(id, [c](CommandControl& control) { SetOption(c, control); });
    }
    table.Register(cmd::RowNote, [c](CommandControl& control) { SwitchNote(c, control); });
    table.Register(cmd::RowPoints, [c](CommandControl& control) { OpenPoints(c, control); });
}

}  // namespace mainwindow
