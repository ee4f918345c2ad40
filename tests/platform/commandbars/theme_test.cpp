/*
 * Checks that the application theme and the command icons load without trouble: the style sheet
 * applies to a ribbon with no Qt warnings, the program icon shows on windows and dialogs, and
 * every SVG in the icon source directory renders. Each test resets the application-wide style
 * sheet, icon and icon directory it changed, so later tests see the defaults.
 */
#include "platform/commandbars/theme.h"
#include "platform/commandbars/commandcontrol.h"
#include "platform/commandbars/commandicons.h"
#include "platform/commandbars/ribbonbar.h"
#include "platform/commandbars/ribbongroup.h"
#include "platform/commandbars/ribbontab.h"
#include "tests/platform/commandbars/barsfixture.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QStyle>
#include <QSvgRenderer>

namespace {

// Global because Qt's message handler is a plain function pointer that cannot capture.
std::vector<QString> warnings;

void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // The offscreen platform's own notices say nothing about us.
    if (type == QtDebugMsg || type == QtInfoMsg || message.startsWith("This plugin does not support")) return;
    warnings.push_back(message);
}

class ThemeTest : public BarsFixture {};

TEST_F(ThemeTest, FusionWithOurStyleSheetAppliesWithoutComplaint) {
    warnings.clear();
    // The previous handler is kept so it can be reinstalled once painting is done.
    const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
    platform::Theme::apply(*qApp);
    platform::RibbonGroup* group = bars->ribbonBar()->addTab("Home")->addGroup("Graph");
    group->addButton(1023, "Replot");
    window->grab();  // polishes and paints every widget under the style sheet
    qInstallMessageHandler(previous);

    EXPECT_EQ(qApp->styleSheet(), QString::fromUtf8(platform::Theme::styleSheet()));
    EXPECT_TRUE(warnings.empty()) << warnings.front().toStdString();
    qApp->setStyleSheet(QString());
}

TEST_F(ThemeTest, EveryWindowAndDialogShowsOurIcon) {
    platform::CommandIcons::setDirectory(CURVETTA_SOURCE_ICONS);
    platform::Theme::apply(*qApp);
    const QImage ours = platform::CommandIcons::icon("curvetta").pixmap(24).toImage();
    EXPECT_FALSE(ours.isNull());
    QDialog dialog(window.get());
    // Images at 24 pixels are compared because the icons themselves cannot be compared for
    // equality.
    EXPECT_EQ(window->windowIcon().pixmap(24).toImage(), ours);
    EXPECT_EQ(dialog.windowIcon().pixmap(24).toImage(), ours);
    qApp->setStyleSheet(QString());
    qApp->setWindowIcon(QIcon());
    platform::CommandIcons::setDirectory(QString());
}

TEST(CommandIconsTest, EveryIconOfOurSetIsAValidDrawing) {
    const QDir icons(CURVETTA_SOURCE_ICONS);
    const QStringList files = icons.entryList({"*.svg"}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        QSvgRenderer renderer(icons.filePath(file));
        EXPECT_TRUE(renderer.isValid()) << file.toStdString();
    }
    platform::CommandIcons::setDirectory(icons.path());
    EXPECT_FALSE(platform::CommandIcons::icon("back").isNull());
    // An unknown name gives a null icon rather than failing.
    EXPECT_TRUE(platform::CommandIcons::icon("no-such-icon").isNull());
    platform::CommandIcons::setDirectory(QString());
}

}  // namespace
