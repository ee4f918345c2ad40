#include "platform/richtext/richtextbox.h"

#include "platform/prompt/prompt.h"
#include "platform/richtext/listlabels.h"
#include "platform/richtext/rtfdocument.h"
#include "platform/richtext/rtfwriter.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QFocusEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace platform {

namespace {

// The largest size RTF can hold (half points in 16 bits, as word processors keep them).
constexpr double kMaxPointSize = 1638;

// Line breaks and blanks around the RTF group are not part of the document. Project files put a
// line break in front of every note they read back; keeping it would grow the note at every save.
QString withoutOuterBlanks(const QString& rtf) {
    const auto isOuter = [](QChar c) {
        return c == '\r' || c == '\n' || c == ' ' || c == '\t' || c == QChar(0);
    };
    qsizetype begin = 0;
    qsizetype end = rtf.size();
    while (begin < end && isOuter(rtf[begin]))
        ++begin;
    while (end > begin && isOuter(rtf[end - 1]))
        --end;
    return rtf.mid(begin, end - begin);
}

bool isRtf(const QString& note) {
    return withoutOuterBlanks(note).startsWith(QLatin1String("{\\rtf"));
}

constexpr char kNoteTooLong[] = "Note too long - [Info-0006]";

// Plain text as RTF in the box's font, one paragraph a line, without laying it out.
QString plainTextRtf(QStringView text, const QFont& font) {
    RtfContent content;
    for (const QStringView line : text.split(u'\n')) {
        RtfCharFormat format;
        format.pointSize = font.pointSizeF() > 0 ? font.pointSizeF() : format.pointSize;
        content.paragraphs.push_back({{{line.toString(), format}}});
    }
    return writeRtf(content, font.family());
}

// A character format that sets only what `set` sets, for merging into the selection.
template <typename Set>
QTextCharFormat formatWith(Set set) {
    QTextCharFormat format;
    set(format);
    return format;
}

}  // namespace

QString noteBoxRtf(const QString& note, const QFont& font) {
    if (isRtf(note)) return note;
    QTextDocument document;
    document.setDefaultFont(font);
    document.setPlainText(note);
    return documentRtf(document);
}

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    // The selection shows only while the box has the focus; it is kept for the note menu's commands.
    QPalette colours = palette();
    colours.setBrush(QPalette::Inactive, QPalette::Highlight, Qt::transparent);
    colours.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                     colours.brush(QPalette::Inactive, QPalette::Text));
    setPalette(colours);
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (loading_) return;
        untouched_ = false;
        fitWrapToWords(toPlainText());
    });
}

QString RichTextBox::textRTF() const {
    return untouched_ ? givenRtf_ : documentRtf(*document());
}

void RichTextBox::setTextRTF(const QString& rtf) {
    const QString trimmed = withoutOuterBlanks(rtf);
    const bool rich = isRtf(trimmed);
    // The reader takes any beginning of RTF, unclosed groups and all.
    const QStringView given = rich ? QStringView(trimmed) : QStringView(rtf);
    const bool cut = given.size() > kMaxNoteLength;
    const QStringView shown = given.left(kMaxNoteLength);
    fitWrapToWords(shown);  // before the text is laid out
    loading_ = true;
    if (rich) {
        setDocumentRtf(document(), shown);
        givenRtf_ = trimmed;
        untouched_ = true;
    } else {
        setPlainText(shown.toString());
        // A plain note too long to show is kept whole all the same, as RTF.
        givenRtf_ = cut ? plainTextRtf(rtf, font()) : QString();
        untouched_ = cut;
    }
    loading_ = false;
    // A loaded note is read from its start: nothing selected, the caret before its first character.
    moveCursor(QTextCursor::Start);
    if (cut) {
        showMessage(this, QString::fromLatin1(kNoteTooLong),
                    QStringLiteral("This note is longer than %1 characters: it is shown cut there. Saved "
                                   "unedited, it is kept whole; edited, it keeps what is shown.")
                        .arg(kMaxNoteLength));
    }
}

bool RichTextBox::roomFor(qsizetype inserted) {
    const QTextCursor cursor = textCursor();
    const qsizetype kept =
        document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
    if (inserted <= kMaxNoteLength - kept) return true;
    showMessage(this, QString::fromLatin1(kNoteTooLong),
                QStringLiteral("A note holds at most %1 characters.").arg(kMaxNoteLength));
    return false;
}

void RichTextBox::insertFromMimeData(const QMimeData* source) {
    // Rich text is not accepted: what comes in is the plain text.
    if (source && !roomFor(source->text().size())) return;
    QTextEdit::insertFromMimeData(source);
}

// Lines break between words. A word wider than the box breaks where the box ends, and then the
// whole note does: Qt fits a giant word in time growing with the square of its length, unless the
// text breaks anywhere. A word of more characters than the box has pixels is surely wider.
void RichTextBox::fitWrapToWords(QStringView text) {
    qsizetype longest = 0;
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    longestWord_ = longest;
    const auto mode = longest > viewport()->width() ? QTextOption::WrapAnywhere : QTextOption::WordWrap;
    if (wordWrapMode() != mode) setWordWrapMode(mode);
}

void RichTextBox::resizeEvent(QResizeEvent* event) {
    const auto mode =
        longestWord_ > event->size().width() ? QTextOption::WrapAnywhere : QTextOption::WordWrap;
    if (wordWrapMode() != mode) setWordWrapMode(mode);
    QTextEdit::resizeEvent(event);
}

bool RichTextBox::loadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    // Bytes that stand unescaped in an RTF file are in its ANSI code page, Windows-1252 unless it
    // says otherwise; the escapes for everything else are ASCII in any case.
    QStringDecoder ansi("windows-1252");
    setTextRTF(ansi.isValid() ? ansi.decode(bytes) : QString::fromLatin1(bytes));
    return true;
}

QString RichTextBox::selectedText() const {
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    text.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    return text;
}

void RichTextBox::setSelectedText(const QString& text) {
    if (!roomFor(text.size())) return;
    QTextCursor cursor = textCursor();
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    cursor.insertText(plain);
    setTextCursor(cursor);
}

QTextCharFormat RichTextBox::selectionFormat() const {
    QTextCursor probe = textCursor();
    if (probe.hasSelection()) {
        probe.setPosition(probe.selectionStart());
        probe.movePosition(QTextCursor::NextCharacter);
    }
    return probe.charFormat();
}

QColor RichTextBox::selectionColor() const {
    const QTextCharFormat format = selectionFormat();
    if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush) {
        return format.foreground().color();
    }
    return palette().color(QPalette::Text);
}

void RichTextBox::setSelectionColor(const QColor& color) {
    mergeCurrentCharFormat(formatWith([&](QTextCharFormat& format) { format.setForeground(color); }));
}

double RichTextBox::selectionFontSize() const {
    const double size = selectionFormat().fontPointSize();
    return size > 0 ? size : document()->defaultFont().pointSizeF();
}

void RichTextBox::setSelectionFontSize(double points) {
    if (!(points > 0) || points > kMaxPointSize) return;
    mergeCurrentCharFormat(formatWith([&](QTextCharFormat& format) { format.setFontPointSize(points); }));
}

QString RichTextBox::selectionFontName() const {
    const QStringList families = selectionFormat().fontFamilies().toStringList();
    return families.isEmpty() ? document()->defaultFont().family() : families.first();
}

void RichTextBox::setSelectionFontName(const QString& name) {
    if (name.isEmpty()) return;
    mergeCurrentCharFormat(
        formatWith([&](QTextCharFormat& format) { format.setFontFamilies(QStringList{name}); }));
}

bool RichTextBox::selectionBold() const {
    return selectionFormat().fontWeight() >= QFont::DemiBold;
}

void RichTextBox::setSelectionBold(bool on) {
    mergeCurrentCharFormat(
        formatWith([&](QTextCharFormat& format) { format.setFontWeight(on ? QFont::Bold : QFont::Normal); }));
}

bool RichTextBox::selectionItalic() const {
    return selectionFormat().fontItalic();
}

void RichTextBox::setSelectionItalic(bool on) {
    mergeCurrentCharFormat(formatWith([&](QTextCharFormat& format) { format.setFontItalic(on); }));
}

bool RichTextBox::selectionUnderline() const {
    return selectionFormat().fontUnderline();
}

void RichTextBox::setSelectionUnderline(bool on) {
    mergeCurrentCharFormat(formatWith([&](QTextCharFormat& format) { format.setFontUnderline(on); }));
}

bool RichTextBox::selectionStrikethrough() const {
    return selectionFormat().fontStrikeOut();
}

void RichTextBox::setSelectionStrikethrough(bool on) {
    mergeCurrentCharFormat(formatWith([&](QTextCharFormat& format) { format.setFontStrikeOut(on); }));
}

void RichTextBox::focusInEvent(QFocusEvent* event) {
    QTextEdit::focusInEvent(event);
    emit focusReceived();
}

void RichTextBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        emit contextClicked(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    QTextEdit::mousePressEvent(event);
}

void RichTextBox::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
}

void RichTextBox::paintEvent(QPaintEvent* event) {
    QTextEdit::paintEvent(event);
    QPainter painter(viewport());
    painter.setClipRegion(event->region());
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    paintListLabels(painter, *document(), palette().color(QPalette::Text));
}

}  // namespace platform
