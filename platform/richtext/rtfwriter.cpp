#include "platform/richtext/rtfwriter.h"

#include <cmath>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr int kMaxHalfPoints = 3276;

// Text as 7-bit RTF: RTF's own characters escaped, the rest as \uN with a "?" for older readers,
// written as the escape \'3f: some lenient readers take a bare "?" for the first character of the
// text after it and drop that character instead.
void appendEscaped(QString& out, QStringView text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += c;
        } else if (u == '\t') {
            out += QLatin1String("\\tab ");
        } else if (u == 0x2028) {
            out += QLatin1String("\\line ");
        } else if (u == 0x00A0) {
            out += QLatin1String("\\~");
        } else if (u < 0x20) {
            continue;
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

// The words that set a paragraph's spacing and list, written where they change. A list item is
// written as word processors of every age read it: its label as text in a \pntext group for
// readers without lists, and its list in a \pn group with a hanging indent of one step per level.
// A paragraph that goes on in the list of the one before it has the list's words already; \pard
// starts and ends a list.
class ParagraphWriter {
  public:
    QString prefix(const RtfParagraph& paragraph) {
        const Item item = paragraph.list == RtfListKind::None
                              ? Item{}
                              : Item{paragraph.list, qBound(1, paragraph.listLevel, kRtfMaxListLevel)};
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
        if (item.kind == RtfListKind::None) {
            numbers_.clear();
        } else {
            words += listWords(item, listChanges);
        }
        if (!words.isEmpty() && !words.endsWith('}')) words += ' ';
        return words;
    }

  private:
    static constexpr int kHangingIndent = 360;

    struct Item {
        RtfListKind kind = RtfListKind::None;
        int level = 0;
        bool operator==(const Item&) const = default;
    };

    QString listWords(const Item& item, bool listStarts) {
        numbers_.resize(std::size_t(item.level));
        auto& [kind, number] = numbers_.back();
        number = kind == item.kind ? number + 1 : 1;
        kind = item.kind;
        const bool bullet = item.kind == RtfListKind::Bullet;
        QString words = bullet ? QStringLiteral("{\\pntext\\bullet\\tab}")
                               : QStringLiteral("{\\pntext %1.\\tab}").arg(number);
        if (!listStarts) return words;
        words +=
            bullet
                ? QStringLiteral("{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\bullet}}")
                : QStringLiteral("{\\*\\pn\\pnlvlbody\\pndec\\pnstart%1\\pnindent0{\\pntxta.}}").arg(number);
        return words +
               QStringLiteral("\\fi-%1\\li%2").arg(kHangingIndent).arg(kRtfListIndentStep * item.level);
    }

    Item current_;
    int spaceBefore_ = 0;
    int spaceAfter_ = 0;
    std::vector<std::pair<RtfListKind, int>> numbers_;  // per level: the kind and the last number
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
    ParagraphWriter paragraphs;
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
        QString name;
        appendEscaped(name, fonts[i]);
        out += name.replace(';', QLatin1String("\\'3b")) + QLatin1String(";}");
    }
    out += QLatin1String("}\r\n{\\colortbl ;");
    for (const QColor& color : colors) {
        out +=
            QStringLiteral("\\red%1\\green%2\\blue%3;").arg(color.red()).arg(color.green()).arg(color.blue());
    }
    out += QLatin1String("}\r\n\\pard\\f0\\fs24 ");
    out += body;
    out += '}';
    return out;
}

}  // namespace platform
