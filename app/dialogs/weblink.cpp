/*
 * Opens or describes an address, accepting only one that core::WebPageUrl turns into a URL.
 */
#include "app/dialogs/weblink.h"

#include "app/core/webaddresses.h"

namespace dialogs {

bool OpenWebPage(const QString& address, const PageOpener& open) {
    const std::optional<QUrl> url = core::WebPageUrl(address);
    // An empty opener also gives false, and nothing is opened.
    if (!url || !open) return false;
    open(*url);
    return true;
}

QString WebPageTip(const QString& address) {
    if (core::WebPageUrl(address)) return address;
    return QStringLiteral("\"%1\" is not a web page (http or https) and is not opened.").arg(address);
}

}  // namespace dialogs
