/*
 * Tests how a document page places its read-only rich-text box and what text it falls back to.
 * DocumentBoxPlace is checked as a pure function of the page size in twips. DocumentPage is then
 * built from a temporary RTF file, from a missing file and from a folder, and resized to check
 * that the box follows.
 */
#include "app/dialogs/documentpage.h"

#include "platform/richtext/richtextbox.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using dialogs::DocumentBoxPlace;
using dialogs::DocumentPage;

TEST(DocumentBoxPlace, KeepsA120TwipMarginAndNeverGoesNegative) {
    const struct {
        double width, height;
        double boxWidth, boxHeight;
    } cases[] = {
        {1000, 2000, 760, 1760},
        {240, 240, 0, 0},
        {100, 50, 0, 0},  // smaller than its margins
        {0, 0, 0, 0},
    };
    // 1000 - 2 x 120 = 760; at 240 the margins leave nothing; 100 and 0 are clamped to zero rather
    // than going negative.
    for (const auto& c : cases) {
        const platform::TwipsRect place = DocumentBoxPlace(c.width, c.height);
        EXPECT_EQ(place.left, 120);
        EXPECT_EQ(place.top, 120);
        EXPECT_EQ(place.width, c.boxWidth) << c.width;
        EXPECT_EQ(place.height, c.boxHeight) << c.height;
    }
}

TEST(DocumentPage, ShowsItsDocumentReadOnlyAndKeepsTheDesignTextWithoutIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("What is new.rtf");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A minimal RTF document with one paragraph, whose text the box must show.
        file.write("{\\rtf1\\ansi Curves of our own\\par}");
    }
    DocumentPage page(dialogs::kWhatIsNewPage, path);
    // Both object names come from the page constant, for the page and for its box.
    EXPECT_EQ(page.objectName(), "pageWhatIsNew");
    EXPECT_EQ(page.box()->objectName(), "rchWhatIsNew");
    EXPECT_TRUE(page.box()->isReadOnly());
    EXPECT_TRUE(page.box()->toPlainText().contains("Curves of our own"));

    // Neither a missing file nor a folder gets loaded; in both cases the box shows the page's own
    // design text.
    DocumentPage missing(dialogs::kSupportUsPage, dir.filePath("Support Us.rtf"));
    EXPECT_EQ(missing.box()->toPlainText(), "Support Us");
    DocumentPage folder(dialogs::kWhatIsNewPage, dir.path());
    EXPECT_EQ(folder.box()->toPlainText(), "What Is New?");

    page.show();
    page.resize(200, 100);  // 3000 x 1500 twips
    // 200 x 100 pixels is 3000 x 1500 twips; less two 120-twip margins that leaves 2760 x 1260
    // twips, or 184 x 84 pixels at an offset of 8.
    EXPECT_EQ(page.box()->geometry(), QRect(8, 8, 184, 84));
    page.resize(10, 10);
    // 10 pixels is 150 twips, smaller than the two margins together, so the box is clamped to zero
    // size.
    EXPECT_EQ(page.box()->geometry().size(), QSize(0, 0));
}

}  // namespace
