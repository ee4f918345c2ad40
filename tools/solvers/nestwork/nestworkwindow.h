#pragma once

#include <QWidget>

#include <array>

#include "tools/solvers/nestwork/compositeevaluator.h"

class QLineEdit;

namespace nestwork {

// The composite-function window: the expression with its result above, the four function bodies below.
class NestworkWindow : public QWidget {
    Q_OBJECT

  public:
    explicit NestworkWindow(QWidget* parent = nullptr);

    QLineEdit* expressionBox() const { return expression_; }
    QLineEdit* resultBox() const { return result_; }
    QLineEdit* functionBox(int index) const { return functions_[static_cast<std::size_t>(index)]; }

    void evaluate();

  private:
    CompositeEvaluator evaluator_;
    QLineEdit* expression_ = nullptr;
    QLineEdit* result_ = nullptr;
    std::array<QLineEdit*, 4> functions_{};
};

}  // namespace nestwork
