#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

#include "engine/scripthost.h"
#include "tools/analysis/functionanalysis.h"
#include "tools/analysis/rangetexts.h"
#include "tools/analysis/scanyield.h"

class Plot;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace platform {
class MathEdit;
}

namespace analysis {

class PlotGraph;
class ResultRows;

// Pointwell's window: f(x) in a formula editor, three analyses, the graph with its range boxes and the
// result list. Enter in the formula or a range box runs the analysis asked for last (the intercepts at
// first). While an analysis runs, the window stays live and every control takes input: starting
// another analysis (a button or a check box) stops the running one and runs the new one once it has
// unwound; closing stops it and closes the window once it has unwound.
class PointwellWindow : public QWidget {
    Q_OBJECT

  public:
    // yieldMilliseconds: how long an analysis runs at most between two turns of the event loop.
    explicit PointwellWindow(QWidget* parent = nullptr,
                             int yieldMilliseconds = ScanYield::kYieldMilliseconds);
    ~PointwellWindow() override;

    // The controls, for tests.
    platform::MathEdit* FormulaEditor() const { return formula_; }
    QPushButton* InterceptButton() const { return interceptButton_; }
    QPushButton* IncreaseButton() const { return increaseButton_; }
    QPushButton* ConcavityButton() const { return concavityButton_; }
    QCheckBox* FirstDerivativeBox() const { return firstDerivative_; }
    QCheckBox* SecondDerivativeBox() const { return secondDerivative_; }
    QLineEdit* XMinBox() const { return xMin_; }
    QLineEdit* XMaxBox() const { return xMax_; }
    QLineEdit* YMinBox() const { return yMin_; }
    QLineEdit* YMaxBox() const { return yMax_; }
    QProgressBar* Progress() const { return progress_; }
    ResultRows* Results() const { return results_; }
    Plot* Graph() const { return plot_; }
    QGroupBox* GraphGroup() const { return graphGroup_; }
    QGroupBox* EvaluateGroup() const { return evaluateGroup_; }
    bool Solving() const { return solving_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    using Analysis = AnalysisOutcome (FunctionAnalysis::*)(const AnalysisInput&);

    void BuildInputGroup();
    void BuildEvaluateGroup();
    void BuildGraphGroup();
    // Runs the analysis, and each one asked for while it ran, in turn.
    void Run(Analysis analysis);
    void RunOne(Analysis analysis);
    void SetSolving(bool solving);
    RangeTexts ReadBoxes() const;
    void ShowRange(const RangeTexts& texts);
    // Marks the pairs of range boxes that give no range to analyse over.
    void ShowRangeFaults();
    // What a range box holds once the user leaves it or presses Enter in it.
    void CleanBox(QLineEdit& box);

    // The tool's own engine with the programs' library; the scans and evaluations of every analysis run on
    // it.
    engine::SCForm host_{engine::MathFunctions::MemberSet::Program};
    ScanYield yield_;
    bool solving_ = false;
    bool closeRequested_ = false;
    // The analysis asked for while another was running.
    std::optional<Analysis> next_;
    // What Enter runs in the formula or a range box: the analysis asked for last.
    Analysis lastAnalysis_ = &FunctionAnalysis::Intercepts;

    QGroupBox* inputGroup_ = nullptr;
    platform::MathEdit* formula_ = nullptr;
    QPushButton* interceptButton_ = nullptr;
    QPushButton* increaseButton_ = nullptr;
    QPushButton* concavityButton_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QGroupBox* evaluateGroup_ = nullptr;
    ResultRows* results_ = nullptr;
    QGroupBox* graphGroup_ = nullptr;
    QCheckBox* firstDerivative_ = nullptr;
    QCheckBox* secondDerivative_ = nullptr;
    QLineEdit* xMin_ = nullptr;
    QLineEdit* xMax_ = nullptr;
    QLineEdit* yMin_ = nullptr;
    QLineEdit* yMax_ = nullptr;
    Plot* plot_ = nullptr;
    std::unique_ptr<PlotGraph> graph_;
};

}  // namespace analysis
