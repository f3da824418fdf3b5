/*
 * Works out the points of one girder section for drawing and for measuring bent bars. The
 * constructor turns the middle of the top face into four edges, and all parts, bar rows and side
 * bars are placed from these with fixed offsets. BuildOutlines joins the row points into the four
 * sides that the items are bent around. The free functions at the end give the spacing of views
 * set side by side.
 */
#include "schedule/girder_section.h"

#include "geometry/bar_shaping.h"
#include "geometry/offset.h"
#include "geometry/outlines.h"

namespace kestrane {
namespace {

/// The thickness of the slab, and how much of it shows on each side.
constexpr double kSlab = 150;
constexpr double kStirrupInset = 35;
constexpr double kStirrupRadius = 20;
constexpr double kBarInset = 57;
constexpr double kRowPitch = 70;
constexpr double kSideBarInset = 55;
/// The precast part begins this share of the web below the slab.
constexpr double kCastShare = 1.0 / 6;
constexpr double kPitchMargin = 168.75;
constexpr double kTitleRoom = 800;

} // namespace

// The section is limited to the valid range because it later indexes the bar counts. Halving with
// 2.0 keeps the half millimetre of an odd width: 405 gives 202.5 on each side.
GirderSection::GirderSection(const MbGirderType& type, const UcPoint& origin, int section)
    : type_(type), section_(std::clamp(section, 0, kGirderPositionCount - 1)),
      left_(origin.x - type.width / 2.0), right_(origin.x + type.width / 2.0), top_(origin.y),
      bottom_(origin.y - type.depth)
{
}

PointList GirderSection::GetSectionPoints(GirderSectionPart part) const
{
    // With a depth of 750 the cast part reaches (750 - 150) / 6 = 100 below the slab. The joint is
    // then 250 below the top, and the precast part stands out by 50 on each side.
    const double castDepth = (type_.depth - kSlab) * kCastShare;
    const double joint = top_ - kSlab - castDepth;
    // The extra cover moves only the legs at the sides; top and bottom keep the fixed inset.
    const double inset = kStirrupInset + type_.stirrupExtraCover;
    switch (part) {
    case GirderSectionPart::SlabLine:
        return {{left_ - kSlab, top_}, {right_ + kSlab, top_}};
    case GirderSectionPart::Outline:
        return GetFlangedOutline(bottom_);
    case GirderSectionPart::Stirrup:
        return MakeRectPolygon({left_ + inset, bottom_ + kStirrupInset},
                               {right_ - inset, top_ - kStirrupInset});
    case GirderSectionPart::CastPart:
        return GetFlangedOutline(joint);
    case GirderSectionPart::PrecastPart:
        return MakeRectPolygon({left_ - castDepth / 2, bottom_}, {right_ + castDepth / 2, joint});
    case GirderSectionPart::PrecastStirrup:
        return OffsetPolyline(GetSectionPoints(GirderSectionPart::PrecastPart), kStirrupInset);
    case GirderSectionPart::SideBars:
        return GetSideBarPoints();
    }
    return {};
}

PointList GirderSection::GetFlangedOutline(double bottom) const
{
    const double soffit = top_ - kSlab;
    return {{left_ - kSlab, soffit}, {left_, soffit},  {left_, bottom},
            {right_, bottom},        {right_, soffit}, {right_ + kSlab, soffit}};
}

BulgePolyline GirderSection::GetRoundedStirrup() const
{
    return FilletCorners(GetSectionPoints(GirderSectionPart::Stirrup), kStirrupRadius);
}

PointList GirderSection::GetSideBarPoints() const
{
    PointList points;
    // Side bars come in pairs, spread over the middle half of the depth. With a depth of 800 and 4
    // bars there are 2 levels, about 333 and 467 below the top.
    const int levels = type_.sideBarCount / 2;
    for (int level = 1; level <= levels; ++level) {
        const double y = top_ - type_.depth / 4.0 - level * (type_.depth / 2.0) / (levels + 1);
        points.Append({{left_ + kSideBarInset, y}, {right_ - kSideBarInset, y}});
    }
    return points;
}

PointList GirderSection::GetRowPoints(int row, int leastBars) const
{
    const int count = std::max(type_.barCounts.at(row)[section_], leastBars);
    const double y = row < kBottomRow3 ? top_ - kBarInset - kRowPitch * row
                                       : bottom_ + kBarInset + kRowPitch * (kBottomRow1 - row);
    // A single bar stands in the middle, and taking it out here keeps places - 1 below from being
    // 0.
    if (count == 1)
        return {UcPoint((left_ + right_) / 2, y)};
    // The row's own inset applies only to a type without slots.
    const double inset = kBarInset + (type_.nrcSlots == 0 ? type_.rowInset[row] : 0);
    // Bars that outnumber the slots stand evenly, so that the view hides none.
    const bool onSlots = type_.nrcSlots > 2 && count <= type_.nrcSlots;
    const UcArrayTemplate<int> pattern = onSlots ? type_.GetNrcPattern(count) : UcArrayTemplate<int>();
    // On slots the loop visits each slot and the pattern tells which have a bar. Otherwise 3 bars
    // in a width of 400 stand (400 - 114) / 2 = 143 apart.
    const int places = onSlots ? type_.nrcSlots : count;
    PointList points;
    for (int k = 0; k < places; ++k) {
        if (!onSlots || pattern[k] != 0)
            points.Add({left_ + inset + k * (right_ - left_ - 2 * inset) / (places - 1), y});
    }
    return points;
}

SectionBarList GirderSection::BuildOutlines() const
{
    // Rows with fewer bars are treated as having two, so that each row gives a left and a right
    // corner and the index in a side column equals the row number.
    constexpr int kCornerBars = 2;
    PointList left;
    PointList right;
    for (int row = 0; row < kGirderRowCount; ++row) {
        const PointList points = GetRowPoints(row, kCornerBars);
        left.Add(points.GetFirst());
        right.Add(points.GetLast());
    }
    SectionBarList items = type_.bars;
    // The order is bottom, right, top, left, with the columns running from the top down.
    items.positions = {GetRowPoints(kBottomRow1, kCornerBars), right, GetRowPoints(kTopRow1, kCornerBars),
                       left};
    return items;
}

bool GirderSection::ShowsOuterEndMarks() const
{
    // The index is that of the last possible position, so a type drawn with fewer positions shows
    // no such marks.
    return section_ == kGirderPositionCount - 1 && !type_.outerEndMarks.isEmpty();
}

double GetSectionPitch(const MbGirderType& type)
{
    return type.width + kPitchMargin;
}

double GetSectionStep(const MbGirderType& type, double textHeight)
{
    // A width of 400 asks for 1.5 * 568.75 = 853.125. A text height of 40 asks for 3 * 40 + 800 =
    // 920 and decides the step.
    return std::max(3 * textHeight + kTitleRoom, 1.5 * GetSectionPitch(type));
}

} // namespace kestrane
