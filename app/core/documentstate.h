#pragma once

#include <QObject>

#include <string>

namespace core {

// Which project file is open (empty while the project is untitled) and whether it has changed
// since it was started, loaded or saved. Changed() follows every change of either value, so the
// window title and the close question can keep up with it.
class DocumentState : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

    const std::string& CurrentFilePath() const { return currentFilePath_; }
    bool FileModified() const { return fileModified_; }

    void SetCurrentFilePath(const std::string& path);
    void SetFileModified(bool modified);

  signals:
    void Changed();

  private:
    std::string currentFilePath_;
    bool fileModified_ = false;
};

}  // namespace core
