/*
 * Sets up the command dispatcher on a real main window with command bars, a graph, a function row
 * list and recorded services, so tests can click a control by its id and read the titles of the
 * message boxes that follow. SetUp builds the settings, bars, graph and rows before the dispatcher
 * that refers to them, and only then routes every executed control to it.
 */
#pragma once

#include "app/core/documentstate.h"
#include "app/core/projectsession.h"
#include "app/mainwindow/backstagepages.h"
#include "app/mainwindow/commanddispatcher.h"
#include "app/mainwindow/errorreport.h"
#include "app/mainwindow/functionrowlist.h"
#include "app/mainwindow/ribboncontent.h"
#include "app/mainwindow/rowmenus.h"
#include "platform/commandbars/commandbars.h"
#include "platform/commandbars/commandcontrol.h"
#include "platform/commandbars/contextmenu.h"
#include "plot/plot.h"
#include "recordingservices.h"
#include "tests/app/core/settings_fixture.h"
#include "tests/support/scripted_prompt.h"

#include <QMainWindow>

#include <memory>

// The dispatcher on a window of its own: real bars, graph and rows, the services recorded.
class DispatcherTest : public TempSettings {
  protected:
    void SetUp() override {
        // Dir() comes from the temporary settings, so they are set up first.
        TempSettings::SetUp();
        bars = std::make_unique<platform::CommandBars>(&window);
        plot = new Plot(&window);
        plot->resize(300, 200);
        window.setCentralWidget(plot);
        // The rows live in a separate host widget, not in the main window.
        rows = new mainwindow::FunctionRowList(&rowHost);
        rowHost.resize(500, 600);
        rows->resize(470, 600);
        mainwindow::BuildRibbon(*bars);
        mainwindow::BuildRowMenus(*bars);
        mainwindow::StartRibbon(*bars, *plot);
        mainwindow::CreateFileMenu(*bars,
                                   mainwindow::MakeBackstagePages(session, document, Dir() + "/resources"));
        dispatcher = std::make_unique<mainwindow::CommandDispatcher>(mainwindow::CommandContext{
            &window, *plot, *bars, *rows, document, services, Dir(), Dir() + "/curvetta"});
        // The handler reaches the dispatcher through this, so it is installed only once the
        // dispatcher exists.
        bars->setExecuteHandler([this](platform::CommandControl& control) { dispatcher->Execute(control); });
        bars->setErrorHandler(
            [this](const QString& description) { mainwindow::ReportRibbonError(&window, description); });
    }

    // The control with the id, made in a spare context menu when no bar has it.
    platform::CommandControl& Control(int id, platform::ControlKind kind = platform::ControlKind::Button) {
        // A control already on a bar is used as it is; otherwise one spare context menu is made on
        // first need and kept, and a new control is added to it.
        if (platform::CommandControl* found = bars->findControl(id)) return *found;
        if (!spare) spare = bars->addContextMenu();
        return *spare->addControl(kind, id, QStringLiteral("spare"));
    }
    void Click(int id) { Control(id).click(); }
    QStringList Titles() const {
        QStringList titles;
        for (const auto& message : prompt.messages)
            titles << message.title;
        return titles;
    }

    ScriptedPrompt prompt;
    QMainWindow window;
    QWidget rowHost;
    // Declared after window, so the bars are destroyed before the window they were made on.
    std::unique_ptr<platform::CommandBars> bars;
    Plot* plot = nullptr;
    mainwindow::FunctionRowList* rows = nullptr;
    core::DocumentState document;
    // The gallery's way to the project; the dispatcher's tests open no sample.
    struct NoSession : core::ProjectSession {
        // Refusing to discard means no sample is ever loaded through the file menu's pages.
        bool MayDiscardChanges() override { return false; }
        bool LoadProject(const QString&) override { return false; }
    } session;
    RecordingServices services;
    std::unique_ptr<mainwindow::CommandDispatcher> dispatcher;
    platform::ContextMenu* spare = nullptr;
};
