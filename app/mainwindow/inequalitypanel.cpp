/*
 * Builds the Inequality tab as a grid with two relation rows, each made of a "y" label, an
 * operator box and a formula field, with the "and:" box between them and the two colour pickers
 * below. read and write move the whole tab to and from core::ProjectInequality, and enter sets one
 * relation as a user edit would. The writing_ flag is raised only inside write, so the change
 * handlers still mark the project modified but do not redraw. The tick box alone decides whether
 * the second relation's operator and field can be used.
 */
#include "app/mainwindow/inequalitypanel.h"

#include "app/mainwindow/inputpanelhost.h"
#include "app/mainwindow/panelwidgets.h"
#include "platform/colorpicker/colorpicker.h"
#include "platform/mathedit/mathedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace mainwindow {

namespace {

// The choices in both operator boxes. read and write go by the text shown, so this order only
// decides how the boxes list them.
const QStringList kRelations{">", "<", ">=", "<="};

// Colours of the second relation's editor while it takes part and while it does not.
constexpr qint32 kRelationOnColor = 0xFF0000;
constexpr qint32 kRelationOffColor = 0xC0C0C0;

// First colours of the pickers: a blue boundary over a pale blue region.
constexpr qint32 kInequalityLineColor = 0xC00000;
constexpr qint32 kInequalityShadeColor = 0xFFD8B0;

}  // namespace

InequalityPanel::InequalityPanel(QWidget& page, InputPanelsHost& host) : QObject(&page), host_(host) {
    auto* layout = new QGridLayout(&page);
    // Object names for relation 0 and relation 1, picked by the loop index below.
    static constexpr const char* kComboNames[] = {"cmbInequality0", "cmbInequality1"};
    static constexpr const char* kEditorNames[] = {"mthInequality0", "mthInequality1"};
    twoRelations_ = new QCheckBox(QStringLiteral("and:"), &page);
    twoRelations_->setObjectName(QStringLiteral("chkInequalityTwoEquation"));
    for (int i = 0; i < 2; ++i) {
        operators_[i] = Combo(page, kComboNames[i], kRelations, 0);
        // The kind kInequalityInput with index i is how the field names itself when entered. These
        // are the same relation numbers that field() and InputPanels::field use.
        fields_[i] = FormulaField(page, kEditorNames[i], QStringLiteral("x"), host_, kInequalityInput, i);
        // Relation 0 sits on grid row 0 and relation 1 on grid row 2, which leaves row 1 for the
        // "and:" box.
        const int row = i * 2;
        layout->addWidget(Label(page, QStringLiteral("y")), row, 0);
        layout->addWidget(operators_[i], row, 1);
        layout->addWidget(fields_[i], row, 2);
        connect(operators_[i], &QComboBox::currentIndexChanged, this, &InequalityPanel::onDrawnChoice);
        ReplotOnChange(fields_[i], host_);
    }
    layout->addWidget(twoRelations_, 1, 0, 1, 3);

    lineColor_ = Picker(page, "InequalityLineColor", QStringLiteral("Line Color"), kInequalityLineColor);
    shadeColor_ =
        Picker(page, "mnuInequalityColor", QStringLiteral("Inequality Color"), kInequalityShadeColor);
    auto* colors = new QHBoxLayout;
    colors->addWidget(lineColor_);
    colors->addWidget(shadeColor_);
    colors->addStretch();
    layout->addLayout(colors, 3, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    // Column 2 (the fields) takes the spare width and the empty row 4 takes the spare height, so
    // the controls stay packed at the top.
    layout->setRowStretch(4, 1);
    for (platform::ColorPicker* picker : {lineColor_, shadeColor_})
        connect(picker, &platform::ColorPicker::colorChanged, this, &InequalityPanel::onDrawnChoice);

    connect(twoRelations_, &QCheckBox::toggled, this, &InequalityPanel::onTwoRelations);
    // toggled fires only on a change, so the unticked starting state has to be applied here by
    // hand.
    applyTwoRelations();  // the second relation starts switched off
}

core::ProjectInequality InequalityPanel::read() const {
    core::ProjectInequality tab;
    // Stored as 1 or 0; write treats any nonzero value as ticked.
    tab.twoEquations = twoRelations_->isChecked() ? 1 : 0;
    tab.operator1 = operators_[0]->currentText();
    tab.operator2 = operators_[1]->currentText();
    tab.equation1 = fields_[0]->text();
    tab.equation2 = fields_[1]->text();
    tab.lineColor = lineColor_->color();
    tab.color = shadeColor_->color();
    return tab;
}

void InequalityPanel::write(const core::ProjectInequality& tab) {
    // The change handlers still mark the project modified during a write; only the redraw waits
    // until writing_ is cleared.
    writing_ = true;
    operators_[0]->setCurrentText(tab.operator1);
    operators_[1]->setCurrentText(tab.operator2);
    WriteGuarded(fields_[0], tab.equation1);
    WriteGuarded(fields_[1], tab.equation2);
    // setChecked emits toggled only when the state actually changes, so onTwoRelations runs only
    // then. An unchanged state is already applied to the second relation.
    twoRelations_->setChecked(tab.twoEquations != 0);
    lineColor_->setColor(tab.lineColor);
    shadeColor_->setColor(tab.color);
    writing_ = false;
}

// There is no writing_ guard here, so the operator box and the field go through their usual change
// handling and the graph is redrawn. at() throws std::out_of_range for any relation other than 0
// or 1.
void InequalityPanel::enter(int relation, const QString& op, const QString& markup) {
    const auto at = static_cast<size_t>(relation);
    operators_.at(at)->setCurrentText(op);
    fields_.at(at)->setText(markup);
}

platform::MathEdit* InequalityPanel::field(int relation) const {
    return fields_.at(static_cast<size_t>(relation));
}

void InequalityPanel::repaintEditors() {
    for (platform::MathEdit* editor : fields_)
        editor->update();
}

void InequalityPanel::focusFirstOperator() {
    operators_[0]->setFocus();
}

void InequalityPanel::focusLineColor() {
    lineColor_->setFocus();
}

// When switched off, the second relation keeps its operator and formula, and read still returns
// them; the controls are only greyed, disabled and made read-only.
void InequalityPanel::applyTwoRelations() {
    const bool on = twoRelations_->isChecked();
    operators_[1]->setEnabled(on);
    fields_[1]->setEnabled(on);
    fields_[1]->setReadOnly(!on);
    fields_[1]->setForeColor(platform::oleToColor(on ? kRelationOnColor : kRelationOffColor));
}

void InequalityPanel::onTwoRelations() {
    applyTwoRelations();
    host_.MarkModified();
    // Ticking redraws at once, whereas operator and colour changes wait until a run of changes
    // ends.
    if (!writing_) host_.ReplotGraph();
}

// An operator or a colour of what the graph shows: the graph follows, but not a program write.
void InequalityPanel::onDrawnChoice() {
    host_.MarkModified();
    if (!writing_) host_.ReplotGraphSoon();
}

}  // namespace mainwindow
