/*
 * Builds the integral window from design rectangles in twips and lets it grow: the constructor
 * records each part's design geometry and how it follows growth, and resizeEvent stretches or
 * shifts those parts by the growth beyond the design size. evaluate hands the three texts to
 * SimpsonIntegral and shows its result and the reason for a failure.
 */
#include "tools/solvers/areamark/areamarkwindow.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "platform/keys/enterkey.h"
#include "platform/mathedit/mathedit.h"
#include "platform/twips.h"
#include "tools/common/toolwindow.h"
#include "tools/solvers/areamark/integralsign.h"

namespace areamark {

namespace {

using platform::PixelRect;
using tools::PlaceBox;
using tools::PlaceLabel;

}  // namespace

AreamarkWindow::AreamarkWindow(QWidget* parent) : QWidget(parent) {
    tools::SetUpToolWindow(*this, QStringLiteral("Areamark"), QStringLiteral("tool-areamark"));
    tools::FixToolWindowSize(*this, 6525, 5100);
    // A long integrand needs more room than the design gives it: the window may grow beyond its design
    // size, and the f(x) editor with it.
    designSize_ = size();
    // Lifts the maximum that setFixedSize set while the minimum stays at the design size, so the
    // window can only grow.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setFont(QFont(QStringLiteral("Arial"), 12));

    auto* group = new QGroupBox(this);
    group->setGeometry(PixelRect({90, 0, 6375, 4425}));
    const QFont formulaFont = tools::ItalicTimesFont(21.75);
    PlaceLabel(group, QStringLiteral(" f(x) = "), 300, 570, &formulaFont);
    integrand_ = new platform::MathEdit(group);
    integrand_->setObjectName(QStringLiteral("mthFx"));
    integrand_->setGeometry(PixelRect({1680, 570, 4455, 1455}));
    integrand_->setText(QStringLiteral("x"));

    auto* sign = new IntegralSign(group);
    sign->setObjectName(QStringLiteral("Picture1"));
    sign->setFont(QFont(QStringLiteral("Times New Roman")));
    sign->setGeometry(PixelRect({810, 2400, 480, 1920}));

    upper_ = PlaceBox(group, "txtMax", QStringLiteral("1"), PixelRect({1350, 2520, 795, 375}));
    lower_ = PlaceBox(group, "txtMin", QStringLiteral("-1"), PixelRect({1290, 3840, 795, 375}));
    PlaceLabel(group, QStringLiteral("f(x) dx = "), 1560, 3090, &formulaFont);
    // The result box reaches to the group's margin: the longest result (-1.23456789012346E+307) fits whole.
    result_ = PlaceBox(group, "txtSolve", QStringLiteral("0"), PixelRect({3180, 3180, 3015, 405}));
    // Under the result, why it reads "Fail!", in up to two lines.
    why_ = new QLabel(group);
    why_->setObjectName(QStringLiteral("lblWhy"));
    why_->setGeometry(PixelRect({3180, 3630, 3015, 735}));
    why_->setWordWrap(true);
    why_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    QPushButton* solve =
        tools::PlaceButton(this, "btnSolve", QStringLiteral("&Evaluate"), PixelRect({4920, 4500, 1545, 525}));
    connect(solve, &QPushButton::clicked, this, &AreamarkWindow::evaluate);
    platform::RunOnEnter(*this, {integrand_, upper_, lower_, result_}, [this] { evaluate(); });

    // Recorded after every part is placed, so placed_ keeps the design rectangles that resizeEvent
    // starts from.
    place(group, Follow::Grows);
    place(integrand_, Follow::Grows);
    // Every direct child of the group lying below the editor's bottom edge (the sign, the bounds,
    // the dx label, the result and the reason) moves down as the editor grows; the f(x) label
    // beside the editor stays.
    for (QWidget* part : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (part != integrand_ && part->y() > integrand_->geometry().bottom()) place(part, Follow::MovesDown);
    }
    place(solve, Follow::MovesDownRight);
}

void AreamarkWindow::place(QWidget* part, Follow follow) {
    placed_.push_back({part, part->geometry(), follow});
}

void AreamarkWindow::resizeEvent(QResizeEvent* event) {
    // Growth is measured from the design size and clamped at 0, and each part is set from its
    // recorded design rectangle, not its current one, so resizes do not add up: a window 100 px
    // wider and 40 taller stretches the group and editor by 100 by 40 and moves the button 100
    // right and 40 down.
    const int dx = std::max(0, width() - designSize_.width());
    const int dy = std::max(0, height() - designSize_.height());
    for (const Placed& p : placed_) {
        switch (p.follow) {
            case Follow::Grows:
                p.part->setGeometry(p.design.adjusted(0, 0, dx, dy));
                break;
            case Follow::MovesDown:
                p.part->setGeometry(p.design.translated(0, dy));
                break;
            case Follow::MovesDownRight:
                p.part->setGeometry(p.design.translated(dx, dy));
                break;
        }
    }
    QWidget::resizeEvent(event);
}

void AreamarkWindow::evaluate() {
    // The upper box's text goes before the lower box's, in the order Evaluate takes them.
    const std::string text = integral_.Evaluate(integrand_->text().toStdString(),
                                                upper_->text().toStdString(), lower_->text().toStdString());
    result_->setText(QString::fromStdString(text));
    // A place wraps to the next line whole: "x = 1.5708".
    why_->setText(QString::fromStdString(integral_.Why())
                      .replace(QStringLiteral("x = "), QStringLiteral("x\u00a0=\u00a0")));
    result_->setCursorPosition(0);  // a result wider than the box shows its leading digits
}

void AreamarkWindow::changeEvent(QEvent* event) {
    // Each time the window becomes active, focus returns to the f(x) editor.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) integrand_->setFocus();
    QWidget::changeEvent(event);
}

}  // namespace areamark
