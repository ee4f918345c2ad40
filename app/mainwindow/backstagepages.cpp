/*
 * Creates the four backstage pages with no parent, for the caller to hand over. savePicture stays
 * null. The info page gets two callbacks: one looks up a web page's address from freshly opened
 * settings on each call, the other opens a URL through QDesktopServices, ignoring its result. The
 * two document pages read fixed RTF file names from the resources folder.
 */
#include "app/mainwindow/backstagepages.h"

#include "app/core/appsettings.h"
#include "app/core/webaddresses.h"
#include "app/dialogs/documentpage.h"
#include "app/dialogs/infopage.h"
#include "app/dialogs/samplespage.h"

#include <QDesktopServices>
#include <QDir>

namespace mainwindow {

BackstagePages MakeBackstagePages(core::ProjectSession& session, core::DocumentState& document,
                                  const QString& resourcesFolder) {
    const QDir resources(resourcesFolder);
    // The settings are opened at each call, so a changed address is used next time.
    const auto addressOf = [](core::WebPage page) {
        return core::WebPageAddress(*core::OpenAppSettings(), page);
    };
    const auto open = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    return {new dialogs::InfoPage(addressOf, open, resourcesFolder),
            new dialogs::DocumentPage(dialogs::kWhatIsNewPage,
                                      resources.filePath(QStringLiteral("What is new.rtf"))),
            new dialogs::SamplesPage(session, document, resourcesFolder),
            new dialogs::DocumentPage(dialogs::kSupportUsPage,
                                      resources.filePath(QStringLiteral("Support Us.rtf")))};
}

}  // namespace mainwindow
