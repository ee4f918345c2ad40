/*
 * Lays out the Info page at fixed places in twips. Five BackstageButtons come from the kButtons
 * table, each tied to a web page, followed by separators, a flat picture button, a caption and the
 * version label. Addresses come from addressOf_, which is called once for each starting tool tip
 * and again on every click, so a changed address is both shown and opened. Opening goes through
 * OpenWebPage with the injected opener, and button() finds a button again by the object name in
 * the table.
 */
#include "app/dialogs/infopage.h"

#include "app/core/programversion.h"
#include "app/dialogs/backstagebutton.h"
#include "platform/twips.h"

#include <QDir>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include <utility>

namespace dialogs {

namespace {

// One row per web-page button: the page it opens, its object name, its two texts, its icon file
// under icons/, and its place in twips.
struct InfoButton {
    core::WebPage page;
    const char* name;
    const char* title;
    const char* description;
    const char* icon;
    platform::TwipsRect place;
};

constexpr InfoButton kButtons[] = {
    {core::WebPage::About, "btnHelp", "About Us", "About Curvetta", "info.svg", {150, 120, 5055, 1095}},
    {core::WebPage::WebSiteEnglish,
     "btnWebSite",
     "Web Site",
     "Curvetta Web Site",
     "web-site.svg",
     {120, 1290, 5055, 1095}},
    {core::WebPage::Social,
     "btnFacebook",
     "We on Facebook",
     "Curvetta Official Page",
     "community.svg",
     {120, 2490, 5055, 1095}},
    {core::WebPage::Contact,
     "btnContactUs",
     "Contact Us",
     "Send us your feedbacks",
     "contact.svg",
     {120, 3600, 5055, 1095}},
    {core::WebPage::Tutorials,
     "btnTutorial",
     "Tutorials",
     "Learn How to use Curvetta",
     "tutorial.svg",
     {150, 4740, 5055, 1095}},
};

constexpr platform::TwipsRect kSeparatorPlace{6000, 30, 135, 6585};
constexpr platform::TwipsRect kImagePlace{6300, 180, 4515, 4035};
constexpr platform::TwipsRect kLineUnderImagePlace{6300, 4680, 5175, 255};
constexpr platform::TwipsRect kCaptionPlace{6330, 4470, 2535, 255};
constexpr platform::TwipsRect kVersionPlace{6330, 4890, 2535, 255};

QFrame* Separator(QWidget& parent, const char* name, QFrame::Shape shape, const platform::TwipsRect& place) {
    auto* line = new QFrame(&parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(platform::PixelRect(place));
    return line;
}

}  // namespace

QString VersionLabelText() {
    return QStringLiteral("Version: %1.%2.0.%3")
        .arg(core::kVersionMajor)
        .arg(core::kVersionMinor)
        .arg(core::kVersionRevision);
}

InfoPage::InfoPage(AddressOf addressOf, PageOpener open, const QString& resourcesFolder, QWidget* parent)
    : QWidget(parent), addressOf_(std::move(addressOf)), open_(std::move(open)) {
    setObjectName(QStringLiteral("pageInfo"));
    const QDir resources(resourcesFolder);
    for (const InfoButton& entry : kButtons) {
        auto* button = new BackstageButton(
            QIcon(resources.filePath(QStringLiteral("icons/%1").arg(QLatin1String(entry.icon)))),
            QLatin1String(entry.title), QLatin1String(entry.description), this);
        button->setObjectName(QLatin1String(entry.name));
        button->setGeometry(platform::PixelRect(entry.place));
        button->setToolTip(WebPageTip(addressOf_(entry.page)));
        const core::WebPage page = entry.page;
        // The tool tip is refreshed from the address read at click time, so it matches what was
        // just opened or refused.
        connect(button, &QAbstractButton::clicked, this, [this, button, page] {
            const QString address = addressOf_(page);
            button->setToolTip(WebPageTip(address));
            OpenWebPage(address, open_);
        });
    }
    Separator(*this, "BackstageSeparator1", QFrame::VLine, kSeparatorPlace);

    auto* image = new QPushButton(this);
    image->setObjectName(QStringLiteral("btnImage"));
    image->setGeometry(platform::PixelRect(kImagePlace));
    image->setFlat(true);
    image->setFocusPolicy(Qt::NoFocus);
    image->setIcon(QIcon(resources.filePath(QStringLiteral("pictures/about.jpg"))));
    // The icon takes the button's size as set by setGeometry above, so the picture fills the
    // button only if this order is kept.
    image->setIconSize(image->size());

    Separator(*this, "lblBackstageSeparator3", QFrame::HLine, kLineUnderImagePlace);
    auto* caption = new QLabel(QStringLiteral("About Curvetta"), this);
    caption->setObjectName(QStringLiteral("Label3"));
    caption->setGeometry(platform::PixelRect(kCaptionPlace));
    lblVersion_ = new QLabel(VersionLabelText(), this);
    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    lblVersion_->setGeometry(platform::PixelRect(kVersionPlace));
}

BackstageButton* InfoPage::button(core::WebPage page) const {
    // A linear search over the table; a page with no entry, or a name with no matching child,
    // gives null.
    for (const InfoButton& entry : kButtons)
        if (entry.page == page) return findChild<BackstageButton*>(QLatin1String(entry.name));
    return nullptr;
}

}  // namespace dialogs
