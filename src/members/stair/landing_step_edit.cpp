#include "members/stair/landing_step_edit.h"

#include "base/number_parse.h"
#include "records/canvas/canvas.h"

#include <algorithm>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

// The sketch, in millimetres: the lower slab runs left from the step at x 500, the upper one right.
constexpr double kStepAt = 500;
constexpr double kSlabDepth = 150;
/// The least room drawn beyond Sd1 for Sd2, and the upper slab shown beyond that.
constexpr double kLeastSd2Room = 500;
constexpr double kUpperSlabShown = 500;
constexpr int kFillColour = 8;
constexpr int kLineColour = 7;
constexpr int kFocusColour = 6;
constexpr double kDimensionShift = 35;
constexpr double kDimensionDistance = 105;
constexpr double kDimensionTextHeight = 70;
/// Below the lower slab, where a missing Sd1 dimension would stand, so that the sketch keeps its size.
constexpr double kRoomBelow = -255;

int Widened(bool locked)
{
    return LandingStepEdit::kDefaultWidth + (locked ? LandingStepEdit::kDefaultWidth : 0);
}

/// Measured from right to left below the slab, and upwards left of the step.
void AddDimension(KtDrawLib& canvas, UcPoint from, UcPoint to, bool focused)
{
    canvas.currentColour = focused ? kFocusColour : kLineColour;
    canvas.dimensionTextColour = kFillColour;
    canvas.AddDimensionOffset(from, to, kDimensionShift, kDimensionDistance, u"#"_s, kDimensionTextHeight);
}

} // namespace

LandingStepEdit::LandingStepEdit(const StairLandingStep& step, bool sd1Locked)
    : step_(step), sd1Locked_(sd1Locked)
{
}

QString LandingStepEdit::Sd2Text() const
{
    if (step_.sd1 == 0)
        return {};
    return step_.sd2 < 1 ? u"0"_s : QString::number(step_.sd2);
}

void LandingStepEdit::Read(const QString& heightText, const QString& sd1Text, bool sd1Checked,
                           const QString& sd2Text, bool sd2Checked)
{
    if (!heightText.trimmed().isEmpty())
        step_.height = ParseInt(heightText.trimmed());
    if (step_.sd1 != 0 && !sd1Text.trimmed().isEmpty())
        step_.sd1 = ParseInt(sd1Text.trimmed());
    if (!sd1Checked)
        step_.sd1 = 0;
    else if (step_.sd1 == 0)
        step_.sd1 = Widened(sd1Locked_);
    if (step_.sd2 > 0 && !sd2Text.trimmed().isEmpty())
        step_.sd2 = ParseInt(sd2Text.trimmed());
    if (!sd2Checked)
        step_.sd2 = 0;
    else if (step_.sd2 == 0)
        step_.sd2 = kDefaultWidth;
}

void LandingStepEdit::DrawSketch(KtDrawLib& canvas, Focus focus) const
{
    const double ht = step_.height;
    const double s1 = step_.sd1;
    const double s2 = step_.sd2;
    const double w = s1 + std::max(s2, kLeastSd2Room) + kUpperSlabShown;
    const UcPoint q(0, 0);
    const UcPoint r(kStepAt, 0);
    const UcPoint s(kStepAt, ht);
    const UcPoint p(w, ht);
    UcPoint c(w, ht - kSlabDepth);
    UcPoint b(kStepAt + s1 + s2, ht - kSlabDepth);
    UcPoint d(kStepAt + s1, -kSlabDepth);
    const UcPoint e(0, -kSlabDepth);
    if (step_.sd1 == 0) {
        d = {w, -kSlabDepth};
        b = d;
        c = d;
    }
    canvas.RemoveAll();
    canvas.AddFilledPolygon(PointList{q, r, s, p, c, b, d, e, q}, kFillColour);
    canvas.AddPolylineOfPoints({q, r, s, p}, false, kLineColour);
    canvas.AddPolylineOfPoints({e, d, b, c}, false, kLineColour);
    AddDimension(canvas, r, s, focus == Focus::Height);
    if (s1 > 0)
        AddDimension(canvas, d, {kStepAt, -kSlabDepth}, focus == Focus::Sd1);
    else
        canvas.GrowExtents({d.x, kRoomBelow});
    if (s2 > 0)
        AddDimension(canvas, {kStepAt + s1 + s2, -kSlabDepth}, d, focus == Focus::Sd2);
}

} // namespace kestrane
