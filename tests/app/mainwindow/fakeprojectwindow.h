#pragma once

#include "app/mainwindow/projectwindow.h"

// The window as the project commands see it: a project held in memory, and how often a project
// was put into it.
class FakeProjectWindow : public mainwindow::ProjectWindow {
  public:
    core::ProjectData project;
    int applied = 0;

    core::ProjectData CollectProject() const override { return project; }
    void ApplyProject(const core::ProjectData& loaded) override {
        project = loaded;
        ++applied;
    }
    QWidget* DialogParent() override { return nullptr; }
};
