#pragma once

#include <QAbstractButton>

class QLabel;

namespace dialogs {

// The large button of the backstage pages (Info, Samples, picture export): an icon beside a bold
// title and a grey second line that wraps. Hovering and pressing shade it; enter and leave reach
// the button itself, and a click anywhere on it clicks it. Without a second line the title stands alone.
class BackstageButton : public QAbstractButton {
    Q_OBJECT

  public:
    explicit BackstageButton(QWidget* parent = nullptr);
    BackstageButton(const QIcon& icon, const QString& title, const QString& description,
                    QWidget* parent = nullptr);

    QString title() const;
    void setTitle(const QString& title);
    QString description() const;
    void setDescription(const QString& description);

    QLabel* titleLabel() const { return title_; }
    QLabel* descriptionLabel() const { return description_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Leaves room for the icon at its current size left of the text.
    void placeText();

    QLabel* title_ = nullptr;
    QLabel* description_ = nullptr;
};

}  // namespace dialogs
