#pragma once

#include <QSettings>
#include <QString>
#include <QUrl>

#include <optional>

namespace core {

// The project's web pages that the Info page, the contact window and the tutorial command open.
enum class WebPage { About, WebSiteEnglish, Social, Contact, Tutorials, WebSite };

// A page's setting (a key of the settings store) and the address used while the setting is absent.
struct WebPageSetting {
    WebPage page;
    const char* key;
    const char* defaultAddress;
};

const WebPageSetting& SettingOf(WebPage page);

// The page's address as the settings hold it, blanks around it removed.
QString WebPageAddress(const QSettings& settings, WebPage page);

// The address as a page a browser may open: a valid http or https address with a host. Any other
// text (a local file, a script, another scheme) gives nullopt.
std::optional<QUrl> WebPageUrl(const QString& address);

}  // namespace core
