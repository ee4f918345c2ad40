/*
 * Builds the backstage page that saves a preview copy of the main graph, or of its 3D view, as a
 * JPG, PNG or BMP picture at a typed size. The constructor lays out the save buttons, the size
 * boxes with their unit lists, the option boxes with a line thickness box, and a scaled graphics
 * view holding the preview Plot and Terrain, then loads them from the main graph. StartUp defers
 * run to the event loop; run copies the main graph's range and options into the preview, applies
 * the size boxes and lets the host replay its input. Sizes go from box text through ChangeScale to
 * twips and then to pixels, and fitPreviewGroup scales the view so the preview fits the page while
 * the picture keeps its size.
 */
#include "app/dialogs/pictureexportpage.h"

#include "app/core/viewswitchcommands.h"
#include "app/dialogs/backstagebutton.h"
#include "app/dialogs/picturepagehost.h"
#include "app/dialogs/picturescale.h"
#include "engine/numbertext.h"
#include "platform/commandbars/commandicons.h"
#include "platform/keys/enterkey.h"
#include "platform/prompt/prompt.h"
#include "platform/twips.h"
#include "plot/plot.h"
#include "surface3d/terrain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <vector>

namespace dialogs {

namespace {

using platform::TwipsRect;

// The preview's place inside its group, and the group's margin around it, in twips.
constexpr double kPreviewLeft = 120;
constexpr double kPreviewTop = 300;
constexpr double kGroupMargin = 120;
// The least the preview is shown at where the page has little room, in pixels.
constexpr int kSmallestShownSide = 40;
// Left, top, width and height in twips, the order every TwipsRect on this page uses.
constexpr TwipsRect kPreviewGroup{4650, 390, 8145, 6255};

// Everything one format needs: its button's icon, caption, description and top in twips, and the
// titles and filter of the file dialog and of the prompts SavePicture shows.
struct SaveCommand {
    ImageFormat format;
    const char* icon;
    const char* title;
    const char* description;
    double top;
    const char* dialogTitle;
    const char* filter;
    const char* overwriteTitle;
    const char* errorTitle;
    const char* unknownErrorTitle;
};

// In the order of the buttons on the page.
constexpr SaveCommand kSaveCommands[] = {
    {ImageFormat::JPG, "picture-jpg", "Save as Jpg", "To publish it on internet", 120,
     "Save graph as JPG picture...", "JPG File (*.jpg);;All Files (*)", "Overwrite - [Msg-0004]",
     "Err-[0003]", "Err-[0004]"},
    {ImageFormat::PNG, "picture-png", "Save as PNG", "High quality format with transparency", 1320,
     "Save graph as PNG picture...", "PNG File (*.png);;All Files (*)", "Overwrite - [Msg-0003]",
     "Error - Err-[0001]", "Unknown Error - Err-[0002]"},
    {ImageFormat::BMP, "picture-bmp", "Save as BMP", "Large size bitmap format", 2520,
     "Save graph as Bitmap picture...", "Bitmap File (*.bmp);;All Files (*)", "Overwrite - [Msg-0002]",
     "Error - Err-[0005]", "Unknown Error - Err-[0006]"},
};

// One option box: its object name and caption, and how to read the option from a plot and set it
// on one.
struct DisplayOption {
    core::PictureOption box;
    std::function<bool(const Plot&)> get;
    std::function<void(Plot&, bool)> set;
};

// The transparent background's box stands before the tick marks' box.
constexpr plot::ViewSwitch kBackgroundBefore = plot::ViewSwitch::Ticks;

// Top down: the view switches the page offers, in the order of the switches, and the transparent
// background.
const std::vector<DisplayOption>& DisplayOptions() {
    // Built once, on the first call, from the view switch table. The transparent box goes in just
    // before the Ticks entry, whether or not that switch has a box of its own, so it is left out
    // entirely if no entry is Ticks.
    static const std::vector<DisplayOption> options = [] {
        std::vector<DisplayOption> built;
        for (const plot::ViewSwitchEntry& entry : plot::kViewSwitchTable) {
            if (entry.which == kBackgroundBefore) {
                built.push_back({{"chkTransparent", "&Transparent Background"},
                                 [](const Plot& plot) { return plot.TransparentBackground(); },
                                 [](Plot& plot, bool on) { plot.setTransparentBackground(on); }});
            }
            const core::PictureOption& box = core::CommandOf(entry.which).pictureOption;
            // Switches whose command has no picture option name get no box on this page.
            if (!box.name) continue;
            built.push_back({box, [which = entry.which](const Plot& plot) { return plot.Shows(which); },
                             [which = entry.which](Plot& plot, bool on) { plot.setShows(which, on); }});
        }
        return built;
    }();
    return options;
}

// The option boxes' tops in the group, in twips, as the page has always placed the first six;
// further boxes follow at the usual step. The thickness row comes below the last box.
constexpr double kOptionTops[] = {210, 630, 1050, 1500, 1920, 2310};
constexpr double kOptionStep = 420;
constexpr double kThicknessBelowOption = 450;
constexpr double kRowHeight = 435;

// Example: index 3 gives 1500 from the table; index 7 lies past the six placed tops and gives 2310
// + 2 × 420 = 3150.
constexpr double OptionTop(std::size_t index) {
    constexpr std::size_t kPlaced = std::size(kOptionTops);
    return index < kPlaced
               ? kOptionTops[index]
               : kOptionTops[kPlaced - 1] + static_cast<double>(index - kPlaced + 1) * kOptionStep;
}

// The line thickness range that the up/down buttons and setThickness keep to.
constexpr double kThinnest = 1;
constexpr double kThickest = 10;

// Converts the whole twips rectangle to pixels before placing the widget.
void Place(QWidget* widget, const TwipsRect& place) {
    widget->setGeometry(platform::PixelRect(place));
}

// A label at its natural size.
QLabel* Label(QWidget& parent, const QString& caption, double left, double top) {
    auto* label = new QLabel(caption, &parent);
    label->adjustSize();
    label->move(platform::PixelsFromTwips(left), platform::PixelsFromTwips(top));
    return label;
}

QFrame* Separator(QWidget& parent, QFrame::Shape shape, const TwipsRect& place) {
    auto* line = new QFrame(&parent);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    Place(line, place);
    return line;
}

QString NumberText(double value) {
    return QString::fromStdString(engine::NumberText(value));
}

double LeadingNumber(const QString& text) {
    return engine::LeadingNumber(text.toStdString());
}

double Twips(int pixels) {
    return platform::TwipsFromPixels(pixels);
}

}  // namespace

PictureExportPage::PictureExportPage(const Plot& mainPlot, PicturePageHost& host, QWidget* parent)
    : QWidget(parent), mainPlot_(mainPlot), host_(host) {
    setObjectName(QStringLiteral("pageSaveAsPicture"));
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
    // Created without a parent; setWidget gives it to the scroll area, so the page scrolls when it
    // is smaller than its content.
    content_ = new QWidget;
    scroll_->setWidget(content_);

    int index = 0;
    for (const SaveCommand& command : kSaveCommands) {
        auto* button =
            new BackstageButton(platform::CommandIcons::icon(QLatin1String(command.icon)),
                                QLatin1String(command.title), QLatin1String(command.description), content_);
        Place(button, {120, command.top, 3825, 1095});
        const ImageFormat format = command.format;
        // The format is captured by value, so each button saves in its own format.
        connect(button, &QAbstractButton::clicked, this, [this, format] { SavePicture(format); });
        saveButtons_[static_cast<std::size_t>(index++)] = button;
    }
    // The names go by position and rely on kSaveCommands keeping the order JPG, PNG, BMP.
    saveButtons_[0]->setObjectName(QStringLiteral("btnJpg"));
    saveButtons_[1]->setObjectName(QStringLiteral("btnPNG"));
    saveButtons_[2]->setObjectName(QStringLiteral("btnBMP"));
    // The order matters: the unit handlers and the option boxes' toggled handlers use plot_, and
    // fitPreviewGroup uses the options group and the Replot button, so every widget exists before
    // the load below runs.
    buildSizeControls(*content_);
    buildOptions(*content_);
    buildPreview(*content_);

    // The page's load.
    terrain_->StartEngine();
    // Changing both lists from cm to pixle fires onUnitChanged, which fills the boxes from the
    // preview's size in pixels; takeGraphSize then refills them at the graph's size.
    cmbScaleWidth_->setCurrentText(QStringLiteral("pixle"));
    cmbScaleHeight_->setCurrentText(QStringLiteral("pixle"));
    takeGraphSize();
    copyOptionsFrom(mainPlot_);
    fitPreviewGroup();
}

PictureExportPage::~PictureExportPage() {
    // Children are deleted only after this body ends, so a focus loss during their deletion would
    // otherwise call onThicknessLeft on a page that is already partly gone.
    txtThick_->disconnect(this);
}

void PictureExportPage::buildSizeControls(QWidget& content) {
    Separator(content, QFrame::HLine, {60, 4140, 4275, 165});
    Label(content, QStringLiteral("Size:"), 30, 3780);
    Label(content, QStringLiteral("Width:"), 120, 4350);
    Label(content, QStringLiteral("Height:"), 120, 4830);
    txtWidth_ = new QLineEdit(&content);
    txtWidth_->setObjectName(QStringLiteral("txtWidth"));
    Place(txtWidth_, {1170, 4320, 1455, 435});
    txtHeight_ = new QLineEdit(&content);
    txtHeight_->setObjectName(QStringLiteral("txtHeight"));
    Place(txtHeight_, {1170, 4830, 1455, 435});
    cmbScaleWidth_ = new QComboBox(&content);
    cmbScaleWidth_->setObjectName(QStringLiteral("cmbScaleWidth"));
    Place(cmbScaleWidth_, {2700, 4320, 915, 435});
    cmbScaleHeight_ = new QComboBox(&content);
    cmbScaleHeight_->setObjectName(QStringLiteral("cmbScaleHeight"));
    Place(cmbScaleHeight_, {2700, 4830, 915, 435});
    // Both lists start at cm before their handlers are connected, so no conversion runs while
    // plot_ does not exist yet.
    for (QComboBox* units : {cmbScaleWidth_, cmbScaleHeight_}) {
        units->addItems(PictureUnits());
        units->setCurrentText(QStringLiteral("cm"));
    }
    // A unit change rewrites the box from the preview's current size in the new unit, dropping any
    // text typed but not yet applied.
    connect(cmbScaleWidth_, &QComboBox::currentIndexChanged, this, [this] { onUnitChanged(true); });
    connect(cmbScaleHeight_, &QComboBox::currentIndexChanged, this, [this] { onUnitChanged(false); });

    auto* ok = new BackstageButton(QIcon(), QStringLiteral("OK"), QString(), &content);
    ok->setObjectName(QStringLiteral("btnOK"));
    Place(ok, {3690, 5370, 615, 375});
    connect(ok, &QAbstractButton::clicked, this, &PictureExportPage::ApplySize);
    // Enter in either size box acts as a click on OK, which applies both sides.
    platform::RunOnEnter(*this, {txtWidth_, txtHeight_}, [ok] { ok->click(); });
}

void PictureExportPage::buildOptions(QWidget& content) {
    Label(content, QStringLiteral("Options:"), 60, 5400);
    Separator(content, QFrame::HLine, {60, 5790, 4275, 165});
    grpOptions_ = new QGroupBox(&content);
    grpOptions_->setObjectName(QStringLiteral("grpOptions"));
    // The thickness row sits below the last option box. With six boxes, for example: OptionTop(5)
    // = 2310, plus 450 gives 2760, and the group is 2760 + 435 = 3195 twips tall.
    const double thicknessTop = OptionTop(std::size_t{kOptionCount} - 1) + kThicknessBelowOption;
    Place(grpOptions_, {60, 5970, 4305, thicknessTop + kRowHeight});
    for (int i = 0; i < kOptionCount; ++i) {
        const DisplayOption& option = DisplayOptions()[static_cast<std::size_t>(i)];
        auto* box = new QCheckBox(QLatin1String(option.box.caption), grpOptions_);
        box->setObjectName(QLatin1String(option.box.name));
        Place(box, {120, OptionTop(static_cast<std::size_t>(i)), 4125, kRowHeight});
        // The reference points into the static options vector and stays valid for the program's
        // life. The handler also runs when showOptionsOf changes a box's state, which replots the
        // preview.
        connect(box, &QCheckBox::toggled, this, [this, &option](bool on) {
            option.set(*plot_, on);
            plot_->RePlot();
        });
        options_[static_cast<std::size_t>(i)] = box;
    }
    Label(*grpOptions_, QStringLiteral("Line Thickness:"), 120, thicknessTop);
    txtThick_ = new QLineEdit(grpOptions_);
    txtThick_->setObjectName(QStringLiteral("txtThick"));
    Place(txtThick_, {1710, thicknessTop, 405, 375});
    btnUp_ = new QToolButton(grpOptions_);
    btnUp_->setObjectName(QStringLiteral("updownTickUp"));
    btnUp_->setArrowType(Qt::UpArrow);
    // The two arrow buttons split the 375 twip height of the box between them, 188 above and 187
    // below.
    Place(btnUp_, {2085, thicknessTop, 270, 188});
    btnDown_ = new QToolButton(grpOptions_);
    btnDown_->setObjectName(QStringLiteral("updownTickDown"));
    btnDown_->setArrowType(Qt::DownArrow);
    Place(btnDown_, {2085, thicknessTop + 188, 270, 187});
    connect(btnUp_, &QToolButton::clicked, this, [this] { stepThickness(1); });
    connect(btnDown_, &QToolButton::clicked, this, [this] { stepThickness(-1); });
    // editingFinished comes on Enter or when the box loses the focus.
    connect(txtThick_, &QLineEdit::editingFinished, this, &PictureExportPage::onThicknessLeft);
}

void PictureExportPage::buildPreview(QWidget& content) {
    backSep1_ = Separator(content, QFrame::VLine, {4320, 150, 165, 6945});
    pb_ = new QProgressBar(&content);
    pb_->setObjectName(QStringLiteral("PB"));
    pb_->setRange(0, 100);
    pb_->setValue(0);
    pb_->setTextVisible(false);
    Place(pb_, {4680, 60, 2535, 345});
    btnReplot_ = new QPushButton(QStringLiteral("Replot"), &content);
    btnReplot_->setObjectName(QStringLiteral("btnReplot"));
    Place(btnReplot_, {7260, 60, 1305, 345});
    grpPreview_ = new QGroupBox(QStringLiteral("Preview"), &content);
    grpPreview_->setObjectName(QStringLiteral("grpPreview"));
    Place(grpPreview_, kPreviewGroup);

    // The preview widgets are the picture's size; the view shows them scaled down to the room the
    // page has.
    view_ = new QGraphicsView(grpPreview_);
    view_->setObjectName(QStringLiteral("previewView"));
    view_->setFrameShape(QFrame::NoFrame);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view_->setRenderHint(QPainter::SmoothPixmapTransform);
    view_->setScene(new QGraphicsScene(view_));
    view_->move(platform::PixelsFromTwips(kPreviewLeft), platform::PixelsFromTwips(kPreviewTop));

    // No parent is given; addWidget below places the plot in a proxy widget owned by the scene,
    // and the same holds for the Terrain.
    plot_ = new Plot;
    plot_->setObjectName(QStringLiteral("Plot"));
    plot_->setQuality(100);
    plot_->setShowIntegral(true);
    plot_->setShowMouseCordinate(false);
    plot_->setShowPopUpMenu(false);
    plot_->setPanEnabled(false);
    // A starting size only; takeGraphSize and run replace it with the graph's size.
    plot_->resize(platform::PixelsFromTwips(3225), platform::PixelsFromTwips(3405));
    // The 3D preview lies over the graph's place and takes its size; it shows only for the 3D tab.
    terrain_ = new Terrain;
    terrain_->setObjectName(QStringLiteral("Terrain"));
    terrain_->hide();
    view_->scene()->addWidget(plot_);
    view_->scene()->addWidget(terrain_);
    connect(btnReplot_, &QPushButton::clicked, this, [this] { plot_->RePlot(); });
    // Progress that is not finite shows 0; other values are clamped to 0 to 100 and truncated, so
    // 42.9 shows 42 and 130 shows 100.
    const auto showProgress = [this](double progress) {
        pb_->setValue(std::isfinite(progress) ? static_cast<int>(std::clamp(progress, 0.0, 100.0)) : 0);
    };
    connect(plot_, &Plot::PlottingProgress, pb_, showProgress);
    connect(terrain_, &Terrain::Progress, pb_, showProgress);
}

// The preview at the graph's size, and the size boxes showing it in their units.
void PictureExportPage::takeGraphSize() {
    plot_->resize(mainPlot_.size());
    // The 3D view always takes the plot's geometry, so both previews have one size.
    terrain_->setGeometry(plot_->geometry());
    onUnitChanged(true);
    onUnitChanged(false);
}

// The option boxes show the graph's options, and the preview takes them.
void PictureExportPage::showOptionsOf(const Plot& from) {
    for (int i = 0; i < kOptionCount; ++i) {
        const DisplayOption& option = DisplayOptions()[static_cast<std::size_t>(i)];
        // The preview takes the option directly; setChecked then fires toggled, and with it a
        // replot, only when the box's state changes.
        option.set(*plot_, option.get(from));
        options_[static_cast<std::size_t>(i)]->setChecked(option.get(from));
    }
}

// The preview takes the graph's options and thickness, and the boxes show them.
void PictureExportPage::copyOptionsFrom(const Plot& from) {
    showOptionsOf(from);
    plot_->setPlotThickness(from.PlotThickness());
    // The box shows the thickness the preview holds after the set, not the raw value it was given.
    txtThick_->setText(QString::number(plot_->PlotThickness()));
}

void PictureExportPage::StartUp() {
    // A zero delay runs run once control is back in the event loop, after the page has been laid
    // out.
    QTimer::singleShot(0, this, &PictureExportPage::run);
}

void PictureExportPage::run() {
    plot_->setQuality(1);
    plot_->resize(mainPlot_.size());
    plot_->SetRange(mainPlot_.Range());
    // The options group hides on the 3D tab because its boxes and thickness act only on the graph
    // preview.
    const bool surface = host_.SurfaceTabSelected();
    terrain_->setVisible(surface);
    plot_->setVisible(!surface);
    grpOptions_->setVisible(!surface);
    // The first showing starts at the graph's size and thickness: the window is laid out by now,
    // and it was not when the page was loaded. Later showings keep what the user typed.
    if (shown_) {
        showOptionsOf(mainPlot_);
        // The resize above put the preview back at the graph's size; this applies the typed size
        // again. A side whose box holds no positive number keeps the graph's size.
        ApplySize();
    } else {
        copyOptionsFrom(mainPlot_);
        takeGraphSize();
        previewResized();
    }
    shown_ = true;
    plot_->setQuality(100);
    // The vertical separator follows the preview view's height.
    backSep1_->resize(backSep1_->width(), view_->height());
    host_.ReplayInto(*plot_, *terrain_);
}

void PictureExportPage::ApplySize() {
    applySide(true);
    applySide(false);
    previewResized();
}

void PictureExportPage::previewResized() {
    fitPreviewGroup();
    // While the 3D view is hidden only the preview group is fitted; otherwise the 3D view takes
    // the plot's new size and redraws.
    if (terrain_->isHidden()) return;
    terrain_->resize(plot_->size());
    terrain_->RefreshView();
}

// Example: "800" with pixle becomes ChangeScale("800pixle", "twip") = 12000 twips, which is then
// turned back into pixels for that side while the other side keeps its size.
void PictureExportPage::applySide(bool width) {
    QLineEdit* box = width ? txtWidth_ : txtHeight_;
    QComboBox* units = width ? cmbScaleWidth_ : cmbScaleHeight_;
    const double size = LeadingNumber(box->text());
    // The negated test also catches NaN, which fails every comparison.
    if (!(size > 0)) return;  // 0, below 0 or no number: the side stays
    const double twips = ChangeScale(NumberText(size) + units->currentText(), QStringLiteral("twip"));
    if (twips < kLargestPictureSide) {
        const int pixels = platform::PixelsFromTwips(twips);
        plot_->resize(width ? pixels : plot_->width(), width ? plot_->height() : pixels);
        return;
    }
    // A side exactly at the limit leaves the preview as it is and shows no message.
    if (twips == kLargestPictureSide) return;
    platform::prompt().message(this, width ? QStringLiteral("Msg - [0002]") : QStringLiteral("Msg - [0001]"),
                               width ? QStringLiteral("The Largest Width Length is: 50 cm")
                                     : QStringLiteral("The Largest Height Length is: 50 cm"),
                               platform::PromptIcon::Warning, platform::PromptButtons::Ok);
    // The unit is set before the text: switching the unit fires onUnitChanged, which rewrites the
    // box, so setting the text first would lose the 20.
    units->setCurrentText(QStringLiteral("cm"));
    box->setText(QStringLiteral("20"));
    // Both sides are applied again, not only the one that was reset.
    ApplySize();
}

void PictureExportPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitPreviewGroup();
}

// The preview is shown whole in the room right and below of its place on the page, scaled down
// where the picture is larger; the picture keeps its size.
void PictureExportPage::fitPreviewGroup() {
    // Example: a 1600×1200 picture with 800×900 of room gives scale min(1, 0.5, 0.75) = 0.5 and an
    // 800×600 view. With only 20×20 of room the scale would be 0.0125, but the floor of 40 / 1600
    // = 0.025 applies and the view is 40×30.
    const QSize picture = plot_->size();
    const int margin = platform::PixelsFromTwips(kGroupMargin) + 8;
    const QPoint at = grpPreview_->pos() + view_->pos();
    // The page's width less a scroll bar, which shows where the options are taller than the page.
    const int bar = scroll_->verticalScrollBar()->sizeHint().width();
    // The room can be zero or negative on a narrow page; the floor on the scale below still keeps
    // the preview visible.
    const QSize room(scroll_->width() - bar - at.x() - margin, scroll_->height() - at.y() - margin);
    double scale = std::min({1.0, double(room.width()) / std::max(1, picture.width()),
                             double(room.height()) / std::max(1, picture.height())});
    scale = std::max(scale, double(kSmallestShownSide) / std::max({1, picture.width(), picture.height()}));
    view_->setTransform(QTransform::fromScale(scale, scale));
    // The scene rect is the picture's full size, so the scaled view shows exactly the whole
    // preview.
    view_->setSceneRect(0, 0, picture.width(), picture.height());
    const QSize shown(std::max(1, static_cast<int>(std::ceil(picture.width() * scale))),
                      std::max(1, static_cast<int>(std::ceil(picture.height() * scale))));
    view_->resize(shown);
    grpPreview_->resize(view_->x() + shown.width() + platform::PixelsFromTwips(kGroupMargin),
                        view_->y() + shown.height() + platform::PixelsFromTwips(kGroupMargin));
    // The page holds the preview, the options and the Replot button whole, however small the preview.
    const QRect options = grpOptions_->geometry();
    // The content grows to hold every part whole, and the scroll area's bars take over when the
    // page is smaller.
    content_->resize(
        std::max({grpPreview_->geometry().right(), options.right(), btnReplot_->geometry().right()}) + 8,
        std::max(grpPreview_->geometry().bottom(), options.bottom()) + 8);
}

void PictureExportPage::onUnitChanged(bool width) {
    QLineEdit* box = width ? txtWidth_ : txtHeight_;
    const QString unit = (width ? cmbScaleWidth_ : cmbScaleHeight_)->currentText();
    // The preview's pixels are turned into twips and then written as text in the chosen unit.
    box->setText(SizeText(Twips(width ? plot_->width() : plot_->height()), unit));
}

void PictureExportPage::stepThickness(int step) {
    const double value = LeadingNumber(txtThick_->text());
    // A step only changes the text while it stays within 1 to 10: at "10" the up button leaves it
    // alone, and "3.5" goes to "4.5". The value is then applied either way.
    if ((step > 0 && value < kThickest) || (step < 0 && value > kThinnest))
        txtThick_->setText(NumberText(value + step));
    setThickness(LeadingNumber(txtThick_->text()));
}

void PictureExportPage::onThicknessLeft() {
    // Rewrites the box with just its leading number before applying it.
    txtThick_->setText(NumberText(LeadingNumber(txtThick_->text())));
    setThickness(LeadingNumber(txtThick_->text()));
}

// A thickness outside 1 to 10 puts the preview's own back into the box.
void PictureExportPage::setThickness(double value) {
    // The negated test also sends NaN to the preview's current thickness.
    if (!(value >= kThinnest && value <= kThickest)) {
        txtThick_->setText(QString::number(plot_->PlotThickness()));
        value = plot_->PlotThickness();
    }
    // nearbyint rounds in the current rounding mode, to nearest and ties to even by default, so
    // 4.5 becomes 4 and 2.5 becomes 2.
    plot_->setPlotThickness(static_cast<std::int16_t>(std::nearbyint(value)));
    plot_->RePlot();
}

void PictureExportPage::SavePicture(ImageFormat format) {
    const SaveCommand* command = nullptr;
    for (const SaveCommand& c : kSaveCommands) {
        // Finds the format's command; a format that is not in the table saves nothing.
        if (c.format == format) command = &c;
    }
    if (!command) return;
    platform::Prompt& prompt = platform::prompt();
    QString path;
    // Asks again after a No to overwriting, starting from the rejected path; an empty choice
    // (cancel) ends without saving.
    for (;;) {
        const QString chosen = prompt.saveFileName(this, QLatin1String(command->dialogTitle), path,
                                                   QLatin1String(command->filter), nullptr);
        if (chosen.isEmpty()) return;
        ImageFormat named = format;  // the file is written in the page's format whatever its suffix
        path = Plot::PictureFileName(chosen, format, &named);
        if (!QFileInfo::exists(path)) break;
        if (prompt.message(this, QLatin1String(command->overwriteTitle),
                           QStringLiteral("The file is already exist, overwrite?"),
                           platform::PromptIcon::Question,
                           platform::PromptButtons::YesNo) == platform::PromptAnswer::Yes)
            break;
    }
    QString description;
    // A hidden graph preview means the 3D tab is selected, so the 3D view is saved instead.
    const bool saved = plot_->isHidden()
                           ? terrain_->SaveSurfaceAsPicture(path, static_cast<int>(format), &description)
                           : plot_->SaveGraphAsPicture(path, format, &description);
    // A failure without its own description still gets a message. A description that comes with a
    // success is shown too.
    if (!saved && description.isEmpty()) description = QStringLiteral("The picture could not be written.");
    if (!description.isEmpty()) {
        prompt.message(this, QLatin1String(command->errorTitle), description, platform::PromptIcon::Warning,
                       platform::PromptButtons::Ok);
    }
    // Checked apart from the above, so a missing file shows this second message even after the
    // first.
    if (!QFileInfo::exists(path)) {
        prompt.message(this, QLatin1String(command->unknownErrorTitle),
                       QStringLiteral("Could not save the file.\nPlease contact us to fix it."),
                       platform::PromptIcon::Critical, platform::PromptButtons::Ok);
    }
}

}  // namespace dialogs
