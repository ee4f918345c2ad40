/*
 * Drives the ribbon command dispatcher through the DispatcherTest fixture. Each test clicks a
 * control by id and then checks what reached the fixture's services object, which records each
 * call as a string, the prompt object (messages, file, colour and font dialogs), the plot and the
 * stored settings. Tests reset or preload this shared fixture state before a click: they clear
 * calls, set surfaceTab, name a failing call, or queue a colour or file name for the next dialog.
 * One test checks the registration rules of a CommandTable outside the fixture.
 */
#include "app/mainwindow/ribboncommands.h"
#include "app/core/webaddresses.h"
#include "app/mainwindow/commandtable.h"
#include "dispatcher_fixture.h"
#include "platform/commandbars/ribbonbar.h"
#include "platform/commandbars/statusbar.h"
#include "platform/commandbars/statuspane.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

#include <cmath>
#include <stdexcept>
#include <tuple>

using platform::CommandControl;

namespace {

// Creates or truncates an empty file at path, since the commands tested here only check that the
// file exists. An ASSERT failure inside this helper returns from the helper alone, and the calling
// test goes on.
void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

}  // namespace

TEST_F(DispatcherTest, CommandsReachTheirServices) {
    struct Case {
        int id;
        bool surfaceTab;
        QString call;
    };
    // Each case expects exactly one recorded call. Ids 1034 and 1052 appear twice to show the
    // surface-tab choice: 1034 gives the default range dialog on either tab, while 1052 opens the
    // plot range dialog on the graph tab and the 3D range dialog on the surface tab.
    const Case cases[] = {
        {57601, false, "OpenThisFile"},
        {57602, false, "CloseWindow"},
        {57603, false, "SaveCurrentProject"},
        {57604, false, "SaveThisFile"},
        {1023, false, "RunPlotAll 3D"},
        {1033, false, "ShowFullScreen"},
        {1080, false, "ShowContact"},
        {1034, false, "ShowRangeDialog Default Range"},
        {1034, true, "ShowRangeDialog Default Range"},
        {1052, false, "ShowRangeDialog Plot Range"},
        {1052, true, "ShowRangeDialog 3D Range"},
    };
    for (const Case& c : cases) {
        // Cleared per case so that a call left by the previous id can neither satisfy nor spoil
        // this expectation.
        services.calls.clear();
        services.surfaceTab = c.surfaceTab;
        Click(c.id);
        EXPECT_EQ(services.calls, QStringList{c.call}) << c.id;
    }
    // None of these commands failed, so no message reached the prompt.
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(DispatcherTest, TheRangeDialogIsPlacedBelowTheClickedControlOnScreen) {
    CommandControl& range = Control(1052);
    Click(1052);
    // The fixture records the screen point passed to the dialog: the control's screen top-left
    // moved 67 pixels down, so a change in offset or in screen mapping shows up here.
    EXPECT_EQ(services.lastScreenPos, range.screenRect().topLeft() + QPoint(0, 67));
}

TEST_F(DispatcherTest, ProgramsStartFromTheProgramsFolderByAbsolutePath) {
    // The companions start with a normal window; New starts the program's second instance minimized.
    const std::tuple<int, QString, QString> programs[] = {
        {57600, "curvetta", " minimized"},
        {1054, "abacist", ""},
        {1055, "vertexa", ""},
        {1056, "areamark", ""},
        {1057, "slopewise", ""},
        {1058, "nestwork", ""},
        {1167, "pointwell", ""},
    };
    // The file is created before the click because a missing program is reported instead of
    // started; the expected call names the absolute path under Dir(), with the window suffix only
    // for 57600.
    for (const auto& [id, file, window] : programs) {
        Touch(Dir() + '/' + file);
        services.calls.clear();
        Click(id);
        EXPECT_EQ(services.calls, QStringList{"StartProgram " + Dir() + '/' + file + window}) << id;
    }
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(DispatcherTest, AMissingProgramNamesItsPathAndAFailedStartIsReported) {
    Click(1055);
    // With no file at the path, nothing is started and one warning names the full missing path.
    EXPECT_TRUE(services.calls.isEmpty());
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].title, "Ribbon error - [Err-0015]");
    EXPECT_EQ(prompt.messages[0].text, "The program " + Dir() + "/vertexa was not found.");
    EXPECT_EQ(prompt.messages[0].icon, platform::PromptIcon::Warning);

    Touch(Dir() + "/vertexa");
    // failingCall makes the named service call fail with the failure text, which the dispatcher
    // shows unchanged as the second message.
    services.failingCall = "StartProgram";
    services.failure = "No room.";
    Click(1055);
    ASSERT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(prompt.messages[1].text, "No room.");
}

TEST_F(DispatcherTest, TrapShowsDescriptionsButNotCancelsOrEmptyOnes) {
    services.failingCall = "ShowContact";
    // Run in this order, a cancel text and an empty text are dropped silently, so only the third
    // failure, Broken., produces a message.
    for (const QString& failure : {QString("Cancel was selected."), QString(), QString("Broken.")}) {
        services.failure = failure;
        Click(1080);
    }
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].title, "Ribbon error - [Err-0015]");
    EXPECT_EQ(prompt.messages[0].text, "Broken.");
}

TEST_F(DispatcherTest, IdsWithoutABranchAreComingSoonAndFurnitureDoesNothing) {
    // 1026 has no handler, so it falls through to the coming-soon information message; title and
    // text are compared exactly as the dispatcher writes them.
    Click(1026);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].title, "Cooming soon... - [Info-0002]");
    EXPECT_EQ(prompt.messages[0].text, "Cooming soon in the next version.");
    EXPECT_EQ(prompt.messages[0].icon, platform::PromptIcon::Information);
    // These ids are accepted but do nothing: the message count stays at one and no service is
    // called.
    for (const int id : {9604, 57607, 57665})
        Click(id);
    EXPECT_EQ(prompt.messages.size(), 1u);
    EXPECT_TRUE(services.calls.isEmpty());
}

// Every command of the bars registers without a clash (the fixture built them all); an id given a
// second branch, or ignored after it has one, is refused in every build type.
TEST(CommandTable, AnIdRegisteredTwiceIsRefusedInEveryBuild) {
    mainwindow::CommandTable table;
    // Once 1023 has a branch, both a second Register and an Ignore for it throw; an id ignored
    // first, here 9604, cannot get a branch later.
    table.Register(1023, [](CommandControl&) {});
    EXPECT_THROW(table.Register(1023, [](CommandControl&) {}), std::logic_error);
    EXPECT_THROW(table.Ignore(1023), std::logic_error);
    table.Ignore(9604);
    EXPECT_THROW(table.Register(9604, [](CommandControl&) {}), std::logic_error);
    // The refused calls leave the first registration in place.
    EXPECT_TRUE(table.Handles(1023));
}

TEST_F(DispatcherTest, PansMoveByAnEighthOfTheExtentTakenOnce) {
    struct Case {
        int id;
        double xMin, xMax, yMin, yMax;
    };
    // Each axis has an extent of 20, so an eighth is 2.5: 1066 and 1067 shift x up and down by
    // 2.5, 1068 and 1069 shift y the same way, and the other axis is untouched.
    const Case cases[] = {
        {1066, -7.5, 12.5, -10, 10},
        {1067, -12.5, 7.5, -10, 10},
        {1068, -10, 10, -7.5, 12.5},
        {1069, -10, 10, -12.5, 7.5},
    };
    for (const Case& c : cases) {
        // Reset before each case so every pan starts from the same -10..10 square.
        plot->SetRange(-10, 10, -10, 10);
        Click(c.id);
        EXPECT_EQ(plot->xMin(), c.xMin) << c.id;
        EXPECT_EQ(plot->xMax(), c.xMax) << c.id;
        EXPECT_EQ(plot->yMin(), c.yMin) << c.id;
        EXPECT_EQ(plot->yMax(), c.yMax) << c.id;
    }

    // A width of 8 gives a step of 1, so four moves right and then four left must land back on
    // -3..5; DOUBLE_EQ allows for rounding in the sums.
    plot->SetRange(-3, 5, -10, 10);
    for (int i = 0; i < 4; ++i)
        Click(1066);
    for (int i = 0; i < 4; ++i)
        Click(1067);
    EXPECT_DOUBLE_EQ(plot->xMin(), -3);
    EXPECT_DOUBLE_EQ(plot->xMax(), 5);

    // A reversed range still moves towards greater values for right.
    plot->SetRange(10, -10, -10, 10);
    // The step is an eighth of the width's magnitude, 20/8 = 2.5, added to both ends: 10 becomes
    // 12.5 and -10 becomes -7.5.
    Click(1066);
    EXPECT_EQ(plot->xMin(), 12.5);
    EXPECT_EQ(plot->xMax(), -7.5);
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(DispatcherTest, OnTheSurfaceTabPansAndZoomInLeaveTheGraphAloneAndZoomOutZoomsIt) {
    services.surfaceTab = true;
    plot->SetRange(-10, 10, -10, 10);
    // On the surface tab these five ids leave the 2D range as it was.
    for (const int id : {1066, 1067, 1068, 1069, 1071})
        Click(id);
    EXPECT_EQ(plot->xMin(), -10);
    EXPECT_EQ(plot->xMax(), 10);
    EXPECT_EQ(plot->yMin(), -10);
    EXPECT_EQ(plot->yMax(), 10);

    Click(1072);
    // Zoom out still changes the graph there, widening each 20-unit extent by a factor of the
    // square root of 2, to about 28.28.
    EXPECT_NEAR(plot->xMax() - plot->xMin(), 20 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(plot->yMax() - plot->yMin(), 20 * std::sqrt(2.0), 1e-9);
    // Restored so that the checks with the tab off start again from -10..10.
    plot->SetRange(-10, 10, -10, 10);

    services.surfaceTab = false;
    Click(1071);
    // Off the surface tab, 1071 zooms in and pulls xMin above -10, and 1073 then returns it to
    // -10.
    EXPECT_GT(plot->xMin(), -10);
    Click(1073);
    EXPECT_EQ(plot->xMin(), -10);
}

TEST_F(DispatcherTest, ColoursAreStoredBeforeTheGraphTakesThem) {
    prompt.colors.push_back(QColor(0x10, 0x20, 0x30));
    Click(1042);
    // The colour is packed with blue, green and red from high to low byte: red 0x10, green 0x20
    // and blue 0x30 give 0x302010, which is stored as its decimal string.
    EXPECT_EQ(Stored("Settings/Backcolor").toString(), QString::number(0x302010));
    EXPECT_EQ(plot->BackgroundColor(), 0x302010u);

    // The setting stays written when the redraw fails afterwards.
    plot->SetRange(1, 1, -10, 10);
    // Pure blue packs to 0xFF0000 under the same byte order.
    prompt.colors.push_back(QColor(0, 0, 0xFF));
    Click(1044);
    EXPECT_EQ(Stored("Settings/Axiscolor").toString(), QString::number(0xFF0000));
    EXPECT_EQ(plot->AxisColor(), 0xFF0000u);
    // The zero-width x range set above makes the redraw after the colour change fail. That failure
    // becomes the one Ribbon error message, while the stored setting and the plot colour remain
    // changed.
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].title, "Ribbon error - [Err-0015]");

    // A cancelled colour dialog changes nothing.
    Click(1042);
    // prompt.colors is now empty, so the dialog returns no colour and the background keeps
    // 0x302010.
    EXPECT_EQ(plot->BackgroundColor(), 0x302010u);
}

TEST_F(DispatcherTest, SlidersKeepTheRibbonAndTheStatusBarInStep) {
    const auto pane = [&](int id) { return bars->statusBar()->pane(id); };
    // The bar moves the slider before the click; the handler reads that position and passes it on
    // to the plot, the value caption 1119 and two status panes.
    CommandControl& quality = Control(1113);
    quality.setPos(37);
    quality.click();
    EXPECT_EQ(plot->Quality(), 37);
    EXPECT_EQ(Control(1119).text(), "37");
    EXPECT_EQ(pane(9004)->text(), "Quality: 37");
    EXPECT_EQ(pane(9005)->value(), 37);
    // Quality is not written to the settings, unlike thickness below.
    EXPECT_FALSE(Stored("Settings/Quality").isValid());

    CommandControl& thickness = Control(1122);
    thickness.setPos(5);
    thickness.click();
    EXPECT_EQ(plot->PlotThickness(), 5);
    EXPECT_EQ(Control(1121).text(), "5");
    EXPECT_EQ(pane(9002)->text(), "Thickness: 5");
    EXPECT_EQ(pane(9003)->value(), 5);
    // Thickness is stored, as the string 5.
    EXPECT_EQ(Stored("Settings/Thickness").toString(), "5");
}

TEST_F(DispatcherTest, ZoomAxisChoiceSetsTheCaptionAndTheGraph) {
    const std::tuple<int, QString, ZoomAxis> cases[] = {
        {1127, "Zoom: X", ZoomAxis::ZoomX},
        {1128, "Zoom: Y", ZoomAxis::ZoomY},
        {1129, "Zoom: X and Y", ZoomAxis::ZoomXandY},
    };
    for (const auto& [id, caption, axis] : cases) {
        Click(id);
        // Each choice rewrites the caption of control 1126 as well as the plot's zoom axis.
        EXPECT_EQ(bars->ribbonBar()->findControl(1126)->caption(), caption);
        EXPECT_EQ(plot->zoom(), axis);
    }
}

TEST_F(DispatcherTest, SwitchesUseTheStateTheBarsFlippedOnce) {
    CommandControl& grid = Control(1088);
    const bool before = grid.checked();
    // click() flips the check before dispatch and the plot follows that state, so the handler must
    // not flip it a second time.
    grid.click();
    EXPECT_EQ(plot->ShowGrid(), !before);
    grid.click();
    // A second click restores both the check and the plot.
    EXPECT_EQ(grid.checked(), before);
    EXPECT_EQ(plot->ShowGrid(), before);

    CommandControl& coordinates = Control(1092);
    coordinates.click();
    // The coordinate display follows the same rule.
    EXPECT_EQ(plot->ShowMouseCordinate(), coordinates.checked());
}

TEST_F(DispatcherTest, PictureNamesTakeTheirLastSuffixInAnyCase) {
    struct Case {
        QString chosen;
        QString filter;
        ImageFormat fallback;
        QString path;
        ImageFormat format;
    };
    // The last suffix of the chosen name wins over the filter, in any letter case. Without a
    // suffix, the filter's suffix is appended, or the fallback format's suffix when the filter is
    // *. An unknown suffix such as .graph counts as none, so my.graph gets .bmp.
    const Case cases[] = {
        {"graph.PNG", "Jpeg file (*.jpg)", ImageFormat::PNG, "graph.PNG", ImageFormat::PNG},
        {"a.png.bmp", "PNG File (*.png)", ImageFormat::PNG, "a.png.bmp", ImageFormat::BMP},
        {"graph", "Jpeg file (*.jpg)", ImageFormat::PNG, "graph.jpg", ImageFormat::JPG},
        {"graph", "All Files (*)", ImageFormat::BMP, "graph.bmp", ImageFormat::BMP},
        {"my.graph", "BMP File (*.bmp)", ImageFormat::BMP, "my.graph.bmp", ImageFormat::BMP},
    };
    for (const Case& c : cases) {
        // Zero-initialised so the check sees the format that PictureTarget writes through the
        // pointer.
        ImageFormat format{};
        EXPECT_EQ(mainwindow::PictureTarget(c.chosen, c.filter, c.fallback, &format), c.path)
            << c.chosen.toStdString();
        EXPECT_EQ(format, c.format) << c.chosen.toStdString();
    }
}

TEST_F(DispatcherTest, PictureCommandsWriteTheGraphOrTheSurfaceAndRememberTheirName) {
    const QString jpg = Dir() + "/graph.JPG";
    prompt.fileNames.push_back(jpg);
    Click(3006);
    // QImageReader detects the format from the file content, so this shows that a JPEG was written
    // under the upper-case .JPG name.
    EXPECT_EQ(QImageReader(jpg).format(), "jpeg");
    EXPECT_EQ(prompt.fileDialogTitles.back(), "Save graph as picture...");

    // A name without suffix in the BMP command gets the BMP suffix.
    prompt.fileNames.push_back(Dir() + "/plain");
    Click(1030);
    EXPECT_EQ(QImageReader(Dir() + "/plain.bmp").format(), "bmp");
    // The first dialog started empty and the second at the name chosen in the first, so the last
    // picture name is carried across commands.
    EXPECT_EQ(prompt.fileDialogStarts, (QStringList{QString(), jpg}));

    services.surfaceTab = true;
    prompt.fileNames.push_back(Dir() + "/s");
    Click(1025);
    // On the surface tab the save goes to the services with the completed .jpg path and 2, and the
    // dispatcher itself writes nothing to disk, as the missing file shows.
    EXPECT_EQ(services.calls, QStringList{"SaveSurfacePicture " + Dir() + "/s.jpg 2"});
    EXPECT_FALSE(QFile::exists(Dir() + "/s.jpg"));

    Click(1024);  // cancelled: silent
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_EQ(services.calls.size(), 1);
}

TEST_F(DispatcherTest, HelpAndTutorialOpenOnlyFilesThatExistAndWebPages) {
    Click(1076);
    ASSERT_EQ(prompt.messages.size(), 1u);
    // Help is opened only when the file exists; otherwise the message names the full path.
    EXPECT_EQ(prompt.messages[0].text, "The help file " + Dir() + "/resources/Help.pdf was not found.");
    QDir(Dir()).mkpath("resources");
    Touch(Dir() + "/resources/Help.pdf");
    Click(1076);
    // The existing file is passed as a file URL.
    EXPECT_EQ(services.calls,
              QStringList{"OpenDocument " + QUrl::fromLocalFile(Dir() + "/resources/Help.pdf").toString()});

    services.calls.clear();
    Click(1079);
    // Here the tutorial address opened is the default given by core::SettingOf.
    EXPECT_EQ(services.calls, QStringList{"OpenDocument " +
                                          QString(core::SettingOf(core::WebPage::Tutorials).defaultAddress)});

    for (const QString& address : {QString("file:///etc/passwd"), QString("javascript:alert(1)"),
                                   QString("ftp://example.org/t"), QString("not an address")}) {
        // Each address is stored and synced before the click; file, javascript, ftp and
        // non-address values are all refused with a not-a-web-page message, and nothing is opened.
        settings().setValue("Settings/Tutorial", address);
        settings().sync();
        services.calls.clear();
        prompt.messages.clear();
        Click(1079);
        EXPECT_TRUE(services.calls.isEmpty()) << address.toStdString();
        ASSERT_EQ(prompt.messages.size(), 1u) << address.toStdString();
        EXPECT_TRUE(prompt.messages[0].text.contains("is not a web page")) << address.toStdString();
    }
    // The scheme is matched regardless of letter case, so an upper-case HTTPS address is opened.
    settings().setValue("Settings/Tutorial", "HTTPS://example.org/learn");
    settings().sync();
    services.calls.clear();
    Click(1079);
    EXPECT_EQ(services.calls.size(), 1);
}
