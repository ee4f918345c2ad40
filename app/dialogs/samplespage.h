#pragma once

#include "platform/twips.h"

#include <QWidget>

#include <vector>

class QLabel;
class QProgressBar;
class QScrollArea;

namespace core {
class DocumentState;
class ProjectSession;
}  // namespace core

namespace dialogs {

class BackstageButton;
struct SampleEntry;

// Where the busy bar goes: under the sample list, as wide as it, 6 twips below its bottom.
platform::TwipsRect BusyBarPlace(const platform::TwipsRect& list, double barHeight);

// The backstage page of our sample projects: a scrolling list of one button per sample, the
// preview of the sample under the pointer, and a busy bar while a sample loads. A click asks
// about unsaved work, loads the sample in place of the project and leaves it untitled and
// unmodified; a sample that fails to load changes nothing.
class SamplesPage : public QWidget {
    Q_OBJECT

  public:
    // Samples and their previews are read from <resources>/Functions.
    SamplesPage(core::ProjectSession& session, core::DocumentState& document, const QString& resourcesFolder,
                QWidget* parent = nullptr);

    const std::vector<BackstageButton*>& buttons() const { return buttons_; }
    QLabel* preview() const { return picSample_; }
    QProgressBar* busyBar() const { return pb_; }
    QScrollArea* list() const { return rszSamples_; }

    // What a click on the sample's button does.
    void LoadSample(const SampleEntry& sample);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QString SamplePath(const SampleEntry& sample, const char* suffix) const;
    void ShowPreview(const SampleEntry& sample);
    // Shows the preview of the sample under the pointer, or none, when the pointer is on the list.
    void FollowPointer();

    core::ProjectSession& session_;
    core::DocumentState& document_;
    QString resourcesFolder_;
    QScrollArea* rszSamples_;
    QLabel* picSample_;
    QProgressBar* pb_;
    std::vector<BackstageButton*> buttons_;
    bool loading_ = false;
};

}  // namespace dialogs
