/*
 * Tests which addresses open as web pages and where each page's address comes from. WebPageUrl
 * accepts only http or https addresses with a host, after trimming spaces. WebPageAddress reads a
 * page's settings key, trimmed, and falls back to the page's default.
 */
#include "app/core/webaddresses.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(WebPageUrl, OpensOnlyWebPages) {
    const struct {
        const char* address;
        bool opens;
    } cases[] = {
        {"https://www.example.org/curvetta", true},
        {"http://example.org/a?b=c", true},
        {"HTTPS://example.org/learn", true},
        {"  https://example.org/padded  ", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/t", false},
        {"mailto:team@example.org", false},
        {"https://", false},
        {"https:///path-without-host", false},
        {"example.org", false},
        {"not an address", false},
        {"", false},
        {"explorer.exe https://example.org", false},
    };
    for (const auto& c : cases) {
        const std::optional<QUrl> url = WebPageUrl(QString::fromUtf8(c.address));
        // The scheme is matched in any case. Other schemes, a missing host or scheme, and text
        // before the address are refused.
        EXPECT_EQ(url.has_value(), c.opens) << c.address;
        if (url) {
            EXPECT_TRUE(url->scheme().toLower().startsWith(QLatin1String("http"))) << c.address;
        }
    }
}

TEST(WebPageAddress, SettingOrDefault) {
    QTemporaryDir dir;
    // A store in a temporary folder starts empty.
    QSettings settings(dir.filePath("Curvetta.ini"), QSettings::IniFormat);
    for (WebPage page : {WebPage::About, WebPage::WebSiteEnglish, WebPage::Social, WebPage::Contact,
                         WebPage::Tutorials, WebPage::WebSite}) {
        const WebPageSetting& setting = SettingOf(page);
        EXPECT_EQ(setting.page, page);
        // An empty store gives each page its default, and each default must itself pass
        // WebPageUrl.
        EXPECT_EQ(WebPageAddress(settings, page), QLatin1String(setting.defaultAddress));
        EXPECT_TRUE(WebPageUrl(QLatin1String(setting.defaultAddress))) << setting.key;
    }
    settings.setValue("Settings/SocialPage", " https://example.org/ours ");
    EXPECT_EQ(WebPageAddress(settings, WebPage::Social), "https://example.org/ours");
    EXPECT_EQ(QString(SettingOf(WebPage::Tutorials).key), "Settings/Tutorial");
}

}  // namespace
}  // namespace core
