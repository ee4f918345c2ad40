#pragma once

#include <QString>

#include <exception>
#include <utility>

class QWidget;

namespace mainwindow {

// Shows a failed command's description in the "Ribbon error - [Err-0015]" box; an empty
// description and a cancelled file dialog ("Cancel was selected.") show nothing.
void ReportRibbonError(QWidget* parent, const QString& description);

// Runs a handler's work; whatever it throws is reported and goes no further.
template <typename Work>
void RunReporting(QWidget* parent, Work&& work) {
    try {
        std::forward<Work>(work)();
    } catch (const std::exception& error) {
        ReportRibbonError(parent, QString::fromStdString(error.what()));
    } catch (...) {
        ReportRibbonError(parent, QStringLiteral("Unexpected error."));
    }
}

}  // namespace mainwindow
