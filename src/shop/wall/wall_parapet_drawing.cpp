// A balcony's parapet unfolded with its return walls: the bar groups drawn in the height bands that their
// "TZ" marks give, and each group again as a section strip under the elevation.
#include "cadlink/cad_link.h"
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "geometry/bar_marks.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "settings/drawing/draw_category.h"
#include "settings/drawing/drawing_environment.h"
#include "shop/wall/vy_shop_wall_elev.h"
#include "shop/wall/vy_shop_wall_horz.h"
#include "shop/wall/vy_shop_wall_vert.h"

#include <cmath>
#include <numbers>

namespace kestrane {
namespace {

constexpr int kOutlineColor = 7;
constexpr int kLowerLeft = 1;
constexpr double kTextRatio = 0.75;
constexpr double kDimGap = 0.75;
constexpr double kDimOffset = 2.5;
/// In text heights: the first section under the lowest drawn entity, and the step between sections.
constexpr double kFirstSection = 6;
constexpr double kSectionStep = 8;
constexpr double kLabelBelow = 2;
constexpr double kLabelShift = 0.1;
constexpr double kExtentTolerance = 0.1;
constexpr double kBandWidening = 1;
constexpr int kFirstList = 1;
constexpr int kSecondList = 2;
constexpr int kBentToFace2 = 4;
constexpr int kBentToFace1 = 5;

const QString kSectionName = QStringLiteral("V%1");

/// The band mark of a piece's group: on its marker circle, else on its tag.
std::optional<ZoneMark> GetPieceMark(const VyWallPiece& piece)
{
    if (!piece.group)
        return std::nullopt;
    // The marker wins over the tag; a marker without a readable mark still falls through to the
    // tag.
    if (piece.group->marker) {
        if (const std::optional<ZoneMark> mark = ReadZoneMark(*piece.group->marker))
            return mark;
    }
    return piece.group->tag ? ReadZoneMark(*piece.group->tag) : std::nullopt;
}

// Changes the maker's ratio just for the measurement and restores it, so texts added later keep
// their size.
double ReducedTextHeight(QoEntMake& maker)
{
    maker.textSizeRatio *= kTextRatio;
    const double h = maker.GetTextHeight();
    maker.textSizeRatio /= kTextRatio;
    return h;
}

// Measures only the entities from index `first` on, so a caller can note the count before drawing
// and get the box of what it added. Without any such entity the box is empty.
Extents ExtentsFrom(UcEntList& list, int first)
{
    Extents box;
    for (int i = first; i < list.GetCount(); ++i) {
        UcEnt& ent = list[i];
        ent.UpdateExtents();
        if (!ent.extents.IsEmpty()) {
            UpdateExtents(box, ent.extents.min);
            UpdateExtents(box, ent.extents.max);
        }
    }
    return box;
}

/// How far the bar reaches past the band's start and end.
int StartExtension(const VyShopWallHorz& bars)
{
    return bars.overhangOn1Start != 0 ? bars.overhang1Start : bars.endCoverStart;
}

int EndExtension(const VyShopWallHorz& bars)
{
    // Here the overhang value itself decides: at zero or below the end cover is used, while the
    // start goes by its flag.
    return bars.overhang1End > 0 ? bars.overhang1End : bars.endCoverEnd;
}

// Angles run counterclockwise from the x axis, and a negative length goes the opposite way: 135
// degrees with -100 leads to about (70.7, -70.7).
UcPoint Polar(const UcPoint& from, double degrees, double length)
{
    const double a = degrees * std::numbers::pi / 180;
    return from + UcPoint(std::cos(a) * length, std::sin(a) * length);
}

// The first face is the lower edge and the second lies `width` above it; the band code reads
// bottom and top from the start points in that order.
UcDblLine StraightStrip(const UcPoint& start, const UcPoint& end, double width)
{
    UcDblLine strip;
    strip.SetFaces(UcCurve(start, end), UcCurve(start + UcPoint(0, width), end + UcPoint(0, width)));
    return strip;
}

} // namespace

// Answers the top of the band at the floor and the distance from the storey top down to the upper
// band. With a storey of 2800, a mark with bottom 0 and height 1200 gives 1200, and one with
// bottom 2300 gives 500. Only vertical pieces count, and the first match of each sort is taken.
std::optional<std::pair<int, int>> VyShopWallElev::GetBalconyZoneHeights() const
{
    std::optional<int> lowTop;
    std::optional<int> upGap;
    for (const std::unique_ptr<VyWallPiece>& piece : pieces) {
        if (piece->kind != WallPieceKind::Vertical)
            continue;
        const std::optional<ZoneMark> mark = GetPieceMark(*piece);
        if (!mark)
            continue;
        if (!lowTop && mark->bottom <= 0 && mark->bottom + mark->height > 0)
            lowTop = mark->bottom + mark->height;
        if (!upGap && mark->bottom > 0)
            upGap = storeyHeight - mark->bottom;
    }
    if (!lowTop || !upGap)
        return std::nullopt;
    return std::pair(*lowTop, *upGap);
}

std::optional<std::pair<UcDblLine, int>> VyShopWallElev::GetPieceBand(const VyWallPiece& piece, const UcPoint& from,
                                                                      const UcPoint& to) const
{
    const std::optional<ZoneMark> mark = GetPieceMark(piece);
    if (!mark)
        return std::nullopt;
    const UcPoint lift(0, mark->bottom);
    const UcDblLine band = StraightStrip(from + lift, to + lift, mark->height);
    // The band that holds the floor level comes first.
    const bool holdsFloor = mark->bottom <= 0 && 0 < mark->bottom + mark->height;
    return std::pair(band, holdsFloor ? kFirstList : kSecondList);
}

bool VyShopWallElev::BandOverlapsOther(const VyWallPiece& piece, const UcPoint& base, const UcDblLine& band) const
{
    const double bottom = band.first.start.y;
    const double top = band.second.start.y;
    // The strict test with a widening of 1 makes touching bands overlap, while bands a full
    // millimetre apart do not.
    const auto inside = [](double y, double lo, double hi) {
        return lo - kBandWidening < y && y < hi + kBandWidening;
    };
    for (const std::unique_ptr<VyWallPiece>& other : pieces) {
        if (other.get() == &piece || other->kind != WallPieceKind::Vertical)
            continue;
        const std::optional<ZoneMark> mark = GetPieceMark(*other);
        if (!mark)
            continue;
        const double otherBottom = base.y + mark->bottom;
        const double otherTop = otherBottom + mark->height;
        // Pieces in the very same band share it and are not treated as a clash.
        if (otherBottom == bottom && otherTop == top)
            continue;
        // Both directions are tested because a band that encloses the other has neither of its own
        // edges inside it.
        if (inside(bottom, otherBottom, otherTop) || inside(top, otherBottom, otherTop) ||
            inside(otherBottom, bottom, top) || inside(otherTop, bottom, top))
            return true;
    }
    return false;
}

void VyShopWallElev::DrawBandVerticalBars(QoEntMake& maker, const UcPoint& base, const VyWallPiece& piece,
                                          const UcDblLine& band, VyShopWallVert& bars, int index) const
{
    const int first = maker.GetCount();
    const ElevationZone zone{band.first.start.x, band.first.end.x, band.first.start.y, band.second.start.y};
    // The band's own numbered label follows; the bars get none of their own.
    DrawVerticalBarLines(maker, base, zone, bars, -1);
    const Extents added = ExtentsFrom(maker, first);
    if (added.IsEmpty())
        return;
    const double h = ReducedTextHeight(maker);
    const auto within = [&](double y) {
        return added.min.y - kExtentTolerance < y && y < added.max.y + kExtentTolerance;
    };
    // True when the bars span the level just below the floor or just below the storey top; in a
    // storey of 2800 these are -1 and 2799 from the base.
    const bool reachesFrame = within(base.y - 1) || within(base.y + storeyHeight - 1);
    UcPoint from(added.min.x, added.max.y);
    UcPoint to(added.max.x, added.max.y);
    // Bars that reach such a level and overlap another band are shifted right by a tenth of the
    // text height and labelled below their lowest point instead of at their top.
    if (reachesFrame && BandOverlapsOther(piece, base, band)) {
        for (int i = first; i < maker.GetCount(); ++i)
            maker[i].Move(UcPoint(kLabelShift * h, 0));
        from = UcPoint(added.min.x, added.min.y - kLabelBelow * h);
        to = UcPoint(added.max.x, from.y);
    }
    DrawSegmentLabel(maker, from, to, true, index);
}

void VyShopWallElev::DrawBandHorizontalBars(QoEntMake& maker, const UcDblLine& band, const VyShopWallHorz& bars,
                                            int color) const
{
    maker.SetLayer(EntClass::Rebar);
    maker.current.color = color;
    const UcPoint start = band.first.start - UcPoint(StartExtension(bars), 0);
    const UcPoint end = band.first.end + UcPoint(EndExtension(bars), 0);
    PointList bar;
    // The legs fold back over the bar at 45 degrees: upwards for face 2, downwards for face 1,
    // where the negative length reverses the angle. The start leg goes in before the bar and the
    // end leg after it, to keep the polyline in order.
    switch (bars.GetStartDigit()) {
    case kBentToFace2:
        bar.Add(Polar(start, 45, bars.startA));
        break;
    case kBentToFace1:
        bar.Add(Polar(start, 135, -bars.startA));
        break;
    default:
        break;
    }
    bar.Add(start);
    bar.Add(end);
    switch (bars.GetEndDigit()) {
    case kBentToFace2:
        bar.Add(Polar(end, 135, bars.endA));
        break;
    case kBentToFace1:
        bar.Add(Polar(end, 45, -bars.endA));
        break;
    default:
        break;
    }
    const double height = band.second.start.y - band.first.start.y;
    const MarkLayout layout{.spacing = double(bars.spacing1), .remainderAtStart = true, .remainderAtEnd = true};
    const UcArrayTemplate<double> levels = GetMarkOffsets(height, bars.count1, layout, false);
    // Each step moves points that were already moved, so only the difference is added: levels 50
    // and 250 shift the bar by 50 and then 200.
    double previous = 0;
    for (const double level : levels) {
        const UcPoint up(0, level - previous);
        for (UcPoint& p : bar)
            p += up;
        maker.AddPolyline(bar, false);
        previous = level;
    }
}

// Joins a piece to the first kept one with matching bars, or appends it. The total is stored in
// the piece's mergedCount, from which BuildBalcony takes the number for the section. A piece that
// cannot be read is left out.
void VyShopWallElev::MergeHorizontalPiece(VyWallPiece* piece, std::vector<VyWallPiece*>& list) const
{
    VyShopWallHorz bars;
    if (!ReadHorizontalBars(piece, bars))
        return;
    // A piece that took others in already carries their bars with it.
    const int count = piece->mergedCount > 0 ? piece->mergedCount : bars.count1;
    for (VyWallPiece* kept : list) {
        VyShopWallHorz other;
        if (!ReadHorizontalBars(kept, other))
            continue;
        // Spacing and band do not matter for a match; 5 bars joined by 7 matching ones elsewhere
        // give one section with 12.
        if (other.bar1 == bars.bar1 && other.endCode == bars.endCode &&
            StartExtension(other) == StartExtension(bars) && EndExtension(other) == EndExtension(bars)) {
            kept->mergedCount += count;
            return;
        }
    }
    piece->mergedCount = count;
    list.push_back(piece);
}

void VyShopWallElev::DrawVerticalSection(QoEntMake& maker, UcCadLink& link, VyShopWallVert& bars, int index) const
{
    // The settings must be in place before Rebuild, whose result in bars.maker the caller appends
    // to the common maker. Index 0 gives the name V1.
    bars.mark = kSectionName.arg(index + 1);
    bars.tagMemberName = 1;
    bars.tagMark = 0;
    bars.shortTag = 0;
    bars.tagShape = 1;
    bars.keepTagLayout = 0;
    bars.scale = static_cast<int>(maker.scale);
    maker.SetLayer(EntClass::Structure);
    maker.current.color = kOutlineColor;
    maker.AddRectangle(bars.face1.start, bars.face2.end);
    bars.Rebuild(link, 1, false);
    // The band belongs to the group in the drawing, not to its copy here.
    RemoveZoneMarks(bars.maker);
    AlignTags(bars.maker, bars.face1.start, -maker.GetTextHeight(), 0);
    DrawSegmentLabel(maker, bars.face2.start, bars.face2.end, true, index);
}

void VyShopWallElev::DrawHorizontalSection(QoEntMake& maker, UcCadLink& link, VyShopWallHorz& bars,
                                           int count) const
{
    bars.count1 = bars.count2 = count;
    // The strip shows the group's bars as they are drawn: its own end code, no lap shift, a fresh tag layout,
    // and its record, so that the bar lists count the merged bars once here.
    bars.lapOffset = 0;
    bars.keepTagLayout = bars.restoreTagLayout = 0;
    bars.writeXData = 1;
    maker.SetLayer(EntClass::Structure);
    maker.current.color = kOutlineColor;
    maker.AddRectangle(bars.face1.start, bars.face2.end);
    bars.Draw(link, VyShopWallHorz::kWithRecord, false);
    RemoveZoneMarks(bars.maker);
    AlignTags(bars.maker, bars.face1.start, maker.GetTextHeight(), 0);
}

// Draws the elevation and its sections into one maker. Sorting comes first, then numbering the
// vertical bars, then the sections, because their position depends on the lowest entity drawn
// before.
bool VyShopWallElev::BuildBalcony(UcCadLink& link)
{
    if (!balconyMode || !wall)
        return false;
    QoEntMake maker;
    maker.SetScale(scale);
    SendDrawingEnv(link);
    // Checked before the user is asked for a point, since without both band heights there is no
    // opening to draw.
    const std::optional<std::pair<int, int>> heights = GetBalconyZoneHeights();
    if (!heights)
        return false;
    const auto [lowTop, upGap] = *heights;

    const auto lengthOf = [&](ElevationEndWall which) {
        const std::optional<UcDblLine>& end = endWalls[static_cast<int>(which)];
        return end ? end->GetLength() : 0.0;
    };
    const double e = lengthOf(ElevationEndWall::Start);
    const double length = GetWallLength();
    const double f = lengthOf(ElevationEndWall::End);
    const double g = std::round(wall->outline.GetWidth(true));
    const PointReply placed = DragBox(link, e + length + f, storeyHeight, kLowerLeft);
    if (!placed.point)
        return false;
    const UcPoint b = *placed.point;
    const UcPoint br = b + UcPoint(e + length + f, 0);
    const UcPoint tl = b + UcPoint(0, storeyHeight);
    const UcPoint tr = br + UcPoint(0, storeyHeight);
    // `ps` and `pe` bound the wall between the return walls: lengths of 1000, 4000 and 800 give a
    // box 5800 wide with these at 1000 and 5000.
    const UcPoint ps = b + UcPoint(e, 0);
    const UcPoint pe = br - UcPoint(f, 0);

    maker.SetLayer(EntClass::Structure);
    maker.current.color = kOutlineColor;
    maker.AddRectangle(b, tr);
    // The opening between the bands. With a storey of 2800, lowTop 1200 and upGap 500 it runs from
    // 1200 to 2300, crossed by its diagonals.
    const UcPoint lo(ps.x, b.y + lowTop);
    const UcPoint hi(pe.x, tl.y - upGap);
    maker.AddRectangle(lo, hi);
    maker.AddLine(lo, hi);
    maker.AddLine({lo.x, hi.y}, {hi.x, lo.y});

    const double h = ReducedTextHeight(maker);
    maker.textSizeRatio *= kTextRatio;
    maker.SetLayer(EntClass::DimensionLine);
    maker.AddAlignedDim(b, tl, kDimGap * h, kDimOffset * h);
    maker.textSizeRatio /= kTextRatio;

    UcDblLine strip = StraightStrip(ps, pe, g);
    // The bands first sorted into their lists, so that a band and its section share their number.
    std::array<std::vector<VyWallPiece*>, 2> verticalLists;
    std::array<std::vector<VyWallPiece*>, 2> horizontalLists;
    std::vector<std::pair<VyWallPiece*, UcDblLine>> bands;
    for (const std::unique_ptr<VyWallPiece>& piece : pieces) {
        const auto band = GetPieceBand(*piece, ps, pe);
        if (!band || (piece->kind != WallPieceKind::Vertical && piece->kind != WallPieceKind::Horizontal))
            continue;
        const std::size_t list = static_cast<std::size_t>(band->second - 1);
        // Vertical pieces wait until all are sorted, so their numbers follow the lists; horizontal
        // ones have no number and are drawn at once.
        if (piece->kind == WallPieceKind::Vertical) {
            VyShopWallVert bars;
            if (!ReadVerticalBars(piece.get(), bars))
                continue;
            verticalLists[list].push_back(piece.get());
            bands.emplace_back(piece.get(), band->first);
        } else {
            VyShopWallHorz bars;
            if (!ReadHorizontalBars(piece.get(), bars))
                continue;
            bars.SetFaces(strip, false);
            bars.topDepth = 0;
            bars.storeyHeight = static_cast<int>(band->first.second.start.y - band->first.first.start.y);
            DrawBandHorizontalBars(maker, band->first, bars, GetDrawingEnvironment().GetBarColor(bars.bar1));
            MergeHorizontalPiece(piece.get(), horizontalLists[list]);
        }
    }
    // This pass and the section pass walk verticalLists in the same order, so elevation label and
    // section name agree. The floor band's list comes first and gets the lower numbers.
    int number = 0;
    for (const std::vector<VyWallPiece*>& list : verticalLists) {
        for (VyWallPiece* piece : list) {
            const auto found = std::ranges::find(bands, piece, &std::pair<VyWallPiece*, UcDblLine>::first);
            VyShopWallVert bars;
            ReadVerticalBars(piece, bars);
            bars.SetFaces(strip);
            bars.Rebuild(link, 1, false);
            DrawBandVerticalBars(maker, b, *piece, found->second, bars, number++);
        }
    }
    // Matching bars of the upper and lower band end in one section, and counts merged within the
    // upper list carry over. Only the first list is drawn from here on.
    for (VyWallPiece* piece : horizontalLists[1])
        MergeHorizontalPiece(piece, horizontalLists[0]);
    horizontalLists[1].clear();

    const Extents drawn = ExtentsFrom(maker, 0);
    // Puts the strip's lower edge six text heights under the lowest entity. With the lowest at
    // -100, h 50 and the strip at 0 the move is -400.
    strip.Move(UcPoint(0, drawn.min.y - kFirstSection * h - strip.first.start.y));
    int section = 0;
    for (const std::vector<VyWallPiece*>& list : verticalLists) {
        for (VyWallPiece* piece : list) {
            VyShopWallVert bars;
            if (!ReadVerticalBars(piece, bars))
                continue;
            bars.SetFaces(strip);
            DrawVerticalSection(maker, link, bars, section++);
            maker.Append(bars.maker);
            // Each section drawn takes the strip down by eight text heights for the next one; an
            // unreadable piece skips this and leaves no gap.
            strip.Move(UcPoint(0, -kSectionStep * h));
        }
    }
    for (VyWallPiece* piece : horizontalLists[0]) {
        VyShopWallHorz bars;
        if (!ReadHorizontalBars(piece, bars))
            continue;
        bars.SetFaces(strip, false);
        DrawHorizontalSection(maker, link, bars, piece->mergedCount);
        maker.Append(bars.maker);
        strip.Move(UcPoint(0, -kSectionStep * h));
    }
    // What was collected in `maker` goes to the drawing with this one request, so elevation and
    // sections arrive together.
    return DrawEntList(link, maker).has_value();
}

} // namespace kestrane
