/*
 * Drives start-up through RunStartup with recorded steps and checks both what it asks for and what
 * it writes to a temporary settings store. Recorder turns each of the four steps into a line of
 * text, so a test can compare the whole call order at once: show the window, set the project path,
 * load the project, mark it modified or not. Other tests cover the start counter under
 * Options/Revision, the project path taken from the command line, and the start-minimized
 * environment variable.
 */
#include "app/core/startup.h"
#include "tests/app/core/settings_fixture.h"

#include <QFile>
#include <QStringList>

#include <stdexcept>

using StartupTest = TempSettings;

namespace {

// Records what start-up asks for, in order.
struct Recorder {
    QStringList calls;
    // Set to false to make the load step report failure, which is how the tests reach RunStartup's
    // handling of a failed load.
    bool loadSucceeds = true;

    core::StartupSteps Steps() {
        // The four lambdas fill StartupSteps in its member order, and each appends to calls, so
        // the list keeps the order RunStartup used.
        return {
            [this] { calls << "show"; },
            [this](const QString& path) {
                calls << "load " + path;
                return loadSucceeds;
            },
            [this](const QString& path) { calls << "path " + path; },
            [this](bool modified) { calls << (modified ? "modified" : "unmodified"); },
        };
    }
};

}  // namespace

TEST_F(StartupTest, WithoutAdminTheStoreIsNotWritten) {
    Recorder r;
    core::RunStartup(settings(), QString(), r.Steps());
    // With no command-line path, the path step still runs with empty text and nothing is loaded.
    EXPECT_EQ(r.calls, (QStringList{"show", "path ", "unmodified"}));
    EXPECT_TRUE(settings().allKeys().isEmpty());

    settings().setValue("Options/Admin", "False");
    core::RunStartup(settings(), QString(), r.Steps());
    EXPECT_FALSE(Stored("Options/Revision").isValid());
}

TEST_F(StartupTest, AdminRaisesTheCounterAtEveryStart) {
    settings().setValue("Options/Admin", "True");
    Recorder r;
    core::RunStartup(settings(), QString(), r.Steps());
    // Starting from no stored counter, the first admin start stores 12001 and the next one adds
    // one.
    EXPECT_EQ(Stored("Options/Revision").toString(), "12001");
    core::RunStartup(settings(), QString(), r.Steps());
    EXPECT_EQ(Stored("Options/Revision").toString(), "12002");
}

TEST_F(StartupTest, AdminThatIsNoBooleanStillRaisesACounterThatIsANumber) {
    settings().setValue("Options/Admin", "perhaps");
    settings().setValue("Options/Revision", "41");
    // Called directly, the counter is raised whatever Admin holds, but a counter that is not a
    // number is left as it stands.
    core::RaiseStartCounter(settings());
    EXPECT_EQ(Stored("Options/Revision").toString(), "42");

    settings().setValue("Options/Admin", "1");
    settings().setValue("Options/Revision", "many");
    core::RaiseStartCounter(settings());
    EXPECT_EQ(Stored("Options/Revision").toString(), "many");
}

TEST_F(StartupTest, CommandLinePathLosesItsQuotesUnlessItNamesAFile) {
    EXPECT_EQ(core::ProjectPathFromCommandLine("\"/tmp/my graphs/a.cvp\""), "/tmp/my graphs/a.cvp");
    EXPECT_EQ(core::ProjectPathFromCommandLine("/tmp/a\"b\".cvp"), "/tmp/ab.cvp");
    EXPECT_EQ(core::ProjectPathFromCommandLine(""), "");

    const QString quoted = Dir() + "/say \"hi\".cvp";
    QFile file(quoted);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A path whose quotes are part of an existing file's name is kept as given.
    EXPECT_EQ(core::ProjectPathFromCommandLine(quoted), quoted);
}

TEST_F(StartupTest, ProjectIsLoadedAfterTheWindowIsShown) {
    Recorder r;
    core::RunStartup(settings(), "\"" + Dir() + "/new.cvp\"", r.Steps());
    EXPECT_EQ(r.calls, (QStringList{"show", "path " + Dir() + "/new.cvp", "load " + Dir() + "/new.cvp",
                                    "unmodified"}));
}

TEST_F(StartupTest, FailedLoadOfAnExistingFileLeavesTheProjectUntitled) {
    const QString path = Dir() + "/broken.cvp";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    Recorder r;
    r.loadSucceeds = false;
    core::RunStartup(settings(), path, r.Steps());
    // After a failed load of a file that exists, the path is set again to empty text, so the
    // project is untitled.
    EXPECT_EQ(r.calls, (QStringList{"show", "path " + path, "load " + path, "path ", "unmodified"}));

    // A file that does not exist yet is a new project at that path: the path stays.
    Recorder fresh;
    fresh.loadSucceeds = false;
    core::RunStartup(settings(), Dir() + "/later.cvp", fresh.Steps());
    EXPECT_EQ(fresh.calls.last(2), (QStringList{"load " + Dir() + "/later.cvp", "unmodified"}));
}

TEST_F(StartupTest, AStepThatThrowsIsSkipped) {
    Recorder r;
    auto steps = r.Steps();
    steps.showMainWindow = [] { throw std::runtime_error("no display"); };
    steps.loadProject = [](const QString&) -> bool { throw std::runtime_error("unreadable"); };
    core::RunStartup(settings(), Dir() + "/x.cvp", steps);
    // Each throwing step is skipped and the rest still run; x.cvp does not exist, so the failed
    // load keeps its path.
    EXPECT_EQ(r.calls, (QStringList{"path " + Dir() + "/x.cvp", "unmodified"}));
}

// New tells the second instance through its environment to start minimized; the instance takes the
// value away, so that what it starts in turn starts as usual.
TEST(StartMinimized, IsTakenFromTheEnvironmentOnce) {
    qunsetenv(core::kStartMinimizedVariable);
    EXPECT_FALSE(core::TakeStartMinimized());
    qputenv(core::kStartMinimizedVariable, "1");
    EXPECT_TRUE(core::TakeStartMinimized());
    EXPECT_FALSE(qEnvironmentVariableIsSet(core::kStartMinimizedVariable));
    EXPECT_FALSE(core::TakeStartMinimized());
}
