#pragma once

#include "tests/support/scripted_prompt.h"
#include "tests/userpaths/userpath.h"

// The prompt of the user-path cases: message boxes come up for real and are answered with keys
// (userpath::AnswerBox); file, colour and font dialogs are answered by the script. Each box is
// recorded in `messages` as well. An answer queued in `answers` announces the next box whatever
// its title and text, answered with that button's keys.
class BoxPrompt : public ScriptedPrompt {
  public:
    platform::PromptAnswer message(QWidget* parent, const QString& title, const QString& text,
                                   platform::PromptIcon icon, platform::PromptButtons buttons) override {
        messages.push_back({title, text, icon, buttons});
        if (!answers.empty()) {
            userpath::AnswerBox(title, text, KeysOf(answers.front()));
            answers.pop_front();
        }
        return platform::qtPrompt().message(parent, title, text, icon, buttons);
    }

    // The keys that choose a box's button.
    static QKeyCombination KeysOf(platform::PromptAnswer answer) {
        switch (answer) {
            case platform::PromptAnswer::Yes:
                return Qt::ALT | Qt::Key_Y;
            case platform::PromptAnswer::No:
                return Qt::ALT | Qt::Key_N;
            case platform::PromptAnswer::Ok:
                return Qt::Key_Return;
            case platform::PromptAnswer::Cancel:
                break;
        }
        return Qt::Key_Escape;
    }
};
