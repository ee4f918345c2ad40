#include "platform/richtext/rtfdocument.h"

#include "platform/richtext/listlabels.h"
#include "platform/richtext/rtfreader.h"
#include "platform/richtext/rtfwriter.h"
#include "platform/twips.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <cmath>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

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
    } else if (format.hasProperty(QTextFormat::FontSizeAdjustment) && format.font().pointSizeF() > 0) {
        // A size relative to the document's font (as headings read from Markdown have): the
        // document has resolved it into the format's font.
        result.pointSize = format.font().pointSizeF();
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

// Block margins are in pixels.
int twipsOfMargin(double pixels) {
    const double twips = pixels * kTwipsPerPixel;
    return std::isfinite(twips) ? int(std::lround(qBound(0.0, twips, double(kRtfMaxParagraphSpace)))) : 0;
}

constexpr QTextListFormat::Style kQtListStyles[] = {
    QTextListFormat::ListDisc,       QTextListFormat::ListCircle,     QTextListFormat::ListSquare,
    QTextListFormat::ListDecimal,    QTextListFormat::ListLowerAlpha, QTextListFormat::ListUpperAlpha,
    QTextListFormat::ListLowerRoman, QTextListFormat::ListUpperRoman};

QTextListFormat::Style qtListStyle(RtfListStyle style) {
    return kQtListStyles[std::size_t(style)];
}

int listStart(const QTextListFormat& format) {
    return format.hasProperty(kRtfListStartProperty)
               ? qBound(0, format.intProperty(kRtfListStartProperty), kRtfMaxListStart)
               : 1;
}

// Puts paragraphs into the document's lists: an item joins the list of its list id and level (items
// without an id, the list of the items just before them), unless an item at a shallower level of
// its list came in between, which ends the deeper lists, or its style differs.
class ListPlacer {
  public:
    void place(QTextCursor& cursor, const RtfParagraph& paragraph) {
        if (paragraph.list == RtfListKind::None) {
            ++unnamedRun_;
            return;
        }
        const int level = qBound(1, paragraph.listLevel, kRtfMaxListLevel);
        const QTextListFormat::Style style = qtListStyle(paragraph.shownListStyle());
        std::vector<QTextList*>& levels = lists_[{paragraph.listId, paragraph.listId == 0 ? unnamedRun_ : 0}];
        levels.resize(std::size_t(level));
        QTextList*& list = levels.back();
        if (list && list->format().style() == style) {
            list->add(cursor.block());
        } else {
            QTextListFormat format;
            format.setStyle(style);
            format.setIndent(level);
            const int start = qBound(0, paragraph.listStart, kRtfMaxListStart);
            if (start != 1) format.setProperty(kRtfListStartProperty, start);
            list = cursor.createList(format);
        }
        takeOverListLabel(cursor);
    }

  private:
    int unnamedRun_ = 0;  // counts the stretches of paragraphs outside lists
    // Per list id (or stretch of items without one), per level, the list that an item there joins.
    std::map<std::pair<int, int>, std::vector<QTextList*>> lists_;
};

// Gives the document's lists the ids that they are written with. A list at the first level has an
// id of its own; a deeper one shares the id of the items before it when it fits in there: the
// level is free and takes the same style and start.
class ListNamer {
  public:
    void name(RtfParagraph& paragraph, const QTextList& list) {
        const QTextListFormat format = list.format();
        const int level = qBound(1, format.indent(), kRtfMaxListLevel);
        const LevelFormat levelFormat{rtfListStyle(format.style()), listStart(format)};
        const auto known = ids_.find(&list);
        const int id = known != ids_.end() ? known->second : newId(level, levelFormat);
        ids_[&list] = id;
        auto& open = open_[id];
        open.resize(std::size_t(level));
        open.back() = &list;
        formats_[id].try_emplace(level, levelFormat);
        last_ = id;

        paragraph.list = kindOfListStyle(levelFormat.style);
        paragraph.listLevel = level;
        paragraph.listId = id;
        paragraph.listStyle = levelFormat.style;
        paragraph.listStart = levelFormat.start;
    }

  private:
    struct LevelFormat {
        RtfListStyle style;
        int start;
        bool operator==(const LevelFormat&) const = default;
    };

    int newId(int level, const LevelFormat& format) {
        if (level > 1 && last_ != 0) {
            const auto& open = open_[last_];
            const bool free = open.size() < std::size_t(level) || open[std::size_t(level - 1)] == nullptr;
            const auto& formats = formats_[last_];
            const auto given = formats.find(level);
            if (free && (given == formats.end() || given->second == format)) return last_;
        }
        return ++count_;
    }

    std::map<const QTextList*, int> ids_;
    std::map<int, std::vector<const QTextList*>> open_;  // per id, per level, the list of the last items
    std::map<int, std::map<int, LevelFormat>> formats_;  // per id, per level
    int last_ = 0;                                       // the id of the last item
    int count_ = 0;
};

}  // namespace

RtfListStyle rtfListStyle(QTextListFormat::Style style) {
    for (std::size_t i = 0; i < std::size(kQtListStyles); ++i) {
        if (kQtListStyles[i] == style) return RtfListStyle(i);
    }
    return RtfListStyle::Decimal;
}

void fillDocument(QTextDocument* document, const RtfContent& content) {
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    document->clear();
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    ListPlacer lists;
    bool first = true;
    for (const auto& paragraph : content.paragraphs) {
        // A new block takes no list or spacing from the one before it.
        if (!first) cursor.insertBlock(QTextBlockFormat(), cursor.charFormat());
        first = false;
        if (paragraph.spaceBefore > 0 || paragraph.spaceAfter > 0) {
            QTextBlockFormat spacing;
            spacing.setTopMargin(double(paragraph.spaceBefore) / kTwipsPerPixel);
            spacing.setBottomMargin(double(paragraph.spaceAfter) / kTwipsPerPixel);
            cursor.mergeBlockFormat(spacing);
        }
        lists.place(cursor, paragraph);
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
    ListNamer lists;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        RtfParagraph paragraph;
        const QTextBlockFormat blockFormat = block.blockFormat();
        paragraph.spaceBefore = twipsOfMargin(blockFormat.topMargin());
        paragraph.spaceAfter = twipsOfMargin(blockFormat.bottomMargin());
        if (const QTextList* list = block.textList()) lists.name(paragraph, *list);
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
