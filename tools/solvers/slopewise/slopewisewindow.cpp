#include "tools/solvers/slopewise/slopewisewindow.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>

#include <algorithm>

#include "platform/commandbars/commandicons.h"
#include "platform/keys/enterkey.h"
#include "platform/mathedit/mathedit.h"
#include "platform/twips.h"
#include "tools/common/toolengine.h"
#include "tools/common/toolwindow.h"
#include "tools/solvers/slopewise/derivativechain.h"
#include "tools/solvers/slopewise/formulacheck.h"
#include "tools/solvers/slopewise/orderbox.h"
#include "tools/solvers/slopewise/rowlayout.h"

namespace slopewise {

namespace {

using platform::PixelRect;
using platform::PixelsFromTwips;
using platform::TwipsFromPixels;

constexpr int kNoteGap = 120;
// The order mark's design box; its text is taller than that, so the label keeps the box's centre and
// takes the height its text needs.
constexpr int kOrderMarkHeight = 165;
// The smallest window that holds the design: the f(x) separator's length, and the order box with its
// margin below the n-th row.
constexpr int kLeastWidth = 6660;
constexpr int kLeastHeight = 5865;

int Twips(int pixels) {
    return static_cast<int>(TwipsFromPixels(pixels));
}

// An editor in a row of its own that scrolls sideways where the formula is wider than the window.
platform::MathEdit* MakeEditor(QWidget* parent, const char* name, const QString& text, const QRect& place,
                               const QFont& font) {
    auto* row = new QScrollArea(parent);
    row->setObjectName(QString::fromLatin1(name) + QStringLiteral("Row"));
    row->setFrameShape(QFrame::NoFrame);
    row->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    row->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    row->setGeometry(place);
    row->viewport()->setAutoFillBackground(false);  // the window's white shows through
    auto* editor = new platform::MathEdit;
    editor->setObjectName(QString::fromLatin1(name));
    editor->setFont(font);
    editor->resize(place.size());
    editor->setText(text);
    editor->setAutoResize(true);
    row->setWidget(editor);
    return editor;
}

QWidget* RowOf(platform::MathEdit* editor) {
    return editor->parentWidget()->parentWidget();  // the viewport's scroll area
}

// The row spans the window from its left to the margin, and its editor at least the row, so that a
// click anywhere in it reaches the editor; it is as tall as its editor, and taller by the scroll bar
// where the editor is wider than the row.
void FitRow(platform::MathEdit* editor, int windowWidth, int margin) {
    auto* row = static_cast<QScrollArea*>(RowOf(editor));
    const int width = std::max(1, windowWidth - row->x() - margin);
    editor->setMinimumWidth(width);
    editor->resize(std::max(width, editor->sizeHint().width()), editor->height());
    const int bar = editor->width() > width ? row->horizontalScrollBar()->sizeHint().height() : 0;
    row->resize(width, editor->height() + bar);
}

// How far below the editor's top the middle of the formula's own line lies: exponents only raise the
// formula's top, so that line is the editor's lowest line of text.
int LineMiddle(const platform::MathEdit* editor) {
    return editor->height() - editor->minimumSizeHint().height() / 2;
}

QFrame* MakeSeparator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

void SetTop(QWidget* widget, int twips) {
    widget->move(widget->x(), PixelsFromTwips(twips));
}

void Write(platform::MathEdit* editor, const std::string& text) {
    const QSignalBlocker blocker(editor);
    editor->setText(QString::fromStdString(text));
}

// A formula as text that may break after its operators, with its products as the editor shows them.
QString BreakableText(const QString& formula) {
    QString text;
    for (const QChar ch : formula) {
        text += ch == u'*' ? QChar(0x00B7) : ch;
        if (ch == u'+' || ch == u'-' || ch == u'*' || ch == u'/') text += QChar(0x200B);
    }
    return text;
}

QString RefusalFor(const FormulaCheck& check) {
    if (check.verdict == FormulaVerdict::NoValue)
        return QStringLiteral("The formula has no value for any x.");
    return QString::fromStdString(tools::UnreadableText("The formula could not be read.", check.unread));
}

QString NoteFor(const DerivativeChain& chain, int order) {
    if (chain.stop == ChainStop::None || chain.failedOrder() > order) return {};
    if (chain.stop == ChainStop::TooLong) {
        return QStringLiteral("From order %1 on the derivative is too long to show.")
            .arg(chain.failedOrder());
    }
    return QStringLiteral("The derivative of order %1 cannot be completed.").arg(chain.failedOrder());
}

}  // namespace

SlopewiseWindow::SlopewiseWindow(QWidget* parent) : QWidget(parent) {
    tools::SetUpToolWindow(*this, QStringLiteral("Slopewise"), QStringLiteral("tool-slopewise"));
    setFont(tools::ItalicTimesFont(14.25));

    const QFont rowFont = tools::ItalicTimesFont(15.75);
    // The formulas at the size of their labels; the editor sets its own letters upright or italic.
    QFont formulaFont(QStringLiteral("Times New Roman"));
    formulaFont.setPointSizeF(rowFont.pointSizeF());
    formulaLabel_ = tools::PlaceLabel(this, QStringLiteral(" f(x) = "), 180, 240, &rowFont);
    formula_ = MakeEditor(this, "mthFx", QStringLiteral("x"), PixelRect({1230, 240, 750, 450}), formulaFont);
    formulaSeparator_ = MakeSeparator(this);
    firstLabel_ = tools::PlaceLabel(this, QStringLiteral(" f '(x) = "), 180, 2070, &rowFont);
    first_ = MakeEditor(this, "mthFdx", QStringLiteral("1"), PixelRect({1230, 2100, 750, 450}), formulaFont);
    firstSeparator_ = MakeSeparator(this);
    nthLabel_ = tools::PlaceLabel(this, QStringLiteral(" f   (x) = "), 150, 3660, &rowFont);
    orderMark_ = new QLabel(QStringLiteral("n"), this);
    orderMark_->setObjectName(QStringLiteral("lblND"));
    const QRect markBox = PixelRect({420, 3600, 195, kOrderMarkHeight});
    orderMark_->setGeometry(markBox.x(), markBox.y(),
                            std::max(markBox.width(), orderMark_->sizeHint().width()),
                            std::max(markBox.height(), orderMark_->sizeHint().height()));
    nth_ = MakeEditor(this, "mthFndx", QStringLiteral("0"), PixelRect({1230, 3660, 750, 450}), formulaFont);
    // Where the n-th derivative is wider than the window, its text wraps at the window's width instead,
    // and scrolls down where it is taller than the room above the order box.
    nthWrappedArea_ = new QScrollArea(this);
    nthWrappedArea_->setFrameShape(QFrame::NoFrame);
    nthWrappedArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    nthWrappedArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    nthWrappedArea_->viewport()->setAutoFillBackground(false);
    nthWrappedArea_->hide();
    nthWrapped_ = new QLabel;
    nthWrapped_->setObjectName(QStringLiteral("lblFndxWrapped"));
    nthWrapped_->setFont(formulaFont);
    nthWrapped_->setWordWrap(true);
    nthWrapped_->setTextFormat(Qt::PlainText);
    nthWrapped_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    nthWrappedArea_->setWidget(nthWrapped_);
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("lblNote"));
    note_->setWordWrap(true);
    note_->move(PixelRect({1230, 0, 0, 0}).topLeft());

    orderLabel_ = new QLabel(QStringLiteral("n="), this);
    orderLabel_->setGeometry(PixelRect({180, 5400, 345, 315}));
    order_ = new QLineEdit(QStringLiteral("2"), this);
    order_->setObjectName(QStringLiteral("txtN"));
    order_->setGeometry(PixelRect({660, 5340, 1065, 465}));
    order_->installEventFilter(this);

    icon_ = new QToolButton(this);
    icon_->setAutoRaise(true);
    icon_->setIcon(platform::CommandIcons::icon(QStringLiteral("tool-slopewise")));
    icon_->setGeometry(PixelRect({5040, 3810, 1215, 1185}));
    icon_->setIconSize(icon_->size() * 3 / 4);
    icon_->setFocusPolicy(Qt::NoFocus);

    connect(formula_, &platform::MathEdit::textChanged, this, &SlopewiseWindow::formulaChanged);
    connect(first_, &platform::MathEdit::textChanged, this, &SlopewiseWindow::firstChanged);
    connect(order_, &QLineEdit::textChanged, this, &SlopewiseWindow::formulaChanged);
    platform::RunOnEnter(*this, {order_}, [this] { orderLeft(); });
    platform::RunOnEnter(*this, {formula_}, [this] { formulaChanged(); });
    platform::RunOnEnter(*this, {first_}, [this] { firstChanged(); });
    ReArrange();
    setMinimumSize(PixelRect({0, 0, kLeastWidth, kLeastHeight}).size());
    // The window opens maximised; where the window system leaves that to us (no window manager), it
    // still takes the screen's free area.
    if (const QScreen* screen = this->screen()) setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}

void SlopewiseWindow::ReArrange() {
    for (platform::MathEdit* editor : {formula_, first_, nth_})
        FitRow(editor, width(), PixelsFromTwips(kNoteGap));
    RowSizes sizes;
    sizes.formulaTop = Twips(RowOf(formula_)->y());
    sizes.formulaHeight = Twips(RowOf(formula_)->height());
    sizes.firstHeight = Twips(RowOf(first_)->height());
    const bool wrapped = wrapNth();
    sizes.nthHeight = Twips(wrapped ? nthWrappedArea_->height() : RowOf(nth_)->height());
    sizes.formulaLabelHeight = Twips(formulaLabel_->height());
    sizes.firstLabelHeight = Twips(firstLabel_->height());
    sizes.nthLabelHeight = Twips(nthLabel_->height());
    sizes.formulaLineMiddle = Twips(LineMiddle(formula_));
    sizes.firstLineMiddle = Twips(LineMiddle(first_));
    // A wrapped n-th derivative lines up its first line.
    sizes.nthLineMiddle = Twips(wrapped ? nthWrapped_->fontMetrics().height() / 2 : LineMiddle(nth_));
    RowTops tops = ArrangeRows(sizes);
    if (wrapped) {
        // The wrapped text keeps above the order box and the icon (three lines at least); the rest scrolls.
        const int room =
            std::min(order_->y(), icon_->y()) - PixelsFromTwips(kNoteGap) - PixelsFromTwips(tops.nthEditor);
        nthWrappedArea_->resize(
            nthWrappedArea_->width(),
            std::min(nthWrapped_->height(), std::max(3 * nthWrapped_->fontMetrics().height(), room)));
        sizes.nthHeight = Twips(nthWrappedArea_->height());
        tops = ArrangeRows(sizes);
    }
    SetTop(formulaLabel_, tops.formulaLabel);
    SetTop(RowOf(first_), tops.firstEditor);
    SetTop(firstLabel_, tops.firstLabel);
    SetTop(RowOf(nth_), tops.nthEditor);
    SetTop(nthWrappedArea_, tops.nthEditor);
    SetTop(nthLabel_, tops.nthLabel);
    orderMark_->move(orderMark_->x(),
                     PixelsFromTwips(tops.orderMark + kOrderMarkHeight / 2) - orderMark_->height() / 2);
    SetTop(formulaSeparator_, tops.formulaSeparator);
    SetTop(firstSeparator_, tops.firstSeparator);
    // The note wraps within the window.
    const int noteWidth = std::max(1, width() - note_->x() - PixelsFromTwips(kNoteGap));
    note_->setGeometry(note_->x(), PixelsFromTwips(tops.nthEditor + sizes.nthHeight + kNoteGap), noteWidth,
                       note_->heightForWidth(noteWidth));
}

bool SlopewiseWindow::wrapNth() {
    QWidget* row = RowOf(nth_);
    const int width = row->width();
    const bool wrapped = nth_->sizeHint().width() > width;
    row->setVisible(!wrapped);
    nthWrappedArea_->setVisible(wrapped);
    if (!wrapped) return false;
    nthWrapped_->setText(BreakableText(nth_->text()));
    const int textWidth = std::max(1, width - nthWrappedArea_->verticalScrollBar()->sizeHint().width());
    nthWrapped_->resize(textWidth, nthWrapped_->heightForWidth(textWidth));
    nthWrappedArea_->setGeometry(row->x(), nthWrappedArea_->y(), width, nthWrapped_->height());
    return true;
}

void SlopewiseWindow::resizeEvent(QResizeEvent* event) {
    const int bottom = height();
    orderLabel_->move(orderLabel_->x(),
                      bottom - orderLabel_->height() - order_->height() / 2 + PixelsFromTwips(60));
    order_->move(order_->x(), bottom - order_->height() - PixelsFromTwips(60));
    for (QFrame* line : {formulaSeparator_, firstSeparator_})
        line->setGeometry(0, line->y(), width(), 1);
    icon_->move(width() - icon_->width() - PixelsFromTwips(60),
                bottom - icon_->height() - PixelsFromTwips(60));
    ReArrange();  // the rows keep above the order box
    QWidget::resizeEvent(event);
}

bool SlopewiseWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == order_ && event->type() == QEvent::FocusOut) orderLeft();
    return QWidget::eventFilter(watched, event);
}

int SlopewiseWindow::shownOrder() const {
    return std::clamp(OrderOf(order_->text().toStdString()), 1, kHighestOrder);
}

void SlopewiseWindow::showChain(const DerivativeChain& chain, bool includingFirst) {
    const int shown = shownOrder();
    if (includingFirst) Write(first_, chain.orders.empty() ? std::string() : chain.orders.front());
    const bool reached = static_cast<int>(chain.orders.size()) >= shown;
    Write(nth_, reached ? chain.orders[static_cast<std::size_t>(shown - 1)] : std::string());
    note_->setText(NoteFor(chain, shown));
    ReArrange();
}

void SlopewiseWindow::showRefusal(const FormulaCheck& check, bool includingFirst) {
    if (includingFirst) Write(first_, std::string());
    Write(nth_, std::string());
    note_->setText(RefusalFor(check));
    ReArrange();
}

void SlopewiseWindow::formulaChanged() {
    const std::string formula = formula_->text().toStdString();
    const FormulaCheck check = CheckFormula(formula, host_);
    if (check.verdict != FormulaVerdict::Reads) return showRefusal(check, true);
    showChain(DeriveChain(formula, shownOrder(), host_), true);
}

void SlopewiseWindow::firstChanged() {
    const std::string first = first_->text().toStdString();
    const FormulaCheck check = CheckFormula(first, host_);
    if (check.verdict != FormulaVerdict::Reads) return showRefusal(check, false);
    showChain(ContinueChain(first, shownOrder(), host_), false);
}

void SlopewiseWindow::orderLeft() {
    // What is typed stands until the box is left or Enter is pressed; then it is corrected, and the change
    // derives again.
    order_->setText(QString::fromStdString(OrderTextOnLeaving(order_->text().toStdString())));
}

}  // namespace slopewise
