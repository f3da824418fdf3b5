/*
 * Draws rebar tags: a mark in a bubble, the body after it, and a leader to the bars when they are
 * far enough away. AddPolylineTag draws its own line and then calls AddTagText without bar points,
 * so that only the text is added there.
 */
#include "cadlink/ent_make.h"

#include "geometry/angles.h"
#include "geometry/polygon.h"
#include "records/ent_text.h"
#include "settings/drawing/drawing_environment.h"

namespace kestrane {
namespace {

constexpr QChar kMarkDelimiter = u'\\';
constexpr int kMiddleLeft = 4;
constexpr int kMiddleRight = 6;
constexpr int kRingPoints = 10;
/// Of the ring at the bar end of a leader, in text heights.
constexpr double kRingRadius = 0.15;
/// Between the mark's circle and the body, in text heights.
constexpr double kMarkGap = 0.25;
constexpr double kTagLeaderReach = 2;

struct SplitTagText {
    QString mark;
    QString body;
};

// "\A\bar" gives the mark A and the body "bar". Without a second delimiter the whole text is the
// body, its first character included.
SplitTagText SplitMark(const QString& text)
{
    if (!text.startsWith(kMarkDelimiter))
        return {{}, text};
    const qsizetype end = text.indexOf(kMarkDelimiter, 1);
    if (end < 0)
        return {{}, text};
    return {text.mid(1, end - 1), text.mid(end + 1)};
}

PointList MakeRing(const UcPoint& center, double radius)
{
    PointList ring;
    // Ten points span nine steps of 40 degrees, so the last falls on the first and closes the
    // ring.
    for (int i = 0; i < kRingPoints; ++i)
        ring.Add(GetPolarPoint(center, kTwoPi * i / (kRingPoints - 1), radius));
    return ring;
}

} // namespace

UcEnt* QoEntMake::AddTagText(PointSpan barPoints, const UcPoint& textPoint, const UcPoint& direction,
                             const QString& text, double widthFactor, int justification)
{
    const double height = GetTextHeight();
    const bool withLeader = !barPoints.empty() && GetDistance(barPoints[0], textPoint) > kTagLeaderReach;
    const double angle = IsSamePoint(textPoint, direction) ? 0 : GetAngle(textPoint, direction);
    // With a leader, `direction` is also where the text starts; without one it only gives the
    // angle.
    UcPoint start = withLeader ? direction : textPoint;
    if (withLeader) {
        PointList leader{textPoint, barPoints[0]};
        leader.Append(MakeRing(barPoints[0], kRingRadius * height));
        leader.Add(textPoint);
        leader.Add(start);
        AddPolyline(leader);
        for (const UcPoint& bar : barPoints.subspan(1))
            AddLine(bar, textPoint);
    }

    // The text keeps a mark's room from its point, and a drawn mark stands in that room.
    const auto [mark, body] = SplitMark(text);
    // A mark that starts with an asterisk is left out of the drawing, but its room is kept.
    if (!mark.isEmpty() && !mark.startsWith(u'*')) {
        const Bubble bubble = AddBubble(start, mark, angle);
        // The clearance is the radius plus half a height, so taking that half off leaves the gap
        // measured from the circle itself.
        start = GetPolarPoint(bubble.center, angle, bubble.clearance - height / 2 + kMarkGap * height);
    } else {
        start = GetPolarPoint(start, angle, GetDrawingEnvironment().GetTagArcSizeFactor() * height);
    }
    const bool turned = IsTurned(angle);
    // The half turn would send the text back over its start, so the side that holds it changes
    // too.
    const int place = turned ? (justification == kMiddleLeft ? kMiddleRight : kMiddleLeft) : justification;
    return UcEntList::AddText(body, start, height, place, turned ? std::fmod(angle + kPi, kTwoPi) : angle, textStyle,
                              kCurrentColor, widthFactor);
}

UcEnt* QoEntMake::AddPolylineTag(PointSpan points, const QString& text, double widthFactor, double angle)
{
    if (points.empty())
        return nullptr;
    double along = angle;
    if (points.size() >= 2) {
        AddPolyline(points);
        along = GetAngle(points[points.size() - 2], points.back());
    }
    // The point one unit ahead serves only to carry the angle.
    return AddTagText({}, points.back(), GetPolarPoint(points.back(), along, 1), text, widthFactor, kMiddleLeft);
}

} // namespace kestrane
