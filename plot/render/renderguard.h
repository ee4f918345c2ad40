#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>

namespace plot {

// Numbers the renders and axes redraws of one widget; only the newest may go on and publish.
class RenderSerial {
  public:
    std::uint64_t Next() { return ++newest_; }
    bool IsNewest(std::uint64_t serial) const { return serial == newest_; }

  private:
    std::uint64_t newest_ = 0;
};

// The yield point of one running render. Event handlers run while a render yields, and may start a
// newer render, redraw the axes, or delete the widget: after every yield and every event the render
// raises it asks `Current()`, and stops at once, without publishing anything, when it is not.
class RenderGuard {
  public:
    // `serial` belongs to `owner` and is only read while `owner` exists.
    RenderGuard(QObject* owner, RenderSerial& serial, bool mayYield);

    // The widget still exists and no newer render or axes redraw of it has started.
    bool Current() const;

    // Lets the event loop run, at most every kYieldMilliseconds and only when this render may
    // yield; then tells whether the render may go on.
    bool Yield();
    // Whether Yield would let the event loop run now. A render asks at every sample, so this reads a
    // clock that is cheap to read and moves in steps of the kernel's tick (a few milliseconds).
    bool Due() const;
    // Lets the event loop run now and starts the next period.
    void YieldNow();

    static constexpr int kYieldMilliseconds = 10;

  private:
    QPointer<QObject> owner_;
    RenderSerial* serial_;
    std::uint64_t mine_;
    bool mayYield_;
    std::int64_t lastYield_;  // milliseconds of the coarse clock
};

// Counts the renders of one widget running at once (a render that yields may run another inside it).
// Past kMaxRenderDepth the widget renders nothing more until one of them ends: every entry point
// that renders asks Full() first.
class RenderNesting {
  public:
    // One render of the widget `owner` running; counted only while `owner` exists.
    class Scope {
      public:
        Scope(QObject* owner, RenderNesting& nesting);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        QPointer<QObject> owner_;
        RenderNesting* nesting_;
    };

    bool Full() const { return depth_ >= kMaxRenderDepth; }
    int Depth() const { return depth_; }

    static constexpr int kMaxRenderDepth = 4;

  private:
    int depth_ = 0;
};

}  // namespace plot
