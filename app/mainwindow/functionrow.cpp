#include "app/mainwindow/functionrow.h"

#include "app/core/functionrowtag.h"
#include "app/core/projectdata.h"
#include "platform/colorpicker/colorpicker.h"
#include "platform/commandbars/commandicons.h"
#include "platform/mathedit/mathedit.h"
#include "platform/richtext/richtextbox.h"
#include "platform/twips.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIcon>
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

constexpr int kSmallestCaptionPixels = 7;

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
    return {};
}

// The caption shares the picker with a square swatch as tall as the picker: a row number of two or
// three digits gets a narrower, and if need be smaller, font so that it fits the room beside it.
void FitCaption(platform::ColorPicker& picker) {
    const int room = picker.width() - picker.height() - 2;
    QFont font = picker.font();
    if (QFontMetrics(font).horizontalAdvance(picker.text()) <= room) return;
    font.setStretch(QFont::Condensed);
    for (int size = QFontInfo(font).pixelSize(); size >= kSmallestCaptionPixels; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(picker.text()) <= room) break;
    }
    picker.setFont(font);
}

}  // namespace

FunctionRow::FunctionRow(int index, QWidget* parent)
    : QFrame(parent),
      index_(index),
      tag_(QString::fromLatin1(core::kDefaultFunctionRowTag)),
      color_(new platform::ColorPicker(this)),
      editor_(new platform::MathEdit(this)),
      more_(new QToolButton(this)),
      note_(new platform::RichTextBox(this)),
      statusIcon_(new QToolButton(this)) {
    setObjectName(QStringLiteral("grpFunction"));
    setFrameShape(QFrame::NoFrame);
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
    more_->setGeometry(TwipsToRect(kMoreLeft, kMoreTop, kMoreWidth + 60, kMoreHeight + 60));
    note_->setFont(QFont(QStringLiteral("Times New Roman"), 12));
    note_->setTextRTF(QString::fromLatin1(core::kResetNote));
    note_->hide();
    statusIcon_->setObjectName(QStringLiteral("imgInvisible"));
    statusIcon_->setAutoRaise(true);
    statusIcon_->setIconSize(QSize(16, 16));
    statusIcon_->setGeometry(TwipsToRect(kIconLeft, kIconTop, kIconWidth, kIconHeight));
    statusIcon_->hide();
    // A palette, not a style sheet: a style sheet of its own makes each of the many lines slow to build.
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    for (QFrame*& line : lines_) {
        line = new QFrame(this);
        line->setPalette(grey);
        line->setAutoFillBackground(true);
        line->hide();
    }
    connect(color_, &platform::ColorPicker::focusReceived, this, [this] { emit selected(index_); });
    connect(note_, &platform::RichTextBox::focusReceived, this, [this] { emit selected(index_); });
    connect(editor_, &platform::MathEdit::focusReceived, this, [this] { emit selected(index_); });
}

void FunctionRow::writeFormula(const QString& markup) {
    editor_->setTag(QString::fromLatin1(kProgramChangeTag));
    editor_->setText(markup);
    editor_->setTag(QString());
}

double FunctionRow::editorHeight() const {
    if (!note_->isHidden()) {
        const double text = note_->document()->size().height() + 2 * note_->frameWidth();
        return std::clamp(platform::TwipsFromPixels(static_cast<int>(std::ceil(text))), kMinEditorHeight,
                          kMaxNoteHeight);
    }
    return std::max(platform::TwipsFromPixels(editor_->sizeHint().height()), kMinEditorHeight);
}

RowLayoutInput FunctionRow::layoutInput() const {
    return {editorHeight(), !note_->isHidden(), editor_->text(), tag_};
}

void FunctionRow::apply(const RowLayout& layout) {
    const double editorH = editorHeight();
    setGeometry(TwipsToRect(kFrameLeft, layout.frameTop, kFrameWidth, layout.frameHeight));
    editor_->setVisible(layout.editorVisible);
    editor_->setGeometry(TwipsToRect(kEditorLeft, kEditorTop, kEditorWidth, editorH));
    note_->setGeometry(editor_->geometry());
    // A note being written in keeps its caret; the others are laid out unselected, the caret at the end.
    if (!note_->hasFocus()) note_->moveCursor(QTextCursor::End);

    const int lineX0 = platform::PixelsFromTwips(kLineLeft);
    const int lineX1 = platform::PixelsFromTwips(kLineRight);
    const int lineY0 = platform::PixelsFromTwips(kLineTop);
    const int lineY1 = platform::PixelsFromTwips(layout.bottomLineY);
    lines_[0]->setGeometry(lineX0, lineY0, lineX1 - lineX0 + 1, 1);
    lines_[1]->setGeometry(lineX0, lineY1, lineX1 - lineX0 + 1, 1);
    lines_[2]->setGeometry(lineX0, lineY0, 1, lineY1 - lineY0 + 1);
    lines_[3]->setGeometry(lineX1, lineY0, 1, lineY1 - lineY0 + 1);
    setHighlighted(layout.highlighted);

    if (layout.icon) statusIcon_->setIcon(RowIconImage(*layout.icon));
    statusIcon_->setVisible(layout.statusIconVisible);
    color_->setVisible(layout.colorPickerVisible);
}

bool FunctionRow::highlighted() const {
    return !lines_[0]->isHidden();
}

void FunctionRow::setHighlighted(bool on) {
    for (QFrame* line : lines_)
        line->setVisible(on);
}

void FunctionRow::mousePressEvent(QMouseEvent* event) {
    emit selected(index_);
    QFrame::mousePressEvent(event);
}

}  // namespace mainwindow
