/*
 * Drives the main window's 2D Plot and 3D Terrain through emitted signals, tab switches and
 * simulated input, and checks what follows on the ribbon, in the PB_3D progress bar, and in the
 * extra 3D views of the full-screen window and the picture page. The fixture builds on
 * ShownWindowTest, whose w and prompt give each test a shown window. Control looks up a ribbon
 * control by id, NextFinish blocks until a Terrain reports Finished, and Settle flushes pending
 * events and deferred deletes so closed dialogs are really gone. Most 3D tests follow one order:
 * select tab 3, wait for a drawing to finish, change something, then wait for the next Finished
 * before checking the picture, box or settings.
 */
#include "app/core/projectdata.h"
#include "app/dialogs/fullscreenwindow.h"
#include "app/dialogs/insertdialog.h"
#include "app/dialogs/pictureexportpage.h"
#include "app/dialogs/rangedialog.h"
#include "app/mainwindow/commandids.h"
#include "app/mainwindow/mainwindow.h"
#include "platform/colorpicker/colorpicker.h"
#include "platform/commandbars/backstageview.h"
#include "platform/commandbars/commandbars.h"
#include "platform/commandbars/commandcontrol.h"
#include "platform/commandbars/statusbar.h"
#include "platform/commandbars/statuspane.h"
#include "platform/mathedit/mathedit.h"
#include "plot/plot.h"
#include "surface3d/terrain.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <limits>
#include <stdexcept>

using mainwindow::MainWindow;

namespace {

class GraphEventsTest : public ShownWindowTest {
  protected:
    // Records a failure naming the id when the ribbon has no such control.
    platform::CommandControl& Control(int id) {
        platform::CommandControl* control = Bars(*w)->findControl(id);
        EXPECT_NE(control, nullptr) << id;
        return *control;
    }
    // Waits for the next end of a drawing of the 3D graph.
    static bool NextFinish(Terrain& terrain) {
        bool finished = false;
        const QMetaObject::Connection c =
            QObject::connect(&terrain, &Terrain::Finished, [&] { finished = true; });
        const bool came = QTest::qWaitFor([&] { return finished; }, 20000);
        QObject::disconnect(c);
        return came;
    }
    // Processing events first lets a close schedule the dialog's deletion; sending DeferredDelete
    // then destroys it, so QPointers to it read null.
    static void Settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

// Each case hides the reset button, resets the range, optionally moves the range, and emits a
// mouse move with a button code. Only a moved range with button 1 shows the button.
TEST_F(GraphEventsTest, TheResetButtonShowsOnlyForALeftDragOffTheDefaultRangeAndStays) {
    struct Case {
        bool moved;
        short button;
        bool shown;
    };
    const Case cases[] = {{false, 1, false}, {true, 0, false}, {true, 2, false}, {true, 1, true}};
    for (const Case& c : cases) {
        Named<QToolButton>(*w, "btnReset")->hide();
        MainPlot(*w)->ResetRangeToDefault();
        // The range is moved off the default before the move is emitted.
        if (c.moved) MainPlot(*w)->SetRange(-10, 10, -10, 10.5);
        emit MainPlot(*w)->PlotMouseMove(1, 2, c.button);
        EXPECT_EQ(Named<QToolButton>(*w, "btnReset")->isVisible(), c.shown) << c.moved << " " << c.button;
    }
    // Back at the defaults another way, and the range button's call with no button: it stays.
    MainPlot(*w)->ResetRangeToDefault();
    emit MainPlot(*w)->PlotMouseMove(0, 0, 0);
    emit MainPlot(*w)->PlotMouseMove(0, 0, 1);
    EXPECT_TRUE(Named<QToolButton>(*w, "btnReset")->isVisible());
}

// The plot's view settings are changed directly, which leaves the ribbon out of date. Emitting
// PopUpClick must bring the zoom caption and checks, the listed check marks, and both colour
// controls in line with the plot.
TEST_F(GraphEventsTest, AContextMenuCommandBringsTheRibbonInLineWithTheGraph) {
    Plot& plot = *MainPlot(*w);
    plot.setShowAxis(false);
    plot.setShowTips(true);
    plot.setShowGrid(false);
    plot.setShowOuterFrame(true);
    plot.setShowMouseCordinate(true);
    plot.setShowNumbers(false);
    plot.setTransparentBackground(true);
    plot.setAxisColor(0x00FF00);
    plot.setBackgroundColor(0x102030);
    struct Zoom {
        ZoomAxis zoom;
        const char* caption;
        int checkedItem;
    };
    const Zoom zooms[] = {
        {ZoomAxis::ZoomX, "Zoom: X", mainwindow::cmd::ZoomX},
        {ZoomAxis::ZoomY, "Zoom: Y", mainwindow::cmd::ZoomY},
        {ZoomAxis::ZoomXandY, "Zoom: X and Y", mainwindow::cmd::ZoomXY},
        {static_cast<ZoomAxis>(7), "Zoom: X and Y", mainwindow::cmd::ZoomXY},  // unknown: left as it was
    };
    // For the unknown zoom value, the caption and checked item expected are still those of the
    // previous X and Y case.
    for (const Zoom& z : zooms) {
        plot.setZoom(z.zoom);
        emit plot.PopUpClick(QStringLiteral("anything"));
        EXPECT_EQ(Control(mainwindow::cmd::ZoomAxis).caption(), z.caption);
        for (int item : {mainwindow::cmd::ZoomX, mainwindow::cmd::ZoomY, mainwindow::cmd::ZoomXY})
            EXPECT_EQ(Control(item).checked(), item == z.checkedItem) << z.caption << " " << item;
    }
    // Expected checked state of each ribbon control, by id, after the settings above.
    const std::pair<int, bool> marks[] = {
        {1087, false}, {1124, true}, {1088, false}, {1089, true}, {1092, true}, {1090, false}, {1086, true},
    };
    for (const auto& [id, checked] : marks)
        EXPECT_EQ(Control(id).checked(), checked) << id;
    // The plot takes OLE colour values, so they are converted with platform::oleToColor before
    // being compared with the controls.
    EXPECT_EQ(Control(mainwindow::cmd::AxisColor).color(), platform::oleToColor(0x00FF00));
    EXPECT_EQ(Control(mainwindow::cmd::BackColor).color(), platform::oleToColor(0x102030));
}

// The bar stays visible below 100, hides at 100, and is hidden by Finished whether or not it was
// showing.
TEST_F(GraphEventsTest, TheProgressBarFollowsTheEventsAndKeepsTheCornerOfThe3DGraph) {
    QProgressBar& bar = *Named<QProgressBar>(*w, "PB_3D");
    EXPECT_FALSE(bar.isVisible());
    bar.show();
    emit MainTerrain(*w)->Progress(40);
    EXPECT_TRUE(bar.isVisible());
    EXPECT_EQ(bar.value(), 40);
    emit MainTerrain(*w)->Progress(100);
    EXPECT_FALSE(bar.isVisible());
    emit MainTerrain(*w)->Finished();  // again after the last progress: no harm
    EXPECT_FALSE(bar.isVisible());
    bar.show();
    emit MainTerrain(*w)->Finished();
    EXPECT_FALSE(bar.isVisible());

    // Tab 3 shows the 3D graph, giving it a geometry to measure the bar's corner against.
    Tabs(*w)->setCurrentIndex(3);
    const QRect graph = MainTerrain(*w)->geometry();
    // Adding one to right() and bottom() gives edges one past the last pixel, so these are pixel
    // gaps between the graph's edges and the bar's edges.
    EXPECT_EQ(graph.right() + 1 - (bar.geometry().right() + 1), 4);    // 60 twips
    EXPECT_EQ(graph.bottom() + 1 - (bar.geometry().bottom() + 1), 2);  // 30 twips
}

// The 3D graph appears only with tab 3, where it replaces the plot and shows the bar. It draws the
// default formula without its "z=" prefix. When drawing ends the bar is hidden at 100 and the
// picture matches the widget's size.
TEST_F(GraphEventsTest, TheThreeDTabDrawsItsInputOnThe3DGraphAndTheBarGoesAtTheEnd) {
    Terrain& terrain = *MainTerrain(*w);
    EXPECT_FALSE(terrain.isVisible());
    Tabs(*w)->setCurrentIndex(3);
    EXPECT_TRUE(terrain.isVisible());
    EXPECT_FALSE(MainPlot(*w)->isVisible());
    EXPECT_TRUE(Named<QProgressBar>(*w, "PB_3D")->isVisible());
    EXPECT_EQ(terrain.Equation(), "x+y");
    EXPECT_EQ(terrain.SurfaceKind(), 1);
    ASSERT_TRUE(NextFinish(terrain));
    EXPECT_FALSE(Named<QProgressBar>(*w, "PB_3D")->isVisible());
    EXPECT_EQ(Named<QProgressBar>(*w, "PB_3D")->value(), 100);
    EXPECT_EQ(terrain.Picture().size(), terrain.size());
    // Equal left edges show that the 3D graph takes the plot's place.
    EXPECT_EQ(terrain.geometry().left(), MainPlot(*w)->geometry().left());

    // Back on a 2D tab the graph returns; the 3D graph keeps its settings.
    Tabs(*w)->setCurrentIndex(0);
    EXPECT_TRUE(MainPlot(*w)->isVisible());
    EXPECT_FALSE(terrain.isVisible());
    EXPECT_FALSE(Named<QProgressBar>(*w, "PB_3D")->isVisible());
}

// The picture saved after a finished drawing matches the graph's size. An ImageFormat of 0 or a
// path into a missing folder throws std::runtime_error.
TEST_F(GraphEventsTest, TheWindowSavesThe3DPictureOrSaysWhyNot) {
    Tabs(*w)->setCurrentIndex(3);
    ASSERT_TRUE(NextFinish(*MainTerrain(*w)));
    const QString path = Dir() + QStringLiteral("/surface.png");
    w->SaveSurfacePicture(path, ImageFormat::PNG);
    EXPECT_EQ(QImage(path).size(), MainTerrain(*w)->size());
    EXPECT_THROW(w->SaveSurfacePicture(Dir() + QStringLiteral("/x.png"), static_cast<ImageFormat>(0)),
                 std::runtime_error);
    EXPECT_THROW(w->SaveSurfacePicture(Dir() + QStringLiteral("/missing/x.png"), ImageFormat::PNG),
                 std::runtime_error);
}

// The range dialog in SurfaceRange mode shows the 3D box. OK must evaluate the edited texts into
// the Terrain's box, redraw, and close the dialog, so the QPointer is null after Settle.
TEST_F(GraphEventsTest, TheThreeDRangeDialogEditsTheBoxOfThe3DGraphAndRedrawsIt) {
    Tabs(*w)->setCurrentIndex(3);
    Terrain& terrain = *MainTerrain(*w);
    ASSERT_TRUE(NextFinish(terrain));
    w->ShowRangeDialog(dialogs::RangeDialogMode::SurfaceRange, w->mapToGlobal(QPoint(40, 60)));
    QPointer<dialogs::RangeDialog> dialog = w->findChild<dialogs::RangeDialog*>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), "3D Range");
    EXPECT_EQ(dialog->box(dialogs::RangeDialog::ZMin)->text(), "-2");
    dialog->box(dialogs::RangeDialog::XMax)->setText("2*pi");
    dialog->box(dialogs::RangeDialog::ZMin)->setText("-5");
    const QImage before = terrain.Picture();
    dialog->okButton()->click();
    ASSERT_TRUE(NextFinish(terrain));
    // XMax lands in high[0] and ZMin in low[2]; "2*pi" is evaluated, not stored as text.
    EXPECT_NEAR(terrain.Box().high[0], 2 * 3.141592653589793, 1e-12);
    EXPECT_EQ(terrain.Box().low[2], -5);
    EXPECT_NE(terrain.Picture(), before);
    Settle();
    EXPECT_FALSE(dialog);
}

// Each edit on the 3D panel, made as a user would make it, must end in a finished redraw that uses
// the new value, with no message raised.
TEST_F(GraphEventsTest, TheThreeDViewDrawsWhatThePanelHoldsAfterEveryEditThere) {
    QTabBar& tabs = *Tabs(*w)->tabBar();
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(3).center());
    Terrain& terrain = *MainTerrain(*w);
    ASSERT_TRUE(NextFinish(terrain));

    // A formula entered through the insert dialog.
    platform::MathEdit& field = *Named<platform::MathEdit>(*w, "mth_3D_Function");
    // A mouse click gives the field focus with a mouse reason before the insert dialog is opened
    // for it.
    QTest::mouseClick(&field, Qt::LeftButton, {}, QPoint(4, field.height() / 2));
    QPointer<dialogs::InsertDialog> dialog = OpenInsertDialog(*w);
    ASSERT_TRUE(dialog);
    dialog->standardBox()->setText("z=x^2-y^2");
    const QImage plane = terrain.Picture();
    dialog->insertButton()->click();
    ASSERT_TRUE(NextFinish(terrain));
    // The inserted "z=x^2-y^2" is drawn as "x^2-y^2", without the "z=" prefix.
    EXPECT_EQ(terrain.Equation(), "x^2-y^2");
    EXPECT_NE(terrain.Picture(), plane);
    EXPECT_TRUE(Named<QProgressBar>(*w, "PB_3D")->isHidden());

    // Another grid.
    Named<QComboBox>(*w, "cmb3DGrid")->setFocus(Qt::TabFocusReason);
    // Key_Up on the focused combo selects the previous grid entry, which must read back as
    // GridSize 2.
    QTest::keyClick(Named<QComboBox>(*w, "cmb3DGrid"), Qt::Key_Up);
    ASSERT_TRUE(NextFinish(terrain));
    EXPECT_EQ(terrain.GridSize(), 2);

    // A zoom applied with its button.
    Named<QLineEdit>(*w, "txt3DZoom")->setFocus(Qt::TabFocusReason);
    // Selecting all first makes the typed 2 replace the existing zoom rather than add to it.
    Named<QLineEdit>(*w, "txt3DZoom")->selectAll();
    QTest::keyClicks(Named<QLineEdit>(*w, "txt3DZoom"), "2");
    // btnOK is the zoom button, which shows only while the zoom text is valid.
    QTest::mouseClick(Named<QPushButton>(*w, "btnOK"), Qt::LeftButton);
    ASSERT_TRUE(NextFinish(terrain));
    EXPECT_EQ(terrain.Zoom(), 2);

    // A bound typed on the polar page is drawn by the 3D Range dialog's OK, and by the ribbon's Replot.
    QTabBar& pages = *Named<QTabWidget>(*w, "Tab_3D")->tabBar();
    // Page 1 of Tab_3D is Polar; switching to it redraws at once with surface kind 5.
    QTest::mouseClick(&pages, Qt::LeftButton, {}, pages.tabRect(1).center());
    ASSERT_TRUE(NextFinish(terrain));
    EXPECT_EQ(terrain.SurfaceKind(), 5);
    Named<QLineEdit>(*w, "txt_phiMax")->setText("pi/2");
    // btnSetting opens the range dialog over the 3D view. Its OK draws the phiMax typed on the
    // page.
    QTest::mouseClick(Named<QToolButton>(*w, "btnSetting"), Qt::LeftButton);
    QPointer<dialogs::RangeDialog> range = w->findChild<dialogs::RangeDialog*>();
    ASSERT_TRUE(range);
    range->okButton()->click();
    ASSERT_TRUE(NextFinish(terrain));
    EXPECT_NEAR(terrain.Spherical().phiMax, 3.141592653589793 / 2, 1e-12);
    Named<QLineEdit>(*w, "txt_phiMin")->setText("pi/4");
    // The ribbon control with id 1023 shows the bar at once; after Finished, phiMin is pi/4 and
    // the bar is hidden again.
    Control(1023).click();
    EXPECT_TRUE(Named<QProgressBar>(*w, "PB_3D")->isVisible());
    ASSERT_TRUE(NextFinish(terrain));
    EXPECT_NEAR(terrain.Spherical().phiMin, 3.141592653589793 / 4, 1e-12);
    EXPECT_TRUE(Named<QProgressBar>(*w, "PB_3D")->isHidden());
    EXPECT_TRUE(prompt.messages.empty());
}

// The main 3D view gets its own box, a zoom of 1.5, and a camera turned by a mouse drag. The
// full-screen window's 3D view and the picture page's preview must each copy all three.
TEST_F(GraphEventsTest, FullScreenAndThePicturePageShowThe3DViewInItsBoxZoomAndTurn) {
    QTabBar& tabs = *Tabs(*w)->tabBar();
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(3).center());
    Terrain& shown = *MainTerrain(*w);
    ASSERT_TRUE(NextFinish(shown));
    // A box of its own, a zoom, and a turn with the mouse.
    shown.setBox({{-1.5, shown.Box().low[1], -2}, {1.5, shown.Box().high[1], 5}});
    shown.setZoom(1.5);
    QTest::mousePress(&shown, Qt::LeftButton, {}, QPoint(60, 60));
    // QTest::mouseMove carries no held buttons, so the move is built by hand with the left button
    // held between press and release.
    QMouseEvent drag(QEvent::MouseMove, QPointF(130, 90), QPointF(130, 90), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&shown, &drag);
    QTest::mouseRelease(&shown, Qt::LeftButton, {}, QPoint(130, 90));
    const auto sameView = [&](const Terrain& copy) {
        EXPECT_EQ(copy.Box(), shown.Box());
        EXPECT_EQ(copy.Zoom(), 1.5);
        EXPECT_EQ(copy.Camera().Rotation(), shown.Camera().Rotation());
    };

    QTest::mouseClick(w->findChild<QToolButton*>(QStringLiteral("btnFullScreen")), Qt::LeftButton);
    QPointer<dialogs::FullScreenWindow> full = w->findChild<dialogs::FullScreenWindow*>();
    ASSERT_TRUE(full);
    Terrain& fullView = *full->terrain();
    // Replayed once the window shows; the bar goes once the drawing has ended.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fullView.Box().high[2] == 5; }, 5000));
    sameView(fullView);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !fullView.Picture().isNull() && full->progressBar()->isHidden(); }, 20000));
    full->closeButton()->click();
    Settle();

    platform::BackstageView& backstage = *Bars(*w)->backstage();
    backstage.open();
    backstage.showTab(mainwindow::cmd::TabSavePicture);
    Terrain& preview = *PicturePage(*w)->surfacePreview();
    // Same wait for the picture page's preview, which receives the view when the page is shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview.Box().high[2] == 5; }, 5000));
    sameView(preview);
    backstage.close();
    EXPECT_TRUE(prompt.messages.empty());
}

// On tab 3, full screen builds a Terrain separate from the main one and hides its plot. On tab 0
// it shows the plot and hides its Terrain.
TEST_F(GraphEventsTest, FullScreenOnTheThreeDTabShowsItsOwn3DGraphWithTheInput) {
    Tabs(*w)->setCurrentIndex(3);
    w->ShowFullScreen();
    QPointer<dialogs::FullScreenWindow> full = w->findChild<dialogs::FullScreenWindow*>();
    ASSERT_TRUE(full);
    Terrain& terrain = *full->terrain();
    // A different address shows the full-screen view is its own widget, not the main Terrain moved
    // over.
    EXPECT_NE(&terrain, MainTerrain(*w));
    EXPECT_TRUE(terrain.isVisibleTo(full));
    EXPECT_FALSE(full->plot()->isVisibleTo(full));
    // Its drawing may have ended already: the picture it publishes at the end is waited for.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return terrain.Equation() == "x+y" && terrain.Picture().size() == full->size(); }, 20000));
    full->closeButton()->click();
    Settle();
    EXPECT_FALSE(full);

    // On a 2D tab the graph fills it.
    Tabs(*w)->setCurrentIndex(0);
    w->ShowFullScreen();
    full = w->findChild<dialogs::FullScreenWindow*>();
    ASSERT_TRUE(full);
    EXPECT_TRUE(full->plot()->isVisibleTo(full));
    EXPECT_FALSE(full->terrain()->isVisibleTo(full));
    EXPECT_TRUE(prompt.messages.empty());
}

// The picture page builds its own preview Terrain and hides the 2D preview. Its picture takes the
// preview's size, and SavePicture writes a file of that size to the path the scripted prompt
// supplies.
TEST_F(GraphEventsTest, ThePicturePageOnTheThreeDTabPreviewsAndSavesItsOwn3DGraphWithTheInput) {
    Tabs(*w)->setCurrentIndex(3);
    ASSERT_TRUE(NextFinish(*MainTerrain(*w)));
    platform::BackstageView& backstage = *Bars(*w)->backstage();
    dialogs::PictureExportPage* page = PicturePage(*w);
    backstage.open();
    backstage.showTab(mainwindow::cmd::TabSavePicture);
    Terrain& terrain = *page->surfacePreview();
    EXPECT_NE(&terrain, MainTerrain(*w));
    ASSERT_TRUE(NextFinish(terrain));
    EXPECT_EQ(terrain.Equation(), "x+y");
    EXPECT_FALSE(terrain.isHidden());
    EXPECT_TRUE(page->preview()->isHidden());
    EXPECT_EQ(terrain.Picture().size(), page->preview()->size());
    prompt.fileNames = {Dir() + QStringLiteral("/preview.png")};
    page->SavePicture(ImageFormat::PNG);
    EXPECT_EQ(QImage(Dir() + QStringLiteral("/preview.png")).size(), page->preview()->size());
    backstage.close();
    EXPECT_TRUE(prompt.messages.empty());
}

// Applying a project whose tab is 3 and drawing it shows the Terrain instead of the plot and
// disables control 1087. The drawing that follows must use the project's box.
TEST_F(GraphEventsTest, AProjectOpenedOnTheThreeDTabStartsAndDrawsThe3DViewInItsBox) {
    core::ProjectData project;
    project.tab = 3;
    project.surface.box = {{-1, -4, -6}, {3, 0.5, 7}};
    w->project().ApplyProject(project);
    w->project().DrawProject();
    Terrain& terrain = *MainTerrain(*w);
    EXPECT_TRUE(terrain.isVisible());
    EXPECT_FALSE(MainPlot(*w)->isVisible());
    EXPECT_FALSE(Control(1087).enabled());
    ASSERT_TRUE(NextFinish(terrain));
    EXPECT_FALSE(terrain.Picture().isNull());
    EXPECT_EQ(terrain.Box(), project.surface.box);

    // Saved back from the 3D view's box as it stands.
    terrain.setBox({{-1, -4, -6}, {3, 0.5, 9}});
    EXPECT_EQ(w->project().CollectProject().surface.box, (surface3d::Box3{{-1, -4, -6}, {3, 0.5, 9}}));
}

// Clicking the status bar's replot pane shows the bar at once and hides it when the redraw
// finishes.
TEST_F(GraphEventsTest, TheReplotPaneRedrawsThe3DViewAndShowsItsBar) {
    Tabs(*w)->setCurrentIndex(3);
    Terrain& terrain = *MainTerrain(*w);
    ASSERT_TRUE(NextFinish(terrain));
    ASSERT_FALSE(Named<QProgressBar>(*w, "PB_3D")->isVisible());
    Bars(*w)->statusBar()->pane(mainwindow::cmd::PaneReplot)->click();
    EXPECT_TRUE(Named<QProgressBar>(*w, "PB_3D")->isVisible());
    ASSERT_TRUE(NextFinish(terrain));
    EXPECT_FALSE(Named<QProgressBar>(*w, "PB_3D")->isVisible());
}
