/*
 * Checks each command of the Plot's context menu the way a user would choose it. The fixture shows
 * a 300 by 300 Plot, draws it once and records every PopUpClick. Choose triggers an action,
 * requires exactly one PopUpClick, and reports a redraw by comparing the picture's cacheKey before
 * and after. ScriptedPrompt supplies queued answers for the colour and file dialogs and collects
 * the messages that are shown. The tests cover check items and their check marks, the exclusive
 * zoom-axis items, UpdateCommandbars, reset, colours, copy, save, right-click opening, and the
 * suffix rules of PictureFileName.
 */
#include "plot/plotcontextmenu.h"
#include "plot/plot.h"
#include "tests/support/plotchildren.h"
#include "tests/support/plotpixels.h"
#include "tests/support/scripted_prompt.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using plot::PlotContextMenu;

using Menu = PlotContextMenu;

struct ContextMenuTest : testing::Test {
    // It is declared before the Plot, so it is built before the widget and destroyed after it.
    ScriptedPrompt prompt;
    Plot plot;
    QStringList clicks;
    ContextMenuTest() {
        plot.resize(300, 300);
        plot.show();
        // This first render gives Picture a cacheKey that Choose can compare against.
        EXPECT_TRUE(plot.RePlot());
        QObject::connect(&plot, &Plot::PopUpClick, [this](const QString& control) { clicks << control; });
    }
    // Chooses a command as the user does and tells whether the graph was redrawn.
    bool Choose(int id) {
        QAction* action = plot.ContextMenu().Action(id);
        EXPECT_NE(action, nullptr) << id;
        const qint64 before = plot.Picture().cacheKey();
        const qsizetype clicksBefore = clicks.size();
        action->trigger();
        EXPECT_EQ(clicks.size(), clicksBefore + 1) << "one PopUpClick for " << id;
        // Drawing a new picture gives it a new cacheKey, so an unchanged key means nothing was
        // redrawn.
        return plot.Picture().cacheKey() != before;
    }
    bool Checked(int id) const { return plot.ContextMenu().IsChecked(id); }
};

// A check item's menu id, the Plot getter it flips, and whether choosing it redraws.
struct Toggle {
    int id;
    std::function<bool(const Plot&)> property;
    bool redraws;
};

TEST_F(ContextMenuTest, CheckItemsToggleTheirPropertyAndRedraw) {
    const std::vector<Toggle> toggles = {
        {Menu::Transparent, &Plot::TransparentBackground, true},
        {Menu::MouseCordinate, &Plot::ShowMouseCordinate, false},
        {Menu::ShowAxis, &Plot::ShowAxis, true},
        {Menu::ShowNumbers, &Plot::ShowNumbers, true},
        {Menu::ShowOuterFrame, &Plot::ShowOuterFrame, true},
        {Menu::ShowGrid, &Plot::ShowGrid, true},
        {Menu::ShowTips, &Plot::ShowTips, true},
    };
    // Each item is chosen twice, so the property ends where it started; after every choice both
    // the property and the check mark must follow.
    for (const Toggle& toggle : toggles) {
        SCOPED_TRACE(toggle.id);
        const bool initial = toggle.property(plot);
        EXPECT_EQ(Checked(toggle.id), initial);
        EXPECT_EQ(Choose(toggle.id), toggle.redraws);
        EXPECT_EQ(toggle.property(plot), !initial);
        EXPECT_EQ(Checked(toggle.id), !initial);
        EXPECT_EQ(Choose(toggle.id), toggle.redraws);
        EXPECT_EQ(toggle.property(plot), initial);
        EXPECT_EQ(Checked(toggle.id), initial);
    }
}

// The coordinate label is hidden right away, with no redraw, and PopUpClick names the control by
// its caption text.
TEST_F(ContextMenuTest, MouseCoordinatesHideTheLabelAtOnce) {
    ASSERT_TRUE(CoordinateLabelOf(plot)->isVisible());
    EXPECT_FALSE(Choose(Menu::MouseCordinate));
    EXPECT_FALSE(CoordinateLabelOf(plot)->isVisible());
    EXPECT_EQ(clicks.back(), "Show mouse cordinate");
}

// Choosing an axis only changes the zoom setting and the caption. The next ZoomIn or ZoomOut then
// scales just that axis, by a factor of √2 about the centre.
TEST_F(ContextMenuTest, ZoomAxisItemsAreExclusiveAndDoNotRedraw) {
    EXPECT_FALSE(Choose(Menu::ZoomY));
    EXPECT_EQ(plot.zoom(), ZoomAxis::ZoomY);
    EXPECT_EQ(plot.ContextMenu().Action(Menu::ZoomCaption)->text(), "Zoom: y");
    EXPECT_FALSE(Checked(Menu::ZoomX));
    EXPECT_TRUE(Checked(Menu::ZoomY));
    EXPECT_FALSE(Checked(Menu::ZoomXY));
    EXPECT_TRUE(Choose(Menu::ZoomIn));
    EXPECT_EQ(plot.xMin(), -10);
    // y: 10 / √2 = 7.0710678..., while x keeps its -10.
    EXPECT_NEAR(plot.yMin(), -7.0710678118654755, 1e-12);

    EXPECT_FALSE(Choose(Menu::ZoomX));
    EXPECT_EQ(plot.ContextMenu().Action(Menu::ZoomCaption)->text(), "Zoom: x");
    EXPECT_TRUE(Checked(Menu::ZoomX));
    EXPECT_FALSE(Checked(Menu::ZoomY));
    EXPECT_TRUE(Choose(Menu::ZoomOut));
    // x: 10 · √2 = 14.1421356...
    EXPECT_NEAR(plot.xMax(), 14.142135623730951, 1e-12);

    EXPECT_FALSE(Choose(Menu::ZoomXY));
    EXPECT_EQ(plot.zoom(), ZoomAxis::ZoomXandY);
    EXPECT_EQ(plot.ContextMenu().Action(Menu::ZoomCaption)->text(), "Zoom: x,y");
}

// ZoomAxis{5} shows as "Zoom: x,y" with ZoomXY checked, yet a ZoomIn then changes neither range.
TEST_F(ContextMenuTest, UpdateCommandbarsFollowsTheProperties) {
    plot.setZoom(ZoomAxis{5});
    plot.setShowGrid(false);
    plot.setTransparentBackground(true);
    plot.UpdateCommandbars();
    EXPECT_EQ(plot.ContextMenu().Action(Menu::ZoomCaption)->text(), "Zoom: x,y");
    EXPECT_TRUE(Checked(Menu::ZoomXY));
    EXPECT_FALSE(Checked(Menu::ZoomX));
    EXPECT_FALSE(Checked(Menu::ShowGrid));
    EXPECT_TRUE(Checked(Menu::Transparent));
    plot.setZoom(ZoomAxis::ZoomX);
    plot.UpdateCommandbars();
    EXPECT_EQ(plot.ContextMenu().Action(Menu::ZoomCaption)->text(), "Zoom: x");
    EXPECT_TRUE(Checked(Menu::ZoomX));
    // Zoom 5 names no axis: zooming changes no range.
    plot.setZoom(ZoomAxis{5});
    plot.ZoomIn();
    EXPECT_EQ(plot.xMin(), -10);
    EXPECT_EQ(plot.yMin(), -10);
}

TEST_F(ContextMenuTest, RedrawResetAndColours) {
    EXPECT_TRUE(Choose(Menu::Replot));
    plot.SetDefaultRange(-1, 1, -2, 2);
    plot.SetRange(5, 6, 5, 6);
    // Reset goes back to the range given to SetDefaultRange, not to the one set by SetRange
    // afterwards.
    EXPECT_TRUE(Choose(Menu::Reset));
    EXPECT_EQ(plot.xMin(), -1);
    EXPECT_EQ(plot.yMax(), 2);

    prompt.colors.push_back(QColor(255, 0, 0));
    EXPECT_TRUE(Choose(Menu::BackColor));
    // The colour is stored with red in the low byte, so QColor(255, 0, 0) becomes 0x0000FF.
    EXPECT_EQ(plot.BackgroundColor(), 0x0000FFu);
    EXPECT_TRUE(Near(Pixel(plot.Picture(), 40, 40), QColor(255, 0, 0)));
    prompt.colors.push_back(std::nullopt);  // cancelled: no change, no redraw, still one PopUpClick
    EXPECT_FALSE(Choose(Menu::BackColor));
    EXPECT_EQ(plot.BackgroundColor(), 0x0000FFu);

    prompt.colors.push_back(QColor(0, 128, 0));
    EXPECT_TRUE(Choose(Menu::AxisColor));
    EXPECT_EQ(plot.AxisColor(), 0x008000u);
    // With no colour queued, choosing the item changes nothing and does not redraw.
    EXPECT_FALSE(Choose(Menu::AxisColor));
    EXPECT_EQ(plot.AxisColor(), 0x008000u);
}

// The other Plot rendered last, but the clipboard must receive this widget's 300 by 300 picture,
// and copying does not redraw.
TEST_F(ContextMenuTest, CopyPutsThisWidgetsPictureOnTheClipboard) {
    Plot other;
    other.resize(120, 80);
    ASSERT_TRUE(other.RePlot());  // the other widget rendered last
    EXPECT_FALSE(Choose(Menu::CopyClipboard));
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(300, 300));
    EXPECT_EQ(copied.convertToFormat(QImage::Format_ARGB32),
              plot.Picture().convertToFormat(QImage::Format_ARGB32));
}

TEST_F(ContextMenuTest, SaveDialogWritesTheChosenFormat) {
    QTemporaryDir dir;
    // The chosen name has no suffix, so the selected filter's ".jpg" is appended and JPEG is
    // written.
    prompt.fileNames.push_back(dir.filePath("graph"));
    prompt.selectedFilters.push_back("Jpeg file (*.jpg)");
    Choose(Menu::SavePicture);
    EXPECT_EQ(prompt.fileDialogTitles.back(), "Save graph as picture...");
    EXPECT_EQ(QImageReader(dir.filePath("graph.jpg")).format(), "jpeg");

    // Only the last suffix counts: this file is a BMP.
    prompt.fileNames.push_back(dir.filePath("graph.png.bmp"));
    Choose(Menu::SavePicture);
    EXPECT_EQ(QImageReader(dir.filePath("graph.png.bmp")).format(), "bmp");

    // Cancelled: nothing rendered, nothing written.
    const qint64 before = plot.Picture().cacheKey();
    // No file name is queued, so this counts as cancelling: no render, no file and no message.
    EXPECT_FALSE(Choose(Menu::SavePicture));
    EXPECT_EQ(plot.Picture().cacheKey(), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(prompt.messages.empty());

    // A failure is reported.
    prompt.fileNames.push_back(dir.filePath("missing/graph.png"));
    // The folder does not exist, so the write fails and one non-empty message is shown.
    Choose(Menu::SavePicture);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_FALSE(prompt.messages[0].text.isEmpty());
}

// Opening the menu emits no PopUpClick; clicks stays empty.
TEST_F(ContextMenuTest, RightClickOpensTheMenuOnlyWhenAllowed) {
    plot.setShowPopUpMenu(false);
    QTest::mouseClick(&plot, Qt::RightButton, {}, QPoint(50, 50));
    EXPECT_FALSE(plot.ContextMenu().Menu()->isVisible());
    plot.setShowPopUpMenu(true);
    plot.setShowGrid(false);
    QTest::mouseClick(&plot, Qt::RightButton, {}, QPoint(50, 50));
    EXPECT_TRUE(plot.ContextMenu().Menu()->isVisible());
    EXPECT_FALSE(Checked(Menu::ShowGrid));  // brought in line before opening
    plot.ContextMenu().Menu()->hide();
    EXPECT_TRUE(clicks.empty());
}

// The last suffix picks the format, in any case. A name without a known suffix takes the filter's
// suffix, or ".png" when the filter is empty; for example "my.graph" with the JPEG filter becomes
// "my.graph.jpg".
TEST(PictureFileName, FormatFromTheLastSuffixInAnyCase) {
    struct Case {
        const char* chosen;
        const char* filter;
        const char* path;
        ImageFormat format;
    };
    const std::vector<Case> cases = {
        {"graph.png", "", "graph.png", ImageFormat::PNG},
        {"graph.PNG", "", "graph.PNG", ImageFormat::PNG},
        {"graph.Jpg", "", "graph.Jpg", ImageFormat::JPG},
        {"graph.png.bmp", "", "graph.png.bmp", ImageFormat::BMP},
        {"graph", "Bitmap image (*.bmp)", "graph.bmp", ImageFormat::BMP},
        {"graph", "", "graph.png", ImageFormat::PNG},
        {"my.graph", "Jpeg file (*.jpg)", "my.graph.jpg", ImageFormat::JPG},
    };
    for (const Case& c : cases) {
        // Starts at ImageFormat{0}, so each case must actually write the format it expects.
        ImageFormat format{0};
        EXPECT_EQ(Plot::PictureFileName(c.chosen, c.filter, &format), c.path);
        EXPECT_EQ(format, c.format) << c.chosen;
    }
}

}  // namespace
