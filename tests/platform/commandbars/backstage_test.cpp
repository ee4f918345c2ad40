/*
 * Tests the backstage view of the command bars, a page that covers the window, opens from the
 * ribbon's file button, and holds commands and tabs with one page each. The fixture adds two
 * commands and four tabs, in an order different from their ids, makes 10010 the default tab, and
 * records every page the bars announce. The tests check which tab opens, when a page is announced,
 * that commands close the view and run, and that an exception from the page handler reaches the
 * error handler.
 */
#include "platform/commandbars/backstageview.h"
#include "platform/commandbars/commandbars.h"
#include "platform/commandbars/commandcontrol.h"
#include "platform/commandbars/ribbonbar.h"
#include "tests/platform/commandbars/barsfixture.h"

#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>

#include <stdexcept>

using platform::BackstageView;
using platform::CommandControl;

namespace {

class BackstageTest : public BarsFixture {
  protected:
    void SetUp() override {
        BarsFixture::SetUp();
        backstage = bars->backstage();
        backstage->addCommand(57603, "&Save");
        backstage->addCommand(57602, "&Exit");
        for (const auto& [id, caption] :
             {std::pair{10011, "Save as &picture"}, std::pair{10013, "What is new?"},
              std::pair{10010, "&Info"}, std::pair{10012, "&Samples"}}) {
            // Each tab's page is a label showing its caption.
            backstage->addTab(id, caption, new QLabel(caption));
        }
        backstage->setDefaultTab(10010);
        bars->setPageShownHandler([this](CommandControl& tab) { shown.push_back(tab.id()); });
    }

    QWidget* currentPage() const {
        // Finds the page stack by its object name, so renaming it inside the view breaks this
        // helper.
        return backstage->findChild<QStackedWidget*>("BackstagePages")->currentWidget();
    }

    BackstageView* backstage = nullptr;
    std::vector<int> shown;
};

TEST_F(BackstageTest, FileButtonOpensTheDefaultTabOverTheWindow) {
    EXPECT_FALSE(backstage->isOpen());
    bars->ribbonBar()->fileButton()->click();
    ASSERT_TRUE(backstage->isOpen());
    // The view covers the window's whole rect and follows a later resize.
    EXPECT_EQ(backstage->geometry(), window->rect());
    EXPECT_EQ(backstage->currentTab()->id(), 10010);
    EXPECT_TRUE(backstage->currentTab()->checked());
    EXPECT_EQ(currentPage(), backstage->page(10010));
    EXPECT_EQ(shown, std::vector<int>{10010});

    window->resize(1000, 700);
    EXPECT_EQ(backstage->geometry(), window->rect());
}

TEST_F(BackstageTest, EachShownPageIsAnnouncedOnce) {
    backstage->open();
    backstage->findControl(10011)->click();
    // Clicking the tab already shown announces nothing.
    backstage->findControl(10011)->click();  // already shown: nothing new
    backstage->findControl(10012)->click();
    backstage->findControl(10011)->click();
    EXPECT_EQ(shown, (std::vector<int>{10010, 10011, 10012, 10011}));
    EXPECT_EQ(currentPage(), backstage->page(10011));
    EXPECT_TRUE(backstage->findControl(10011)->checked());
    EXPECT_FALSE(backstage->findControl(10012)->checked());

    // Reopening starts again on the default tab and announces it.
    backstage->close();
    backstage->open();
    EXPECT_EQ(shown.back(), 10010);
    // Five announcements: the first open's default tab, three tab changes, and the reopen.
    EXPECT_EQ(shown.size(), 5u);
    // Tab clicks never reach the execute handler.
    EXPECT_TRUE(executed.empty()) << "tabs are not commands";
}

TEST_F(BackstageTest, ShowTabOpensTheViewOnThatTab) {
    backstage->showTab(10013);
    EXPECT_TRUE(backstage->isOpen());
    EXPECT_EQ(shown, std::vector<int>{10013});
    EXPECT_EQ(currentPage(), backstage->page(10013));
}

TEST_F(BackstageTest, CommandClosesTheViewAndRuns) {
    backstage->open();
    QToolButton* save = qobject_cast<QToolButton*>(backstage->findControl(57603)->view());
    ASSERT_NE(save, nullptr);
    save->click();
    EXPECT_FALSE(backstage->isOpen());
    EXPECT_EQ(executedIds(), std::vector<int>{57603});
}

TEST_F(BackstageTest, FailingPageShownHandlerIsReported) {
    bars->setPageShownHandler([](CommandControl&) { throw std::runtime_error("Preview failed"); });
    backstage->open();
    EXPECT_TRUE(backstage->isOpen());
    // The handler's exception message goes to the error handler, and the view still opens.
    EXPECT_EQ(errors, std::vector<QString>{"Preview failed"});
}

}  // namespace
