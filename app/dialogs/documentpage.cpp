/*
 * A read-only rich-text page: the constructor fills the box with the design text before loading
 * the document over it, and every resize re-places the box through DocumentBoxPlace, converting
 * pixels to twips and back.
 */
#include "app/dialogs/documentpage.h"

#include "platform/richtext/richtextbox.h"

#include <algorithm>

namespace dialogs {

namespace {

constexpr double kMargin = 120;

}  // namespace

platform::TwipsRect DocumentBoxPlace(double pageWidth, double pageHeight) {
    // A page 200 twips wide gets a width of max(0, 200 - 240) = 0 rather than a negative one.
    return {kMargin, kMargin, std::max(0.0, pageWidth - kMargin - kMargin),
            std::max(0.0, pageHeight - kMargin - kMargin)};
}

DocumentPage::DocumentPage(const Names& names, const QString& documentPath, QWidget* parent)
    : QWidget(parent), box_(new platform::RichTextBox(this)) {
    setObjectName(QLatin1String(names.page));
    box_->setObjectName(QLatin1String(names.box));
    box_->setReadOnly(true);
    box_->setPlainText(QLatin1String(names.designText));
    box_->loadFile(documentPath);  // a document that cannot be read leaves the design text
}

void DocumentPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    box_->setGeometry(platform::PixelRect(
        DocumentBoxPlace(platform::TwipsFromPixels(width()), platform::TwipsFromPixels(height()))));
}

}  // namespace dialogs
