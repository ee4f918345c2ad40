#pragma once

#include "platform/twips.h"

#include <QWidget>

namespace platform {
class RichTextBox;
}

namespace dialogs {

// Where a document page puts its text box: 120 twips in from every side of the page's client
// area, the sizes never below nothing.
platform::TwipsRect DocumentBoxPlace(double pageWidth, double pageHeight);

// A backstage page that shows one rich-text document of the program, read once when the page is
// made. Until the document is loaded (and for good when it is missing or unreadable) the box
// shows the page's design text.
class DocumentPage : public QWidget {
    Q_OBJECT

  public:
    struct Names {
        const char* page;
        const char* box;
        const char* designText;
    };

    DocumentPage(const Names& names, const QString& documentPath, QWidget* parent = nullptr);

    platform::RichTextBox* box() const { return box_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    platform::RichTextBox* box_;
};

// The two pages by their names: "What is new?" and "Support Us".
inline constexpr DocumentPage::Names kWhatIsNewPage{"pageWhatIsNew", "rchWhatIsNew", "What Is New?"};
inline constexpr DocumentPage::Names kSupportUsPage{"pageSupportUs", "rchSupportUs", "Support Us"};

}  // namespace dialogs
