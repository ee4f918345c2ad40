#include "app/core/plotalldriver.h"

#include "app/core/functionrowtag.h"
#include "app/core/implicitmultiplication.h"
#include "app/core/inputtabruns.h"
#include "app/core/keywordtables.h"
#include "app/core/mathtexttranslation.h"
#include "app/core/plaintext.h"
#include "app/core/plottarget.h"
#include "app/core/pointlist.h"
#include "app/core/preparedformula.h"
#include "app/core/programstate.h"
#include "app/core/viewcommand.h"
#include "app/core/viewswitchcommands.h"
#include "engine/colors.h"
#include "engine/formulareader.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {

namespace {

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

void RemoveAll(std::string& text, std::string_view part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

bool IsCommandRow(std::string_view s) {
    return StartsWith(s, "command");
}

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// Ends every run the same way, also when an evaluation or the drawing throws.
class RunEnd {
  public:
    explicit RunEnd(PlotAllHost& host) : host_(host) {}
    ~RunEnd() {
        host_.SetStatusText(status_);
        host_.SetInputTabsEnabled(true);
    }
    // The status bar tells why the tab's input was not drawn in place of "Ready...".
    void NotDrawn(const std::string& problem) {
        if (!problem.empty()) status_ = QStringLiteral("Not drawn: ") + Text(problem);
    }
    RunEnd(const RunEnd&) = delete;
    RunEnd& operator=(const RunEnd&) = delete;

  private:
    PlotAllHost& host_;
    QString status_ = QStringLiteral("Ready...");
};

struct Row {
    std::string text;
    FunctionRowTag tag;
    engine::OleColor color;
    bool noteShown;
    PreparedFormula formula;  // read once per run
};

class FunctionTabRun {
  public:
    FunctionTabRun(ProgramState& state, PlotAllHost& host, PlotTarget& plot)
        : host_(host), plot_(plot), state_(state) {
        for (const ProjectRow& row : host.FunctionRows()) {
            std::string text = row.markup.toStdString();
            PreparedFormula formula = ReadRowFormula(text);
            rows_.push_back({std::move(text), ParseFunctionRowTag(row.options),
                             engine::OleColorFromInt32(row.color), row.noteShown, std::move(formula)});
        }
    }

    void Run() {
        ParametersAndViewCommands();
        for (size_t i = 0; i < rows_.size(); ++i)
            SendRow(i);
        TellRows();
        Integral();
        plot_.RePlot();
        if (lastCommandWord_ == QLatin1String("enterfullscreen")) host_.ShowFullScreen();
    }

  private:
    std::string Substitute(std::string_view text) const {
        return state_.parameters.SubstituteParameters(text);
    }

    // Only the rows that exist now give parameter values.
    void ParametersAndViewCommands() {
        state_.parameters.Clear();
        for (const Row& row : rows_) {
            const std::string& s = row.formula.translated;
            if (s.find('=') == std::string::npos || StoreParameter(row.formula, state_.parameters)) continue;
            if (IsCommandRow(s) && s.find("==>") != std::string::npos) {
                // A row too short to hold a bracketed word applies nothing, but it is still the
                // last command row: a full-screen request before it no longer counts.
                const auto word = ViewCommandWord(Text(s));
                if (word) ApplyViewCommand(*word, plot_);
                lastCommandWord_ = word.value_or(QString());
            }
        }
    }

    void SendRow(size_t i) {
        Row& row = rows_[i];
        const std::string& s = row.text;
        if (IsCommandRow(s) || row.noteShown) return;
        if (StartsWith(s, "[")) {
            if (row.tag.plotted) SendPoints(row);
            return;
        }
        PreparedFormula& formula = row.formula;
        if (!formula.kind || !row.tag.plotted) return;
        PutParameters(formula, state_.parameters);
        if (!formula.Reads() || row.tag.shadeIntegral) return;
        plot_.AddEquation(
            static_cast<int>(i) + 1, Text(formula.canonical), row.color, row.tag.asymptoteFunction,
            *formula.kind, row.tag.plotDerivative, row.tag.showPoint, row.tag.evaluateType != 0,
            row.tag.evaluateType == 1 ? EvaluateType::FirstDerivative : EvaluateType::SecondDerivative);
    }

    // Every row learns whether it is drawn, and why not.
    void TellRows() {
        for (size_t i = 0; i < rows_.size(); ++i)
            host_.SetRowProblem(static_cast<int>(i), Text(rows_[i].formula.problem));
    }

    void SendPoints(Row& row) {
        std::string t = Substitute(row.formula.translated);
        std::erase(t, '[');
        std::erase(t, ']');
        const PointListHeader* header = nullptr;
        for (const PointListHeader& candidate : kPointListHeaders) {
            if (StartsWith(t, candidate.translated)) {
                header = &candidate;
                break;
            }
        }
        if (!header) return;
        RemoveAll(t, std::string(header->translated) + ";");
        if (TrimBlanks(t).empty() || t == header->translated) return;  // only the header: no point

        const std::vector<std::string> pairs = Split(t, ";");
        // A list with a name nothing gives a value to is not drawn, as a formula is not.
        if (const auto unread = UnreadPointName(row.formula.translated)) {
            row.formula.problem = engine::UnreadNameMessage(*unread);
            pointCounter_ += static_cast<int>(pairs.size());
            return;
        }
        for (const std::string& pair : pairs) {
            ++pointCounter_;  // a pair that is not sent leaves its identifier unused
            const size_t comma = pair.find(',');
            if (comma == std::string::npos) continue;
            const auto a = Evaluate(std::string_view(pair).substr(0, comma));
            const auto b = Evaluate(std::string_view(pair).substr(comma + 1));
            if (!a || !b) continue;
            plot_.AddPoint(pointCounter_, header->swapped ? *b : *a, header->swapped ? *a : *b,
                           header->polar ? ParaType::Polar : ParaType::Cartesian, row.color,
                           row.tag.showPoint);
        }
    }

    // The first name of a point list's coordinates (as typed, parameters not yet put in) that is
    // neither pi, e nor a parameter with a value: put in as nothing, it would be read as 0.
    std::optional<engine::UnreadName> UnreadPointName(std::string_view list) const {
        std::vector<std::string_view> valued;
        for (const std::string_view letter : ParamLetters) {
            if (!letter.empty() && state_.parameters.HasValue(letter)) valued.push_back(letter);
        }
        const std::vector<std::string> parts = Split(list, ";");
        for (std::size_t i = 1; i < parts.size(); ++i) {  // the header first
            if (auto unread = engine::FirstUnreadName(InsertImplicitMultiplication(parts[i]), valued))
                return unread;
        }
        return std::nullopt;
    }

    std::optional<double> Evaluate(std::string_view text) {
        const double value = state_.evaluator.EvaluateExpression(text);
        if (state_.evaluator.EvalErrorFlag()) return std::nullopt;
        return value;
    }

    // Translated before its parameters are replaced, so that symbol names and declare clauses are
    // read as such.
    QString IntegralText(const Row& row) const { return Text(Substitute(TranslateMathText(row.text, true))); }

    void Integral() {
        std::optional<size_t> first;
        std::optional<size_t> second;
        for (size_t i = 0; i < rows_.size(); ++i) {
            if (!rows_[i].tag.shadeIntegral) continue;
            if (first) {
                second = i;  // the last of the later integral rows
            } else {
                first = i;
            }
        }
        if (!first) {
            plot_.SetShowIntegral(false);
            return;
        }
        const Row& row = rows_[*first];
        // An integral of a curve that cannot be read is not shaded (its row says why).
        const bool reads = row.formula.Reads() && (!second || rows_[*second].formula.Reads());
        if (row.tag.plotted && reads) {
            const double min = state_.evaluator.EvaluateExpression(host_.IntegralMinText().toStdString());
            const double max = state_.evaluator.EvaluateExpression(host_.IntegralMaxText().toStdString());
            plot_.AddIntegral(IntegralText(row), min, max, row.color, second.has_value(),
                              IntegralText(rows_[second.value_or(0)]));
        }
        plot_.SetPlotType(LastType::yFunction);
    }

    PlotAllHost& host_;
    PlotTarget& plot_;
    ProgramState& state_;
    std::vector<Row> rows_;
    int pointCounter_ = 0;
    QString lastCommandWord_;
};

}  // namespace

void PlotAll(ProgramState& state, PlotAllHost& host, PlotTarget& plot, SurfaceTarget* surface) {
    plot.ClearEquations(true, true, true, true, true);
    plot.SetShowIntegral(true);
    host.SetStatusText(QStringLiteral("Plotting..."));
    host.SetInputTabsEnabled(false);
    RunEnd end(host);

    for (const plot::ViewSwitchEntry& entry : plot::kViewSwitchTable) {
        if (entry.drawn)
            plot.SetViewSwitch(entry.which, host.ViewSwitchChecked(CommandOf(entry.which).command));
    }
    plot.SetTransparentBackground(host.ViewSwitchChecked(kSwitchTransparentBackground));

    switch (host.SelectedInputTab()) {
        case 0:
            FunctionTabRun(state, host, plot).Run();
            break;
        case 1:
            end.NotDrawn(PlotInequality(host.Inequality(), plot));
            break;
        case 2:
            end.NotDrawn(PlotParametric(host.Parametric(), state.evaluator, plot));
            break;
        case 3:
            if (surface) end.NotDrawn(PlotSurfaceInput(host.Surface(), state.evaluator, *surface));
            break;
        default:
            break;
    }
}

}  // namespace core
