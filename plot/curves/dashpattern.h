#pragma once

#include <QPointF>
#include <QRectF>

#include <functional>

namespace plot {

// The dashes of a dashed curve, measured along its length on screen: kOnPixels drawn, then kOffPixels
// of gap, and again. Only what lies within the seen rectangle is cut into dashes; the rest of a
// piece (a branch running off towards a pole) only moves the pattern on.
class DashPattern {
  public:
    static constexpr double kOnPixels = 14.0;
    static constexpr double kOffPixels = 12.0;

    explicit DashPattern(QRectF seen) : seen_(seen) {}

    // Cuts the straight piece from p to q, in order: `part` gets each dash (on) and gap (not on)
    // within the seen rectangle.
    void Walk(QPointF p, QPointF q, const std::function<void(QPointF from, QPointF to, bool on)>& part);

  private:
    void MoveOn(double pixels);

    QRectF seen_;
    double at_ = 0;  // how far along the pattern the curve has come, 0 to a whole period
};

}  // namespace plot
