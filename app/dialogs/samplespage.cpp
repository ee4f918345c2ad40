/*
 * Builds the backstage sample gallery: a scroll area with one button per catalogue entry, a
 * preview label beside it and a hidden busy bar. Each button carries its position in the catalogue
 * as a dynamic property. The event filter and the scroll follower read that property back to
 * choose the preview picture. A click goes to LoadSample, which refuses a second load and unsaved
 * work, shows the busy bar while the session reads the sample's .kwad file, and on success leaves
 * the document untitled and unmodified. Places are given in twips and turned into pixels by the
 * platform helpers.
 */
#include "app/dialogs/samplespage.h"

#include "app/core/documentstate.h"
#include "app/core/projectsession.h"
#include "app/dialogs/backstagebutton.h"
#include "app/dialogs/samplecatalogue.h"
#include "platform/prompt/prompt.h"

#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>

namespace dialogs {

namespace {

// Places in twips as left, top, width and height: the list on the left, the preview to its right.
constexpr platform::TwipsRect kListPlace{90, 120, 5445, 9045};
constexpr platform::TwipsRect kPreviewPlace{5640, 180, 7680, 4638};
constexpr double kButtonLeft = 150;
constexpr double kButtonWidth = 4815;
constexpr double kButtonHeight = 735;
constexpr double kBusyBarGap = 6;
constexpr double kBusyBarHeight = 300;
// Names the property holding a button's position in the catalogue, which is not its index field.
constexpr char kSampleProperty[] = "sampleIndex";

}  // namespace

// For the list {90, 120, 5445, 9045} the bar starts at left 90, 6 twips under the list's bottom,
// and is 5445 wide with the given height.
platform::TwipsRect BusyBarPlace(const platform::TwipsRect& list, double barHeight) {
    return {list.left, list.bottom() + kBusyBarGap, list.width, barHeight};
}

SamplesPage::SamplesPage(core::ProjectSession& session, core::DocumentState& document,
                         const QString& resourcesFolder, QWidget* parent)
    : QWidget(parent),
      session_(session),
      document_(document),
      resourcesFolder_(resourcesFolder),
      rszSamples_(new QScrollArea(this)),
      picSample_(new QLabel(this)),
      pb_(new QProgressBar(this)) {
    setObjectName(QStringLiteral("pageSamples"));
    rszSamples_->setObjectName(QStringLiteral("rszSamples"));
    rszSamples_->setGeometry(platform::PixelRect(kListPlace));
    rszSamples_->setFrameShape(QFrame::NoFrame);
    // The content has no parent yet; setWidget at the end hands it to the scroll area.
    auto* content = new QWidget;
    const QIcon icon(QDir(resourcesFolder).filePath(QStringLiteral("icons/samples.svg")));
    double bottom = 0;
    for (const SampleEntry& sample : SampleCatalogue()) {
        auto* button = new BackstageButton(icon, QLatin1String(sample.title),
                                           QLatin1String(sample.description), content);
        button->setObjectName(QStringLiteral("btnSample%1").arg(sample.index));
        // The position is computed from the entry's address within the span, so
        // SampleCatalogue()[position] finds the same entry again in the event filter and in
        // FollowPointer.
        button->setProperty(kSampleProperty, static_cast<int>(&sample - SampleCatalogue().data()));
        button->setGeometry(
            platform::PixelRect({kButtonLeft, double(sample.top), kButtonWidth, kButtonHeight}));
        // The page watches each button's Enter and Leave events to drive the preview.
        button->installEventFilter(this);
        // The entry is captured by reference; it lives in the static catalogue for the whole run.
        connect(button, &QAbstractButton::clicked, this, [this, &sample] { LoadSample(sample); });
        buttons_.push_back(button);
        // bottom ends as the lowest button's bottom edge: 18128 + 735 = 18863 twips.
        bottom = std::max(bottom, sample.top + kButtonHeight);
    }
    // The width keeps a 150-twip margin on both sides of the buttons; the height adds the list's
    // top of 120 below the last button, 18863 + 120 = 18983 twips.
    content->resize(platform::PixelsFromTwips(kButtonLeft + kButtonWidth + kButtonLeft),
                    platform::PixelsFromTwips(bottom + kListPlace.top));
    rszSamples_->setWidget(content);
    // A wheel scroll moves another button under a pointer that stays put: the preview follows.
    connect(rszSamples_->verticalScrollBar(), &QScrollBar::valueChanged, this, &SamplesPage::FollowPointer);

    picSample_->setObjectName(QStringLiteral("picSample"));
    picSample_->setGeometry(platform::PixelRect(kPreviewPlace));
    picSample_->setScaledContents(true);

    pb_->setObjectName(QStringLiteral("PB"));
    pb_->setTextVisible(false);
    // The bar stays hidden until a load starts; resizeEvent gives it its place.
    pb_->hide();
}

// Tag "Owl" with suffix "jpg" gives <resources>/Functions/Owl.jpg.
QString SamplesPage::SamplePath(const SampleEntry& sample, const char* suffix) const {
    return QDir(resourcesFolder_)
        .filePath(QStringLiteral("Functions/%1.%2").arg(QLatin1String(sample.tag), QLatin1String(suffix)));
}

// A picture that cannot be read leaves the preview as it was.
void SamplesPage::ShowPreview(const SampleEntry& sample) {
    const QPixmap picture(SamplePath(sample, "jpg"));
    if (!picture.isNull()) picSample_->setPixmap(picture);
}

// The pointer's entering and leaving come from the window system; no button takes the mouse.
bool SamplesPage::eventFilter(QObject* watched, QEvent* event) {
    // Only entering and leaving matter here; every event, these included, still goes on to the
    // base filter.
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        const QVariant index = watched->property(kSampleProperty);
        // Objects without the property are passed over; only sample buttons carry it.
        if (index.isValid()) {
            if (event->type() == QEvent::Enter) {
                ShowPreview(SampleCatalogue()[static_cast<size_t>(index.toInt())]);
            } else {
                // Leaving a button empties the preview until another button's Enter fills it
                // again.
                picSample_->clear();
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SamplesPage::FollowPointer() {
    QWidget* viewport = rszSamples_->viewport();
    // With the pointer outside the list's visible area, a scroll (by keyboard or scroll bar, say)
    // leaves the preview alone.
    if (!viewport->rect().contains(viewport->mapFromGlobal(QCursor::pos()))) return;
    QWidget* content = rszSamples_->widget();
    // childAt can return a widget inside a button, so the walk climbs through parents until one
    // carries the property, ending at null when none does.
    for (QWidget* under = content->childAt(content->mapFromGlobal(QCursor::pos())); under;
         under = under->parentWidget()) {
        const QVariant index = under->property(kSampleProperty);
        if (index.isValid()) {
            ShowPreview(SampleCatalogue()[static_cast<size_t>(index.toInt())]);
            return;
        }
    }
    // The pointer is over a gap between buttons: no preview.
    picSample_->clear();
}

void SamplesPage::LoadSample(const SampleEntry& sample) {
    // A click while a sample is loading is ignored, and so is one where the session does not agree
    // to drop the current changes.
    if (loading_ || !session_.MayDiscardChanges()) return;
    // LoadProject can take long enough for the page to be deleted meanwhile; the guarded pointer
    // shows whether it still exists before any member is touched.
    const QPointer<SamplesPage> self(this);
    loading_ = true;
    pb_->setRange(0, 0);  // running without a measure
    pb_->show();
    const bool loaded = session_.LoadProject(SamplePath(sample, "kwad"));
    if (!self) return;  // the window went away while the sample was drawn
    loading_ = false;
    // Gives the bar a definite range again, so it does not appear busy the next time it is shown.
    pb_->setRange(0, 100);
    pb_->hide();
    if (!loaded) return;  // the reader has said why; the project stays as it was
    // The loaded sample is tied to no file and counts as unchanged.
    document_.SetCurrentFilePath({});
    document_.SetFileModified(false);
    // The notice appears only while this page is on screen; a load finished while the page is
    // hidden passes silently.
    if (isVisible()) {
        platform::prompt().message(this, QStringLiteral("Sample Loaded - [Info-0003]"),
                                   QStringLiteral("Sample loaded, go back to the main form."),
                                   platform::PromptIcon::Information, platform::PromptButtons::Ok);
    }
}

void SamplesPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The bar's place comes from the fixed list place only, so every resize sets the same
    // rectangle.
    pb_->setGeometry(platform::PixelRect(BusyBarPlace(kListPlace, kBusyBarHeight)));
}

}  // namespace dialogs
