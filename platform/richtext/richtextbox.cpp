#include "platform/richtext/richtextbox.h"

#include "platform/richtext/rtfdocument.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QTextCursor>

namespace platform {

namespace {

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

}  // namespace

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (!loading_) untouched_ = false;
    });
}

QString RichTextBox::textRTF() const {
    return untouched_ ? givenRtf_ : documentRtf(*document());
}

void RichTextBox::setTextRTF(const QString& rtf) {
    const QString trimmed = withoutOuterBlanks(rtf);
    loading_ = true;
    if (trimmed.startsWith(QLatin1String("{\\rtf"))) {
        setDocumentRtf(document(), trimmed);
        givenRtf_ = trimmed;
        untouched_ = true;
    } else {
        setPlainText(rtf);
        givenRtf_.clear();
        untouched_ = false;
    }
    loading_ = false;
}

bool RichTextBox::loadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    setTextRTF(QString::fromLatin1(bytes));
    return true;
}

QString RichTextBox::selectedText() const {
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    text.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    return text;
}

void RichTextBox::setSelectedText(const QString& text) {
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
    QTextCharFormat format;
    format.setForeground(color);
    mergeCurrentCharFormat(format);
}

double RichTextBox::selectionFontSize() const {
    const double size = selectionFormat().fontPointSize();
    return size > 0 ? size : document()->defaultFont().pointSizeF();
}

void RichTextBox::setSelectionFontSize(double points) {
    if (!(points > 0) || points > 1638) return;
    QTextCharFormat format;
    format.setFontPointSize(points);
    mergeCurrentCharFormat(format);
}

QString RichTextBox::selectionFontName() const {
    const QStringList families = selectionFormat().fontFamilies().toStringList();
    return families.isEmpty() ? document()->defaultFont().family() : families.first();
}

void RichTextBox::setSelectionFontName(const QString& name) {
    if (name.isEmpty()) return;
    QTextCharFormat format;
    format.setFontFamilies(QStringList{name});
    mergeCurrentCharFormat(format);
}

bool RichTextBox::selectionBold() const {
    return selectionFormat().fontWeight() >= QFont::DemiBold;
}

void RichTextBox::setSelectionBold(bool on) {
    QTextCharFormat format;
    format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeCurrentCharFormat(format);
}

bool RichTextBox::selectionItalic() const {
    return selectionFormat().fontItalic();
}

void RichTextBox::setSelectionItalic(bool on) {
    QTextCharFormat format;
    format.setFontItalic(on);
    mergeCurrentCharFormat(format);
}

bool RichTextBox::selectionUnderline() const {
    return selectionFormat().fontUnderline();
}

void RichTextBox::setSelectionUnderline(bool on) {
    QTextCharFormat format;
    format.setFontUnderline(on);
    mergeCurrentCharFormat(format);
}

bool RichTextBox::selectionStrikethrough() const {
    return selectionFormat().fontStrikeOut();
}

void RichTextBox::setSelectionStrikethrough(bool on) {
    QTextCharFormat format;
    format.setFontStrikeOut(on);
    mergeCurrentCharFormat(format);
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

}  // namespace platform
