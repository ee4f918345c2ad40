/*
 * Marks a line edit as refused by setting its palette's base colour to pure red, and tells whether
 * a box is marked by comparing that colour.
 */
#include "app/dialogs/invalidbox.h"

#include <QLineEdit>
#include <QPalette>

namespace dialogs {

namespace {
const QColor kInvalidBack(255, 0, 0);
}

void MarkInvalid(QLineEdit& box, bool invalid) {
    // Leaves the palette untouched when it already shows the asked state.
    if (IsMarkedInvalid(box) == invalid) return;
    if (!invalid) {
        // An empty palette makes the box take its inherited colours again.
        box.setPalette(QPalette());
        return;
    }
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, kInvalidBack);
    box.setPalette(palette);
}

bool IsMarkedInvalid(const QLineEdit& box) {
    return box.palette().color(QPalette::Base) == kInvalidBack;
}

}  // namespace dialogs
