#pragma once

#include <QRect>
#include <QWidget>

#include <vector>

#include "tools/solvers/areamark/simpsonintegral.h"

class QLabel;
class QLineEdit;

namespace platform {
class MathEdit;
}

namespace areamark {

// The definite-integral window: the integrand, the bounds above and below the integral sign, the result
// and, under it, why it failed.
class AreamarkWindow : public QWidget {
    Q_OBJECT

  public:
    explicit AreamarkWindow(QWidget* parent = nullptr);

    platform::MathEdit* integrandEditor() const { return integrand_; }
    QLineEdit* upperBox() const { return upper_; }
    QLineEdit* lowerBox() const { return lower_; }
    QLineEdit* resultBox() const { return result_; }
    QLabel* whyLabel() const { return why_; }

    void evaluate();

  protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // How a part follows the window as it grows from its design size.
    enum class Follow { Grows, MovesDown, MovesDownRight };
    struct Placed {
        QWidget* part;
        QRect design;
        Follow follow;
    };
    void place(QWidget* part, Follow follow);

    QSize designSize_;
    std::vector<Placed> placed_;
    SimpsonIntegral integral_;
    platform::MathEdit* integrand_ = nullptr;
    QLineEdit* upper_ = nullptr;
    QLineEdit* lower_ = nullptr;
    QLineEdit* result_ = nullptr;
    QLabel* why_ = nullptr;
};

}  // namespace areamark
