/*
 * Tests the backstage samples page. It holds a catalogue of 24 samples with one button each.
 * Hovering a button shows a preview picture read from the resources' Functions folder. A click
 * asks the session whether changes may go, then loads the sample's .kwad file and, on success,
 * leaves the document untitled and unmodified. The fixture gives the page a fake session that
 * records questions and loads, a document with a path and the modified flag set, and a scripted
 * prompt that collects message boxes; pictures are written to a fresh temporary folder, so a
 * sample without one has none.
 */
#include "app/dialogs/samplespage.h"

#include "app/core/documentstate.h"
#include "app/core/projectsession.h"
#include "app/dialogs/backstagebutton.h"
#include "app/dialogs/samplecatalogue.h"
#include "tests/support/scripted_prompt.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QEnterEvent>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <set>

namespace {

using dialogs::SampleCatalogue;
using dialogs::SamplesPage;

// The window's project as the page sees it: the save question answered by the test, loads recorded.
struct FakeSession : core::ProjectSession {
    // Answer to the save question; false makes the page load nothing.
    bool mayDiscard = true;
    // What LoadProject returns; false lets a test see that a failed load leaves the document as it
    // was.
    bool loads = true;
    QStringList asked;
    QStringList loaded;
    // Runs inside LoadProject while the page is still loading, so a test can look at the busy bar
    // and click again at that moment.
    std::function<void()> duringLoad;

    bool MayDiscardChanges() override {
        asked << "discard?";
        return mayDiscard;
    }
    bool LoadProject(const QString& path) override {
        loaded << path;
        if (duringLoad) duringLoad();
        return loads;
    }
};

// Members are built in order of declaration, so the temporary folder, session, document and prompt
// all exist before the page that is given them.
struct SamplesPageTest : testing::Test {
    QTemporaryDir resources;
    FakeSession session;
    core::DocumentState document;
    ScriptedPrompt prompt;
    SamplesPage page{session, document, resources.path()};

    SamplesPageTest() {
        // The page looks for pictures and sample files under Functions; without the folder Picture
        // could not save.
        QDir(resources.path()).mkpath("Functions");
        // A path and a set flag that a successful load must clear and any other outcome must leave
        // as they are.
        document.SetCurrentFilePath("/home/user/work.cvp");
        document.SetFileModified(true);
    }

    // A preview picture of one colour for the sample.
    void Picture(const char* tag, Qt::GlobalColor color) {
        // Saved as JPEG, so colours come back only near their value; the tests check one channel
        // above 200 rather than an exact pixel.
        QImage image(512, 309, QImage::Format_RGB32);
        image.fill(color);
        ASSERT_TRUE(image.save(resources.filePath(QStringLiteral("Functions/%1.jpg").arg(tag))));
    }
    QAbstractButton* Button(const char* tag) {
        // Relies on the page's buttons being in the catalogue's order: the button for catalogue
        // entry i is buttons()[i].
        for (size_t i = 0; i < SampleCatalogue().size(); ++i)
            if (QLatin1String(SampleCatalogue()[i].tag) == QLatin1String(tag)) return page.buttons()[i];
        return nullptr;
    }
    void Enter(QAbstractButton* button) {
        // Sent straight to the button, so hover is tested without moving a real pointer; the three
        // points are the local, window and screen positions.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(button, &enter);
    }
    void Leave(QAbstractButton* button) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(button, &leave);
    }
    // One pixel well inside the picture; a cleared preview has a null pixmap, which the tests
    // check instead.
    QRgb PreviewColour() const { return page.preview()->pixmap().toImage().pixel(100, 100); }
};

// Index values must be unique with the largest 23, tags unique, top positions strictly rising in
// list order, and every title must begin with ">>".
TEST(SampleCatalogue, TwentyFourSamplesInTheListsOrderWithUniqueIndicesAndTags) {
    ASSERT_EQ(SampleCatalogue().size(), 24u);
    std::set<int> indices;
    std::set<QString> tags;
    int top = 0;
    for (const auto& sample : SampleCatalogue()) {
        indices.insert(sample.index);
        tags.insert(QLatin1String(sample.tag));
        EXPECT_GT(sample.top, top) << sample.tag;
        top = sample.top;
        EXPECT_TRUE(QLatin1String(sample.title).startsWith(QLatin1String(">>"))) << sample.tag;
    }
    EXPECT_EQ(indices.size(), SampleCatalogue().size());
    EXPECT_EQ(*indices.rbegin(), static_cast<int>(SampleCatalogue().size()) - 1);
    EXPECT_EQ(tags.size(), SampleCatalogue().size());
    // The texts are compared exactly as the catalogue holds them, character for character.
    EXPECT_EQ(QString(SampleCatalogue()[7].description), "Equation of \"8\" shaped curve");
    EXPECT_EQ(QString(SampleCatalogue()[8].description), "Equation of \"8\" shaped curve solved for y");
    EXPECT_EQ(QString(SampleCatalogue()[14].description), "Saine wave Functions");
}

// Each button's object name is built from the sample's index, not from its place in the list.
TEST_F(SamplesPageTest, EachButtonShowsItsSamplesTitleOverItsDescription) {
    ASSERT_EQ(page.buttons().size(), SampleCatalogue().size());
    for (size_t i = 0; i < SampleCatalogue().size(); ++i) {
        const auto& sample = SampleCatalogue()[i];
        const dialogs::BackstageButton* button = page.buttons()[i];
        EXPECT_EQ(button->objectName(), QStringLiteral("btnSample%1").arg(sample.index));
        EXPECT_EQ(button->title(), QLatin1String(sample.title));
        EXPECT_EQ(button->description(), QLatin1String(sample.description));
        // isVisibleTo asks about the page alone, so it holds although the page is never shown
        // here.
        EXPECT_TRUE(button->descriptionLabel()->isVisibleTo(&page)) << sample.tag;
    }
}

TEST_F(SamplesPageTest, HoverShowsEachPictureLeavingClearsAndAMissingPictureKeepsTheLastOne) {
    // Circle red and Flower blue; Rocket gets no picture.
    Picture("Circle", Qt::red);
    Picture("Flower", Qt::blue);
    Enter(Button("Circle"));
    EXPECT_GT(qRed(PreviewColour()), 200);
    Leave(Button("Circle"));
    // Leaving clears the preview whatever was shown.
    EXPECT_TRUE(page.preview()->pixmap().isNull());

    Enter(Button("Flower"));
    EXPECT_GT(qBlue(PreviewColour()), 200);
    Enter(Button("Rocket"));  // no picture: the last one stays
    EXPECT_GT(qBlue(PreviewColour()), 200);
    Leave(Button("Rocket"));
    EXPECT_TRUE(page.preview()->pixmap().isNull());
}

// A wheel scroll moves another sample under the resting pointer: its picture replaces the first.
TEST_F(SamplesPageTest, AfterAWheelScrollThePreviewIsThatOfTheSampleUnderThePointer) {
    for (const auto& sample : SampleCatalogue())
        Picture(sample.tag, QLatin1String(sample.tag) == QLatin1String("Circle") ? Qt::red : Qt::blue);
    page.resize(900, 500);
    page.show();
    QAbstractButton* circle = Button("Circle");
    // The real cursor is put on Circle because after a scroll the page finds the sample under the
    // pointer from the cursor's position.
    QCursor::setPos(circle->mapToGlobal(circle->rect().center()));
    Enter(circle);
    ASSERT_GT(qRed(PreviewColour()), 200);

    auto* list = page.findChild<QScrollArea*>("rszSamples");
    const QPoint at = list->viewport()->mapFromGlobal(QCursor::pos());
    // An angle delta of −480 is four steps of 120 downwards, enough to move the list under the
    // resting pointer.
    QWheelEvent wheel(at, QCursor::pos(), QPoint(), QPoint(0, -480), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(list->viewport(), &wheel);
    ASSERT_GT(list->verticalScrollBar()->value(), 0);
    QWidget* content = list->widget();
    // childAt can hit a label inside a button, so the loop climbs to the enclosing button, or to
    // null when the pointer rests on a gap.
    QWidget* under = content->childAt(content->mapFromGlobal(QCursor::pos()));
    while (under && !qobject_cast<QAbstractButton*>(under))
        under = under->parentWidget();
    ASSERT_NE(under, circle);
    if (under) {
        EXPECT_GT(qBlue(PreviewColour()), 200);
    } else {
        EXPECT_TRUE(page.preview()->pixmap().isNull());  // between two buttons
    }
}

TEST_F(SamplesPageTest, AClickAsksFirstThenLoadsTheSampleAsAnUntitledUnmodifiedProject) {
    // Shown so that the success box can come up; an unshown page shows none.
    page.show();
    Button("Heart Polar")->click();
    EXPECT_EQ(session.asked.size(), 1);
    // The file is the sample's tag with .kwad under Functions.
    EXPECT_EQ(session.loaded, QStringList{resources.filePath("Functions/Heart Polar.kwad")});
    EXPECT_EQ(document.CurrentFilePath(), "");
    EXPECT_FALSE(document.FileModified());
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].title, "Sample Loaded - [Info-0003]");
    EXPECT_EQ(prompt.messages[0].text, "Sample loaded, go back to the main form.");
    EXPECT_EQ(prompt.messages[0].icon, platform::PromptIcon::Information);
}

TEST_F(SamplesPageTest, ACancelledQuestionLoadsNothing) {
    // The question is still asked; only the load and everything after it are skipped.
    session.mayDiscard = false;
    Button("Circle")->click();
    EXPECT_TRUE(session.loaded.isEmpty());
    EXPECT_EQ(document.CurrentFilePath(), "/home/user/work.cvp");
    EXPECT_TRUE(document.FileModified());
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(SamplesPageTest, AFailedLoadKeepsThePathAndTheFlagAndReportsNoSuccess) {
    page.show();
    session.loads = false;
    Button("Frog")->click();
    EXPECT_EQ(session.loaded.size(), 1);
    EXPECT_EQ(document.CurrentFilePath(), "/home/user/work.cvp");
    EXPECT_TRUE(document.FileModified());
    EXPECT_TRUE(prompt.messages.empty());
    // The busy bar is hidden again after a failed load too.
    EXPECT_TRUE(page.busyBar()->isHidden());
}

TEST_F(SamplesPageTest, TheBusyBarRunsOnlyWhileTheSampleLoadsAndAClickMeanwhileIsIgnored) {
    bool running = false;
    session.duringLoad = [&] {
        // A QProgressBar with maximum 0 (and minimum 0) runs as a busy indicator without a value.
        running = page.busyBar()->isVisibleTo(&page) && page.busyBar()->maximum() == 0;
        // A second click while the first load runs; it must not start another load.
        Button("Circle")->click();
    };
    Button("Bear")->click();
    EXPECT_TRUE(running);
    EXPECT_EQ(session.loaded.size(), 1);
    EXPECT_TRUE(page.busyBar()->isHidden());
    EXPECT_TRUE(prompt.messages.empty());  // the page is not shown: no box
}

TEST(BusyBarPlace, UnderTheListAsWideAsItSixTwipsBelow) {
    // The list's place as left, top, width, height; the bar's top is 120 + 9045 + 6 = 9171, six
    // twips below the list's bottom, and its height is the one passed.
    const platform::TwipsRect bar = dialogs::BusyBarPlace({90, 120, 5445, 9045}, 300);
    EXPECT_EQ(bar.left, 90);
    EXPECT_EQ(bar.width, 5445);
    EXPECT_EQ(bar.top, 9171);
    EXPECT_EQ(bar.height, 300);
}

}  // namespace
