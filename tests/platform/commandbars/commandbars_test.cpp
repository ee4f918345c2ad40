/*
 * Tests the command bars through their controls: lookup by id across the ribbon, quick-access bar,
 * backstage and context menus; views that follow each control's state; the command each kind of
 * control runs when used; and how handler exceptions are reported. The fixture builds one ribbon
 * group with a control of each kind, a quick-access button and a backstage command that share id
 * 57600, and two context menus, the second with a popup sub-menu. Two standalone tests delete the
 * bars before their window and show a ribbon tab wider than the window.
 */
#include "platform/commandbars/commandbars.h"
#include "platform/commandbars/backstageview.h"
#include "platform/commandbars/commandcontrol.h"
#include "platform/commandbars/contextmenu.h"
#include "platform/commandbars/quickaccessbar.h"
#include "platform/commandbars/ribbonbar.h"
#include "platform/commandbars/ribbongroup.h"
#include "platform/commandbars/ribbontab.h"
#include "tests/platform/commandbars/barsfixture.h"
#include "tests/support/scripted_prompt.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>

#include <stdexcept>

using platform::CommandControl;
using platform::ControlKind;
using platform::ControlSize;

namespace {

class CommandBarsTest : public BarsFixture {
  protected:
    void SetUp() override {
        BarsFixture::SetUp();
        platform::RibbonTab* home = bars->ribbonBar()->addTab("Home");
        group = home->addGroup("View");
        axes = group->addCheckButton(1087, "Axes");
        replot = group->addButton(1023, "Replot");
        // A popup button whose three check items act as one exclusive choice.
        zoom = group->addPopupButton(1126, "Zoom: X and Y");
        zoom->addItem(1127, "Zoom: X", ControlKind::CheckButton);
        zoom->addItem(1128, "Zoom: Y", ControlKind::CheckButton);
        zoom->addItem(1129, "Zoom: X and Y", ControlKind::CheckButton);
        picture = group->addSplitButton(3006, "Save picture");
        picture->addItem(1024, "PNG");
        picture->addItem(1025, "JPG");
        background = group->addColorButton(1042, "Background");
        // A slider with range 1 to 100; positions outside that range are clamped.
        quality = group->addSlider(1113, "Quality", 1, 100);
        qualityText = group->addText(1119, "Quality:", "90");
        // The same id 57600 in two bars tests which one a lookup across bars returns.
        bars->quickAccessBar()->addButton(57600, "New");
        bars->backstage()->addCommand(57600, "&New");
        bars->backstage()->addCommand(57602, "&Exit");
        rowMenu = bars->addContextMenu();
        rowMenu->addButton(1107, "Remove This Function");
        rowMenu->addCheckButton(1130, "Derivative");
        noteMenu = bars->addContextMenu();
        // In a context menu, a popup control becomes a sub-menu holding its items.
        CommandControl* sizes = noteMenu->addControl(ControlKind::PopupButton, 1200, "Size");
        sizes->addItem(1150, "14");
        noteMenu->addControl(ControlKind::ColorButton, 1144, "Colour");
    }

    // Ribbon buttons show as QToolButton; any other view, such as the text control's label, gives
    // nullptr.
    static QToolButton* button(CommandControl* control) {
        return qobject_cast<QToolButton*>(control->view());
    }

    platform::RibbonGroup* group = nullptr;
    CommandControl* axes = nullptr;
    CommandControl* replot = nullptr;
    CommandControl* zoom = nullptr;
    CommandControl* picture = nullptr;
    CommandControl* background = nullptr;
    CommandControl* quality = nullptr;
    CommandControl* qualityText = nullptr;
    platform::ContextMenu* rowMenu = nullptr;
    platform::ContextMenu* noteMenu = nullptr;
};

TEST_F(CommandBarsTest, FindsEveryControlByIdAcrossAllBarsAndNestedItems) {
    struct Case {
        int id;
        ControlKind kind;
    };
    // 1128 is a popup item, 1025 a split-button item and 1150 an item inside a context-menu popup;
    // items added without a kind are plain buttons.
    const Case cases[] = {
        {1087, ControlKind::CheckButton}, {1128, ControlKind::CheckButton}, {1025, ControlKind::Button},
        {1042, ControlKind::ColorButton}, {1113, ControlKind::Slider},      {1119, ControlKind::Text},
        {57602, ControlKind::Button},     {1130, ControlKind::CheckButton}, {1150, ControlKind::Button},
        {1144, ControlKind::ColorButton},
    };
    for (const Case& c : cases) {
        CommandControl* found = bars->findControl(c.id);
        ASSERT_NE(found, nullptr) << c.id;
        EXPECT_EQ(found->id(), c.id);
        EXPECT_EQ(found->kind(), c.kind) << c.id;
    }
    EXPECT_EQ(bars->findControl(4242), nullptr);
    // The ribbon's own lookup sees the ribbon only; a shared id is found in the first bar holding it.
    EXPECT_EQ(bars->ribbonBar()->findControl(1128)->parentControl(), zoom);
    EXPECT_EQ(bars->ribbonBar()->findControl(1130), nullptr);
    // The quick-access bar is searched before the backstage, so its control is the one returned.
    EXPECT_EQ(bars->findControl(57600), bars->quickAccessBar()->findControl(57600));
    // A context menu's lookup does not reach the other menu.
    EXPECT_EQ(rowMenu->findControl(1150), nullptr);
}

TEST_F(CommandBarsTest, StateChangesShowOnTheControlsView) {
    replot->setCaption("Redraw");
    replot->setToolTip("Draw all functions again");
    replot->setEnabled(false);
    EXPECT_EQ(button(replot)->text(), "Redraw");
    EXPECT_EQ(button(replot)->toolTip(), "Draw all functions again");
    EXPECT_FALSE(button(replot)->isEnabled());

    axes->setChecked(true);
    EXPECT_TRUE(button(axes)->isChecked());

    replot->setVisible(false);
    EXPECT_TRUE(replot->view()->isHidden());
    replot->setVisible(true);
    EXPECT_FALSE(replot->view()->isHidden());

    qualityText->setText("45");
    // The text control's label joins its caption and its text with a space.
    EXPECT_EQ(qobject_cast<QLabel*>(qualityText->view())->text(), "Quality: 45");

    // 250 is clamped to 100 and -3 to 1, and the slider view follows.
    quality->setPos(250);
    EXPECT_EQ(quality->pos(), 100);
    EXPECT_EQ(quality->view()->findChild<QSlider*>()->value(), 100);
    quality->setPos(-3);
    EXPECT_EQ(quality->pos(), 1);
    // Setters called by the program run no command.
    EXPECT_TRUE(executed.empty()) << "state set by the program runs no command";
}

TEST_F(CommandBarsTest, GroupSeparatorShowsOnlyBeforeAVisibleControl) {
    auto separators = [this] {
        int shown = 0;
        for (QFrame* frame : group->findChildren<QFrame*>("RibbonSeparator"))
            shown += frame->isHidden() ? 0 : 1;
        return shown;
    };
    // No control begins a group yet, so every separator is hidden.
    EXPECT_EQ(separators(), 0);
    replot->setBeginGroup(true);
    EXPECT_EQ(separators(), 1);
    // Hiding the control that begins the group hides its separator as well.
    replot->setVisible(false);
    EXPECT_EQ(separators(), 0);
    replot->setVisible(true);
    EXPECT_EQ(separators(), 1);
}

TEST_F(CommandBarsTest, CheckButtonFlipsExactlyOncePerClick) {
    button(axes)->click();
    ASSERT_EQ(executed.size(), 1u);
    EXPECT_EQ(executed[0].id, 1087);
    // The record is taken after the flip, so the first click reports checked.
    EXPECT_TRUE(executed[0].checked);
    EXPECT_TRUE(axes->checked());

    button(axes)->click();
    ASSERT_EQ(executed.size(), 2u);
    EXPECT_FALSE(executed[1].checked);
    EXPECT_FALSE(axes->checked());

    // The same through a context menu entry.
    CommandControl* derivative = bars->contextMenu(0)->findControl(1130);
    // Triggering the menu action takes the same flip-then-run path as the button.
    derivative->action()->trigger();
    ASSERT_EQ(executed.size(), 3u);
    EXPECT_TRUE(executed[2].checked);
    EXPECT_TRUE(derivative->checked());
}

TEST_F(CommandBarsTest, PlainButtonRunsOnceAndDisabledControlsDoNotRun) {
    button(replot)->click();
    EXPECT_EQ(executedIds(), std::vector<int>{1023});
    EXPECT_FALSE(executed[0].checked);
    replot->setEnabled(false);
    // The control's own click respects the enabled state, so neither command runs and the check
    // button does not flip.
    replot->click();
    axes->setEnabled(false);
    axes->click();
    EXPECT_EQ(executedIds(), std::vector<int>{1023});
    EXPECT_FALSE(axes->checked());
}

TEST_F(CommandBarsTest, SplitButtonRunsItsOwnCommandAndEachItemsCommand) {
    // The split button's main part runs its own id; an item runs the item's id.
    button(picture)->click();
    picture->findControl(1025)->action()->trigger();
    EXPECT_EQ(executedIds(), (std::vector<int>{3006, 1025}));
    EXPECT_EQ(button(picture)->popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_EQ(button(picture)->menu()->actions().size(), 2);
}

TEST_F(CommandBarsTest, PopupButtonOnlyOpensItsExclusiveItems) {
    // InstantPopup: clicking only opens the menu, so no command runs.
    EXPECT_EQ(button(zoom)->popupMode(), QToolButton::InstantPopup);
    zoom->click();
    EXPECT_TRUE(executed.empty());

    zoom->findControl(1129)->click();
    zoom->findControl(1127)->click();
    EXPECT_EQ(executedIds(), (std::vector<int>{1129, 1127}));
    EXPECT_TRUE(zoom->findControl(1127)->checked());
    // Checking 1127 unchecked 1129, the previously chosen item.
    EXPECT_FALSE(zoom->findControl(1129)->checked());
    EXPECT_FALSE(zoom->findControl(1128)->checked());
    zoom->setCaption("Zoom: X");
    EXPECT_EQ(button(zoom)->text(), "Zoom: X");
}

TEST_F(CommandBarsTest, ColourButtonAsksForAColourAndCancelChangesNothing) {
    // The scripted prompt answers colour requests from its queue, in order.
    ScriptedPrompt prompt;
    background->setColor(Qt::white);

    button(background)->click();  // the prompt's queue is empty: the user cancels
    EXPECT_TRUE(executed.empty());
    EXPECT_EQ(background->color(), QColor(Qt::white));

    prompt.colors.push_back(QColor(10, 20, 30));
    button(background)->click();
    ASSERT_EQ(executed.size(), 1u);
    EXPECT_EQ(executed[0].id, 1042);
    // The record already carries the chosen colour, so the control is updated before the handler
    // runs.
    EXPECT_EQ(executed[0].color, QColor(10, 20, 30));
    EXPECT_EQ(background->color(), QColor(10, 20, 30));

    // In a context menu too.
    prompt.colors.push_back(QColor(Qt::red));
    // A context menu's colour entry asks the same prompt through its action.
    bars->contextMenu(1)->findControl(1144)->action()->trigger();
    ASSERT_EQ(executed.size(), 2u);
    EXPECT_EQ(executed[1].color, QColor(Qt::red));
}

TEST_F(CommandBarsTest, RibbonSliderRunsWithTheNewPosition) {
    QSlider* slider = quality->view()->findChild<QSlider*>();
    ASSERT_NE(slider, nullptr);
    // One step up from the slider's start at 1 reports position 2.
    slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ASSERT_EQ(executed.size(), 1u);
    EXPECT_EQ(executed[0].id, 1113);
    EXPECT_EQ(executed[0].pos, 2);
    // Setting the slider widget itself runs the command, unlike setPos on the control.
    slider->setValue(57);
    ASSERT_EQ(executed.size(), 2u);
    EXPECT_EQ(quality->pos(), 57);
    EXPECT_EQ(executed[1].pos, 57);
}

TEST_F(CommandBarsTest, ControlPositionIsWhereItsViewIsOnScreen) {
    QCoreApplication::processEvents();  // new widgets of a shown window show on the next round
    const QRect rect = replot->screenRect();
    EXPECT_EQ(rect.topLeft(), replot->view()->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(rect.size(), replot->view()->size());
    // left and top are the view's screen coordinates.
    EXPECT_EQ(replot->left(), rect.left());
    EXPECT_EQ(replot->top(), rect.top());
    // A menu entry that is shown nowhere reports the pointer.
    EXPECT_EQ(rowMenu->findControl(1107)->screenRect().topLeft(), QCursor::pos());
}

TEST_F(CommandBarsTest, ContextMenusByIndexPopUpWithTheirEntries) {
    EXPECT_EQ(bars->contextMenuCount(), 2);
    EXPECT_EQ(bars->contextMenu(0), rowMenu);
    EXPECT_EQ(bars->contextMenu(1), noteMenu);
    // Indices past either end give nullptr.
    EXPECT_EQ(bars->contextMenu(2), nullptr);
    EXPECT_EQ(bars->contextMenu(-1), nullptr);

    rowMenu->findControl(1130)->setChecked(true);
    rowMenu->findControl(1107)->setCaption("Remove This Note");
    // popup() without a point shows the menu at the pointer, so the pointer is moved to a known
    // place first.
    QCursor::setPos(200, 150);
    rowMenu->popup();
    QMenu* menu = rowMenu->menu();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->pos(), QCursor::pos()) << "shown at the pointer";
    const QList<QAction*> actions = menu->actions();
    // The caption and checked state set before the popup show on its two actions.
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), "Remove This Note");
    EXPECT_TRUE(actions[1]->isChecked());
    // An entry of the open menu is placed where the menu shows it.
    EXPECT_EQ(rowMenu->findControl(1107)->screenRect().topLeft(),
              menu->mapToGlobal(menu->actionGeometry(actions[0]).topLeft()));
    actions[0]->trigger();
    EXPECT_EQ(executedIds(), std::vector<int>{1107});
    menu->hide();

    // A sub-menu holds the popup's items.
    QMenu* sizes = noteMenu->findControl(1200)->action()->menu();
    ASSERT_NE(sizes, nullptr);
    // value(0) gives nullptr rather than failing when the sub-menu is empty.
    EXPECT_EQ(sizes->actions().value(0), noteMenu->findControl(1150)->action());
}

TEST_F(CommandBarsTest, MenuGroupSeparatorFollowsTheControlsVisibility) {
    CommandControl* up = rowMenu->addButton(1108, "Up");
    CommandControl* down = rowMenu->addButton(1109, "Down");
    // The separator belongs to down, which begins a group; hiding up leaves it, hiding down
    // removes it.
    down->setBeginGroup(true);
    up->setVisible(false);
    rowMenu->popup(QPoint(10, 10));
    auto visibleSeparators = [this] {
        int count = 0;
        for (QAction* action : rowMenu->menu()->actions())
            count += action->isSeparator() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(visibleSeparators(), 1);
    rowMenu->menu()->hide();
    down->setVisible(false);
    // The menu is popped up again so that its entries reflect down being hidden.
    rowMenu->popup(QPoint(10, 10));
    EXPECT_EQ(visibleSeparators(), 0);
    rowMenu->menu()->hide();
}

TEST_F(CommandBarsTest, ExceptionsOfAnyHandlerGoToTheErrorHandler) {
    bars->setExecuteHandler([](CommandControl&) { throw std::runtime_error("Division by zero"); });
    replot->click();
    // A thrown value that is not a standard exception is reported as "Unknown error.".
    bars->setExecuteHandler([](CommandControl&) { throw 42; });
    replot->click();
    EXPECT_EQ(errors, (std::vector<QString>{"Division by zero", "Unknown error."}));

    // An error handler that throws in turn stops at the bars.
    bars->setErrorHandler([](const QString&) { throw std::logic_error("again"); });
    // A throwing error handler does not let the exception escape the click.
    EXPECT_NO_THROW(replot->click());

    // A colour button's command is guarded like any other.
    errors.clear();
    bars->setErrorHandler([this](const QString& description) { errors.push_back(description); });
    bars->setExecuteHandler([](CommandControl&) { throw std::runtime_error("Cannot write"); });
    ScriptedPrompt prompt;
    prompt.colors.push_back(QColor(Qt::blue));
    background->click();
    EXPECT_EQ(errors, std::vector<QString>{"Cannot write"});
    // The colour stays changed even though the command threw, since the colour is set before the
    // handler runs.
    EXPECT_EQ(background->color(), QColor(Qt::blue));
}

}  // namespace

namespace {

TEST(CommandBarsLifetimeTest, BarsDeletedBeforeTheirWindowTakeTheirWidgets) {
    QMainWindow window;
    auto* bars = new platform::CommandBars(&window);
    bars->ribbonBar()->addTab("Home")->addGroup("Graph")->addButton(1023, "Replot");
    bars->addContextMenu()->addButton(1107, "Remove");
    window.show();
    delete bars;
    // Deleting the bars also removes their widget from the window's menu widget slot.
    EXPECT_EQ(window.menuWidget(), nullptr);
    window.resize(700, 400);
    // Resizing and processing events go on with the bars gone.
    QCoreApplication::processEvents();
}

}  // namespace

namespace {

TEST(RibbonWidthTest, ATabWiderThanTheWindowScrollsAndNeverSqueezesItsControls) {
    QMainWindow window;
    auto* bars = new platform::CommandBars(&window);
    platform::RibbonTab* narrow = bars->ribbonBar()->addTab("Home");
    narrow->addGroup("Graph")->addButton(1023, "Replot");
    platform::RibbonTab* wide = bars->ribbonBar()->addTab("View");
    for (int g = 0; g < 6; ++g) {
        platform::RibbonGroup* group = wide->addGroup(QStringLiteral("Group %1").arg(g));
        for (int b = 0; b < 4; ++b)
            group->addButton(2000 + g * 10 + b, QStringLiteral("Long caption %1").arg(b), {},
                             ControlSize::Small);
    }
    window.resize(500, 400);
    window.show();
    // Several rounds let the nested layouts settle.
    const auto settle = [] {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    };
    // Looked up each time by object name, since the ribbon's child widgets may change between
    // tabs.
    const auto scrollBar = [&] { return bars->ribbonBar()->findChild<QScrollBar*>("RibbonScrollBar"); };
    settle();
    ASSERT_NE(scrollBar(), nullptr);
    EXPECT_FALSE(scrollBar()->isVisible()) << "the narrow tab fits";

    bars->ribbonBar()->setCurrentTab(1);
    settle();
    EXPECT_TRUE(scrollBar()->isVisible());
    for (QToolButton* button : wide->findChildren<QToolButton*>()) {
        // Each button is at least as wide as its size hint, so the wide tab scrolls instead of
        // shrinking its controls.
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
    }
    // The groups keep their height above the scroll bar.
    EXPECT_GE(wide->height(), wide->sizeHint().height());

    bars->ribbonBar()->setCurrentTab(0);
    settle();
    // Back on the narrow tab, the scroll bar hides again.
    EXPECT_FALSE(scrollBar()->isVisible());
}

}  // namespace
