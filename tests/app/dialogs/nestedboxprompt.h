#pragma once

#include "tests/support/scripted_prompt.h"

#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <functional>

// A prompt whose boxes run events as a real one does: each box is a window of its parent, up while
// a nested event loop runs `whileUp` (what the window system or the program does meanwhile); then it
// answers as the scripted prompt.
class NestedBoxPrompt : public ScriptedPrompt {
  public:
    std::function<void()> whileUp;

    platform::PromptAnswer message(QWidget* parent, const QString& title, const QString& text,
                                   platform::PromptIcon icon, platform::PromptButtons buttons) override {
        QWidget box(parent, Qt::Dialog);
        box.show();
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            if (whileUp) whileUp();
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
        });
        loop.exec();
        return ScriptedPrompt::message(parent, title, text, icon, buttons);
    }
};
