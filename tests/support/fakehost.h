/*
 * Stands in for a widget as a render's host, so that rendering can be tested without one. Every
 * progress value is logged, finished curves are counted, and the progress bar's last state is
 * stored. ShowLive keeps only the address of the live picture, and KeepShown clears that address
 * and stores a copy of the finished picture. The owner, serial, nesting, decoration layers and
 * engine are public members, so a test can hand them to a render and inspect them afterwards.
 * TakeSpareImage returns a null image on every call.
 */
#pragma once

#include "engine/scripthost.h"
#include "plot/render/plotrender.h"
#include "plot/render/renderhost.h"

#include <QObject>

#include <memory>
#include <vector>

// A render host that records what renders tell it, for drawing without a widget.
class FakeHost final : public plot::RenderHost {
  public:
    QObject& Owner() override { return owner; }
    plot::RenderSerial& Serial() override { return serial; }
    plot::RenderNesting& Nesting() override { return nesting; }
    plot::PlotTransform LastTransform() const override { return transform; }
    void TransformComputed(const plot::PlotTransform& computed) override { transform = computed; }
    void Progress(double progress) override { progresses.push_back(progress); }
    void ShowProgressBar(bool shown) override { progressBarShown = shown; }
    void CurveFinished() override { ++curvesFinished; }
    void ShowLive(const QImage& picture) override {
        live = &picture;
        ++liveShowings;
    }
    // Compares addresses, so an equal copy of the shown picture does not count as live.
    bool ShowsLive(const QImage& picture) const override { return live == &picture; }
    void KeepShown(QImage picture) override {
        live = nullptr;
        kept = std::move(picture);
    }
    plot::DecorationLayers& Decorations() override { return layers; }
    QImage TakeSpareImage() override { return {}; }
    std::shared_ptr<engine::SCForm> Engine() override { return engine; }

    QObject owner;
    std::shared_ptr<engine::SCForm> engine = std::make_shared<engine::SCForm>();
    plot::RenderSerial serial;
    plot::RenderNesting nesting;
    plot::DecorationLayers layers;
    plot::PlotTransform transform;
    std::vector<double> progresses;
    bool progressBarShown = false;
    int curvesFinished = 0;
    const QImage* live = nullptr;
    int liveShowings = 0;
    QImage kept;
};
