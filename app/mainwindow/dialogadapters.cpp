/*
 * Adapters that let the dialogs work on the main window's plot, 3D graph, rows and input panels
 * through narrow interfaces. Setting the current 2D range or the 3D box also marks the document
 * modified; setting the default range does not. Redraws and row moves run inside RunReporting with
 * the window. The input adapter reads and writes editor text by index. A missing row or field
 * reads as an empty string, and writing to it does nothing. A failed derivative becomes an empty
 * optional.
 */
#include "app/mainwindow/dialogadapters.h"

#include "app/core/documentstate.h"
#include "app/graphs/plotadapter.h"
#include "app/mainwindow/errorreport.h"
#include "app/mainwindow/functionpanel.h"
#include "app/mainwindow/functionrow.h"
#include "app/mainwindow/functionrowlist.h"
#include "app/mainwindow/inequalitypanel.h"
#include "app/mainwindow/inputpanels.h"
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/parametricpanel.h"
#include "app/mainwindow/surfacepanel.h"
#include "platform/colorpicker/colorpicker.h"
#include "platform/mathedit/mathedit.h"
#include "plot/plot.h"

#include <QComboBox>
#include <QLineEdit>

#include <exception>

namespace mainwindow {

plot::ViewRange PlotRangeAdapter::CurrentRange() const {
    return plot_.Range();
}

plot::ViewRange PlotRangeAdapter::DefaultRange() const {
    return plot_.DefaultRange();
}

void PlotRangeAdapter::SetRange(const plot::ViewRange& range) {
    plot_.SetRange(range);
    // Only the current range marks the file modified, not the default one below.
    document_.SetFileModified(true);
}

void PlotRangeAdapter::SetDefaultRange(const plot::ViewRange& range) {
    plot_.SetDefaultRange(range);
}

void PlotRangeAdapter::RePlot() {
    // A temporary PlotAdapter turns a failed redraw into an exception for RunReporting.
    RunReporting(&window_, [this] { graphs::PlotAdapter(plot_).RePlot(); });
}

void SurfaceRangeAdapter::SetBox(const surface3d::Box3& box) {
    // The base class forwards the box first (skipped if the widget is gone); the document is
    // marked modified either way.
    graphs::TerrainAdapter::SetBox(box);
    document_.SetFileModified(true);
}

void SurfaceRangeAdapter::PlotSurface() {
    // Redraws through the window's RunPlotAll rather than the terrain alone.
    RunReporting(&window_, [this] { window_.RunPlotAll(true); });
}

int RowMoverAdapter::RowCount() const {
    return rows_.count();
}

void RowMoverAdapter::MoveFunctionTo(int from, int to) {
    // The count comes from rows_ directly, but the move goes through the window.
    RunReporting(&window_, [this, from, to] { window_.MoveFunctionTo(from, to); });
}

FunctionRowList& InputFieldsAdapter::rows() const {
    // Reached through the function panel, so each call follows the panels' current rows.
    return panels_.function().rows();
}

int InputFieldsAdapter::RowCount() const {
    return rows().count();
}

QString InputFieldsAdapter::RowText(int row) const {
    const FunctionRow* functionRow = rows().row(row);
    // A null row, from row() given this index, gives an empty text.
    return functionRow ? functionRow->editor()->text() : QString();
}

void InputFieldsAdapter::SetRowText(int row, const QString& markup) {
    if (FunctionRow* functionRow = rows().row(row)) functionRow->editor()->setText(markup);
}

QString InputFieldsAdapter::InequalityOperator(int relation) const {
    const core::ProjectInequality tab = panels_.inequality().read();
    // The whole tab is read to take one operator. Relation 0 gives the first, any other value the
    // second.
    return relation == 0 ? tab.operator1 : tab.operator2;
}

QString InputFieldsAdapter::InequalityText(int relation) const {
    return panels_.inequality().field(relation)->text();
}

void InputFieldsAdapter::WriteInequality(int relation, const QString& op, const QString& markup) {
    panels_.inequality().enter(relation, op, markup);
}

QString InputFieldsAdapter::ParametricText(bool x) const {
    return panels_.parametric().field(x)->text();
}

void InputFieldsAdapter::WriteParametric(bool x, const QString& markup) {
    panels_.parametric().enter(x, markup);
}

QString InputFieldsAdapter::SurfaceText(int field) const {
    const platform::MathEdit* editor = panels_.surface().field(field);
    // A null field gives an empty text, and WriteSurface skips it.
    return editor ? editor->text() : QString();
}

void InputFieldsAdapter::WriteSurface(int field, const QString& markup) {
    if (platform::MathEdit* editor = panels_.surface().field(field)) editor->setText(markup);
}

void InputFieldsAdapter::Focus(dialogs::InsertFocus control) {
    // A value not listed here does nothing.
    switch (control) {
        case dialogs::InsertFocus::AddButton:
            window_.FocusAddButton();
            break;
        case dialogs::InsertFocus::FirstInequalityOperator:
            panels_.inequality().focusFirstOperator();
            break;
        case dialogs::InsertFocus::InequalityLineColor:
            panels_.inequality().focusLineColor();
            break;
        case dialogs::InsertFocus::ThetaMin:
            panels_.parametric().focusThetaMin();
            break;
        case dialogs::InsertFocus::SurfaceZoom:
            panels_.surface().focusZoom();
            break;
    }
}

std::optional<QString> InputFieldsAdapter::GetDerivative(const QString& equation) {
    // Any std::exception becomes nullopt, so the caller cannot tell why it failed. Other exception
    // types propagate.
    try {
        return plot_.GetDerivative(equation);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool PicturePageAdapter::SurfaceTabSelected() const {
    return window_.SurfaceTabSelected();
}

// The window replays its drawing into the given preview plot and surface.
void PicturePageAdapter::ReplayInto(Plot& preview, Terrain& surface) {
    window_.ReplayInto(preview, surface);
}

}  // namespace mainwindow
