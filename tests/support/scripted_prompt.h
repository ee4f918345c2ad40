/*
 * Stands in for the platform prompt while an instance lives: the constructor registers it and the
 * destructor sets the prompt to null. Each request is first recorded in the public vectors and
 * then answered from the front of its matching queue. Open and save dialogs share one recording
 * path and one queue of file names. An empty queue gives the answer of a user who backs out:
 * Cancel, or Ok for a box whose buttons are exactly Ok, an empty file name, or nullopt for a
 * colour or a font.
 */
#pragma once

#include "platform/prompt/prompt.h"

#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

// A prompt for tests: records every request and answers from queues filled by the test.
// With a queue empty it answers as a user who cancels (or presses OK on a notice).
class ScriptedPrompt : public platform::Prompt {
  public:
    struct Message {
        QString title;
        QString text;
        platform::PromptIcon icon;
        platform::PromptButtons buttons;
    };

    ScriptedPrompt() { platform::setPrompt(this); }
    // The destructor resets the prompt to null rather than to any earlier prompt, so when two
    // instances are nested, none is registered once the inner one ends.
    ~ScriptedPrompt() override { platform::setPrompt(nullptr); }

    std::vector<Message> messages;
    QStringList fileDialogTitles;
    QStringList fileDialogStarts;  // the directory or file name each file dialog started with

    // Answers are taken in order across all message boxes, whatever buttons each one shows.
    std::deque<platform::PromptAnswer> answers;
    std::deque<QString> fileNames;  // an empty string cancels
    std::deque<QString> selectedFilters;
    std::deque<std::optional<QColor>> colors;
    std::deque<std::optional<QFont>> fonts;
    std::vector<QFont> fontsShown;  // the font each font dialog opened on

    platform::PromptAnswer message(QWidget*, const QString& title, const QString& text,
                                   platform::PromptIcon icon, platform::PromptButtons buttons) override {
        messages.push_back({title, text, icon, buttons});
        if (answers.empty()) {
            // Only a box whose buttons equal Ok gets Ok by default. Any other set of buttons gets
            // Cancel.
            return buttons == platform::PromptButtons::Ok ? platform::PromptAnswer::Ok
                                                          : platform::PromptAnswer::Cancel;
        }
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString openFileName(QWidget*, const QString& title, const QString& start, const QString&,
                         QString* selectedFilter) override {
        return nextFile(title, start, selectedFilter);
    }
    QString saveFileName(QWidget*, const QString& title, const QString& start, const QString&,
                         QString* selectedFilter) override {
        return nextFile(title, start, selectedFilter);
    }
    std::optional<QColor> color(QWidget*, const QColor&, const QString&) override { return next(colors); }
    std::optional<QFont> font(QWidget*, const QFont& initial, const QString&) override {
        fontsShown.push_back(initial);
        return next(fonts);
    }

  private:
    QString nextFile(const QString& title, const QString& start, QString* selectedFilter) {
        fileDialogTitles << title;
        fileDialogStarts << start;
        // A queued filter is used up only when the caller passes a pointer to receive it. With a
        // null pointer the queue is left as it is for a later dialog.
        if (selectedFilter && !selectedFilters.empty()) {
            *selectedFilter = selectedFilters.front();
            selectedFilters.pop_front();
        }
        // An exhausted queue returns an empty name, which reads exactly like a queued empty
        // string: the dialog was cancelled.
        if (fileNames.empty()) return {};
        const QString name = fileNames.front();
        fileNames.pop_front();
        return name;
    }
    template <typename T>
    static std::optional<T> next(std::deque<std::optional<T>>& queue) {
        if (queue.empty()) return std::nullopt;
        auto value = queue.front();
        queue.pop_front();
        return value;
    }
};
