/*
 * Takes the first four points of a record as the corners of a text's box, in their stored order.
 * The measures are worked out from the corners at each call, so a changed corner shows in all that
 * use it.
 */
#include "utilities/text_box.h"

#include "geometry/angles.h"
#include "geometry/plane.h"
#include "records/ent.h"

namespace kestrane {
namespace {

constexpr int kCorners = 4;

UcPoint Flat(const UcPoint& p)
{
    // Whatever a record holds in z stays out of the measures.
    return {p.x, p.y};
}

UcPoint Middle(const UcPoint& a, const UcPoint& b)
{
    return (a + b) / 2;
}

} // namespace

double TextBox::Height() const
{
    return GetDistance(corners[0], corners[3]);
}

double TextBox::RightHeight() const
{
    return GetDistance(corners[1], corners[2]);
}

double TextBox::Direction() const
{
    return GetAngle(corners[0], corners[1]);
}

UcPoint TextBox::LeftMiddle() const
{
    return Middle(corners[0], corners[3]);
}

UcPoint TextBox::RightMiddle() const
{
    return Middle(corners[1], corners[2]);
}

UcPoint TextBox::Centre() const
{
    return Middle(corners[0], corners[2]);
}

std::optional<TextBox> ReadTextBox(const UcEnt& ent)
{
    // Points after the fourth are ignored.
    if (ent.points.GetCount() < kCorners)
        return std::nullopt;
    TextBox box;
    for (int i = 0; i < kCorners; ++i)
        box.corners[static_cast<std::size_t>(i)] = Flat(ent.points[i]);
    return box;
}

} // namespace kestrane
