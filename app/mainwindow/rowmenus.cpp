/*
 * Creates the function rows' two context menus with their default captions and icons, puts a row's
 * dressing onto the row menu, and maps the note menu's font-size command ids to point sizes. The
 * row menu's defaults here (its separators and the "Remove This Function" and "Add Points"
 * captions) are what DressRowMenu's items override. Controls are found by command id, so the ids
 * used here and in the dressing must match. The size submenu's items and NoteFontSize share the
 * range NoteSizeFirst to NoteSizeLast.
 */
#include "app/mainwindow/rowmenus.h"

#include "app/mainwindow/commandids.h"
#include "app/mainwindow/rowmenudress.h"
#include "platform/commandbars/commandbars.h"
#include "platform/commandbars/commandcontrol.h"
#include "platform/commandbars/contextmenu.h"

#include <array>

namespace mainwindow {

namespace {

// Indexed by command id minus NoteSizeFirst: NoteSizeFirst gives 8, and NoteSizeFirst + 5 gives
// 14.
constexpr std::array<int, 16> kNoteFontSizes = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

void BuildRowMenu(platform::ContextMenu& menu) {
    menu.addButton(cmd::RowRemove, QStringLiteral("Remove This Function"), QStringLiteral("remove"));
    // Move-up opens the group; DressRowMenu moves this separator to move-down when move-up is
    // hidden.
    menu.addButton(cmd::RowMoveUp, QStringLiteral("Move Up"), QStringLiteral("move-up"))->setBeginGroup(true);
    menu.addButton(cmd::RowMoveDown, QStringLiteral("Move Down"), QStringLiteral("move-down"));
    menu.addButton(cmd::RowMoveTo, QStringLiteral("Move To..."), QStringLiteral("move-to"));
    menu.addCheckButton(cmd::RowDerivative, QStringLiteral("Plot Derivative"), QStringLiteral("derivative"))
        ->setBeginGroup(true);
    menu.addCheckButton(cmd::RowIntegral, QStringLiteral("Integral Curve"), QStringLiteral("integral"));
    menu.addCheckButton(cmd::RowAsymptote, QStringLiteral("Asymptote Style"), QStringLiteral("asymptote"));
    menu.addCheckButton(cmd::RowFirstDerivativeSign, QStringLiteral("Colour by First Derivative"));
    menu.addCheckButton(cmd::RowSecondDerivativeSign, QStringLiteral("Colour by Second Derivative"));
    menu.addCheckButton(cmd::RowShowPoints, QStringLiteral("Show Point(s)."), QStringLiteral("points"))
        ->setBeginGroup(true);
    menu.addCheckButton(cmd::RowPlotted, QStringLiteral("Plotted"), QStringLiteral("plotted"));
    menu.addCheckButton(cmd::RowNote, QStringLiteral("Note"), QStringLiteral("note"))->setBeginGroup(true);
    menu.addButton(cmd::RowPoints, QStringLiteral("Add Points"), QStringLiteral("table"));
}

void BuildNoteMenu(platform::ContextMenu& menu) {
    menu.addButton(cmd::NoteCut, QStringLiteral("Cut"), QStringLiteral("cut"));
    menu.addButton(cmd::NoteCopy, QStringLiteral("Copy"), QStringLiteral("copy"));
    menu.addButton(cmd::NotePaste, QStringLiteral("Paste"), QStringLiteral("paste"));
    menu.addButton(cmd::NoteFont, QStringLiteral("Font..."), QStringLiteral("font"))->setBeginGroup(true);
    menu.addControl(platform::ControlKind::ColorButton, cmd::NoteColor, QStringLiteral("Font Colour"),
                    QStringLiteral("font-color"));
    platform::CommandControl* sizes =
        menu.addControl(platform::ControlKind::PopupButton, cmd::NoteSizeMenu, QStringLiteral("Font Size"),
                        QStringLiteral("font-size"));
    // One item per size command, captioned with its point size, for example "8" for NoteSizeFirst.
    for (int id = cmd::NoteSizeFirst; id <= cmd::NoteSizeLast; ++id)
        sizes->addItem(id, QString::number(NoteFontSize(id)));
}

}  // namespace

void BuildRowMenus(platform::CommandBars& bars) {
    BuildRowMenu(*bars.addContextMenu());
    BuildNoteMenu(*bars.addContextMenu());
}

void ApplyRowMenuDress(platform::ContextMenu& menu, const std::map<int, RowMenuItem>& items) {
    for (const auto& [id, item] : items) {
        platform::CommandControl* control = menu.findControl(id);
        if (!control) continue;
        control->setVisible(item.visible);
        // Only check buttons take the mark; for plain buttons the item's checked value is ignored.
        if (control->kind() == platform::ControlKind::CheckButton) control->setChecked(item.checked);
        // An unset caption or beginGroup leaves what the menu already has, such as the captions
        // set in BuildRowMenu.
        if (item.caption) control->setCaption(*item.caption);
        if (item.beginGroup) control->setBeginGroup(*item.beginGroup);
    }
}

int NoteFontSize(int commandId) {
    // Ids outside the size range give 0 instead of indexing past the table.
    if (commandId < cmd::NoteSizeFirst || commandId > cmd::NoteSizeLast) return 0;
    return kNoteFontSizes[static_cast<size_t>(commandId - cmd::NoteSizeFirst)];
}

}  // namespace mainwindow
