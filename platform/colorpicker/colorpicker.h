#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>

namespace platform {

// An OLE colour is a 32-bit value with red in the low byte, then green, then blue.
QColor oleToColor(qint32 ole);
qint32 colorToOle(const QColor& color);

// A small button that shows a colour swatch and its caption (a row shows its 1-based number).
// Clicking it asks for a new colour through platform::prompt(); a cancelled dialog changes nothing.
class ColorPicker : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(qint32 color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qint32 baseColor READ baseColor WRITE setBaseColor)

  public:
    explicit ColorPicker(QWidget* parent = nullptr);

    // The OLE colour shown. Setting a different value, by code or by the user, emits colorChanged.
    qint32 color() const { return color_; }
    void setColor(qint32 ole);

    // A second colour that the owner keeps with the picker (a row derives the next row's colour
    // from it); the picker only stores it.
    qint32 baseColor() const { return baseColor_; }
    void setBaseColor(qint32 ole) { baseColor_ = ole; }

    // Title of the colour dialog.
    QString dialogTitle() const { return dialogTitle_; }
    void setDialogTitle(const QString& title) { dialogTitle_ = title; }

    QSize sizeHint() const override;

    // Opens the colour dialog as a click does.
    void chooseColor();

  signals:
    void colorChanged(qint32 ole);
    // The user chose a different colour in the dialog; colorChanged has been emitted.
    void colorChosen(qint32 ole);
    void focusReceived();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    qint32 color_ = 0x0000FF;
    qint32 baseColor_ = 0x0000FF;
    QString dialogTitle_;
};

}  // namespace platform
