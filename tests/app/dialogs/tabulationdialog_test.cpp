/*
 * Tests the tabulation dialog that a function row opens. Its From, To and Step boxes recount the
 * points on every change. Its buttons either hand a tabulation request or the row's number to a
 * callback, or close doing nothing. The fixture puts a formula into a recording rows object at the
 * wanted row and evaluates it with an evaluator over stored parameters. Each dialog is made with
 * new and no parent and watched through QPointer, because a closing dialog is deleted later;
 * Settle delivers those deferred deletes.
 */
#include "app/dialogs/tabulationdialog.h"

#include "app/core/parametervalues.h"
#include "app/core/windowevaluator.h"
#include "platform/mathedit/mathedit.h"
#include "tests/app/dialogs/nestedboxprompt.h"
#include "tests/app/dialogs/recordingfunctionrows.h"
#include "tests/support/enterpresses.h"
#include "tests/support/scripted_prompt.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using dialogs::TabulationDialog;

struct TabulationDialogTest : testing::Test {
    // Collects the message boxes the dialog would show, with title, text and icon.
    ScriptedPrompt prompt;
    RecordingFunctionRows rows;
    core::ParameterValues parameters;
    // Reads names from parameters, so a value stored there lets a formula using that name
    // evaluate.
    core::WindowEvaluator evaluator{parameters};
    // Whatever the dialog handed on: a tabulation request, or the row number for the point list
    // editor.
    std::vector<dialogs::PointListParameter> opened;

    QPointer<TabulationDialog> Open(const QString& formula, int row = 0) {
        // The rows object starts with one empty row; padding lets a dialog open on any row number.
        while (rows.texts.size() <= row)
            rows.texts << QString();
        rows.texts[row] = formula;
        return new TabulationDialog(row, rows, evaluator,
                                    [this](const dialogs::PointListParameter& p) { opened.push_back(p); });
    }
    // Only deferred deletes are delivered, so dialogs that closed are deleted and a QPointer to
    // them goes null.
    static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(TabulationDialogTest, CountFollowsTheBoxesAndTurnsRedOutsideOneToFifty) {
    QPointer<TabulationDialog> dialog = Open(QStringLiteral("y=sin(x)"));
    // The title counts rows from 1 while the dialog's row counts from 0.
    EXPECT_EQ(dialog->windowTitle(), "Point Evaluator - Row 1");
    EXPECT_EQ(dialog->countLabel()->text(), "Number of points: 17");
    EXPECT_FALSE(dialog->countRefused());
    // The labels below follow (To − From) / Step rounded down, plus one: −4 to 4 by −0.5 gives −16
    // + 1 = −15, 4 to −4 by −0.5 gives 16 + 1 = 17, 0 to 49 by 1 gives 50. A count below 1 or
    // above 50 is refused, so 51 and −15 are red; a Step of "pi" or 0 keeps the last label but is
    // refused as well.
    struct Case {
        const char* from;
        const char* to;
        const char* step;
        const char* label;
        bool refused;
    };
    // The boxes are written From, To, Step, and every change counts again.
    const Case cases[] = {
        {"0", "50", "1", "Number of points: 51", true},
        {"0", "49", "1", "Number of points: 50", false},
        {"-pi", "pi", "pi", "Number of points: 7", true},  // a step that is no number: the text stays
        {"0", "2*pi", "1", "Number of points: 7", false},
        {"-4", "4", "-0.5", "Number of points: -15", true},
        {"4", "-4", "-0.5", "Number of points: 17", false},
        {"0", "1", "0", "Number of points: -1", true},     // the count of step -0.5 stays
        {"zz+", "3", " 1", "Number of points: 4", false},  // a From that fails counts as 0
    };
    for (const Case& c : cases) {
        // Each setText recounts with the other two boxes as they stand, so an earlier case's
        // values take part until they are overwritten.
        dialog->fromBox()->setText(QString::fromLatin1(c.from));
        dialog->toBox()->setText(QString::fromLatin1(c.to));
        dialog->stepBox()->setText(QString::fromLatin1(c.step));
        EXPECT_EQ(dialog->countLabel()->text(), c.label) << c.from << " " << c.to << " " << c.step;
        EXPECT_EQ(dialog->countRefused(), c.refused) << c.from << " " << c.to << " " << c.step;
        // A refused count is drawn pure red, an accepted one black.
        EXPECT_EQ(dialog->countLabel()->palette().color(QPalette::WindowText),
                  c.refused ? QColor(255, 0, 0) : QColor(Qt::black));
    }
    Settle();
}

// Enter from the keypad in any box evaluates, as Return does; Shift+Enter does not.
TEST_F(TabulationDialogTest, KeypadEnterEvaluatesAndShiftEnterDoesNot) {
    QPointer<TabulationDialog> dialog = Open(QStringLiteral("y=x"));
    dialog->show();
    QApplication::setActiveWindow(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    // Focus in the Step box shows the keys work from a box other than the first.
    dialog->stepBox()->setFocus();
    enterpresses::PressShiftedEnters(QApplication::focusWidget());
    EXPECT_TRUE(opened.empty());
    // closing() tells whether the dialog has begun to close after handing on a request.
    EXPECT_FALSE(dialog->closing());
    enterpresses::PressKeypadEnter(QApplication::focusWidget());
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_TRUE(dialog->closing());
    Settle();
}

TEST_F(TabulationDialogTest, EvaluateRefusesARedCountAndOtherwiseHandsTheRequestToTheEditor) {
    QPointer<TabulationDialog> dialog = Open(QStringLiteral("y=sin(x)"), 2);
    // To is set before From and Step, so the count reached is 0 to 50 by 1, 51 points, over the
    // limit.
    dialog->toBox()->setText(QStringLiteral("50"));
    dialog->fromBox()->setText(QStringLiteral("0"));
    dialog->stepBox()->setText(QStringLiteral("1"));
    dialog->evaluateButton()->click();
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].title, "Point Evaluator - [Msg-0008]");
    // A red count gives a warning and keeps the dialog open with nothing handed on.
    EXPECT_EQ(prompt.messages[0].text, "Number of point must be 50 or less.");
    EXPECT_EQ(prompt.messages[0].icon, platform::PromptIcon::Warning);
    EXPECT_FALSE(dialog->closing());
    EXPECT_TRUE(opened.empty());

    dialog->toBox()->setText(QStringLiteral("2*pi"));
    dialog->evaluateButton()->click();
    ASSERT_EQ(opened.size(), 1u);
    const auto* request = std::get_if<core::TabulationRequest>(&opened[0]);
    ASSERT_TRUE(request);
    // Fields joined by semicolons: the row, the right side, the left side, From, To and Step, with
    // 2*pi written out as a number.
    EXPECT_EQ(core::TabulationRequestText(*request), "2;sin(x);y;0;6.28318530717958;1");
    EXPECT_TRUE(dialog->closing());
    Settle();
}

// A formula with a name nothing gives a value to is not tabulated as if the name were 0: the message
// names it and the dialog stays open.
TEST_F(TabulationDialogTest, EvaluateRefusesAFormulaWithAnUnknownName) {
    // Only a is given a value; q, b and floor stay unknown.
    parameters.Store("a", "2");
    const struct {
        const char* formula;
        const char* said;
    } cases[] = {
        {"y=q*x+1", "The formula cannot be tabulated: unknown name \"q\"."},
        {"y=floor(x)", "The formula cannot be tabulated: unknown function \"floor\"."},
        {"y=b*x", "The formula cannot be tabulated: unknown name \"b\"."},
    };
    for (const auto& c : cases) {
        prompt.messages.clear();
        QPointer<TabulationDialog> dialog = Open(QString::fromUtf8(c.formula));
        dialog->evaluateButton()->click();
        ASSERT_EQ(prompt.messages.size(), 1u) << c.formula;
        EXPECT_EQ(prompt.messages[0].title, "Point Evaluator");
        EXPECT_EQ(prompt.messages[0].text, c.said);
        EXPECT_FALSE(dialog->closing());
        // The refused dialog stays open, so it is deleted here before the next case opens another.
        delete dialog;
    }
    EXPECT_TRUE(opened.empty());
    QPointer<TabulationDialog> dialog = Open(QStringLiteral("y=a*x"));
    dialog->evaluateButton()->click();
    EXPECT_EQ(opened.size(), 1u);
    Settle();
}

// The window system closing the dialog while one of its boxes is up hides it; it goes once the box
// has gone, and nothing is tabulated.
TEST_F(TabulationDialogTest, ClosedWhileItsBoxIsUpItGoesOnceTheBoxHasGone) {
    // Shows each message box through its whileUp hook, which runs while the box is up.
    NestedBoxPrompt boxes;
    const struct {
        const char* formula;
        const char* step;
        const char* title;
    } cases[] = {
        {"y=sin(x)", "0", "Point Evaluator - [Msg-0008]"},
        {"y=q*x", "1", "Point Evaluator"},
    };
    // A Step of 0 brings up the count box, the unknown q the name box; both times the dialog is
    // closed while the box is up.
    for (const auto& c : cases) {
        boxes.messages.clear();
        QPointer<TabulationDialog> dialog = Open(QString::fromLatin1(c.formula));
        dialog->show();
        dialog->stepBox()->setText(QString::fromLatin1(c.step));
        boxes.whileUp = [&] { dialog->close(); };
        dialog->evaluateButton()->click();
        ASSERT_EQ(boxes.messages.size(), 1u) << c.formula;
        EXPECT_EQ(boxes.messages[0].title, c.title);
        ASSERT_TRUE(dialog) << c.formula;
        // Closed during the box, the dialog is only hidden and marked closing; it still exists
        // until the deferred delete.
        EXPECT_TRUE(dialog->isHidden()) << c.formula;
        EXPECT_TRUE(dialog->closing()) << c.formula;
        Settle();
        // After Settle the dialog has been deleted.
        EXPECT_FALSE(dialog) << c.formula;
    }
    EXPECT_TRUE(opened.empty());
}

// Unlike the insert and move dialogs, the dialog and the point list editor it opens stay open while
// the user works in another window of the program. The offscreen platform reports no activation, so
// the test raises the application's report itself.
TEST_F(TabulationDialogTest, ItAndThePointListEditorStayOpenWhileAnotherWindowIsActive) {
    QWidget main;
    main.show();
    // The tabulation dialog and a point list editor on the same rows, checked the same way.
    const QPointer<QDialog> popups[] = {Open(QStringLiteral("y=x")).data(),
                                        new dialogs::PointListEditor(rows, evaluator)};
    for (const QPointer<QDialog>& popup : popups) {
        const std::string name = popup->objectName().toStdString();
        popup->show();
        // Focus goes to the popup and then to the main window, as when the user clicks elsewhere
        // in the program.
        emit qGuiApp->focusWindowChanged(popup->windowHandle());
        emit qGuiApp->focusWindowChanged(main.windowHandle());
        Settle();
        ASSERT_TRUE(popup) << name;
        EXPECT_TRUE(popup->isVisible()) << name;
        // Neither closed itself, so the test deletes it.
        delete popup;
    }
}

TEST_F(TabulationDialogTest, TableOpensTheEditorOnTheRowAndARowThatWentOpensNothing) {
    QPointer<TabulationDialog> dialog = Open(QStringLiteral("y=x"), 1);
    dialog->tableButton()->click();
    ASSERT_EQ(opened.size(), 1u);
    // Table hands on the dialog's row as an int rather than a request.
    EXPECT_EQ(std::get<int>(opened[0]), 1);
    EXPECT_TRUE(dialog->closing());

    dialog = Open(QStringLiteral("y=x"), 1);
    // Removing the last text takes row 1 away, so the dialog's row no longer exists and neither
    // button hands anything on.
    rows.texts.removeLast();
    dialog->evaluateButton()->click();
    dialog = Open(QStringLiteral("y=x"), 1);
    rows.texts.removeLast();
    dialog->tableButton()->click();
    // Still only the row from the first Table click.
    EXPECT_EQ(opened.size(), 1u);
    Settle();
}

TEST_F(TabulationDialogTest, ShowsTheFormulaWithoutItsConditionReadAfreshOnActivation) {
    QPointer<TabulationDialog> dialog = Open(QStringLiteral("declare(y=x^2,domain(x,0,5,0))"));
    // The declare wrapper and its domain condition are stripped; only the equation shows.
    EXPECT_EQ(dialog->equation()->text(), "y=x^2");
    rows.texts[0] = QStringLiteral("y=2q..symb");
    QEvent activate(QEvent::WindowActivate);
    // On activation the row's text is read again and shown as it stands.
    QCoreApplication::sendEvent(dialog, &activate);
    EXPECT_EQ(dialog->equation()->text(), "y=2q..symb");
    dialog->cancelButton()->click();
    EXPECT_TRUE(dialog->closing());
    // Cancel closes without handing anything on.
    EXPECT_TRUE(opened.empty());
    Settle();
}

}  // namespace
