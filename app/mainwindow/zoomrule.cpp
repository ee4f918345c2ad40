/*
 * Checks the zoom box text against the range. Typed text is valid only when the whole of it is a
 * number; when the focus leaves, only its leading number is kept, otherwise the text falls back to
 * "1".
 */
#include "app/mainwindow/zoomrule.h"

#include "app/core/booleantext.h"
#include "engine/numbertext.h"

namespace mainwindow {

namespace {

// Both ends are inclusive: 0.25 and 3 both pass.
bool InRange(double v) {
    return v >= kMinZoom && v <= kMaxZoom;
}

}  // namespace

bool ZoomTextValid(const QString& text) {
    const auto value = core::ReadNumberText(text);
    return value && InRange(*value);
}

QString ZoomTextOnLeaving(const QString& text) {
    const double v = engine::LeadingNumber(text.toStdString());
    return InRange(v) ? QString::fromStdString(engine::NumberText(v)) : QStringLiteral("1");
}

}  // namespace mainwindow
