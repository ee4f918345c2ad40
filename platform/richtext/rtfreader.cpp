#include "platform/richtext/rtfreader.h"

#include "platform/richtext/rtflexer.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

namespace {

using Token = RtfLexer::Token;
using Kind = RtfLexer::Kind;

// Deeper groups than this share their parent's state; no real document comes near it.
constexpr std::size_t kMaxGroupDepth = 200;
constexpr int kDefaultHalfPoints = 24;
constexpr int kMaxHalfPoints = 3276;
constexpr int kDefaultCodePage = 1252;

enum class Destination {
    Text,
    FontTable,
    ColorTable,
    ListTable,
    LevelText,
    ListOverrideTable,
    ParagraphNumbering,
    Skipped
};

// A paragraph's format as the paragraph words set it, until \pard. Of its list membership \lsN
// and \ilvlN name a list and its level, a \pn group names the kind, number format and start, and
// \liN gives a level where nothing else does; \sbN and \saN give its spacing.
struct ParagraphState {
    bool inList = false;
    int listOverride = 0;                  // \lsN, 0 for \pn numbering
    RtfListKind kind = RtfListKind::None;  // None: the list table or the item's label tells
    std::optional<RtfListStyle> style;
    std::optional<int> start;
    int level = 0;  // 0: the left indent tells
    int leftIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
};

// One level of a list in the list table: its \levelnfc number format, its start and its
// \leveltext (a length, then the label with the level numbers as placeholders below 0x20).
struct ListLevel {
    int numberFormat = 0;
    int start = 1;
    QString text;
};

struct GroupState {
    Destination destination = Destination::Text;
    int font = -1;  // index into the font table, -1 for the default font
    int halfPoints = kDefaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    int color = 0;
    int unicodeSkip = 1;
    bool firstInGroup = true;     // nothing has been read in this group yet (destination words)
    bool starred = false;         // the group opened with \*, and its destination word is still to come
    bool listLabel = false;       // inside a list item's label (\listtext, \pntext)
    bool listDefinition = false;  // the group of one list of the list table
    ParagraphState paragraph;
};

struct FontEntry {
    QString name;
    int codePage = 0;  // 0: the document's code page
};

// Destinations whose content is not text of the document.
bool isSkippedDestination(QStringView word) {
    static const QStringList kWords = QStringLiteral(
                                          "annotation atnid author buptim colorschememapping comment creatim "
                                          "datastore doccomm fldinst footer footerf footerl footerr footnote "
                                          "generator header headerf headerl headerr info latentstyles "
                                          "levelnumbers listname object operator pict printim revtbl rsidtbl "
                                          "stylesheet themedata title xmlnstbl")
                                          .split(' ');
    return kWords.contains(word);
}

// Windows code page of a font's \fcharset.
int codePageOfCharset(int charset) {
    static const std::map<int, int> kCodePages = {
        {0, 1252},   {128, 932},  {129, 949},  {134, 936},  {136, 950},  {161, 1253}, {162, 1254},
        {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251}, {222, 874},  {238, 1250},
    };
    const auto found = kCodePages.find(charset);
    return found == kCodePages.end() ? 0 : found->second;
}

QChar specialCharacter(QStringView word) {
    struct Special {
        const char* word;
        char16_t character;
    };
    static constexpr Special kSpecials[] = {
        {"tab", u'\t'},         {"emdash", u'\u2014'},  {"endash", u'\u2013'},    {"bullet", u'\u2022'},
        {"lquote", u'\u2018'},  {"rquote", u'\u2019'},  {"ldblquote", u'\u201C'}, {"rdblquote", u'\u201D'},
        {"emspace", u'\u2003'}, {"enspace", u'\u2002'}, {"qmspace", u'\u2005'},   {"line", u'\u2028'},
    };
    for (const auto& special : kSpecials) {
        if (word == QLatin1StringView(special.word)) return QChar(special.character);
    }
    return {};
}

// Text joins the last run when it has the same format.
void addRun(std::vector<RtfRun>& runs, QStringView text, const RtfCharFormat& format) {
    if (!runs.empty() && runs.back().format == format) {
        runs.back().text += text;
    } else {
        runs.push_back({text.toString(), format});
    }
}

bool isBlank(const std::vector<RtfRun>& runs) {
    return std::all_of(runs.begin(), runs.end(), [](const RtfRun& run) {
        return std::all_of(run.text.begin(), run.text.end(), [](QChar c) { return c.isSpace(); });
    });
}

// A label with a digit, or with letters beyond a single character ("a.", "iv)"), numbers its item;
// anything else ("•", "·", "o", "-") is a bullet.
RtfListKind kindOfLabel(const std::vector<RtfRun>& label) {
    QString text;
    for (const auto& run : label) {
        for (const QChar c : run.text) {
            if (!c.isSpace()) text += c;
        }
    }
    const bool digit = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    const bool letter = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    return digit || (letter && text.size() > 1) ? RtfListKind::Numbered : RtfListKind::Bullet;
}

// The number formats that a list can show, by their \levelnfc number; any other shows decimal.
std::optional<RtfListStyle> styleOfNumberFormat(int numberFormat) {
    switch (numberFormat) {
        case 1:
            return RtfListStyle::UpperRoman;
        case 2:
            return RtfListStyle::LowerRoman;
        case 3:
            return RtfListStyle::UpperAlpha;
        case 4:
            return RtfListStyle::LowerAlpha;
        case 23:
        case 255:
            return std::nullopt;  // the level's text is its label
        default:
            return RtfListStyle::Decimal;
    }
}

// The bullet shape nearest to a bullet character, the private-use characters of symbol fonts
// included.
RtfListStyle shapeOfBullet(QChar bullet) {
    switch (bullet.unicode()) {
        case u'o':
        case u'\u25CB':
        case u'\u25E6':
        case u'\uF06F':
            return RtfListStyle::Circle;
        case u'\u00A7':  // the square of Wingdings, as its byte
        case u'\u25A0':
        case u'\u25AA':
        case u'\uF06E':
        case u'\uF0A7':
        case u'\uF0A8':
            return RtfListStyle::Square;
        default:
            return RtfListStyle::Disc;
    }
}

// The style of a list level: none when it shows no label at all.
std::optional<RtfListStyle> styleOfLevel(const ListLevel& level) {
    if (const auto style = styleOfNumberFormat(level.numberFormat)) return style;
    const QStringView text =
        QStringView(level.text).mid(1, level.text.isEmpty() ? 0 : level.text[0].unicode());
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && !c.isSpace()) return shapeOfBullet(c);
    }
    return std::nullopt;
}

// The style that a label shows: its bullet's shape, or the format of its number.
RtfListStyle styleOfLabel(const std::vector<RtfRun>& label, RtfListKind kind) {
    QString text;
    for (const auto& run : label) {
        for (const QChar c : run.text) {
            if (c.isLetterOrNumber() || (kind == RtfListKind::Bullet && !c.isSpace())) text += c;
        }
    }
    if (kind == RtfListKind::Bullet) return text.isEmpty() ? RtfListStyle::Disc : shapeOfBullet(text[0]);
    if (text.isEmpty() || text[0].isDigit()) return RtfListStyle::Decimal;
    const bool upper = text[0].isUpper();
    const bool roman = std::all_of(text.begin(), text.end(),
                                   [](QChar c) { return QStringView(u"ivxlcdm").contains(c.toLower()); });
    if (roman && (text.size() > 1 || text[0].toLower() == 'i'))
        return upper ? RtfListStyle::UpperRoman : RtfListStyle::LowerRoman;
    return upper ? RtfListStyle::UpperAlpha : RtfListStyle::LowerAlpha;
}

// The nearest whole level of a left indent, at least the first.
int levelOfIndent(int leftIndent) {
    if (leftIndent <= 0) return 1;
    const int level =
        leftIndent / kRtfListIndentStep + (leftIndent % kRtfListIndentStep >= kRtfListIndentStep / 2 ? 1 : 0);
    return qBound(1, level, kRtfMaxListLevel);
}

class Reader {
  public:
    explicit Reader(QStringView rtf) : lexer_(rtf) { content_.paragraphs.emplace_back(); }

    RtfContent run();

  private:
    GroupState& state() { return stack_.back(); }

    void openGroup();
    void closeGroup();
    void controlWord(const Token& token);
    void controlSymbol(QChar symbol);
    void character(QChar c);
    void hexByte(int byte);
    void textWord(const Token& token);
    void fontTableWord(const Token& token);
    void colorTableWord(const Token& token);
    void numberingWord(const Token& token);
    void listTableWord(const Token& token);
    void listOverrideWord(const Token& token);
    const ListLevel* tableLevel(int listOverride, int level) const;

    void appendText(QStringView text);
    void appendLabel();
    void endTableRow();
    void newParagraph();
    void finishParagraph();
    void flushBytes();
    void finishFontName();
    QStringDecoder* decoderFor(int codePage);
    int currentCodePage() const;
    RtfCharFormat currentFormat() const;

    RtfLexer lexer_;
    RtfContent content_;
    std::vector<GroupState> stack_{GroupState{}};
    std::size_t overflowDepth_ = 0;
    int skipCount_ = 0;                   // characters still to skip after \uN
    std::vector<RtfRun> label_;           // the list label being read
    std::vector<RtfRun> paragraphLabel_;  // the labels read before the paragraph's first text
    bool cellJustEnded_ = false;          // the last text read is the tab of a \cell
    int footnoteAnchors_ = 0;

    int defaultFont_ = -1;
    int documentCodePage_ = kDefaultCodePage;
    std::map<int, FontEntry> fonts_;
    int fontBeingDefined_ = -1;
    QString fontName_;
    bool fontNameDone_ = false;
    std::vector<std::optional<QColor>> colors_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorGiven_ = false;
    std::map<int, std::vector<ListLevel>> lists_;  // the list table's levels, by \listid
    std::vector<ListLevel> listLevels_;            // of the list being read
    int listId_ = 0;
    std::map<int, int> overrides_;  // the \listid of each \lsN
    int overrideListId_ = 0;

    QByteArray pendingBytes_;
    int pendingCodePage_ = kDefaultCodePage;
    std::map<int, std::unique_ptr<QStringDecoder>> decoders_;
};

RtfContent Reader::run() {
    for (Token token = lexer_.next(); token.kind != Kind::End; token = lexer_.next()) {
        if (token.kind != Kind::HexByte) flushBytes();
        switch (token.kind) {
            case Kind::GroupStart:
                openGroup();
                break;
            case Kind::GroupEnd:
                closeGroup();
                break;
            case Kind::ControlWord:
                controlWord(token);
                break;
            case Kind::ControlSymbol:
                controlSymbol(token.character);
                break;
            case Kind::HexByte:
                hexByte(token.parameter);
                break;
            case Kind::Character:
                character(token.character);
                break;
            case Kind::End:
                break;
        }
    }
    flushBytes();
    finishFontName();
    if (!label_.empty()) appendLabel();  // a label cut short by the end of the text
    finishParagraph();
    // The \par that ends the last paragraph does not open another one.
    if (content_.paragraphs.size() > 1 && content_.paragraphs.back().runs.empty()) {
        content_.paragraphs.pop_back();
    }
    return std::move(content_);
}

void Reader::openGroup() {
    skipCount_ = 0;
    if (stack_.size() >= kMaxGroupDepth) {
        ++overflowDepth_;
        return;
    }
    GroupState inner = state();
    inner.firstInGroup = true;
    inner.starred = false;
    inner.listDefinition = false;
    stack_.push_back(inner);
}

void Reader::closeGroup() {
    skipCount_ = 0;
    if (overflowDepth_ > 0) {
        --overflowDepth_;
        return;
    }
    if (stack_.size() <= 1) return;  // a stray closing brace
    if (state().destination == Destination::FontTable) finishFontName();
    if (state().listDefinition) lists_[listId_] = std::exchange(listLevels_, {});
    GroupState& outer = stack_[stack_.size() - 2];
    const bool labelEnds = state().listLabel && !outer.listLabel;
    if (state().destination == Destination::ParagraphNumbering &&
        outer.destination != Destination::ParagraphNumbering) {
        // The numbering describes the paragraph that the group stands in.
        const ParagraphState& numbering = state().paragraph;
        outer.paragraph.inList = true;
        if (numbering.kind != RtfListKind::None) outer.paragraph.kind = numbering.kind;
        if (numbering.style) outer.paragraph.style = numbering.style;
        if (numbering.start) outer.paragraph.start = numbering.start;
        if (numbering.level > 0) outer.paragraph.level = numbering.level;
    }
    stack_.pop_back();
    if (labelEnds) appendLabel();
}

void Reader::controlWord(const Token& token) {
    const bool first = state().firstInGroup;
    state().firstInGroup = false;
    const bool starred = std::exchange(state().starred, false);
    const Destination outer = stack_.size() > 1 ? stack_[stack_.size() - 2].destination : Destination::Text;
    if (starred && token.word == u"fldrslt") {
        // A field's result is the text shown, starred or not (some word processors star every
        // link's result): it reads as the field around it does.
        state().destination = outer;
        return;
    }
    if ((first || starred) && token.word == u"pn" && outer == Destination::Text) {
        state().destination = Destination::ParagraphNumbering;
        state().paragraph = {};
        return;
    }
    if ((first || starred) && (token.word == u"listtable" || token.word == u"listoverridetable")) {
        state().destination =
            token.word == u"listtable" ? Destination::ListTable : Destination::ListOverrideTable;
        return;
    }
    if (state().destination == Destination::Skipped) {
        if (token.word == u"bin") lexer_.skip(token.parameter);
        return;
    }
    if (token.word == u"bin") {
        lexer_.skip(token.parameter);
        return;
    }
    if (token.word == u"fonttbl") {
        state().destination = Destination::FontTable;
        fontBeingDefined_ = -1;
        return;
    }
    if (token.word == u"colortbl") {
        state().destination = Destination::ColorTable;
        colors_.clear();
        red_ = green_ = blue_ = 0;
        colorGiven_ = false;
        return;
    }
    if (first && isSkippedDestination(token.word)) {
        state().destination = Destination::Skipped;
        return;
    }
    if (first && (token.word == u"listtext" || token.word == u"pntext")) {
        state().listLabel = true;
        return;
    }
    switch (state().destination) {
        case Destination::Text:
            textWord(token);
            break;
        case Destination::FontTable:
            fontTableWord(token);
            break;
        case Destination::ColorTable:
            colorTableWord(token);
            break;
        case Destination::ParagraphNumbering:
            numberingWord(token);
            break;
        case Destination::ListTable:
            if (first && token.word == u"list") state().listDefinition = true;
            if (first && token.word == u"leveltext") {
                state().destination = Destination::LevelText;
                return;
            }
            listTableWord(token);
            break;
        case Destination::LevelText:
            if (token.word == u"u" && token.hasParameter) {
                if (!listLevels_.empty())
                    listLevels_.back().text +=
                        QChar(char16_t(token.parameter < 0 ? token.parameter + 65536 : token.parameter));
                skipCount_ = state().unicodeSkip;
            }
            break;
        case Destination::ListOverrideTable:
            listOverrideWord(token);
            break;
        case Destination::Skipped:
            break;
    }
}

void Reader::controlSymbol(QChar symbol) {
    const bool first = state().firstInGroup;
    state().firstInGroup = false;
    if (symbol == '*') {
        // Optional destinations: none but a field's result holds text that we show.
        if (first) {
            state().destination = Destination::Skipped;
            state().starred = true;
        }
        return;
    }
    switch (symbol.unicode()) {
        case '\\':
        case '{':
        case '}':
            character(symbol);
            break;
        case '~':
            character(QChar(0x00A0));
            break;
        case '_':
            character(QChar(0x2011));
            break;
        case '\r':
        case '\n':
            if (state().destination == Destination::Text) newParagraph();
            break;
        default:
            break;  // optional hyphens, index and formula marks
    }
}

void Reader::character(QChar c) {
    state().firstInGroup = false;
    if (skipCount_ > 0) {
        --skipCount_;
        return;
    }
    switch (state().destination) {
        case Destination::Text:
            if (c.unicode() < 0x20 && c != '\t') return;
            appendText(QStringView(&c, 1));
            break;
        case Destination::FontTable:
            if (c == ';') {
                finishFontName();
            } else if (!fontNameDone_) {
                fontName_ += c;
            }
            break;
        case Destination::ColorTable:
            if (c == ';') {
                colors_.push_back(colorGiven_ ? std::optional<QColor>(QColor(red_, green_, blue_))
                                              : std::nullopt);
                red_ = green_ = blue_ = 0;
                colorGiven_ = false;
            }
            break;
        case Destination::LevelText:
            if (c != ';' && !listLevels_.empty()) listLevels_.back().text += c;
            break;
        case Destination::ListTable:
        case Destination::ListOverrideTable:
        case Destination::ParagraphNumbering:
        case Destination::Skipped:
            break;
    }
}

void Reader::hexByte(int byte) {
    state().firstInGroup = false;
    if (skipCount_ > 0) {
        --skipCount_;
        return;
    }
    if (state().destination == Destination::LevelText) {
        if (!listLevels_.empty()) listLevels_.back().text += QChar(char16_t(byte));
        return;
    }
    if (state().destination != Destination::Text && state().destination != Destination::FontTable) return;
    const int codePage = currentCodePage();
    if (!pendingBytes_.isEmpty() && codePage != pendingCodePage_) flushBytes();
    pendingCodePage_ = codePage;
    pendingBytes_.append(char(byte));
}

void Reader::textWord(const Token& token) {
    const QStringView word = token.word;
    const int value = token.parameter;
    const bool on = !token.hasParameter || value != 0;
    GroupState& s = state();

    if (word == u"u") {
        // A 16-bit signed value; surrogate halves come as two escapes and join in the text.
        const auto unit = char16_t(value < 0 ? value + 65536 : value);
        if (token.hasParameter) {
            const QChar c(unit);
            if (c.unicode() >= 0x20 || c == '\t') appendText(QStringView(&c, 1));
        }
        skipCount_ = s.unicodeSkip;
        return;
    }
    if (skipCount_ > 0) {
        --skipCount_;
        return;
    }
    if (const QChar special = specialCharacter(word); !special.isNull()) {
        appendText(QStringView(&special, 1));
    } else if (word == u"cell") {
        // Cells are separated by a tab; the row's end is a paragraph's end (see endTableRow).
        appendText(u"\t");
        cellJustEnded_ = true;
    } else if (word == u"row") {
        endTableRow();
    } else if (word == u"chftn") {
        // The automatic number of a footnote's anchor.
        appendText(QString::number(++footnoteAnchors_));
    } else if (word == u"par" || word == u"page" || word == u"sect") {
        newParagraph();
    } else if (word == u"pard") {
        s.paragraph = {};
    } else if (word == u"ls" && token.hasParameter) {
        s.paragraph.inList = value > 0;
        s.paragraph.listOverride = value;
    } else if (word == u"ilvl" && token.hasParameter) {
        s.paragraph.level = qBound(0, value, kRtfMaxListLevel - 1) + 1;
    } else if (word == u"li" && token.hasParameter) {
        s.paragraph.leftIndent = value;
    } else if (word == u"sb" && token.hasParameter) {
        s.paragraph.spaceBefore = qBound(0, value, kRtfMaxParagraphSpace);
    } else if (word == u"sa" && token.hasParameter) {
        s.paragraph.spaceAfter = qBound(0, value, kRtfMaxParagraphSpace);
    } else if (word == u"plain") {
        s.font = defaultFont_;
        s.halfPoints = kDefaultHalfPoints;
        s.bold = s.italic = s.underline = s.strikethrough = false;
        s.color = 0;
    } else if (word == u"b") {
        s.bold = on;
    } else if (word == u"i") {
        s.italic = on;
    } else if (word == u"strike" || word == u"striked") {
        s.strikethrough = on;
    } else if (word == u"ulnone") {
        s.underline = false;
    } else if (word.startsWith(u"ul") && word != u"ulc") {
        s.underline = on;
    } else if (word == u"f" && token.hasParameter) {
        s.font = value;
    } else if (word == u"fs" && token.hasParameter && value > 0) {
        s.halfPoints = qMin(value, kMaxHalfPoints);
    } else if (word == u"cf" && token.hasParameter) {
        s.color = value;
    } else if (word == u"uc" && token.hasParameter && value >= 0) {
        s.unicodeSkip = qMin(value, 8);
    } else if (word == u"deff" && token.hasParameter) {
        defaultFont_ = value;
        if (s.font < 0) s.font = value;
        for (auto& outer : stack_) {
            if (outer.font < 0) outer.font = value;
        }
    } else if (word == u"ansicpg" && token.hasParameter && value > 0) {
        documentCodePage_ = value;
    }
}

void Reader::fontTableWord(const Token& token) {
    if (token.word == u"f" && token.hasParameter) {
        finishFontName();
        fontBeingDefined_ = token.parameter;
        fonts_[fontBeingDefined_];
        fontName_.clear();
        fontNameDone_ = false;
    } else if (token.word == u"fcharset" && token.hasParameter && fontBeingDefined_ >= 0) {
        fonts_[fontBeingDefined_].codePage = codePageOfCharset(token.parameter);
    } else if (token.word == u"cpg" && token.hasParameter && fontBeingDefined_ >= 0) {
        fonts_[fontBeingDefined_].codePage = token.parameter;
    } else if (token.word == u"u" && token.hasParameter) {
        const QChar c(char16_t(token.parameter < 0 ? token.parameter + 65536 : token.parameter));
        if (!fontNameDone_) fontName_ += c;
        skipCount_ = state().unicodeSkip;
    }
}

void Reader::colorTableWord(const Token& token) {
    const int value = qBound(0, token.parameter, 255);
    if (token.word == u"red") {
        red_ = value;
    } else if (token.word == u"green") {
        green_ = value;
    } else if (token.word == u"blue") {
        blue_ = value;
    } else {
        return;
    }
    colorGiven_ = true;
}

void Reader::numberingWord(const Token& token) {
    ParagraphState& numbering = state().paragraph;
    if (token.word == u"pnlvlblt") {
        numbering.kind = RtfListKind::Bullet;
    } else if (token.word == u"pnlvlbody") {
        numbering.kind = RtfListKind::Numbered;
    } else if (token.word == u"pnlvl" && token.hasParameter) {
        numbering.kind = RtfListKind::Numbered;
        numbering.level = qBound(1, token.parameter, kRtfMaxListLevel);
    } else if (token.word == u"pnstart" && token.hasParameter) {
        numbering.start = qBound(0, token.parameter, kRtfMaxListStart);
    } else {
        static constexpr std::pair<const char*, RtfListStyle> kFormats[] = {
            {"pndec", RtfListStyle::Decimal},
            {"pnlcltr", RtfListStyle::LowerAlpha},
            {"pnucltr", RtfListStyle::UpperAlpha},
            {"pnlcrm", RtfListStyle::LowerRoman},
            {"pnucrm", RtfListStyle::UpperRoman}};
        for (const auto& [word, style] : kFormats) {
            if (token.word == QLatin1StringView(word)) numbering.style = style;
        }
    }
}

void Reader::listTableWord(const Token& token) {
    if (token.word == u"list") {
        listLevels_.clear();
        listId_ = 0;
    } else if (token.word == u"listlevel") {
        listLevels_.emplace_back();
    } else if (token.word == u"listid" && token.hasParameter) {
        listId_ = token.parameter;
    } else if (listLevels_.empty() || !token.hasParameter) {
        return;
    } else if (token.word == u"levelnfc" || token.word == u"levelnfcn") {
        listLevels_.back().numberFormat = token.parameter;
    } else if (token.word == u"levelstartat") {
        listLevels_.back().start = qBound(0, token.parameter, kRtfMaxListStart);
    }
}

void Reader::listOverrideWord(const Token& token) {
    if (token.word == u"listoverride") {
        overrideListId_ = 0;
    } else if (token.word == u"listid" && token.hasParameter) {
        overrideListId_ = token.parameter;
    } else if (token.word == u"ls" && token.hasParameter) {
        overrides_[token.parameter] = overrideListId_;
    }
}

const ListLevel* Reader::tableLevel(int listOverride, int level) const {
    const auto listId = overrides_.find(listOverride);
    if (listId == overrides_.end()) return nullptr;
    const auto list = lists_.find(listId->second);
    if (list == lists_.end() || std::size_t(level) > list->second.size()) return nullptr;
    return &list->second[std::size_t(level - 1)];
}

void Reader::appendText(QStringView text) {
    const RtfCharFormat format = currentFormat();
    for (const QChar c : text) {
        // Characters that a text document reserves for its own structure.
        if (c == QChar::ParagraphSeparator) {
            newParagraph();
            continue;
        }
        if (c == QChar::ObjectReplacementCharacter || c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1)
            continue;
        cellJustEnded_ = false;
        addRun(state().listLabel ? label_ : content_.paragraphs.back().runs, QStringView(&c, 1), format);
    }
}

// A label at the start of a paragraph waits for the paragraph's end, where it is known whether the
// paragraph is a list item (see finishParagraph); one that follows text stays where it stands
// unless it is only blanks.
void Reader::appendLabel() {
    std::vector<RtfRun> label = std::exchange(label_, {});
    auto& runs = content_.paragraphs.back().runs;
    auto& target = runs.empty() ? paragraphLabel_ : runs;
    if (!runs.empty() && isBlank(label)) return;
    for (const auto& run : label)
        addRun(target, run.text, run.format);
}

// A row's last cell ends the row, not one more cell: its tab goes.
void Reader::endTableRow() {
    auto& runs = content_.paragraphs.back().runs;
    if (cellJustEnded_ && !runs.empty()) {
        runs.back().text.chop(1);
        if (runs.back().text.isEmpty()) runs.pop_back();
    }
    newParagraph();
}

void Reader::newParagraph() {
    finishParagraph();
    cellJustEnded_ = false;
    content_.paragraphs.emplace_back();
}

// A list item's label is drawn by the list, not kept as text. A paragraph is a list item only when
// its list gives it a label or a number: as the list table says, or else as its \pn numbering or
// label do; a blank label makes none (some word processors write headings as items of a list
// without labels). Any other paragraph keeps its label as its first text unless the label is only
// blanks (some write a label of a tab before every heading).
void Reader::finishParagraph() {
    RtfParagraph& paragraph = content_.paragraphs.back();
    std::vector<RtfRun> label = std::exchange(paragraphLabel_, {});
    const ParagraphState& format = state().paragraph;
    paragraph.spaceBefore = format.spaceBefore;
    paragraph.spaceAfter = format.spaceAfter;
    const int level = format.level > 0 ? format.level : levelOfIndent(format.leftIndent);
    std::optional<RtfListStyle> style = format.style;
    int start = format.start.value_or(1);
    bool item = format.inList;
    if (const ListLevel* table =
            item && format.listOverride > 0 ? tableLevel(format.listOverride, level) : nullptr) {
        style = styleOfLevel(*table);
        start = table->start;
        item = style.has_value();
    } else if (item && format.kind == RtfListKind::None && !label.empty() && isBlank(label)) {
        item = false;
    }
    if (item) {
        paragraph.list = style                              ? kindOfListStyle(*style)
                         : format.kind != RtfListKind::None ? format.kind
                                                            : kindOfLabel(label);
        paragraph.listLevel = level;
        paragraph.listId = format.listOverride;
        // Bullets of \pn numbering take the shape of their level.
        if (style) {
            paragraph.listStyle = style;
        } else if (format.kind != RtfListKind::Bullet) {
            paragraph.listStyle = styleOfLabel(label, paragraph.list);
        }
        paragraph.listStart = start;
        return;
    }
    if (isBlank(label)) return;
    for (const auto& run : paragraph.runs)
        addRun(label, run.text, run.format);
    paragraph.runs = std::move(label);
}

void Reader::flushBytes() {
    if (pendingBytes_.isEmpty()) return;
    const QByteArray bytes = std::exchange(pendingBytes_, {});
    QStringDecoder* decoder = decoderFor(pendingCodePage_);
    const QString text = decoder ? decoder->decode(bytes) : QString::fromLatin1(bytes);
    if (decoder) decoder->resetState();
    if (state().destination == Destination::FontTable) {
        if (!fontNameDone_) fontName_ += text;  // an escaped ";" belongs to the name
        return;
    }
    if (state().destination != Destination::Text) return;
    QString shown;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 || c == '\t') shown += c;
    }
    if (!shown.isEmpty()) appendText(shown);
}

void Reader::finishFontName() {
    if (fontBeingDefined_ < 0 || fontNameDone_) return;
    const QString name = fontName_.trimmed();
    if (!name.isEmpty()) fonts_[fontBeingDefined_].name = name;
    fontNameDone_ = true;
}

QStringDecoder* Reader::decoderFor(int codePage) {
    auto found = decoders_.find(codePage);
    if (found == decoders_.end()) {
        auto decoder =
            std::make_unique<QStringDecoder>(QStringLiteral("windows-%1").arg(codePage).toLatin1());
        if (!decoder->isValid()) decoder.reset();
        found = decoders_.emplace(codePage, std::move(decoder)).first;
    }
    return found->second.get();
}

int Reader::currentCodePage() const {
    if (stack_.back().destination == Destination::FontTable && fontBeingDefined_ >= 0) {
        const auto found = fonts_.find(fontBeingDefined_);
        if (found != fonts_.end() && found->second.codePage > 0) return found->second.codePage;
        return documentCodePage_;
    }
    const auto found = fonts_.find(stack_.back().font);
    if (found != fonts_.end() && found->second.codePage > 0) return found->second.codePage;
    return documentCodePage_;
}

RtfCharFormat Reader::currentFormat() const {
    const GroupState& s = stack_.back();
    RtfCharFormat format;
    if (const auto font = fonts_.find(s.font); font != fonts_.end()) format.fontName = font->second.name;
    format.pointSize = s.halfPoints / 2.0;
    format.bold = s.bold;
    format.italic = s.italic;
    format.underline = s.underline;
    format.strikethrough = s.strikethrough;
    if (s.color > 0 && std::size_t(s.color) < colors_.size()) format.color = colors_[std::size_t(s.color)];
    return format;
}

}  // namespace

RtfContent readRtf(QStringView rtf) {
    return Reader(rtf).run();
}

}  // namespace platform
