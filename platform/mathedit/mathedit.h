#pragma once

#include <QColor>
#include <QSizeF>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

namespace platform {

class MathLayout;

// The formula editor of rows and fields. Its text is the editor markup, kept byte for byte: what
// setText puts in, text gives back. The markup is shown typeset (raised exponents, Greek symbol
// names as glyphs, square roots, integer brackets, declare clauses, point lists, view commands);
// what it cannot lay out is shown as it stands.
//
// Typing edits the markup at the caret: printable characters are inserted, Backspace and Delete
// remove one markup unit (a symbol name such as "q..symb" is one unit, so is a character made of
// two UTF-16 code units), the arrow keys, Home and End move the caret, and a click places it.
// Select All (Ctrl+A) selects the whole formula: what is typed next replaces it, Backspace and
// Delete remove it, and moving the caret ends the selection.
class MathEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString tag READ tag WRITE setTag)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(bool autoResize READ autoResize WRITE setAutoResize)

  public:
    explicit MathEdit(QWidget* parent = nullptr);
    ~MathEdit() override;

    QString text() const { return markup_; }
    // Emits textChanged when the markup differs from the current one, whoever sets it.
    void setText(const QString& markup);

    // Free text kept for the owner; "NOT" marks a change made by the program itself.
    QString tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // With autoResize on, the editor resizes itself to its content (sizeHint) before it reports a
    // change, as a row expects of it.
    bool autoResize() const { return autoResize_; }
    void setAutoResize(bool on);

    // Colour of the typeset text; setting it repaints the editor.
    QColor foreColor() const { return foreColor_; }
    void setForeColor(const QColor& color);

    // Caret as an index into the markup, always on a unit boundary.
    int cursorPosition() const { return caret_; }
    // Places the caret and ends any selection.
    void setCursorPosition(int position);

    void selectAll();
    bool hasSelectedText() const { return anchor_ != caret_; }
    QString selectedText() const;

    // Whether the editor can typeset the markup throughout (every bracket closed, every exponent
    // with its operand, every domain part complete).
    static bool LaysOut(const QString& markup);

    // The markup is typeset when something needs it (a paint, the size, the caret), not when it is
    // set: an editor out of sight costs no typesetting. Whether the size of the present markup is
    // known without typesetting it.
    bool measured() const { return contentSize_.has_value(); }
    // Forgets the typeset pieces of the markup and keeps their size: what an editor out of sight
    // does not need. The next paint typesets again.
    void releaseTypesetting();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    void textChanged(const QString& markup);
    void focusReceived(Qt::FocusReason reason);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // The markup typeset, made when first asked for.
    const MathLayout& typeset() const;
    QSizeF contentSize() const;
    // Drops what was typeset and measured: the markup or the font changed.
    void relayout();
    QPointF contentOrigin() const;
    void replaceMarkup(int from, int to, const QString& with, int caretAfter);
    // Takes the selection out of the markup, leaving the caret where it was; false without one.
    bool removeSelection();
    void afterMarkupChange();

    QString markup_;
    QString tag_;
    QColor foreColor_;
    int caret_ = 0;
    int anchor_ = 0;  // the other end of the selection; equal to the caret when nothing is selected
    bool readOnly_ = false;
    bool autoResize_ = false;
    mutable std::unique_ptr<MathLayout> typeset_;
    mutable std::optional<QSizeF> contentSize_;
};

}  // namespace platform
