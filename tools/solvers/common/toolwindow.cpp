/*
 * Helpers that give every tool window the same look. Geometry given in twips is turned into
 * pixels, and windows get a title, an icon and a white background and can be fixed in size. Input
 * boxes are marked invalid through a dynamic property paired with a red stylesheet.
 */
#include "tools/solvers/common/toolwindow.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include "app/mainwindow/twips.h"
#include "platform/commandbars/commandicons.h"
#include "platform/commandbars/theme.h"

namespace solvers {

namespace {

constexpr char kInvalidProperty[] = "invalidInput";
constexpr char kInvalidStyle[] = "background-color: rgb(255, 0, 0);";

}  // namespace

QRect TwipsRect(int left, int top, int width, int height) {
    using mainwindow::PixelsFromTwips;
    return {PixelsFromTwips(left), PixelsFromTwips(top), PixelsFromTwips(width), PixelsFromTwips(height)};
}

void SetUpToolWindow(QWidget& window, const QString& caption, const QString& iconName) {
    window.setWindowTitle(caption);
    window.setWindowIcon(platform::CommandIcons::icon(iconName));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

void FixToolWindowSize(QWidget& window, int widthTwips, int heightTwips) {
    // Only the title bar and close button are kept, and the fixed-size hint together with
    // setFixedSize keeps the user from resizing the window.
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window.setFixedSize(TwipsRect(0, 0, widthTwips, heightTwips).size());
}

void SetUpToolApplication(QApplication& application) {
    platform::Theme::apply(application);
}

void MarkInvalid(QWidget& box, bool invalid) {
    // The property records the current mark, so a repeated call with the same state leaves the
    // stylesheet alone.
    if (IsMarkedInvalid(box) == invalid) return;
    box.setProperty(kInvalidProperty, invalid);
    box.setStyleSheet(invalid ? QString::fromLatin1(kInvalidStyle) : QString());
}

bool IsMarkedInvalid(const QWidget& box) {
    return box.property(kInvalidProperty).toBool();
}

}  // namespace solvers
