#include "app/core/projectparser.h"

#include "app/core/booleantext.h"
#include "app/core/projectformat.h"
#include "engine/numbertext.h"
#include "engine/rounding.h"
#include "platform/mathedit/formulalength.h"
#include "plot/render/viewrange.h"

#include <QStringList>

namespace core {

namespace {

// nullopt when the value was taken; otherwise the problem.
using Problem = std::optional<QString>;

double LeadingNumber(QStringView text) {
    return engine::LeadingNumber(text.toUtf8().toStdString());
}

QString Quoted(QStringView value) {
    return QLatin1Char('"') + value.toString() + QLatin1Char('"');
}

// A formula longer than any field takes is refused before anything typesets it.
Problem CheckFormulaLength(const QString& formula) {
    if (formula.size() <= platform::kMaxFormulaLength) return std::nullopt;
    return QStringLiteral("the formula holds %1 characters, more than the %2 a formula may hold.")
        .arg(formula.size())
        .arg(platform::kMaxFormulaLength);
}

Problem SetText(QString& field, const QString& value) {
    if (const Problem problem = CheckFormulaLength(value)) return problem;
    field = value;
    return std::nullopt;
}

bool IsRangeKey(QStringView key) {
    for (const char* name : {"[Plot][xMin]", "[Plot][xMax]", "[Plot][yMin]", "[Plot][yMax]"})
        if (key == QLatin1StringView(name)) return true;
    return false;
}

// The graph's range as the Range dialog takes it: on each axis a finite minimum below a finite
// maximum, with a width the drawing can use.
Problem CheckRange(const plot::ViewRange& range) {
    const auto axis = [](char name, double min, double max) -> Problem {
        if (plot::UsableSide(min, max)) return std::nullopt;
        return QStringLiteral(
                   "the range of %1 from %2 to %3 has no width, runs backwards, or it or its width is not "
                   "finite.")
            .arg(QLatin1Char(name))
            .arg(QString::number(min, 'g', 15), QString::number(max, 'g', 15));
    };
    if (Problem problem = axis('x', range.xMin, range.xMax)) return problem;
    return axis('y', range.yMin, range.yMax);
}

Problem SetLeadingNumber(double& field, const QString& value) {
    field = LeadingNumber(value);
    return std::nullopt;
}

// A choice (a tab or a check box state) from the number the value begins with; a number that no
// whole number of 32 bits can hold keeps the current choice, as any other unknown choice does.
Problem SetChoice(std::int32_t& field, const QString& value) {
    std::int32_t number = 0;
    if (engine::ToLong(LeadingNumber(value), number)) field = number;
    return std::nullopt;
}

Problem SetInteger16(std::int16_t& field, const QString& value) {
    if (!engine::ToInteger(LeadingNumber(value), field)) {
        return Quoted(value) + QLatin1String(" is no whole number from -32768 to 32767.");
    }
    return std::nullopt;
}

Problem SetInteger32(std::int32_t& field, const QString& value) {
    if (!engine::ToLong(LeadingNumber(value), field)) {
        return Quoted(value) + QLatin1String(" is no whole number of 32 bits.");
    }
    return std::nullopt;
}

Problem SetStrictNumber(double& field, const QString& value) {
    const auto number = ReadNumberText(value);
    if (!number) return Quoted(value) + QLatin1String(" is not a number.");
    field = *number;
    return std::nullopt;
}

Problem SetBoolean(bool& field, QStringView value) {
    const auto flag = ReadBooleanText(value.toString());
    if (!flag) return Quoted(value) + QLatin1String(" is neither True, False nor a number.");
    field = *flag;
    return std::nullopt;
}

// The value of one key line onto the field that the format names for its key.
class KeyReader {
  public:
    KeyReader(QStringView key, const QString& value) : key_(key), value_(value) {}

    void Section(const char*) {}
    void Rows(std::vector<ProjectRow>&) {}
    template <typename Field>
    void Key(const ProjectKey& key, Field& field) {
        if (found_ || key_ != QLatin1StringView(key.name)) return;
        found_ = true;
        problem_ = Apply(key.value, field);
    }

    bool found() const { return found_; }
    const Problem& problem() const { return problem_; }

  private:
    // The field's type settles the conversion; the value form tells apart the two of a number and of
    // a 32-bit value.
    Problem Apply(KeyValue, QString& field) const { return SetText(field, value_); }
    Problem Apply(KeyValue, std::int16_t& field) const { return SetInteger16(field, value_); }
    Problem Apply(KeyValue, bool& field) const { return SetBoolean(field, value_); }
    Problem Apply(KeyValue form, double& field) const {
        return form == KeyValue::StrictNumber ? SetStrictNumber(field, value_)
                                              : SetLeadingNumber(field, value_);
    }
    Problem Apply(KeyValue form, std::int32_t& field) const {
        return form == KeyValue::Choice ? SetChoice(field, value_) : SetInteger32(field, value_);
    }

    QStringView key_;
    const QString& value_;
    bool found_ = false;
    Problem problem_;
};

// The lines of the text; CR LF, LF and CR each end one.
class LineReader {
  public:
    explicit LineReader(const QString& text) : text_(text) {}

    bool next(QStringView& line) {
        if (position_ >= text_.size()) return false;
        qsizetype end = position_;
        while (end < text_.size() && text_[end] != QLatin1Char('\r') && text_[end] != QLatin1Char('\n'))
            ++end;
        line = QStringView(text_).sliced(position_, end - position_);
        position_ = end;
        if (position_ < text_.size() && text_[position_] == QLatin1Char('\r')) ++position_;
        if (position_ < text_.size() && text_[position_] == QLatin1Char('\n')) ++position_;
        ++number_;
        return true;
    }
    int number() const { return number_; }

  private:
    const QString& text_;
    qsizetype position_ = 0;
    int number_ = 0;
};

// The row index of "[Function](i)" or "[Note](i)": the number after the first "(".
Problem ReadRowIndex(QStringView text, std::int16_t& index) {
    const qsizetype bracket = text.indexOf(QLatin1Char('('));
    const QString after = (bracket < 0 ? text : text.sliced(bracket + 1)).toString();
    if (!engine::ToInteger(LeadingNumber(after), index)) {
        return QLatin1String("the row index of ") + Quoted(text) + QLatin1String(" is out of range.");
    }
    return std::nullopt;
}

// The row that function line i fills: row 0 always exists; row i > 0 is added after row i - 1.
Problem RowOfFunctionLine(std::int16_t index, std::vector<ProjectRow>& rows, ProjectRow*& row) {
    if (index == 0) {
        row = &rows.front();
        return std::nullopt;
    }
    const auto next = static_cast<std::int16_t>(rows.size());
    if (index != next) {
        return QStringLiteral("function row %1 is out of order: row %2 was expected.").arg(index).arg(next);
    }
    rows.emplace_back();
    row = &rows.back();
    return std::nullopt;
}

// The body of a function line, "[" colour ":" formula ":" options ":" note flag "]", onto its row.
// Older files give the options as a four-field tag, or as three loose fields after the formula. A
// formula holding ":" leaves more parts; the options tag, the one part with commas, then stands
// second from the back.
Problem ReadFunctionBody(const QString& value, ProjectRow& row) {
    if (value.isEmpty()) return QStringLiteral("the function line has no value.");
    const QString body = value.size() >= 2 ? value.mid(1, value.size() - 2) : QString();
    const QStringList parts = body.split(QLatin1Char(':'));
    if (parts.size() < 2) return QStringLiteral("the function line has no colour and formula.");

    if (const Problem problem = SetInteger32(row.color, parts[0])) return problem;
    const qsizetype separators = parts.size() - 1;
    const bool formulaWithColons = separators >= 4 && parts[separators - 1].contains(QLatin1Char(','));
    if (formulaWithColons || separators == 3) {
        row.markup = parts.mid(1, separators - 2).join(QLatin1Char(':'));
        row.options = parts[separators - 1];
        if (row.options.count(QLatin1Char(',')) == 3) row.options += QLatin1String(",True,0");
        return SetBoolean(row.noteShown, parts[separators]);
    }
    row.markup = parts[1];
    if (separators == 4) {
        row.options = parts.mid(2).join(QLatin1Char(',')) + QLatin1String(",True,True,0");
    }
    return std::nullopt;
}

// Rows past the list's limit are read like the others, so that a malformed one still fails the
// text, and then dropped; whether any were.
bool KeepRowsWithinLimit(std::vector<ProjectRow>& rows) {
    if (rows.size() <= static_cast<std::size_t>(kMaxProjectRows)) return false;
    rows.resize(static_cast<std::size_t>(kMaxProjectRows));
    return true;
}

// A note block from its "[Note](i)" line to the first line that begins with "[EndNote]".
Problem ReadNoteBlock(QStringView first, LineReader& lines, std::vector<ProjectRow>& rows) {
    std::int16_t index = 0;
    if (const Problem problem = ReadRowIndex(first, index)) return problem;
    if (index < 0 || index >= static_cast<int>(rows.size())) {
        return QStringLiteral("the note names row %1, which no function line made.").arg(index);
    }
    QString note;
    bool firstLine = true;
    QStringView line;
    while (lines.next(line)) {
        if (line.startsWith(QLatin1String("[EndNote]"))) {
            rows[static_cast<std::size_t>(index)].noteRtf = std::move(note);
            return std::nullopt;
        }
        if (!firstLine) note += QLatin1String("\r\n");
        note += line;
        firstLine = false;
    }
    return QStringLiteral("the note of row %1 has no [EndNote] line.").arg(index);
}

}  // namespace

QString ProjectFault::Description() const {
    if (line <= 0) return problem;
    return QStringLiteral("Line %1: %2").arg(line).arg(problem);
}

ProjectParse ParseProject(const QString& text, const ProjectData& current) {
    ProjectData project = current;
    project.rows = {ProjectRow{}};
    const auto failure = [](int line, const QString& problem) {
        return ProjectParse{std::nullopt, ProjectFault{line, problem}};
    };

    LineReader lines(text);
    int rangeLine = 0;  // the last line that set a bound of the range
    QStringView line;
    while (lines.next(line)) {
        const int number = lines.number();
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0) {
            if (!line.startsWith(QLatin1String("[Note]"))) continue;
            if (const Problem problem = ReadNoteBlock(line, lines, project.rows))
                return failure(number, *problem);
            continue;
        }
        const QStringView key = line.first(equals);
        const QString value = line.sliced(equals + 1).toString();
        KeyReader reader(key, value);
        VisitProjectFormat(project, reader);
        if (reader.found()) {
            if (const Problem& problem = reader.problem()) {
                return failure(number, key.toString() + QLatin1Char(' ') + *problem);
            }
            if (IsRangeKey(key)) rangeLine = number;
            continue;
        }
        if (!key.startsWith(QLatin1String("[Function]"))) continue;
        std::int16_t index = 0;
        ProjectRow* row = nullptr;
        Problem problem = ReadRowIndex(key, index);
        if (!problem) problem = RowOfFunctionLine(index, project.rows, row);
        if (!problem) problem = ReadFunctionBody(value, *row);
        if (!problem) problem = CheckFormulaLength(row->markup);
        if (problem) return failure(number, *problem);
    }
    if (const Problem problem = CheckRange(project.range)) return failure(rangeLine, *problem);
    const bool rowsCut = KeepRowsWithinLimit(project.rows);
    return ProjectParse{std::move(project), {}, rowsCut};
}

}  // namespace core
