#include "platform/richtext/rtfdocument.h"

#include "platform/richtext/rtfreader.h"
#include "platform/richtext/rtfwriter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace platform {

namespace {

QTextCharFormat toCharFormat(const RtfCharFormat& format) {
    QTextCharFormat result;
    if (!format.fontName.isEmpty()) result.setFontFamilies(QStringList{format.fontName});
    result.setFontPointSize(format.pointSize);
    result.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    result.setFontItalic(format.italic);
    result.setFontUnderline(format.underline);
    result.setFontStrikeOut(format.strikethrough);
    if (format.color) result.setForeground(*format.color);
    return result;
}

RtfCharFormat fromCharFormat(const QTextCharFormat& format, const QFont& defaultFont) {
    RtfCharFormat result;
    const QStringList families = format.fontFamilies().toStringList();
    result.fontName = families.isEmpty() ? defaultFont.family() : families.first();
    if (format.fontPointSize() > 0) {
        result.pointSize = format.fontPointSize();
    } else if (defaultFont.pointSizeF() > 0) {
        result.pointSize = defaultFont.pointSizeF();
    }
    result.bold = format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() >= QFont::DemiBold
                                                              : defaultFont.bold();
    result.italic = format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : defaultFont.italic();
    result.underline =
        format.hasProperty(QTextFormat::TextUnderlineStyle) || format.hasProperty(QTextFormat::FontUnderline)
            ? format.fontUnderline()
            : defaultFont.underline();
    result.strikethrough =
        format.hasProperty(QTextFormat::FontStrikeOut) ? format.fontStrikeOut() : defaultFont.strikeOut();
    if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush) {
        result.color = format.foreground().color();
    }
    return result;
}

}  // namespace

void fillDocument(QTextDocument* document, const RtfContent& content) {
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    document->clear();
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    bool first = true;
    for (const auto& paragraph : content.paragraphs) {
        if (!first) cursor.insertBlock();
        first = false;
        if (paragraph.runs.empty()) continue;
        cursor.setBlockCharFormat(toCharFormat(paragraph.runs.front().format));
        for (const auto& run : paragraph.runs)
            cursor.insertText(run.text, toCharFormat(run.format));
    }
    cursor.endEditBlock();
    document->setUndoRedoEnabled(undo);
}

RtfContent documentContent(const QTextDocument& document) {
    RtfContent content;
    const QFont defaultFont = document.defaultFont();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        RtfParagraph paragraph;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            RtfRun run{fragment.text(), fromCharFormat(fragment.charFormat(), defaultFont)};
            if (!paragraph.runs.empty() && paragraph.runs.back().format == run.format) {
                paragraph.runs.back().text += run.text;
            } else {
                paragraph.runs.push_back(std::move(run));
            }
        }
        content.paragraphs.push_back(std::move(paragraph));
    }
    return content;
}

void setDocumentRtf(QTextDocument* document, QStringView rtf) {
    fillDocument(document, readRtf(rtf));
}

QString documentRtf(const QTextDocument& document) {
    return writeRtf(documentContent(document), document.defaultFont().family());
}

}  // namespace platform
