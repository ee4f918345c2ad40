#pragma once

#include <QWidget>

#include "engine/scripthost.h"
#include "tools/solvers/slopewise/derivativechain.h"
#include "tools/solvers/slopewise/formulacheck.h"

class QFrame;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;

namespace platform {
class MathEdit;
}

namespace slopewise {

// The derivative window: f(x) above, its first derivative and its n-th derivative below, recomputed on
// every edit; the order n in the box at the bottom.
class SlopewiseWindow : public QWidget {
    Q_OBJECT

  public:
    explicit SlopewiseWindow(QWidget* parent = nullptr);

    platform::MathEdit* formulaEditor() const { return formula_; }
    platform::MathEdit* firstEditor() const { return first_; }
    platform::MathEdit* nthEditor() const { return nth_; }
    QLineEdit* orderBox() const { return order_; }
    // Our line under the n-th derivative: from which order it cannot be shown.
    QLabel* noteLabel() const { return note_; }
    // The n-th derivative as text that wraps, shown in place of its editor where that is wider than the
    // window.
    QLabel* nthWrappedLabel() const { return nthWrapped_; }

    // The vertical layout of the three rows.
    void ReArrange();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void formulaChanged();
    void firstChanged();
    void orderLeft();
    // The order shown in the n-th box: n from the order box, at least 1 (f' itself) and at most 20.
    int shownOrder() const;
    void showChain(const DerivativeChain& chain, bool includingFirst);
    // Shows the n-th derivative wrapped where its editor is wider than its row; whether it does.
    bool wrapNth();
    // Empties the results and says why the formula is not derived.
    void showRefusal(const FormulaCheck& check, bool includingFirst);

    engine::SCForm host_{engine::MathFunctions::MemberSet::Program};
    QLabel* formulaLabel_ = nullptr;
    QLabel* firstLabel_ = nullptr;
    QLabel* nthLabel_ = nullptr;
    QLabel* orderMark_ = nullptr;
    QLabel* orderLabel_ = nullptr;
    QScrollArea* nthWrappedArea_ = nullptr;
    QLabel* nthWrapped_ = nullptr;
    QLabel* note_ = nullptr;
    platform::MathEdit* formula_ = nullptr;
    platform::MathEdit* first_ = nullptr;
    platform::MathEdit* nth_ = nullptr;
    QLineEdit* order_ = nullptr;
    QFrame* formulaSeparator_ = nullptr;
    QFrame* firstSeparator_ = nullptr;
    QToolButton* icon_ = nullptr;
};

}  // namespace slopewise
