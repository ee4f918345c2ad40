#pragma once

#include "app/dialogs/weblink.h"

#include "platform/twips.h"

#include <QPointF>
#include <QWidget>

class QLabel;

namespace dialogs {

class GrowAnimation;
class PopupCloser;

// The top-left corner, in twips, that centres a window of the given size on the screen's area.
QPointF CentredTopLeft(const platform::TwipsRect& screen, double width, double height);

// "Contact Us": a small tool window that grows open in the middle of the screen over its picture
// and offers two links, the web site and the community page. It is re-centred on every step of
// its growth and closes as soon as another window of the program becomes active.
class ContactWindow : public QWidget {
    Q_OBJECT

  public:
    ContactWindow(const QString& websiteAddress, const QString& pageAddress, const QString& picturePath,
                  PageOpener open, QWidget* parent = nullptr);

    QLabel* websiteLabel() const { return lblWebsite_; }
    QLabel* pageLabel() const { return lblPage_; }
    GrowAnimation& growth() const { return *growth_; }
    PopupCloser& closer() const { return *closer_; }

  private:
    QLabel* AddressLabel(const char* name, const QString& address, const platform::TwipsRect& place);
    void Centre();

    PageOpener open_;
    QLabel* lblWebsite_;
    QLabel* lblPage_;
    GrowAnimation* growth_;
    PopupCloser* closer_;
};

}  // namespace dialogs
