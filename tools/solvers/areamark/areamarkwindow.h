#pragma once

#include <QWidget>

#include "tools/solvers/areamark/simpsonintegral.h"

class QLineEdit;

namespace platform {
class MathEdit;
}

namespace areamark {

// The definite-integral window: the integrand, the bounds above and below the integral sign, the result.
class AreamarkWindow : public QWidget {
    Q_OBJECT

  public:
    explicit AreamarkWindow(QWidget* parent = nullptr);

    platform::MathEdit* integrandEditor() const { return integrand_; }
    QLineEdit* upperBox() const { return upper_; }
    QLineEdit* lowerBox() const { return lower_; }
    QLineEdit* resultBox() const { return result_; }

    void evaluate();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    SimpsonIntegral integral_;
    platform::MathEdit* integrand_ = nullptr;
    QLineEdit* upper_ = nullptr;
    QLineEdit* lower_ = nullptr;
    QLineEdit* result_ = nullptr;
};

}  // namespace areamark
