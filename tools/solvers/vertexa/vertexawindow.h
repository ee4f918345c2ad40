#pragma once

#include <QHash>
#include <QWidget>

#include <array>

#include "tools/solvers/vertexa/trianglehighlight.h"
#include "tools/solvers/vertexa/trianglesolver.h"

class QLabel;
class QLineEdit;

namespace vertexa {

class TriangleFigure;

// The right-triangle window: five boxes for a, b, c, A and B, the figure above them, and below them what
// is missing when nothing can be solved and the area.
class VertexaWindow : public QWidget {
    Q_OBJECT

  public:
    explicit VertexaWindow(QWidget* parent = nullptr);

    QLineEdit* box(Box which) const { return boxes_[which]; }
    TriangleFigure* figure() const { return figure_; }

    void calculate();
    void clear();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void buildControls();
    void watchPointer(QWidget* widget, HighlightSource source);

    std::array<QLineEdit*, kBoxCount> boxes_{};
    TriangleFigure* figure_ = nullptr;
    QLabel* area_ = nullptr;
    QLabel* missing_ = nullptr;
    QHash<QObject*, HighlightSource> pointerSources_;
};

}  // namespace vertexa
