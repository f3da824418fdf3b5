/*
 * Builds the line of points with which one bar of a section is drawn. BuildOutline picks a builder
 * by the kind of section. A rectangle chooses a figure by the item's letter and, for the main
 * item, its shape, then sets it against the four rows of main bars. A circle works from the ring
 * of bars, and a general outline from its numbered positions. In all three, an index that a figure
 * needs but its row lacks gives an empty list, which means that nothing is drawn. The item and the
 * section are read and not changed.
 */
#include "geometry/offset.h"
#include "geometry/outlines.h"
#include "geometry/plane.h"
#include "rebar/shape_codes.h"
#include "schedule/section_bar_list.h"

namespace kestrane {
namespace {

using namespace bar_letter;

/// How far a bar that goes round the main bars stands above and below their centres, in diameters.
constexpr double kRiseFactor = 0.35;
/// The height shown for an inner hoop that has none of its own.
constexpr double kNominalHeight = 200;
constexpr int kRingCorners = 32;

/// The letter of the figure with which an item is drawn.
char16_t GetFigureLetter(const SectionBarItem& item)
{
    const int shape = item.shapeCode;
    if (item.letter == kCap || item.letter == kWidthTie)
        return kTieX;
    // From here on the item is the main one, whose figure depends on its shape code; the other
    // letters name their figure themselves.
    if (item.letter != kMain)
        return item.letter;
    if (shape == kShapeStirrup90 || shape == kShapeStirrup135And90 || shape == kShapeStirrup135)
        return kUBar;
    // The range test takes in every code numbered between its two ends, so a new code placed there
    // is drawn closed as well. A main item that fits none of these tests keeps its own letter, for
    // which Build has no figure.
    const bool closed = item.IsShape3401Group() || item.IsShape4405Or4406() || shape == kShapeUWithCap ||
                        (shape >= kShapeCappedHoop90And135 && shape <= kShapeHoopHalves135);
    return closed ? kHoopY : kMain;
}

PointList Closed(PointList points)
{
    // An empty list stays empty, so a figure that could not be built passes through unchanged.
    if (!points.IsEmpty())
        points.Add(points.GetFirst());
    return points;
}

/// A tie that reaches round the bars at both ends and lies against them.
PointList LayTie(const UcPoint& a, const UcPoint& b, double halfDiameter)
{
    // With centres at x = 0 and x = 300 and a half diameter of 10, the line first grows to run
    // from -10 to 310 and is then moved sideways by 10.
    const LineSegment longer = ExtendSegment(a, b, halfDiameter);
    const LineSegment tie = OffsetSegment(longer.start, longer.end, halfDiameter);
    return {tie.start, tie.end};
}

// Holds references to the item and to the section's rows, so both must outlive it; BuildOutline
// uses it within one expression. Lengths lose their sign here because segments may be stored
// negative. A bar of diameter 10 gives a half of 5 and a rise of 3.5.
class RectangleFigures {
public:
    RectangleFigures(const SectionBarItem& item, const SectionBarList& section, double barDiameter)
        : item_(item), bottom_(section.GetRow(SectionRow::Bottom)), right_(section.GetRow(SectionRow::Right)),
          top_(section.GetRow(SectionRow::Top)), left_(section.GetRow(SectionRow::Left)),
          width_(std::abs(item.GetSegment(item.shapeCode == kShapePlainSpiral ? 1 : 3))),
          length_(std::abs(item.GetSegment(2))), half_(barDiameter / 2), rise_(kRiseFactor * barDiameter)
    {
    }

    PointList Build() const
    {
        switch (GetFigureLetter(item_)) {
        case kHoopY:
            // These two shapes go round the whole rectangle whatever bars the item names; other
            // hoops of this letter span the top bars `from` to `to`.
            return Closed(item_.shapeCode == kShapeUPair || item_.shapeCode == kShapeUWithCap
                              ? Perimeter()
                              : OverDepth(false));
        case kUBar:
            return OverDepth(true);
        case kHoopX:
            return Closed(AcrossWidth());
        case kWidthBar:
            return WidthBar();
        case kDiagonal:
            return Diagonal();
        case kTieX:
            return TieX();
        case kTieY:
            return TieY();
        default:
            return {};
        }
    }

private:
    /// Top left, bottom left, bottom right, top right.
    static PointList Legs(const UcPoint& topLeft, const UcPoint& bottomLeft, const UcPoint& topRight)
    {
        // Running down, across and up leaves the top open, which is a U; Closed adds the top side
        // to make a hoop. The fourth corner is derived, so the right leg is upright.
        return {topLeft, bottomLeft, {topRight.x, bottomLeft.y}, topRight};
    }
    // Both helpers raise the point, which suits the upper corners; Perimeter lowers its bottom
    // corners itself.
    UcPoint LeftOf(const UcPoint& bar) const { return bar + UcPoint(-half_, rise_); }
    UcPoint RightOf(const UcPoint& bar) const { return bar + UcPoint(half_, rise_); }
    bool HasFaces() const { return top_.GetCount() >= 2 && bottom_.GetCount() >= 2; }
    // An item that names one bar twice has no second bar to give its width, so the measured
    // segment gives it, if it is not 0.
    bool HasOwnWidth() const { return item_.from == item_.to && width_ > 0; }

    PointList Perimeter() const
    {
        if (!HasFaces())
            return {};
        return {bottom_.GetFirst() + UcPoint(-half_, -rise_), bottom_.GetLast() + UcPoint(half_, -rise_),
                RightOf(top_.GetLast()), LeftOf(top_.GetFirst())};
    }

    PointList OverDepth(bool centreAtFirstBar) const
    {
        if (!HasFaces() || !top_.IsValidIndex(item_.from) || !top_.IsValidIndex(item_.to))
            return {};
        UcPoint start = LeftOf(top_[item_.from]);
        // A U-bar of its own width on the first bar is centred on the top row. With top bars from
        // x = 0 to x = 400 and a width of 200 it starts at 100 and ends at 300.
        if (centreAtFirstBar && HasOwnWidth() && item_.from == 0)
            start.x = GetMidPoint(top_.GetFirst(), top_.GetLast()).x - width_ / 2;
        // The height of the first bottom bar serves for both legs, whichever bars stand below
        // them.
        return Legs(start, {start.x, bottom_.GetFirst().y - rise_},
                    HasOwnWidth() ? start + UcPoint(width_, 0) : RightOf(top_[item_.to]));
    }

    PointList AcrossWidth() const
    {
        if (!left_.IsValidIndex(item_.from))
            return {};
        const UcPoint start = LeftOf(left_[item_.from]);
        UcPoint lower;
        // The lower edge lies at the item's own length when one bar is named, or at the nominal
        // 200 if that length is 0. From the last bar of the side there is nothing further down to
        // reach, so the nominal height serves there too. Otherwise the bar `to` gives the edge.
        if (item_.from == item_.to)
            lower = start - UcPoint(0, length_ > 0 ? length_ : kNominalHeight);
        else if (item_.from == left_.GetCount() - 1)
            lower = start - UcPoint(0, kNominalHeight);
        else if (left_.IsValidIndex(item_.to))
            lower = left_[item_.to];
        else
            return {};
        return Legs(start, lower, HasOwnWidth() ? start + UcPoint(width_, 0) : RightOf(left_.GetLast()));
    }

    PointList WidthBar() const
    {
        // Without both measures the bar is drawn like a hoop across the width, which also deals
        // with an empty row. With them it hangs from the first left bar, and `from` and `to` are
        // not used.
        if (left_.IsEmpty() || length_ == 0 || width_ == 0)
            return AcrossWidth();
        const UcPoint start = LeftOf(left_.GetFirst());
        return Legs(start, start - UcPoint(0, length_), start + UcPoint(width_, 0));
    }

    PointList Diagonal() const
    {
        // The signs choose the corner and the sizes count bars away from it, so 0, the corner bar
        // itself, is refused. Faces run from the left and sides from the top, hence the count from
        // the end at the right and at the bottom. In rows of five, from = -1 and to = 1 join index
        // 3 of the bottom and index 3 of the right side.
        const auto pick = [](const PointList& row, int signedIndex, bool fromEnd) -> std::optional<UcPoint> {
            const int index = fromEnd ? row.GetCount() - 1 - std::abs(signedIndex) : std::abs(signedIndex);
            return signedIndex != 0 && row.IsValidIndex(index) ? std::optional(row[index]) : std::nullopt;
        };
        const bool onLeft = item_.from > 0;
        const bool atBottom = item_.to > 0;
        const auto onFace = pick(atBottom ? bottom_ : top_, item_.from, !onLeft);
        const auto onSide = pick(onLeft ? left_ : right_, item_.to, atBottom);
        if (!onFace || !onSide)
            return {};
        // The order makes the tie run clockwise round the section at each of the four corners.
        return onLeft == atBottom ? PointList{*onFace, *onSide} : PointList{*onSide, *onFace};
    }

    PointList TieX() const
    {
        if (!left_.IsValidIndex(item_.from) || !right_.IsValidIndex(item_.to))
            return {};
        const UcPoint start = left_[item_.from];
        // The tie stays level at the height of its left bar, even if the right bar stands higher
        // or lower.
        const UcPoint end(right_[item_.to].x, start.y);
        if (item_.from != 0 || item_.to != 0 || length_ == 0)
            return LayTie(start, end, half_);
        // A tie between the first bars with a length of its own is centred between them: bars at 0
        // and 400 and a length of 300 give 50 to 350, before LayTie lengthens it.
        const UcPoint middle = GetMidPoint(start, end);
        return LayTie(middle - UcPoint(length_ / 2, 0), middle + UcPoint(length_ / 2, 0), half_);
    }

    PointList TieY() const
    {
        if (!top_.IsValidIndex(item_.from))
            return {};
        const UcPoint start = top_[item_.from];
        if (bottom_.IsValidIndex(item_.to))
            return LayTie(start, {start.x, bottom_[item_.to].y}, half_);
        // If `to` names no bottom bar, the tie drops square onto the line of the bottom row, which
        // takes two bars to define.
        if (bottom_.GetCount() < 2)
            return {};
        return LayTie(start, ProjectPointOnLine(start, bottom_.GetFirst(), bottom_.GetLast()), half_);
    }

    const SectionBarItem& item_;
    const PointList& bottom_;
    const PointList& right_;
    const PointList& top_;
    const PointList& left_;
    double width_;
    double length_;
    double half_;
    double rise_;
};

PointList BuildInCircle(const SectionBarItem& item, const PointList& ring, const UcPoint& centre, double half)
{
    if (ring.GetCount() < 3)
        return {};
    const double radius = GetDistance(centre, ring.GetFirst());
    // The hoop is a polygon whose inner radius is the distance from the centre to the first bar,
    // moved off by half a diameter.
    if (item.IsHoop())
        return OffsetPolyline(MakeRegularPolygon(centre, kRingCorners, radius, 0, PolygonSize::InnerRadius),
                              -half);
    // Equal indices mean a tie through the centre. Its far end is the bar nearest to the point
    // opposite: from (300, 0) about the origin that is (-300, 0), and with an odd number of bars
    // the nearest one serves. Between two different bars, index 0 is refused.
    const bool throughCentre = item.from == item.to;
    if (!ring.IsValidIndex(item.from) || !ring.IsValidIndex(item.to) ||
        (!throughCentre && (item.from == 0 || item.to == 0)))
        return {};
    const UcPoint start = ring[item.from];
    const int end =
        throughCentre ? *FindNearestPointIndex(GetPointTowards(centre, start, 2 * radius), ring) : item.to;
    const LineSegment tie = ExtendSegment(start, ring[end], half);
    return {tie.start, tie.end};
}

PointList BuildInOutline(const SectionBarItem& item, const SectionBarList& section, double half)
{
    const std::optional<UcPoint> start = section.GetPositionPoint(item.from);
    const std::optional<UcPoint> end = section.GetPositionPoint(item.to);
    // Ties, caps and width ties are the items with a figure here; for the rest the list is empty.
    return GetFigureLetter(item) == kTieX && start && end ? LayTie(*start, *end, half) : PointList();
}

} // namespace

PointList SectionBarItem::BuildOutline(const SectionBarList& section, const UcPoint& centre, SectionKind kind,
                                       double barDiameter) const
{
    switch (kind) {
    case SectionKind::Rectangle:
        return RectangleFigures(*this, section, barDiameter).Build();
    case SectionKind::Circle:
        // The centre matters to this kind alone, and the ring is the row that shares its number
        // with the bottom face.
        return BuildInCircle(*this, section.GetRow(SectionRow::Ring), centre, barDiameter / 2);
    case SectionKind::General:
        return BuildInOutline(*this, section, barDiameter / 2);
    }
    return {};
}

} // namespace kestrane
