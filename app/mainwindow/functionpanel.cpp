/*
 * Builds the Function tab on the given page and wires its controls to the host. The constructor
 * creates the row list, the button group and the integral group; the button clicks are re-emitted
 * as the panel's own signals. Each bound box reports its edits through onIntegralBound, which asks
 * the host whether the text evaluates. read and write carry the bounds to and from the project,
 * and place positions the three groups from a layout given in twips.
 */
#include "app/mainwindow/functionpanel.h"

#include "app/mainwindow/focushold.h"
#include "app/mainwindow/functionrowlist.h"
#include "app/mainwindow/inputpanelhost.h"
#include "app/mainwindow/panelwidgets.h"
#include "app/mainwindow/windowlayout.h"
#include "platform/colorpicker/colorpicker.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace mainwindow {

FunctionPanel::FunctionPanel(QWidget& page, InputPanelsHost& host) : QObject(&page), host_(host) {
    rows_ = new FunctionRowList(&page);
    buildButtons(page);
    buildIntegralGroup(page);
}

void FunctionPanel::buildButtons(QWidget& page) {
    buttons_ = new QGroupBox(&page);
    buttons_->setObjectName(QStringLiteral("grp_Control_Functions"));
    auto* layout = new QHBoxLayout(buttons_);
    layout->setContentsMargins(4, 4, 4, 4);
    add_ = new QPushButton(QStringLiteral("+"), buttons_);
    add_->setObjectName(QStringLiteral("cmdAddFunction"));
    add_->setToolTip(QStringLiteral("Add a function"));
    clearAll_ = new QPushButton(QStringLiteral("\u00D7"), buttons_);
    clearAll_->setObjectName(QStringLiteral("cmdClearAllFunction"));
    clearAll_->setToolTip(QStringLiteral("Clear all functions"));
    // Both buttons get a bold font four points larger than their default, then join the layout in
    // order: add first, clear-all second.
    for (QPushButton* button : {add_, clearAll_}) {
        QFont font = button->font();
        font.setPointSize(font.pointSize() + 4);
        font.setBold(true);
        button->setFont(font);
        layout->addWidget(button);
    }
    connect(add_, &QPushButton::clicked, this, &FunctionPanel::addRowClicked);
    connect(clearAll_, &QPushButton::clicked, this, &FunctionPanel::clearAllClicked);
}

QWidget& FunctionPanel::clearAllButton() const {
    return *clearAll_;
}

void FunctionPanel::buildIntegralGroup(QWidget& page) {
    integral_ = new QGroupBox(QStringLiteral("Integral Range:"), &page);
    integral_->setObjectName(QStringLiteral("grp_IntegralRange"));
    auto* layout = new QHBoxLayout(integral_);
    layout->setContentsMargins(6, 2, 6, 4);
    // The boxes start at -1 and 1 until write loads a project's bounds.
    integralMin_ = new QLineEdit(QStringLiteral("-1"), integral_);
    integralMin_->setObjectName(QStringLiteral("mnu_Integral_min"));
    integralMin_->setToolTip(QStringLiteral("Lower value for definite integral."));
    integralMax_ = new QLineEdit(QStringLiteral("1"), integral_);
    integralMax_->setObjectName(QStringLiteral("mnu_Integral_max"));
    integralMax_->setToolTip(QStringLiteral("Upper value for definite integral."));
    layout->addWidget(integralMin_);
    layout->addWidget(Label(*integral_, QStringLiteral("to")));
    layout->addWidget(integralMax_);
    for (QLineEdit* box : {integralMin_, integralMax_}) {
        connect(box, &QLineEdit::textChanged, this, [this, box] { onIntegralBound(box); });
        // The check runs on each focus-out against the text at that moment, not against the colour
        // onIntegralBound last gave the box.
        HoldFocusWhileInvalid(box, [this, box] { return host_.CanEvaluate(box->text()); });
    }
}

core::ProjectIntegral FunctionPanel::read() const {
    return {integralMin_->text(), integralMax_->text()};
}

void FunctionPanel::write(const core::ProjectIntegral& bounds) {
    for (const auto& [box, text] :
         {std::pair{integralMin_, bounds.min}, std::pair{integralMax_, bounds.max}}) {
        // Blocking the box's signals keeps textChanged from reaching onIntegralBound, so loading
        // bounds neither marks the project modified nor redraws, and a red box keeps its colour.
        const QSignalBlocker quiet(box);
        box->setText(text);
    }
}

void FunctionPanel::place(const WindowLayout& layout, QPoint page) {
    // Layout rects are converted from twips to pixels and then moved by the page's offset: a rect
    // at pixel (100, 50) on a page at (10, 20) lands at (90, 30).
    const auto onPage = [&](const TwipsRect& r) { return platform::PixelRect(r).translated(-page); };
    rows_->setGeometry(onPage(layout.grpFunctions));
    buttons_->setGeometry(onPage(layout.grpControlFunctions));
    integral_->setGeometry(onPage(layout.grpIntegralRange));
}

void FunctionPanel::focusAddButton() {
    add_->setFocus();
}

// A bound that evaluates is drawn once the typing pauses; one that does not leaves the graph alone.
void FunctionPanel::onIntegralBound(QLineEdit* box) {
    const bool valid = host_.CanEvaluate(box->text());
    if (valid) {
        // A default palette takes back a red background left by an earlier invalid text.
        box->setPalette(QPalette());
    } else {
        SetBackColor(box, platform::oleToColor(kRefusedBoxColor));
    }
    // The project counts as modified even when the bound does not evaluate; only the redraw waits
    // for a valid text.
    host_.MarkModified();
    if (valid) host_.ReplotGraphSoon();
}

}  // namespace mainwindow
