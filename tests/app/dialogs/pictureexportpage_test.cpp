/*
 * Checks the picture export page and its unit helpers through a page built over a real Plot and a
 * FakePageHost, with a ScriptedPrompt recording every message box and file dialog instead of
 * showing them. Each fixture test builds the page from the main plot's size and switches. It then
 * drives ApplySize, StartUp, the thickness box and its buttons, and SavePicture, and reads the
 * results back from the preview, the host's replay log and the prompt's records. Sizes travel in
 * twips: typed text in any listed unit becomes twips through ChangeScale and is shown again
 * through SizeText. Saves write real files into a temporary directory so their bytes and
 * dimensions can be checked.
 */
#include "app/dialogs/pictureexportpage.h"

#include "app/dialogs/picturepagehost.h"
#include "app/dialogs/picturescale.h"
#include "plot/plot.h"
#include "surface3d/terrain.h"
#include "tests/support/enterpresses.h"
#include "tests/support/scripted_prompt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using dialogs::ChangeScale;
using dialogs::PictureExportPage;

// The cases fix the factors: 1440 twips per inch (1.5 inch is 2160), 15 per pixle (100 is 1500,
// and 3225 back is 215) and 566.928567000558 per cm. Text without a unit word, an unknown target
// unit or an unreadable number all yield 0.
TEST(ChangeScale, ConvertsBetweenTwipsAndTheListedUnits) {
    struct Case {
        const char* size;
        const char* unit;
        double expected;
    };
    const Case cases[] = {
        {"12cm", "twip", 12 * 566.928567000558},
        {"100pixle", "twip", 1500},
        {"1.5inch", "twip", 2160},
        {"12", "twip", 0},      // no unit word
        {"3000twip", "mm", 0},  // no such unit
        {"3225twip", "pixle", 215},
        {"1440twip", "inch", 1},
        {"566.928567000558twip", "cm", 1},
        {"abc cm", "twip", 0},
    };
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so the cm products compare equal
    // despite rounding in the multiplication.
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(ChangeScale(QLatin1String(c.size), QLatin1String(c.unit)), c.expected)
            << c.size << " -> " << c.unit;
    }
}

// SizeText divides the twips by the unit's factor and prints 15 significant digits: 3225/1440 is
// 2.23958333333333, and 3225/15 is a whole 215, printed without a fraction.
TEST(ChangeScale, SizeTextsOfAPreview3225TwipsWide) {
    EXPECT_EQ(dialogs::SizeText(3225, QStringLiteral("pixle")), QStringLiteral("215"));
    EXPECT_EQ(dialogs::SizeText(3225, QStringLiteral("inch")), QStringLiteral("2.23958333333333"));
    EXPECT_EQ(dialogs::SizeText(3225, QStringLiteral("cm")), QStringLiteral("5.68854735449735"));
}

// The main window as the page sees it: the tab it shows, and a log of replays. On the 3D tab a
// replay hands the page's 3D view a surface, as the window's driver does.
class FakePageHost : public dialogs::PicturePageHost {
  public:
    // Tests flip this before StartUp to move the page between the graph preview and the 3D view.
    bool surfaceTab = false;
    // Holds one entry per ReplayInto with the preview's quality at that moment, so tests can count
    // replays and see that each comes at 100.
    QStringList calls;

    bool SurfaceTabSelected() const override { return surfaceTab; }
    // Off the 3D tab only the log is written; on it, the surface is given an equation and a grid
    // and drawn, so the page's 3D view has a picture to show and save.
    void ReplayInto(Plot& preview, Terrain& surface) override {
        calls << QStringLiteral("replay at quality %1").arg(preview.Quality());
        if (!surfaceTab) return;
        surface.setEquation(QStringLiteral("x*y"));
        surface.setSurfaceKind(1);
        surface.setGridSize(1);
        surface.PlotSurface();
    }
};

class PictureExportPageTest : public ::testing::Test {
  protected:
    // The main plot is set up before the page is made because the page copies its size and
    // switches into its boxes and preview when constructed.
    PictureExportPageTest() {
        mainPlot.resize(215, 227);  // 3225 by 3405 twips
        mainPlot.setShowOuterFrame(false);
        mainPlot.setShowAxis(true);
        mainPlot.setPlotThickness(3);
        // page is declared last, so it is destroyed before the plot, host and prompt it was built
        // with.
        page = std::make_unique<PictureExportPage>(mainPlot, host);
    }

    // The unit goes first because changing the unit rewrites the width box from the preview, which
    // would replace text set before it.
    void SetWidth(const QString& text, const QString& unit) {
        page->widthUnit()->setCurrentText(unit);
        page->widthBox()->setText(text);
    }
    // StartUp posts its replay, so processEvents is needed for the replay to run before the test
    // checks.
    void StartUp() {
        page->StartUp();
        QCoreApplication::processEvents();
    }
    QString Path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    QTemporaryDir dir;
    ScriptedPrompt prompt;
    Plot mainPlot;
    FakePageHost host;
    std::unique_ptr<PictureExportPage> page;
};

// The width unit starts at pixle, so the boxes show the graph's pixel size directly; options 3 and
// 0 mirror the frame and axis switches set in the fixture.
TEST_F(PictureExportPageTest, OpensAtTheGraphsSizeInPixelsWithItsOptions) {
    EXPECT_EQ(page->widthUnit()->currentText(), QStringLiteral("pixle"));
    EXPECT_EQ(page->widthBox()->text(), QStringLiteral("215"));
    EXPECT_EQ(page->heightBox()->text(), QStringLiteral("227"));
    EXPECT_EQ(page->widthUnit()->count(), 3);
    EXPECT_FALSE(page->option(3)->isChecked());  // outer frame
    EXPECT_TRUE(page->option(0)->isChecked());   // axis
    EXPECT_EQ(page->thicknessBox()->text(), QStringLiteral("3"));
    EXPECT_EQ(page->preview()->Quality(), 100);
    EXPECT_FALSE(page->preview()->PanEnabled());
    EXPECT_FALSE(page->preview()->ShowPopUpMenu());

    // Another unit rewrites the box from the preview, which stays as it is.
    page->widthUnit()->setCurrentText(QStringLiteral("inch"));
    EXPECT_EQ(page->widthBox()->text(), QStringLiteral("2.23958333333333"));
    // A unit change only re-expresses the size and never resizes the preview.
    EXPECT_EQ(page->preview()->width(), 215);
}

// The boxes stand in a column in the order of the switches, the background before the tips, at the
// places the page has always had; the thickness row comes below the last and the group holds it.
TEST_F(PictureExportPageTest, OptionBoxesStandInTheSwitchesOrderAboveTheThicknessRow) {
    // Every box is 275 by 29 at x 8, but the gaps between tops differ (28, 28, 30, 28, 26), so
    // each top is listed.
    const struct {
        const char* name;
        const char* caption;
        int top;  // pixels in the group
    } expected[] = {
        {"chkShowAxis", "Show &Axis", 14},
        {"chkShowGrid", "Show &Gridlines", 42},
        {"chkShowNumbers", "Show &Numbers", 70},
        {"chkOuterFrame", "Show &Outerframe", 100},
        {"chkTransparent", "&Transparent Background", 128},
        {"btnShowTips", "Show Ti&ps", 154},
    };
    // Keeps the table and kOptionCount in step, so an added switch fails here rather than reading
    // past the table.
    ASSERT_EQ(std::size(expected), static_cast<std::size_t>(PictureExportPage::kOptionCount));
    for (int i = 0; i < PictureExportPage::kOptionCount; ++i) {
        const auto& e = expected[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(page->option(i)->objectName(), QLatin1String(e.name));
        EXPECT_EQ(page->option(i)->text(), QLatin1String(e.caption));
        EXPECT_EQ(page->option(i)->geometry(), QRect(8, e.top, 275, 29));
    }
    EXPECT_EQ(page->thicknessBox()->geometry(), QRect(114, 184, 27, 25));
    EXPECT_EQ(page->optionsGroup()->geometry(), QRect(4, 398, 287, 213));
}

// The limit of 50 cm is about 28346.4 twips. 1889 pixle (28335) and 19.68 inch (28339.2) pass,
// while 1890 pixle (28350) and 19.69 inch (28353.6) are refused. A refused side becomes 20 cm, 756
// pixels (20 × 566.93 / 15 ≈ 755.9). Zero, negative and unreadable widths change nothing, say
// nothing and leave 215.
TEST_F(PictureExportPageTest, SizesUpTo50CmApplyAndLargerOnesBecome20Cm) {
    struct Case {
        const char* text;
        const char* unit;
        int width;  // pixels afterwards
        bool told;
    };
    const Case cases[] = {
        {"50", "cm", 1890, false},    {"1889", "pixle", 1889, false}, {"19.68", "inch", 1889, false},
        {"50.01", "cm", 756, true},   {"1890", "pixle", 756, true},   {"19.69", "inch", 756, true},
        {"100", "pixle", 100, false}, {"0", "cm", 215, false},        {"-5", "cm", 215, false},
        {"wide", "inch", 215, false},
    };
    // Restoring the preview and clearing messages each time keeps one case's outcome out of the
    // next.
    for (const Case& c : cases) {
        page->preview()->resize(215, 227);
        prompt.messages.clear();
        SetWidth(QLatin1String(c.text), QLatin1String(c.unit));
        // A height of 0 leaves that side at the graph's 227, so only the width is under test.
        page->heightBox()->setText(QStringLiteral("0"));
        page->ApplySize();
        EXPECT_EQ(page->preview()->width(), c.width) << c.text << c.unit;
        EXPECT_EQ(page->preview()->height(), 227) << c.text << c.unit;
        // ASSERT rather than EXPECT, so the checks below never index an empty list.
        ASSERT_EQ(prompt.messages.size(), c.told ? 1u : 0u) << c.text << c.unit;
        if (c.told) {
            EXPECT_EQ(prompt.messages[0].title, QStringLiteral("Msg - [0002]"));
            EXPECT_EQ(prompt.messages[0].text, QStringLiteral("The Largest Width Length is: 50 cm"));
            EXPECT_EQ(page->widthUnit()->currentText(), QStringLiteral("cm"));
            EXPECT_EQ(page->widthBox()->text(), QStringLiteral("20"));
        }
    }
}

// 60 cm and 30 inch (43200 twips) both pass the limit; the width's message comes first and the
// height's second, and both sides become 756.
TEST_F(PictureExportPageTest, BothSidesPastTheLimitAreToldEachOnce) {
    SetWidth(QStringLiteral("60"), QStringLiteral("cm"));
    page->heightUnit()->setCurrentText(QStringLiteral("inch"));
    page->heightBox()->setText(QStringLiteral("30"));
    page->ApplySize();
    ASSERT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(prompt.messages[1].title, QStringLiteral("Msg - [0001]"));
    EXPECT_EQ(prompt.messages[1].text, QStringLiteral("The Largest Height Length is: 50 cm"));
    EXPECT_EQ(page->preview()->size(), QSize(756, 756));
    // The group follows the preview as shown, with its margins.
    EXPECT_EQ(page->previewGroup()->size(), page->previewView()->size() + QSize(16, 28));
}

// StartUp copies the graph's ranges, switches and current size into the preview, then replays once
// at quality 100.
TEST_F(PictureExportPageTest, StartUpDrawsAtQualityOneAndReplaysOnceAtOneHundred) {
    mainPlot.setXMin(-2);
    mainPlot.setXMax(3);
    mainPlot.setShowGrid(false);
    // Checked here, the grid ends unchecked below because StartUp rereads the graph's grid, which
    // is off.
    page->option(1)->setChecked(true);
    mainPlot.resize(240, 180);  // laid out since the page was loaded
    page->StartUp();
    EXPECT_TRUE(host.calls.isEmpty());  // once control returns to the event loop
    QCoreApplication::processEvents();
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("replay at quality 100")});
    EXPECT_EQ(page->widthBox()->text(), QStringLiteral("240"));
    EXPECT_EQ(page->preview()->size(), QSize(240, 180));
    // Later showings keep the size, units and thickness typed; the switches follow the graph's.
    SetWidth(QStringLiteral("300"), QStringLiteral("pixle"));
    page->heightUnit()->setCurrentText(QStringLiteral("cm"));
    page->heightBox()->setText(QStringLiteral("0"));  // no size: that side is the graph's
    page->ApplySize();
    page->thicknessBox()->setText(QStringLiteral("7"));
    // The box applies its value on editingFinished, so the test emits it instead of moving focus.
    emit page->thicknessBox()->editingFinished();
    page->option(1)->setChecked(true);
    mainPlot.setPlotThickness(4);
    mainPlot.resize(260, 190);
    // On this second showing the typed width of 300 and thickness of 7 survive, the graph's new
    // height of 190 fills the side left at 0, and the graph's thickness of 4 is not taken.
    StartUp();
    EXPECT_EQ(page->preview()->size(), QSize(300, 190));
    EXPECT_EQ(page->widthBox()->text(), QStringLiteral("300"));
    EXPECT_EQ(page->heightUnit()->currentText(), QStringLiteral("cm"));
    EXPECT_EQ(page->thicknessBox()->text(), QStringLiteral("7"));
    EXPECT_EQ(page->preview()->PlotThickness(), 7);
    // One replay per StartUp, and there have been two.
    EXPECT_EQ(host.calls.size(), 2);
    EXPECT_EQ(page->preview()->xMin(), -2);
    EXPECT_EQ(page->preview()->xMax(), 3);
    EXPECT_FALSE(page->option(1)->isChecked());
    EXPECT_FALSE(page->preview()->ShowGrid());
    EXPECT_FALSE(page->optionsGroup()->isHidden());

    // On the 3D tab the options and the graph give way to the 3D view, which takes the graph's size.
    host.calls.clear();
    host.surfaceTab = true;
    StartUp();
    EXPECT_EQ(host.calls, QStringList{QStringLiteral("replay at quality 100")});
    EXPECT_TRUE(page->optionsGroup()->isHidden());
    EXPECT_TRUE(page->preview()->isHidden());
    EXPECT_FALSE(page->surfacePreview()->isHidden());
    // The 3D view takes the graph preview's place and geometry.
    EXPECT_EQ(page->surfacePreview()->geometry(), page->preview()->geometry());
    // ... and back.
    host.surfaceTab = false;
    StartUp();
    EXPECT_TRUE(page->surfacePreview()->isHidden());
    EXPECT_FALSE(page->preview()->isHidden());
}

// The switches act on the preview only: the main plot keeps its background and its thickness of 3
// throughout.
TEST_F(PictureExportPageTest, OptionsAndThicknessChangeOnlyThePreview) {
    page->option(4)->setChecked(true);
    EXPECT_TRUE(page->preview()->TransparentBackground());
    EXPECT_FALSE(mainPlot.TransparentBackground());

    struct Case {
        const char* typed;
        int step;  // 0: the box is left
        const char* text;
        int thickness;
    };
    // Thickness is accepted from 1 to 10: 0 and 11 are refused and the previous value stays,
    // "7abc" reads the leading 7, and the arrows stop at 10 and 1. Halves round to even: 2.5
    // stepped down shows 1.5 and draws 2, and a typed 4.5 draws 4 while the box keeps the text.
    const Case cases[] = {
        {"5", 0, "5", 5},    {"0", 0, "5", 5},      {"11", 0, "5", 5},
        {"7abc", 0, "7", 7}, {"10", 1, "10", 10},   {"9", 1, "10", 10},
        {"1", -1, "1", 1},   {"2.5", -1, "1.5", 2}, {"4.5", 0, "4.5", 4},
    };
    for (const Case& c : cases) {
        page->thicknessBox()->setText(QLatin1String(c.typed));
        if (c.step == 0) {
            emit page->thicknessBox()->editingFinished();
        } else {
            (c.step > 0 ? page->thicknessUp() : page->thicknessDown())->click();
        }
        EXPECT_EQ(page->thicknessBox()->text(), QLatin1String(c.text)) << c.typed << " " << c.step;
        EXPECT_EQ(page->preview()->PlotThickness(), c.thickness) << c.typed << " " << c.step;
    }
    EXPECT_EQ(mainPlot.PlotThickness(), 3);
}

// Each case checks the file dialog's title and that the written file begins with the chosen
// format's signature bytes.
TEST_F(PictureExportPageTest, SavesEachFormatAsChosenAndAsksBeforeReplacing) {
    struct Case {
        ImageFormat format;
        const char* name;
        const char* title;
        const char* written;
        QByteArray signature;
    };
    // A bare name, or one with another suffix, gets the format's extension.
    const Case cases[] = {
        {ImageFormat::PNG, "a.png", "Save graph as PNG picture...", "a.png", QByteArray("\x89PNG")},
        {ImageFormat::JPG, "b", "Save graph as JPG picture...", "b.jpg", QByteArray("\xFF\xD8")},
        {ImageFormat::BMP, "c.BMP", "Save graph as Bitmap picture...", "c.BMP", QByteArray("BM")},
        {ImageFormat::BMP, "d.v2", "Save graph as Bitmap picture...", "d.v2.bmp", QByteArray("BM")},
    };
    for (const Case& c : cases) {
        prompt.fileDialogTitles.clear();
        prompt.fileNames = {Path(c.name)};
        page->SavePicture(c.format);
        EXPECT_EQ(prompt.fileDialogTitles, QStringList{QLatin1String(c.title)});
        QFile file(Path(c.written));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_TRUE(file.readAll().startsWith(c.signature)) << c.name;
        // When an extension was added, the name as typed must not exist too, so d.v2 is written
        // only as d.v2.bmp.
        EXPECT_FALSE(QFile::exists(Path(c.name)) && QLatin1String(c.name) != QLatin1String(c.written))
            << c.name;
    }
    EXPECT_TRUE(prompt.messages.empty());

    // A name that is taken asks first; No reopens the dialog; cancelling it then writes nothing and
    // says nothing more.
    const QByteArray before = [&] {
        QFile file(Path("a.png"));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    // The empty second name stands for the reopened dialog being cancelled after No.
    prompt.fileNames = {Path("a"), QString()};  // a.png once the extension is added
    prompt.answers = {platform::PromptAnswer::No};
    page->SavePicture(ImageFormat::PNG);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].title, QStringLiteral("Overwrite - [Msg-0003]"));
    EXPECT_EQ(prompt.messages[0].text, QStringLiteral("The file is already exist, overwrite?"));
    QFile file(Path("a.png"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Equal to the bytes read beforehand, so a.png was not rewritten.
    EXPECT_EQ(file.readAll(), before);
}

// Enter in either size box applies both, as the OK button does; in the thickness box it does not.
TEST_F(PictureExportPageTest, EnterInASizeBoxAppliesTheSize) {
    // The page must be shown and active for the key clicks to reach the focused box.
    page->show();
    QApplication::setActiveWindow(page.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    struct Case {
        QLineEdit* box;
        const char* typed;
        Qt::Key key;
        QSize size;
    };
    const Case cases[] = {
        {page->widthBox(), "300", Qt::Key_Return, {300, 227}},
        {page->heightBox(), "150", Qt::Key_Enter, {300, 150}},  // the keypad's
        {page->thicknessBox(), "5", Qt::Key_Return, {300, 150}},
    };
    page->widthUnit()->setCurrentText(QStringLiteral("pixle"));
    for (const Case& c : cases) {
        // Before the thickness case the width box holds 400, so if Enter there applied the size,
        // the preview would move off 300 by 150.
        if (c.box == page->thicknessBox()) page->widthBox()->setText(QStringLiteral("400"));
        c.box->setFocus();
        // Ctrl+A selects the old text so that the typed text replaces it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QLatin1String(c.typed));
        const QSize before = page->preview()->size();
        // Shift with Return or Enter applies nothing, so the size must match the one taken just
        // before.
        enterpresses::PressShiftedEnters(QApplication::focusWidget());
        EXPECT_EQ(page->preview()->size(), before) << c.typed;
        if (c.key == Qt::Key_Enter) {
            enterpresses::PressKeypadEnter(QApplication::focusWidget());
        } else {
            QTest::keyClick(QApplication::focusWidget(), c.key);
        }
        EXPECT_EQ(page->preview()->size(), c.size) << c.typed;
    }
    EXPECT_TRUE(prompt.messages.empty());
}

// A slow curve is still being drawn at the old size when Save is pressed; the file is written at
// the new size all the same.
TEST_F(PictureExportPageTest, SaveWhileThePreviewIsDrawingWritesThePicture) {
    page->show();
    page->preview()->AddEquation(1, QStringLiteral("sin(3x)=cos(3y)"), 255, false,
                                 zSolvedFor::SolvedImplicit);
    // RePlot starts an implicit curve drawing at the old size; ApplySize and SavePicture follow
    // without waiting for it to finish.
    page->preview()->RePlot();
    SetWidth(QStringLiteral("400"), QStringLiteral("pixle"));
    page->heightBox()->setText(QStringLiteral("300"));
    page->ApplySize();
    prompt.fileNames = {Path("busy.png")};
    page->SavePicture(ImageFormat::PNG);
    // The streamed message is evaluated only when the expectation fails, which is when the list
    // holds a message, so front() is safe to call there.
    EXPECT_TRUE(prompt.messages.empty()) << prompt.messages.front().text.toStdString();
    EXPECT_EQ(QImage(Path("busy.png")).size(), QSize(400, 300));
}

// A picture of 12 cm by 8 cm has its numbers as legible as on screen: at least 9 points at the
// picture's 96 dots per inch, whose digits stand 8 pixels high or more. The y numbers beside the
// axis are read back from the file.
TEST_F(PictureExportPageTest, ATwelveByEightCentimetrePictureHasLegibleNumbers) {
    SetWidth(QStringLiteral("12"), QStringLiteral("cm"));
    page->heightUnit()->setCurrentText(QStringLiteral("cm"));
    page->heightBox()->setText(QStringLiteral("8"));
    page->ApplySize();
    prompt.fileNames = {Path("small.png")};
    page->SavePicture(ImageFormat::PNG);
    const QImage picture(Path("small.png"));
    // 12 cm is 12 × 566.93 / 15 ≈ 453.5 pixels and 8 cm ≈ 302.4, rounded to 454 by 302.
    ASSERT_EQ(picture.size(), QSize(454, 302));
    // Number ink is taken to be the bluish pixels: strong blue, with weak red and green.
    const auto axisInk = [&](int x, int y) {
        const QColor c = picture.pixelColor(x, y);
        return c.blue() > 150 && c.red() < 120 && c.green() < 120;
    };
    // the number 3.75 two grid rows above the x axis, right of the y axis and its ticks
    const int row = 302 / 2 - 2 * 302 / 8;
    int top = picture.height();
    int bottom = -1;
    for (int y = row - 15; y <= row + 15; ++y) {
        // Columns from 12 to 59 pixels right of the centre leave out the y axis and its ticks.
        for (int x = 454 / 2 + 12; x < 454 / 2 + 60; ++x) {
            if (!axisInk(x, y)) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    ASSERT_GE(bottom, top) << "no number beside the axis";
    // The inked rows, counted from top to bottom inclusive, must span at least 8 pixels.
    EXPECT_GE(bottom - top + 1, 8);
}

// However small the picture, the page's buttons lie whole inside the page and keep their captions.
TEST_F(PictureExportPageTest, ButtonsKeepTheirCaptionsAtEverySize) {
    for (const char* width : {"5", "1", "12", "30"}) {
        SetWidth(QLatin1String(width), QStringLiteral("cm"));
        page->ApplySize();
        // Only shown buttons with a caption are checked for fitting inside their parent and for
        // width.
        for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
            if (button->isHidden() || button->text().isEmpty()) continue;
            const QWidget* parent = button->parentWidget();
            EXPECT_TRUE(QRect(QPoint(0, 0), parent->size()).contains(button->geometry()))
                << button->text().toStdString() << " at " << width << " cm";
            // A button at least as wide as its caption's advance does not clip the text.
            EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()))
                << button->text().toStdString() << " at " << width << " cm";
        }
    }
}

// A folder that doesn't exist makes the write fail, which gives two messages: the reason first,
// then a critical one.
TEST_F(PictureExportPageTest, AFailedSaveSaysWhyAndThatNothingWasWritten) {
    prompt.fileNames = {Path("missing/folder/x.bmp")};
    page->SavePicture(ImageFormat::BMP);
    ASSERT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(prompt.messages[0].title, QStringLiteral("Error - Err-[0005]"));
    EXPECT_FALSE(prompt.messages[0].text.isEmpty());
    EXPECT_EQ(prompt.messages[1].title, QStringLiteral("Unknown Error - Err-[0006]"));
    EXPECT_EQ(prompt.messages[1].text,
              QStringLiteral("Could not save the file.\nPlease contact us to fix it."));
    EXPECT_EQ(prompt.messages[1].icon, platform::PromptIcon::Critical);
}

// Colours of the picture, counted.
int Colours(const QImage& picture) {
    // Sampling every second pixel both ways cuts the work to a quarter; a plain background yields
    // few colours and a shaded surface many.
    QSet<QRgb> seen;
    for (int y = 0; y < picture.height(); y += 2) {
        for (int x = 0; x < picture.width(); x += 2)
            seen.insert(picture.pixel(x, y));
    }
    return static_cast<int>(seen.size());
}

TEST_F(PictureExportPageTest, OnTheThreeDTabThePreviewShowsTheSurfaceAtThePreviewSizeAndSavesIt) {
    host.surfaceTab = true;
    StartUp();
    Terrain* surface = page->surfacePreview();
    // The 3D view draws in the background, so the test waits up to 20 seconds for a picture.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !surface->Picture().isNull(); }, 20000));
    EXPECT_EQ(surface->Picture().size(), QSize(215, 227));
    EXPECT_GT(Colours(surface->Picture()), 20);  // a shaded surface, not a plain background
    // The progress bar stands at 100 once the surface has been drawn.
    EXPECT_EQ(page->progressBar()->value(), 100);

    // A new size redraws the 3D view at that size.
    SetWidth(QStringLiteral("250"), QStringLiteral("pixle"));
    page->heightBox()->setText(QStringLiteral("200"));
    page->ApplySize();
    EXPECT_EQ(surface->size(), QSize(250, 200));
    // The new size starts a redraw; the wait ends once a picture of that size exists.
    ASSERT_TRUE(QTest::qWaitFor([&] { return surface->Picture().size() == QSize(250, 200); }, 20000));

    prompt.fileNames = {Path("s.jpg")};
    page->SavePicture(ImageFormat::JPG);
    EXPECT_TRUE(prompt.messages.empty());
    const QImage saved(Path("s.jpg"), "JPG");
    // The saved JPG has the 3D view's size, so the surface's picture is what was written.
    EXPECT_EQ(saved.size(), QSize(250, 200));

    // A failed save on the 3D tab reports under titles unlike those of the graph's failed save.
    prompt.fileNames = {Path("missing/t.png")};
    page->SavePicture(ImageFormat::PNG);
    ASSERT_EQ(prompt.messages.size(), 2u);
    EXPECT_EQ(prompt.messages[0].title, QStringLiteral("Error - Err-[0001]"));
    EXPECT_FALSE(prompt.messages[0].text.isEmpty());
    EXPECT_EQ(prompt.messages[1].title, QStringLiteral("Unknown Error - Err-[0002]"));
}

}  // namespace
