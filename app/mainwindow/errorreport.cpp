/*
 * Shows a failed command's description in a warning box with an Ok button; empty descriptions and
 * the cancelled-dialog text are dropped silently.
 */
#include "app/mainwindow/errorreport.h"

#include "platform/prompt/prompt.h"

namespace mainwindow {

void ReportRibbonError(QWidget* parent, const QString& description) {
    if (description.isEmpty() || description == QLatin1String("Cancel was selected.")) return;
    platform::prompt().message(parent, QStringLiteral("Ribbon error - [Err-0015]"), description,
                               platform::PromptIcon::Warning, platform::PromptButtons::Ok);
}

}  // namespace mainwindow
