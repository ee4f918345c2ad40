#include "app/mainwindow/inputpanels.h"

#include "app/mainwindow/focushold.h"
#include "app/mainwindow/functionrow.h"
#include "app/mainwindow/zoomrule.h"
#include "platform/colorpicker/colorpicker.h"
#include "platform/mathedit/mathedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace mainwindow {

namespace {

const QStringList kRelations{">", "<", ">=", "<="};
constexpr int kDefaultGridIndex = 2;

// Colours of the second relation's editor while it takes part and while it does not.
constexpr qint32 kRelationOnColor = 0xFF0000;
constexpr qint32 kRelationOffColor = 0xC0C0C0;

// First colours of the pickers: a blue boundary over a pale blue region, a red curve.
constexpr qint32 kInequalityLineColor = 0xC00000;
constexpr qint32 kInequalityShadeColor = 0xFFD8B0;
constexpr qint32 kParametricColor = 0x0000FF;

constexpr qint32 kRed = 0x0000FF;
constexpr qint32 kWhite = 0xFFFFFF;

void SetBackColor(QWidget* box, const QColor& color) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, color);
    box->setPalette(palette);
}

QLabel* Label(QWidget& parent, const QString& caption, const char* name = nullptr) {
    auto* label = new QLabel(caption, &parent);
    if (name) label->setObjectName(QLatin1String(name));
    return label;
}

QComboBox* Combo(QWidget& parent, const char* name, const QStringList& items, int current) {
    auto* combo = new QComboBox(&parent);
    combo->setObjectName(QLatin1String(name));
    combo->addItems(items);
    combo->setCurrentIndex(current);
    return combo;
}

platform::ColorPicker* Picker(QWidget& parent, const char* name, const QString& caption, qint32 color) {
    auto* picker = new platform::ColorPicker(&parent);
    picker->setObjectName(QLatin1String(name));
    picker->setText(caption);
    picker->setColor(color);
    picker->setBaseColor(color);
    return picker;
}

// Writes a formula as the program, so that its change handling stays quiet.
void WriteGuarded(platform::MathEdit* editor, const QString& markup) {
    const QString tag = editor->tag();
    editor->setTag(QLatin1String(kProgramChangeTag));
    editor->setText(markup);
    editor->setTag(tag);
}

}  // namespace

InputPanels::InputPanels(QTabWidget& tabInput, QWidget& functionPage, InputPanelsHost& host)
    : QObject(&tabInput), host_(host) {
    buildIntegralGroup(functionPage);
    buildInequalityPage(*tabInput.widget(1));
    buildParametricPage(*tabInput.widget(2));
    buildSurfacePage(*tabInput.widget(3));
}

// --- Building ---

platform::MathEdit* InputPanels::formulaField(QWidget& parent, const char* name, const QString& markup,
                                              int kind, int index) {
    auto* editor = new platform::MathEdit(&parent);
    editor->setObjectName(QLatin1String(name));
    editor->setText(markup);
    editor->setMinimumHeight(28);
    WatchUserEntry(editor, [this, kind, index] { host_.FormulaFieldEntered(kind, index); });
    return editor;
}

QLineEdit* InputPanels::markingBox(QWidget& parent, const char* name, const QString& text) {
    auto* box = new QLineEdit(text, &parent);
    box->setObjectName(QLatin1String(name));
    connect(box, &QLineEdit::textChanged, this, [this] { host_.MarkModified(); });
    return box;
}

// Two rows of "caption box caption box" from firstRow down, in the order given.
void InputPanels::boundBoxes(QWidget& page, QGridLayout& layout, int firstRow,
                             const std::array<BoundBox, 4>& boxes) {
    for (int i = 0; i < 4; ++i) {
        const BoundBox& bound = boxes[i];
        bound.box = markingBox(page, bound.name, bound.text);
        const int row = firstRow + i / 2;
        const int column = (i % 2) * 2;
        layout.addWidget(Label(page, bound.caption), row, column);
        layout.addWidget(bound.box, row, column + 1);
    }
}

void InputPanels::replotOnChange(platform::MathEdit* editor) {
    connect(editor, &platform::MathEdit::textChanged, this, [this, editor] {
        host_.MarkModified();
        if (editor->tag() != QLatin1String(kProgramChangeTag)) host_.ReplotGraph();
    });
}

void InputPanels::buildIntegralGroup(QWidget& page) {
    grp_IntegralRange = new QGroupBox(QStringLiteral("Integral Range:"), &page);
    grp_IntegralRange->setObjectName(QStringLiteral("grp_IntegralRange"));
    auto* layout = new QHBoxLayout(grp_IntegralRange);
    layout->setContentsMargins(6, 2, 6, 4);
    mnu_Integral_min = new QLineEdit(QStringLiteral("-1"), grp_IntegralRange);
    mnu_Integral_min->setObjectName(QStringLiteral("mnu_Integral_min"));
    mnu_Integral_min->setToolTip(QStringLiteral("Lower value for definite integral."));
    mnu_Integral_max = new QLineEdit(QStringLiteral("1"), grp_IntegralRange);
    mnu_Integral_max->setObjectName(QStringLiteral("mnu_Integral_max"));
    mnu_Integral_max->setToolTip(QStringLiteral("Upper value for definite integral."));
    layout->addWidget(mnu_Integral_min);
    layout->addWidget(Label(*grp_IntegralRange, QStringLiteral("to")));
    layout->addWidget(mnu_Integral_max);
    for (QLineEdit* box : {mnu_Integral_min, mnu_Integral_max}) {
        connect(box, &QLineEdit::textChanged, this, [this, box] { onIntegralBound(box); });
        HoldFocusWhileInvalid(box, [this, box] { return host_.CanEvaluate(box->text()); });
    }
}

void InputPanels::buildInequalityPage(QWidget& page) {
    auto* layout = new QGridLayout(&page);
    static constexpr const char* kComboNames[] = {"cmbInequality0", "cmbInequality1"};
    static constexpr const char* kEditorNames[] = {"mthInequality0", "mthInequality1"};
    chkInequalityTwoEquation = new QCheckBox(QStringLiteral("and:"), &page);
    chkInequalityTwoEquation->setObjectName(QStringLiteral("chkInequalityTwoEquation"));
    for (int i = 0; i < 2; ++i) {
        cmbInequality[i] = Combo(page, kComboNames[i], kRelations, 0);
        mthInequality[i] = formulaField(page, kEditorNames[i], QStringLiteral("x"), kInequalityInput, i);
        const int row = i * 2;
        layout->addWidget(Label(page, QStringLiteral("y")), row, 0);
        layout->addWidget(cmbInequality[i], row, 1);
        layout->addWidget(mthInequality[i], row, 2);
        connect(cmbInequality[i], &QComboBox::currentIndexChanged, this, &InputPanels::onDrawnChoice);
        replotOnChange(mthInequality[i]);
    }
    layout->addWidget(chkInequalityTwoEquation, 1, 0, 1, 3);

    InequalityLineColor =
        Picker(page, "InequalityLineColor", QStringLiteral("Line Color"), kInequalityLineColor);
    mnuInequalityColor =
        Picker(page, "mnuInequalityColor", QStringLiteral("Inequality Color"), kInequalityShadeColor);
    auto* colors = new QHBoxLayout;
    colors->addWidget(InequalityLineColor);
    colors->addWidget(mnuInequalityColor);
    colors->addStretch();
    layout->addLayout(colors, 3, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(4, 1);
    for (platform::ColorPicker* picker : {InequalityLineColor, mnuInequalityColor})
        connect(picker, &platform::ColorPicker::colorChanged, this, &InputPanels::onDrawnChoice);

    connect(chkInequalityTwoEquation, &QCheckBox::toggled, this, &InputPanels::onTwoRelations);
    applyTwoRelations();  // the second relation starts switched off
}

void InputPanels::buildParametricPage(QWidget& page) {
    auto* layout = new QGridLayout(&page);
    cmbParametricType =
        Combo(page, "cmbParametricType", {QStringLiteral("Cartesian"), QStringLiteral("Polar")}, 0);
    layout->addWidget(Label(page, QStringLiteral("Coordinate")), 0, 0);
    layout->addWidget(cmbParametricType, 0, 1, 1, 2);

    lbl_Parametric_X = Label(page, QString(), "lbl_Parametric_X");
    lbl_Parametric_Y = Label(page, QString(), "lbl_Parametric_Y");
    mthParametricX = formulaField(page, "mthParametricX", QStringLiteral("t"), kParametricInput, 1);
    mthParametricY = formulaField(page, "mthParametricY", QStringLiteral("t"), kParametricInput, 2);
    layout->addWidget(lbl_Parametric_X, 1, 0);
    layout->addWidget(mthParametricX, 1, 1, 1, 2);
    layout->addWidget(lbl_Parametric_Y, 2, 0);
    layout->addWidget(mthParametricY, 2, 1, 1, 2);
    replotOnChange(mthParametricX);
    replotOnChange(mthParametricY);

    txtThetaMin = markingBox(page, "txtThetaMin", QStringLiteral("-pi"));
    txtThetaMax = markingBox(page, "txtThetaMax", QStringLiteral("pi"));
    layout->addWidget(Label(page, QStringLiteral("t min:")), 3, 0);
    layout->addWidget(txtThetaMin, 3, 1);
    layout->addWidget(Label(page, QStringLiteral("t max:")), 4, 0);
    layout->addWidget(txtThetaMax, 4, 1);

    colrParametric = Picker(page, "colrParametric", QStringLiteral("Color"), kParametricColor);
    layout->addWidget(colrParametric, 5, 0, 1, 2, Qt::AlignLeft);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(6, 1);
    connect(colrParametric, &platform::ColorPicker::colorChanged, this, &InputPanels::onDrawnChoice);

    applyParametricLabels();
    connect(cmbParametricType, &QComboBox::currentIndexChanged, this, &InputPanels::onParametricType);
}

void InputPanels::buildSurfacePage(QWidget& page) {
    auto* layout = new QVBoxLayout(&page);
    Tab_3D = new QTabWidget(&page);
    Tab_3D->setObjectName(QStringLiteral("Tab_3D"));
    for (const char* caption : {"Function", "Polar", "Parametric"})
        Tab_3D->addTab(new QWidget, QLatin1String(caption));
    buildSurfaceFunctionPage(*Tab_3D->widget(0));
    buildSurfacePolarPage(*Tab_3D->widget(1));
    buildSurfaceParametricPage(*Tab_3D->widget(2));
    layout->addWidget(Tab_3D);
    buildSurfaceCommon(page);
    layout->addStretch();
    connect(Tab_3D, &QTabWidget::currentChanged, this, [this] {
        if (!writing_) host_.ReplotAll();
    });

    // The 3D view follows every formula the user enters (the insert dialog's Insert included).
    for (platform::MathEdit* editor :
         {mth_3D_Function, mth_3D_Polar, mth_3D_Para_x, mth_3D_Para_y, mth_3D_Para_z}) {
        connect(editor, &platform::MathEdit::textChanged, this, [this, editor] {
            host_.MarkModified();
            if (!writing_ && editor->tag() != QLatin1String(kProgramChangeTag)) host_.ReplotAll();
        });
    }
}

platform::MathEdit* InputPanels::surfaceField(int field) const {
    const std::array<platform::MathEdit*, 5> fields{mth_3D_Function, mth_3D_Polar, mth_3D_Para_x,
                                                    mth_3D_Para_y, mth_3D_Para_z};
    return field >= 1 && field <= 5 ? fields[static_cast<size_t>(field - 1)] : nullptr;
}

void InputPanels::buildSurfaceFunctionPage(QWidget& page) {
    auto* layout = new QVBoxLayout(&page);
    mth_3D_Function = formulaField(page, "mth_3D_Function", QStringLiteral("z=x+y"), kSurfaceInput, 1);
    layout->addWidget(Label(page, QStringLiteral("Input the equation:")));
    layout->addWidget(mth_3D_Function);
    layout->addWidget(Label(page, QStringLiteral(" f(z,x,y) = g(z,x,y)")));
    layout->addStretch();
}

void InputPanels::buildSurfacePolarPage(QWidget& page) {
    auto* layout = new QGridLayout(&page);
    mth_3D_Polar =
        formulaField(page, "mth_3D_Polar", QStringLiteral("2*f..var..symb+q..symb"), kSurfaceInput, 2);
    layout->addWidget(Label(page, QStringLiteral("Input the polar equation:")), 0, 0, 1, 4);
    layout->addWidget(Label(page, QStringLiteral("r=")), 1, 0);
    layout->addWidget(mth_3D_Polar, 1, 1, 1, 3);
    boundBoxes(page, *layout, 2,
               {{{QStringLiteral("\u03B8 min:"), "txt_thetaMin", QStringLiteral("-2*pi"), txt_thetaMin},
                 {QStringLiteral("\u03B8 max:"), "txt_thetaMax", QStringLiteral("2*pi"), txt_thetaMax},
                 {QStringLiteral("\u03C6 min:"), "txt_phiMin", QStringLiteral("0"), txt_phiMin},
                 {QStringLiteral("\u03C6 max:"), "txt_phiMax", QStringLiteral("pi"), txt_phiMax}}});
    layout->setRowStretch(4, 1);
}

void InputPanels::buildSurfaceParametricPage(QWidget& page) {
    auto* layout = new QGridLayout(&page);
    layout->addWidget(Label(page, QStringLiteral("Input the parametric equation.")), 0, 0, 1, 4);
    mth_3D_Para_x = formulaField(page, "mth_3D_Para_x", QStringLiteral("u"), kSurfaceInput, 3);
    mth_3D_Para_y = formulaField(page, "mth_3D_Para_y", QStringLiteral("u*v"), kSurfaceInput, 4);
    mth_3D_Para_z = formulaField(page, "mth_3D_Para_z", QStringLiteral("u+v"), kSurfaceInput, 5);
    int row = 1;
    for (const auto& [caption, editor] :
         {std::pair{"x(u,v)=", mth_3D_Para_x}, std::pair{"y(u,v)=", mth_3D_Para_y},
          std::pair{"z(u,v)=", mth_3D_Para_z}}) {
        layout->addWidget(Label(page, QLatin1String(caption)), row, 0);
        layout->addWidget(editor, row, 1, 1, 3);
        ++row;
    }
    boundBoxes(page, *layout, 4,
               {{{QStringLiteral("u min:"), "txt_3D_uMin", QStringLiteral("0"), txt_3D_uMin},
                 {QStringLiteral("u max:"), "txt_3D_uMax", QStringLiteral("2"), txt_3D_uMax},
                 {QStringLiteral("v min:"), "txt_3D_vMin", QStringLiteral("0"), txt_3D_vMin},
                 {QStringLiteral("v max:"), "txt_3D_vMax", QStringLiteral("2"), txt_3D_vMax}}});
    layout->setRowStretch(6, 1);
}

void InputPanels::buildSurfaceCommon(QWidget& page) {
    auto* row = new QHBoxLayout;
    cmb3DGrid = Combo(page, "cmb3DGrid", core::SurfaceGridTexts(), kDefaultGridIndex);
    connect(cmb3DGrid, &QComboBox::currentIndexChanged, this, [this] {
        host_.MarkModified();
        if (!writing_) host_.ReplotAll();
    });
    txt3DZoom = new QLineEdit(QStringLiteral("1"), &page);
    txt3DZoom->setObjectName(QStringLiteral("txt3DZoom"));
    txt3DZoom->setMaximumWidth(60);
    btnOK = new QPushButton(QStringLiteral("&OK"), &page);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->hide();
    row->addWidget(cmb3DGrid);
    row->addSpacing(12);
    row->addWidget(Label(page, QStringLiteral("Zoom:")));
    row->addWidget(txt3DZoom);
    row->addWidget(btnOK);
    row->addStretch();
    static_cast<QVBoxLayout*>(page.layout())->addLayout(row);

    lbl_3D_Tip = Label(
        page,
        QStringLiteral("Tip: Use Left Click to Rotate on x,y axis, and Right Click to rotate on z axis."),
        "lbl_3D_Tip");
    lbl_3D_Tip->setWordWrap(true);
    page.layout()->addWidget(lbl_3D_Tip);

    connect(txt3DZoom, &QLineEdit::textChanged, this, &InputPanels::onZoomChanged);
    HoldFocusWhileInvalid(
        txt3DZoom, [this] { return ZoomTextValid(txt3DZoom->text()); }, [this] { onZoomLeft(); });
    connect(btnOK, &QPushButton::clicked, this, &InputPanels::onZoomOk);
}

// --- Reading and writing ---

core::InequalityInput InputPanels::inequality() const {
    core::InequalityInput input;
    for (int i = 0; i < 2; ++i) {
        input.relation[i] = cmbInequality[i]->currentText();
        input.markup[i] = mthInequality[i]->text();
    }
    input.twoRelations = chkInequalityTwoEquation->isChecked();
    input.lineColor = InequalityLineColor->color();
    input.shadeColor = mnuInequalityColor->color();
    return input;
}

core::ParametricInput InputPanels::parametric() const {
    return {mthParametricX->text(), mthParametricY->text(), cmbParametricType->currentText(),
            txtThetaMin->text(),    txtThetaMax->text(),    static_cast<double>(colrParametric->color())};
}

core::SurfaceInput InputPanels::surface() const {
    core::SurfaceInput input;
    input.page = Tab_3D->currentIndex();
    input.function = mth_3D_Function->text();
    input.polar = mth_3D_Polar->text();
    input.parametric = {mth_3D_Para_x->text(), mth_3D_Para_y->text(), mth_3D_Para_z->text()};
    input.gridIndex = cmb3DGrid->currentIndex();
    input.thetaMin = txt_thetaMin->text();
    input.thetaMax = txt_thetaMax->text();
    input.phiMin = txt_phiMin->text();
    input.phiMax = txt_phiMax->text();
    input.uMin = txt_3D_uMin->text();
    input.uMax = txt_3D_uMax->text();
    input.vMin = txt_3D_vMin->text();
    input.vMax = txt_3D_vMax->text();
    input.zoom = txt3DZoom->text();
    return input;
}

QString InputPanels::integralMinText() const {
    return mnu_Integral_min->text();
}

QString InputPanels::integralMaxText() const {
    return mnu_Integral_max->text();
}

void InputPanels::write(const core::InequalityInput& input) {
    writing_ = true;
    for (int i = 0; i < 2; ++i) {
        cmbInequality[i]->setCurrentText(input.relation[i]);
        WriteGuarded(mthInequality[i], input.markup[i]);
    }
    chkInequalityTwoEquation->setChecked(input.twoRelations);
    InequalityLineColor->setColor(static_cast<qint32>(input.lineColor));
    mnuInequalityColor->setColor(static_cast<qint32>(input.shadeColor));
    writing_ = false;
}

void InputPanels::write(const core::ParametricInput& input) {
    writing_ = true;
    WriteGuarded(mthParametricX, input.x);
    WriteGuarded(mthParametricY, input.y);
    cmbParametricType->setCurrentText(input.type);
    txtThetaMin->setText(input.tMin);
    txtThetaMax->setText(input.tMax);
    colrParametric->setColor(static_cast<qint32>(input.color));
    writing_ = false;
}

void InputPanels::write(const core::SurfaceInput& input) {
    writing_ = true;
    WriteGuarded(mth_3D_Function, input.function);
    WriteGuarded(mth_3D_Polar, input.polar);
    WriteGuarded(mth_3D_Para_x, input.parametric[0]);
    WriteGuarded(mth_3D_Para_y, input.parametric[1]);
    WriteGuarded(mth_3D_Para_z, input.parametric[2]);
    cmb3DGrid->setCurrentIndex(input.gridIndex);
    txt_thetaMin->setText(input.thetaMin);
    txt_thetaMax->setText(input.thetaMax);
    txt_phiMin->setText(input.phiMin);
    txt_phiMax->setText(input.phiMax);
    txt_3D_uMin->setText(input.uMin);
    txt_3D_uMax->setText(input.uMax);
    txt_3D_vMin->setText(input.vMin);
    txt_3D_vMax->setText(input.vMax);
    txt3DZoom->setText(input.zoom);
    if (input.page >= 0 && input.page < Tab_3D->count()) Tab_3D->setCurrentIndex(input.page);
    writing_ = false;
}

void InputPanels::repaintEditors(int page) {
    switch (page) {
        case 1:
            for (platform::MathEdit* editor : mthInequality)
                editor->update();
            break;
        case 2:
            mthParametricX->update();
            mthParametricY->update();
            break;
        default:
            break;
    }
}

void InputPanels::hideZoomOk() {
    btnOK->hide();
}

void InputPanels::focusZoom() {
    txt3DZoom->setFocus(Qt::OtherFocusReason);
}

// --- Handlers ---

void InputPanels::applyTwoRelations() {
    const bool on = chkInequalityTwoEquation->isChecked();
    cmbInequality[1]->setEnabled(on);
    mthInequality[1]->setEnabled(on);
    mthInequality[1]->setReadOnly(!on);
    mthInequality[1]->setForeColor(platform::oleToColor(on ? kRelationOnColor : kRelationOffColor));
}

void InputPanels::onTwoRelations() {
    applyTwoRelations();
    host_.MarkModified();
    if (!writing_) host_.ReplotGraph();
}

void InputPanels::applyParametricLabels() {
    const bool cartesian = cmbParametricType->currentText() == QLatin1String("Cartesian");
    lbl_Parametric_X->setText(cartesian ? QStringLiteral("x=") : QStringLiteral("r="));
    lbl_Parametric_Y->setText(cartesian ? QStringLiteral("y=") : QStringLiteral("\u03B8="));
}

// A program write (a project being opened) only brings the labels in line with the kind.
void InputPanels::onParametricType() {
    applyParametricLabels();
    if (writing_) return;
    host_.MarkModified();
    host_.ReplotGraph();
}

// A bound that evaluates is drawn once the typing pauses; one that does not leaves the graph alone.
void InputPanels::onIntegralBound(QLineEdit* box) {
    const bool valid = host_.CanEvaluate(box->text());
    if (valid) {
        box->setPalette(QPalette());
    } else {
        SetBackColor(box, platform::oleToColor(kRed));
    }
    host_.MarkModified();
    if (valid && !writing_) host_.ReplotGraphSoon();
}

// An operator or a colour of what the graph shows: the graph follows, but not a program write.
void InputPanels::onDrawnChoice() {
    host_.MarkModified();
    if (!writing_) host_.ReplotGraphSoon();
}

void InputPanels::onZoomChanged() {
    host_.MarkModified();
    const bool valid = ZoomTextValid(txt3DZoom->text());
    SetBackColor(txt3DZoom, platform::oleToColor(valid ? kWhite : kRed));
    btnOK->setVisible(valid);
}

void InputPanels::onZoomLeft() {
    const QString text = ZoomTextOnLeaving(txt3DZoom->text());
    if (text != txt3DZoom->text()) txt3DZoom->setText(text);
    SetBackColor(txt3DZoom, platform::oleToColor(kWhite));
}

// The view is drawn from the whole panel, so that a formula or grid changed since is drawn too.
void InputPanels::onZoomOk() {
    host_.ReplotAll();
    btnOK->hide();
}

}  // namespace mainwindow
