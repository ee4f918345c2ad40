/*
 * A clickable panel that shows a bold title, an optional grey wrapping description and an icon on
 * its left. The two labels sit in a vertical layout whose left margin leaves room for the icon,
 * which paintEvent draws itself along with the hover, pressed and focus marks. placeText must run
 * again after the icon changes; the constructors and resizeEvent call it.
 */
#include "app/dialogs/backstagebutton.h"

#include <QLabel>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QVBoxLayout>

namespace dialogs {

namespace {

const QColor kDescriptionColor(0x6f, 0x6f, 0x6f);
const QColor kHoverColor(0xde, 0xec, 0xf9);
const QColor kPressedColor(0xc4, 0xdd, 0xf4);
constexpr int kIconGap = 8;  // between the icon's left edge, the icon and the text
constexpr QMargins kTextMargins(5, 3, 5, 3);
constexpr QMargins kDescriptionMargins(0, 3, 0, 0);

// Plain text so that markup in a title is shown as typed; transparent for mouse events so that
// clicks and hover reach the button beneath.
QLabel* TextLabel(QWidget& parent) {
    auto* label = new QLabel(&parent);
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

}  // namespace

BackstageButton::BackstageButton(QWidget* parent) : QAbstractButton(parent) {
    // With this size placeText reserves 8 + 32 + 8 = 48 pixels, so the text starts 53 pixels from
    // the left edge.
    setIconSize(QSize(32, 32));
    // Without WA_Hover no repaint would follow the mouse entering or leaving, and the hover colour
    // would lag.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    title_ = TextLabel(*this);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    description_ = TextLabel(*this);
    description_->setWordWrap(true);
    description_->setContentsMargins(kDescriptionMargins);
    QPalette grey = description_->palette();
    grey.setColor(QPalette::WindowText, kDescriptionColor);
    description_->setPalette(grey);
    layout->addWidget(title_);
    layout->addWidget(description_);
    // The stretch keeps the labels at the top when the button is taller than they need.
    layout->addStretch();
    description_->hide();
    // No icon yet, so the margins are the plain 5, 3, 5, 3.
    placeText();
}

BackstageButton::BackstageButton(const QIcon& icon, const QString& title, const QString& description,
                                 QWidget* parent)
    : BackstageButton(parent) {
    setIcon(icon);
    setTitle(title);
    setDescription(description);
    // setIcon does not move the text, so the margins are worked out again for the new icon.
    placeText();
}

QString BackstageButton::title() const {
    return title_->text();
}

// The title is also the button's text, for mnemonics and accessibility.
void BackstageButton::setTitle(const QString& title) {
    title_->setText(title);
    setText(title);
}

QString BackstageButton::description() const {
    return description_->text();
}

// A button without a second line shows its title alone.
void BackstageButton::setDescription(const QString& description) {
    description_->setText(description);
    description_->setHidden(description.isEmpty());
}

QSize BackstageButton::sizeHint() const {
    // The hint comes from the layout, so it already includes the icon room in the margins.
    return layout()->sizeHint();
}

QSize BackstageButton::minimumSizeHint() const {
    return layout()->minimumSize();
}

void BackstageButton::placeText() {
    const int iconRoom = icon().isNull() ? 0 : kIconGap + iconSize().width() + kIconGap;
    layout()->setContentsMargins(kTextMargins + QMargins(iconRoom, 0, 0, 0));
}

void BackstageButton::resizeEvent(QResizeEvent* event) {
    placeText();
    QAbstractButton::resizeEvent(event);
}

void BackstageButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Pressed wins over hover; a checked button shares the hover colour.
    if (isDown()) {
        painter.fillRect(rect(), kPressedColor);
    } else if (underMouse() || isChecked()) {
        painter.fillRect(rect(), kHoverColor);
    }
    if (!icon().isNull()) {
        // The icon sits 8 pixels in and 5 pixels down (3 + 2), near the title's top.
        const QRect place(QPoint(kIconGap, kTextMargins.top() + 2), iconSize());
        // A disabled button draws its icon in the disabled mode.
        icon().paint(&painter, place, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // Inset by one pixel so the focus frame lies inside the filled background.
        option.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

}  // namespace dialogs
