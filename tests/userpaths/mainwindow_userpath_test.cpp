/*
 * Walks the main window as a user does, with real clicks, keys and dialogs. Cases type formulas
 * through the insert dialog and use row menus, ribbon tabs, File menu pages, and the range,
 * full-screen and point dialogs. They then check the rows, saved files, the document's state or
 * the graph's pixels. Message boxes a step will raise are queued with AnswerBox before the click
 * that raises them, and file names go into prompt.fileNames before a save or open. Curve checks go
 * through CurveShown, which compares the stroke's pixels with y = f(x) computed in the case.
 */
#include "app/dialogs/growth.h"
#include "app/dialogs/pictureexportpage.h"
#include "tests/userpaths/mainwindow_fixture.h"

#include "tests/userpaths/curveshown.h"

#include "plot/plot.h"
#include "surface3d/terrain.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

using userpath::Click;
using userpath::Press;
using userpath::Type;
using userpath::WaitFor;

namespace {

class MainWindowUserPath : public MainWindowPath {
  protected:
    // Clicks into row i's formula: the insert dialog opens over it and takes the keyboard.
    QWidget* EnterFormula(int i) {
        platform::MathEdit* formula = Formula(i);
        if (!formula) return nullptr;
        Click(*formula);
        QWidget* dialog = nullptr;
        // The dialog is looked for as the active window, because it must hold the keyboard for
        // Type to reach it. The EXPECT below reports a timeout.
        WaitFor([&] {
            dialog = QApplication::activeWindow();
            return dialog && dialog->objectName() == QLatin1String("frmInsert");
        });
        EXPECT_TRUE(dialog && dialog->objectName() == QLatin1String("frmInsert"))
            << "clicking into row " << i << " opened no insert dialog that has the keyboard";
        // Null unless the active window is the insert dialog, so callers can ASSERT on the result.
        return dialog && dialog->objectName() == QLatin1String("frmInsert") ? dialog : nullptr;
    }
    // Types a formula into row i through the insert dialog and clicks Insert.
    void TypeFormula(int i, const QString& text) {
        // A QPointer, so the wait below sees null if Insert deletes the dialog instead of hiding
        // it.
        QPointer<QWidget> dialog = EnterFormula(i);
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(Type(text));
        QPushButton* insert = userpath::VisibleButton<QPushButton>(*dialog, QStringLiteral("Insert"));
        ASSERT_TRUE(insert);
        Click(*insert);
        // Insert must close the dialog and give the keyboard back to the main window before the
        // next step types.
        EXPECT_TRUE(WaitFor([&] { return !dialog || !dialog->isVisible(); }))
            << "Insert left the dialog open";
        EXPECT_TRUE(userpath::WaitActive(*window));
    }
    // Clicks into a box and types over all it holds.
    static void Retype(QLineEdit& box, const QString& text) {
        Click(box);
        // Ctrl+A selects all, so the typed text replaces everything the box held.
        ASSERT_TRUE(Press(Qt::Key_A, Qt::ControlModifier));
        ASSERT_TRUE(Type(text));
    }
    // Opens row i's menu by its button and picks an item.
    void ChooseFromRowMenu(int i, const QString& item) {
        QToolButton* more = MoreButton(i);
        ASSERT_TRUE(more);
        Click(*more);
        ASSERT_TRUE(userpath::ChooseMenuItem(item));
    }
    void ClickRibbonTab(const QString& text) {
        auto* ribbon = userpath::VisibleChild(*window, QStringLiteral("RibbonBar"));
        ASSERT_TRUE(ribbon);
        ASSERT_TRUE(userpath::ClickTab(*ribbon, text));
    }
    void ClickInputTab(const QString& text) {
        auto* tabs = userpath::VisibleChild(*window, QStringLiteral("tabInput"));
        ASSERT_TRUE(tabs);
        ASSERT_TRUE(userpath::ClickTab(*tabs, text));
    }
    // Opens the File menu and one of its pages.
    void OpenBackstageTab(const QString& text) {
        auto* file = userpath::VisibleChild<QAbstractButton>(*window, QStringLiteral("RibbonFileButton"));
        ASSERT_TRUE(file);
        Click(*file);
        QWidget* backstage = nullptr;
        ASSERT_TRUE(WaitFor([&] {
            // Polled because the File menu's page area becomes visible only after the menu opens.
            backstage = userpath::VisibleChildren(*window, QStringLiteral("BackstageView")).value(0);
            return backstage != nullptr;
        })) << "the File menu did not open";
        QAbstractButton* tab = userpath::VisibleButton(*backstage, text);
        ASSERT_TRUE(tab);
        Click(*tab);
    }
    QStringList Formulas() const {
        // The rows' formulas in list form, compared whole after moves and removals, e.g. {"y=x+2",
        // "y=x+1"}.
        QStringList texts;
        for (auto* row : userpath::VisibleChildren<QFrame>(*window, QStringLiteral("grpFunction")))
            texts << row->findChild<platform::MathEdit*>()->text();  // hidden behind a shown note too
        return texts;
    }
    // Adds rows with the add button until there are n.
    void AddRows(int n) {
        auto* add = window->findChild<QPushButton*>(QStringLiteral("cmdAddFunction"));
        ASSERT_TRUE(add);
        // Clicks once, then waits for the count to grow, so slow layout cannot cause extra clicks.
        // An n at or below the current count adds nothing.
        while (Formulas().size() < n) {
            const qsizetype before = Formulas().size();
            Click(*add);
            ASSERT_TRUE(WaitFor([&] { return Formulas().size() > before; }));
        }
    }
};

}  // namespace

// The curve is checked in the row's own colour, as y = x² over the graph's current range.
TEST_F(MainWindowUserPath, AFormulaTypedIntoARowAndInsertedIsDrawn) {
    TypeFormula(0, QStringLiteral("y=x^2"));
    EXPECT_EQ(Formula(0)->text(), "y=x^2");
    EXPECT_TRUE(userpath::ShowsCurve(
        Graph(), GraphRange(), [](double x) { return x * x; }, RowColour(0)));
    EXPECT_TRUE(userpath::WaitActive(*window));
}

TEST_F(MainWindowUserPath, EnterInTheInsertDialogInserts) {
    QPointer<QWidget> dialog = EnterFormula(0);
    ASSERT_TRUE(dialog);
    // The dialog must open wholly on the screen before anything is typed.
    EXPECT_TRUE(userpath::InsideScreen(*dialog));
    ASSERT_TRUE(Type(QStringLiteral("y=x^2")));
    // Return in the insert dialog must do what the Insert button does.
    ASSERT_TRUE(Press(Qt::Key_Return));
    EXPECT_TRUE(WaitFor([&] { return !dialog || !dialog->isVisible(); }));
    EXPECT_EQ(Formula(0)->text(), "y=x^2");
    EXPECT_TRUE(userpath::ShowsCurve(
        Graph(), GraphRange(), [](double x) { return x * x; }, RowColour(0)));
    EXPECT_TRUE(userpath::WaitActive(*window));
}

TEST_F(MainWindowUserPath, RowMenuRemovesAndMovesRowsUpAndDown) {
    // Rows y=x+1, y=x+2, y=x+3. Move Down on the first swaps it with the second, Move Up on the
    // last swaps it with the middle, and Remove then drops the middle row, y=x+3.
    AddRows(3);
    for (int i = 0; i < 3; ++i)
        TypeFormula(i, QStringLiteral("y=x+%1").arg(i + 1));
    ASSERT_EQ(Formulas(), (QStringList{"y=x+1", "y=x+2", "y=x+3"}));

    ChooseFromRowMenu(0, QStringLiteral("Move Down"));
    EXPECT_TRUE(WaitFor([&] {
        return Formulas() == QStringList{"y=x+2", "y=x+1", "y=x+3"};
    })) << Formulas().join(' ').toStdString();
    ChooseFromRowMenu(2, QStringLiteral("Move Up"));
    EXPECT_TRUE(WaitFor([&] {
        return Formulas() == QStringList{"y=x+2", "y=x+3", "y=x+1"};
    })) << Formulas().join(' ').toStdString();
    // Grabbed before the removal so the graph can be seen to change once a curve goes.
    const QImage three = userpath::Grab(Graph());
    ChooseFromRowMenu(1, QStringLiteral("Remove This Function"));
    EXPECT_TRUE(WaitFor([&] {
        return Formulas() == QStringList{"y=x+2", "y=x+1"};
    })) << Formulas().join(' ').toStdString();
    EXPECT_TRUE(userpath::PictureChanges(Graph(), three));
}

TEST_F(MainWindowUserPath, SaveAsAddsTheProjectExtensionToANameWithout) {
    TypeFormula(0, QStringLiteral("y=x^2"));
    // A name with no extension. The save must write graph.cvp and not graph, take that as the
    // document's path, clear the modified flag, and raise no message.
    const QString typed = Dir() + QStringLiteral("/graph");
    prompt.fileNames = {typed};
    QToolButton* saveAs = userpath::VisibleButton<QToolButton>(*window, QStringLiteral("Save As"));
    ASSERT_TRUE(saveAs);
    Click(*saveAs);
    EXPECT_TRUE(WaitFor([&] { return QFile::exists(typed + QStringLiteral(".cvp")); }));
    EXPECT_FALSE(QFile::exists(typed));
    EXPECT_EQ(QString::fromStdString(state.document.CurrentFilePath()), typed + QStringLiteral(".cvp"));
    EXPECT_FALSE(state.document.FileModified());
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(MainWindowUserPath, AFailedSaveSaysWhereAndWhyAndKeepsTheChanges) {
    TypeFormula(0, QStringLiteral("y=x^2"));
    // The folder does not exist, so the save fails. Both boxes are queued in the order they come
    // up.
    const QString target = Dir() + QStringLiteral("/no such folder/graph.cvp");
    prompt.fileNames = {target};
    QToolButton* saveAs = userpath::VisibleButton<QToolButton>(*window, QStringLiteral("Save As"));
    ASSERT_TRUE(saveAs);
    userpath::AnswerBox(QStringLiteral("Err-[0010]"),
                        QStringLiteral("Could not save \"%1\": No such file or directory.").arg(target),
                        Qt::Key_Return);
    userpath::AnswerBox(QStringLiteral("Err-[0011]"), QStringLiteral("Could not save the file."),
                        Qt::Key_Return);
    Click(*saveAs);
    EXPECT_TRUE(userpath::BoxesAnswered());
    // A failed save keeps the document modified and sets no file path.
    EXPECT_TRUE(state.document.FileModified());
    EXPECT_TRUE(state.document.CurrentFilePath().empty());
}

// Retyping a formula from the keyboard alone: Ctrl+A selects it, what is typed replaces it, and Enter
// inserts it, from the linear box as well.
TEST_F(MainWindowUserPath, CtrlAAndTypingReplaceAFormulaAndEnterInsertsItFromTheLinearBox) {
    TypeFormula(0, QStringLiteral("y=sin(x)"));
    QPointer<QWidget> dialog = EnterFormula(0);
    ASSERT_TRUE(dialog);
    // Ctrl+A in the insert dialog selects the whole formula, so y=1/x replaces y=sin(x).
    ASSERT_TRUE(Press(Qt::Key_A, Qt::ControlModifier));
    ASSERT_TRUE(Type(QStringLiteral("y=1/x")));
    ASSERT_TRUE(Press(Qt::Key_Return));
    EXPECT_TRUE(WaitFor([&] { return !dialog || !dialog->isVisible(); }));
    EXPECT_EQ(Formula(0)->text(), "y=1/x");
    // CurveShown skips any column where 1/x gives a non-finite row, so the pole at zero does not
    // fail the check.
    EXPECT_TRUE(userpath::ShowsCurve(
        Graph(), GraphRange(), [](double x) { return 1 / x; }, RowColour(0)));

    dialog = EnterFormula(0);
    ASSERT_TRUE(dialog);
    // The second pass retypes in the linear text box, whose Return must also insert.
    auto* linear = userpath::VisibleChild<QLineEdit>(*dialog, QStringLiteral("txtLinear"));
    ASSERT_TRUE(linear);
    Click(*linear);
    ASSERT_TRUE(Press(Qt::Key_A, Qt::ControlModifier));
    ASSERT_TRUE(Type(QStringLiteral("y=abs(x)*2")));
    ASSERT_TRUE(Press(Qt::Key_Return));
    EXPECT_TRUE(WaitFor([&] { return !dialog || !dialog->isVisible(); }));
    EXPECT_EQ(Formula(0)->text(), "y=abs(x)*2");
    EXPECT_TRUE(userpath::ShowsCurve(
        Graph(), GraphRange(), [](double x) { return std::abs(x) * 2; }, RowColour(0)));
}

// The row menu's Move To on the last row of a full list comes up active on the screen and moves.
TEST_F(MainWindowUserPath, MoveToFromTheRowMenuShowsItsDialogAndMoves) {
    // With twelve rows the last one sits lowest in the list, yet its Move To dialog must open
    // active and wholly on screen.
    AddRows(12);
    TypeFormula(11, QStringLiteral("y=x"));
    ChooseFromRowMenu(11, QStringLiteral("Move To..."));
    QWidget* move = userpath::WaitForTopLevel(QStringLiteral("frmMoveTo"));
    ASSERT_TRUE(move) << "Move To showed no dialog";
    EXPECT_TRUE(userpath::WaitActive(*move));
    EXPECT_TRUE(userpath::InsideScreen(*move));
    // Position 1 moves the last row to the top, so the first formula becomes y=x.
    ASSERT_TRUE(Press(Qt::Key_A, Qt::ControlModifier));
    ASSERT_TRUE(Type(QStringLiteral("1")));
    ASSERT_TRUE(Press(Qt::Key_Return));
    EXPECT_TRUE(WaitFor([&] { return Formula(0) && Formula(0)->text() == "y=x"; }));
}

// The note switched on from the row menu takes the keyboard: a sentence goes into it, and no space
// reaches the add-row button.
TEST_F(MainWindowUserPath, ANoteFromTheRowMenuTakesTheTyping) {
    TypeFormula(0, QStringLiteral("y=x"));
    const QImage drawn = userpath::Grab(Graph());
    // The Note item shows a note over the row. The focus widget is polled until it is a QTextEdit.
    ChooseFromRowMenu(0, QStringLiteral("Note"));
    auto* note = qobject_cast<QTextEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(WaitFor([&] {
        note = qobject_cast<QTextEdit*>(QApplication::focusWidget());
        return note != nullptr;
    })) << "the note did not take the keyboard";
    // The leading space goes into the note. The row count staying at 1 below shows it did not
    // press the add button.
    ASSERT_TRUE(Type(QStringLiteral(" A few words.")));
    EXPECT_EQ(note->toPlainText(), "Your note here. A few words.");
    EXPECT_EQ(userpath::VisibleChildren<QFrame>(*window, QStringLiteral("grpFunction")).size(), 1);
    EXPECT_TRUE(userpath::PictureChanges(Graph(), drawn));  // the row's curve goes
}

// Evaluate on the last row of a full list: both dialogs come up on the screen, titled with the
// row's number, and the point editor shows both columns of the tabulated points.
TEST_F(MainWindowUserPath, TabulationOfTheLastRowShowsBothColumnsOnTheScreen) {
    // The last of twelve rows, so both dialogs are titled Row 12.
    AddRows(12);
    TypeFormula(11, QStringLiteral("y=x/3"));
    ChooseFromRowMenu(11, QStringLiteral("Evaluate Points"));
    QWidget* tabulation = userpath::WaitForTopLevel(QStringLiteral("frmPointEvaluator"));
    ASSERT_TRUE(tabulation);
    EXPECT_EQ(tabulation->windowTitle(), "Point Evaluator - Row 12");
    EXPECT_TRUE(userpath::WaitActive(*tabulation));
    EXPECT_TRUE(userpath::InsideScreen(*tabulation));
    QPushButton* evaluate = userpath::VisibleButton<QPushButton>(*tabulation, QStringLiteral("Evaluate"));
    ASSERT_TRUE(evaluate);
    Click(*evaluate);
    QWidget* editor = userpath::WaitForTopLevel(QStringLiteral("frmAddPoint"));
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->windowTitle(), "Add Point(s) - Row 12");
    EXPECT_TRUE(WaitFor([&] { return userpath::InsideScreen(*editor); }));
    const QList<QLineEdit*> second =
        userpath::VisibleChildren<QLineEdit>(*editor, QStringLiteral("txtPoint_Y"));
    ASSERT_FALSE(second.isEmpty());
    // Tabulation starts at x = -4, so y = x/3 gives -4/3, shown as -1.33333333333333.
    EXPECT_EQ(second[0]->text(), "-1.33333333333333");
    // Each y cell must be at least as wide as its text's advance, so no value is cut.
    for (QLineEdit* cell : second)
        EXPECT_GE(cell->width(), cell->fontMetrics().horizontalAdvance(cell->text()))
            << cell->text().toStdString();
    // Closed here because TearDown waits until no top-level window is visible.
    userpath::CloseBox(*editor);
}

namespace {

class SurfaceUserPath : public MainWindowUserPath {
  protected:
    // The 3D tab chosen and its first drawing shown.
    void OpenSurfaceTab() {
        // Waits until the 3D view has produced a picture, so later grabs compare against a
        // finished drawing.
        ClickInputTab(QStringLiteral("3D"));
        view = userpath::VisibleChild<Terrain>(*window, QStringLiteral("Terrain"));
        ASSERT_TRUE(view);
        ASSERT_TRUE(WaitFor([&] { return !view->Picture().isNull(); }));
    }
    Terrain* view = nullptr;
};

}  // namespace

TEST_F(SurfaceUserPath, AFormulaTypedIntoThe3DFieldAndInsertedIsDrawn) {
    OpenSurfaceTab();
    // The picture before the new formula, compared with the picture after Insert.
    const QImage plane = userpath::Grab(*view);
    auto* field = userpath::VisibleChild<platform::MathEdit>(*window, QStringLiteral("mth_3D_Function"));
    ASSERT_TRUE(field);
    Click(*field);
    QPointer<QWidget> dialog;
    ASSERT_TRUE(WaitFor([&] {
        dialog = QApplication::activeWindow();
        return dialog && dialog->objectName() == QLatin1String("frmInsert");
    })) << "clicking into the 3D formula opened no insert dialog";
    // The field's formula goes first, key by key.
    ASSERT_TRUE(Press(Qt::Key_End));
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(Press(Qt::Key_Backspace));
    ASSERT_TRUE(Type(QStringLiteral("z=x^2-y^2")));
    QPushButton* insert = userpath::VisibleButton<QPushButton>(*dialog, QStringLiteral("Insert"));
    ASSERT_TRUE(insert);
    Click(*insert);
    EXPECT_TRUE(WaitFor([&] { return !dialog || !dialog->isVisible(); }));
    EXPECT_EQ(field->text(), "z=x^2-y^2");
    EXPECT_TRUE(userpath::PictureChanges(*view, plane));
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(SurfaceUserPath, ThePicturePageShowsThe3DViewInTheUsersBoxAndTurn) {
    OpenSurfaceTab();
    // A z range of the user's own through the 3D Range dialog ...
    Click(*window->findChild<QToolButton*>(QStringLiteral("btnSetting")));
    QWidget* range = userpath::WaitForTopLevel(QStringLiteral("frmRange"));
    ASSERT_TRUE(range);
    auto* zMax = range->findChild<QLineEdit*>(QStringLiteral("txt_ZMAX"));
    ASSERT_TRUE(zMax);
    // The dialog grows open first.
    ASSERT_TRUE(WaitFor([&] { return zMax->visibleRegion().boundingRect().size() == zMax->size(); }));
    Retype(*zMax, QStringLiteral("5"));
    QPushButton* ok = userpath::VisibleButton<QPushButton>(*range, QStringLiteral("OK"));
    ASSERT_TRUE(ok);
    ASSERT_TRUE(WaitFor([&] { return ok->visibleRegion().boundingRect().size() == ok->size(); }));
    Click(*ok);
    // The typed z maximum of 5 must reach the view's box as its high z, index 2.
    ASSERT_TRUE(WaitFor([&] { return view->Box().high[2] == 5; }));
    // ... and a turn with the mouse.
    const QPoint from = view->rect().center();
    // A drag of 60 pixels right and 30 up turns the camera. The preview must show the same
    // rotation later.
    ASSERT_TRUE(userpath::Drag(*view, from, from + QPoint(60, -30)));

    OpenBackstageTab(QStringLiteral("Save as picture"));
    // The page shows its 3D view in its preview, scaled to the room the page has.
    auto* page = qobject_cast<dialogs::PictureExportPage*>(
        userpath::VisibleChild(*window, QStringLiteral("pageSaveAsPicture")));
    ASSERT_TRUE(page);
    ASSERT_TRUE(userpath::VisibleChild<QGraphicsView>(*page, QStringLiteral("previewView")));
    // The page's own Terrain preview must match the view's z box and camera rotation and must have
    // a picture.
    Terrain* preview = page->surfacePreview();
    ASSERT_TRUE(WaitFor([&] { return preview->isVisible(); })) << "the picture page shows no 3D preview";
    EXPECT_TRUE(WaitFor([&] { return preview->Box().high[2] == 5 && !preview->Picture().isNull(); }));
    EXPECT_EQ(preview->Camera().Rotation(), view->Camera().Rotation());
    EXPECT_TRUE(prompt.messages.empty());
}

// A maximise shows the last picture stretched while the window grows; once it has settled the user
// sees the picture at full quality.
TEST_F(MainWindowUserPath, AfterAMaximiseTheGraphShowsItsFullQualityPicture) {
    // sin(5x) has many turns, so a stretched coarse picture would differ from the full-quality
    // one.
    TypeFormula(0, QStringLiteral("y=sin(5x)"));
    auto* plot = qobject_cast<Plot*>(&Graph());
    ASSERT_TRUE(plot);
    QElapsedTimer sinceDrawing;
    sinceDrawing.start();
    // Each finished drawing restarts the timer, so elapsed is the time since the last drawing.
    QObject::connect(plot, &Plot::FinishPloting, plot, [&] { sinceDrawing.restart(); });
    const QSize before = Graph().size();
    window->showMaximized();
    ASSERT_TRUE(WaitFor([&] { return Graph().width() > before.width(); })) << "the window did not grow";
    // the drawings have ended when none came for a while
    ASSERT_TRUE(WaitFor([&] { return sinceDrawing.elapsed() > 1000; }, 20000));
    const QImage shown = userpath::Grab(Graph());
    EXPECT_TRUE(userpath::CurveShown(
        shown, GraphRange(), [](double x) { return std::sin(5 * x); }, RowColour(0)));
    // Redraws at full quality. The picture shown after settling must match it, pixel for pixel,
    // within a grey difference of 8.
    ASSERT_TRUE(plot->RePlot());
    // the same picture, up to the smoothing of an edge here and there
    const QImage full = userpath::Grab(Graph());
    ASSERT_EQ(shown.size(), full.size());
    int unlike = 0;
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x)
            unlike += std::abs(qGray(shown.pixel(x, y)) - qGray(full.pixel(x, y))) > 8;
    EXPECT_EQ(unlike, 0) << "the graph shows a coarser picture than its own quality";
}

// The numbers of the axes lie wholly inside the graph and none lies under the buttons over its
// corners: the numbers' ink (the picture with numbers against the one without) keeps clear of both.
TEST_F(MainWindowUserPath, TheGraphsNumbersAreWholeAndClearOfItsButtons) {
    // The first click on Numbers must change the picture, giving the picture without numbers. The
    // second click turns them back on.
    ClickRibbonTab(QStringLiteral("View"));
    QAbstractButton* numbers = userpath::VisibleButton(*window, QStringLiteral("Numbers"));
    ASSERT_TRUE(numbers);
    const QImage withNumbers = userpath::SteadyGrab(Graph());
    Click(*numbers);
    ASSERT_TRUE(userpath::PictureChanges(Graph(), withNumbers));
    const QImage without = userpath::SteadyGrab(Graph());
    Click(*numbers);
    ASSERT_EQ(withNumbers.size(), without.size());

    std::vector<QRect> buttons;
    // Each button's place is mapped from global coordinates into the graph's, then scaled by the
    // grab's device pixel ratio to match image pixels.
    for (const char* name : {"btnSetting", "btnFullScreen", "btnLock"}) {
        auto* button = userpath::VisibleChild<QToolButton>(*window, QLatin1String(name));
        ASSERT_TRUE(button);
        const QRect place(Graph().mapFromGlobal(button->mapToGlobal(QPoint(0, 0))), button->size());
        buttons.push_back(QRect(place.topLeft() * withNumbers.devicePixelRatio(),
                                place.size() * withNumbers.devicePixelRatio()));
    }
    int ink = 0;
    for (int y = 0; y < withNumbers.height(); ++y) {
        for (int x = 0; x < withNumbers.width(); ++x) {
            // Pixels that differ between the two pictures are the numbers' ink.
            if (withNumbers.pixel(x, y) == without.pixel(x, y)) continue;
            ++ink;
            // Ink on the outermost row or column means a number runs past the graph's edge.
            const bool onEdge =
                x == 0 || y == 0 || x == withNumbers.width() - 1 || y == withNumbers.height() - 1;
            EXPECT_FALSE(onEdge) << "a number is cut at " << x << "," << y;
            for (const QRect& button : buttons)
                EXPECT_FALSE(button.contains(x, y)) << "a number lies under a button at " << x << "," << y;
            // Stops at the first failure instead of reporting every ink pixel.
            if (HasFailure()) return;
        }
    }
    // Requires more than 200 ink pixels, so a graph that drew no numbers at all cannot pass.
    EXPECT_GT(ink, 200);  // the other numbers are drawn
}

TEST_F(MainWindowUserPath, MoveToShowsItsDialogWhoseEnterMovesTheRow) {
    AddRows(3);
    for (int i = 0; i < 3; ++i)
        TypeFormula(i, QStringLiteral("y=x+%1").arg(i + 1));
    ChooseFromRowMenu(0, QStringLiteral("Move To..."));
    QWidget* dialog = userpath::WaitForTopLevel(QStringLiteral("frmMoveTo"));
    ASSERT_TRUE(dialog) << "no move dialog";
    ASSERT_TRUE(userpath::WaitActive(*dialog));
    EXPECT_TRUE(userpath::InsideScreen(*dialog));
    // The dialog holds the keyboard as it opens, so the 3 goes straight into its number box. The
    // expected order shows rows 1 and 3 exchanged, with row 2 staying.
    ASSERT_TRUE(Type(QStringLiteral("3")));
    ASSERT_TRUE(Press(Qt::Key_Return));
    EXPECT_TRUE(WaitFor([&] {
        return Formulas() == QStringList{"y=x+3", "y=x+2", "y=x+1"};
    })) << Formulas().join(' ').toStdString();
}

TEST_F(MainWindowUserPath, ThePointListEditorTakesTypedPointsAndComesBackToTheFrontWhenAskedAgain) {
    ChooseFromRowMenu(0, QStringLiteral("Add Points"));
    QPointer<QWidget> editor = userpath::WaitForTopLevel(QStringLiteral("frmAddPoint"));
    ASSERT_TRUE(editor);
    ASSERT_TRUE(userpath::WaitActive(*editor));
    EXPECT_TRUE(userpath::InsideScreen(*editor));

    // The user moves it aside, goes back to the main window and chooses the same command again: the
    // open editor comes to the front where the user left it, and takes what is typed.
    const auto* growth = editor->findChild<dialogs::GrowAnimation*>();
    ASSERT_TRUE(growth);
    ASSERT_TRUE(WaitFor([&] { return !growth->running(); }));  // the user moves it once it is open
    // An offset of 53,41 from where the editor opened, so a reopen at its first place would show a
    // different corner.
    const QPoint moved = editor->frameGeometry().topLeft() + QPoint(53, 41);
    ASSERT_TRUE(userpath::MoveAsUser(*editor, moved));
    userpath::ActivateAsUser(*window);
    ASSERT_TRUE(userpath::WaitActive(*window));
    // Asking again must bring the same editor (the QPointer is still set) back to the front,
    // active and where it was moved.
    ChooseFromRowMenu(0, QStringLiteral("Add Points"));
    ASSERT_TRUE(editor);
    EXPECT_TRUE(userpath::WaitActive(*editor));
    userpath::Settle();
    EXPECT_EQ(editor->frameGeometry().topLeft(), moved);
    // 1, Tab, 2 fill the first x and y cells, so the row becomes the point list [x,y;1,2].
    ASSERT_TRUE(Type(QStringLiteral("1")));
    ASSERT_TRUE(Press(Qt::Key_Tab));
    ASSERT_TRUE(Type(QStringLiteral("2")));

    QPushButton* ok = userpath::VisibleButton<QPushButton>(*editor, QStringLiteral("Ok"));
    ASSERT_TRUE(ok);
    Click(*ok);
    EXPECT_TRUE(WaitFor([&] { return Formulas() == QStringList{"[x,y;1,2]"}; }))
        << Formulas().join(' ').toStdString();
}

TEST_F(MainWindowUserPath, TheTabulationOfAFormulaShowsItsValuesInBothColumns) {
    TypeFormula(0, QStringLiteral("y=x^2"));
    ChooseFromRowMenu(0, QStringLiteral("Evaluate Points"));
    QWidget* tabulation = userpath::WaitForTopLevel(QStringLiteral("frmPointEvaluator"));
    ASSERT_TRUE(tabulation);
    EXPECT_TRUE(userpath::InsideScreen(*tabulation));
    QPushButton* evaluate = userpath::VisibleButton<QPushButton>(*tabulation, QStringLiteral("Evaluate"));
    ASSERT_TRUE(evaluate);
    Click(*evaluate);
    QWidget* editor = userpath::WaitForTopLevel(QStringLiteral("frmAddPoint"));
    ASSERT_TRUE(editor);
    const auto xs = userpath::VisibleChildren<QLineEdit>(*editor, QStringLiteral("txtPoint_X"));
    const auto ys = userpath::VisibleChildren<QLineEdit>(*editor, QStringLiteral("txtPoint_Y"));
    ASSERT_FALSE(xs.isEmpty());
    ASSERT_EQ(ys.size(), xs.size()) << "the y column is not shown";
    // The tabulation starts at x = -4, so y = x² gives 16.
    EXPECT_EQ(xs[0]->text(), "-4");
    EXPECT_EQ(ys[0]->text(), "16");
    EXPECT_TRUE(userpath::InsideScreen(*editor));
}

TEST_F(MainWindowUserPath, TheRangeDialogRedrawsTheGraphOnItsNewRange) {
    TypeFormula(0, QStringLiteral("y=x"));
    auto* range = window->findChild<QToolButton*>(QStringLiteral("btnSetting"));
    ASSERT_TRUE(range);
    // The expected range is the current one with x max 40, so only the retyped box differs.
    plot::ViewRange wanted = GraphRange();
    wanted.xMax = 40;
    Click(*range);
    QPointer<QWidget> dialog = userpath::WaitForTopLevel(QStringLiteral("frmRange"));
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(userpath::WaitActive(*dialog));
    EXPECT_TRUE(userpath::InsideScreen(*dialog));
    auto* xMax = userpath::VisibleChild<QLineEdit>(*dialog, QStringLiteral("txtXmax"));
    ASSERT_TRUE(xMax);
    Retype(*xMax, QStringLiteral("40"));
    QPushButton* ok = userpath::VisibleButton<QPushButton>(*dialog, QStringLiteral("OK"));
    ASSERT_TRUE(ok);
    Click(*ok);
    EXPECT_TRUE(userpath::ShowsCurve(
        Graph(), wanted, [](double x) { return x; }, RowColour(0)));
    EXPECT_TRUE(WaitFor([&] { return !dialog || !dialog->isVisible(); }));
}

TEST_F(MainWindowUserPath, FullScreenShowsTheGraphAndEscapeGoesBack) {
    TypeFormula(0, QStringLiteral("y=x"));
    auto* button = window->findChild<QToolButton*>(QStringLiteral("btnFullScreen"));
    ASSERT_TRUE(button);
    Click(*button);
    QPointer<QWidget> full = userpath::WaitForTopLevel(QStringLiteral("frmFullScreen"));
    ASSERT_TRUE(full);
    ASSERT_TRUE(userpath::WaitActive(*full));
    EXPECT_TRUE(userpath::InsideScreen(*full));
    // Esc must close the full-screen window and give the keyboard back to the main window.
    ASSERT_TRUE(Press(Qt::Key_Escape));
    EXPECT_TRUE(WaitFor([&] { return !full || !full->isVisible(); })) << "Esc left the full screen open";
    EXPECT_TRUE(userpath::WaitActive(*window));
}

TEST_F(MainWindowUserPath, ThePicturePageSavesThePictureOfTheGraph) {
    TypeFormula(0, QStringLiteral("y=x"));
    OpenBackstageTab(QStringLiteral("Save as picture"));
    QWidget* page = userpath::VisibleChild(*window, QStringLiteral("pageSaveAsPicture"));
    ASSERT_TRUE(page);
    // The user looks at the preview before saving: its drawing has ended.
    QWidget* preview = userpath::VisibleChild<QGraphicsView>(*page, QStringLiteral("previewView"));
    ASSERT_TRUE(preview);
    QImage shown = userpath::Grab(*preview);
    // Polls every 200 ms until two grabs in a row are equal, taken to mean the preview's drawing
    // has ended. A timeout here does not fail the case.
    WaitFor([&] {
        QTest::qWait(200);
        const QImage now = userpath::Grab(*preview);
        // std::exchange stores the new grab and returns the previous one for the comparison.
        return std::exchange(shown, now) == now;
    });
    const QString path = Dir() + QStringLiteral("/graph.png");
    prompt.fileNames = {path};
    QAbstractButton* png = userpath::VisibleChild<QAbstractButton>(*page, QStringLiteral("btnPNG"));
    ASSERT_TRUE(png);
    Click(*png);
    // On failure, reports the file dialogs that were asked for and the first message, to show
    // where saving stopped.
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(path); }))
        << "nothing saved; file dialogs: " << prompt.fileDialogTitles.join(',').toStdString()
        << "; messages: "
        << (prompt.messages.empty() ? std::string() : prompt.messages[0].text.toStdString());
    QImage saved(path);
    EXPECT_FALSE(saved.isNull());
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(MainWindowUserPath, SaveAsOpenAndTheCloseQuestion) {
    TypeFormula(0, QStringLiteral("y=x^3"));
    const QString path = Dir() + QStringLiteral("/cubic.cvp");
    prompt.fileNames = {path};
    QAbstractButton* saveAs = userpath::VisibleButton(*window, QStringLiteral("Save As"));
    ASSERT_TRUE(saveAs);
    Click(*saveAs);
    ASSERT_TRUE(WaitFor([&] { return QFile::exists(path); })) << "nothing saved";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The saved project file holds the formula's text.
    EXPECT_TRUE(file.readAll().contains("y=x^3"));

    TypeFormula(0, QStringLiteral("y=x"));
    // Open asks about the unsaved change first: No drops it, then the file comes back.
    userpath::AnswerBox(QStringLiteral("Unsaved file - [Msg-0006]"),
                        QStringLiteral("Do you want to save changes you made?"), Qt::ALT | Qt::Key_N);
    prompt.fileNames = {path};
    QAbstractButton* open = userpath::VisibleButton(*window, QStringLiteral("Open"));
    ASSERT_TRUE(open);
    Click(*open);
    EXPECT_TRUE(WaitFor([&] { return Formulas() == QStringList{"y=x^3"}; }))
        << Formulas().join(' ').toStdString();

    // Closing with a change asks; Cancel keeps the window.
    TypeFormula(0, QStringLiteral("y=2x"));
    // Cleared so the single message counted below is the close question.
    prompt.messages.clear();
    userpath::AnswerBox(QStringLiteral("Unsaved file - [Msg-0006]"),
                        QStringLiteral("Do you want to save changes you made?"), Qt::Key_Escape);
    userpath::CloseBox(*window);
    EXPECT_TRUE(userpath::BoxesAnswered());
    userpath::Settle();
    ASSERT_EQ(prompt.messages.size(), 1u);
    // The close question offers Yes, No and Cancel. Escape cancels it, so the window stays
    // visible.
    EXPECT_EQ(prompt.messages[0].buttons, platform::PromptButtons::YesNoCancel);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowUserPath, ASampleFromTheGalleryReplacesTheRows) {
    OpenBackstageTab(QStringLiteral("Samples"));
    QWidget* page = userpath::VisibleChild(*window, QStringLiteral("pageSamples"));
    ASSERT_TRUE(page);
    // The first visible button on the Samples page is used as the sample.
    auto* sample = userpath::VisibleChildren<QAbstractButton>(*page).value(0);
    ASSERT_TRUE(sample);
    userpath::AnswerBox(QStringLiteral("Sample Loaded - [Info-0003]"),
                        QStringLiteral("Sample loaded, go back to the main form."), Qt::Key_Return);
    Click(*sample);
    // Waits up to 20 seconds for the sample to load and its box to be answered.
    ASSERT_TRUE(userpath::BoxesAnswered(20000));
    // A freshly loaded sample leaves the document unmodified.
    EXPECT_FALSE(state.document.FileModified());
    QAbstractButton* back = userpath::VisibleChild<QAbstractButton>(*window, QStringLiteral("BackstageBack"));
    ASSERT_TRUE(back);
    Click(*back);
    // A formula containing '=' shows the sample's rows replaced the starting empty row.
    EXPECT_TRUE(WaitFor([&] { return Formulas().join(QString()).contains(QLatin1Char('=')); }))
        << "the sample's rows are not shown: " << Formulas().join('|').toStdString();
}

TEST_F(MainWindowUserPath, TheContactWindowComesBackToTheFrontWhenAskedAgain) {
    ClickRibbonTab(QStringLiteral("Help"));
    QAbstractButton* contact = userpath::VisibleButton(*window, QStringLiteral("Contact"));
    ASSERT_TRUE(contact);
    Click(*contact);
    QPointer<QWidget> shown = userpath::WaitForTopLevel(QStringLiteral("frmContactUS"));
    ASSERT_TRUE(shown);
    ASSERT_TRUE(userpath::WaitActive(*shown));
    EXPECT_TRUE(userpath::InsideScreen(*shown));
    userpath::ActivateAsUser(*window);
    ASSERT_TRUE(userpath::WaitActive(*window));
    Click(*contact);
    QWidget* again = userpath::WaitForTopLevel(QStringLiteral("frmContactUS"));
    ASSERT_TRUE(again);
    EXPECT_TRUE(userpath::WaitActive(*again));
    // Counts visible top-level windows named frmContactUS: the second click must reuse the open
    // window, not add another.
    int shownCount = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        shownCount += top->objectName() == QLatin1String("frmContactUS") && top->isVisible();
    EXPECT_EQ(shownCount, 1);
    userpath::CloseBox(*again);
}

TEST_F(MainWindowUserPath, TheInsertDialogOpensAgainAfterSwitchingAwayAndBack) {
    QPointer<QWidget> first = EnterFormula(0);
    ASSERT_TRUE(first);
    // Another window of the program takes the keyboard: the dialog goes.
    ClickRibbonTab(QStringLiteral("Help"));
    QAbstractButton* contact = userpath::VisibleButton(*window, QStringLiteral("Contact"));
    ASSERT_TRUE(contact);
    Click(*contact);
    QWidget* shown = userpath::WaitForTopLevel(QStringLiteral("frmContactUS"));
    ASSERT_TRUE(shown);
    // The insert dialog goes once the contact window takes the keyboard. After the contact window
    // closes, the row's formula must be enterable again.
    EXPECT_TRUE(WaitFor([&] { return !first || !first->isVisible(); }));
    userpath::CloseBox(*shown);
    ASSERT_TRUE(userpath::WaitActive(*window));
    ClickRibbonTab(QStringLiteral("Home"));
    TypeFormula(0, QStringLiteral("y=5"));
    EXPECT_EQ(Formulas(), QStringList{"y=5"});
}

// A dialog that refuses what was typed says why in a box; once the user has read it the dialog is
// still there with the typing, takes the keyboard again, and goes on with a mended entry.
TEST_F(MainWindowUserPath, MoveToKeepsItsDialogAndNumberAfterSayingTheNumberIsInvalid) {
    AddRows(2);
    TypeFormula(0, QStringLiteral("y=x+1"));
    TypeFormula(1, QStringLiteral("y=x+2"));
    ChooseFromRowMenu(0, QStringLiteral("Move To..."));
    QPointer<QWidget> dialog = userpath::WaitForTopLevel(QStringLiteral("frmMoveTo"));
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(userpath::WaitActive(*dialog));
    auto* number = userpath::VisibleChild<QLineEdit>(*dialog, QStringLiteral("txtMoveTo"));
    ASSERT_TRUE(number);
    // There are only two rows, so 7 is refused with a box.
    ASSERT_TRUE(Type(QStringLiteral("7")));
    userpath::AnswerBox(QStringLiteral("Invalid Move to [Msg-0005]"),
                        QStringLiteral("Invalid Function Number."), Qt::Key_Return);
    ASSERT_TRUE(Press(Qt::Key_Return));
    ASSERT_TRUE(userpath::BoxesAnswered());
    // The dialog must outlive its box, keep the 7, and hold the keyboard so that Ctrl+A and 2
    // retype it.
    ASSERT_TRUE(dialog && userpath::WaitActive(*dialog)) << "the dialog went with its box";
    EXPECT_EQ(number->text(), "7");
    ASSERT_TRUE(Press(Qt::Key_A, Qt::ControlModifier));
    ASSERT_TRUE(Type(QStringLiteral("2")));
    ASSERT_TRUE(Press(Qt::Key_Return));
    EXPECT_TRUE(WaitFor([&] {
        return Formulas() == QStringList{"y=x+2", "y=x+1"};
    })) << Formulas().join(' ').toStdString();
}

TEST_F(MainWindowUserPath, TheInsertDialogKeepsItsFormulaAfterSayingItFoundNoDerivative) {
    QPointer<QWidget> dialog = EnterFormula(0);
    ASSERT_TRUE(dialog);
    // An unclosed bracket, which makes the Derivative button answer with an error box.
    ASSERT_TRUE(Type(QStringLiteral("y=(x")));
    auto* formula = userpath::VisibleChild<platform::MathEdit>(*dialog, QStringLiteral("mthStandard"));
    ASSERT_TRUE(formula);
    const QString typed = formula->text();
    // The bar's buttons show once the dialog has grown open; the click waits for that.
    QToolButton* derivative = nullptr;
    // Found by text. If several buttons have that text, the last one found is taken.
    for (QToolButton* button : dialog->findChildren<QToolButton*>())
        if (button->text() == QLatin1String("Derivative")) derivative = button;
    ASSERT_TRUE(derivative);
    userpath::AnswerBox(QStringLiteral("[Derivative Error - [Err-0008]"),
                        QStringLiteral("Could Not Derivative!"), Qt::Key_Return);
    Click(*derivative);
    ASSERT_TRUE(userpath::BoxesAnswered());
    ASSERT_TRUE(dialog && userpath::WaitActive(*dialog)) << "the dialog went with its box";
    EXPECT_EQ(formula->text(), typed);
    // Closing the bracket gives y=(x), which is then drawn as y = x.
    ASSERT_TRUE(Type(QStringLiteral(")")));
    ASSERT_TRUE(Press(Qt::Key_Return));
    EXPECT_TRUE(WaitFor([&] { return !dialog || !dialog->isVisible(); }));
    EXPECT_EQ(Formula(0)->text(), "y=(x)");
    EXPECT_TRUE(userpath::ShowsCurve(
        Graph(), GraphRange(), [](double x) { return x; }, RowColour(0)));
}

// The range dialog refuses a range without width by marking its boxes, with no box to answer: the
// dialog stays with the typing, and the mended range is drawn.
TEST_F(MainWindowUserPath, TheRangeDialogKeepsARefusedRangeForMending) {
    TypeFormula(0, QStringLiteral("y=x"));
    plot::ViewRange wanted = GraphRange();
    // After -30 is refused, the dialog must stay active with -30 still in the box. A retyped 30
    // must then be applied and drawn.
    wanted.xMax = 30;
    auto* button = window->findChild<QToolButton*>(QStringLiteral("btnSetting"));
    ASSERT_TRUE(button);
    Click(*button);
    QPointer<QWidget> dialog = userpath::WaitForTopLevel(QStringLiteral("frmRange"));
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(userpath::WaitActive(*dialog));
    auto* xMax = userpath::VisibleChild<QLineEdit>(*dialog, QStringLiteral("txtXmax"));
    QPushButton* ok = userpath::VisibleButton<QPushButton>(*dialog, QStringLiteral("OK"));
    ASSERT_TRUE(xMax && ok);
    Retype(*xMax, QStringLiteral("-30"));
    Click(*ok);
    ASSERT_TRUE(userpath::WaitActive(*dialog)) << "the dialog went with a refused range";
    EXPECT_EQ(xMax->text(), "-30");
    Retype(*xMax, QStringLiteral("30"));
    Click(*ok);
    EXPECT_TRUE(userpath::ShowsCurve(
        Graph(), wanted, [](double x) { return x; }, RowColour(0)));
}

TEST_F(MainWindowUserPath, ThePicturePageKeepsItsPlaceAfterSayingTheWidthIsTooLarge) {
    TypeFormula(0, QStringLiteral("y=x"));
    OpenBackstageTab(QStringLiteral("Save as picture"));
    QWidget* page = userpath::VisibleChild(*window, QStringLiteral("pageSaveAsPicture"));
    ASSERT_TRUE(page);
    auto* width = userpath::VisibleChild<QLineEdit>(*page, QStringLiteral("txtWidth"));
    auto* ok = userpath::VisibleChild<QAbstractButton>(*page, QStringLiteral("btnOK"));
    ASSERT_TRUE(width && ok);
    // A width of 99999 is refused with a box. After the box the page stays shown, the width box is
    // reset to 20, and the unit stays cm.
    Retype(*width, QStringLiteral("99999"));
    userpath::AnswerBox(QStringLiteral("Msg - [0002]"), QStringLiteral("The Largest Width Length is: 50 cm"),
                        Qt::Key_Return);
    Click(*ok);
    ASSERT_TRUE(userpath::BoxesAnswered());
    ASSERT_TRUE(userpath::WaitActive(*window));
    EXPECT_TRUE(page->isVisible()) << "the picture page went with its box";
    EXPECT_EQ(width->text(), "20");
    EXPECT_EQ(userpath::VisibleChild<QComboBox>(*page, QStringLiteral("cmbScaleWidth"))->currentText(), "cm");
}
