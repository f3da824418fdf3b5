#include "members/footing/footing_records.h"

#include "geometry/angles.h"
#include "geometry/bar_count.h"
#include "geometry/extents.h"
#include "rebar/rebar.h"
#include "settings/std_settings_db.h"

#include <array>
#include <cmath>
#include <vector>

namespace kestrane {

namespace {

constexpr double kAxisTolerance = 0.1 * kDegree;

/// Of the four directions of a frame's axes, the one that lies from 0 up to a right angle from the drawing's
/// x; 0 within the tolerance of either axis.
double GetQuadrantAngle(double angle)
{
    double reduced = std::fmod(angle, kHalfPi);
    if (reduced < 0)
        reduced += kHalfPi;
    return reduced < kAxisTolerance || kHalfPi - reduced < kAxisTolerance ? 0 : reduced;
}

/// Chairs from `first` to `last` at `spacing`, both included: the last one closes the row where the
/// spacing leaves a rest, so that none stands nearer an edge than half a spacing.
std::vector<double> GetRowPositions(double first, double last, int spacing)
{
    const int count = GetBarCount(last - first, spacing);
    std::vector<double> positions;
    for (int i = 0; i + 1 < count; ++i)
        positions.push_back(first + i * spacing);
    if (count > 1)
        positions.push_back(last);
    else if (count == 1)
        positions.push_back(first);
    return positions;
}

} // namespace

PointList ChairGrid::GetPoints() const
{
    PointList points;
    for (const UcPoint& y : rowY) {
        for (const UcPoint& x : rowX)
            points.push_back({x.x, y.y, 0});
    }
    if (frame.IsTurned())
        RotatePointList(points, frame.origin, frame.angle);
    return points;
}

void RbChairSpec::TakeSettings(const StdSettingsDB& settings)
{
    const ChairBarMultipliers multipliers = settings.GetChairBarMultipliers();
    topLayers = multipliers.top;
    bottomLayers = multipliers.bottom;
    UpdateTopLength(settings);
}

void RbChairSpec::UpdateTopLength(const StdSettingsDB& settings)
{
    lengthC = settings.GetChairL3().GetLength(diameter);
}

QString RbChairSpec::GetSpacingText() const
{
    return QStringLiteral("%1x%2").arg(spacingX).arg(spacingY);
}

void RbChairSpec::SetBarDimensions(UcRebar& item) const
{
    item.UcBarGeo::Clear();
    const std::array values{lengthA, height, lengthC, height, lengthE};
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == 0)
            continue;
        while (item.segments.GetCount() <= static_cast<int>(i))
            item.segments.Add(0);
        item.segments[static_cast<int>(i)] = values[i];
    }
}

std::optional<ChairGrid> RbChairSpec::GetGrid(PointSpan polygon, ChairFrame frame) const
{
    if (spacingX == 0 || spacingY == 0)
        return std::nullopt;
    // Whichever edge or bar of a member names its frame, the grid's x runs along the direction of its axes
    // nearest the drawing's x counter-clockwise, as in a member drawn square to the drawing: so such a
    // member turned by less than a right angle has its grid turned with it.
    frame.angle = GetQuadrantAngle(frame.angle);
    PointList inFrame(polygon.begin(), polygon.end());
    if (frame.IsTurned())
        RotatePointList(inFrame, frame.origin, -frame.angle);
    const Extents box = GetExtents(inFrame);
    const UcPoint start{box.min.x + spacingX / 2.0, box.min.y + spacingY / 2.0, 0};
    const UcPoint end{box.max.x - spacingX / 2.0, box.max.y - spacingY / 2.0, 0};
    ChairGrid grid{.frame = frame};
    for (const double x : GetRowPositions(start.x, end.x, spacingX))
        grid.rowX.push_back({x, start.y, 0});
    for (const double y : GetRowPositions(start.y, end.y, spacingY))
        grid.rowY.push_back({start.x, y, 0});
    if (grid.rowX.empty() || grid.rowY.empty())
        return std::nullopt;
    return grid;
}

void RbChairSpec::Write(UcTypedBuffer& out) const
{
    WriteVersionedIntRecord(out, *this);
    out.WriteString(text);
}

void RbChairSpec::Read(TypedReader& in)
{
    ReadVersionedIntRecord(in, *this);
    text = in.ReadString();
}

ReinforcingBarSet ReinforcingBarSet::Bottom()
{
    ReinforcingBarSet set;
    set.length1 = set.length2 = static_cast<int>(BarSetLengthCode::BottomDevelopment);
    return set;
}

ReinforcingBarSet ReinforcingBarSet::Top()
{
    ReinforcingBarSet set;
    set.length1 = set.length2 = static_cast<int>(BarSetLengthCode::TopDevelopment);
    return set;
}

} // namespace kestrane
