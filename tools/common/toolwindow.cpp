/*
 * Helpers every tool window shares: controls created as children of a parent and placed in twips
 * converted to pixels, a fixed-size white window with the tool's icon, the suite's theme on the
 * application, and a red mark on boxes with unusable input, kept as a dynamic property so the
 * style sheet is touched only when the mark changes.
 */
#include "tools/common/toolwindow.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include "platform/commandbars/commandicons.h"
#include "platform/commandbars/theme.h"
#include "platform/twips.h"

namespace tools {

namespace {

// The dynamic property that records the mark; a box never marked has no such property and reads as
// not invalid.
constexpr char kInvalidProperty[] = "invalidInput";
constexpr char kInvalidStyle[] = "background-color: rgb(255, 0, 0);";

}  // namespace

QFont ItalicTimesFont(double pointSize) {
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(pointSize);
    font.setItalic(true);
    return font;
}

QLabel* PlaceLabel(QWidget* parent, const QString& text, double leftTwips, double topTwips,
                   const QFont* font) {
    // The label joins the parent's Qt object tree, as the boxes and buttons below do, and is
    // deleted with it.
    auto* label = new QLabel(text, parent);
    if (font != nullptr) label->setFont(*font);
    label->move(platform::PixelsFromTwips(leftTwips), platform::PixelsFromTwips(topTwips));
    // Sized after the font is set, so the label fits its text in that font.
    label->adjustSize();
    return label;
}

QLineEdit* PlaceBox(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    return box;
}

QPushButton* PlaceButton(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    return button;
}

void SetUpToolWindow(QWidget& window, const QString& caption, const QString& iconName) {
    window.setWindowTitle(caption);
    window.setWindowIcon(platform::CommandIcons::icon(iconName));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

void FixToolWindowSize(QWidget& window, double widthTwips, double heightTwips) {
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window.setFixedSize(platform::PixelsFromTwips(widthTwips), platform::PixelsFromTwips(heightTwips));
}

void SetUpToolApplication(QApplication& application) {
    platform::Theme::apply(application);
}

void MarkInvalid(QWidget& box, bool invalid) {
    if (IsMarkedInvalid(box) == invalid) return;
    box.setProperty(kInvalidProperty, invalid);
    box.setStyleSheet(invalid ? QString::fromLatin1(kInvalidStyle) : QString());
}

bool IsMarkedInvalid(const QWidget& box) {
    return box.property(kInvalidProperty).toBool();
}

}  // namespace tools
