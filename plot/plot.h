#pragma once

#include "plot/plotenums.h"
#include "plot/plotproperties.h"
#include "plot/plotstorage.h"
#include "plot/render/decorationlayers.h"
#include "plot/render/olecolor.h"
#include "plot/render/plottransform.h"
#include "plot/render/renderguard.h"
#include "plot/render/renderhost.h"
#include "plot/render/rendersettings.h"
#include "plot/render/viewswitches.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QProgressBar;

namespace plot {
class PlotContextMenu;
}

// The two-dimensional graphing widget. A host stores equations, points, an inequality, a
// parametric curve and an integral, sets the view properties, and calls RePlot; nothing stored
// redraws by itself (except ClearEquations). Every picture is drawn from scratch on an image of its
// own and replaces the widget's picture when it is complete. Every formula is evaluated on the
// widget's engine: one of its own, or one it is handed.
class Plot : public QWidget, private plot::RenderHost {
    Q_OBJECT

  public:
    explicit Plot(QWidget* parent = nullptr);
    // A widget that evaluates on `engine` (a null one gives it an engine of its own).
    explicit Plot(std::shared_ptr<engine::SCForm> engine, QWidget* parent = nullptr);
    ~Plot() override;

    // --- Storing ---
    void AddInequalityEquation(const QString& Equation, double ColorLine, double ColorInq,
                               bool DoubleEquation = false, const QString& Equation2 = QString());
    void AddParametric(const QString& x, const QString& y, double tMin, double tMax,
                       ParaType Mode = ParaType::Cartesian, double Color = 0);
    void AddIntegral(const QString& Equation, double min, double max, double Color, bool TwoEquation = false,
                     const QString& Equation2 = QString());
    // An ID outside 1..200 shows the "Input Error - [0003]" box and changes nothing. A curve coloured by
    // its derivative's sign (Evaluate) shows values within EvaluateTolerance as 0.
    void AddEquation(int EquationID, const QString& Equation, double Color = 255,
                     bool AsymptoteFunction = false, zSolvedFor SolvedFor = zSolvedFor::SolvedForY,
                     bool PlotDerivative = false, bool ShowPoint = true, bool Evaluate = false,
                     EvaluateType Type = EvaluateType::FirstDerivative, double EvaluateTolerance = 0);
    // An ID outside 1..300 is ignored. Any Grid other than Cartesian reads (x, y) as radius and angle.
    void AddPoint(int ID, double x, double y, ParaType Grid = ParaType::Cartesian, double Color = 255,
                  bool Filled = false);
    // A Cartesian point past the numbered slots, drawn after them, for hosts that mark more points than
    // the slots hold; the points of ClearEquations clears it.
    void AppendPoint(double x, double y, double Color = 255, bool Filled = false);
    void ClearEquations(bool Equations, bool InequalityEquations = false, bool ParametricEquations = false,
                        bool Points = false, bool Integral = false);

    // --- Drawing ---
    // Renders the whole graph. Returns false, keeping the previous picture, when the range cannot
    // be drawn (zero width or height: "Division by zero"); the description is written when asked.
    bool RePlot(QString* description = nullptr);
    // Renders and writes a picture file: PNG (transparent background when TransparentBackground is
    // on), JPG at quality 100 or BMP; any other format renders and writes nothing. A screen redraw
    // that replaces the picture's render has it drawn anew. Returns whether the file was written,
    // with a description of a failure.
    bool SaveGraphAsPicture(const QString& Path, ImageFormat Format = ImageFormat{0},
                            QString* description = nullptr);
    // This widget's last completed render; a null image before the first.
    QImage Picture() const { return picture_; }

    // --- Range ---
    // The puts of the bounds in the order xMax, xMin, yMax, yMin.
    void SetRange(const plot::ViewRange& range);
    void SetRange(double xMin_, double xMax_, double yMin_, double yMax_) {
        SetRange({xMin_, xMax_, yMin_, yMax_});
    }
    // The puts of the default bounds, which a reset then returns to.
    void SetDefaultRange(const plot::ViewRange& range);
    void SetDefaultRange(double defXMin, double defXMax, double defYMin, double defYMax) {
        SetDefaultRange({defXMin, defXMax, defYMin, defYMax});
    }
    void ResetRangeToDefault();
    void ZoomIn();
    void ZoomOut();

    // The places of the host's own controls that lie over this widget (its corner buttons), in this
    // widget's pixels: the axes draw no number there. The next render takes them.
    void SetCoveredAreas(std::vector<QRect> areas) { hostCovered_ = std::move(areas); }

    QString GetDerivative(const QString& Equation) const;
    // Brings the context menu's check marks and zoom caption, and the coordinate label, in line with
    // the properties.
    void UpdateCommandbars();
    // The right-click menu; each item carries its command id.
    plot::PlotContextMenu& ContextMenu() const { return *contextMenu_; }
    // Acts on a context-menu command, then updates the menu and raises PopUpClick with the caption.
    void ContextMenu_Execute(int id, const QString& caption);

    // The pointer read-out for world (x, y): 5 decimals, halves to even, the user's decimal mark. Where
    // a pixel is xPixel (yPixel) world units wide (high) and 5 decimals do not tell neighbouring pixels
    // apart, as many as do, small numbers then written with an exponent (1.25E-300).
    static QString PointerReadout(double x, double y, double xPixel = 0, double yPixel = 0);
    // The path and format a name chosen in the save dialog gives: the format of its last suffix
    // (any case); a name without a picture suffix gets the selected filter's.
    static QString PictureFileName(const QString& chosen, const QString& selectedFilter, ImageFormat* format);
    // The same for a name that gets the suffix of `bare` when it has no picture suffix (PNG's when
    // `bare` is no picture format).
    static QString PictureFileName(const QString& chosen, ImageFormat bare, ImageFormat* format);

    // --- View switches: each is also a property of its own below. A put of the coordinates also shows
    // or hides the coordinate label and its menu mark at once. ---
    bool Shows(plot::ViewSwitch which) const { return props_.view[which]; }
    void setShows(plot::ViewSwitch which, bool on);

    // --- Properties (get: the property's name; put: set + name). Puts store, send PropertyChanged with
    // the bag key and never redraw. ---
    const plot::ViewRange& Range() const { return props_.range; }
    const plot::ViewRange& DefaultRange() const { return props_.defaultRange; }
    double xMin() const { return props_.range.xMin; }
    void setXMin(double value);
    double xMax() const { return props_.range.xMax; }
    void setXMax(double value);
    double yMin() const { return props_.range.yMin; }
    void setYMin(double value);
    double yMax() const { return props_.range.yMax; }
    void setYMax(double value);
    std::int16_t Quality() const { return props_.Quality; }
    void setQuality(std::int16_t value);
    engine::OleColor AxisColor() const { return props_.AxisColor; }
    void setAxisColor(engine::OleColor value);
    engine::OleColor BackgroundColor() const { return props_.BackgroundColor; }
    void setBackgroundColor(engine::OleColor value);
    bool ShowIntegral() const { return props_.ShowIntegral; }
    void setShowIntegral(bool value);
    bool ShowPopUpMenu() const { return props_.ShowPopUpMenu; }
    void setShowPopUpMenu(bool value);
    bool ShowMouseCordinate() const { return Shows(plot::ViewSwitch::Coordinates); }
    void setShowMouseCordinate(bool value) { setShows(plot::ViewSwitch::Coordinates, value); }
    std::int16_t PlotThickness() const { return props_.PlotThickness; }
    void setPlotThickness(std::int16_t value);
    ZoomAxis zoom() const { return props_.zoom; }
    void setZoom(ZoomAxis value);
    bool ShowGrid() const { return Shows(plot::ViewSwitch::Grid); }
    void setShowGrid(bool value) { setShows(plot::ViewSwitch::Grid, value); }
    bool ShowAxis() const { return Shows(plot::ViewSwitch::Axes); }
    void setShowAxis(bool value) { setShows(plot::ViewSwitch::Axes, value); }
    bool ShowTips() const { return Shows(plot::ViewSwitch::Ticks); }
    void setShowTips(bool value) { setShows(plot::ViewSwitch::Ticks, value); }
    // The property "Enabled": the user may pan with the mouse. The widget itself stays enabled.
    bool PanEnabled() const { return props_.PanEnabled; }
    void setPanEnabled(bool value);
    bool ShowNumbers() const { return Shows(plot::ViewSwitch::Numbers); }
    void setShowNumbers(bool value) { setShows(plot::ViewSwitch::Numbers, value); }
    bool ShowOuterFrame() const { return Shows(plot::ViewSwitch::Frame); }
    void setShowOuterFrame(bool value) { setShows(plot::ViewSwitch::Frame, value); }
    bool TransparentBackground() const { return props_.TransparentBackground; }
    void setTransparentBackground(bool value);
    double xMin_Default() const { return props_.defaultRange.xMin; }
    void setXMin_Default(double value);
    double xMax_Default() const { return props_.defaultRange.xMax; }
    void setXMax_Default(double value);
    double yMin_Default() const { return props_.defaultRange.yMin; }
    void setYMin_Default(double value);
    double yMax_Default() const { return props_.defaultRange.yMax; }
    void setYMax_Default(double value);
    LastType PlotType() const { return props_.PlotType; }
    void setPlotType(LastType value);  // also becomes the current plot type

    // --- Property bag of the host ---
    void InitProperties();
    void ReadProperties(const QVariantMap& bag);
    void WriteProperties(QVariantMap& bag);
    bool PropsLoaded() const { return propsLoaded_; }

    // --- What the widget holds ---
    const plot::PlotStorage& Storage() const { return storage_; }
    LastType CurrentPlotType() const { return currentPlotType_; }
    // The transform of this widget's last render or axes-only drawing.
    const plot::PlotTransform& Transform() const { return transform_; }

  signals:
    void PlotMouseMove(double x, double y, short Button);
    void FinishPloting();
    void PlottingProgress(double Progress);
    void PopUpClick(const QString& Control);
    // A property put or property-bag write changed the value under this key.
    void PropertyChanged(const QString& key);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    enum class RenderOutcome { Completed, Superseded, Failed };
    // The background of a render: on screen a transparent background shows the checkerboard; a
    // picture file holds it as transparency (Clear) or, where the format cannot, as the background
    // colour (Solid).
    enum class Backdrop { Screen, Clear, Solid };
    // Renders the graph when the range can be drawn and the renders of this widget are not nested too
    // deep; the description says why not. A render for a file has nothing lying over it and its text
    // sized for the picture.
    RenderOutcome RenderGraph(Backdrop backdrop, QString* description, bool forFile = false);
    // Renders once from the event loop; any number of asks before then give one render.
    void RedrawSoon();
    // The view settings a render starts with. Only a shown widget has places that its host's buttons
    // and the pointer read-out cover.
    plot::RenderSettings CurrentSettings(bool forFile = false) const;
    // The place the pointer read-out takes when it shows two lines of coordinates as long as a view
    // of everyday ranges gives.
    QRect ReadoutArea() const;
    // The axes-only picture of the first showing and of dragging: background, grid, axes, numbers.
    void DrawAxesStandalone();
    // Makes a completed render the widget's picture and shows it.
    void Publish(QImage image);
    // Shows a picture in the window without making it the widget's picture.
    void ShowOnScreen(QImage image);
    // Pixel buffers of replaced pictures are reused by the next render, which spares the system the
    // work of handing out fresh memory for every picture.
    void Recycle(QImage image);

    // --- What a render asks of this widget ---
    QObject& Owner() override { return *this; }
    plot::RenderSerial& Serial() override { return renderSerial_; }
    plot::RenderNesting& Nesting() override { return nesting_; }
    plot::PlotTransform LastTransform() const override { return transform_; }
    void TransformComputed(const plot::PlotTransform& transform) override { transform_ = transform; }
    void Progress(double progress) override;
    void ShowProgressBar(bool shown) override;
    void CurveFinished() override { emit FinishPloting(); }
    void ShowLive(const QImage& picture) override;
    bool ShowsLive(const QImage& picture) const override { return liveImage_ == &picture; }
    void KeepShown(QImage picture) override { ShowOnScreen(std::move(picture)); }
    plot::DecorationLayers& Decorations() override { return decorations_; }
    QImage TakeSpareImage() override { return std::exchange(spare_, QImage()); }
    std::shared_ptr<engine::SCForm> Engine() override { return engine_; }
    // One zoom step about the centre along the axes of zoom: in or out by the square root of 2.
    void Zoom(bool in);
    void Changed(const QString& key) { emit PropertyChanged(key); }
    // A range put and the value it stores.
    using RangePut = std::pair<void (Plot::*)(double), double>;
    // Makes the puts in their order. A PropertyChanged handler may delete this widget: false then, and
    // the caller must not touch it any more.
    bool PutInOrder(std::initializer_list<RangePut> puts);
    // The transform for pointer and zoom arithmetic: the last render's, or one computed now when
    // nothing has been drawn yet. False when the range cannot be mapped.
    bool PointerScales();
    void ShowZoomChoice(ZoomAxis axis);
    std::optional<engine::OleColor> PickColor(engine::OleColor current);
    void SaveDialog();
    void CopyToClipboard();

    std::shared_ptr<engine::SCForm> engine_;
    plot::PlotStorage storage_;
    plot::PlotProperties props_;
    LastType currentPlotType_ = LastType::yFunction;
    plot::ViewRange resetRange_;  // where a reset returns to: the last default range set
    bool propsLoaded_ = false;

    plot::PlotTransform transform_;
    plot::RenderSerial renderSerial_;  // numbers the renders and axes-only drawings
    plot::RenderNesting nesting_;
    bool redrawQueued_ = false;
    QImage picture_;                     // the last completed render
    QImage screen_;                      // what the window shows, unless a render shows itself while it draws
    const QImage* liveImage_ = nullptr;  // the picture of that render
    QImage spare_;
    plot::DecorationLayers decorations_;  // grid and axes of the last render, laid over the next ones

    // The range shifted by the pointer at the last left press; all 0 until the first one.
    plot::ViewRange dragAnchor_{0, 0, 0, 0};
    bool shownBefore_ = false;
    bool redrawWhenShown_ = false;  // a render stopped when the window closed
    std::vector<QRect> hostCovered_;

    plot::PlotContextMenu* contextMenu_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QLabel* coordinateLabel_ = nullptr;
};
