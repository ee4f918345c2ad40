#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

class QWidget;

namespace platform {

enum class PromptIcon { None, Information, Warning, Critical, Question };
enum class PromptButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class PromptAnswer { Ok, Cancel, Yes, No };

// Every message box and file, colour or font dialog of the suite goes through the installed
// prompt, so that headless tests can answer them. The default shows Qt's dialogs.
class Prompt {
  public:
    virtual ~Prompt() = default;

    virtual PromptAnswer message(QWidget* parent, const QString& title, const QString& text, PromptIcon icon,
                                 PromptButtons buttons) = 0;
    // An empty result means the user cancelled. selectedFilter is read and written.
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& directory,
                                 const QString& filter, QString* selectedFilter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& directory,
                                 const QString& filter, QString* selectedFilter) = 0;
    virtual std::optional<QColor> color(QWidget* parent, const QColor& initial, const QString& title) = 0;
    virtual std::optional<QFont> font(QWidget* parent, const QFont& initial, const QString& title) = 0;
};

// The prompt in use. setPrompt(nullptr) restores Qt's dialogs; the caller keeps ownership.
Prompt& prompt();
// The prompt that shows Qt's own dialogs, whatever prompt is in use.
Prompt& qtPrompt();
void setPrompt(Prompt* replacement);

// Shorthand for the common case of a notice with an OK button.
void showMessage(QWidget* parent, const QString& title, const QString& text,
                 PromptIcon icon = PromptIcon::Information);

}  // namespace platform
