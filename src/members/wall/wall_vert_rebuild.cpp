// The vertical zones made again from the wall's tiers, pieces, openings, ends and crossings, column by column
// along the wall so that each zone holds bars of one length.

#include "geometry/rounding.h"
#include "members/wall/rb_wall.h"
#include "settings/std_settings_db.h"

#include <cmath>

namespace kestrane {

namespace {

// Stations or levels no further apart than this count as one.
constexpr double kSameCut = 0.1;
/// A piece shorter than this along the wall has no zones.
constexpr int kLeastPiece = 10;
// An interval may pass the rounded bottom or top of the outline by this much and still be laid.
constexpr double kIntervalSlack = 1;

// Halves go away from zero on both sides: 2.5 gives 3 and -2.5 gives -3.
int RoundHalfAway(double value)
{
    return static_cast<int>(std::lround(value));
}

// Each value is compared with the last one kept, not the last one seen, so close values cannot
// chain into one: 0, 0.08 and 0.16 give 0 and 0.16.
std::vector<double> UniqueSorted(std::vector<double> values)
{
    std::ranges::sort(values);
    std::vector<double> out;
    for (const double v : values) {
        if (out.empty() || std::abs(v - out.back()) > kSameCut)
            out.push_back(v);
    }
    return out;
}

} // namespace

// The cover at bar ends also sets how far bars stay off an opening, beside it as well as below and
// above, so a change here moves all those cuts.
int RbWall::GetOpeningClearance() const
{
    return GetEndCover(0);
}

// Returns rising levels that the caller reads in pairs, a bar from the first to the second, a gap,
// then the next bar. A wall from 0 to 3000 with an opening between levels 900 and 2100 and a
// clearance of 15 gives 0, 885, 2115, 3000: bars 0 to 885 and 2115 to 3000.
std::vector<int> RbWall::GetVertIntervalsAt(double x, int /*face*/, const WallProfiles& splits,
                                            const WallPieceList& openings) const
{
    const auto [top, bottom] = GetHeightsAt(splits.storey, splits.bottom, x);
    std::vector<double> levels{bottom, top};
    const int k = GetOpeningClearance();
    for (const WallPiece& opening : openings) {
        const UcCurve centre = opening.lines.GetCenterCurve();
        const double from = GetPathStation(wallPath, centre.start);
        const double to = GetPathStation(wallPath, centre.end);
        // The centre line may run either way along the path, hence the min and max. A station
        // exactly on an edge still counts as within the opening.
        if (x < std::min(from, to) || x > std::max(from, to) || !opening.junction)
            continue;
        // Levels outside the outline are kept on purpose, since they keep the pairing right. An
        // opening from level 0 gives -15, 0, 2115, 3000, and the caller then drops the pair that
        // starts at -15.
        levels.push_back(opening.junction->junctionParam1 - k);
        levels.push_back(opening.junction->junctionParam2 + k);
    }
    std::vector<int> out;
    for (const double level : UniqueSorted(levels))
        out.push_back(RoundHalfAway(level));
    return out;
}

// Cuts the range from s to e at the bends of both outline lines and at the opening edges, then
// adds a zone for each column with the heights found at its middle. The band from b to b + h
// limits only the opening kinds and the early test for added bars; other kinds run from line to
// line.
void RbWall::MakeVertZones(WallBarGroup* group, int kind, int code, int slot, const WallProfiles& splits,
                           double s, double e, double b, double h)
{
    const double t = b + h;
    std::optional<MbWallSpan> added;
    // Kinds above 9 are added bars. They need a range from the bar type, and one that starts above
    // the band's top lays nothing.
    if (kind > 9) {
        added = GetTypeAddedBarRange();
        if (!added || added->from > t)
            return;
    }
    // The group's count has to be set before this call, or the end gets no zones.
    if (kind == static_cast<int>(WallBarKind::EndBar) && (!group || group->count1 <= 0))
        return;
    const WallPieceList openings = GetOpeningPieces(-1, false);
    std::vector<double> cuts;
    for (const PointList* line : {&splits.storey, &splits.bottom}) {
        // The first and last points are the ends of the line, not bends, so they make no cut.
        for (int i = 1; i + 1 < line->GetCount(); ++i) {
            const double x = (*line)[i].x;
            if (s < x && x < e)
                cuts.push_back(x);
        }
    }
    const int k = GetOpeningClearance();
    bool withOpenings = false;
    for (const WallPiece& opening : openings) {
        const UcCurve centre = opening.lines.GetCenterCurve();
        // The cuts lie outside the opening by the clearance: an opening from 1000 to 2000 with 15
        // cuts at 985 and 2015.
        for (const double cut :
             {GetPathStation(wallPath, centre.start) - k, GetPathStation(wallPath, centre.end) + k}) {
            // A cut that falls on s or e makes no column and leaves the flag unset.
            // MakeOpeningZones relies on this: with whole stations its range ends on its own
            // opening's cuts, so that opening alone does not send its zones into the interval
            // branch below.
            if (s < cut && cut < e) {
                cuts.push_back(cut);
                withOpenings = true;
            }
        }
    }
    cuts.push_back(s);
    cuts.push_back(e);
    // An end column keeps its order: a reversed pair stays a pair.
    const bool reversedEnd = kind == static_cast<int>(WallBarKind::EndBar) && e < s;
    // With e below s no inner cut can pass the tests above, so the pair is all there is: s 500 and
    // e 200 give one column from 200 to 500.
    cuts = reversedEnd ? std::vector<double>{e, s} : UniqueSorted(cuts);
    // A range without length has merged into one cut. Doubling it gives one column of zero length,
    // so the zone is still made.
    if (cuts.size() == 1)
        cuts.push_back(cuts.front());
    const auto add = [&](int x1, int x2, int bottom, int height, int zoneKind) {
        WallBarZone zone;
        zone.slot = slot;
        // The code packs layer and face: 201 is face 1 in layer 2, and 1 is face 1 in layer 0.
        zone.face = code % 100;
        zone.layer = code / 100;
        zone.group = group;
        zone.kind = zoneKind;
        zone.start = x1;
        zone.end = x2;
        zone.bottom = bottom;
        zone.height = height;
        AddVertZone(zone);
    };
    // Both ends are rounded from the shared cuts, so neighbouring columns meet on the same whole
    // number. AddVertZone compares these stations exactly when it joins zones.
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const int x1 = RoundHalfAway(cuts[i]);
        const int x2 = RoundHalfAway(cuts[i + 1]);
        // The middle stands for the whole column. It keeps the reading off the cuts, where a bend
        // or an opening edge would make it ambiguous.
        const double m = (x1 + x2) / 2.0;
        const auto [topAt, bottomAt] = GetHeightsAt(splits.storey, splits.bottom, m);
        const int yb = RoundHalfAway(bottomAt);
        const int yt = RoundHalfAway(topAt);
        if (withOpenings && !reversedEnd) {
            const std::vector<int> levels = GetVertIntervalsAt(m, code % 100, splits, openings);
            // Two levels are what a column without an opening gives, and it keeps its kind.
            // Otherwise the kind becomes 1, or 11 for an added bar, which so stays above 9.
            const int intervalKind = levels.size() == 2 ? kind : (kind > 9 ? 11 : 1);
            // Steps by two, because the stretch between one pair and the next is the opening.
            for (std::size_t j = 0; j + 1 < levels.size(); j += 2) {
                const int q = levels[j];
                const int r = levels[j + 1];
                // Drops pairs that belong to another tier. In a tier from 3000 to 6000 an opening
                // below it gives 885, 2115, 3000, 6000: the first pair goes and 3000 to 6000
                // stays.
                if (q < yb - kIntervalSlack || r > yt + kIntervalSlack)
                    continue;
                // An interval that touches the added range is laid in full; it is not clipped to
                // the range.
                if (added && (r < added->from || q > added->to))
                    continue;
                add(x1, x2, q, r - q, intervalKind);
            }
            continue;
        }
        // The group's ends start again as plain ones, one for each bar, so shapes recorded earlier
        // are lost here. CopyEndToGroup writes only to entries that exist, so the list needs this
        // length before it runs.
        if (group)
            group->ends.RemoveAll();
        if (group) {
            for (int n = group->GetBarNumber(); n > 0; --n)
                group->ends.Add(WallBarEnd{});
        }
        if (kind % 10 == static_cast<int>(WallBarKind::Opening)) {
            if (yt < b || yb > t)
                continue;
            // The zone is clipped to both the band and the outline: a band from 0 to 885 in a tier
            // from 0 to 3000 gives bottom 0 and height 885, while a tier that starts at 3000 was
            // skipped above.
            const int low = std::max(yb, RoundHalfAway(b));
            add(x1, x2, low, std::min(RoundHalfAway(t), yt) - low, kind);
        } else {
            add(x1, x2, yb, yt - yb, kind);
        }
    }
}

// The range is widened by the clearance on each side. A face of 2 stands for the added bars: they
// go on face 0 with kind 11, and the part below the opening is left out for them.
void RbWall::MakeOpeningZones(const WallJunction& opening, int face, int slot, const WallProfiles& splits,
                              double s, double e)
{
    if (!opening.IsOpening())
        return;
    const int k = GetOpeningClearance();
    const bool addedFace = face == 2;
    const int code = addedFace ? 0 : face;
    // A lower level of zero or less leaves no wall under the opening, so no zone is made there.
    // Level 900 with a clearance of 15 gives a band from 0 to 885.
    if (opening.junctionParam1 > 0 && !addedFace)
        MakeVertZones(nullptr, static_cast<int>(WallBarKind::Opening), code, slot, splits, s - k, e + k, 0,
                      opening.junctionParam1 - k);
    if (opening.junctionParam2 > 0)
        MakeVertZones(nullptr, addedFace ? 11 : static_cast<int>(WallBarKind::Opening), code, slot, splits,
                      s - k, e + k, opening.junctionParam2 + k, 0);
}

// Here `face` picks a part of the balcony, not a face of the wall. The zones all go on face 1,
// layer 0, and the slot tells them apart.
void RbWall::MakeBalconyZones(int face, bool upper, double s, double e, double b, double h)
{
    if (!IsBalcony())
        return;
    const bool upperPart = face != 0;
    // On a balcony the zone widths of the two end groups hold packed digits, one for each part,
    // and are not lengths. Digit 0 means that this part has no such zone.
    const int selector = GetPartDigit(upper ? endBarsStart.zoneWidth : endBarsEnd.zoneWidth, upperPart);
    const int height =
        upper ? GetBalconyTopHeight(upperPart, false) : GetBalconyBottomHeight(upperPart, false);
    if (selector == 0 || height <= 0)
        return;
    WallProfiles lines;
    GetBalconyOutlineLines(upperPart, {}, lines.top, lines.storey, lines.bottom);
    // The zone runs between two of the part's lines: slab and top, slab and bottom, or top and bottom.
    WallProfiles splits;
    constexpr int kHoopThroughBoth = 3;
    // This digit takes the zone from the slab line to the bottom line whichever of the two ends
    // was asked for.
    if (selector == kHoopThroughBoth) {
        splits.storey = lines.storey;
        splits.bottom = lines.bottom;
    } else if (upper) {
        splits.storey = lines.storey;
        splits.bottom = lines.top;
    } else {
        splits.storey = lines.top;
        splits.bottom = lines.bottom;
    }
    // The slot joins part and end: 0 and 1 for the top and bottom of part 0, 10 and 11 for those
    // of part 1.
    MakeVertZones(nullptr, static_cast<int>(WallBarKind::Vertical), 1, face * 10 + (upper ? 0 : 1), splits, s,
                  e, b, h);
}

// Brings both wall ends to the wanted counts. A count of zero removes the end's zones, an end
// without bars gets new ones, and an end that already has bars keeps them along with its count.
void RbWall::RebuildEndBarZones(int startCount, int endCount)
{
    if (IsEditBuffer())
        return;
    struct End {
        WallBarGroup* group;
        int count;
        // Taken before the counts are changed below; afterwards an end that was just given bars
        // could not be told from one that had them.
        bool hadBars;
        bool rebuilt = false;
    };
    std::array ends{End{&endBarsStart, startCount, endBarsStart.count1 > 0},
                    End{&endBarsEnd, endCount, endBarsEnd.count1 > 0}};
    for (End& end : ends) {
        if (end.count == 0 && end.hadBars) {
            // Walks backwards so that a removal does not shift the entries still to be tested.
            for (int i = vertZones.GetCount() - 1; i >= 0; --i) {
                if (vertZones[i].group == end.group && vertZones[i].IsKind(WallBarKind::EndBar))
                    vertZones.RemoveAt(i);
            }
            CountAllVertBars();
        }
    }
    if (IsBalcony())
        return;
    for (End& end : ends) {
        if (end.count == 0) {
            end.group->count1 = end.group->count2 = 0;
        } else if (end.group->count1 == 0) {
            // Only an empty end takes the wanted count: an end with 4 bars stays at 4 when 2 are
            // asked for.
            end.group->count1 = end.group->count2 = end.count;
        }
        end.rebuilt = end.count != 0 && !end.hadBars;
    }
    PointList path;
    // The path is built only to see that it can be; its points are not read here.
    if (!(ends[0].rebuilt || ends[1].rebuilt) || !BuildWallPath(path))
        return;
    WallProfiles one;
    WallProfiles zero;
    GetTierSplits(1, 0, one);
    GetTierSplits(0, 0, zero);
    const double height = GetTierHeight(0);
    // Pieces are matched to ends by the address of their group, so the other end is not laid
    // twice.
    for (const WallPiece& piece : GetEndPieces(1)) {
        const bool rebuilt = std::ranges::any_of(
            ends, [&](const End& end) { return end.rebuilt && end.group == piece.group; });
        if (!rebuilt)
            continue;
        const double from = RoundToInt(GetPieceStation(piece, CurveEnd::Start));
        const double to = RoundToInt(GetPieceStation(piece, CurveEnd::End));
        MakeVertZones(piece.group, static_cast<int>(WallBarKind::EndBar), 1, 0, one, from, to, 0, height);
        MakeVertZones(piece.group, static_cast<int>(WallBarKind::EndBar), 0, 0, zero, from, to, 0, height);
    }
    CountAllVertBars();
    // The order matters: the zone's end is set and finished first, and only then copied to the
    // group's bars, which would otherwise record the old shape.
    for (int i = 0; i < vertZones.GetCount(); ++i) {
        WallBarZone& zone = vertZones[i];
        const bool rebuilt =
            std::ranges::any_of(ends, [&](const End& end) { return end.rebuilt && end.group == zone.group; });
        if (!rebuilt || !zone.IsKind(WallBarKind::EndBar))
            continue;
        SetVertZoneEnd(zone);
        FinishVertZones(&zone);
        CopyEndToGroup(zone, true);
    }
}

// Alternate or spliced bars take two layers, 1 and 2. Other faces have the single layer 0, and -1
// is a filler that the caller skips.
std::array<int, 2> RbWall::GetFaceLayers(int face) const
{
    const int side = face != 0 ? 1 : 0;
    if (HasAlternateBars(side) || (!IsSpecialWall() && SpliceCode(side) != 0))
        return {1, 2};
    return {0, -1};
}

// With face -1 the category plays no part. Group -1 clears the list, 1 removes the end and
// crossing zones, and 0 removes the rest.
void RbWall::RemoveForRebuild(int face, int group, int category)
{
    if (face != -1) {
        vertZones.RemoveVertZones(face, group, category, false);
        return;
    }
    const auto removeDigit = [this](auto test) {
        for (int i = vertZones.GetCount() - 1; i >= 0; --i) {
            if (test(vertZones[i].GetKindDigit()))
                vertZones.RemoveAt(i);
        }
    };
    constexpr int crossing = static_cast<int>(WallBarKind::Crossing);
    constexpr int endBar = static_cast<int>(WallBarKind::EndBar);
    if (group == -1) {
        vertZones.RemoveAll();
    } else if (group == 1) {
        removeDigit([](int digit) { return digit == endBar; });
        removeDigit([](int digit) { return digit == crossing; });
    } else if (group == 0) {
        removeDigit([](int digit) { return digit != crossing && digit != endBar; });
    }
}

// Removes the chosen zones and lays them again tier by tier. Group 0 is the ordinary and opening
// zones, 1 the end and crossing zones, and -1 both; face -1 takes both faces.
void RbWall::RebuildVerticalZones(int face, int group, int category, const WallEditContext& context)
{
    // Removal has to come first, or the new zones would be added beside the old ones and an old
    // counted zone would stop its piece from being laid.
    RemoveForRebuild(face, group, category);
    const bool ordinary = group == -1 || group == 0;
    const bool junctionGroup = group == -1 || group == 1;
    const bool doFace1 = face == -1 || face == 1;
    // Face 0 with a category other than 0 asks for the added bars alone, so its ordinary zones are
    // not made again.
    const bool doFace0 = (face == -1 || (face == 0 && category == 0));
    const bool face0Kinds = IsDoubleLayer() && doFace0;
    const bool addedBars = face == -1 || (face == 0 && category != 0);
    constexpr int vertical = static_cast<int>(WallBarKind::Vertical);
    for (int tier = 0; tier < GetTierCount(); ++tier) {
        const double bottom = SumTierHeights(tier - 1);
        const double height = GetTierHeight(tier);
        WallProfiles one;
        WallProfiles zero;
        GetTierSplits(1, tier, one);
        GetTierSplits(0, tier, zero);
        const auto layered = [&](int side, const WallProfiles& splits, double v, double w) {
            for (const int layer : GetFaceLayers(side)) {
                if (layer >= 0)
                    MakeVertZones(nullptr, vertical, layer * 100 + side, tier, splits, v, w, bottom, height);
            }
        };
        if (ordinary) {
            for (const WallPiece& piece : GetWallPieces()) {
                double v = RoundToInt(GetPieceStation(piece, CurveEnd::Start));
                double w = RoundToInt(GetPieceStation(piece, CurveEnd::End));
                // This also drops a piece whose end lies before its start.
                if (w - v < kLeastPiece)
                    continue;
                // A counted piece is laid once: when a later tier finds the counted zone at the
                // piece's middle, it makes no second one.
                if (FindCountBarAt(piece.lines, 0) &&
                    !FindVertZoneAt((v + w) / 2, 1, 0, static_cast<int>(WallBarKind::Counted))) {
                    MakeVertZones(nullptr, static_cast<int>(WallBarKind::Counted), 1, tier, one, v, w, bottom,
                                  height);
                    MakeVertZones(nullptr, static_cast<int>(WallBarKind::Counted), 0, tier, zero, v, w,
                                  bottom, height);
                    continue;
                }
                // A piece with a count-bar group has only the counted zones.
                if (FindCountBarAt(piece.lines, 0))
                    continue;
                if (doFace1 && IsBalcony()) {
                    // The top and the bottom part of the current floor part, then of the upper one.
                    for (const int part : {0, 1}) {
                        const bool upper = part != 0;
                        MakeBalconyZones(part, true, v, w, 0, GetBalconyTopHeight(upper, false));
                        MakeBalconyZones(part, false, v, w, -GetBalconyBottomHeight(upper, false), 0);
                    }
                } else if (doFace1) {
                    layered(1, one, v, w);
                }
                // This moves v and w after face 1 has been laid, so only face 0 and the added bars
                // get the changed range. Allowances of 200 and 150 at a junction from 0 to 300
                // move each end inwards by 50.
                if (IsBasementExteriorWall() && !junctions.IsEmpty()) {
                    const WallJunction& firstJunction = junctions.GetFirst();
                    const WallJunction& lastJunction = junctions.GetLast();
                    if (const WallBarGroup* g = GetGroupAtPieceEnd(piece, -1); g && g->zoneWidth == 0)
                        v += firstJunction.allowAfter + firstJunction.allowBefore + firstJunction.start -
                             firstJunction.end;
                    if (const WallBarGroup* g = GetGroupAtPieceEnd(piece, 1); g && g->zoneWidth == 0)
                        w += lastJunction.end - lastJunction.allowAfter - lastJunction.allowBefore -
                             lastJunction.start;
                }
                if (face0Kinds && !IsBalcony())
                    layered(0, zero, v, w);
                // Added bars are laid once for the wall, from the first tier.
                if (tier == 0 && HasBottomAddedBars() && addedBars)
                    MakeVertZones(nullptr, 10, 0, tier, zero, v, w, SumTierHeights(-1), GetTierHeight(0));
            }
            for (const WallPiece& piece : GetOpeningPieces(-1, false)) {
                const double o = RoundToInt(GetPieceStation(piece, CurveEnd::Start));
                const double t = RoundToInt(GetPieceStation(piece, CurveEnd::End));
                if (!piece.junction)
                    continue;
                if (doFace1)
                    MakeOpeningZones(*piece.junction, 1, tier, one, o, t);
                if (doFace0)
                    MakeOpeningZones(*piece.junction, 0, tier, zero, o, t);
                if (addedBars && HasBottomAddedBars())
                    MakeOpeningZones(*piece.junction, 2, tier, zero, o, t);
            }
        }
        // Basement exterior walls and balconies have no end or crossing zones, so their tier is
        // done.
        if (!junctionGroup || IsBasementExteriorWall() || IsBalcony())
            continue;
        constexpr int endBar = static_cast<int>(WallBarKind::EndBar);
        constexpr int crossing = static_cast<int>(WallBarKind::Crossing);
        if (IsCountPlaced() == 0) {
            for (const WallPiece& piece : GetEndPieces(1)) {
                const double v = RoundToInt(GetPieceStation(piece, CurveEnd::Start));
                const double w = RoundToInt(GetPieceStation(piece, CurveEnd::End));
                if (doFace1)
                    MakeVertZones(piece.group, endBar, 1, tier, one, v, w, bottom, height);
                if (face0Kinds)
                    MakeVertZones(piece.group, endBar, 0, tier, zero, v, w, bottom, height);
            }
        }
        std::vector<int> types;
        const WallPieceList crossings = GetCrossingPieces(types, 1, -1.0, context);
        for (std::size_t i = 0; i < crossings.size(); ++i) {
            // `types` runs parallel to `crossings`, and only pieces of type 0 are laid.
            if (types[i] != 0)
                continue;
            const WallPiece& piece = crossings[i];
            const double v = RoundToInt(GetPieceStation(piece, CurveEnd::Start));
            const double w = RoundToInt(GetPieceStation(piece, CurveEnd::End));
            if (doFace1)
                MakeVertZones(piece.group, crossing, 1, tier, one, v, w, bottom, height);
            if (face0Kinds)
                MakeVertZones(piece.group, crossing, 0, tier, zero, v, w, bottom, height);
        }
    }
    // Finishing waits until every tier is in place, and handles the list as a whole.
    FinishVertZones(nullptr);
}

// Lays the end and crossing zones again, then fits the groups beside openings. The ordinary zones
// are not laid again, though fitting can move the edge of one.
void RbWall::RefreshJunctionZones()
{
    RebuildVerticalZones(-1, 1, 0);
    int k = GetWallOption(WallOption::WallEndBarCount);
    // A count of zero makes RebuildEndBarZones take the end bars away.
    if (IsCountPlaced() > 0 || IsBasementExteriorWall())
        k = 0;
    RebuildEndBarZones(k, k);
    for (WallJunction& junction : junctions) {
        if (!junction.IsOpening())
            continue;
        WallBarGroup& group = junction.group;
        // A group beside an opening has at least two bars; a count of 3 or more is kept.
        if (group.count1 == 0 || group.count1 == 1)
            group.count1 = group.count2 = 2;
        // The width must be set before the call below, which places the zone's far edge by it.
        group.zoneWidth = IsCountPlaced() > 0 ? 0 : GetVertSpacing(1);
        FitGroupZonesToOpening(group, false);
    }
    CountAllVertBars();
}

// Zones already on the face take the new shape. A face without zones is laid afresh instead, and
// the call ends there.
void RbWall::SetFaceEndShape(int face, int shape, int value, int depth)
{
    if (IsEditBuffer())
        return;
    UcArrayTemplate<WallBarZone*> zones = vertZones.Select({}, face == -1 ? -1 : (face != 0 ? 1 : 0));
    if (zones.IsEmpty()) {
        RebuildVerticalZones(face, -1, 0);
        return;
    }
    for (WallBarZone* zone : zones) {
        // Bars that cross to the other face and dowels keep their own shape.
        if (IsAcrossWallShape(zone->shape) || zone->IsKind(WallBarKind::Dowel))
            continue;
        zone->shape = shape;
        // The defaults come before the given values, which would otherwise be open to being
        // overwritten.
        ApplyVertShapeDefaults(*zone);
        if (shape == static_cast<int>(WallBarShape::S)) {
            zone->param2 = value;
            // The depth is stored negated: 100 becomes -100.
            zone->param1 = -depth;
        }
        FinishVertZones(zone);
        CopyEndToGroup(*zone, face == -1);
    }
}

// Rebuilds the geometry, then the horizontal zones for 0, the vertical ones for 1, or both for -1.
// Shear zones are made in every case.
void RbWall::RebuildZones(int which, const WallEditContext& context)
{
    // Stays at zero until the last step, so code that runs in between can tell that the bars are
    // not complete.
    barsReady = 0;
    RebuildGeometry();
    if (which == -1 || which == 0)
        LayHorzZones(-1, 0);
    if (which == -1 || which == 1)
        RebuildVerticalZones(-1, -1, 0, context);
    MakeShearZones();
    barsReady = 1;
}

} // namespace kestrane
