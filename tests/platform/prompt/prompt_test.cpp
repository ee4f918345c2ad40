#include "platform/prompt/prompt.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The real message box, answered with Enter once it is shown: its width and its title's width.
struct ShownBox {
    int width = 0;
    int titleWidth = 0;
};

ShownBox ShowAndAnswer(const QString& title, const QString& text) {
    ShownBox seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen.width = box->width();
        QFont bold = box->font();
        bold.setBold(true);
        seen.titleWidth = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
        QTest::keyClick(box, Qt::Key_Return);
    });
    platform::qtPrompt().message(nullptr, title, text, platform::PromptIcon::Warning,
                                 platform::PromptButtons::Ok);
    return seen;
}

// A short text under a long title: the box is as wide as the title and the title bar's buttons.
TEST(QtPromptTest, TheBoxIsWideEnoughForItsWholeTitle) {
    const struct {
        const char* title;
        const char* text;
    } cases[] = {
        {"Invalid Move to [Msg-0005]", "Invalid Function Number."},
        {"Delete All Function - [Msg-0001]", "Are you sure?"},
        {"Max Function - [Info-0004]", "The maximum number of functions is 110."},
    };
    for (const auto& c : cases) {
        const ShownBox seen = ShowAndAnswer(QString::fromLatin1(c.title), QString::fromLatin1(c.text));
        ASSERT_GT(seen.width, 0) << c.title << ": no message box was shown";
        EXPECT_GE(seen.width, seen.titleWidth + 100) << c.title;
    }
}

}  // namespace
