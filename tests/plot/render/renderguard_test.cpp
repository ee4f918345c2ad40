#include "plot/render/renderguard.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Posts one queued call and tells whether the event loop has run it.
struct Probe {
    bool ran = false;
    explicit Probe(QObject* context) {
        QTimer::singleShot(0, context, [this] { ran = true; });
    }
};

TEST(RenderGuard, YieldsAtMostEveryTenMilliseconds) {
    QObject owner;
    plot::RenderSerial serial;
    plot::RenderGuard guard(&owner, serial, true);
    Probe probe(&owner);
    EXPECT_TRUE(guard.Yield());
    EXPECT_FALSE(probe.ran);  // too soon after the render started
    QThread::msleep(plot::RenderGuard::kYieldMilliseconds + 5);
    EXPECT_TRUE(guard.Yield());
    EXPECT_TRUE(probe.ran);
}

TEST(RenderGuard, RenderThatMayNotYieldNeverRunsEvents) {
    QObject owner;
    plot::RenderSerial serial;
    plot::RenderGuard guard(&owner, serial, false);
    Probe probe(&owner);
    QThread::msleep(plot::RenderGuard::kYieldMilliseconds + 5);
    EXPECT_TRUE(guard.Yield());
    EXPECT_FALSE(probe.ran);
    QCoreApplication::processEvents();
}

TEST(RenderGuard, NewerRenderSupersedes) {
    QObject owner;
    plot::RenderSerial serial;
    plot::RenderGuard older(&owner, serial, true);
    EXPECT_TRUE(older.Current());
    plot::RenderGuard newer(&owner, serial, true);
    EXPECT_FALSE(older.Current());
    EXPECT_TRUE(newer.Current());
    serial.Next();  // an axes redraw while dragging
    EXPECT_FALSE(newer.Current());
}

TEST(RenderGuard, DeletedOwnerStopsTheRender) {
    auto owner = std::make_unique<QObject>();
    auto serial = std::make_unique<plot::RenderSerial>();
    plot::RenderGuard guard(owner.get(), *serial, true);
    // A handler run by the yield deletes the widget that owns the serial.
    QTimer::singleShot(0, [&] {
        owner.reset();
        serial.reset();
    });
    QThread::msleep(plot::RenderGuard::kYieldMilliseconds + 5);
    EXPECT_FALSE(guard.Yield());
    EXPECT_FALSE(guard.Current());
}

TEST(RenderNesting, CountsRunningRendersOfItsOwnerUpToTheBound) {
    QObject owner;
    plot::RenderNesting nesting;
    plot::RenderNesting other;
    {
        plot::RenderNesting::Scope first(&owner, nesting);
        EXPECT_EQ(nesting.Depth(), 1);
        EXPECT_FALSE(nesting.Full());
        plot::RenderNesting::Scope second(&owner, nesting);
        plot::RenderNesting::Scope third(&owner, nesting);
        plot::RenderNesting::Scope fourth(&owner, nesting);
        EXPECT_TRUE(nesting.Full());
        EXPECT_EQ(other.Depth(), 0);  // another widget's renders are not counted
    }
    EXPECT_EQ(nesting.Depth(), 0);
}

TEST(RenderNesting, ScopeOutlivingItsOwnerTouchesNothing) {
    auto owner = std::make_unique<QObject>();
    auto nesting = std::make_unique<plot::RenderNesting>();
    {
        plot::RenderNesting::Scope scope(owner.get(), *nesting);
        owner.reset();
        nesting.reset();  // freed with its widget; the scope must not write to it
    }
    SUCCEED();
}

}  // namespace
