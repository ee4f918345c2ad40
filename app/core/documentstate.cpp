/*
 * Setters that store a new value and emit Changed() only when it differs, so equal values raise no
 * signal.
 */
#include "app/core/documentstate.h"

namespace core {

void DocumentState::SetCurrentFilePath(const std::string& path) {
    if (path == currentFilePath_) return;
    currentFilePath_ = path;
    emit Changed();
}

void DocumentState::SetFileModified(bool modified) {
    if (modified == fileModified_) return;
    fileModified_ = modified;
    emit Changed();
}

}  // namespace core
