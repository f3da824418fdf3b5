// How a stair rebar object makes its bars: it cuts the stair's solid across each flight and landing at the
// bar spacing and walks the outline of each cut, by stair type, layer and wall.

#include "base/rounding.h"
#include "geometry/bar_count.h"
#include "members/stair/rb_stair.h"

namespace kestrane {

namespace {

/// The bars' axes lie this far inside the concrete.
constexpr int kBarOffset = 35;
constexpr int kOutlineWalk = -100;
/// More bars than any part of a stair holds across it: a damaged stair whose landing or flight reaches that
/// far gets no bars across that part, where cutting its solid at every bar took hours.
constexpr int kMostBarsAcrossAPart = 5000;

struct BarWalk {
    bool flight = true;
    int startWall = 0;
    int endWall = 0;
    bool startsAtWall = false;
};

/// Which walk makes the bars of a section (`code` 10 to 40), and between which walls.
std::optional<BarWalk> ChooseBarWalk(const QoStair& stair, int code)
{
    switch (stair.GetStairType()) {
    case StairType::A:
        switch (code) {
        case 10:
            return BarWalk{true, 0, 2, false};
        case 30:
            return BarWalk{true, 2, 0, false};
        case 20:
            return BarWalk{false, 1, 3, false};
        case 40:
            return BarWalk{false, 3, 1, false};
        default:
            return std::nullopt;
        }
    case StairType::C:
        if (stair.IsAngledTypeC())
            return code == 10 ? BarWalk{true, 0, 1, true} : BarWalk{true, 2, 3, false};
        return code == 10 ? BarWalk{true, 0, kNoWall, true} : BarWalk{true, kNoWall, 3, false};
    case StairType::B:
    case StairType::Unchosen:
        break;
    }
    return BarWalk{true, 0, 1, true};
}

} // namespace

int RbStair::GetSlabThickness() const
{
    const QoStair* stair = GetTypedMembers().IsEmpty() ? nullptr : GetMember(0);
    return stair ? stair->GetSlabThickness() : QoStair::kDefaultSlabThickness;
}

int RbStair::GetHookBelow(int wall) const
{
    return GetWallHookLength(wall, generatingLayer == 1);
}

void RbStair::AddWallLines(StairBarGroup& geometry, int startWall, int endWall) const
{
    constexpr double kBeyondSlab = 300;
    if (geometry.bars.GetCount() != 2 || geometry.bars[0].points.IsEmpty() ||
        geometry.bars[1].points.IsEmpty())
        return;
    PointList& upper = geometry.bars[0].points;
    PointList& lower = geometry.bars[1].points;
    const auto wallLine = [](const UcPoint& a, const UcPoint& b, double shift) {
        StairBar line;
        line.points = {{a.x + shift, a.y}, {b.x + shift, b.y}};
        return line;
    };
    // Any negative position is an open end: no wall, and no thickness to read. Its line stays empty, so that
    // entries 2 and 3 remain the start and the end wall.
    std::vector<StairBar> lines(2);
    if (startWall >= 0) {
        const UcPoint a(upper.GetFirst().x, upper.GetFirst().y + kBeyondSlab);
        const UcPoint b(lower.GetFirst().x, lower.GetFirst().y - kBeyondSlab);
        upper.InsertAt(0, a);
        lower.InsertAt(0, b);
        lines[0] = wallLine(a, b, -GetWallThickness(startWall));
    }
    if (endWall >= 0) {
        const UcPoint a(upper.GetLast().x, upper.GetLast().y + kBeyondSlab);
        const UcPoint b(lower.GetLast().x, lower.GetLast().y - kBeyondSlab);
        upper.Add(a);
        lower.Add(b);
        lines[1] = wallLine(a, b, GetWallThickness(endWall));
    }
    for (StairBar& line : lines)
        geometry.bars.Add(std::move(line));
}

bool RbStair::BuildCutGroup(PointList& outline, int code, StairBarGroup& group, int offset)
{
    group.bars.RemoveAll();
    const QoStair& stair = *GetMember(0);
    if (code >= 0 && code <= 3) {
        const bool landing = code == 1 || code == 3;
        const int walked = landing
                               ? WalkLandingSection(outline, offset, kOutlineWalk, kOutlineWalk, group)
                               : WalkFlightSection(outline, offset, kOutlineWalk, kOutlineWalk, group, false);
        if (walked != 2)
            return false;
        const PartWallPositions walls = GetPartWallPositions(stair, static_cast<StairPart>(code));
        AddWallLines(group, walls.start, walls.end);
        return true;
    }
    const std::optional<BarWalk> walk = ChooseBarWalk(stair, code);
    if (!walk)
        return false;
    const int made =
        walk->flight
            ? WalkFlightSection(outline, offset, walk->startWall, walk->endWall, group, walk->startsAtWall)
            : WalkLandingSection(outline, offset, walk->startWall, walk->endWall, group);
    return made > 0;
}

RbStair::PartSpan RbStair::GetLandingSpan(int section) const
{
    // The landing bars stand beyond the flight's waist, from where the soffit of the flight that reaches the
    // landing meets its underside to the far edge; the cuts are measured from that flight's end line. A
    // soffit that meets a lowered landing before the end line, or none found, leaves the whole depth to
    // them: no bar is laid beyond the landing.
    const int depth = GetMember(0)->GetLandingDepth(section == 1 ? 0 : 1);
    const int beyondSoffit = GetLandingWidths(section == 1).first;
    if (beyondSoffit <= 0 || beyondSoffit > depth)
        return {depth, 0};
    return {beyondSoffit, depth - beyondSoffit};
}

bool RbStair::GenerateSection(int section, int layer, const UcPolyFace& solid)
{
    if (!stairType)
        return false;
    const QoStair& stair = *GetMember(0);
    const auto part = static_cast<StairPart>(section);
    const bool top = layer == 1;
    const bool flight = IsFlightPart(part);
    // A flight is laid at its main bars' spacing, a landing at the second set's landing bars'.
    const int spacing = flight ? GetBarSpec(StairBarSet::First, 1, top).spacing
                               : GetBarSpec(StairBarSet::Second, 0, top).spacing;
    const PartSpan span = flight ? PartSpan{stair.GetFlightWidth(section == 2 ? 1 : 0), 0}
                                    : GetLandingSpan(section);
    const int width = span.width;
    // Without a spacing, or without room, there is no bar to cut.
    if (spacing <= 0 || width <= 0)
        return true;
    // Positions are worked in double and saturate: a damaged floor's cover may be any int, and a cut that
    // far away meets no concrete.
    const int count = GetBarCountBetween(width - 2.0 * stairCover, spacing, true, true);
    if (count > kMostBarsAcrossAPart)
        return true;
    StairBarGroupList& list = barGroups[layer][section];
    const auto cut = [&](int position, int barCount, int typical) {
        PointList outline = stair.CutPartSection(solid, part, position);
        if (outline.IsEmpty())
            return false;
        StairBarGroup geometry(0, 1, 0);
        if (!BuildCutGroup(outline, section, geometry, kBarOffset))
            return false;
        StairBarGroup bars(position, barCount, typical);
        BuildCutGroup(outline, 10 * section + 10, bars, kBarOffset);
        if (top)
            PlaceTopLayerBars(bars, section, kBarOffset);
        list.Add(std::move(geometry));
        list.Add(std::move(bars));
        return true;
    };
    const double start = span.start;
    if (stair.HasLandingStepConflict(part)) {
        for (int k = 0; k < count; ++k) {
            const double position =
                k == count - 1 ? width - double(stairCover) : stairCover + double(k) * spacing;
            if (cut(TruncateToInt(start + position), 1, 0))
                MergeRepeatedCut(list);
        }
    } else {
        cut(TruncateToInt(start + width / 2 + double(stairCover)), count, 1);
    }
    return true;
}

void RbStair::GenerateBars()
{
    QoStair* stair = GetTypedMembers().IsEmpty() ? nullptr : GetMember(0);
    if (!stair)
        return;
    for (UcPolyFace& face : sectionFaces)
        face = UcPolyFace();
    stair->Build3D(sectionFaces[0], kFirstSectionSolid);
    stair->Build3D(sectionFaces[1], kSecondSectionSolid);
    StairBarGroupLists saved = std::move(barGroups);
    barGroups = {};
    for (int layer = 0; layer < kLayerCount; ++layer) {
        generatingLayer = layer;
        const auto generate = [&](int section, int solid) {
            if (layer == 1 && IsTopSameAsBottom(section, false))
                return;
            GenerateSection(section, layer, sectionFaces[solid]);
        };
        switch (stair->GetStairType()) {
        case StairType::A:
            for (int section = 0; section < kSectionCount; ++section)
                generate(section, section % 2);
            break;
        case StairType::B:
            generate(0, 0);
            break;
        case StairType::C:
            generate(0, 0);
            generate(2, 1);
            break;
        case StairType::Unchosen:
            break;
        }
    }
    RestoreBarData(saved);
}

} // namespace kestrane
