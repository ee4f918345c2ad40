/*
 * These tests exercise ProjectCommands against FakeProjectWindow, a DocumentState and
 * ParameterValues, with files kept in a temporary folder. ScriptedPrompt records each message box
 * and file dialog and answers from queued lists; an empty queue acts as a cancel. The tests cover
 * Save As with its overwrite question and added extensions, Save, failed and cut-short saves,
 * loading and its errors, and the unsaved-work question before opening or closing. They also check
 * the filter conversion. Each case checks messages, file bytes against WriteProject's output, the
 * current path, the modified flag and whether the window was filled.
 */
#include "app/mainwindow/projectcommands.h"

#include "app/core/documentstate.h"
#include "app/core/parametervalues.h"
#include "app/core/projectwriter.h"
#include "tests/app/mainwindow/fakeprojectwindow.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/scripted_prompt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

namespace mainwindow {
namespace {

using platform::PromptAnswer;
using platform::PromptButtons;
using platform::PromptIcon;

// A missing or unreadable file reads as empty bytes, so checks of absent files compare against an
// empty array.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed open ends only this helper through the assertion; the test itself carries on.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// commands is declared last, so it is constructed after the window, document and parameters it
// holds.
class ProjectCommandsTest : public ::testing::Test {
  protected:
    ProjectCommandsTest() {
        window.project.rows.front().markup = QStringLiteral("y=x^2");
        // A stored parameter lets ParametersCleared tell whether a load cleared it.
        parameters.Store("a", "3");
    }

    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QString CurrentPath() const { return QString::fromStdString(document.CurrentFilePath()); }
    void SetDocument(const QString& path, bool modified) {
        document.SetCurrentFilePath(path.toStdString());
        document.SetFileModified(modified);
    }
    QStringList Titles() const {
        QStringList titles;
        for (const auto& message : prompt.messages)
            titles << message.title;
        return titles;
    }
    // True once the first stored parameter's value is empty.
    bool ParametersCleared() const { return parameters.Value(0).empty(); }

    QTemporaryDir dir;
    ScriptedPrompt prompt;
    FakeProjectWindow window;
    core::DocumentState document;
    core::ParameterValues parameters;
    ProjectCommands commands{window, document, parameters};
};

TEST_F(ProjectCommandsTest, SaveAsAsksForAPathAndKeepsIt) {
    SetDocument(QString(), true);
    prompt.fileNames = {Path("new.cvp")};
    EXPECT_TRUE(commands.SaveThisFile());
    EXPECT_EQ(prompt.fileDialogTitles, QStringList{QStringLiteral("Save Project...")});
    // An untitled document starts the save dialog at an empty path.
    EXPECT_EQ(prompt.fileDialogStarts, QStringList{QString()});
    EXPECT_TRUE(prompt.messages.empty());  // a new file: no question
    // The file holds exactly what WriteProject makes of the window's project.
    EXPECT_EQ(Contents(Path("new.cvp")), core::WriteProject(window.project));
    EXPECT_EQ(CurrentPath(), Path("new.cvp"));
    EXPECT_FALSE(document.FileModified());
}

TEST_F(ProjectCommandsTest, SaveAsOverAnExistingFileAsksFirst) {
    struct Case {
        const char* name;
        std::deque<PromptAnswer> answers;
        int dialogs;
        bool replaced;
    };
    const Case cases[] = {
        {"Yes replaces the file", {PromptAnswer::Yes}, 1, true},
        {"No opens the dialog again on the current path", {PromptAnswer::No, PromptAnswer::Yes}, 2, true},
        {"Cancel saves nothing", {PromptAnswer::Cancel}, 1, false},
    };
    for (const Case& c : cases) {
        Write(Path("old.cvp"), "old");
        SetDocument(Path("current.cvp"), true);
        prompt.messages.clear();
        prompt.fileDialogStarts.clear();
        prompt.answers = c.answers;
        // Two names are queued, because the No case opens the dialog a second time.
        prompt.fileNames = {Path("old.cvp"), Path("old.cvp")};
        EXPECT_EQ(commands.SaveThisFile(), c.replaced) << c.name;
        ASSERT_EQ(prompt.messages.size(), c.answers.size()) << c.name;
        EXPECT_EQ(prompt.messages.front().title, QStringLiteral("Overwrite - [Msg-0003]"));
        EXPECT_EQ(prompt.messages.front().text, QStringLiteral("File is already exsit, overwrite the file?"));
        EXPECT_EQ(prompt.messages.front().icon, PromptIcon::Question);
        EXPECT_EQ(prompt.messages.front().buttons, PromptButtons::YesNoCancel);
        // Each dialog opened, including the reopening after No, starts at the current path.
        EXPECT_EQ(prompt.fileDialogStarts, QStringList(c.dialogs, Path("current.cvp"))) << c.name;
        // The old bytes survive only in the cancelled case.
        EXPECT_EQ(Contents(Path("old.cvp")) == "old", !c.replaced) << c.name;
        EXPECT_EQ(CurrentPath(), c.replaced ? Path("old.cvp") : Path("current.cvp")) << c.name;
        EXPECT_EQ(document.FileModified(), !c.replaced) << c.name;
        prompt.fileNames.clear();
    }
}

// A name typed without an extension gets the selected filter's, as a save dialog gives it; the
// overwrite question is asked about the file that will be written.
TEST_F(ProjectCommandsTest, SaveAsAddsTheFiltersExtensionToANameWithout) {
    const QString cvp = QStringLiteral("Curvetta Project File(*.cvp) (*.cvp *.Cvp *.CVP)");
    const QString kwad = QStringLiteral("KWAD Project File(*.Kwad) (*.kwad *.Kwad *.KWAD)");
    const QString all = QStringLiteral("All files(*.*) (*.*)");
    struct Case {
        const char* typed;
        // An empty filter leaves selectedFilters untouched, so the dialog's first filter, the
        // project one, applies.
        QString filter;  // empty: the dialog's first
        const char* written;
    };
    const Case cases[] = {
        {"graph", QString(), "graph.cvp"},
        {"graph", cvp, "graph.cvp"},
        {"graph", kwad, "graph.kwad"},
        {"graph", all, "graph"},
        {"graph.txt", cvp, "graph.txt"},
        {"graph.CVP", kwad, "graph.CVP"},
        {"my.folder/graph", cvp, "my.folder/graph.cvp"},
    };
    // A dot in a folder name is not an extension: "my.folder/graph" still gets ".cvp".
    QDir(dir.path()).mkdir(QStringLiteral("my.folder"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each expected file is removed first so no overwrite question interrupts the case.
        QFile::remove(Path(c.written));
        SetDocument(QString(), true);
        prompt.fileNames = {Path(c.typed)};
        if (!c.filter.isEmpty()) prompt.selectedFilters = {c.filter};
        EXPECT_TRUE(commands.SaveThisFile());
        EXPECT_EQ(Contents(Path(c.written)), core::WriteProject(window.project));
        EXPECT_EQ(CurrentPath(), Path(c.written));
    }
    EXPECT_TRUE(prompt.messages.empty());

    // "graph.cvp" exists now: typing "graph" asks before replacing it.
    Write(Path("graph.cvp"), "old");
    // The extension is added before the check for an existing file, so "graph" asks about
    // "graph.cvp".
    prompt.fileNames = {Path("graph")};
    prompt.answers = {PromptAnswer::Cancel};
    EXPECT_FALSE(commands.SaveThisFile());
    EXPECT_EQ(Titles(), QStringList{QStringLiteral("Overwrite - [Msg-0003]")});
    EXPECT_EQ(Contents(Path("graph.cvp")), "old");
}

TEST_F(ProjectCommandsTest, CancellingADialogChangesNothing) {
    SetDocument(Path("a.cvp"), true);
    // No file name is queued, so the save dialog is cancelled; the document is then marked
    // unmodified so opening asks no unsaved-work question.
    EXPECT_FALSE(commands.SaveThisFile());
    SetDocument(Path("a.cvp"), false);
    EXPECT_FALSE(commands.OpenThisFile());
    EXPECT_EQ(prompt.fileDialogTitles,
              (QStringList{QStringLiteral("Save Project..."), QStringLiteral("Open Project...")}));
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_EQ(window.applied, 0);
    EXPECT_EQ(CurrentPath(), Path("a.cvp"));
    EXPECT_FALSE(QFile::exists(Path("a.cvp")));
}

TEST_F(ProjectCommandsTest, SaveRewritesOnlyAChangedProjectAndAsksForAPathWhenUntitled) {
    Write(Path("kept.cvp"), "unchanged");
    SetDocument(Path("kept.cvp"), false);
    // An unmodified project with a path is not rewritten: the file keeps its bytes.
    EXPECT_TRUE(commands.Save());
    EXPECT_EQ(Contents(Path("kept.cvp")), "unchanged");

    document.SetFileModified(true);
    EXPECT_TRUE(commands.Save());
    EXPECT_EQ(Contents(Path("kept.cvp")), core::WriteProject(window.project));
    EXPECT_FALSE(document.FileModified());
    EXPECT_TRUE(prompt.fileDialogTitles.isEmpty());

    SetDocument(QString(), false);
    // Untitled, Save falls back to the save dialog, which the empty queue cancels.
    EXPECT_FALSE(commands.Save());  // the dialog, cancelled
    EXPECT_EQ(prompt.fileDialogTitles, QStringList{QStringLiteral("Save Project...")});
}

TEST_F(ProjectCommandsTest, AFailedSaveSaysWhyAndKeepsFlagPathAndOldFile) {
    // A plain file named "blocker" makes any path under it impossible to create.
    Write(Path("blocker"), "x");
    QDir(dir.path()).mkdir(QStringLiteral("folder.cvp"));
    struct Case {
        QString path;
        QStringList titles;
    };
    const Case cases[] = {
        // No file at the path afterwards: both boxes.
        {Path("blocker") + QStringLiteral("/new.cvp"),
         {QStringLiteral("Err-[0010]"), QStringLiteral("Err-[0011]")}},
        // Something stays at the path: only the first.
        {Path("folder.cvp"), {QStringLiteral("Err-[0010]")}},
    };
    for (const Case& c : cases) {
        prompt.messages.clear();
        SetDocument(Path("current.cvp"), true);
        // The flag and path stay as they were whatever the cause of the failure.
        EXPECT_FALSE(commands.SaveProject(c.path));
        EXPECT_EQ(Titles(), c.titles) << c.path.toStdString();
        EXPECT_TRUE(
            prompt.messages.front().text.startsWith(QStringLiteral("Could not save \"%1\": ").arg(c.path)))
            << prompt.messages.front().text.toStdString();
        EXPECT_EQ(prompt.messages.front().icon, PromptIcon::Warning);
        // Only the case where nothing stays at the path gets the second, critical message.
        if (c.titles.size() > 1) {
            EXPECT_EQ(prompt.messages[1].text, QStringLiteral("Could not save the file."));
            EXPECT_EQ(prompt.messages[1].icon, PromptIcon::Critical);
        }
        EXPECT_TRUE(document.FileModified());
        EXPECT_EQ(CurrentPath(), Path("current.cvp"));
    }
    EXPECT_EQ(Contents(Path("blocker")), "x");
    // No temporary file stays behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("blocker"), QStringLiteral("folder.cvp")}));

    // Save As into such a folder keeps the old path too.
    prompt.messages.clear();
    prompt.fileNames = {Path("blocker") + QStringLiteral("/new.cvp")};
    EXPECT_FALSE(commands.SaveThisFile());
    EXPECT_EQ(CurrentPath(), Path("current.cvp"));
}

// A disk that fills up while the project is written: in a child process whose files cannot grow
// past 4 KiB, a project that fits Qt's write buffer of 16 KiB (cut short only when the buffer is
// flushed) and one that does not are saved over an existing file.
TEST_F(ProjectCommandsTest, ASaveCutShortKeepsTheOldFileAndTheFlagAndSaysWhy) {
    // The existing file holds an empty project, so a failed save must leave exactly these bytes.
    const QByteArray old = core::WriteProject(core::ProjectData{});
    struct Case {
        int rows;
        qsizetype atLeast;
        qsizetype below;
    };
    // 40 rows give a file below the 16 KiB buffer, and 110 rows a file above it; both exceed the 4
    // KiB limit.
    for (const Case& c : {Case{40, 6000, 16384}, Case{110, 16384, 65536}}) {
        SCOPED_TRACE(c.rows);
        Write(Path("graph.cvp"), old);
        SetDocument(Path("graph.cvp"), true);
        window.project.rows.assign(static_cast<std::size_t>(c.rows), core::ProjectRow{});
        for (core::ProjectRow& row : window.project.rows)
            row.markup = QStringLiteral("y=sin(x)+cos(2*x)+tan(x/3)+sqrt(abs(x))+ln(1+x^2)+exp(-x^2)");
        const qsizetype size = core::WriteProject(window.project).size();
        // The band is checked so each case really falls on its side of the buffer size.
        ASSERT_TRUE(size >= c.atLeast && size < c.below) << size;

        // The save runs in a child process under the size limit, and its outcome comes back as a
        // text report.
        const std::optional<std::string> report = RunWithFileSizeLimit(4096, [&] {
            std::string seen = commands.SaveProject(Path("graph.cvp")) ? "saved" : "failed";
            seen += document.FileModified() ? ", modified" : ", not modified";
            for (const ScriptedPrompt::Message& message : prompt.messages)
                seen += "\n" + message.title.toStdString() + ": " + message.text.toStdString();
            return seen;
        });
        ASSERT_TRUE(report);
        EXPECT_EQ(*report, "failed, modified\nErr-[0010]: Could not save \"" +
                               Path("graph.cvp").toStdString() + "\": File too large.");
        EXPECT_EQ(Contents(Path("graph.cvp")), old);
        // No temporary file is left beside the project.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("graph.cvp")});
    }
}

TEST_F(ProjectCommandsTest, LoadingPutsTheFileIntoTheWindowAndClearsParameters) {
    core::ProjectData saved;
    // The project opens on tab 2, yet parameters are still cleared.
    saved.tab = 2;  // parameters go also when the project opens on another tab than the rows
    saved.rows = {core::ProjectRow{}, core::ProjectRow{}};
    saved.rows[1].markup = QStringLiteral("a=2");
    Write(Path("saved.cvp"), core::WriteProject(saved));
    SetDocument(Path("other.cvp"), true);

    EXPECT_TRUE(commands.LoadProject(Path("saved.cvp")));
    EXPECT_EQ(window.applied, 1);
    // Loading fills the window once and draws once.
    EXPECT_EQ(window.drawn, 1);
    EXPECT_EQ(window.project, saved);
    EXPECT_TRUE(ParametersCleared());
    EXPECT_FALSE(document.FileModified());
    EXPECT_EQ(CurrentPath(), Path("other.cvp"));  // the path is the caller's
    EXPECT_TRUE(prompt.messages.empty());
}

// Writing a project into the window may mark it changed (some editors' change handling marks
// whatever writes them); the drawing that follows lets a close in, which must find nothing to ask.
TEST_F(ProjectCommandsTest, AnOpenedProjectIsUnmodifiedWhileItDraws) {
    Write(Path("saved.cvp"), core::WriteProject(core::ProjectData{}));
    SetDocument(Path("saved.cvp"), false);
    // Filling the window marks the document changed, as the comment above describes.
    window.whileApplying = [&] { document.SetFileModified(true); };
    std::optional<bool> modifiedWhileDrawing;
    window.whileDrawing = [&] { modifiedWhileDrawing = document.FileModified(); };
    EXPECT_TRUE(commands.LoadProject(Path("saved.cvp")));
    // The flag was already clear when drawing began, not only afterwards.
    EXPECT_EQ(modifiedWhileDrawing, false);
    EXPECT_FALSE(document.FileModified());
}

TEST_F(ProjectCommandsTest, AFileThatCannotBeReadChangesNothing) {
    Write(Path("bad-number.cvp"), "\"\r\n[Quality]=50\r\n[3D][xMin]=wide\r\n");
    Write(Path("gap.cvp"),
          "[Function](0)=[255:y=x:False,False,False,True,True,0:False]\n"
          "[Function](2)=[255:y=2x:False,False,False,True,True,0:False]\n");
    Write(Path("open-note.cvp"), "[Function](0)=[1:a:b:False]\r\n[Note](0)\r\n{\\rtf1 x}\r\n");
    // What is not a project at all: nothing, a program, a letter.
    Write(Path("empty.cvp"), "");
    // The length 20 is passed explicitly, so the embedded zero bytes stay in the array.
    Write(Path("x.cvp"), QByteArray("\x7F"
                                    "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0",
                                    20));
    Write(Path("letter.cvp"), "Dear reader,\r\nthe numbers are x=1 and y=2.\r\n");
    struct Case {
        QString path;
        QString cause;
    };
    const Case cases[] = {
        {Path("bad-number.cvp"), QStringLiteral("Line 3: [3D][xMin] \"wide\" is not a number.")},
        {Path("gap.cvp"), QStringLiteral("Line 2: function row 2 is out of order: row 1 was expected.")},
        {Path("open-note.cvp"), QStringLiteral("Line 2: the note of row 0 has no [EndNote] line.")},
        {Path("missing.cvp"), QStringLiteral("No such file or directory.")},
        {dir.path(), QStringLiteral("it is a folder, not a file.")},
        {Path("empty.cvp"), QStringLiteral("it is empty.")},
        {Path("x.cvp"), QStringLiteral("it is not a text file (line 1 holds the control character U+007F).")},
        {Path("letter.cvp"),
         QStringLiteral("it is not a project: none of its lines holds a setting, a function or a note.")},
    };
    // A copy to show that no failed load touches the window's project.
    const core::ProjectData before = window.project;
    for (const Case& c : cases) {
        prompt.messages.clear();
        SetDocument(Path("current.cvp"), true);
        EXPECT_FALSE(commands.LoadProject(c.path)) << c.path.toStdString();
        ASSERT_EQ(Titles(), QStringList{QStringLiteral("Err-[0014]")}) << c.path.toStdString();
        EXPECT_EQ(prompt.messages.front().icon, PromptIcon::Warning);
        EXPECT_EQ(prompt.messages.front().text,
                  QStringLiteral("Could not open \"%1\": %2").arg(c.path, c.cause));
        EXPECT_EQ(window.applied, 0);
        EXPECT_EQ(window.project, before);
        // A failed load keeps the stored parameters.
        EXPECT_FALSE(ParametersCleared());
        EXPECT_TRUE(document.FileModified());
        EXPECT_EQ(CurrentPath(), Path("current.cvp"));
    }
}

TEST_F(ProjectCommandsTest, OpenAsksAboutUnsavedWorkBeforeItsDialog) {
    Write(Path("other.cvp"), core::WriteProject(core::ProjectData{}));
    struct Case {
        const char* name;
        std::deque<PromptAnswer> answers;
        QStringList dialogs;
        bool opened;
    };
    const Case cases[] = {
        {"Cancel keeps the project", {PromptAnswer::Cancel}, {}, false},
        {"No drops the changes", {PromptAnswer::No}, {QStringLiteral("Open Project...")}, true},
        // Untitled: Yes asks for a path first; cancelling that keeps the project.
        {"Yes with a cancelled save", {PromptAnswer::Yes}, {QStringLiteral("Save Project...")}, false},
    };
    for (const Case& c : cases) {
        prompt.messages.clear();
        prompt.fileDialogTitles.clear();
        window.applied = 0;
        SetDocument(QString(), true);
        prompt.answers = c.answers;
        // Cases that do not open queue an empty name, which cancels the save dialog in the Yes
        // case.
        prompt.fileNames = c.opened ? std::deque<QString>{Path("other.cvp")} : std::deque<QString>{QString()};
        EXPECT_EQ(commands.OpenThisFile(), c.opened) << c.name;
        ASSERT_FALSE(prompt.messages.empty()) << c.name;
        EXPECT_EQ(prompt.messages.front().title, QStringLiteral("Unsaved file - [Msg-0006]"));
        EXPECT_EQ(prompt.messages.front().text, QStringLiteral("Do you want to save changes you made?"));
        EXPECT_EQ(prompt.messages.front().icon, PromptIcon::Question);
        EXPECT_EQ(prompt.messages.front().buttons, PromptButtons::YesNoCancel);
        EXPECT_EQ(prompt.fileDialogTitles, c.dialogs) << c.name;
        EXPECT_EQ(window.applied, c.opened ? 1 : 0) << c.name;
        // A successful open sets the path to the opened file and clears the flag.
        EXPECT_EQ(CurrentPath(), c.opened ? Path("other.cvp") : QString()) << c.name;
        EXPECT_EQ(document.FileModified(), !c.opened) << c.name;
    }
}

// A file with more rows than the list holds opens its first rows, untitled, and says why.
TEST_F(ProjectCommandsTest, AFileWithMoreRowsThanTheListOpensItsFirstRowsUntitled) {
    core::ProjectData longer;
    // One row more than the limit; the open keeps the first kMaxProjectRows rows.
    longer.rows.assign(core::kMaxProjectRows + 1, core::ProjectRow{});
    Write(Path("long.cvp"), core::WriteProject(longer));
    SetDocument(Path("current.cvp"), false);
    prompt.fileNames = {Path("long.cvp")};
    EXPECT_TRUE(commands.OpenThisFile());
    EXPECT_EQ(window.project.rows.size(), static_cast<std::size_t>(core::kMaxProjectRows));
    EXPECT_EQ(Titles(), QStringList{QStringLiteral("Max Function - [Info-0004]")});
    EXPECT_EQ(prompt.messages.back().text, QStringLiteral("The maximum number of functions is 110."));
    // The truncated project is left untitled, so a save cannot overwrite the longer file.
    EXPECT_EQ(CurrentPath(), QString());
    EXPECT_FALSE(document.FileModified());

    // A file within the limit keeps its path.
    longer.rows.resize(core::kMaxProjectRows);
    Write(Path("full.cvp"), core::WriteProject(longer));
    prompt.fileNames = {Path("full.cvp")};
    EXPECT_TRUE(commands.OpenThisFile());
    EXPECT_EQ(CurrentPath(), Path("full.cvp"));
}

TEST_F(ProjectCommandsTest, OpenOfAMalformedFileKeepsThePath) {
    // A malformed value fails the open with the read error, and the path stays as it was.
    Write(Path("bad.cvp"), "[Plot][Lock]=perhaps\r\n");
    SetDocument(Path("current.cvp"), false);
    prompt.fileNames = {Path("bad.cvp")};
    EXPECT_FALSE(commands.OpenThisFile());
    EXPECT_EQ(Titles(), QStringList{QStringLiteral("Err-[0014]")});
    EXPECT_EQ(CurrentPath(), Path("current.cvp"));
}

TEST_F(ProjectCommandsTest, TheCloseQuestionGoesOnOnlyWhenTheWorkIsSafeOrDropped) {
    Write(Path("blocker"), "x");
    struct Case {
        const char* name;
        QString path;
        bool modified;
        std::deque<PromptAnswer> answers;
        bool goesOn;
        bool saved;
    };
    const Case cases[] = {
        {"unmodified: no question", Path("p.cvp"), false, {}, true, false},
        {"Yes saves to the path without a dialog", Path("p.cvp"), true, {PromptAnswer::Yes}, true, true},
        {"Yes with a failing save stays",
         Path("blocker") + QStringLiteral("/p.cvp"),
         true,
         {PromptAnswer::Yes},
         false,
         false},
        {"No goes on without saving", Path("p.cvp"), true, {PromptAnswer::No}, true, false},
        {"Cancel stays", Path("p.cvp"), true, {PromptAnswer::Cancel}, false, false},
    };
    for (const Case& c : cases) {
        // The file is removed per case so existence shows whether this case saved.
        QFile::remove(Path("p.cvp"));
        prompt.messages.clear();
        SetDocument(c.path, c.modified);
        prompt.answers = c.answers;
        EXPECT_EQ(commands.MayDiscardChanges(), c.goesOn) << c.name;
        EXPECT_EQ(prompt.messages.empty(), !c.modified) << c.name;
        EXPECT_EQ(QFile::exists(Path("p.cvp")), c.saved) << c.name;
        EXPECT_EQ(document.FileModified(), c.modified && !c.saved) << c.name;
        // Every case has a path, so Yes saves there directly and no dialog opens.
        EXPECT_TRUE(prompt.fileDialogTitles.isEmpty()) << c.name;
    }
}

TEST(QtFileFilter, KeepsTheNamesAndOffersEveryLetterCase) {
    // Each name and pattern pair becomes one ";;"-separated entry; each extension is offered in
    // lower, capitalised and upper case, while "*.*" stays single and a leading space before the
    // name is dropped.
    EXPECT_EQ(QtFileFilter(QStringLiteral("Curvetta Project File(*.cvp) |*.cvp|KWAD Project File(*.Kwad) "
                                          "|*.kwad|Text files(*.txt)|*.txt| All files(*.*)| *.*")),
              QStringLiteral("Curvetta Project File(*.cvp) (*.cvp *.Cvp *.CVP);;"
                             "KWAD Project File(*.Kwad) (*.kwad *.Kwad *.KWAD);;"
                             "Text files(*.txt) (*.txt *.Txt *.TXT);;All files(*.*) (*.*)"));
    // Semicolon-separated patterns become space-separated, each expanded to its three letter
    // cases.
    EXPECT_EQ(QtFileFilter(QStringLiteral("All supported files (*.cvp, *.Kwad)|*.cvp;*.Kwad")),
              QStringLiteral("All supported files (*.cvp, *.Kwad) (*.cvp *.Cvp *.CVP *.kwad *.Kwad *.KWAD)"));
}

}  // namespace
}  // namespace mainwindow
