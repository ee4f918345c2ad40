#include "platform/mathedit/mathedit.h"

#include "platform/mathedit/mathlayout.h"
#include "platform/mathedit/mathsymbols.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace platform {

namespace {

constexpr int kMargin = 4;

// Start of the symbol name that holds `position` strictly inside it, or -1.
int symbolAround(const QString& markup, int position) {
    for (int start = std::max(0, position - 11); start < position; ++start) {
        if (start + symbolNameLength(markup, start) > position) return start;
    }
    return -1;
}

// Start of the symbol name that ends at `position`, or -1.
int symbolEndingAt(const QString& markup, int position) {
    for (int start = std::max(0, position - 12); start < position; ++start) {
        const auto length = symbolNameLength(markup, start);
        if (length > 0 && start + length == position) return start;
    }
    return -1;
}

}  // namespace

MathEdit::MathEdit(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setCursor(Qt::IBeamCursor);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    QFont serif(QStringLiteral("Times New Roman"), 12);
    serif.setStyleHint(QFont::Serif);
    setFont(serif);
    foreColor_ = palette().color(QPalette::Text);
    relayout();
}

MathEdit::~MathEdit() = default;

void MathEdit::setText(const QString& markup) {
    if (markup == markup_) return;
    markup_ = markup;
    caret_ = int(markup_.size());
    afterMarkupChange();
}

void MathEdit::setAutoResize(bool on) {
    autoResize_ = on;
    if (on) resize(sizeHint());
}

void MathEdit::setForeColor(const QColor& color) {
    foreColor_ = color;
    update();
}

void MathEdit::setCursorPosition(int position) {
    position = std::clamp(position, 0, int(markup_.size()));
    if (const int start = symbolAround(markup_, position); start >= 0) position = start;
    caret_ = position;
    update();
}

QSize MathEdit::sizeHint() const {
    const QSizeF content = layout_->size();
    const int lineHeight = int(std::ceil(QFontMetricsF(font()).height()));
    return {int(std::ceil(content.width())) + 2 * kMargin + 2,
            std::max(int(std::ceil(content.height())), lineHeight) + 2 * kMargin};
}

QSize MathEdit::minimumSizeHint() const {
    return {2 * kMargin + 8, int(std::ceil(QFontMetricsF(font()).height())) + 2 * kMargin};
}

void MathEdit::relayout() {
    layout_ = std::make_unique<MathLayout>(markup_, font());
    updateGeometry();
    update();
}

void MathEdit::afterMarkupChange() {
    relayout();
    if (autoResize_) resize(sizeHint());
    emit textChanged(markup_);
}

void MathEdit::replaceMarkup(int from, int to, const QString& with, int caretAfter) {
    markup_.replace(from, to - from, with);
    caret_ = caretAfter;
    afterMarkupChange();
}

QPointF MathEdit::contentOrigin() const {
    const double top = std::max(double(kMargin), (height() - layout_->size().height()) / 2.0);
    return {double(kMargin), top};
}

void MathEdit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QPointF origin = contentOrigin();
    layout_->paint(painter, origin,
                   isEnabled() ? foreColor_ : palette().color(QPalette::Disabled, QPalette::Text));
    if (hasFocus() && !readOnly_) {
        painter.setPen(QPen(palette().color(QPalette::Text), 1));
        painter.drawLine(layout_->caretLine(caret_).translated(origin));
    }
}

void MathEdit::keyPressEvent(QKeyEvent* event) {
    const int size = int(markup_.size());
    switch (event->key()) {
        case Qt::Key_Left:
            if (caret_ > 0) {
                const int start = symbolEndingAt(markup_, caret_);
                setCursorPosition(start >= 0 ? start : caret_ - 1);
            }
            return;
        case Qt::Key_Right:
            if (caret_ < size) {
                const auto length = symbolNameLength(markup_, caret_);
                setCursorPosition(caret_ + int(length > 0 ? length : 1));
            }
            return;
        case Qt::Key_Home:
            setCursorPosition(0);
            return;
        case Qt::Key_End:
            setCursorPosition(size);
            return;
        default:
            break;
    }
    if (readOnly_) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        if (caret_ > 0) {
            const int start = symbolEndingAt(markup_, caret_);
            const int from = start >= 0 ? start : caret_ - 1;
            replaceMarkup(from, caret_, {}, from);
        }
        return;
    }
    if (event->key() == Qt::Key_Delete) {
        if (caret_ < size) {
            const auto length = symbolNameLength(markup_, caret_);
            replaceMarkup(caret_, caret_ + int(length > 0 ? length : 1), {}, caret_);
        }
        return;
    }
    QString typed = event->text();
    typed.removeIf([](QChar c) { return !c.isPrint(); });
    if (typed.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        QWidget::keyPressEvent(event);
        return;
    }
    replaceMarkup(caret_, caret_, typed, caret_ + int(typed.size()));
}

void MathEdit::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        setCursorPosition(layout_->positionAt(event->position().x() - contentOrigin().x()));
    }
}

void MathEdit::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    emit focusReceived(event->reason());
}

void MathEdit::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void MathEdit::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) relayout();
}

}  // namespace platform
