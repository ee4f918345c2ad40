/*
 * Builds one function row and keeps its widgets in step with the list's layout. The constructor
 * places the fixed controls from twips constants; the note box, the problem label and the four
 * selection lines are created only when first needed. Until the note box exists, its text lives in
 * noteRtf_; once it exists, the box holds the text. The list calls layoutInput to measure each
 * row, then apply to place it. writeFormula and writeNote change content without triggering the
 * change handling.
 */
#include "app/mainwindow/functionrow.h"

#include "app/core/functionrowtag.h"
#include "app/core/projectdata.h"
#include "platform/colorpicker/colorpicker.h"
#include "platform/commandbars/commandicons.h"
#include "platform/mathedit/mathedit.h"
#include "platform/richtext/richtextbox.h"
#include "platform/twips.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace mainwindow {

using namespace rowgeometry;

namespace {

// Smallest pixel size allowed for the caption and for the problem label's font.
constexpr int kSmallestCaptionPixels = 7;

// Each twips value is converted on its own, so a rect's right edge comes from rounding the width,
// not from rounding left plus width.
QRect TwipsToRect(double left, double top, double width, double height) {
    return {platform::PixelsFromTwips(left), platform::PixelsFromTwips(top), platform::PixelsFromTwips(width),
            platform::PixelsFromTwips(height)};
}

// The row icons: a note, a row that is not drawn, a view command.
QIcon RowIconImage(RowIcon icon) {
    switch (icon) {
        case RowIcon::Note:
            return platform::CommandIcons::icon(QStringLiteral("note"));
        case RowIcon::Hidden:
            return platform::CommandIcons::icon(QStringLiteral("hidden"));
        case RowIcon::ViewCommand:
            return platform::CommandIcons::icon(QStringLiteral("grid"));
    }
    // Reached only for a value outside the three cases; the status button then shows no icon.
    return {};
}

// The caption shares the picker with a square swatch as tall as the picker: a row number of two or
// three digits gets a narrower, and if need be smaller, font so that it fits the room beside it.
void FitCaption(platform::ColorPicker& picker) {
    // The square swatch takes as many pixels as the picker is tall, plus a 2-pixel gap: a 40 by 20
    // picker leaves 18 pixels for the caption.
    const int room = picker.width() - picker.height() - 2;
    QFont font = picker.font();
    if (QFontMetrics(font).horizontalAdvance(picker.text()) <= room) return;
    font.setStretch(QFont::Condensed);
    // The font shrinks one pixel at a time from its current size; if even 7 pixels is too wide,
    // the loop ends having set 7, and the caption keeps that size.
    for (int size = QFontInfo(font).pixelSize(); size >= kSmallestCaptionPixels; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(picker.text()) <= room) break;
    }
    picker.setFont(font);
}

// Every note is written in it unless the user chooses another.
QFont NoteFont() {
    return QFont(QStringLiteral("Times New Roman"), 12);
}

}  // namespace

FunctionRow::FunctionRow(int index, QWidget* parent)
    : QFrame(parent),
      index_(index),
      tag_(QString::fromLatin1(core::kDefaultFunctionRowTag)),
      color_(new platform::ColorPicker(this)),
      editor_(new platform::MathEdit(this)),
      more_(new QToolButton(this)),
      noteRtf_(QString::fromLatin1(core::kResetNote)),
      statusIcon_(new QToolButton(this)),
      lineBottom_(platform::PixelsFromTwips(kEditorTop + kMinEditorHeight)) {
    setObjectName(QStringLiteral("grpFunction"));
    setFrameShape(QFrame::NoFrame);
    // The caption shows the row number counted from one.
    color_->setText(QString::number(index + 1));
    color_->setDialogTitle(QStringLiteral("Curve Color"));
    color_->setGeometry(TwipsToRect(kColorLeft, kColorTop, kColorWidth, kColorHeight));
    FitCaption(*color_);
    editor_->setGeometry(TwipsToRect(kEditorLeft, kEditorTop, kEditorWidth, kMinEditorHeight));
    editor_->setForeColor(QColor(0, 0, 0xFF));
    more_->setObjectName(QStringLiteral("btnMore"));
    more_->setText(QStringLiteral("\u22EE"));
    more_->setToolTip(tr("Options of this row"));
    more_->setAutoRaise(true);
    // The button is drawn 60 twips wider and taller than its layout constants.
    more_->setGeometry(TwipsToRect(kMoreLeft, kMoreTop, kMoreWidth + 60, kMoreHeight + 60));
    statusIcon_->setObjectName(QStringLiteral("imgInvisible"));
    statusIcon_->setAutoRaise(true);
    statusIcon_->setIconSize(QSize(16, 16));
    statusIcon_->setGeometry(TwipsToRect(kIconLeft, kIconTop, kIconWidth, kIconHeight));
    statusIcon_->hide();
    // Focus in the picker or the editor selects the row; the list answers selected by making this
    // row the active one.
    connect(color_, &platform::ColorPicker::focusReceived, this, [this] { emit selected(index_); });
    connect(editor_, &platform::MathEdit::focusReceived, this, [this] { emit selected(index_); });
}

platform::RichTextBox* FunctionRow::note() {
    if (note_) return note_;
    note_ = new platform::RichTextBox(this);
    note_->hide();
    note_->setFont(NoteFont());
    // The box starts with the text held so far; after this point noteRtf_ is no longer read.
    note_->setTextRTF(noteRtf_);
    note_->setGeometry(editor_->geometry());
    // In the Tab order, the note comes right after the menu button.
    setTabOrder(more_, note_);
    connect(note_, &platform::RichTextBox::focusReceived, this, [this] { emit selected(index_); });
    connect(note_, &QTextEdit::textChanged, this, &FunctionRow::noteEdited);
    // A change in the note's text height is reported so that the list can lay out the rows again.
    connect(note_->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &FunctionRow::noteResized);
    connect(note_, &platform::RichTextBox::contextClicked, this, &FunctionRow::noteContextClicked);
    return note_;
}

bool FunctionRow::noteShown() const {
    return note_ && !note_->isHidden();
}

QString FunctionRow::noteRtf() const {
    // A note never shown is written as its box would give it: as RTF, whatever it was given as.
    return note_ ? note_->textRTF() : platform::noteBoxRtf(noteRtf_, NoteFont());
}

void FunctionRow::writeNote(const QString& rtf, bool shown) {
    // A hidden note is only stored, and no box is made for it.
    if (!note_ && !shown) {
        noteRtf_ = rtf;
        return;
    }
    {
        // note() creates the box if it does not exist yet; blocking its signals keeps noteEdited
        // quiet while the program writes.
        const QSignalBlocker quiet(note());
        note_->setTextRTF(rtf);
    }
    note_->setVisible(shown);
}

void FunctionRow::writeFormula(const QString& markup) {
    // The guard tag is set only around setText: the list's textChanged handler sees it and
    // returns, and user edits after this call are reported again.
    editor_->setTag(QString::fromLatin1(kProgramChangeTag));
    editor_->setText(markup);
    editor_->setTag(QString());
}

double FunctionRow::editorHeight() const {
    if (noteShown()) {
        // The note's text height plus its frame on both sides is rounded up to a whole pixel, then
        // converted to twips and clamped between the row's minimum and the note's limit.
        const double text = note_->document()->size().height() + 2 * note_->frameWidth();
        return std::clamp(platform::TwipsFromPixels(static_cast<int>(std::ceil(text))), kMinEditorHeight,
                          kMaxNoteHeight);
    }
    return std::max(platform::TwipsFromPixels(editor_->sizeHint().height()), kMinEditorHeight);
}

bool FunctionRow::noteOutgrown() const {
    // Compares the wanted height in pixels with the box's actual height; any difference makes the
    // list lay out the rows again.
    return noteShown() && platform::PixelsFromTwips(editorHeight()) != note_->height();
}

RowLayoutInput FunctionRow::layoutInput(bool measure) const {
    // A row whose height is already known always reports it; any other row reports its real height
    // only when asked to measure, and the minimum otherwise.
    const double height = measure || measured() ? editorHeight() : kMinEditorHeight;
    return {height, noteShown(), editor_->text(), tag_};
}

bool FunctionRow::measured() const {
    // A shown note gives its height from its own text; otherwise the editor says whether its
    // formula has been typeset.
    return noteShown() || editor_->measured();
}

void FunctionRow::leaveSight() {
    editor_->releaseTypesetting();
}

void FunctionRow::apply(const RowLayout& layout) {
    const double editorH = layout.editorHeight;
    setGeometry(TwipsToRect(kFrameLeft, layout.frameTop, kFrameWidth, layout.frameHeight));
    editor_->setVisible(layout.editorVisible);
    editor_->setGeometry(TwipsToRect(kEditorLeft, kEditorTop, kEditorWidth, editorH));
    if (note_) {
        note_->setGeometry(editor_->geometry());
        // A note being written in keeps its caret; the others are laid out unselected and shown from
        // their start.
        if (!note_->hasFocus()) note_->moveCursor(QTextCursor::Start);
    }

    // Stored in pixels so that the lines can be placed again later, when makeLines creates them.
    lineBottom_ = platform::PixelsFromTwips(layout.bottomLineY);
    placeLines();
    setHighlighted(layout.highlighted);

    // When the layout gives no icon, the button keeps its previous one; only its visibility
    // changes.
    if (layout.icon) statusIcon_->setIcon(RowIconImage(*layout.icon));
    statusIcon_->setVisible(layout.statusIconVisible);
    color_->setVisible(layout.colorPickerVisible);
}

void FunctionRow::setProblem(const QString& problem) {
    // An empty problem on a row that never had one creates no label.
    if (problem.isEmpty() && !problem_) return;
    if (!problem_) {
        problem_ = new QLabel(this);
        problem_->setObjectName(QStringLiteral("lblNotDrawn"));
        // The label spans the editor's width, from the row's top down to where the top line
        // begins.
        problem_->setGeometry(TwipsToRect(kEditorLeft, 0, kEditorWidth, kLineTop));
        QFont font = problem_->font();
        // The font is one pixel shorter than the label, but never below 7 pixels.
        font.setPixelSize(std::max(kSmallestCaptionPixels, problem_->height() - 1));
        problem_->setFont(font);
        QPalette palette = problem_->palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        problem_->setPalette(palette);
    }
    const QString text = problem.isEmpty() ? QString() : tr("Not drawn: %1").arg(problem);
    problem_->setText(text);
    problem_->setToolTip(text);
    problem_->setVisible(!text.isEmpty());
    // The editor's tooltip is updated too, so the reason shows on hover and is cleared with the
    // mark.
    editor_->setToolTip(text);
}

QString FunctionRow::problem() const {
    return problem_ ? problem_->text() : QString();
}

bool FunctionRow::highlighted() const {
    // A row counts as highlighted only when its lines exist and the top one is visible.
    return lines_[0] && !lines_[0]->isHidden();
}

void FunctionRow::setHighlighted(bool on) {
    // Turning the highlight off never creates lines, so a row that has never been selected stays
    // without them.
    if (on && !lines_[0]) makeLines();
    for (QFrame* line : lines_)
        if (line) line->setVisible(on);
}

// Only the selected row shows its lines: they are made the first time a row is selected.
void FunctionRow::makeLines() {
    // A palette, not a style sheet: a style sheet of its own makes each line slow to build.
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    for (QFrame*& line : lines_) {
        line = new QFrame(this);
        line->setPalette(grey);
        // Without auto-fill, the palette's Window colour would not be painted, and the lines would
        // not show.
        line->setAutoFillBackground(true);
        line->hide();
    }
    placeLines();
}

void FunctionRow::placeLines() {
    if (!lines_[0]) return;
    const int lineX0 = platform::PixelsFromTwips(kLineLeft);
    const int lineX1 = platform::PixelsFromTwips(kLineRight);
    const int lineY0 = platform::PixelsFromTwips(kLineTop);
    // The horizontal lines run from x0 to x1 inclusive, hence the +1: x0 = 10 and x1 = 20 give a
    // width of 11. The vertical lines run from the top line down to lineBottom_.
    lines_[0]->setGeometry(lineX0, lineY0, lineX1 - lineX0 + 1, 1);
    lines_[1]->setGeometry(lineX0, lineBottom_, lineX1 - lineX0 + 1, 1);
    lines_[2]->setGeometry(lineX0, lineY0, 1, lineBottom_ - lineY0 + 1);
    lines_[3]->setGeometry(lineX1, lineY0, 1, lineBottom_ - lineY0 + 1);
}

// A click anywhere on the frame selects the row before the frame's normal handling.
void FunctionRow::mousePressEvent(QMouseEvent* event) {
    emit selected(index_);
    QFrame::mousePressEvent(event);
}

}  // namespace mainwindow
