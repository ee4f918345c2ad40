#include "platform/richtext/rtfwriter.h"

#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr int kMaxHalfPoints = 3276;
// The hanging indent of a list item's first line, where its label stands, in twips.
constexpr int kHangingIndent = 360;

void appendHexByte(QString& out, char16_t byte) {
    out += QStringLiteral("\\'%1").arg(int(byte), 2, 16, QChar('0'));
}

// Text as 7-bit RTF: RTF's own characters escaped, control characters as \'hh (a font name may hold
// them), the rest as \uN with a "?" for older readers, written as the escape \'3f: some lenient
// readers take a bare "?" for the first character of the text after it and drop that character
// instead. Tabs and the special spaces are words in text; a font name takes no words.
enum class Escaping { Text, FontName };
void appendEscaped(QString& out, QStringView text, Escaping escaping = Escaping::Text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += c;
        } else if (escaping == Escaping::FontName && u == ';') {
            appendHexByte(out, u);  // a bare ";" ends the name
        } else if (escaping == Escaping::Text && u == '\t') {
            out += QLatin1String("\\tab ");
        } else if (escaping == Escaping::Text && u == 0x2028) {
            out += QLatin1String("\\line ");
        } else if (escaping == Escaping::Text && u == 0x00A0) {
            out += QLatin1String("\\~");
        } else if (u < 0x20) {
            appendHexByte(out, u);
        } else if (u < 0x80) {
            out += c;
        } else {
            out += QLatin1String("\\u") + QString::number(u > 32767 ? int(u) - 65536 : int(u)) +
                   QLatin1String("\\'3f");
        }
    }
}

int indexOf(std::vector<QString>& fonts, const QString& name) {
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        if (fonts[i] == name) return int(i);
    }
    fonts.push_back(name);
    return int(fonts.size() - 1);
}

int indexOf(std::vector<QColor>& colors, const QColor& color) {
    for (std::size_t i = 0; i < colors.size(); ++i) {
        if (colors[i] == color) return int(i + 1);  // entry 0 is the automatic colour
    }
    colors.push_back(color);
    return int(colors.size());
}

struct WriterState {
    int font = 0;
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    int color = 0;
};

// The lists of a note as a list table and a list override table: one list, and one override
// naming it, per list of the note, with the style and start of each level where its items say.
class ListTable {
  public:
    struct Level {
        RtfListStyle style;
        int start;
        bool operator==(const Level&) const = default;
    };

    // The \ls number of an item's list: a new one where a level's style or start differs from
    // what the list's earlier items gave it.
    int listOf(const RtfParagraph& paragraph, int unnamedRun) {
        const int level = qBound(1, paragraph.listLevel, kRtfMaxListLevel);
        const Level wanted{paragraph.shownListStyle(), qBound(0, paragraph.listStart, kRtfMaxListStart)};
        const std::pair key{paragraph.listId, paragraph.listId == 0 ? unnamedRun : 0};
        auto found = numbers_.find(key);
        if (found != numbers_.end()) {
            auto& levels = lists_[std::size_t(found->second - 1)];
            const auto given = levels.find(level);
            if (given == levels.end() || given->second == wanted) {
                levels.emplace(level, wanted);
                return found->second;
            }
        }
        lists_.push_back({{level, wanted}});
        numbers_[key] = int(lists_.size());
        return int(lists_.size());
    }

    const Level& level(int list, int level) const { return lists_[std::size_t(list - 1)].at(level); }

    // Empty when the note has no lists.
    QString rtf() const {
        if (lists_.empty()) return {};
        QString table = QStringLiteral("{\\*\\listtable");
        for (std::size_t i = 0; i < lists_.size(); ++i) {
            const RtfListKind kind = kindOfListStyle(lists_[i].begin()->second.style);
            table += QStringLiteral("\r\n{\\list\\listtemplateid%1").arg(i + 1);
            for (int n = 1; n <= kRtfMaxListLevel; ++n) {
                const auto given = lists_[i].find(n);
                table += levelRtf(
                    n, given != lists_[i].end() ? given->second : Level{defaultListStyle(kind, n), 1});
            }
            table += QStringLiteral("\\listid%1}").arg(i + 1);
        }
        table += QLatin1String("}\r\n{\\*\\listoverridetable");
        for (std::size_t i = 0; i < lists_.size(); ++i)
            table += QStringLiteral("{\\listoverride\\listid%1\\listoverridecount0\\ls%1}").arg(i + 1);
        return table + QLatin1String("}\r\n");
    }

  private:
    static QString levelRtf(int n, const Level& level) {
        // \levelnfc numbers of the styles, in their order.
        static constexpr int kFormats[] = {23, 23, 23, 0, 4, 3, 2, 1};
        const bool bullet = kindOfListStyle(level.style) == RtfListKind::Bullet;
        QString text;
        if (bullet) {
            appendEscaped(text, listLabel(level.style, 1));
            text = QLatin1String("\\'01") + text + QLatin1String(";}{\\levelnumbers;}");
        } else {
            text = QStringLiteral("\\'02\\'%1.;}{\\levelnumbers\\'01;}").arg(n - 1, 2, 10, QChar('0'));
        }
        return QStringLiteral(
                   "{\\listlevel\\levelnfc%1\\levelnfcn%1\\leveljc0\\leveljcn0\\levelfollow0"
                   "\\levelstartat%2{\\leveltext%3\\fi-%4\\li%5}")
            .arg(kFormats[std::size_t(level.style)])
            .arg(level.start)
            .arg(text)
            .arg(kHangingIndent)
            .arg(kRtfListIndentStep * n);
    }

    std::vector<std::map<int, Level>> lists_;  // per \ls number less one, per level
    std::map<std::pair<int, int>, int> numbers_;
};

// The words that set a paragraph's spacing and list, written where they change. A list item names
// its list and level, and its label stands as text in a \listtext group for readers without
// lists; the list's words stay until the paragraph format is reset with \pard.
class ParagraphWriter {
  public:
    explicit ParagraphWriter(ListTable& lists) : lists_(lists) {}

    QString prefix(const RtfParagraph& paragraph) {
        Item item;
        if (paragraph.list == RtfListKind::None) {
            ++unnamedRun_;
        } else {
            item = {lists_.listOf(paragraph, unnamedRun_), qBound(1, paragraph.listLevel, kRtfMaxListLevel)};
        }
        QString words;
        const bool listChanges = item != current_;
        if (listChanges) {
            words += QLatin1String("\\pard");
            current_ = item;
            spaceBefore_ = spaceAfter_ = 0;
        }
        const auto space = [&words](const char* word, int wanted, int& current) {
            wanted = qBound(0, wanted, kRtfMaxParagraphSpace);
            if (wanted != current) words += QLatin1String(word) + QString::number(wanted);
            current = wanted;
        };
        space("\\sb", paragraph.spaceBefore, spaceBefore_);
        space("\\sa", paragraph.spaceAfter, spaceAfter_);
        if (item.list != 0) words += listWords(item, listChanges);
        if (!words.isEmpty() && !words.endsWith('}')) words += ' ';
        return words;
    }

  private:
    struct Item {
        int list = 0;  // \ls number, 0 outside lists
        int level = 0;
        bool operator==(const Item&) const = default;
    };

    // An item ends the count of its list's deeper levels, as word processors count.
    QString listWords(const Item& item, bool listStarts) {
        const ListTable::Level& level = lists_.level(item.list, item.level);
        auto& numbers = numbers_[item.list];
        numbers.resize(std::size_t(item.level));
        auto& number = numbers.back();
        number = number ? *number + 1 : level.start;
        QString words;
        if (listStarts) {
            words += QStringLiteral("\\ls%1\\ilvl%2\\fi-%3\\li%4")
                         .arg(item.list)
                         .arg(item.level - 1)
                         .arg(kHangingIndent)
                         .arg(kRtfListIndentStep * item.level);
        }
        words += QLatin1String("{\\listtext ");
        appendEscaped(words, listLabel(level.style, *number));
        return words + QLatin1String("\\tab}");
    }

    ListTable& lists_;
    Item current_;
    int spaceBefore_ = 0;
    int spaceAfter_ = 0;
    int unnamedRun_ = 0;                                      // counts stretches of paragraphs outside lists
    std::map<int, std::vector<std::optional<int>>> numbers_;  // per list, per level: the last number
};

QString switchTo(WriterState& current, const WriterState& wanted) {
    QString words;
    const auto word = [&words](const char* name, int value) {
        words += QLatin1String(name) + QString::number(value);
    };
    const auto flag = [&words](bool on, const char* set, const char* clear) {
        words += QLatin1String(on ? set : clear);
    };
    if (wanted.font != current.font) word("\\f", wanted.font);
    if (wanted.halfPoints != current.halfPoints) word("\\fs", wanted.halfPoints);
    if (wanted.bold != current.bold) flag(wanted.bold, "\\b", "\\b0");
    if (wanted.italic != current.italic) flag(wanted.italic, "\\i", "\\i0");
    if (wanted.underline != current.underline) flag(wanted.underline, "\\ul", "\\ulnone");
    if (wanted.strikethrough != current.strikethrough) flag(wanted.strikethrough, "\\strike", "\\strike0");
    if (wanted.color != current.color) word("\\cf", wanted.color);
    current = wanted;
    return words;
}

}  // namespace

QString writeRtf(const RtfContent& content, const QString& defaultFont) {
    std::vector<QString> fonts{defaultFont};
    std::vector<QColor> colors;
    QString body;
    WriterState current;
    ListTable lists;
    ParagraphWriter paragraphs(lists);
    for (const auto& paragraph : content.paragraphs) {
        body += paragraphs.prefix(paragraph);
        for (const auto& run : paragraph.runs) {
            const RtfCharFormat& f = run.format;
            WriterState wanted;
            wanted.font = f.fontName.isEmpty() ? 0 : indexOf(fonts, f.fontName);
            const double halfPoints = std::isfinite(f.pointSize) ? std::round(f.pointSize * 2) : 24.0;
            wanted.halfPoints = int(qBound(1.0, halfPoints, double(kMaxHalfPoints)));
            wanted.bold = f.bold;
            wanted.italic = f.italic;
            wanted.underline = f.underline;
            wanted.strikethrough = f.strikethrough;
            wanted.color = f.color && f.color->isValid() ? indexOf(colors, f.color->toRgb()) : 0;
            const QString words = switchTo(current, wanted);
            if (!words.isEmpty()) body += words + ' ';
            QStringView text = run.text;
            if (body.endsWith(QLatin1String("\r\n")) && text.startsWith(u'[')) {
                // Project files end a note at a line that starts with "[EndNote]": no line of ours
                // starts with a bracket.
                body += QLatin1String("\\'5b");
                text = text.mid(1);
            }
            appendEscaped(body, text);
        }
        body += QLatin1String("\\par\r\n");
    }

    QString out = QLatin1String("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl");
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        out += QLatin1String("{\\f") + QString::number(i) + QLatin1String("\\fnil ");
        appendEscaped(out, fonts[i], Escaping::FontName);
        out += QLatin1String(";}");
    }
    out += QLatin1String("}\r\n{\\colortbl ;");
    for (const QColor& color : colors) {
        out +=
            QStringLiteral("\\red%1\\green%2\\blue%3;").arg(color.red()).arg(color.green()).arg(color.blue());
    }
    out += QLatin1String("}\r\n");
    out += lists.rtf();
    out += QLatin1String("\\pard\\f0\\fs24 ");
    out += body;
    out += '}';
    return out;
}

}  // namespace platform
