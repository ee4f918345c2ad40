/*
 * Checks start-up and the reading of window settings against a settings store in a temporary
 * folder. RunStartup is given four callables through Recorder, which logs each call as text, so
 * tests can compare the exact order: the window is shown, the project path is set, a project named
 * on the command line is loaded, and the modified flag is set last. Other tests cover the start
 * counter kept under Options/Revision when Options/Admin is set, and the stripping of quotes from
 * a command-line path. They also cover how stored window settings that are no valid number, or lie
 * outside a slider's range, come back empty.
 */
#include "app/core/startup.h"
#include "app/mainwindow/windowsettings.h"
#include "settings_fixture.h"

#include <QFile>
#include <QStringList>

using StartupTest = TempSettings;
using WindowSettingsTest = TempSettings;

namespace {

// Records what start-up asks for, in order.
struct Recorder {
    QStringList calls;
    bool loadSucceeds = true;

    // The order of the four callables must match the fields of core::StartupSteps: show, load, set
    // path, set modified.
    core::StartupSteps Steps() {
        return {
            [this] { calls << "show"; },
            [this](const QString& path) {
                calls << "load " + path;
                // loadSucceeds lets a test make the load report failure without a real file
                // reader.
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
    // With no file named, the path is set to empty and no load is logged.
    EXPECT_EQ(r.calls, (QStringList{"show", "path ", "unmodified"}));
    EXPECT_TRUE(settings().allKeys().isEmpty());

    // "False" is checked apart from an absent key: both leave the counter unwritten.
    settings().setValue("Options/Admin", "False");
    core::RunStartup(settings(), QString(), r.Steps());
    EXPECT_FALSE(Stored("Options/Revision").isValid());
}

TEST_F(StartupTest, AdminRaisesTheCounterAtEveryStart) {
    settings().setValue("Options/Admin", "True");
    Recorder r;
    core::RunStartup(settings(), QString(), r.Steps());
    // Starting from an empty store, the first start writes 12001 and the next 12002: the count is
    // kept as text and raised by one per start.
    EXPECT_EQ(Stored("Options/Revision").toString(), "12001");
    core::RunStartup(settings(), QString(), r.Steps());
    EXPECT_EQ(Stored("Options/Revision").toString(), "12002");
}

TEST_F(StartupTest, AdminThatIsNoBooleanStillRaisesACounterThatIsANumber) {
    settings().setValue("Options/Admin", "perhaps");
    settings().setValue("Options/Revision", "41");
    // RaiseStartCounter is called directly, bypassing RunStartup's check of Options/Admin. It
    // still raises a numeric counter, 41 to 42, and leaves "many" as it was.
    core::RaiseStartCounter(settings());
    EXPECT_EQ(Stored("Options/Revision").toString(), "42");

    settings().setValue("Options/Admin", "1");
    settings().setValue("Options/Revision", "many");
    core::RaiseStartCounter(settings());
    EXPECT_EQ(Stored("Options/Revision").toString(), "many");
}

TEST_F(StartupTest, CommandLinePathLosesItsQuotesUnlessItNamesAFile) {
    EXPECT_EQ(core::ProjectPathFromCommandLine("\"/tmp/my graphs/a.cvp\""), "/tmp/my graphs/a.cvp");
    // Quotes inside the path are removed too, so /tmp/a"b".cvp gives /tmp/ab.cvp.
    EXPECT_EQ(core::ProjectPathFromCommandLine("/tmp/a\"b\".cvp"), "/tmp/ab.cvp");
    EXPECT_EQ(core::ProjectPathFromCommandLine(""), "");

    const QString quoted = Dir() + "/say \"hi\".cvp";
    QFile file(quoted);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A path whose quotes are part of an existing file's name is kept whole.
    EXPECT_EQ(core::ProjectPathFromCommandLine(quoted), quoted);
}

TEST_F(StartupTest, ProjectIsLoadedAfterTheWindowIsShown) {
    Recorder r;
    // The path arrives quoted, as on a command line, and is set and then loaded unquoted, after
    // "show".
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
    // The failed load of an existing file is followed by a second path call with an empty path,
    // which makes the project untitled.
    EXPECT_EQ(r.calls, (QStringList{"show", "path " + path, "load " + path, "path ", "unmodified"}));

    // A file that does not exist yet is a new project at that path: the path stays.
    Recorder fresh;
    fresh.loadSucceeds = false;
    core::RunStartup(settings(), Dir() + "/later.cvp", fresh.Steps());
    // Only the tail is compared: for a file that does not exist the load still fails, but no empty
    // path follows it.
    EXPECT_EQ(fresh.calls.last(2), (QStringList{"load " + Dir() + "/later.cvp", "unmodified"}));
}

TEST_F(StartupTest, AStepThatThrowsIsSkipped) {
    Recorder r;
    auto steps = r.Steps();
    // Both replacement steps throw and log nothing, while the path and modified steps still run.
    steps.showMainWindow = [] { throw std::runtime_error("no display"); };
    steps.loadProject = [](const QString&) -> bool { throw std::runtime_error("unreadable"); };
    core::RunStartup(settings(), Dir() + "/x.cvp", steps);
    EXPECT_EQ(r.calls, (QStringList{"path " + Dir() + "/x.cvp", "unmodified"}));
}

TEST_F(WindowSettingsTest, EmptyStoreGivesTheDefaults) {
    const auto s = mainwindow::ReadWindowSettings(settings());
    EXPECT_EQ(s.backColor, 0xFFFFFF);
    EXPECT_EQ(s.axisColor, 0xFF0000);
    EXPECT_EQ(s.thickness, 2);
    EXPECT_EQ(s.quality, 90);
}

TEST_F(WindowSettingsTest, StoredValuesAreReadAsTextAndBadOnesLeftOut) {
    settings().setValue("Settings/Backcolor", "255");
    settings().setValue("Settings/Axiscolor", "blue");
    settings().setValue("Settings/Thickness", "9");
    settings().setValue("Settings/Quality", "fine");
    auto s = mainwindow::ReadWindowSettings(settings());
    EXPECT_EQ(s.backColor, 255);
    // "blue" is not a number, so the axis colour is left out rather than set to its default.
    EXPECT_FALSE(s.axisColor.has_value());
    EXPECT_FALSE(s.thickness.has_value());  // outside the slider's 1 to 7
    EXPECT_FALSE(s.quality.has_value());

    // Quality 0 and thickness 70000 are both rejected.
    settings().setValue("Settings/Quality", "0");
    settings().setValue("Settings/Thickness", "70000");
    s = mainwindow::ReadWindowSettings(settings());
    EXPECT_FALSE(s.quality.has_value());
    EXPECT_FALSE(s.thickness.has_value());

    // A thickness of 0 or less would hide every curve; the slider's ends still apply.
    for (const auto& [stored, applied] : std::vector<std::pair<const char*, std::optional<std::int16_t>>>{
             {"0", std::nullopt}, {"-2", std::nullopt}, {"8", std::nullopt}, {"1", 1}, {"7", 7}}) {
        // Values are written as text: 0, -2 and 8 are dropped, and the slider's ends 1 and 7 are
        // kept.
        settings().setValue("Settings/Thickness", stored);
        EXPECT_EQ(mainwindow::ReadWindowSettings(settings()).thickness, applied) << stored;
    }
}
