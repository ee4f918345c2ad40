#pragma once

#include "app/mainwindow/rowlayout.h"

#include <QFrame>
#include <QString>

#include <array>

class QLabel;
class QToolButton;

namespace platform {
class ColorPicker;
class MathEdit;
class RichTextBox;
}  // namespace platform

namespace mainwindow {

// One function row: its frame (whose tag holds the six option fields), colour picker, formula
// editor, menu button, note box, status icon and the four lines that mark the selected row.
class FunctionRow : public QFrame {
    Q_OBJECT

  public:
    FunctionRow(int index, QWidget* parent);

    int index() const { return index_; }
    QString tag() const { return tag_; }
    void setTag(const QString& tag) { tag_ = tag; }

    platform::ColorPicker* colorPicker() const { return color_; }
    platform::MathEdit* editor() const { return editor_; }
    // The note box, made the first time it is asked for: most rows never show theirs.
    platform::RichTextBox* note();
    bool noteShown() const;
    QString noteRtf() const;
    // Writes the note as the program: no change is reported.
    void writeNote(const QString& rtf, bool shown);
    QToolButton* moreButton() const { return more_; }

    // Writes the formula as the program: the editor's guard keeps its change handling quiet.
    void writeFormula(const QString& markup);

    // The editor's height in twips: its content's, and never lower than the row's minimum. A shown
    // note takes the editor's place and its height: its text's, up to the note's limit.
    double editorHeight() const;
    // What the list's layout reads of the row. A formula is typeset to be measured only when
    // `measure` says so (the row is in sight); one never measured counts as the minimum height.
    RowLayoutInput layoutInput(bool measure) const;
    // Whether the row's height is known without typesetting its formula.
    bool measured() const;
    // Lets go of what the row's formula needs only while it is in sight.
    void leaveSight();
    // Whether the shown note's box is no longer as tall as its text wants.
    bool noteOutgrown() const;
    // Puts the controls where the list's layout says; the frame's top is relative to the list.
    // The editor takes the height the layout was given.
    void apply(const RowLayout& layout);
    bool highlighted() const;
    void setHighlighted(bool on);

    // Marks a row whose formula is not drawn: the reason stands above the formula and shows on
    // hovering over it. The empty text takes the mark away.
    void setProblem(const QString& problem);
    QString problem() const;

  signals:
    void selected(int index);
    // What the note box reports, once it exists.
    void noteEdited();
    void noteResized();
    void noteContextClicked(const QPoint& globalPos);

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void makeLines();
    void placeLines();

    const int index_;
    QString tag_;
    platform::ColorPicker* color_;
    platform::MathEdit* editor_;
    QToolButton* more_;
    platform::RichTextBox* note_ = nullptr;
    QString noteRtf_;  // the note's text while it has no box
    QToolButton* statusIcon_;
    QLabel* problem_ = nullptr;       // made the first time a formula is not drawn
    std::array<QFrame*, 4> lines_{};  // top, bottom, left, right; none until the row is first selected
    int lineBottom_;                  // pixels
};

// The guard of a control that the program itself is changing.
inline constexpr const char* kProgramChangeTag = "NOT";

}  // namespace mainwindow
