#include "plot/plot.h"
#include "plot/plotcontextmenu.h"
#include "tests/support/scripted_prompt.h"

#include <QAction>
#include <QColor>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using plot::PlotContextMenu;

// A host whose PropertyChanged handler deletes the widget at the first change: every entry point
// that puts properties must stop there instead of going on with a freed widget (ASan tells).
struct DeletionCase {
    const char* name;
    std::function<void(Plot&)> act;
};

void Choose(Plot& plot, int id) {
    plot.ContextMenu().Action(id)->trigger();
}

TEST(PlotDeletedByItsHost, EveryEntryPointThatPutsPropertiesStops) {
    ScriptedPrompt prompt;
    const std::vector<DeletionCase> cases = {
        {"zoom in", [](Plot& p) { p.ZoomIn(); }},
        {"zoom out", [](Plot& p) { p.ZoomOut(); }},
        {"zoom in from the menu", [](Plot& p) { Choose(p, PlotContextMenu::ZoomIn); }},
        {"set range", [](Plot& p) { p.SetRange(-1, 1, -1, 1); }},
        {"set default range", [](Plot& p) { p.SetDefaultRange(-1, 1, -1, 1); }},
        {"reset range", [](Plot& p) { p.ResetRangeToDefault(); }},
        {"reset from the menu", [](Plot& p) { Choose(p, PlotContextMenu::Reset); }},
        {"grid item", [](Plot& p) { Choose(p, PlotContextMenu::ShowGrid); }},
        {"mouse coordinate item", [](Plot& p) { Choose(p, PlotContextMenu::MouseCordinate); }},
        {"zoom axis item", [](Plot& p) { Choose(p, PlotContextMenu::ZoomX); }},
        {"background colour",
         [&prompt](Plot& p) {
             prompt.colors.push_back(QColor(Qt::yellow));
             Choose(p, PlotContextMenu::BackColor);
         }},
        {"plot type", [](Plot& p) { p.setPlotType(LastType::Parametric); }},
        {"pan",
         [](Plot& p) {
             QTest::mousePress(&p, Qt::LeftButton, {}, QPoint(100, 100));
             QTest::mouseMove(&p, QPoint(120, 110));
         }},
    };
    for (const DeletionCase& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget host;  // the window outlives the widget, as the main window does
        auto* plot = new Plot(&host);
        host.resize(200, 200);
        plot->resize(200, 200);
        host.show();
        plot->AddEquation(1, "y=x", 255);
        QObject::connect(plot, &Plot::PropertyChanged, plot, [plot] { delete plot; });
        const QPointer<Plot> watch(plot);
        c.act(*plot);
        EXPECT_TRUE(watch.isNull());
        delete watch.data();
    }
    // QTest remembers the pressed button across widgets.
    QWidget last;
    QTest::mouseRelease(&last, Qt::LeftButton, {}, QPoint(1, 1));
}

}  // namespace
