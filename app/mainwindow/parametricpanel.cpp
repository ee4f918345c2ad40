/*
 * Lays out the Parametric tab on a grid and moves its values to and from core::ProjectParametric.
 * The grid holds the coordinate kind, two formula fields whose labels follow the kind, the t range
 * boxes and the colour picker. Two guards keep program writes from redrawing. write raises
 * writing_, which onKind and onColor check, and it writes the formulas through WriteGuarded, whose
 * tag ReplotOnChange checks. The t boxes and the colour still mark the project modified during a
 * write.
 */
#include "app/mainwindow/parametricpanel.h"

#include "app/mainwindow/inputpanelhost.h"
#include "app/mainwindow/panelwidgets.h"
#include "platform/colorpicker/colorpicker.h"
#include "platform/mathedit/mathedit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace mainwindow {

namespace {

// The curve's first colour: red.
constexpr qint32 kParametricColor = 0x0000FF;

}  // namespace

ParametricPanel::ParametricPanel(QWidget& page, InputPanelsHost& host) : QObject(&page), host_(host) {
    auto* layout = new QGridLayout(&page);
    kind_ = Combo(page, "cmbParametricType", {QStringLiteral("Cartesian"), QStringLiteral("Polar")}, 0);
    layout->addWidget(Label(page, QStringLiteral("Coordinate")), 0, 0);
    layout->addWidget(kind_, 0, 1, 1, 2);

    xLabel_ = Label(page, QString(), "lbl_Parametric_X");
    yLabel_ = Label(page, QString(), "lbl_Parametric_Y");
    // User entry is reported to the host as field 1 of the parametric input for x, and field 2 for
    // y.
    x_ = FormulaField(page, "mthParametricX", QStringLiteral("t"), host_, kParametricInput, 1);
    y_ = FormulaField(page, "mthParametricY", QStringLiteral("t"), host_, kParametricInput, 2);
    layout->addWidget(xLabel_, 1, 0);
    layout->addWidget(x_, 1, 1, 1, 2);
    layout->addWidget(yLabel_, 2, 0);
    layout->addWidget(y_, 2, 1, 1, 2);
    ReplotOnChange(x_, host_);
    ReplotOnChange(y_, host_);

    tMin_ = MarkingBox(page, "txtThetaMin", QStringLiteral("-pi"), host_);
    tMax_ = MarkingBox(page, "txtThetaMax", QStringLiteral("pi"), host_);
    layout->addWidget(Label(page, QStringLiteral("t min:")), 3, 0);
    layout->addWidget(tMin_, 3, 1);
    layout->addWidget(Label(page, QStringLiteral("t max:")), 4, 0);
    layout->addWidget(tMax_, 4, 1);

    color_ = Picker(page, "colrParametric", QStringLiteral("Color"), kParametricColor);
    layout->addWidget(color_, 5, 0, 1, 2, Qt::AlignLeft);
    layout->setColumnStretch(2, 1);
    // Rows 0 to 5 hold the controls; the empty row 6 and column 2 take the spare space, keeping
    // the controls at the top left.
    layout->setRowStretch(6, 1);
    connect(color_, &platform::ColorPicker::colorChanged, this, &ParametricPanel::onColor);

    applyLabels();
    // Connected only after Combo set the first index, so building the panel never reaches onKind;
    // applyLabels above sets the first labels directly.
    connect(kind_, &QComboBox::currentIndexChanged, this, &ParametricPanel::onKind);
}

core::ProjectParametric ParametricPanel::read() const {
    // The values go in the order of core::ProjectParametric: kind text, colour, x, y, t min, t
    // max.
    return {kind_->currentText(), color_->color(), x_->text(), y_->text(), tMin_->text(), tMax_->text()};
}

void ParametricPanel::write(const core::ProjectParametric& tab) {
    writing_ = true;
    WriteGuarded(x_, tab.x);
    WriteGuarded(y_, tab.y);
    // The kind is matched by its text. A change reaches onKind, which relabels the fields but,
    // with writing_ raised, neither marks nor redraws.
    kind_->setCurrentText(tab.type);
    tMin_->setText(tab.tMin);
    tMax_->setText(tab.tMax);
    color_->setColor(tab.color);
    writing_ = false;
}

void ParametricPanel::enter(bool x, const QString& markup) {
    // The field keeps its current tag, so unless that is the program tag, ReplotOnChange marks the
    // project modified and redraws.
    field(x)->setText(markup);
}

platform::MathEdit* ParametricPanel::field(bool x) const {
    return x ? x_ : y_;
}

void ParametricPanel::repaintEditors() {
    x_->update();
    y_->update();
}

void ParametricPanel::focusThetaMin() {
    tMin_->setFocus();
}

void ParametricPanel::applyLabels() {
    // Any kind other than Cartesian, here Polar, labels the fields r= and θ=.
    const bool cartesian = kind_->currentText() == QLatin1String("Cartesian");
    xLabel_->setText(cartesian ? QStringLiteral("x=") : QStringLiteral("r="));
    yLabel_->setText(cartesian ? QStringLiteral("y=") : QStringLiteral("\u03B8="));
}

// A program write (a project being opened) only brings the labels in line with the kind.
void ParametricPanel::onKind() {
    applyLabels();
    if (writing_) return;
    host_.MarkModified();
    host_.ReplotGraph();
}

// The colour of what the graph shows: the graph follows, but not a program write.
void ParametricPanel::onColor() {
    host_.MarkModified();
    if (!writing_) host_.ReplotGraphSoon();
}

}  // namespace mainwindow
