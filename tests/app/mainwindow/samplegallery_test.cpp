/*
 * Drives the samples gallery page over the window's real project commands, with a fake window
 * holding the project and a scripted prompt answering every box. The fixture writes one sample
 * project into a temporary resources folder. Each test then starts from different, modified work
 * at a path in a second temporary folder. Clicking a sample button goes through the commands,
 * which may ask about unsaved work, save it, and load the sample. Checks read the fake window's
 * first row, the document's path and modified flag, and the titles the prompt recorded, in order.
 */
#include "app/core/documentstate.h"
#include "app/core/parametervalues.h"
#include "app/core/projectwriter.h"
#include "app/dialogs/samplespage.h"
#include "app/mainwindow/projectcommands.h"
#include "tests/app/mainwindow/fakeprojectwindow.h"
#include "tests/support/scripted_prompt.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace mainwindow {
namespace {

using platform::PromptAnswer;

// The gallery over the window's real project commands: unsaved work meets the save question
// before a sample replaces it, and a sample that cannot be read changes nothing.
class SampleGalleryTest : public ::testing::Test {
  protected:
    SampleGalleryTest() {
        // The page looks for samples in a Functions subfolder of the resources path, so that
        // folder must exist before the sample file is written into it.
        QDir(resources.path()).mkpath("Functions");
        core::ProjectData sample;
        sample.rows.front().markup = QStringLiteral("x^2+y^2=25");
        // The sample bytes come from the project writer itself, so the loaded markup can be
        // compared with "x^2+y^2=25" without a hand-written file.
        sampleBytes = core::WriteProject(sample);
        QFile file(resources.filePath("Functions/Circle.kwad"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(sampleBytes);
        file.close();

        window.project.rows.front().markup = QStringLiteral("y=x^3");
        document.SetCurrentFilePath(work.filePath("mine.cvp").toStdString());
        document.SetFileModified(true);
        page.show();
    }

    // Finds a sample button by its object name; a name the page does not have gives null.
    QAbstractButton* Button(const char* name) {
        return page.findChild<QAbstractButton*>(QLatin1String(name));
    }
    QStringList Titles() const {
        QStringList titles;
        for (const auto& message : prompt.messages)
            titles << message.title;
        return titles;
    }

    QTemporaryDir resources;
    QTemporaryDir work;
    QByteArray sampleBytes;
    ScriptedPrompt prompt;
    FakeProjectWindow window;
    core::DocumentState document;
    core::ParameterValues parameters;
    // commands and page are initialised from members declared above them, so this order of
    // declaration is what lets their initialisers use window, document, parameters and resources.
    ProjectCommands commands{window, document, parameters};
    dialogs::SamplesPage page{commands, document, resources.path()};
};

TEST_F(SampleGalleryTest, UnsavedWorkIsAskedAboutFirst) {
    const struct {
        PromptAnswer answer;
        bool saved;
        bool loaded;
    } cases[] = {
        {PromptAnswer::Yes, true, true},
        {PromptAnswer::No, false, true},
        {PromptAnswer::Cancel, false, false},
    };
    // Everything is reset on each pass, because the previous answer may have saved the file,
    // loaded the sample or cleared the path.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // Removing the file first lets the check below tell whether this answer wrote it.
        QFile::remove(work.filePath("mine.cvp"));
        window.project.rows.front().markup = QStringLiteral("y=x^3");
        document.SetCurrentFilePath(work.filePath("mine.cvp").toStdString());
        document.SetFileModified(true);
        prompt.messages.clear();
        prompt.answers = {c.answer};

        Button("btnSample0")->click();
        ASSERT_FALSE(prompt.messages.empty());
        EXPECT_EQ(prompt.messages[0].title, "Unsaved file - [Msg-0006]");
        EXPECT_EQ(QFile::exists(work.filePath("mine.cvp")), c.saved);
        EXPECT_EQ(window.project.rows.front().markup, c.loaded ? "x^2+y^2=25" : "y=x^3");
        // A load resets the document to untitled and unmodified and ends with the info box; a
        // cancel keeps the path and the flag and shows the question alone.
        if (c.loaded) {
            EXPECT_EQ(document.CurrentFilePath(), "");
            EXPECT_FALSE(document.FileModified());
            EXPECT_EQ(Titles().last(), "Sample Loaded - [Info-0003]");
        } else {
            EXPECT_EQ(QString::fromStdString(document.CurrentFilePath()), work.filePath("mine.cvp"));
            EXPECT_TRUE(document.FileModified());
            EXPECT_EQ(prompt.messages.size(), 1u);
        }
    }
}

TEST_F(SampleGalleryTest, WorkWithoutChangesIsReplacedWithoutAQuestion) {
    document.SetFileModified(false);
    Button("btnSample0")->click();
    EXPECT_EQ(Titles(), QStringList{"Sample Loaded - [Info-0003]"});
    EXPECT_EQ(window.project.rows.front().markup, "x^2+y^2=25");
}

// With nothing unsaved no question is asked, so the read error is the only box, and the project,
// path and flag are untouched.
TEST_F(SampleGalleryTest, ASampleThatCannotBeReadShowsOnlyTheReadersBoxAndChangesNothing) {
    document.SetFileModified(false);
    Button("btnSample19")->click();  // the bear: no file in this folder
    EXPECT_EQ(Titles(), QStringList{"Err-[0014]"});
    EXPECT_EQ(window.project.rows.front().markup, "y=x^3");
    EXPECT_EQ(QString::fromStdString(document.CurrentFilePath()), work.filePath("mine.cvp"));
    EXPECT_FALSE(document.FileModified());
}

}  // namespace
}  // namespace mainwindow
