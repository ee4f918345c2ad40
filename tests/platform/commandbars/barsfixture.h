/*
 * A test base that shows a 900x600 main window with command bars. It records, for each executed
 * command, its id, checked state, colour and position, and each error description the bars report.
 */
#pragma once

#include "platform/commandbars/commandbars.h"
#include "platform/commandbars/commandcontrol.h"

#include <QColor>
#include <QMainWindow>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A shown window with command bars that records every command and every reported error.
class BarsFixture : public ::testing::Test {
  protected:
    struct Executed {
        int id;
        bool checked;
        QColor color;
        int pos;
    };

    void SetUp() override {
        window = std::make_unique<QMainWindow>();
        window->resize(900, 600);
        // Created with new and parented to the window, so the window deletes the bars along with
        // itself.
        bars = new platform::CommandBars(window.get());
        bars->setExecuteHandler([this](platform::CommandControl& control) {
            // The control's state is copied at the moment it runs, so later changes to the control
            // leave the record as it was.
            executed.push_back({control.id(), control.checked(), control.color(), control.pos()});
        });
        bars->setErrorHandler([this](const QString& description) { errors.push_back(description); });
        window->show();
    }

    // Only the ids, in execution order, for comparing against a plain list.
    std::vector<int> executedIds() const {
        std::vector<int> ids;
        for (const Executed& each : executed)
            ids.push_back(each.id);
        return ids;
    }

    std::unique_ptr<QMainWindow> window;
    platform::CommandBars* bars = nullptr;
    std::vector<Executed> executed;
    std::vector<QString> errors;
};
