#pragma once

#include "app/core/webaddresses.h"
#include "app/dialogs/weblink.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace dialogs {

class BackstageButton;

// "Version: " major "." minor ".0." revision of this build.
QString VersionLabelText();

// The backstage Info page: the program's version, its picture and five buttons that open the
// project's web pages in the browser. Addresses are read when a button is clicked; one that is
// not a web page is not opened, and the button's tool tip says so.
class InfoPage : public QWidget {
    Q_OBJECT

  public:
    using AddressOf = std::function<QString(core::WebPage)>;

    InfoPage(AddressOf addressOf, PageOpener open, const QString& resourcesFolder, QWidget* parent = nullptr);

    BackstageButton* button(core::WebPage page) const;
    QLabel* versionLabel() const { return lblVersion_; }

  private:
    AddressOf addressOf_;
    PageOpener open_;
    QLabel* lblVersion_;
};

}  // namespace dialogs
