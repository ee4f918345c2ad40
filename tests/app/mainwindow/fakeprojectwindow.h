#pragma once

#include "app/mainwindow/projectwindow.h"

#include <functional>

// The window as the project commands see it: a project held in memory, and how often a project
// was put into it and drawn. The hooks stand for what the window's controls and drawing do meanwhile.
class FakeProjectWindow : public mainwindow::ProjectWindow {
  public:
    core::ProjectData project;
    int applied = 0;
    int drawn = 0;
    std::function<void()> whileApplying;
    std::function<void()> whileDrawing;

    core::ProjectData CollectProject() const override { return project; }
    void ApplyProject(const core::ProjectData& loaded) override {
        project = loaded;
        ++applied;
        if (whileApplying) whileApplying();
    }
    void DrawProject() override {
        ++drawn;
        if (whileDrawing) whileDrawing();
    }
    QWidget* DialogParent() override { return nullptr; }
};
