/*
 * Tests the equation insert dialog. The dialog loads one field of the main window, chosen by kind
 * and index, into a linear text box and a formula editor that are kept in step, and writes it back
 * on Insert. The fields are a row, an inequality, a parametric formula or a 3D field. A recording
 * target notes every write and every focus hand-back as a string, and a scripted prompt records
 * the message boxes the dialog raises. Each test opens a dialog and drives it through keys,
 * commands or setText, then flushes deferred deletes to see whether it closed.
 */
#include "app/dialogs/insertdialog.h"

#include "app/core/viewswitchcommands.h"
#include "app/dialogs/growth.h"
#include "app/dialogs/inserttarget.h"
#include "app/dialogs/invalidbox.h"
#include "app/dialogs/popupcloser.h"
#include "platform/mathedit/formulalength.h"
#include "platform/mathedit/mathedit.h"
#include "tests/app/dialogs/nestedboxprompt.h"
#include "tests/app/dialogs/recordingfunctionrows.h"
#include "tests/support/enterpresses.h"
#include "tests/support/scripted_prompt.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <QToolBar>
#include <QWindow>
#include <tuple>

#include <gtest/gtest.h>

#include <functional>

namespace {

using dialogs::InsertDialog;
using dialogs::InsertFocus;

// The window's fields: writes recorded as "kind:field:text", focus moves as "focus:n".
class RecordingInsertTarget : public RecordingRowsOf<dialogs::InsertTarget> {
  public:
    // Per relation, indexed 0 and 1: the operator shown and the right side.
    QString operators[2] = {">", "<="};
    QString relations[2] = {"x", "x^2"};
    QString parametric[2] = {"cos(t)", "sin(t)"};  // x, y
    QString surface[5] = {"z=x+y", "2*q..symb", "u", "u*v", "u+v"};
    // Set by the tests that run the derivative command; GetDerivative hands the equation straight
    // to it.
    std::function<std::optional<QString>(const QString&)> derivative;

    QString InequalityOperator(int relation) const override { return operators[relation]; }
    QString InequalityText(int relation) const override { return relations[relation]; }
    void WriteInequality(int relation, const QString& op, const QString& markup) override {
        // Kind 1, the relation, then the operator and the markup split by a bar, for example
        // 1:0:>|x+1, so the two are checked separately.
        writes << QStringLiteral("1:%1:%2|%3").arg(relation).arg(op, markup);
    }
    // True means x and reads element 0.
    QString ParametricText(bool x) const override { return parametric[x ? 0 : 1]; }
    void WriteParametric(bool x, const QString& markup) override {
        // Kind 2, then x or y, then the markup.
        writes << QStringLiteral("2:%1:%2").arg(x ? "x" : "y", markup);
    }
    // Surface fields are numbered from 1, so field n reads surface[n - 1].
    QString SurfaceText(int field) const override { return surface[field - 1]; }
    void WriteSurface(int field, const QString& markup) override {
        // Kind 3, the field number from 1, then the markup.
        writes << QStringLiteral("3:%1:%2").arg(field).arg(markup);
    }
    void Focus(InsertFocus control) override {
        // The focus target is recorded as its InsertFocus number, for example focus:2.
        writes << QStringLiteral("focus:%1").arg(static_cast<int>(control));
    }
    std::optional<QString> GetDerivative(const QString& equation) override { return derivative(equation); }
};

struct InsertDialogTest : testing::Test {
    ScriptedPrompt prompt;
    RecordingInsertTarget target;

    // Open only builds the dialog, without showing or activating it; behaviour that depends on the
    // focus needs OpenActive.
    QPointer<InsertDialog> Open(int kind, int index) { return new InsertDialog(kind, index, target); }
    // A dialog shown and active, its editor holding the focus as after opening.
    QPointer<InsertDialog> OpenActive(int kind, int index) {
        QPointer<InsertDialog> dialog = Open(kind, index);
        dialog->show();
        QApplication::setActiveWindow(dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        // The focus is set explicitly so that the editor leads, as it would after a real open.
        dialog->standardBox()->setFocus();
        return dialog;
    }
    // Opens the dialog, retypes its linear box and presses Enter; the writes and messages are those
    // of this alone.
    QPointer<InsertDialog> EnterInLinearBox(int kind, int index, const char* typed) {
        target.writes.clear();
        prompt.messages.clear();
        QPointer<InsertDialog> dialog = OpenActive(kind, index);
        dialog->linearBox()->setFocus();
        // Ctrl+A selects everything, so the typed text replaces the loaded formula.
        QTest::keyClick(dialog->linearBox(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dialog->linearBox(), QString::fromUtf8(typed));
        // Return in the linear box is what attempts the insert.
        QTest::keyClick(dialog->linearBox(), Qt::Key_Return);
        return dialog;
    }
    static QString Linear(const InsertDialog& dialog) { return dialog.linearBox()->text(); }
    static QString Standard(const InsertDialog& dialog) { return dialog.standardBox()->text(); }
    // Closing defers the deletion; flushing deferred deletes lets a QPointer show whether the
    // dialog went.
    static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(InsertDialogTest, LoadsTheFieldOfEveryKindAndIndex) {
    // Rows 0 to 2 hold a formula with the q..symb symbol, a point list and a declare clause; index
    // 7 lies past them.
    target.texts = QStringList{"y=2q..symb", "[x,y;1,2]", "declare(y=x,domain(x,0,1,1))"};
    struct Case {
        int kind;
        int index;
        const char* linear;
        const char* standard;
        bool commandsShown;
        bool derivative;
    };
    const Case cases[] = {
        {0, 0, "y=2theta", "y=2q..symb", true, true},
        {0, 1, "[x,y;1,2]", "[x,y;1,2]", true, false},                       // no derivative of a point list
        {0, 2, "y=x;0<=x<=1", "declare(y=x,domain(x,0,1,1))", true, false},  // nor of a declare clause
        {0, 7, "", "", true, true},                                          // no such row
        {1, 0, "y>x", "y>x", false, true},
        {1, 1, "y<=x^2", "y<=x^2", false, true},
        {1, 5, "y<=x^2", "y<=x^2", false, true},  // any index but 0 is the second relation
        {2, 1, "x=cos(t)", "x=cos(t)", false, true},
        {2, 2, "y=sin(t)", "y=sin(t)", false, true},
        {3, 1, "z=x+y", "z=x+y", false, true},
        {3, 2, "2*theta", "2*q..symb", false, true},
        {3, 5, "u+v", "u+v", false, true},
        {3, 6, "", "", false, true},
        {4, 0, "", "", true, true},  // no such kind: nothing loaded
    };
    for (const Case& c : cases) {
        QPointer<InsertDialog> dialog = Open(c.kind, c.index);
        const QString what = QStringLiteral("kind %1 index %2").arg(c.kind).arg(c.index);
        // The linear box shows q..symb as theta and shows a declare clause in its formula;range
        // form.
        EXPECT_EQ(Linear(*dialog), c.linear) << what.toStdString();
        EXPECT_EQ(Standard(*dialog), c.standard) << what.toStdString();
        // The cursor is left at the end of the loaded text.
        EXPECT_EQ(dialog->linearBox()->cursorPosition(), Linear(*dialog).size());
        // Only kind 0 and an unknown kind show the point and derivative commands.
        for (int id : {dialogs::kDerivativeCommand, dialogs::kCartesianPoints, dialogs::kPolarPoints})
            EXPECT_EQ(dialog->command(id)->isVisible(), c.commandsShown) << what.toStdString() << " " << id;
        // A hidden command is disabled too.
        EXPECT_EQ(dialog->command(dialogs::kDerivativeCommand)->isEnabled(), c.derivative && c.commandsShown)
            << what.toStdString();
        EXPECT_EQ(dialog->windowTitle(), "Insert your equation/point");
        delete dialog;
    }
}

TEST_F(InsertDialogTest, TheBoxWithTheFocusLeadsAndARefusedLinearTextTurnsRedLeavingTheEditor) {
    target.texts[0] = "y=x";
    QPointer<InsertDialog> dialog = OpenActive(0, 0);
    // The editor leads: what is typed there is converted into the linear box.
    ASSERT_TRUE(dialog->standardBox()->hasFocus());
    QTest::keyClicks(dialog->standardBox(), "+q..symb");
    EXPECT_EQ(Standard(*dialog), "y=x+q..symb");
    EXPECT_EQ(Linear(*dialog), "y=x+theta");

    // From here the linear box leads, and each text set there is converted into the editor.
    dialog->linearBox()->setFocus();
    struct Case {
        const char* typed;
        const char* standard;
        bool refused;
    };
    const Case cases[] = {
        {"y=2x", "y=2*x", false},
        {"y=x;", "y=2*x", true},  // cut short: nothing to show, the editor keeps its formula
        {"y=x;x", "y=2*x", true},
        {"y=x;0<x<1", "declare(y=x,domain(x,0,1,0))", false},
        {"y=(x", "declare(y=x,domain(x,0,1,0))", true},  // the editor could not typeset it
        {"command==>[showaxis]", "command==>[showaxis]", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        // setText alone triggers the conversion; no key press is needed.
        dialog->linearBox()->setText(c.typed);
        EXPECT_EQ(Standard(*dialog), c.standard) << c.typed;
        // A refused text leaves the editor on its last accepted formula and marks the linear box
        // as refused.
        EXPECT_EQ(dialog->linearRefused(), c.refused) << c.typed;
        EXPECT_EQ(Linear(*dialog), c.typed);  // the linear box keeps what was typed
    }
    // a pasted text longer than any field takes
    dialog->linearBox()->setText(QString(platform::kMaxFormulaLength + 1, QLatin1Char('1')));
    // Past kMaxFormulaLength the editor is emptied rather than kept, unlike the other refusals.
    EXPECT_EQ(Standard(*dialog), "");
    EXPECT_TRUE(dialog->linearRefused());
    delete dialog;
}

TEST_F(InsertDialogTest, GrowsOpenAndFollowsAWiderFormula) {
    QPointer<InsertDialog> dialog = Open(0, 0);
    EXPECT_EQ(dialog->growth().size(), (dialogs::TwipsSize{0, 0}));
    // The default target is 7215 x 5950 twips, and growth starts from zero.
    EXPECT_EQ(dialog->growth().target(), (dialogs::TwipsSize{7215, 5950}));
    // Forty ticks are more than enough to get there; the exact count is not checked.
    for (int i = 0; i < 40; ++i)
        dialog->growth().Tick();
    EXPECT_EQ(dialog->growth().size(), (dialogs::TwipsSize{7215, 5950}));
    EXPECT_FALSE(dialog->growth().running());

    // A formula of 80 terms is wider than the default, so the target widens and the growth starts
    // again.
    dialog->standardBox()->setText(QString("y=") + QString("x+").repeated(80) + "1");
    const dialogs::TwipsSize wide = dialog->growth().target();
    EXPECT_GT(wide.width, 7215);
    EXPECT_TRUE(dialog->growth().running());
    dialog->growth().Tick();
    // One tick moves the width by a step of 230 twips.
    EXPECT_EQ(dialog->growth().size().width, 7215 + 230);
    // With a short formula again, the target falls back to the default.
    dialog->standardBox()->setText("y=x");
    dialog->growth().Tick();
    EXPECT_EQ(dialog->growth().size(), (dialogs::TwipsSize{7215, 5950}));  // shrinks at once
    delete dialog;
}

TEST_F(InsertDialogTest, CancelAndAnotherActiveWindowCloseWithoutWritingAndHandTheFocusBack) {
    // For each kind, the control in the main window that gets the focus back on closing.
    const std::pair<int, InsertFocus> cases[] = {
        {0, InsertFocus::AddButton},
        {1, InsertFocus::FirstInequalityOperator},
        {2, InsertFocus::ThetaMin},
        {3, InsertFocus::SurfaceZoom},
    };
    for (const auto& [kind, focus] : cases) {
        target.writes.clear();
        QPointer<InsertDialog> dialog = Open(kind, 1);
        dialog->cancelButton()->click();
        dialog->Close();  // a second close does nothing more
        EXPECT_TRUE(dialog->closing());
        // Cancel writes nothing but the focus hand-back, and writes it only once despite the
        // second Close.
        EXPECT_EQ(target.writes, QStringList{QStringLiteral("focus:%1").arg(static_cast<int>(focus))})
            << kind;
        Settle();
        EXPECT_FALSE(dialog);
    }

    // Its own message box keeps it open, also as the box goes and the window system activates the
    // main window; the user then activating another window of the program closes it.
    QWidget main;
    main.show();
    QPointer<InsertDialog> dialog = Open(0, 0);
    dialog->show();
    // A window made transient for the dialog counts as the dialog's own message box.
    QWindow box;
    box.setTransientParent(dialog->windowHandle());
    emit qGuiApp->focusWindowChanged(&box);
    // Focus moving into its own box does not count as leaving the dialog.
    EXPECT_FALSE(dialog->closing());
    emit qGuiApp->focusWindowChanged(main.windowHandle());
    EXPECT_FALSE(dialog->closing());
    // Only after the dialog itself was active does a later switch to the main window close it.
    emit qGuiApp->focusWindowChanged(dialog->windowHandle());
    emit qGuiApp->focusWindowChanged(main.windowHandle());
    EXPECT_TRUE(dialog->closing());
    Settle();
}

TEST_F(InsertDialogTest, InsertWritesTheFieldOfEachKindAndCloses) {
    // Two rows, so indexes 0 and 1 exist and 5 does not.
    target.texts = QStringList{"", ""};
    struct Case {
        int kind;
        int index;
        const char* standard;
        QStringList writes;
    };
    const Case cases[] = {
        {0, 1, "y=x^2", {"1:y=x^2", "focus:0", "focus:0"}},
        {1, 1, "y>=x^2", {"1:1:>=|x^2", "focus:2", "focus:1"}},
        {1, 0, "y<=2*x", {"1:0:<=|2*x", "focus:2", "focus:1"}},
        {1, 0, "x+1", {"1:0:>|x+1", "focus:2", "focus:1"}},
        {1, 1, "x+1", {"1:1:<=|x+1", "focus:2", "focus:1"}},  // the relation shown stays
        {2, 1, "x=cos(t)", {"2:x:cos(t)", "focus:3", "focus:3"}},
        {2, 2, "sin(t)", {"2:y:sin(t)", "focus:3", "focus:3"}},
        {3, 4, "u*v", {"3:4:u*v", "focus:4", "focus:4"}},
        {3, 6, "u*v", {"focus:4"}},  // no such 3D field
        {0, 5, "y=x", {"focus:0"}},  // the row went while the dialog was open
    };
    // Each case gives the field's write followed by the focus moves. An inequality typed without a
    // relation takes the target's operator for that relation: > for 0 and <= for 1. A missing
    // field gives only the focus hand-back.
    for (const Case& c : cases) {
        target.writes.clear();
        QPointer<InsertDialog> dialog = Open(c.kind, c.index);
        dialog->standardBox()->setText(c.standard);
        dialog->insertButton()->click();
        EXPECT_EQ(target.writes, c.writes) << c.kind << " " << c.index << " " << c.standard;
        EXPECT_TRUE(dialog->closing());
        Settle();
    }
    QPointer<InsertDialog> dialog = Open(0, 0);
    dialog->standardBox()->setText("y=1");
    // Execute with the insert command writes as the button does; this time the row's text is
    // checked rather than the write log.
    dialog->Execute(dialogs::kInsertCommand);
    EXPECT_EQ(target.texts[0], "y=1");
    Settle();
}

// A formula the field cannot draw is refused with what the field takes; the dialog stays open on
// what the user typed and nothing is written.
TEST_F(InsertDialogTest, WhatCannotBeDrawnIsRefusedAndKeptForEditing) {
    struct Case {
        int kind;
        int index;
        const char* typed;
        const char* takes;
    };
    const Case cases[] = {
        {1, 0, "x>y^2", "An inequality compares y with a formula in x"},
        {1, 1, "y>abc", "An inequality compares y with a formula in x"},
        {1, 0, "y>", "An inequality compares y with a formula in x"},
        {3, 1, "z=sin(x", "This field takes a surface z=, y= or x= a formula of the other two coordinates"},
        {3, 1, "z=foo(x)+y",
         "This field takes a surface z=, y= or x= a formula of the other two coordinates"},
        {3, 5, "u+w", "This field takes a formula in u and v"},
    };
    for (const Case& c : cases) {
        // Enter in the linear box attempts the insert, and each case must raise exactly one
        // message.
        QPointer<InsertDialog> dialog = EnterInLinearBox(c.kind, c.index, c.typed);
        ASSERT_EQ(prompt.messages.size(), 1u) << c.typed;
        EXPECT_EQ(prompt.messages[0].title, "Cannot Draw");
        EXPECT_TRUE(
            prompt.messages[0].text.startsWith(QStringLiteral("\"%1\" cannot be drawn. ").arg(c.typed)))
            << prompt.messages[0].text.toStdString();
        EXPECT_TRUE(prompt.messages[0].text.contains(QString::fromUtf8(c.takes))) << c.typed;
        EXPECT_TRUE(target.writes.isEmpty()) << target.writes.join(' ').toStdString();
        // A refusal leaves the dialog open.
        EXPECT_FALSE(dialog->closing()) << c.typed;
        // The linear box still holds what was typed, for editing.
        EXPECT_EQ(Linear(*dialog), QString::fromUtf8(c.typed));
        // Closed by hand, because the refusal left it open.
        dialog->Close();
        Settle();
    }
}

// A row or parametric formula that reads a name nothing computes or gives a value to is refused with
// that name, and kept for editing; every computed function and a parameter of another row are
// written.
TEST_F(InsertDialogTest, AFormulaWithAnUnknownNameIsRefusedNamingIt) {
    struct Case {
        int kind;
        int index;
        const char* typed;
        const char* problem;  // empty: written
    };
    const Case cases[] = {
        {0, 1, "y=floor(x)", "unknown function \"floor\""},
        {0, 1, "y=max(x,1)", "unknown function \"max\""},
        {0, 1, "y=abs(sinx)", "unknown name \"sinx\""},
        {0, 1, "y=k*x", "unknown name \"k\""},
        {0, 1, "y=a*x", ""},
        {0, 1, "y=cosech(x)+acosech(x)+cosec(x)+acosec(x)+atn(x)", ""},
        {0, 1, "y=nroot(x,3)+xroot(x,3)", ""},
        {0, 1, "a=w", ""},  // a parameter row is no curve
        {2, 1, "x=floor(t)", "unknown function \"floor\""},
        {2, 2, "y=w*t", "unknown name \"w\""},
        {2, 2, "y=cosech(t)+2tsin(t)", ""},
        {1, 0, "y>atn(x)+cosech(x)", ""},
    };
    for (const Case& c : cases) {
        // Row 0 defines the parameter a, so y=a*x is accepted while k and w are unknown.
        target.texts = QStringList{"a=2", "y=x"};
        QPointer<InsertDialog> dialog = EnterInLinearBox(c.kind, c.index, c.typed);
        // An empty problem means the formula must be written without any message.
        if (!*c.problem) {
            EXPECT_TRUE(prompt.messages.empty()) << c.typed << ": " << prompt.messages[0].text.toStdString();
            EXPECT_FALSE(target.writes.isEmpty()) << c.typed;
            Settle();
            continue;
        }
        ASSERT_EQ(prompt.messages.size(), 1u) << c.typed;
        EXPECT_EQ(prompt.messages[0].title, "Cannot Draw");
        // Unlike the previous test, the whole text is fixed: the quoted input, a colon, the
        // problem and a full stop.
        EXPECT_EQ(prompt.messages[0].text,
                  QStringLiteral("\"%1\" cannot be drawn: %2.").arg(c.typed, c.problem));
        EXPECT_TRUE(target.writes.isEmpty()) << target.writes.join(' ').toStdString();
        EXPECT_EQ(Linear(*dialog), QString::fromUtf8(c.typed));
        dialog->Close();
        Settle();
    }
}

// Square brackets are the integer part in every field: typed in the editor, the 3D tab's function and
// an inequality take them.
TEST_F(InsertDialogTest, SquareBracketsAreTheIntegerPartOnTheThreeDTabAndTheInequalityTab) {
    for (const auto& [kind, index, typed, written] :
         {std::tuple{3, 1, "z=[x]+y", "3:1:z=[x]+y"}, std::tuple{1, 0, "y>[x]", "1:0:>|[x]"}}) {
        target.writes.clear();
        prompt.messages.clear();
        QPointer<InsertDialog> dialog = OpenActive(kind, index);
        // The editor has the focus, so the brackets are typed into it rather than into the linear
        // box.
        ASSERT_EQ(QApplication::focusWidget(), dialog->standardBox());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        ASSERT_EQ(Standard(*dialog), QString::fromUtf8(typed));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(prompt.messages.empty()) << typed;
        ASSERT_FALSE(target.writes.isEmpty()) << typed;
        // Only the first write is checked; the focus moves after it are not.
        EXPECT_EQ(target.writes[0], written);
        Settle();
    }
}

// Closed while one of its own boxes is up, the dialog goes once the box has gone and writes
// nothing: the derivative that fails, the formula a field cannot draw.
TEST_F(InsertDialogTest, ClosedWhileItsBoxIsUpItGoesOnceTheBoxHasGone) {
    NestedBoxPrompt boxes;
    // A derivative that always fails, so the first case raises its error box.
    target.derivative = [](const QString&) { return std::optional<QString>(); };
    const std::pair<int, std::function<void(InsertDialog&)>> cases[] = {
        {0,
         [](InsertDialog& dialog) {
             // This formula gets no derivative here, so the error box comes up.
             dialog.standardBox()->setText(QStringLiteral("y=q..symb"));
             dialog.Execute(dialogs::kDerivativeCommand);
         }},
        {1,
         [](InsertDialog& dialog) {
             // y> has no right side, so Insert raises the Cannot Draw box.
             dialog.standardBox()->setText(QStringLiteral("y>"));
             dialog.Execute(dialogs::kInsertCommand);
         }},
    };
    for (const auto& [kind, act] : cases) {
        boxes.messages.clear();
        target.writes.clear();
        QPointer<InsertDialog> dialog = OpenActive(kind, 0);
        // The nested prompt calls this while its box is up, closing the dialog in the middle of
        // the message.
        boxes.whileUp = [&] { dialog->closer().Close(); };
        act(*dialog);
        // Exactly one box came up: the one the dialog was closed from.
        EXPECT_EQ(boxes.messages.size(), 1u) << kind;
        ASSERT_TRUE(dialog) << kind;
        // The dialog hides at once but is deleted only after the box has gone.
        EXPECT_TRUE(dialog->isHidden()) << kind;
        Settle();
        EXPECT_FALSE(dialog) << kind;
        // The closing hands the focus back; no field is written.
        EXPECT_EQ(target.writes.size(), 1) << target.writes.join(' ').toStdString();
        EXPECT_TRUE(target.writes.value(0).startsWith(QLatin1String("focus:"))) << kind;
    }
}

// Retyping a row's formula from the keyboard alone: Ctrl+A, the new formula, Enter; in either box.
TEST_F(InsertDialogTest, EnterInsertsWhatCtrlAAndTypingPutInEitherBox) {
    for (const bool linear : {false, true}) {
        target.texts = QStringList{"y=sin(x)"};
        target.writes.clear();
        QPointer<InsertDialog> dialog = OpenActive(0, 0);
        if (linear) dialog->linearBox()->setFocus();
        QWidget* box = QApplication::focusWidget();
        ASSERT_TRUE(box);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, "y=1/x");
        // Shifted Enter presses must not insert: the row stays unchanged and the dialog stays
        // open.
        enterpresses::PressShiftedEnters(QApplication::focusWidget());
        EXPECT_EQ(target.texts[0], "y=sin(x)") << linear;
        EXPECT_FALSE(dialog->closing()) << linear;
        if (linear) {
            // The linear box is tried with keypad Enter, the editor with Return.
            enterpresses::PressKeypadEnter(QApplication::focusWidget());
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        // That plain Enter inserts the retyped formula and closes the dialog.
        EXPECT_EQ(target.texts[0], "y=1/x") << linear;
        EXPECT_TRUE(dialog->closing()) << linear;
        Settle();
    }
}

TEST_F(InsertDialogTest, TemplatesGoIntoTheEditorAndTheLinearBoxFollowsOnlyFromTheEditor) {
    QPointer<InsertDialog> dialog = OpenActive(0, 0);
    // Each point command, in either of its forms, puts its template into the editor.
    const std::pair<int, const char*> templates[] = {
        {dialogs::kCartesianPoints, "[x,y;,]"},    {dialogs::kPointsXY, "[x,y;,]"},
        {dialogs::kPointsYX, "[y,x;,]"},           {dialogs::kPolarPoints, "[r,q..symb;,]"},
        {dialogs::kPointsRTheta, "[r,q..symb;,]"}, {dialogs::kPointsThetaR, "[q..symb,r;,]"},
    };
    for (const auto& [id, text] : templates) {
        dialog->Execute(id);
        EXPECT_EQ(Standard(*dialog), text) << id;
        // The linear box follows the editor, with q..symb shown as theta.
        EXPECT_EQ(Linear(*dialog), QString(text).replace("q..symb", "theta")) << id;
        // A point list has no derivative, so the command is disabled.
        EXPECT_FALSE(dialog->command(dialogs::kDerivativeCommand)->isEnabled());
    }
    dialog->linearBox()->setFocus();
    dialog->linearBox()->setText("y=x");
    // With the linear box focused, a template still goes into the editor, but the linear box keeps
    // its own text.
    dialog->Execute(dialogs::kPointsYX);
    EXPECT_EQ(Standard(*dialog), "[y,x;,]");
    EXPECT_EQ(Linear(*dialog), "y=x");
    delete dialog;
}

TEST_F(InsertDialogTest, DerivativeReplacesTheRightSideWithRootsRenamedOrTellsItFailed) {
    // Only these two right sides have derivatives; anything else fails.
    target.derivative = [](const QString& equation) -> std::optional<QString> {
        if (equation == "x^2") return QString("2*x");
        if (equation == "sqrt(x)+sqr(x)") return QString("1/(2*sqr(x))+2*x");
        return std::nullopt;
    };
    struct Case {
        const char* formula;
        const char* standard;
        const char* linear;
        bool fails;
    };
    const Case cases[] = {
        {"x^2", "2*x", "2*x", false},
        {"y=x^2", "y=2*x", "y=2*x", false},
        {"y=sqrt(x)+sqr(x)", "y=1/(2*sqrt(x))+2*x", "y=1/(2*sqrt(x))+2*x", false},
        {"y=q..symb", "y=q..symb", "y=q..symb", true},  // the editor text goes into the linear box
    };
    // Only the right side of an equation is differentiated, and sqr( in the returned text becomes
    // sqrt(.
    for (const Case& c : cases) {
        prompt.messages.clear();
        QPointer<InsertDialog> dialog = OpenActive(0, 0);
        dialog->standardBox()->setText(c.formula);
        dialog->Execute(dialogs::kDerivativeCommand);
        EXPECT_EQ(Standard(*dialog), c.standard) << c.formula;
        EXPECT_EQ(Linear(*dialog), c.linear) << c.formula;
        // A failure raises exactly one warning and leaves the editor's formula in place.
        ASSERT_EQ(prompt.messages.size(), c.fails ? 1u : 0u) << c.formula;
        if (c.fails) {
            EXPECT_EQ(prompt.messages[0].title, "[Derivative Error - [Err-0008]");
            EXPECT_EQ(prompt.messages[0].text, "Could Not Derivative!");
            EXPECT_EQ(prompt.messages[0].icon, platform::PromptIcon::Warning);
        }
        EXPECT_FALSE(dialog->closing());
        delete dialog;
    }
}

// The bar: the point lists, the derivative, the view group (the switches' commands in the order of
// the switches, then background and full screen) and Insert, each group after a separator.
TEST_F(InsertDialogTest, TheBarShowsItsCommandsInGroups) {
    QPointer<InsertDialog> dialog = OpenActive(0, 0);
    // The dialog's tool bar, whose actions are listed in order.
    const auto* bar = dialog->findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    QStringList shown;
    for (const QAction* action : bar->actions())
        shown << (action->isSeparator() ? QStringLiteral("|") : action->text());
    EXPECT_EQ(shown,
              (QStringList{"Points", "Polar Points", "|", "Derivative", "|", "Axis", "Grid", "Numbers",
                           "Outer Frame", "Tips", "Transparent Background", "Full Screen", "|", "Insert"}));
    delete dialog;
}

// The show/hide command of a view switch.
int ShowHide(plot::ViewSwitch which) {
    return core::CommandOf(which).insertOption.id;
}

TEST_F(InsertDialogTest, TheViewGroupFlipsTheExecutedCommandAndUnchecksTheRest) {
    QPointer<InsertDialog> dialog = OpenActive(0, 0);
    // The show/hide command ids of the five switches; the one named tips is the Ticks switch.
    const int axis = ShowHide(plot::ViewSwitch::Axes);
    const int grid = ShowHide(plot::ViewSwitch::Grid);
    const int numbers = ShowHide(plot::ViewSwitch::Numbers);
    const int frame = ShowHide(plot::ViewSwitch::Frame);
    const int tips = ShowHide(plot::ViewSwitch::Ticks);
    struct Step {
        int id;
        const char* row;
    };
    // Each step's command and the row text it must put into both boxes; a second full screen puts
    // in nothing.
    const Step steps[] = {
        {grid, "command==>[showgrid]"},
        {grid, "command==>[hidegrid]"},
        {axis, "command==>[showaxis]"},
        {tips, "command==>[showtips]"},  // the axis is unchecked
        {frame, "command==>[showouterframe]"},
        {numbers, "command==>[shownumbers]"},
        {dialogs::kViewBackground, "command==>[transparentbackground]"},
        {dialogs::kViewBackground, "command==>[opaquebackground]"},
        {dialogs::kViewFullScreen, "command==>[enterfullscreen]"},
        {dialogs::kViewFullScreen, ""},
    };
    // Every command of the view group; after each step only the command just executed may be
    // checked, and only if it was unchecked before.
    const int group[] = {axis, grid, numbers, frame, dialogs::kViewBackground, dialogs::kViewFullScreen,
                         tips};
    for (const Step& step : steps) {
        // Read before executing, because executing flips it.
        const bool wasChecked = dialog->command(step.id)->isChecked();
        dialog->Execute(step.id);
        EXPECT_EQ(Linear(*dialog), step.row) << step.id;
        EXPECT_EQ(Standard(*dialog), step.row) << step.id;
        for (int id : group)
            EXPECT_EQ(dialog->command(id)->isChecked(), id == step.id && !wasChecked) << step.id << " " << id;
    }
    delete dialog;
}

}  // namespace
