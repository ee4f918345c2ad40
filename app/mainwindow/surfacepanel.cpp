/*
 * Builds the 3D input tab: a tab widget with function, polar and parametric pages, then a shared
 * row with the grid combo, the zoom box and its OK button, and a tip. read copies every input into
 * a ProjectSurface and write puts one back. While write runs, writing_ is set and the page, grid
 * and formula handlers skip their redraw, so loading a project does not replot once per field. The
 * zoom box colours itself and shows OK while its text is valid, onZoomLeft rewrites the text on
 * leaving, and OK redraws the whole view.
 */
#include "app/mainwindow/surfacepanel.h"

#include "app/mainwindow/focushold.h"
#include "app/mainwindow/functionrow.h"
#include "app/mainwindow/inputpanelhost.h"
#include "app/mainwindow/panelwidgets.h"
#include "app/mainwindow/zoomrule.h"
#include "platform/colorpicker/colorpicker.h"
#include "platform/mathedit/mathedit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace mainwindow {

namespace {

// Index into SurfaceGridTexts selected when the panel is built.
constexpr int kDefaultGridIndex = 2;

}  // namespace

SurfacePanel::SurfacePanel(QWidget& page, InputPanelsHost& host) : QObject(&page), host_(host) {
    // This must stay the page's layout: buildCommon casts page.layout() back to QVBoxLayout to add
    // its row below the tabs.
    auto* layout = new QVBoxLayout(&page);
    pages_ = new QTabWidget(&page);
    pages_->setObjectName(QStringLiteral("Tab_3D"));
    for (const char* caption : {"Function", "Polar", "Parametric"})
        pages_->addTab(new QWidget, QLatin1String(caption));
    buildFunctionPage(*pages_->widget(0));
    buildPolarPage(*pages_->widget(1));
    buildParametricPage(*pages_->widget(2));
    layout->addWidget(pages_);
    // Runs after the tabs are added so the grid and zoom row and the tip sit below them, and
    // before the stretch that keeps everything at the top.
    buildCommon(page);
    layout->addStretch();
    connect(pages_, &QTabWidget::currentChanged, this, [this] {
        // write sets the page last while writing_ is on, so a loaded project neither marks itself
        // modified nor redraws from here.
        if (writing_) return;
        host_.MarkModified();
        host_.ReplotAll();
    });

    // The 3D view follows every formula the user enters (the insert dialog's Insert included).
    for (int number = 1; number <= 5; ++number) {
        platform::MathEdit* editor = field(number);
        connect(editor, &platform::MathEdit::textChanged, this, [this, editor] {
            host_.MarkModified();
            // The project is marked modified on every change; the redraw is held back while write
            // runs or when the editor carries kProgramChangeTag.
            if (!writing_ && editor->tag() != QLatin1String(kProgramChangeTag)) host_.ReplotAll();
        });
    }
}

platform::MathEdit* SurfacePanel::field(int number) const {
    // Looked up at number - 1: 1 is function_, 2 polar_, and 3 to 5 the parametric x, y and z
    // editors.
    const std::array<platform::MathEdit*, 5> fields{function_, polar_, parametric_[0], parametric_[1],
                                                    parametric_[2]};
    return number >= 1 && number <= 5 ? fields[static_cast<size_t>(number - 1)] : nullptr;
}

// Two rows of "caption box caption box" from firstRow down, in the order given.
void SurfacePanel::boundBoxes(QWidget& page, QGridLayout& layout, int firstRow,
                              const std::array<BoundBox, 4>& boxes) {
    for (int i = 0; i < 4; ++i) {
        const BoundBox& bound = boxes[i];
        // box is a reference to the panel's member, so this fills thetaMin_, uMin_ and the others
        // even though boxes is const.
        bound.box = MarkingBox(page, bound.name, bound.text, host_);
        // Example with firstRow 2: box 0 goes to row 2, columns 0 and 1; box 1 to row 2, columns 2
        // and 3; boxes 2 and 3 to row 3.
        const int row = firstRow + i / 2;
        const int column = (i % 2) * 2;
        layout.addWidget(Label(page, bound.caption), row, column);
        layout.addWidget(bound.box, row, column + 1);
    }
}

void SurfacePanel::buildFunctionPage(QWidget& page) {
    auto* layout = new QVBoxLayout(&page);
    // The last argument is the number field() gives this editor; the polar and parametric fields
    // pass 2 and 3 to 5.
    function_ = FormulaField(page, "mth_3D_Function", QStringLiteral("z=x+y"), host_, kSurfaceInput, 1);
    layout->addWidget(Label(page, QStringLiteral("Input the equation:")));
    layout->addWidget(function_);
    layout->addWidget(Label(page, QStringLiteral(" f(z,x,y) = g(z,x,y)")));
    layout->addStretch();
}

void SurfacePanel::buildPolarPage(QWidget& page) {
    auto* layout = new QGridLayout(&page);
    polar_ =
        FormulaField(page, "mth_3D_Polar", QStringLiteral("2*f..var..symb+q..symb"), host_, kSurfaceInput, 2);
    layout->addWidget(Label(page, QStringLiteral("Input the polar equation:")), 0, 0, 1, 4);
    layout->addWidget(Label(page, QStringLiteral("r=")), 1, 0);
    layout->addWidget(polar_, 1, 1, 1, 3);
    boundBoxes(page, *layout, 2,
               {{{QStringLiteral("\u03B8 min:"), "txt_thetaMin", QStringLiteral("-2*pi"), thetaMin_},
                 {QStringLiteral("\u03B8 max:"), "txt_thetaMax", QStringLiteral("2*pi"), thetaMax_},
                 {QStringLiteral("\u03C6 min:"), "txt_phiMin", QStringLiteral("0"), phiMin_},
                 {QStringLiteral("\u03C6 max:"), "txt_phiMax", QStringLiteral("pi"), phiMax_}}});
    // Rows 0 to 3 hold the heading, the r= row and the two range rows; row 4 takes the spare
    // height.
    layout->setRowStretch(4, 1);
}

void SurfacePanel::buildParametricPage(QWidget& page) {
    auto* layout = new QGridLayout(&page);
    layout->addWidget(Label(page, QStringLiteral("Input the parametric equation.")), 0, 0, 1, 4);
    static constexpr const char* kNames[] = {"mth_3D_Para_x", "mth_3D_Para_y", "mth_3D_Para_z"};
    static constexpr const char* kMarkups[] = {"u", "u*v", "u+v"};
    static constexpr const char* kCaptions[] = {"x(u,v)=", "y(u,v)=", "z(u,v)="};
    for (int i = 0; i < 3; ++i) {
        parametric_[i] =
            FormulaField(page, kNames[i], QLatin1String(kMarkups[i]), host_, kSurfaceInput, 3 + i);
        layout->addWidget(Label(page, QLatin1String(kCaptions[i])), 1 + i, 0);
        layout->addWidget(parametric_[i], 1 + i, 1, 1, 3);
    }
    boundBoxes(page, *layout, 4,
               {{{QStringLiteral("u min:"), "txt_3D_uMin", QStringLiteral("0"), uMin_},
                 {QStringLiteral("u max:"), "txt_3D_uMax", QStringLiteral("2"), uMax_},
                 {QStringLiteral("v min:"), "txt_3D_vMin", QStringLiteral("0"), vMin_},
                 {QStringLiteral("v max:"), "txt_3D_vMax", QStringLiteral("2"), vMax_}}});
    // Rows 1 to 3 hold the three formulas and rows 4 and 5 the ranges, so row 6 takes the spare
    // height.
    layout->setRowStretch(6, 1);
}

void SurfacePanel::buildCommon(QWidget& page) {
    auto* row = new QHBoxLayout;
    grid_ = Combo(page, "cmb3DGrid", core::SurfaceGridTexts(), kDefaultGridIndex);
    connect(grid_, &QComboBox::currentIndexChanged, this, [this] {
        host_.MarkModified();
        // The project is marked modified even while write runs; only the redraw is skipped then.
        if (!writing_) host_.ReplotAll();
    });
    zoom_ = new QLineEdit(QStringLiteral("1"), &page);
    zoom_->setObjectName(QStringLiteral("txt3DZoom"));
    zoom_->setMaximumWidth(60);
    zoomOk_ = new QPushButton(QStringLiteral("&OK"), &page);
    zoomOk_->setObjectName(QStringLiteral("btnOK"));
    // onZoomChanged shows it once the zoom text is valid.
    zoomOk_->hide();
    row->addWidget(grid_);
    row->addSpacing(12);
    row->addWidget(Label(page, QStringLiteral("Zoom:")));
    row->addWidget(zoom_);
    row->addWidget(zoomOk_);
    row->addStretch();
    // Relies on the QVBoxLayout the constructor set on page.
    static_cast<QVBoxLayout*>(page.layout())->addLayout(row);

    QLabel* tip = Label(
        page,
        QStringLiteral("Tip: Use Left Click to Rotate on x,y axis, and Right Click to rotate on z axis."),
        "lbl_3D_Tip");
    tip->setWordWrap(true);
    page.layout()->addWidget(tip);

    connect(zoom_, &QLineEdit::textChanged, this, &SurfacePanel::onZoomChanged);
    HoldFocusWhileInvalid(
        zoom_, [this] { return ZoomTextValid(zoom_->text()); }, [this] { onZoomLeft(); });
    connect(zoomOk_, &QPushButton::clicked, this, &SurfacePanel::onZoomOk);
}

core::ProjectSurface SurfacePanel::read() const {
    core::ProjectSurface tab;
    // The selected page index: 0 function, 1 polar, 2 parametric.
    tab.tab = pages_->currentIndex();
    tab.zoom = zoom_->text();
    tab.grid = grid_->currentText();
    tab.function = function_->text();
    tab.polar = polar_->text();
    tab.paraX = parametric_[0]->text();
    tab.paraY = parametric_[1]->text();
    tab.paraZ = parametric_[2]->text();
    tab.thetaMin = thetaMin_->text();
    tab.thetaMax = thetaMax_->text();
    tab.phiMin = phiMin_->text();
    tab.phiMax = phiMax_->text();
    tab.uMin = uMin_->text();
    tab.uMax = uMax_->text();
    tab.vMin = vMin_->text();
    tab.vMax = vMax_->text();
    return tab;
}

void SurfacePanel::write(const core::ProjectSurface& tab) {
    writing_ = true;
    WriteGuarded(function_, tab.function);
    WriteGuarded(polar_, tab.polar);
    WriteGuarded(parametric_[0], tab.paraX);
    WriteGuarded(parametric_[1], tab.paraY);
    WriteGuarded(parametric_[2], tab.paraZ);
    if (const int grid = grid_->findText(tab.grid); grid >= 0) grid_->setCurrentIndex(grid);
    thetaMin_->setText(tab.thetaMin);
    thetaMax_->setText(tab.thetaMax);
    phiMin_->setText(tab.phiMin);
    phiMax_->setText(tab.phiMax);
    uMin_->setText(tab.uMin);
    uMax_->setText(tab.uMax);
    vMin_->setText(tab.vMin);
    vMax_->setText(tab.vMax);
    zoom_->setText(tab.zoom);
    // The page is set last, and only for an index the tab widget has, while writing_ still stops
    // currentChanged from redrawing.
    if (tab.tab >= 0 && tab.tab < pages_->count()) pages_->setCurrentIndex(tab.tab);
    writing_ = false;
}

void SurfacePanel::hideZoomOk() {
    zoomOk_->hide();
}

void SurfacePanel::focusZoom() {
    zoom_->setFocus(Qt::OtherFocusReason);
}

void SurfacePanel::onZoomChanged() {
    host_.MarkModified();
    const bool valid = ZoomTextValid(zoom_->text());
    // A valid text gets the plain background and any other the refused colour; OK shows only for a
    // valid text.
    SetBackColor(zoom_, platform::oleToColor(valid ? kPlainBoxColor : kRefusedBoxColor));
    zoomOk_->setVisible(valid);
}

void SurfacePanel::onZoomLeft() {
    const QString text = ZoomTextOnLeaving(zoom_->text());
    // Compared first so an unchanged text is not set again; setting a text runs onZoomChanged
    // through textChanged.
    if (text != zoom_->text()) zoom_->setText(text);
    // Comes after any setText, so the plain colour replaces the one onZoomChanged chose.
    SetBackColor(zoom_, platform::oleToColor(kPlainBoxColor));
}

// The view is drawn from the whole panel, so that a formula or grid changed since is drawn too.
void SurfacePanel::onZoomOk() {
    host_.ReplotAll();
    // Stays hidden until the next valid edit of the zoom box shows it again.
    zoomOk_->hide();
}

}  // namespace mainwindow
