#include "app/dialogs/contactwindow.h"

#include "app/core/webaddresses.h"
#include "app/dialogs/growth.h"
#include "app/dialogs/popupcloser.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace dialogs {

namespace {

// Grows by 300 x 250 twips every 10 ms and stops at the first step at or past 4900 x 4500: from
// nothing it ends at 5100 x 4500.
constexpr GrowthSteps kGrowth{{4900, 4500}, 300, 250, 10, true};
constexpr platform::TwipsRect kWebsitePlace{1440, 240, 3105, 285};
constexpr platform::TwipsRect kPagePlace{1320, 1230, 3150, 285};
constexpr platform::TwipsRect kPicturePlace{0, 0, 5100, 4500};
constexpr double kLabelMargin = 120;  // between an address and the window's edge

}  // namespace

QPointF CentredTopLeft(const platform::TwipsRect& screen, double width, double height) {
    return {screen.left + screen.width / 2 - width / 2, screen.top + screen.height / 2 - height / 2};
}

ContactWindow::ContactWindow(const QString& websiteAddress, const QString& pageAddress,
                             const QString& picturePath, PageOpener open, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint), open_(std::move(open)) {
    setObjectName(QStringLiteral("frmContactUS"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Contact Us"));
    setWindowIcon(
        QIcon(QCoreApplication::applicationDirPath() + QStringLiteral("/resources/icons/contact.svg")));

    auto* background = new QLabel(this);
    background->setObjectName(QStringLiteral("imgBackground"));
    background->setGeometry(platform::PixelRect(kPicturePlace));
    background->setPixmap(QPixmap(picturePath));  // a missing picture leaves the plain window
    background->setScaledContents(true);

    lblWebsite_ = AddressLabel("lblWebsite", websiteAddress, kWebsitePlace);
    lblPage_ = AddressLabel("lblPage", pageAddress, kPagePlace);

    closer_ = new PopupCloser(*this);
    growth_ = new GrowAnimation(*this, kGrowth);
    connect(growth_, &GrowAnimation::resized, this, &ContactWindow::Centre);
    Centre();
}

// A web address shows as a link that opens it; any other text shows plainly and opens nothing.
QLabel* ContactWindow::AddressLabel(const char* name, const QString& address,
                                    const platform::TwipsRect& place) {
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(platform::PixelRect(place));
    label->setToolTip(WebPageTip(address));
    label->setTextFormat(Qt::RichText);
    label->setOpenExternalLinks(false);
    const QString shown = address.toHtmlEscaped();
    label->setText(core::WebPageUrl(address) ? QStringLiteral("<a href=\"#\">%1</a>").arg(shown) : shown);
    // A longer address widens its label and moves it left as far as the window's width needs.
    const int room = platform::PixelsFromTwips(kPicturePlace.width - 2 * kLabelMargin);
    const int width = std::min(std::max(label->width(), label->sizeHint().width()), room);
    const int rightmost = platform::PixelsFromTwips(kPicturePlace.width - kLabelMargin) - width;
    label->setGeometry(std::min(label->x(), rightmost), label->y(), width, label->height());
    connect(label, &QLabel::linkActivated, this, [this, address] { OpenWebPage(address, open_); });
    return label;
}

void ContactWindow::Centre() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QPointF topLeft =
        CentredTopLeft({platform::TwipsFromPixels(area.left()), platform::TwipsFromPixels(area.top()),
                        platform::TwipsFromPixels(area.width()), platform::TwipsFromPixels(area.height())},
                       growth_->size().width, growth_->size().height);
    move(platform::PixelsFromTwips(topLeft.x()), platform::PixelsFromTwips(topLeft.y()));
}

}  // namespace dialogs
