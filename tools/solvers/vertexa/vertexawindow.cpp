/*
 * Builds the triangle window from twip rectangles and connects it to the solver and the figure.
 * calculate sends the five box texts to SolveTriangle and writes back the texts, the invalid
 * marks, the missing-input text and the area, and it shows a message when the hypotenuse is not
 * longer than its leg. An event filter on each box and on the right-angle label turns pointer
 * entry and movement into a figure highlight.
 */
#include "tools/solvers/vertexa/vertexawindow.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/keys/enterkey.h"
#include "platform/prompt/prompt.h"
#include "platform/twips.h"
#include "tools/common/toolwindow.h"
#include "tools/solvers/vertexa/trianglefigure.h"

namespace vertexa {

namespace {

using platform::PixelRect;
using tools::PlaceButton;
using tools::PlaceLabel;

struct BoxPlace {
    const char* name;
    const char* caption;
    int labelLeft, labelTop;
    QRect box;
    HighlightSource source;
};

const std::array<BoxPlace, kBoxCount>& BoxPlaces() {
    // Entries follow Box order, because buildControls stores box i in boxes_[i] with place i's
    // highlight source; rectangles are given in twips and converted by PixelRect.
    static const std::array<BoxPlace, kBoxCount> places = {{
        {"S_a", "a = ", 480, 3900, PixelRect({1080, 3840, 1935, 375}), HighlightSource::SideA},
        {"S_b", "b = ", 480, 4500, PixelRect({1080, 4440, 1935, 375}), HighlightSource::SideB},
        {"S_c", "c =", 480, 5100, PixelRect({1080, 5040, 1935, 375}), HighlightSource::SideC},
        {"A_A", "A = ", 3720, 3900, PixelRect({4110, 3810, 1935, 375}), HighlightSource::AngleA},
        {"A_B", "B = ", 3720, 4500, PixelRect({4110, 4440, 1935, 375}), HighlightSource::AngleB},
    }};
    return places;
}

}  // namespace

VertexaWindow::VertexaWindow(QWidget* parent) : QWidget(parent) {
    tools::SetUpToolWindow(*this, QStringLiteral("Vertexa"), QStringLiteral("tool-vertexa"));
    tools::FixToolWindowSize(*this, 6240, 7005);
    setFont(QFont(QStringLiteral("Arial")));
    buildControls();
}

void VertexaWindow::buildControls() {
    auto* group = new QGroupBox(this);
    group->setGeometry(PixelRect({180, 30, 5985, 2985}));
    figure_ = new TriangleFigure(group);
    // The figure fills its group box, so the figure's stroke and letter twips are measured from
    // the group's corner.
    figure_->setGeometry(0, 0, group->width(), group->height());

    QFont headingFont(QStringLiteral("Times New Roman"));
    headingFont.setPointSizeF(15.75);
    for (const auto& [text, left] : {std::pair{"Sides", 1440}, std::pair{"Angles", 4560}}) {
        PlaceLabel(this, QString::fromLatin1(text), left, 3180, &headingFont);
    }
    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setGeometry(PixelRect({240, 3660, 5880, 15}));

    for (int i = 0; i < kBoxCount; ++i) {
        const BoxPlace& place = BoxPlaces()[i];
        PlaceLabel(this, QString::fromLatin1(place.caption), place.labelLeft, place.labelTop);
        boxes_[i] = tools::PlaceBox(this, place.name, QString(), place.box);
        watchPointer(boxes_[i], place.source);
    }
    QLabel* rightAngle = PlaceLabel(this, QStringLiteral("C =       90"), 3720, 5100);
    rightAngle->setObjectName(QStringLiteral("L_A_B"));
    // The label is sized to a fixed twip width rather than to its text, so it receives Enter
    // events over that whole width.
    rightAngle->resize(PixelRect({0, 0, 2175, 255}).size());
    watchPointer(rightAngle, HighlightSource::RightAngle);

    // Between the boxes and the area: what to type when nothing could be solved.
    missing_ = new QLabel(this);
    missing_->setObjectName(QStringLiteral("lblMissing"));
    missing_->setGeometry(PixelRect({480, 5460, 5640, 330}));

    QFont areaFont(QStringLiteral("Arial"));
    areaFont.setPointSizeF(15.75);
    PlaceLabel(this, QStringLiteral("Area = "), 420, 5820, &areaFont);
    area_ = PlaceLabel(this, QStringLiteral(" 0"), 1530, 5820, &areaFont);
    area_->setObjectName(QStringLiteral("Area_s"));

    connect(PlaceButton(this, "Empt", QStringLiteral("Clea&r"), PixelRect({90, 6420, 1125, 495})),
            &QPushButton::clicked, this, &VertexaWindow::clear);
    connect(PlaceButton(this, "Command1", QStringLiteral("Clo&se"), PixelRect({2190, 6420, 1965, 495})),
            &QPushButton::clicked, this, &QWidget::close);
    connect(PlaceButton(this, "Calc", QStringLiteral("&Calculate"), PixelRect({4200, 6420, 1965, 495})),
            &QPushButton::clicked, this, &VertexaWindow::calculate);
    // The five boxes go to platform::RunOnEnter with calculate as the action, the same slot the
    // Calculate button uses.
    platform::RunOnEnter(*this, {boxes_.begin(), boxes_.end()}, [this] { calculate(); });
}

void VertexaWindow::watchPointer(QWidget* widget, HighlightSource source) {
    // Without mouse tracking, MouseMove reaches the filter only while a button is held.
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    pointerSources_.insert(widget, source);
}

void VertexaWindow::calculate() {
    BoxTexts texts;
    for (int i = 0; i < kBoxCount; ++i)
        texts[i] = boxes_[i]->text().toStdString();
    // Every box is rewritten, but the solver returns the given pair as typed, so only computed
    // boxes change.
    const TriangleResult result = SolveTriangle(texts);
    for (int i = 0; i < kBoxCount; ++i) {
        boxes_[i]->setText(QString::fromStdString(result.boxes[i]));
        // Passing false clears any mark left by an earlier calculation.
        tools::MarkInvalid(*boxes_[i], result.invalid[i]);
    }
    if (result.legNotShorter != kBoxCount) {
        // legNotShorter is a or b when set: a = 5, c = 3 gives "The hypotenuse c must be longer
        // than side a."
        const QString text = QStringLiteral("The hypotenuse c must be longer than side %1.")
                                 .arg(result.legNotShorter == kSideA ? QLatin1Char('a') : QLatin1Char('b'));
        platform::prompt().message(this, QStringLiteral("Vertexa"), text, platform::PromptIcon::None,
                                   platform::PromptButtons::Ok);
    }
    missing_->setText(QString::fromStdString(result.missing));
    area_->setText(QString::fromStdString(result.area));
    // The area text can grow from " 0" to many digits, so the label is resized to fit it.
    area_->adjustSize();
}

void VertexaWindow::clear() {
    // The boxes, their marks and the missing text are emptied; the area label and the figure's
    // highlight keep their values.
    for (QLineEdit* box : boxes_) {
        box->clear();
        tools::MarkInvalid(*box, false);
    }
    missing_->clear();
}

bool VertexaWindow::eventFilter(QObject* watched, QEvent* event) {
    // Leave is not handled, so the last highlight stays after the pointer exits; MouseMove repeats
    // the current source, which setHighlight ignores.
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        const auto found = pointerSources_.constFind(watched);
        if (found != pointerSources_.constEnd()) figure_->setHighlight(HighlightFor(*found));
    }
    // The base class's answer is returned for every event, so highlighting does not itself stop an
    // event.
    return QWidget::eventFilter(watched, event);
}

void VertexaWindow::changeEvent(QEvent* event) {
    // On each activation, focus goes to box a, whichever box held it before.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) boxes_[kSideA]->setFocus();
    QWidget::changeEvent(event);
}

}  // namespace vertexa
