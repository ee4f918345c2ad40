#include "platform/richtext/richtextbox.h"

#include <QDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QDir kOutput(QStringLiteral(CURVETTA_RESOURCES_OUTPUT));

struct Shown {
    int bulletItems = 0;
    double largestHeading = 0;  // point size of the largest bold paragraph
    double body = 0;            // point size of the first paragraph that is not bold
    int spacedParagraphs = 0;   // paragraphs with space above or below them
};

// What the generated document looks like once the page's box has loaded it.
Shown shownDocument(const QString& name) {
    platform::RichTextBox box;
    EXPECT_TRUE(box.loadFile(kOutput.filePath(name))) << name.toStdString();
    Shown shown;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        if (block.text().isEmpty()) continue;
        const QTextCharFormat format = block.begin().fragment().charFormat();
        if (block.blockFormat().topMargin() > 0 || block.blockFormat().bottomMargin() > 0)
            ++shown.spacedParagraphs;
        const QTextList* list = block.textList();
        if (list && list->format().style() == QTextListFormat::ListDisc) ++shown.bulletItems;
        if (format.fontWeight() >= QFont::Bold) {
            shown.largestHeading = std::max(shown.largestHeading, format.fontPointSize());
        } else if (shown.body == 0) {
            shown.body = format.fontPointSize();
        }
    }
    return shown;
}

}  // namespace

// The documents of the backstage pages are written from our Markdown sources: their lists keep
// their bullets, their headings stand out by size, not by weight alone, and their paragraphs keep
// the space between them.
TEST(GeneratedDocuments, ShowBulletsLargerHeadingsAndSpacedParagraphs) {
    const Shown whatIsNew = shownDocument(QStringLiteral("What is new.rtf"));
    EXPECT_EQ(whatIsNew.bulletItems, 11);
    EXPECT_GT(whatIsNew.body, 0);
    EXPECT_GT(whatIsNew.largestHeading, whatIsNew.body * 1.5);

    const Shown supportUs = shownDocument(QStringLiteral("Support Us.rtf"));
    EXPECT_GT(supportUs.body, 0);
    EXPECT_GT(supportUs.largestHeading, supportUs.body * 1.5);
    EXPECT_GE(supportUs.spacedParagraphs, 5);
}
