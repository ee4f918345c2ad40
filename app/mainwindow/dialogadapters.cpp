#include "app/mainwindow/dialogadapters.h"

#include "app/mainwindow/errorreport.h"
#include "app/mainwindow/functionrow.h"
#include "app/mainwindow/functionrowlist.h"
#include "app/mainwindow/inputpanels.h"
#include "app/mainwindow/mainwindow.h"
#include "app/graphs/plotadapter.h"
#include "platform/colorpicker/colorpicker.h"
#include "platform/mathedit/mathedit.h"
#include "plot/plot.h"

#include <QComboBox>
#include <QLineEdit>

#include <exception>

namespace mainwindow {

dialogs::RangeBox PlotRangeAdapter::CurrentRange() const {
    return {plot_.xMin(), plot_.xMax(), plot_.yMin(), plot_.yMax()};
}

dialogs::RangeBox PlotRangeAdapter::DefaultRange() const {
    return {plot_.xMin_Default(), plot_.xMax_Default(), plot_.yMin_Default(), plot_.yMax_Default()};
}

void PlotRangeAdapter::SetXMin(double value) {
    plot_.setXMin(value);
}
void PlotRangeAdapter::SetXMax(double value) {
    plot_.setXMax(value);
}
void PlotRangeAdapter::SetYMin(double value) {
    plot_.setYMin(value);
}
void PlotRangeAdapter::SetYMax(double value) {
    plot_.setYMax(value);
}

void PlotRangeAdapter::SetDefaultRange(const dialogs::RangeBox& range) {
    plot_.SetDefaultRange(range.xMin, range.xMax, range.yMin, range.yMax);
}

void PlotRangeAdapter::RePlot() {
    RunReporting(&window_, [this] { graphs::PlotAdapter(plot_).RePlot(); });
}

void SurfaceRangeAdapter::PlotSurface() {
    RunReporting(&window_, [this] { window_.RunPlotAll(true); });
}

int RowMoverAdapter::RowCount() const {
    return window_.rows()->count();
}

void RowMoverAdapter::MoveFunctionTo(int from, int to) {
    RunReporting(&window_, [this, from, to] { window_.MoveFunctionTo(from, to); });
}

int InputFieldsAdapter::RowCount() const {
    return window_.rows()->count();
}

QString InputFieldsAdapter::RowText(int row) const {
    const FunctionRow* functionRow = window_.rows()->row(row);
    return functionRow ? functionRow->editor()->text() : QString();
}

void InputFieldsAdapter::SetRowText(int row, const QString& markup) {
    if (FunctionRow* functionRow = window_.rows()->row(row)) functionRow->editor()->setText(markup);
}

QString InputFieldsAdapter::InequalityOperator(int relation) const {
    return window_.inputPanels()->cmbInequality.at(static_cast<size_t>(relation))->currentText();
}

QString InputFieldsAdapter::InequalityText(int relation) const {
    return window_.inputPanels()->mthInequality.at(static_cast<size_t>(relation))->text();
}

void InputFieldsAdapter::WriteInequality(int relation, const QString& op, const QString& markup) {
    InputPanels& panels = *window_.inputPanels();
    panels.cmbInequality.at(static_cast<size_t>(relation))->setCurrentText(op);
    panels.mthInequality.at(static_cast<size_t>(relation))->setText(markup);
}

QString InputFieldsAdapter::ParametricText(bool x) const {
    const InputPanels& panels = *window_.inputPanels();
    return (x ? panels.mthParametricX : panels.mthParametricY)->text();
}

void InputFieldsAdapter::WriteParametric(bool x, const QString& markup) {
    InputPanels& panels = *window_.inputPanels();
    (x ? panels.mthParametricX : panels.mthParametricY)->setText(markup);
}

QString InputFieldsAdapter::SurfaceText(int field) const {
    const platform::MathEdit* editor = window_.inputPanels()->surfaceField(field);
    return editor ? editor->text() : QString();
}

void InputFieldsAdapter::WriteSurface(int field, const QString& markup) {
    if (platform::MathEdit* editor = window_.inputPanels()->surfaceField(field)) editor->setText(markup);
}

void InputFieldsAdapter::Focus(dialogs::InsertFocus control) {
    InputPanels& panels = *window_.inputPanels();
    switch (control) {
        case dialogs::InsertFocus::AddButton:
            window_.FocusAddButton();
            break;
        case dialogs::InsertFocus::FirstInequalityOperator:
            panels.cmbInequality[0]->setFocus();
            break;
        case dialogs::InsertFocus::InequalityLineColor:
            panels.InequalityLineColor->setFocus();
            break;
        case dialogs::InsertFocus::ThetaMin:
            panels.txtThetaMin->setFocus();
            break;
        case dialogs::InsertFocus::SurfaceZoom:
            panels.txt3DZoom->setFocus();
            break;
    }
}

std::optional<QString> InputFieldsAdapter::GetDerivative(const QString& equation) {
    try {
        return window_.plot()->GetDerivative(equation);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool PicturePageAdapter::SurfaceTabSelected() const {
    return window_.SurfaceTabSelected();
}

void PicturePageAdapter::ReplayInto(Plot& preview, Terrain& surface) {
    window_.ReplayInto(preview, surface);
}

}  // namespace mainwindow
