/*
 * Checks that every value the project format writes can be changed through the window, and that
 * each such change marks the document modified. ValueRecorder is passed to
 * core::VisitProjectFormat as a visitor. It turns each visited key, and the function rows, into
 * text, so Stored() can take a snapshot of the window's project as a map. The test visits a
 * default ProjectData only to learn the keys in file order. For each key it then clears the
 * modified flag, runs the matching user edit from its table, and compares the flag and the
 * snapshot before and after. Edits run on the state the earlier ones left, so which tab or page is
 * showing depends on that order.
 */
#include "app/core/projectformat.h"
#include "app/dialogs/rangedialog.h"
#include "app/mainwindow/commandids.h"
#include "app/mainwindow/functionrow.h"
#include "app/mainwindow/functionrowlist.h"
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/windowproject.h"
#include "platform/colorpicker/colorpicker.h"
#include "platform/commandbars/commandbars.h"
#include "platform/commandbars/commandcontrol.h"
#include "platform/commandbars/statusbar.h"
#include "platform/commandbars/statuspane.h"
#include "platform/mathedit/mathedit.h"
#include "platform/richtext/richtextbox.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <map>
#include <sstream>
#include <string>

namespace {

using Values = std::map<std::string, std::string>;

// Every value a project file keeps, by key (the function rows under "rows"), as text, and the keys in
// the order of the file.
struct ValueRecorder {
    // Last text seen for each key; a key visited twice keeps only its later value.
    Values values;
    // Every visited key in visiting order, duplicates included; the test loop walks this list.
    std::vector<std::string> keys;
    // Section headers carry no value, so they are ignored.
    void Section(const char*) {}
    template <typename T>
    void Key(core::ProjectKey key, const T& field) {
        std::ostringstream text;
        if constexpr (std::is_same_v<T, QString>) {
            text << field.toStdString();
        } else {
            // Unary plus promotes bool and char-sized fields to int, so they print as digits (true
            // as 1) rather than as a character.
            text << +field;
        }
        values[key.name] = text.str();
        keys.emplace_back(key.name);
    }
    void Rows(const std::vector<core::ProjectRow>& rows) {
        std::ostringstream text;
        for (const core::ProjectRow& row : rows) {
            // One line per row, fields split by '|', so a change to any field of any row, such as
            // one row's colour, alters the single "rows" value.
            text << row.color << '|' << row.markup.toStdString() << '|' << row.options.toStdString() << '|'
                 << row.noteShown << '|' << row.noteRtf.toStdString() << '\n';
        }
        values["rows"] = text.str();
        keys.emplace_back("rows");
    }
};

class ProjectEditsTest : public ShownWindowTest {
  protected:
    Values Stored() {
        ValueRecorder recorder;
        // The window's current project goes through the same visitor pass that supplies the keys,
        // so both snapshots use the same key names.
        const core::ProjectData project = w->project().CollectProject();
        core::VisitProjectFormat(project, recorder);
        return recorder.values;
    }
    template <typename T = QWidget>
    T* Widget(const char* name) {
        return Named<T>(*w, name);
    }
    // The user clicks the input tab at index, or the 3D page's tab.
    static void ClickTab(QTabWidget& tabs, int index) {
        QTabBar* bar = tabs.tabBar();
        // Clicks the centre of the tab's rectangle, so the tab bar sees a mouse press as a user's
        // click would give it.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    void Type(const char* box, const QString& text) {
        auto* edit = Widget<QLineEdit>(box);
        edit->setFocus();
        // Focus and select-all make the typed text replace the box's content: typing "7" leaves
        // "7", not the old text followed by "7".
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    void PickColor(platform::ColorPicker& picker, QColor color) {
        // The colour is queued in the fixture's prompt before the click that asks for one.
        prompt.colors.push_back(color);
        QTest::mouseClick(&picker, Qt::LeftButton);
    }
    void Slide(int pane, int pos) {
        platform::CommandBars& bars = *Bars(*w);
        // Drives the status-bar slider pane with a ThumbTrack notification at pos, as dragging its
        // thumb would.
        bars.notifySliderPane(*bars.statusBar()->pane(pane), platform::ScrollCode::ThumbTrack, pos);
    }
    // Opens the range dialog of the tab shown, types into one box and presses OK.
    void EditRange(dialogs::RangeDialog::Box box, const QString& text) {
        Bars(*w)->findControl(mainwindow::cmd::Range)->click();
        // The dialog is found among the window's children after the Range command opens it; the
        // QPointer becomes null if the dialog is deleted.
        QPointer<dialogs::RangeDialog> dialog = w->findChild<dialogs::RangeDialog*>();
        ASSERT_TRUE(dialog);
        dialog->box(box)->setText(text);
        dialog->okButton()->click();
        // Delivers queued events and pending deferred deletions, so a dialog removed with
        // deleteLater is gone before the next EditRange searches for one.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Each value a project file keeps has an edit of the user that changes it, and each such edit marks
// the project modified, so that closing asks and Save writes it.
TEST_F(ProjectEditsTest, EveryEditOfAValueTheFileKeepsMarksTheProjectModified) {
    using Box = dialogs::RangeDialog::Box;
    QTabWidget& tabs = *Tabs(*w);
    QTabWidget& surfacePages = *Widget<QTabWidget>("Tab_3D");
    // The user goes to the tab of the next edit: that is not the edit looked at.
    auto on = [&](QTabWidget& tabWidget, int index) {
        ClickTab(tabWidget, index);
        // Clearing the flag after the tab click stops a click that itself marks the project from
        // passing for the edit being checked.
        state.document.SetFileModified(false);
    };
    auto math = [&](const char* name, const char* text) { Widget<platform::MathEdit>(name)->setText(text); };
    const std::map<std::string, std::function<void()>> edits = {
        {"[Quality]", [&] { Slide(mainwindow::cmd::PaneQualitySlider, 40); }},
        {"[Thickness]", [&] { Slide(mainwindow::cmd::PaneThicknessSlider, 4); }},
        {"[IntMin]", [&] { Type("mnu_Integral_min", "-3"); }},
        {"[IntMax]", [&] { Type("mnu_Integral_max", "7"); }},
        {"[Plot][xMin]", [&] { EditRange(Box::XMin, "-4"); }},
        {"[Plot][xMax]", [&] { EditRange(Box::XMax, "9"); }},
        {"[Plot][yMin]", [&] { EditRange(Box::YMin, "-8"); }},
        {"[Plot][yMax]", [&] { EditRange(Box::YMax, "5"); }},
        {"[Plot][AxisColor]",
         [&] {
             // Queued before the command asks for a colour, as in PickColor.
             prompt.colors.push_back(QColor(10, 200, 30));
             Bars(*w)->findControl(mainwindow::cmd::AxisColor)->click();
         }},
        {"[Plot][BackColor]",
         [&] {
             prompt.colors.push_back(QColor(250, 250, 200));
             Bars(*w)->findControl(mainwindow::cmd::BackColor)->click();
         }},
        {"[Plot][Lock]", [&] { QTest::mouseClick(Widget<QToolButton>("btnLock"), Qt::LeftButton); }},
        {"[Tab]", [&] { ClickTab(tabs, 2); }},
        {"rows",
         [&] {
             // Moves to input tab 0 and clears the flag, so only the colour pick on row 0's picker
             // is judged.
             on(tabs, 0);
             PickColor(*Rows(*w)->row(0)->colorPicker(), QColor(0, 128, 0));
         }},
        {"[Inq][Two]",
         [&] {
             on(tabs, 1);
             auto* two = Widget<QCheckBox>("chkInequalityTwoEquation");
             two->setFocus();
             // Space on a focused check box toggles it, as a keyboard user would.
             QTest::keyClick(two, Qt::Key_Space);
         }},
        {"[Inq][Op][1]", [&] { Widget<QComboBox>("cmbInequality0")->setCurrentIndex(2); }},
        {"[Inq][Op][2]", [&] { Widget<QComboBox>("cmbInequality1")->setCurrentIndex(2); }},
        {"[Inq][Equ][1]", [&] { math("mthInequality0", "x^2"); }},
        {"[Inq][Equ][2]", [&] { math("mthInequality1", "x-1"); }},
        {"[Inq][Color][Line]",
         [&] { PickColor(*Widget<platform::ColorPicker>("InequalityLineColor"), QColor(1, 2, 3)); }},
        {"[Inq][Color]",
         [&] { PickColor(*Widget<platform::ColorPicker>("mnuInequalityColor"), QColor(4, 5, 6)); }},
        {"[Para][Type]",
         [&] {
             on(tabs, 2);
             Widget<QComboBox>("cmbParametricType")->setCurrentIndex(1);
         }},
        {"[Para][Color]",
         [&] { PickColor(*Widget<platform::ColorPicker>("colrParametric"), QColor(7, 8, 9)); }},
        {"[Para][X]", [&] { math("mthParametricX", "cos(t)"); }},
        {"[Para][Y]", [&] { math("mthParametricY", "sin(t)"); }},
        {"[Para][tMin]", [&] { Type("txtThetaMin", "0"); }},
        {"[Para][tMax]", [&] { Type("txtThetaMax", "3"); }},
        {"[3D][Tab]",
         [&] {
             on(tabs, 3);
             // No reset follows this click on the 3D page's tab, so this click is the edit checked
             // for [3D][Tab].
             ClickTab(surfacePages, 1);
         }},
        {"[3D][Zoom]", [&] { Type("txt3DZoom", "2"); }},
        {"[3D][Grid]", [&] { Widget<QComboBox>("cmb3DGrid")->setCurrentIndex(0); }},
        {"[3D][Function]",
         [&] {
             on(surfacePages, 0);
             math("mth_3D_Function", "z=x*y");
         }},
        {"[3D][Polar]",
         [&] {
             on(surfacePages, 1);
             math("mth_3D_Polar", "r=2");
         }},
        {"[3D][Para][X]",
         [&] {
             on(surfacePages, 2);
             math("mth_3D_Para_x", "x=u");
         }},
        {"[3D][Para][Y]", [&] { math("mth_3D_Para_y", "y=v"); }},
        {"[3D][Para][Z]", [&] { math("mth_3D_Para_z", "z=u*v"); }},
        {"[3D][zMin]", [&] { EditRange(Box::ZMin, "-3"); }},
        {"[3D][zMax]", [&] { EditRange(Box::ZMax, "4"); }},
        {"[3D][yMin]", [&] { EditRange(Box::YMin, "-5"); }},
        {"[3D][yMax]", [&] { EditRange(Box::YMax, "6"); }},
        {"[3D][xMin]", [&] { EditRange(Box::XMin, "-7"); }},
        {"[3D][xMax]", [&] { EditRange(Box::XMax, "8"); }},
        {"[3D][thetaMin]",
         [&] {
             // Returns to 3D page 1 before typing into its boxes; the previous edits left page 2
             // shown.
             on(surfacePages, 1);
             Type("txt_thetaMin", "1");
         }},
        {"[3D][thetaMax]", [&] { Type("txt_thetaMax", "2"); }},
        {"[3D][phiMin]", [&] { Type("txt_phiMin", "1"); }},
        {"[3D][phiMax]", [&] { Type("txt_phiMax", "2"); }},
        {"[3D][uMin]",
         [&] {
             on(surfacePages, 2);
             Type("txt_3D_uMin", "1");
         }},
        {"[3D][uMax]", [&] { Type("txt_3D_uMax", "3"); }},
        {"[3D][vMin]", [&] { Type("txt_3D_vMin", "1"); }},
        {"[3D][vMax]", [&] { Type("txt_3D_vMax", "3"); }},
    };

    // The edits run in the order of the file, each on the state the previous ones left.
    ValueRecorder file;
    // A default-constructed project is visited only for its keys and their file order; its values
    // are not used.
    const core::ProjectData fresh;
    core::VisitProjectFormat(fresh, file);
    for (const std::string& key : file.keys) {
        const auto edit = edits.find(key);
        // A key with no edit fails the test, but the loop goes on, so one run reports every such
        // key.
        if (edit == edits.end()) {
            ADD_FAILURE() << "no edit for " << key;
            continue;
        }
        const Values before = Stored();
        // Cleared right before the edit, so only the edit and not an earlier step can set the
        // flag.
        state.document.SetFileModified(false);
        edit->second();
        EXPECT_TRUE(state.document.FileModified()) << key;
        // The stored text must change as well, so an edit that marks the project without touching
        // this key fails.
        EXPECT_NE(Stored().at(key), before.at(key)) << key << " is not what the edit changes";
    }
    // The prompt recorded no messages across all the edits.
    EXPECT_TRUE(prompt.messages.empty());
}

}  // namespace
