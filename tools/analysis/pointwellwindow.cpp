/*
 * Builds the Pointwell window from three groups and runs the analyses on a FunctionAnalysis core.
 * Each button and check box goes through Run, and Enter in the formula or a range box does too.
 * Run loops RunOne over the request and whatever was queued in next_. Because each analysis gives
 * the event loop turns through yield_, Run and closeEvent can be re-entered mid-run; solving_,
 * next_ and closeRequested_ turn those calls into a queue or a deferred close. A QPointer guard
 * stops all member access if the window was destroyed meanwhile. The range boxes are cleaned and
 * checked through the rangetexts helpers, and a finished analysis writes its range back into them.
 */
#include "tools/analysis/pointwellwindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>

#include "platform/mathedit/mathedit.h"
#include "platform/twips.h"
#include "plot/plot.h"
#include "tools/analysis/plotgraph.h"
#include "tools/analysis/resultrows.h"
#include "tools/analysis/windowgeometry.h"
#include "tools/common/captionfit.h"
#include "tools/common/toolwindow.h"

namespace analysis {

namespace {

const QString kFontFamily = QStringLiteral("Times New Roman");
constexpr double kWindowPointSize = 14.25;
constexpr int kBoxPointSize = 11;
constexpr double kButtonPointSize = 8;
constexpr double kSmallestButtonPointSize = 5;
constexpr int kButtonMargin = 2;

QGroupBox* Group(const QString& caption, const TwipsRect& place, QWidget* parent) {
    auto* group = new QGroupBox(caption, parent);
    group->setGeometry(platform::PixelRect(place));
    return group;
}

// The room a caption has inside an analysis button.
QSize CaptionRoom(const TwipsRect& place) {
    // Takes the layout margin off each side: for example, a 100×40 pixel button leaves 96×36 for
    // its label.
    return platform::PixelRect(place).size() - QSize(2 * kButtonMargin, 2 * kButtonMargin);
}

// A large button whose caption wraps over several lines.
QPushButton* AnalysisButton(const QString& caption, const TwipsRect& place, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setGeometry(platform::PixelRect(place));
    button->setToolTip(caption);
    button->setAccessibleName(caption);
    // The caption goes on a child label because a QPushButton's own text does not wrap. The
    // tooltip and accessible name carry the caption instead, since the button has no text of its
    // own.
    auto* label = new QLabel(caption, button);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    // Clicks fall through the label onto the button, so the whole face stays clickable.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(button);
    layout->setContentsMargins(kButtonMargin, kButtonMargin, kButtonMargin, kButtonMargin);
    layout->addWidget(label);
    return button;
}

// A check box at its design place, wider where its caption needs it (the range group leaves room).
QCheckBox* CheckBox(const QString& caption, const TwipsRect& place, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setGeometry(platform::PixelRect(place));
    box->setFont(QFont(kFontFamily, kBoxPointSize));
    // Keeps the design width unless the caption's size hint needs more; the height stays as
    // designed.
    box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
    return box;
}

QLineEdit* RangeBox(const QString& text, const TwipsRect& place, QWidget* parent) {
    auto* box = new QLineEdit(text, parent);
    box->setGeometry(platform::PixelRect(place));
    box->setFont(QFont(kFontFamily, kBoxPointSize));
    return box;
}

std::string Text(const QLineEdit* box) {
    return box->text().toStdString();
}

}  // namespace

PointwellWindow::PointwellWindow(QWidget* parent, int yieldMilliseconds)
    : QWidget(parent), yield_(yieldMilliseconds) {
    tools::SetUpToolWindow(*this, QStringLiteral("Pointwell"), QStringLiteral("tool-pointwell"));
    setFont(tools::ItalicTimesFont(kWindowPointSize));
    resize(platform::PixelsFromTwips(design::kWindowWidth), platform::PixelsFromTwips(design::kWindowHeight));

    BuildInputGroup();
    BuildEvaluateGroup();
    BuildGraphGroup();
    // The result rows are flushed before every yield, so each turn of the event loop finds the
    // list up to date with what the analysis has found so far.
    yield_.SetBeforeYield([this] { results_->Flush(); });
}

PointwellWindow::~PointwellWindow() = default;

void PointwellWindow::BuildInputGroup() {
    inputGroup_ = Group(QStringLiteral("Input:"), design::kInputGroup, this);
    auto* label = new QLabel(QStringLiteral(" f(x) = "), inputGroup_);
    label->setGeometry(platform::PixelRect(design::kFxLabel));
    formula_ = new platform::MathEdit(inputGroup_);
    formula_->setGeometry(platform::PixelRect(design::kFxEditor));
    formula_->setText(QStringLiteral("sin(x)"));
    // Routes the editor's key presses through eventFilter, so that Enter in it runs the last
    // analysis.
    formula_->installEventFilter(this);

    // The three captions share the largest size, up to the design's, at which each one fits whole.
    const std::array<std::pair<QString, TwipsRect>, 3> buttons = {{
        {QStringLiteral("Find Intercept Points"), design::kInterceptButton},
        {QStringLiteral("Find Increase and Decrease intervals"), design::kIncreaseButton},
        {QStringLiteral("Find Concave and Convex intervals"), design::kConcavityButton},
    }};
    interceptButton_ = AnalysisButton(buttons[0].first, buttons[0].second, inputGroup_);
    increaseButton_ = AnalysisButton(buttons[1].first, buttons[1].second, inputGroup_);
    concavityButton_ = AnalysisButton(buttons[2].first, buttons[2].second, inputGroup_);
    // Only the family is taken from the label's font; the size is set below, and all three labels
    // share the font.
    QFont captionFont(interceptButton_->findChild<QLabel*>()->font().family());
    double pointSize = kButtonPointSize;
    for (const auto& [caption, place] : buttons) {
        // The smallest fitting size wins. For example, if the captions fit at 8, 6.5 and 7 points,
        // all three take 6.5.
        pointSize = std::min(pointSize, tools::FittingPointSize(captionFont, caption, CaptionRoom(place),
                                                                kButtonPointSize, kSmallestButtonPointSize));
    }
    captionFont.setPointSizeF(pointSize);
    for (QPushButton* button : {interceptButton_, increaseButton_, concavityButton_})
        button->findChild<QLabel*>()->setFont(captionFont);
    // Each button goes through Run, which queues the request when an analysis is already going.
    connect(interceptButton_, &QPushButton::clicked, this, [this] { Run(&FunctionAnalysis::Intercepts); });
    connect(increaseButton_, &QPushButton::clicked, this,
            [this] { Run(&FunctionAnalysis::IncreaseDecrease); });
    connect(concavityButton_, &QPushButton::clicked, this, [this] { Run(&FunctionAnalysis::Concavity); });

    progress_ = new QProgressBar(inputGroup_);
    progress_->setGeometry(platform::PixelRect(design::kProgressBar));
    progress_->setRange(0, 0);  // a marquee: the solve's progress is not known
    progress_->setTextVisible(false);
    // Shown only while solving, by SetSolving.
    progress_->hide();
}

void PointwellWindow::BuildEvaluateGroup() {
    evaluateGroup_ = Group(QStringLiteral("Evaualte:"), design::kEvaluateGroup, this);
    results_ = new ResultRows(evaluateGroup_);
    results_->setGeometry(platform::PixelRect(design::kTable));
}

void PointwellWindow::BuildGraphGroup() {
    graphGroup_ = Group(QStringLiteral("Graph:"), design::kGraphGroup, this);
    firstDerivative_ =
        CheckBox(QStringLiteral("Plot &First Derivative"), design::kFirstDerivativeBox, graphGroup_);
    secondDerivative_ =
        CheckBox(QStringLiteral("Plot &Second Derivative"), design::kSecondDerivativeBox, graphGroup_);
    // Either box shows the intercepts again, with the derivative curves as the boxes now say.
    connect(firstDerivative_, &QCheckBox::clicked, this, [this] { Run(&FunctionAnalysis::Intercepts); });
    connect(secondDerivative_, &QCheckBox::clicked, this, [this] { Run(&FunctionAnalysis::Intercepts); });

    auto* rangeGroup = Group(QString(), design::kRangeGroup, graphGroup_);
    auto* xLabel = new QLabel(QStringLiteral("x:                   to"), rangeGroup);
    xLabel->setGeometry(platform::PixelRect(design::kXLabel));
    auto* yLabel = new QLabel(QStringLiteral("y:                   to"), rangeGroup);
    yLabel->setGeometry(platform::PixelRect(design::kYLabel));
    xMin_ = RangeBox(QStringLiteral("-10"), design::kXMinBox, rangeGroup);
    xMax_ = RangeBox(QStringLiteral("10"), design::kXMaxBox, rangeGroup);
    yMin_ = RangeBox(QStringLiteral("-10"), design::kYMinBox, rangeGroup);
    yMax_ = RangeBox(QStringLiteral("10"), design::kYMaxBox, rangeGroup);
    // Focus-out and Enter in these boxes are handled in eventFilter.
    for (QLineEdit* box : {xMin_, xMax_, yMin_, yMax_})
        box->installEventFilter(this);

    plot_ = new Plot(graphGroup_);
    plot_->setGeometry(platform::PixelRect(design::kPlot));
    plot_->setPlotThickness(2);
    plot_->setPanEnabled(false);
    // The graph keeps a reference to plot_, which graphGroup_ owns as a Qt child.
    graph_ = std::make_unique<PlotGraph>(*plot_);
}

void PointwellWindow::Run(Analysis analysis) {
    // Once a close is pending, no new analysis starts.
    if (closeRequested_) return;
    // Recorded even when the request is only queued, so Enter repeats the latest one.
    lastAnalysis_ = analysis;
    if (solving_) {
        // The new analysis replaces the running one: that stops at its next yield, and this one starts
        // once it has unwound.
        next_ = analysis;
        yield_.Cancel();
        return;
    }
    // An analysis turns the event loop, and the window can be deleted during those turns. The
    // guard then reads null, and the loop stops before touching any member.
    const QPointer<PointwellWindow> self(this);
    // Each pass takes next_ and clears it, so a request made during a run runs once afterwards. Of
    // several requests made during one run, only the last one set is kept.
    for (std::optional<Analysis> current = analysis; current; current = std::exchange(next_, std::nullopt)) {
        RunOne(*current);
        if (self == nullptr) return;
        // A close asked for during the analysis waits until it has unwound.
        if (closeRequested_) {
            // The close is queued because it must run after Run has returned. By then solving_ is
            // false, so closeEvent accepts it instead of deferring again.
            QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
            return;
        }
    }
}

void PointwellWindow::RunOne(Analysis analysis) {
    // Marks faulty boxes before the analysis reads them, so the marks match the texts it starts
    // from.
    ShowRangeFaults();
    const RangeTexts boxes = ReadBoxes();
    // The analysis may rewrite range, while boxes keeps the texts as they were at the start, so a
    // later comparison shows whether the user typed in the meantime.
    RangeTexts range = boxes;
    const AnalysisInput input{formula_->text().toStdString(), firstDerivative_->isChecked(),
                              secondDerivative_->isChecked()};
    const QPointer<PointwellWindow> self(this);
    // Turning solving on resets yield_, which the Cancel that ended the replaced analysis had
    // stopped; the progress marquee shows for the whole run.
    SetSolving(true);
    // The core gets the graph, the result rows, the range to read and write, the tool's engine,
    // and a callback that hands the event loop its turns through yield_.
    FunctionAnalysis core(*graph_, *results_, range, host_, [this] { return yield_(); });
    // Calls the chosen member on the core, for example Intercepts, with the formula and both
    // derivative check states.
    const AnalysisOutcome outcome = (core.*analysis)(input);
    // If the window was destroyed while events ran, nothing more may be touched here.
    if (self == nullptr) return;
    results_->Flush();
    // The final flush comes before solving ends, so no rows found late stay pending.
    SetSolving(false);
    // The boxes take the analysis's range unless the user has typed into them meanwhile.
    if (outcome == AnalysisOutcome::Finished && ReadBoxes() == boxes) ShowRange(range);
}

void PointwellWindow::SetSolving(bool solving) {
    solving_ = solving;
    if (solving) yield_.Reset();
    progress_->setVisible(solving);
}

RangeTexts PointwellWindow::ReadBoxes() const {
    return {Text(xMin_), Text(xMax_), Text(yMin_), Text(yMax_)};
}

void PointwellWindow::ShowRange(const RangeTexts& texts) {
    xMin_->setText(QString::fromStdString(texts.xMin));
    xMax_->setText(QString::fromStdString(texts.xMax));
    yMin_->setText(QString::fromStdString(texts.yMin));
    yMax_->setText(QString::fromStdString(texts.yMax));
    // Marks the boxes again against the texts just written.
    ShowRangeFaults();
}

void PointwellWindow::ShowRangeFaults() {
    // CheckRange also judges the x range against the scan step, so a range too wide or too long
    // for the scan marks only the x boxes.
    const RangeFaults faults = CheckRange(ReadBoxes(), FunctionAnalysis::kScanStep);
    for (QLineEdit* box : {xMin_, xMax_})
        tools::MarkInvalid(*box, faults.x);
    for (QLineEdit* box : {yMin_, yMax_})
        tools::MarkInvalid(*box, faults.y);
}

void PointwellWindow::closeEvent(QCloseEvent* event) {
    // A close during an analysis is deferred. The request is recorded, the run is told to stop,
    // and the event is ignored; Run then closes the window once the analysis has unwound.
    if (solving_) {
        closeRequested_ = true;
        yield_.Cancel();
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void PointwellWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The layout is worked out in twips from the new pixel size. Only the graph and result groups
    // and their contents move; the input group keeps its design place.
    const ResizedLayout layout =
        LayoutForSize(platform::TwipsFromPixels(width()), platform::TwipsFromPixels(height()));
    graphGroup_->setGeometry(platform::PixelRect(layout.graphGroup));
    plot_->setGeometry(platform::PixelRect(layout.plot));
    evaluateGroup_->setGeometry(platform::PixelRect(layout.evaluateGroup));
    results_->setGeometry(platform::PixelRect(layout.table));
}

bool PointwellWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Leaving a range box cleans its text; the event still goes on, so the box loses focus as
    // usual.
    if (event->type() == QEvent::FocusOut && box != nullptr) CleanBox(*box);
    if (event->type() == QEvent::KeyPress && (box != nullptr || watched == formula_)) {
        const auto* press = static_cast<QKeyEvent*>(event);
        const bool enter = press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter;
        // The keypad's Enter runs too; Shift+Enter does not.
        if (enter && (press->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // Cleaned first, so the analysis reads the same text as it would after focus-out.
            if (box != nullptr) CleanBox(*box);
            Run(lastAnalysis_);
            // Consumed, so that the editor or box does not act on the Enter key itself.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PointwellWindow::CleanBox(QLineEdit& box) {
    // A text with a comma stays as typed, and ShowRangeFaults then marks it. Any other text is
    // replaced by its leading number written out, so anything typed after the number is dropped.
    box.setText(QString::fromStdString(CleanRangeText(Text(&box))));
    ShowRangeFaults();
}

}  // namespace analysis
