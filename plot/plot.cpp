/*
 * Implements the graphing widget's storing, rendering, picture handling and range puts. The Add
 * calls write records into storage_ and set currentPlotType_, which picks what RenderGraph draws.
 * RePlot and RedrawSoon lead to RenderGraph, which draws background, grid, axes, the chosen
 * curves, the integral and the points on a PlotRender, then hands the finished image to Publish.
 * Publish and ShowOnScreen swap images into picture_ and screen_ and pass freed buffers to
 * Recycle. paintEvent shows screen_, or the live image while a render shows itself.
 */
#include "plot/plot.h"

#include "engine/derivative.h"
#include "engine/scripthost.h"
#include "platform/prompt/prompt.h"
#include "plot/curves/equationdrawing.h"
#include "plot/curves/inequalitydrawing.h"
#include "plot/curves/integraldrawing.h"
#include "plot/curves/parametricdrawing.h"
#include "plot/curves/pointdrawing.h"
#include "plot/plotcontextmenu.h"
#include "plot/render/axesdrawing.h"
#include "plot/render/plotrender.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>

#include <algorithm>
#include <cmath>

Plot::Plot(QWidget* parent) : Plot(nullptr, parent) {}

// A null engine gives this widget an engine of its own. Formulas, derivatives included, then
// evaluate there.
Plot::Plot(std::shared_ptr<engine::SCForm> engine, QWidget* parent)
    : QWidget(parent), engine_(engine ? std::move(engine) : std::make_shared<engine::SCForm>()) {
    // The bar stays hidden until a render asks for it through ShowProgressBar.
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("PB"));
    progressBar_->setTextVisible(false);
    progressBar_->setRange(0, 100);
    progressBar_->hide();

    coordinateLabel_ = new QLabel(QStringLiteral("x: 0.0000"), this);
    coordinateLabel_->setObjectName(QStringLiteral("lblXY"));
    QFont labelFont;
    labelFont.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    labelFont.setPointSize(12);
    coordinateLabel_->setFont(labelFont);
    // Mouse events pass through the label to the widget, so the read-out never blocks panning or
    // the menu.
    coordinateLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    coordinateLabel_->move(12, 0);
    // Tracking delivers move events with no button held, which the pointer read-out needs.
    setMouseTracking(true);

    contextMenu_ = new plot::PlotContextMenu(this);
    connect(contextMenu_, &plot::PlotContextMenu::Executed, this, &Plot::ContextMenu_Execute);
    // Brings the menu's marks and the label in line with the default properties from the start.
    UpdateCommandbars();
}

Plot::~Plot() = default;

// --- Storing ---

void Plot::AddInequalityEquation(const QString& Equation, double ColorLine, double ColorInq,
                                 bool DoubleEquation, const QString& Equation2) {
    // The inequality record is edited field by field in place. The parametric and integral records
    // are replaced whole.
    plot::InequalityRecord& record = storage_.inequality;
    record.InqEquation = Equation;
    record.InqColorLine = plot::OleColorFromDouble(ColorLine);
    record.InqColorInq = plot::OleColorFromDouble(ColorInq);
    record.InqDouble = DoubleEquation;
    record.InqEquation2 = Equation2;
    // From now on, only the inequality is drawn among the curve types; equation slots stay stored
    // but unused.
    currentPlotType_ = LastType::Inequality;
}

void Plot::AddParametric(const QString& x, const QString& y, double tMin, double tMax, ParaType Mode,
                         double Color) {
    storage_.parametric = plot::ParametricRecord{x, y, tMin, tMax, plot::OleColorFromDouble(Color), Mode};
    currentPlotType_ = LastType::Parametric;
}

void Plot::AddIntegral(const QString& Equation, double min, double max, double Color, bool TwoEquation,
                       const QString& Equation2) {
    // The plot type is left as it is; RenderGraph draws the integral only with ShowIntegral on and
    // equations as the current type.
    storage_.integral =
        plot::IntegralRecord{Equation, Equation2, min, max, plot::OleColorFromDouble(Color), TwoEquation};
}

void Plot::AddEquation(int EquationID, const QString& Equation, double Color, bool AsymptoteFunction,
                       zSolvedFor SolvedFor, bool PlotDerivative, bool ShowPoint, bool Evaluate,
                       EvaluateType Type, double EvaluateTolerance) {
    if (EquationID < 1 || EquationID > plot::PlotStorage::EquationCount) {
        platform::showMessage(this, QStringLiteral("Input Error - [0003]"),
                              QStringLiteral("Equation ID must be posative number and smaller than 200."),
                              platform::PromptIcon::Warning);
        return;
    }
    // The plot type changes only after the ID passed its check.
    currentPlotType_ = LastType::yFunction;
    const engine::OleColor color = plot::OleColorFromDouble(Color);
    storage_.Equation(EquationID) =
        plot::EquationRecord{Equation, color, AsymptoteFunction, SolvedFor, PlotDerivative, ShowPoint,
                             Evaluate, Type,  EvaluateTolerance};
}

void Plot::AddPoint(int ID, double x, double y, ParaType Grid, double Color, bool Filled) {
    // An ID out of range is dropped silently, unlike AddEquation, which shows a message.
    if (ID < 1 || ID > plot::PlotStorage::PointCount) return;
    plot::PointRecord& point = storage_.Point(ID);
    if (Grid == ParaType::Cartesian) {
        point.PointX = x;
        point.PointY = y;
    } else {
        // Polar input is read as radius x and angle y in radians. For example, (2, π/2) is stored
        // as about (0, 2).
        point.PointX = x * std::cos(y);
        point.PointY = x * std::sin(y);
    }
    point.PointColor = plot::OleColorFromDouble(Color);
    point.PointFilled = Filled;
    // RenderGraph draws only numbered slots marked used.
    point.PointUsed = true;
}

void Plot::AppendPoint(double x, double y, double Color, bool Filled) {
    // Appended points are drawn after the numbered slots, whatever the plot type.
    storage_.morePoints.push_back({x, y, plot::OleColorFromDouble(Color), Filled, true});
}

void Plot::ClearEquations(bool Equations, bool InequalityEquations, bool ParametricEquations, bool Points,
                          bool Integral) {
    if (Equations) storage_.ClearEquationSlots();
    if (InequalityEquations) storage_.ClearInequality();
    if (ParametricEquations) storage_.ClearParametric();
    if (Points) storage_.ClearPointSlots();
    if (Integral) storage_.ClearIntegral();
    // Every call sets the type to nothing, whatever it clears. Stored curves that were kept are
    // therefore not drawn until a type is set again.
    currentPlotType_ = LastType::PlotNothing;
    RePlot();
}

// --- Drawing ---

bool Plot::RePlot(QString* description) {
    // Renders nested too deep inside each other's yields give way to one redraw afterwards.
    if (nesting_.Full()) {
        // The widget reports success, because the queued redraw will draw the graph once the
        // nested renders unwind.
        RedrawSoon();
        return true;
    }
    // A superseded render counts as success; only a failed one returns false.
    return RenderGraph(Backdrop::Screen, description) != RenderOutcome::Failed;
}

void Plot::RedrawSoon() {
    // Asks that come before the timer fires collapse into one render.
    if (redrawQueued_) return;
    redrawQueued_ = true;
    // With `this` as the context, the call is dropped if the widget is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // The flag is cleared before RePlot, so a RePlot that must queue again can do so.
        redrawQueued_ = false;
        RePlot();
    });
}

plot::RenderSettings Plot::CurrentSettings(bool forFile) const {
    plot::RenderSettings settings;
    settings.range = props_.range;
    settings.quality = props_.Quality;
    settings.thickness = props_.PlotThickness;
    settings.axisColor = props_.AxisColor;
    settings.backgroundColor = props_.BackgroundColor;
    settings.view = props_.view;
    settings.transparentBackground = props_.TransparentBackground;
    settings.showLive = props_.PanEnabled;
    settings.forFile = forFile;
    // Pictures for a file, and hidden widgets, get no covered areas, so their axes write numbers
    // everywhere.
    if (forFile || !isVisible()) return settings;
    for (const QRect& area : hostCovered_)
        settings.covered.emplace_back(area);
    if (props_.view[plot::ViewSwitch::Coordinates]) settings.covered.emplace_back(ReadoutArea());
    return settings;
}

Plot::RenderOutcome Plot::RenderGraph(Backdrop backdrop, QString* description, bool forFile) {
    if (nesting_.Full()) {
        if (description) *description = QStringLiteral("The graph is already being drawn");
        return RenderOutcome::Failed;
    }
    // The scope object is held until RenderGraph returns, on every path, the early returns
    // included.
    const plot::RenderNesting::Scope nesting(this, nesting_);
    plot::PlotRender render(*this, CurrentSettings(forFile), width(), height(), backdrop == Backdrop::Clear,
                            true);
    // A range that cannot be mapped onto the picture is refused before anything is drawn.
    if (!render.ComputeScales(description)) return RenderOutcome::Failed;
    // The flag is true only for an on-screen render with TransparentBackground; a Clear render
    // passes false here.
    plot::PaintBackground(render, props_.TransparentBackground && backdrop == Backdrop::Screen,
                          props_.BackgroundColor);
    // Grid and axes are drawn first, so every curve lies over them.
    plot::DrawGrid(render);
    plot::DrawAxes(render, false);

    // Each drawing routine may yield to the event loop; after it, this widget may be gone or a newer
    // render may have started, and then nothing of this one is published.
    switch (currentPlotType_) {
        case LastType::yFunction:
            for (int id = 1; id <= plot::PlotStorage::EquationCount; ++id) {
                // The slot is copied, because the drawing may yield and a handler may change the
                // stored slot meanwhile. The inequality, parametric and integral records below are
                // copied for the same reason.
                const plot::EquationRecord slot = storage_.Equation(id);
                if (slot.EqText.isEmpty()) continue;
                plot::DrawEquation(render, slot);
                // Checked after each equation, so a superseded render stops before drawing the
                // remaining slots.
                if (!render.IsCurrent()) return RenderOutcome::Superseded;
            }
            break;
        case LastType::Inequality:
            plot::DrawInequality(render, plot::InequalityRecord(storage_.inequality));
            break;
        case LastType::Parametric:
            plot::DrawParametric(render, plot::ParametricRecord(storage_.parametric));
            break;
        default:
            break;
    }
    if (!render.IsCurrent()) return RenderOutcome::Superseded;
    if (props_.ShowIntegral && currentPlotType_ == LastType::yFunction) {
        plot::DrawIntegral(render, plot::IntegralRecord(storage_.integral));
        if (!render.IsCurrent()) return RenderOutcome::Superseded;
    }
    // Points come last and lie over every curve and the integral.
    for (int id = 1; id <= plot::PlotStorage::PointCount; ++id) {
        const plot::PointRecord& point = storage_.Point(id);
        if (point.PointUsed) plot::DrawPoint(render, point);
    }
    for (const plot::PointRecord& point : storage_.morePoints)
        plot::DrawPoint(render, point);
    // A render reaches Publish only if it completed and was still current after its last curve
    // check.
    Publish(render.surface().TakeImage());
    return RenderOutcome::Completed;
}

void Plot::DrawAxesStandalone() {
    plot::PlotRender render(*this, CurrentSettings(), width(), height(), false, false);
    // The axes are drawn with `true`, where RenderGraph passes false.
    render.ComputeScales();  // a range that cannot be mapped keeps the last scales
    plot::DrawAxes(render, true);
}

void Plot::Progress(double progress) {
    // The bar shows only while an implicit curve is drawn; its value matters only then.
    if (!progressBar_->isHidden() && std::isfinite(progress))
        progressBar_->setValue(static_cast<int>(std::clamp(progress, 0.0, 100.0)));
    // The signal is sent for every report, even a non-finite one and even while the bar is hidden.
    emit PlottingProgress(progress);
}

void Plot::ShowProgressBar(bool shown) {
    progressBar_->setVisible(shown);
}

void Plot::ShowLive(const QImage& picture) {
    // Only the address is kept. paintEvent reads through it until ShowOnScreen clears it, so the
    // render's picture must outlive that.
    liveImage_ = &picture;
    update();
}

void Plot::Publish(QImage image) {
    // Since QImage shares its data, screen_ usually shares the old picture_. That old picture is
    // then not detached, so Recycle skips it.
    Recycle(std::exchange(picture_, std::move(image)));
    ShowOnScreen(picture_);
}

void Plot::ShowOnScreen(QImage image) {
    liveImage_ = nullptr;
    // Once picture_ holds the new image, the old screen_ shares with nothing and can be recycled.
    Recycle(std::exchange(screen_, std::move(image)));
    update();
}

void Plot::Recycle(QImage image) {
    // Only a buffer no other image shares is kept, replacing any earlier spare.
    if (!image.isNull() && image.isDetached()) spare_ = std::move(image);
}

void Plot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QImage& shown = liveImage_ ? *liveImage_ : screen_;
    // Before the first picture, the widget shows the plain background colour.
    if (shown.isNull()) {
        painter.fillRect(rect(), plot::ToQColor(props_.BackgroundColor));
        return;
    }
    // A picture of another size is the last one, stretched until the graph is drawn at its new size.
    if (shown.size() == size()) {
        painter.drawImage(0, 0, shown);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), shown);
    }
}

// --- Range ---

bool Plot::PutInOrder(std::initializer_list<RangePut> puts) {
    // The QPointer turns null when the widget is destroyed, including from inside a put's signal
    // handler.
    const QPointer<Plot> self(this);
    for (const auto& [put, value] : puts) {
        (this->*put)(value);
        // The remaining puts are skipped, and the caller must not touch the widget.
        if (!self) return false;
    }
    return true;
}

void Plot::SetRange(const plot::ViewRange& range) {
    // The result is ignored, since nothing follows the puts here.
    PutInOrder({{&Plot::setXMax, range.xMax},
                {&Plot::setXMin, range.xMin},
                {&Plot::setYMax, range.yMax},
                {&Plot::setYMin, range.yMin}});
}

void Plot::SetDefaultRange(const plot::ViewRange& range) {
    if (!PutInOrder({{&Plot::setXMin_Default, range.xMin},
                     {&Plot::setXMax_Default, range.xMax},
                     {&Plot::setYMin_Default, range.yMin},
                     {&Plot::setYMax_Default, range.yMax}})) {
        return;
    }
    // The reset target is what the puts stored in props_, not the arguments themselves.
    resetRange_ = props_.defaultRange;
}

void Plot::ResetRangeToDefault() {
    if (PutInOrder({{&Plot::setXMin, resetRange_.xMin},
                    {&Plot::setXMax, resetRange_.xMax},
                    {&Plot::setYMin, resetRange_.yMin},
                    {&Plot::setYMax, resetRange_.yMax}})) {
        // The graph is redrawn only if the widget survived every put.
        RePlot();
    }
}

QString Plot::GetDerivative(const QString& Equation) const {
    // This uses this widget's engine_, not the shared singleton that SampleFormula compiles on.
    return QString::fromStdString(engine::Derivative(Equation.toStdString(), *engine_));
}
