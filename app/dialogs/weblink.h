#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace dialogs {

// Opens a web page in the user's browser; the main window passes its own service, tests record.
using PageOpener = std::function<void(const QUrl&)>;

// Hands the address to the opener when it is a web page (http or https); anything else is not
// opened, and false says so.
bool OpenWebPage(const QString& address, const PageOpener& open);

// The tool tip of a control whose address is opened, or, when it is not a web page, why not.
QString WebPageTip(const QString& address);

}  // namespace dialogs
