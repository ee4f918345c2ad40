#pragma once

#include <QString>

class Plot;
class QWidget;

namespace core {
class DocumentState;
}
namespace platform {
class CommandBars;
}

namespace mainwindow {

class FunctionRowList;
class WindowServices;

// What the command branches act on: the graph, the bars, the rows and the document state
// directly, everything else through the window's services.
struct CommandContext {
    QWidget* window = nullptr;  // the parent of the boxes and dialogs
    Plot& plot;
    platform::CommandBars& bars;
    FunctionRowList& rows;
    core::DocumentState& document;
    WindowServices& services;
    QString programFolder;  // where the companion programs and Help.pdf are
    QString programFile;    // the program's own executable, started by New
};

}  // namespace mainwindow
