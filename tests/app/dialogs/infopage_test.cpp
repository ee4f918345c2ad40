/*
 * Tests an information page that carries one backstage button per web page, each opening its
 * address through an injected opener. The fixture maps pages to addresses, and some of these are
 * not web addresses. The page calls the lookup when a button is clicked, so it opens whatever the
 * map holds at that moment. The opener only records URLs, so the tests see which clicks went
 * through.
 */
#include "app/dialogs/infopage.h"

#include "app/dialogs/backstagebutton.h"

#include <QLabel>
#include <QMap>

#include <gtest/gtest.h>

namespace {

using core::WebPage;
using dialogs::InfoPage;

struct InfoPageTest : testing::Test {
    // Social and Tutorials hold non-web schemes, which the page must refuse.
    QMap<WebPage, QString> addresses{{WebPage::About, "https://example.org/about"},
                                     {WebPage::WebSiteEnglish, "http://example.org/en"},
                                     {WebPage::Social, "javascript:alert(1)"},
                                     {WebPage::Contact, "https://example.org/contact"},
                                     {WebPage::Tutorials, "file:///etc/passwd"}};
    QList<QUrl> opened;
    // The lookup is called at click time, which the last test relies on.
    InfoPage page{[this](WebPage p) { return addresses.value(p); },
                  [this](const QUrl& url) { opened << url; }, "/no/resources"};
};

TEST_F(InfoPageTest, ShowsTheVersionOfThisBuild) {
    // The label and the free function give the same version text.
    EXPECT_EQ(page.versionLabel()->text(), "Version: 1.3.0.244");
    EXPECT_EQ(dialogs::VersionLabelText(), "Version: 1.3.0.244");
}

TEST_F(InfoPageTest, EachButtonOpensItsPageAndOnlyWebPagesOpen) {
    const struct {
        WebPage page;
        const char* name;
        const char* title;
        const char* description;
        bool opens;
    } cases[] = {
        {WebPage::About, "btnHelp", "About Us", "About Curvetta", true},
        {WebPage::WebSiteEnglish, "btnWebSite", "Web Site", "Curvetta Web Site", true},
        {WebPage::Social, "btnFacebook", "We on Facebook", "Curvetta Official Page", false},
        {WebPage::Contact, "btnContactUs", "Contact Us", "Send us your feedbacks", true},
        {WebPage::Tutorials, "btnTutorial", "Tutorials", "Learn How to use Curvetta", false},
    };
    for (const auto& c : cases) {
        dialogs::BackstageButton* button = page.button(c.page);
        ASSERT_TRUE(button) << c.name;
        EXPECT_EQ(button->objectName(), c.name);
        EXPECT_EQ(button->title(), c.title);
        EXPECT_EQ(button->description(), c.description);
        // isVisibleTo checks that the description would show with the page, without showing any
        // window.
        EXPECT_TRUE(button->descriptionLabel()->isVisibleTo(&page)) << c.name;
        opened.clear();
        button->click();
        if (c.opens) {
            // A web address is opened and becomes the tooltip; a refused one opens nothing, and
            // its tooltip says why.
            EXPECT_EQ(opened, QList<QUrl>{QUrl(addresses[c.page])}) << c.name;
            EXPECT_EQ(button->toolTip(), addresses[c.page]);
        } else {
            EXPECT_TRUE(opened.isEmpty()) << c.name;
            EXPECT_TRUE(button->toolTip().contains("is not a web page")) << c.name;
        }
    }
}

TEST_F(InfoPageTest, AnAddressChangedAfterTheStartIsTheOneOpened) {
    // The map is changed after the page was built; the click opens the new address, and the
    // tooltip follows it.
    addresses[WebPage::Social] = "https://example.org/community";
    page.button(WebPage::Social)->click();
    EXPECT_EQ(opened, QList<QUrl>{QUrl("https://example.org/community")});
    EXPECT_EQ(page.button(WebPage::Social)->toolTip(), "https://example.org/community");
}

}  // namespace
