#pragma once

#include "app/core/viewswitchcommands.h"
#include "plot/plotenums.h"

#include <QWidget>

#include <array>

class Plot;
class Terrain;
class QCheckBox;
class QComboBox;
class QFrame;
class QGraphicsView;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace dialogs {

class BackstageButton;
class PicturePageHost;

// The backstage page "Save as picture": a preview copy of the main window's graph at a size chosen
// in centimetres, pixels or inches, with its own display options and line thickness, saved as a
// PNG, JPG or BMP file of that size. While the main window shows its 3D tab the page shows and saves
// its own copy of the 3D view instead, at the same size.
class PictureExportPage : public QWidget {
    Q_OBJECT

  public:
    // Loads the page once: units, the preview at the main graph's size, the main graph's display
    // options and thickness.
    PictureExportPage(const Plot& mainPlot, PicturePageHost& host, QWidget* parent = nullptr);
    // The thickness box, losing the focus as the page goes, no longer reaches it.
    ~PictureExportPage() override;

    // Runs each time the page is shown: once control returns to the event loop, the preview takes
    // the main graph's range and display options, and the size in the boxes (the first showing: the
    // graph's size and line thickness, which the boxes then show); then the main window's input is
    // replayed into it. Drawing before the replay is at quality 1. The size, units and thickness the
    // user types stay until the program ends.
    void StartUp();
    // Applies the size boxes to the preview (the OK button). A side past 50 cm is told, set back
    // to 20 cm and applied again; a side of 0, below 0 or without a number stays as it was.
    void ApplySize();
    // Saves the preview, or the 3D preview, in the format: asks for a path (and before replacing a
    // file) and tells every failure.
    void SavePicture(ImageFormat format);

    Plot* preview() const { return plot_; }
    Terrain* surfacePreview() const { return terrain_; }
    QLineEdit* widthBox() const { return txtWidth_; }
    QLineEdit* heightBox() const { return txtHeight_; }
    QComboBox* widthUnit() const { return cmbScaleWidth_; }
    QComboBox* heightUnit() const { return cmbScaleHeight_; }
    QLineEdit* thicknessBox() const { return txtThick_; }
    QToolButton* thicknessUp() const { return btnUp_; }
    QToolButton* thicknessDown() const { return btnDown_; }
    QGroupBox* optionsGroup() const { return grpOptions_; }
    QGroupBox* previewGroup() const { return grpPreview_; }
    QProgressBar* progressBar() const { return pb_; }

    // The display options: the view switches the page offers, in the order of the switches, with the
    // transparent background before the tips (axis, grid, numbers, outer frame, transparent
    // background, tips).
    static constexpr int kOptionCount = core::kPictureOptionCount + 1;
    QCheckBox* option(int index) const { return options_[static_cast<std::size_t>(index)]; }

    // The preview at the picture's size, and how large the page shows it.
    QGraphicsView* previewView() const { return view_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void buildSizeControls(QWidget& content);
    void buildOptions(QWidget& content);
    void buildPreview(QWidget& content);
    void takeGraphSize();
    void showOptionsOf(const Plot& from);
    void copyOptionsFrom(const Plot& from);
    void run();
    // One side of the preview in twips from its box and unit list; false when it was too large.
    void applySide(bool width);
    // The preview group, and the 3D view when it shows, follow the preview's size.
    void previewResized();
    void fitPreviewGroup();
    void onUnitChanged(bool width);
    void stepThickness(int step);
    void onThicknessLeft();
    void setThickness(double value);

    const Plot& mainPlot_;
    PicturePageHost& host_;
    QScrollArea* scroll_ = nullptr;
    QWidget* content_ = nullptr;
    std::array<BackstageButton*, 3> saveButtons_{};
    QLineEdit* txtWidth_ = nullptr;
    QLineEdit* txtHeight_ = nullptr;
    QComboBox* cmbScaleWidth_ = nullptr;
    QComboBox* cmbScaleHeight_ = nullptr;
    QGroupBox* grpOptions_ = nullptr;
    std::array<QCheckBox*, kOptionCount> options_{};
    QLineEdit* txtThick_ = nullptr;
    QToolButton* btnUp_ = nullptr;
    QToolButton* btnDown_ = nullptr;
    QFrame* backSep1_ = nullptr;
    QProgressBar* pb_ = nullptr;
    QPushButton* btnReplot_ = nullptr;
    QGroupBox* grpPreview_ = nullptr;
    QGraphicsView* view_ = nullptr;
    Plot* plot_ = nullptr;
    Terrain* terrain_ = nullptr;
    bool shown_ = false;
};

}  // namespace dialogs
