#pragma once

#include <QString>

#include <map>
#include <optional>

namespace mainwindow {

// What the row menu is dressed from: the row's formula text, whether its note is shown, its tag,
// its index and the number of rows.
struct RowMenuRow {
    QString text;
    bool noteShown = false;
    QString tag;
    int index = 0;
    int rowCount = 1;
};

// How one item of the row menu shows for the row; unset members keep what the menu has.
struct RowMenuItem {
    bool visible = true;
    bool checked = false;
    std::optional<QString> caption;
    std::optional<bool> beginGroup;
};

// Every item of the row menu by command id, dressed for the row: which show, their marks (from
// the tag, a missing or unreadable field taking its default), the captions that depend on the
// row, and the separator above the move-down item when move-up is hidden.
std::map<int, RowMenuItem> DressRowMenu(const RowMenuRow& row);

}  // namespace mainwindow
