#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace dialogs {

// A window size in twips.
struct TwipsSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const TwipsSize&, const TwipsSize&) = default;
};

// How a popup grows open: every tick each side below its final size grows by its step (and may
// pass it by less than a step); a side at or past its final size is set to it, or, where the
// popup keeps the overshoot, stays at the first step at or past it.
struct GrowthSteps {
    TwipsSize final;
    int widthStep = 0;
    int heightStep = 0;
    int intervalMs = 1;
    bool keepOvershoot = false;
};

constexpr int GrowSide(int current, int step, int final, bool keepOvershoot = false) {
    if (current < final) return current + step;
    return keepOvershoot ? current : final;
}

constexpr TwipsSize GrowTick(TwipsSize current, const GrowthSteps& steps) {
    return {GrowSide(current.width, steps.widthStep, steps.final.width, steps.keepOvershoot),
            GrowSide(current.height, steps.heightStep, steps.final.height, steps.keepOvershoot)};
}

// Grows a window's client area from nothing, one tick every interval. The size is kept in twips
// here, so pixel rounding never slows the growth; the timer stops once a tick changes nothing.
class GrowAnimation : public QObject {
    Q_OBJECT

  public:
    // Sets the window's size to nothing and starts the timer; the window owns the animation.
    GrowAnimation(QWidget& window, const GrowthSteps& steps);

    TwipsSize size() const { return size_; }
    TwipsSize target() const { return steps_.final; }
    bool running() const { return timer_.isActive(); }
    // Moves the final size (content that grew or shrank) and runs the timer until it is reached.
    void Retarget(TwipsSize final);
    // One step of the animation, as the timer runs it.
    void Tick();

  signals:
    // The window has taken a new size.
    void resized();

  private:
    void Apply();

    QWidget& window_;
    GrowthSteps steps_;
    TwipsSize size_;
    QTimer timer_;
};

}  // namespace dialogs
