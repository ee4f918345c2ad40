#pragma once

#include "app/dialogs/rangedialogmode.h"
#include "plot/render/viewrange.h"
#include "surface3d/box3.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
class SurfaceTarget;
class WindowEvaluator;
}  // namespace core

namespace dialogs {

class GraphRange;
class PopupCloser;

// The popup in which the user edits the graph's current or default range, or the 3D view's axis
// box. It grows open, fills its boxes from the range, and on OK evaluates every box as a formula
// (2*pi, for example) and applies the values: the default range without a redraw, the others
// followed by a redraw once the popup has gone. A box that does not read as a finite number, or a
// pair whose width is not one the drawing can use (the minimum not below the maximum, or a width
// that overflows, see plot::UsableSide), is refused: its boxes turn red, nothing is applied and the first
// of them takes the focus. The popup closes without applying anything on Cancel or when another window
// of the program becomes active.
class RangeDialog : public QDialog {
    Q_OBJECT

  public:
    // The boxes in the order of the 3D view's axis box.
    enum Box { XMin, XMax, YMin, YMax, ZMin, ZMax, BoxCount };

    // surface is needed in the 3D mode only. The redraw after OK is queued on parent, or on the
    // application without one; graph and surface must outlive that.
    RangeDialog(RangeDialogMode mode, GraphRange& graph, core::SurfaceTarget* surface,
                core::WindowEvaluator& evaluator, QWidget* parent = nullptr);

    QLineEdit* box(Box which) const { return boxes_[which]; }
    QPushButton* fillButton() const { return btnCurrentRange_; }
    QPushButton* okButton() const { return btnOK_; }
    QPushButton* cancelButton() const { return btnCancel_; }
    PopupCloser& closer() const { return *closer_; }

    // Whether a box is shown as refused.
    bool refused(Box which) const;

    void reject() override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void FillFromRange();
    void FillButtonClicked();
    void OkClicked();
    void SetBoxes(const plot::ViewRange& range);
    void SetBoxes(const surface3d::Box3& box);
    void SetBox(Box which, double value);
    int BoxesInUse() const;

    RangeDialogMode mode_;
    GraphRange& graph_;
    core::SurfaceTarget* surface_;
    core::WindowEvaluator& evaluator_;
    PopupCloser* closer_;
    QLabel* lblRange_;
    std::array<QLineEdit*, BoxCount> boxes_{};
    QLabel* lblToZ_;
    QPushButton* btnCurrentRange_;
    QPushButton* btnOK_;
    QPushButton* btnCancel_;
};

}  // namespace dialogs
