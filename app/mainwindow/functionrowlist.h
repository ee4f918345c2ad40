#pragma once

#include "app/core/projectdata.h"

#include <QGroupBox>
#include <QPoint>
#include <QString>

#include <vector>

class QScrollBar;
class QWheelEvent;

namespace mainwindow {

class FunctionRow;

// The column of function rows on the input tabs' Function page: the rows stacked in an inner
// container that the scroll bar moves. Row 0 always exists; at most 110 rows.
class FunctionRowList : public QGroupBox {
    Q_OBJECT

  public:
    static constexpr int kMaxRows = 110;

    explicit FunctionRowList(QWidget* parent);

    int count() const { return static_cast<int>(rows_.size()); }
    FunctionRow* row(int index) const;
    QWidget* container() const { return picFunction_; }
    QScrollBar* scrollBar() const { return scroll_; }

    // Appends an empty row with the next colour; at the limit it tells the user and adds nothing.
    void AddFunction(bool noteVisible);
    // Takes row index out of the list: the contents of the rows after it move up one place and the
    // last position's controls go. The only row is cleared instead; an index beyond the last row
    // takes the last one; a negative index changes nothing. Nothing is redrawn and the modified
    // flag is left alone; the return value says what was done.
    enum class Removal { None, Cleared, Removed };
    Removal RemoveFunction(int index);
    // Exchanges the contents of two rows (formula, colour, options, note and its visibility);
    // captions and base colours stay with their positions. False, and nothing done, when either
    // index names no row.
    bool MoveFunctionTo(int from, int to);

    // The contents of the rows (formula, colour, options tag, note and whether it is shown).
    std::vector<core::ProjectRow> Rows() const;
    // Replaces the contents of every row in one pass, as loading a project does: rows made or
    // dropped without yielding, contents written without change handling, the list at its top,
    // one layout. An empty list leaves row 0 as it is; rows after the 110th are not made.
    void SetRows(const std::vector<core::ProjectRow>& contents);

    // Lays out every row again; with scrollToEnd the list is scrolled to its end. The formulas of
    // the rows in sight are typeset to be measured; the others keep the height they were last
    // measured at, or the lowest a row can be.
    void Refresh_mth_Height(bool scrollToEnd);
    // Marks the selected row and no other.
    void Refresh_ActivateLines();

    int ActiveFunctionIndex() const { return activeFunctionIndex_; }
    void setActiveFunctionIndex(int index);

  signals:
    // The user (not the program) changed the formula of a row.
    void formulaEdited(int index);
    void noteEdited(int index);
    // A row's colour changed, by the user or by the program.
    void rowColorChanged(int index);
    // The user chose a row's colour.
    void rowColorChosen(int index);
    // The user entered a row's formula editor (see WatchUserEntry), after the row was selected.
    void editorEntered(int index);
    void rowMenuRequested(int index);
    void noteMenuRequested(int index, const QPoint& globalPos);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    // The wheel (and the touchpad) over the rows scrolls them as over the scroll bar.
    void wheelEvent(QWheelEvent* event) override;

  private:
    FunctionRow* createRow(int index);
    FunctionRow* appendRow();
    void dropLastRow();
    void onFormulaChanged(FunctionRow* row);
    void followSight();
    // Lays the rows out again, once, after the current event, when a shown note's text no longer
    // fits its box.
    void fitNotesLater();
    void fitNotes();

    QWidget* picFunction_;
    QScrollBar* scroll_;
    std::vector<FunctionRow*> rows_;
    int activeFunctionIndex_ = 0;
    bool noteFitPending_ = false;
};

// Tells that the list holds no more rows than it does.
void ShowRowLimitNotice(QWidget* parent);

}  // namespace mainwindow
