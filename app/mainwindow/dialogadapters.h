#pragma once

#include "app/dialogs/graphrange.h"
#include "app/dialogs/inserttarget.h"
#include "app/dialogs/picturepagehost.h"
#include "app/dialogs/rowmover.h"
#include "app/graphs/terrainadapter.h"

class Plot;

namespace core {
class DocumentState;
}

namespace mainwindow {

class FunctionRowList;
class InputPanels;
class MainWindow;

// The window's graph as the range dialog edits it. A failed redraw is reported in the window's
// error box.
class PlotRangeAdapter : public dialogs::GraphRange {
  public:
    PlotRangeAdapter(Plot& plot, MainWindow& window, core::DocumentState& document)
        : plot_(plot), window_(window), document_(document) {}

    plot::ViewRange CurrentRange() const override;
    plot::ViewRange DefaultRange() const override;
    void SetRange(const plot::ViewRange& range) override;
    void SetDefaultRange(const plot::ViewRange& range) override;
    void RePlot() override;

  private:
    Plot& plot_;
    MainWindow& window_;
    core::DocumentState& document_;  // the range set is kept in the project
};

// The window's rows as the move dialog moves them. A failed redraw is reported in the window's
// error box.
class RowMoverAdapter : public dialogs::RowMover {
  public:
    RowMoverAdapter(const FunctionRowList& rows, MainWindow& window) : rows_(rows), window_(window) {}

    int RowCount() const override;
    void MoveFunctionTo(int from, int to) override;

  private:
    const FunctionRowList& rows_;
    MainWindow& window_;
};

// The window's formula fields as the point list editor, the tabulation and the insert dialog read
// and write them. Writing a field runs its change handling: the project is marked modified and
// the graph redrawn, a failure of which is reported in the window's error box.
class InputFieldsAdapter : public dialogs::InsertTarget {
  public:
    InputFieldsAdapter(const InputPanels& panels, const Plot& plot, MainWindow& window)
        : panels_(panels), plot_(plot), window_(window) {}

    int RowCount() const override;
    QString RowText(int row) const override;
    void SetRowText(int row, const QString& markup) override;
    QString InequalityOperator(int relation) const override;
    QString InequalityText(int relation) const override;
    void WriteInequality(int relation, const QString& op, const QString& markup) override;
    QString ParametricText(bool x) const override;
    void WriteParametric(bool x, const QString& markup) override;
    QString SurfaceText(int field) const override;
    void WriteSurface(int field, const QString& markup) override;
    void Focus(dialogs::InsertFocus control) override;
    std::optional<QString> GetDerivative(const QString& equation) override;

  private:
    FunctionRowList& rows() const;

    const InputPanels& panels_;
    const Plot& plot_;
    MainWindow& window_;
};

// The window's 3D view as the range dialog sets its box: its redraw draws the window's whole 3D
// input in the new box, reporting a failure in the window's error box.
class SurfaceRangeAdapter : public graphs::TerrainAdapter {
  public:
    SurfaceRangeAdapter(Terrain* terrain, MainWindow& window, core::DocumentState& document)
        : graphs::TerrainAdapter(terrain), window_(window), document_(document) {}

    // The box set is kept in the project.
    void SetBox(const surface3d::Box3& box) override;
    void PlotSurface() override;

  private:
    MainWindow& window_;
    core::DocumentState& document_;
};

// The window as the picture page sees it: its selected tab and its input replayed into the page's
// graph and 3D view.
class PicturePageAdapter : public dialogs::PicturePageHost {
  public:
    explicit PicturePageAdapter(MainWindow& window) : window_(window) {}

    bool SurfaceTabSelected() const override;
    void ReplayInto(Plot& preview, Terrain& surface) override;

  private:
    MainWindow& window_;
};

}  // namespace mainwindow
