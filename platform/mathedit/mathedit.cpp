/*
 * Keeps the markup as a string, with a caret and an anchor as indices into it, and typesets it
 * only when something needs it. Typed edits go through replaceMarkup, which rewrites the markup
 * and moves the caret to a unit boundary. Both replaceMarkup and setText end in afterMarkupChange,
 * which drops the layout and size, resizes if asked, and emits textChanged. Painting, sizing and
 * clicks reach the layout through typeset(), which builds it on first use and records its size.
 * Caret moves use the markup unit functions, so the caret never stands inside a symbol name or a
 * surrogate pair.
 */
#include "platform/mathedit/mathedit.h"

#include "platform/mathedit/formulalength.h"
#include "platform/mathedit/markupunits.h"
#include "platform/mathedit/mathlayout.h"
#include "platform/mathedit/mathparser.h"
#include "platform/prompt/prompt.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace platform {

namespace {

constexpr int kMargin = 4;

// The printable characters of typed text; a stray half of a surrogate pair is dropped.
QString printable(const QString& typed) {
    QString kept;
    for (int i = 0; i < typed.size(); ++i) {
        // True when typed[i] is a high and typed[i+1] a low surrogate: the pair is tested as one
        // code point, kept whole or dropped whole, and the loop skips its low half. A stray half
        // fails both branches and is dropped.
        if (splitsSurrogatePair(typed, i + 1)) {
            if (QChar::isPrint(QChar::surrogateToUcs4(typed[i], typed[i + 1]))) kept += typed.mid(i, 2);
            ++i;
        } else if (!typed[i].isSurrogate() && typed[i].isPrint()) {
            kept += typed[i];
        }
    }
    return kept;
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
    // Equal markup returns at once: no textChanged, and the caret and selection stay as they are.
    if (markup == markup_) return;
    markup_ = markup;
    // New markup puts the caret at its end with nothing selected.
    caret_ = int(markup_.size());
    anchor_ = caret_;
    afterMarkupChange();
}

bool MathEdit::LaysOut(const QString& markup) {
    return markupLaysOut(markup);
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
    // A position out of range or inside a unit is never stored: unitBoundaryAt clamps it and pulls
    // it back to the unit's start.
    caret_ = unitBoundaryAt(markup_, position);
    anchor_ = caret_;
    update();
}

void MathEdit::selectAll() {
    anchor_ = 0;
    caret_ = int(markup_.size());
    update();
}

QString MathEdit::selectedText() const {
    // The min and abs give the same text whichever end the caret is on.
    return markup_.mid(std::min(anchor_, caret_), std::abs(caret_ - anchor_));
}

bool MathEdit::removeSelection() {
    if (!hasSelectedText()) return false;
    const int from = std::min(anchor_, caret_);
    replaceMarkup(from, std::max(anchor_, caret_), {}, from);
    return true;
}

const MathLayout& MathEdit::typeset() const {
    if (!typeset_) {
        typeset_ = std::make_unique<MathLayout>(markup_, font());
        // The size is recorded here and outlives releaseTypesetting, so contentSize() can answer
        // later without typesetting again.
        contentSize_ = typeset_->size();
    }
    return *typeset_;
}

void MathEdit::releaseTypesetting() {
    typeset_.reset();
}

QSizeF MathEdit::contentSize() const {
    return contentSize_ ? *contentSize_ : typeset().size();
}

QSize MathEdit::sizeHint() const {
    const QSizeF content = contentSize();
    const int lineHeight = int(std::ceil(QFontMetricsF(font()).height()));
    // The height is never below one font line, so empty markup still gets a usable field.
    return {int(std::ceil(content.width())) + 2 * kMargin + 2,
            std::max(int(std::ceil(content.height())), lineHeight) + 2 * kMargin};
}

QSize MathEdit::minimumSizeHint() const {
    return {2 * kMargin + 8, int(std::ceil(QFontMetricsF(font()).height())) + 2 * kMargin};
}

void MathEdit::relayout() {
    // Both caches go, so the next size query or paint typesets the new markup or font.
    typeset_.reset();
    contentSize_.reset();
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
    // An edit can join characters into one unit around the caret ("q" typed before "..symb"):
    // the caret then goes behind that unit.
    const int start = unitBoundaryAt(markup_, caretAfter);
    // Typing "q" at 0 before "..symb" gives caretAfter 1, but the unit "q..symb" starts at 0, so
    // start differs and the caret moves to that unit's end, 7.
    caret_ = start == caretAfter ? caretAfter : unitEndAfter(markup_, start);
    anchor_ = caret_;
    afterMarkupChange();
}

QPointF MathEdit::contentOrigin() const {
    // The content is centred vertically, but its top never rises above the margin when it is
    // taller than the widget.
    const double top = std::max(double(kMargin), (height() - contentSize().height()) / 2.0);
    return {double(kMargin), top};
}

void MathEdit::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Only the exposed part is drawn: a long formula is mostly out of sight.
    painter.setClipRect(event->rect());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const MathLayout& layout = typeset();
    const QPointF origin = contentOrigin();
    if (hasSelectedText()) {
        // The highlight spans from the caret x of the lower end to that of the higher end, over
        // the full layout height.
        const double left = layout.caretLine(std::min(anchor_, caret_)).x1() + origin.x();
        const double right = layout.caretLine(std::max(anchor_, caret_)).x1() + origin.x();
        painter.fillRect(QRectF(left, origin.y(), right - left, layout.size().height()),
                         palette().color(QPalette::Highlight).lighter(160));
    }
    layout.paint(painter, origin,
                 isEnabled() ? foreColor_ : palette().color(QPalette::Disabled, QPalette::Text));
    if (hasFocus() && !readOnly_) {
        painter.setPen(QPen(palette().color(QPalette::Text), 1));
        painter.drawLine(layout.caretLine(caret_).translated(origin));
    }
}

void MathEdit::keyPressEvent(QKeyEvent* event) {
    const int size = int(markup_.size());
    // Select All and the caret keys are handled before the read-only check, so a read-only editor
    // still selects and moves. Its caret is not drawn.
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
            setCursorPosition(unitStartBefore(markup_, caret_));
            return;
        case Qt::Key_Right:
            setCursorPosition(unitEndAfter(markup_, caret_));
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
    // When there is a selection, Backspace or Delete removes only that selection.
    if ((event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) && removeSelection()) return;
    if (event->key() == Qt::Key_Backspace) {
        if (caret_ > 0) {
            const int from = unitStartBefore(markup_, caret_);
            replaceMarkup(from, caret_, {}, from);
        }
        return;
    }
    if (event->key() == Qt::Key_Delete) {
        if (caret_ < size) replaceMarkup(caret_, unitEndAfter(markup_, caret_), {}, caret_);
        return;
    }
    const QString typed = printable(event->text());
    // Keys held with Ctrl or Meta go to the base class, so shortcuts are not inserted as text.
    if (typed.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        QWidget::keyPressEvent(event);
        return;
    }
    // What is typed replaces the selection, in one change.
    const int from = std::min(anchor_, caret_);
    // The length counts the markup after the replacement: the selected length leaves and the typed
    // length arrives. Typing one character over a selection at the limit therefore still fits.
    if (size - std::abs(caret_ - anchor_) + typed.size() > kMaxFormulaLength) {
        showMessage(this, QStringLiteral("Formula too long - [Info-0005]"),
                    QStringLiteral("A formula holds at most %1 characters.").arg(kMaxFormulaLength));
        return;
    }
    replaceMarkup(from, std::max(anchor_, caret_), typed, from + int(typed.size()));
}

void MathEdit::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        // Only x decides the position; the click's height within the widget is ignored.
        setCursorPosition(typeset().positionAt(event->position().x() - contentOrigin().x()));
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
    // The layout's fonts come from the widget font, so a font change must discard it.
    if (event->type() == QEvent::FontChange) relayout();
}

}  // namespace platform
