#pragma once

#include "app/core/programstate.h"
#include "app/mainwindow/mainwindow.h"
#include "platform/colorpicker/colorpicker.h"
#include "platform/mathedit/mathedit.h"
#include "plot/plot.h"
#include "tests/app/core/settings_fixture.h"
#include "tests/userpaths/boxprompt.h"
#include "tests/userpaths/userpath.h"

#include <QFrame>
#include <QToolButton>

#include <memory>

// The main program's window as the user meets it: shown and active, on its own settings in a
// temporary folder, every message box and file dialog answered by the script.
class MainWindowPath : public TempSettings {
  protected:
    void SetUp() override {
        TempSettings::SetUp();
        window = std::make_unique<mainwindow::MainWindow>(state);
        ASSERT_TRUE(userpath::ShowActive(*window));
    }
    void TearDown() override {
        EXPECT_TRUE(userpath::BoxesAnswered(0));
        // Nothing left to ask on the way out.
        state.document.SetFileModified(false);
        window.reset();
        // The next case starts on an empty screen.
        userpath::WaitFor([] {
            userpath::Settle();
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible()) return false;
            return true;
        });
    }

    // The frame of the i-th visible function row, its formula field and its menu button.
    QFrame* Row(int i) const {
        return userpath::VisibleChild<QFrame>(*window, QStringLiteral("grpFunction"), i);
    }
    platform::MathEdit* Formula(int i) const {
        QFrame* row = Row(i);
        return row ? userpath::VisibleChild<platform::MathEdit>(*row) : nullptr;
    }
    QToolButton* MoreButton(int i) const {
        QFrame* row = Row(i);
        return row ? userpath::VisibleChild<QToolButton>(*row, QStringLiteral("btnMore")) : nullptr;
    }
    // The graph the user sees beside the rows, and the range it shows.
    QWidget& Graph() const { return *userpath::VisibleChild(*window, QStringLiteral("Plot")); }
    plot::ViewRange GraphRange() const { return qobject_cast<Plot*>(&Graph())->Range(); }
    // The colour of row i's curve, as its colour button shows it.
    QColor RowColour(int i) const {
        QFrame* row = Row(i);
        auto* button = row ? row->findChild<platform::ColorPicker*>() : nullptr;
        return button ? platform::oleToColor(button->color()) : QColor();
    }

    BoxPrompt prompt;
    core::ProgramState state;
    std::unique_ptr<mainwindow::MainWindow> window;
};
