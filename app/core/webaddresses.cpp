/*
 * Maps each web page to a settings key and a default address, reads the configured address and
 * checks it before a browser is sent there. SettingOf finds the table row, WebPageAddress reads it
 * through QSettings, and WebPageUrl decides whether the text may be opened.
 */
#include "app/core/webaddresses.h"

#include <algorithm>
#include <iterator>

namespace core {

namespace {

// Every address lies under one base until the project has pages of its own.
constexpr WebPageSetting kSettings[] = {
    {WebPage::About, "Settings/AboutPage", "https://www.example.org/curvetta/about"},
    {WebPage::WebSiteEnglish, "Settings/WebSiteEnglish", "https://www.example.org/curvetta/en"},
    {WebPage::Social, "Settings/SocialPage", "https://www.example.org/curvetta/community"},
    {WebPage::Contact, "Settings/ContactPage", "https://www.example.org/curvetta/contact"},
    {WebPage::Tutorials, "Settings/Tutorial", "https://www.example.org/curvetta/tutorial"},
    {WebPage::WebSite, "Settings/WebSite", "https://www.example.org/curvetta"},
};

}  // namespace

const WebPageSetting& SettingOf(WebPage page) {
    // Linear search of the table, which holds each WebPage value once.
    return *std::find_if(std::begin(kSettings), std::end(kSettings),
                         [page](const WebPageSetting& setting) { return setting.page == page; });
}

QString WebPageAddress(const QSettings& settings, WebPage page) {
    const WebPageSetting& setting = SettingOf(page);
    // The default applies only while the key is absent; a stored empty value stays empty.
    return settings.value(QLatin1String(setting.key), QLatin1String(setting.defaultAddress))
        .toString()
        .trimmed();
}

std::optional<QUrl> WebPageUrl(const QString& address) {
    // StrictMode makes malformed text invalid instead of corrected.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Text with no host, such as "http:page", and schemes such as file or javascript give nullopt.
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return std::nullopt;
    return url;
}

}  // namespace core
