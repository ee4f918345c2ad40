#include "platform/prompt/prompt.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>

namespace platform {
namespace {

QMessageBox::Icon toQt(PromptIcon icon) {
    switch (icon) {
        case PromptIcon::Information:
            return QMessageBox::Information;
        case PromptIcon::Warning:
            return QMessageBox::Warning;
        case PromptIcon::Critical:
            return QMessageBox::Critical;
        case PromptIcon::Question:
            return QMessageBox::Question;
        case PromptIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQt(PromptButtons buttons) {
    switch (buttons) {
        case PromptButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case PromptButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case PromptButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case PromptButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

// As a box goes, some window managers activate the program's main window rather than the window the
// box belonged to (a tool dialog): the user's next keys would land there. The window asked first.
void HandBackActivation(const QPointer<QWidget>& parent) {
    if (!parent) return;
    QWidget* window = parent->window();
    if (!window->isVisible()) return;
    window->raise();
    window->activateWindow();
}

// A message box sizes itself to its text; a long title (which carries the message's code at its end)
// would be cut in the title bar. An empty row across the whole box keeps it as wide as the title
// plus the title bar's icon and buttons.
void FitTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    constexpr int kTitleBarExtra = 120;
    QFont titleFont = box.font();  // title bars commonly draw in bold
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarExtra;
    grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                  0, 1, grid->columnCount());
}

class QtPrompt final : public Prompt {
  public:
    PromptAnswer message(QWidget* parent, const QString& title, const QString& text, PromptIcon icon,
                         PromptButtons buttons) override {
        const QPointer<QWidget> owner(parent);
        QMessageBox box(toQt(icon), title, text, toQt(buttons), parent);
        FitTitle(box);
        const int answer = box.exec();
        HandBackActivation(owner);
        switch (answer) {
            case QMessageBox::Yes:
                return PromptAnswer::Yes;
            case QMessageBox::No:
                return PromptAnswer::No;
            case QMessageBox::Ok:
                return PromptAnswer::Ok;
            default:
                return PromptAnswer::Cancel;
        }
    }
    QString openFileName(QWidget* parent, const QString& title, const QString& directory,
                         const QString& filter, QString* selectedFilter) override {
        return QFileDialog::getOpenFileName(parent, title, directory, filter, selectedFilter);
    }
    QString saveFileName(QWidget* parent, const QString& title, const QString& directory,
                         const QString& filter, QString* selectedFilter) override {
        // The callers ask their own overwrite question where they need one.
        return QFileDialog::getSaveFileName(parent, title, directory, filter, selectedFilter,
                                            QFileDialog::DontConfirmOverwrite);
    }
    std::optional<QColor> color(QWidget* parent, const QColor& initial, const QString& title) override {
        const QColor chosen = QColorDialog::getColor(initial, parent, title);
        if (!chosen.isValid()) return std::nullopt;
        return chosen;
    }
    std::optional<QFont> font(QWidget* parent, const QFont& initial, const QString& title) override {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, initial, parent, title);
        if (!ok) return std::nullopt;
        return chosen;
    }
};

Prompt* installed = nullptr;

}  // namespace

Prompt& qtPrompt() {
    static QtPrompt instance;
    return instance;
}

Prompt& prompt() {
    return installed ? *installed : qtPrompt();
}

void setPrompt(Prompt* replacement) {
    installed = replacement;
}

void showMessage(QWidget* parent, const QString& title, const QString& text, PromptIcon icon) {
    prompt().message(parent, title, text, icon, PromptButtons::Ok);
}

}  // namespace platform
