/*
 * Shows a small popup of range boxes in one of three modes: the plot's current range, the default
 * range, or a surface's x, y and z box. In surface mode a third row is shown and the window is
 * taller. The boxes start from the range being edited, and a button refills them from another
 * source without applying. OK reads each box through the evaluator and refuses bad entries in
 * place. Otherwise it applies the values, closes the popup and, for plot and surface, queues a
 * redraw. Closing always goes through the PopupCloser.
 */
#include "app/dialogs/rangedialog.h"

#include "app/core/plottarget.h"
#include "app/core/windowevaluator.h"
#include "app/dialogs/graphrange.h"
#include "app/dialogs/growth.h"
#include "app/dialogs/invalidbox.h"
#include "app/dialogs/popupcloser.h"
#include "engine/numbertext.h"
#include "platform/keys/enterkey.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <optional>

namespace dialogs {

namespace {

constexpr int kButtonHeight = 435;
constexpr int kButtonGap = 60;
// Final window sizes in twips; kSurfaceHeight leaves room for the z row.
constexpr int kWidth = 3210;
constexpr int kHeight = 2175;
constexpr int kSurfaceHeight = 2670;

struct BoxDesign {
    const char* name;
    platform::TwipsRect place;
};
// Ordered as the Box enum: each minimum at an even index and its maximum right after it, which
// OkClicked's pairs and SetBoxes rely on.
constexpr BoxDesign kBoxes[RangeDialog::BoxCount] = {
    {"txtXmin", {0, 420, 1185, 435}},   {"txtXmax", {1800, 420, 1185, 435}},
    {"txtYmin", {0, 990, 1185, 435}},   {"txtYmax", {1800, 960, 1185, 435}},
    {"txt_zMin", {0, 1560, 1185, 435}}, {"txt_ZMAX", {1800, 1560, 1185, 435}},
};
constexpr const char* kDesignTexts[RangeDialog::BoxCount] = {"-10", "10", "-10", "10", "-10", "10"};

QLabel* Label(QWidget* parent, const char* name, const QString& text, const platform::TwipsRect& place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(platform::PixelRect(place));
    // The design's width may be short of the text in this font: the label grows to its whole text.
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    return label;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text,
                    const platform::TwipsRect& place) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // Not auto-default, so Enter reaches RunOnEnter, which clicks OK.
    button->setAutoDefault(false);
    button->setGeometry(platform::PixelRect(place));
    return button;
}

}  // namespace

RangeDialog::RangeDialog(RangeDialogMode mode, GraphRange& graph, core::SurfaceTarget* surface,
                         core::WindowEvaluator& evaluator, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      mode_(mode),
      graph_(graph),
      surface_(surface),
      evaluator_(evaluator),
      closer_(new PopupCloser(*this)) {
    setObjectName(QStringLiteral("frmRange"));
    setWindowTitle(RangeDialogCaption(mode));
    lblRange_ = Label(this, "lblRange", windowTitle() + QLatin1Char(':'), {30, 30, 1290, 315});
    for (int i = 0; i < BoxCount; ++i) {
        boxes_[i] = new QLineEdit(QLatin1String(kDesignTexts[i]), this);
        boxes_[i]->setObjectName(QLatin1String(kBoxes[i].name));
        boxes_[i]->setGeometry(platform::PixelRect(kBoxes[i].place));
    }
    Label(this, "lbl_To_X", QStringLiteral("<x<"), {1260, 450, 510, 315});
    Label(this, "lbl_To_Y", QStringLiteral("<y<"), {1260, 1080, 510, 315});
    lblToZ_ = Label(this, "lbl_TO_Z", QStringLiteral("<z<"), {1260, 1650, 495, 315});
    // The z boxes and their label show only for a surface; in other modes BoxesInUse leaves them
    // unread.
    const bool surfaceMode = mode == RangeDialogMode::SurfaceRange;
    for (QWidget* zRow : {static_cast<QWidget*>(boxes_[ZMin]), static_cast<QWidget*>(boxes_[ZMax]),
                          static_cast<QWidget*>(lblToZ_)}) {
        zRow->setVisible(surfaceMode);
    }
    // The buttons start at top 0; resizeEvent moves them to the bottom as the window grows.
    btnCurrentRange_ =
        Button(this, "btnCurrentRange", QStringLiteral("Current &Rnage"), {30, 0, 1425, kButtonHeight});
    btnOK_ = Button(this, "btnOK", QStringLiteral("&OK"), {1500, 0, 585, kButtonHeight});
    btnCancel_ = Button(this, "btnCancel", QStringLiteral("&Cancel"), {2130, 0, 945, kButtonHeight});
    connect(btnCurrentRange_, &QPushButton::clicked, this, &RangeDialog::FillButtonClicked);
    connect(btnOK_, &QPushButton::clicked, this, &RangeDialog::OkClicked);
    platform::RunOnEnter(*this, {}, [this] { btnOK_->click(); });
    connect(btnCancel_, &QPushButton::clicked, this, &RangeDialog::reject);

    FillFromRange();
    const TwipsSize final{kWidth, surfaceMode ? kSurfaceHeight : kHeight};
    auto* growth = new GrowAnimation(*this, {final, 200, 150});
    // Grown, the popup keeps its size: the window system offers neither resizing nor maximising.
    connect(growth, &GrowAnimation::resized, this, [this, final] {
        const QSize grown(platform::PixelsFromTwips(final.width), platform::PixelsFromTwips(final.height));
        // Only the final size is fixed; the sizes in between stay free so the animation can pass
        // through them.
        if (size() == grown) setFixedSize(grown);
    });
}

// Whether the last OK marked this box invalid.
bool RangeDialog::refused(Box which) const {
    return IsMarkedInvalid(*boxes_[which]);
}

void RangeDialog::reject() {
    closer_->Close();
}

void RangeDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    closer_->Close();
}

// The button row follows the bottom edge while the popup grows.
void RangeDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Computed in twips so the row sits 60 twips above the bottom: at the final height of 2175
    // twips the buttons' top is 2175 - 435 - 60 = 1680.
    const int top =
        platform::PixelsFromTwips(platform::TwipsFromPixels(height()) - kButtonHeight - kButtonGap);
    for (QPushButton* button : {btnCurrentRange_, btnOK_, btnCancel_})
        button->move(button->x(), top);
}

void RangeDialog::FillFromRange() {
    switch (mode_) {
        case RangeDialogMode::PlotRange: {
            // In this mode the fill button loads the default range, so its caption says so.
            btnCurrentRange_->setText(QStringLiteral("Default Range"));
            SetBoxes(graph_.CurrentRange());
            break;
        }
        case RangeDialogMode::SurfaceRange:
            // Without a surface the boxes keep their design texts, -10 and 10.
            if (!surface_) break;
            SetBoxes(surface_->Box());
            break;
        case RangeDialogMode::DefaultRange: {
            // Focus goes to OK.
            btnOK_->setFocus();
            SetBoxes(graph_.DefaultRange());
            break;
        }
    }
}

// Fills the boxes only; OK still applies them.
void RangeDialog::FillButtonClicked() {
    // Each mode fills from a different source: the default editor from the current range, the plot
    // editor from the default, and the surface editor from a cube of -2 to 2 on every axis.
    switch (mode_) {
        case RangeDialogMode::DefaultRange:
            SetBoxes(graph_.CurrentRange());
            break;
        case RangeDialogMode::SurfaceRange:
            SetBoxes(surface3d::Box3{{-2, -2, -2}, {2, 2, 2}});
            break;
        case RangeDialogMode::PlotRange:
            SetBoxes(graph_.DefaultRange());
            break;
    }
}

void RangeDialog::OkClicked() {
    // 4 boxes for the plot and default modes, 6 for a surface.
    const int count = BoxesInUse();
    std::array<std::optional<double>, BoxCount> read{};
    for (int i = 0; i < count; ++i)
        read[i] = evaluator_.FiniteValue(boxes_[i]->text().toStdString());

    // Every box must read as a finite number, and a range must have a width the drawing can use,
    // before anything is applied. An unreadable box is refused alone; a pair without such a width both.
    std::array<double, BoxCount> v{};
    QLineEdit* firstRefused = nullptr;
    for (int i = 0; i < count; i += 2) {
        // Example: xmin "abc" and xmax "5" read as nothing and 5; the pair counts as usable, so
        // only xmin is refused. If both read 3 and plot::UsableSide rejects 3 to 3, both are
        // refused.
        const bool usable = !read[i] || !read[i + 1] || plot::UsableSide(*read[i], *read[i + 1]);
        for (int side : {i, i + 1}) {
            const bool bad = !usable || !read[side];
            // Good boxes are unmarked again, clearing a refusal left by an earlier OK.
            MarkInvalid(*boxes_[side], bad);
            if (bad && !firstRefused) firstRefused = boxes_[side];
            // Refused boxes get 0 here, but in that case nothing is applied.
            v[side] = read[side].value_or(0);
        }
    }
    // The popup stays open, with the first refused box focused and its text selected.
    if (firstRefused) {
        firstRefused->setFocus(Qt::OtherFocusReason);
        firstRefused->selectAll();
        return;
    }

    // The queued redraw is tied to an object that survives the popup, since Close has scheduled
    // the popup's deletion. The lambdas copy the target pointers and so never touch this.
    QObject* redrawContext = parent() ? parent() : QCoreApplication::instance();
    switch (mode_) {
        case RangeDialogMode::DefaultRange:
            graph_.SetDefaultRange({v[XMin], v[XMax], v[YMin], v[YMax]});
            closer_->Close();
            break;
        case RangeDialogMode::SurfaceRange: {
            // Without a surface nothing is applied and the popup stays open.
            if (!surface_) break;
            surface_->SetBox({{v[XMin], v[YMin], v[ZMin]}, {v[XMax], v[YMax], v[ZMax]}});
            closer_->Close();
            core::SurfaceTarget* surface = surface_;
            // Queued, the redraw runs once control returns to the event loop, after the popup has
            // hidden.
            QMetaObject::invokeMethod(
                redrawContext, [surface] { surface->PlotSurface(); }, Qt::QueuedConnection);
            break;
        }
        case RangeDialogMode::PlotRange: {
            graph_.SetRange({v[XMin], v[XMax], v[YMin], v[YMax]});
            closer_->Close();
            GraphRange* graph = &graph_;
            QMetaObject::invokeMethod(
                redrawContext, [graph] { graph->RePlot(); }, Qt::QueuedConnection);
            break;
        }
    }
}

void RangeDialog::SetBoxes(const plot::ViewRange& range) {
    SetBox(XMin, range.xMin);
    SetBox(XMax, range.xMax);
    SetBox(YMin, range.yMin);
    SetBox(YMax, range.yMax);
}

void RangeDialog::SetBoxes(const surface3d::Box3& box) {
    for (std::size_t axis = 0; axis < 3; ++axis) {
        // Box(XMin + 2 * axis) walks the pairs XMin/XMax, YMin/YMax and ZMin/ZMax, relying on the
        // enum's order.
        SetBox(Box(XMin + 2 * axis), box.low[axis]);
        SetBox(Box(XMax + 2 * axis), box.high[axis]);
    }
}

void RangeDialog::SetBox(Box which, double value) {
    // Values are shown through engine::NumberText; OK reads them back through the evaluator.
    boxes_[which]->setText(QString::fromStdString(engine::NumberText(value)));
}

int RangeDialog::BoxesInUse() const {
    // ZMin equals the number of x and y boxes, 4, so outside surface mode only those are read.
    return mode_ == RangeDialogMode::SurfaceRange ? BoxCount : ZMin;
}

}  // namespace dialogs
