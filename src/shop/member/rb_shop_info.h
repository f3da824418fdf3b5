/// The working record of one bar set of a slab, mat or footing shop drawing: the bars of one face in one
/// direction over one area, their size, spacing and end lengths, and the lines between which they are
/// spread. The drawing code keeps it for one pass; nothing of it is stored. Millimetres and radians.
#pragma once

#include "geometry/bar_region.h"
#include "geometry/dbl_line.h"
#include "rebar/bar_size.h"

#include <QString>

#include <array>

namespace kestrane {

class CSlabRegion;
class CSlabRegionGroup;

/// The faces of `RbShopInfo::face`.
enum class ShopFace : int { None = 0, Top = 1, Bottom = 2 };

/// Bits of `RbShopInfo::endState`: the ends anchored by a bend, or given an end treatment.
enum class ShopEndBit : int { Start = 1, End = 2 };

/// The values of `RbShopInfo::setMode`.
enum class ShopSetMode : int { FirstOfTwo = 1, Single = 2, SecondOfTwo = 3 };

/// How one end of a set bends, at a step or at a free end.
struct ShopBendRecord {
    /// `kStepBend` at a step.
    int kind = 0;
    int hookLeg = 0;
    int verticalLeg = 0;
    int farSideValue = 0;
    /// -1 down, 1 up.
    int direction = 0;

    static constexpr int kStepBend = 2305;

    bool operator==(const ShopBendRecord&) const = default;
};

/// The slab rebar drawing's kinds of plan.
enum class SlabDrawingKind : int { Top = 1, Bottom = 2, Deck = 100 };

/// The record. Only this data part is ever copied: a caller that needs a variant copies it into a fresh
/// record, or saves it before a change and assigns it back.
struct RbShopInfo {
    static constexpr int kDefaultOrderLength = 8000;
    /// The strip splitter's lengths for a region's bars.
    static UcBarRegionOptions RegionStripParams(int spacing);

    /// Added to every coordinate that is drawn: where the page lies on the sheet.
    UcPoint basePoint;
    /// Of the member, such as a strip footing; empty for regions.
    QString name;
    /// When set, odd drawing kinds run across, even ones along.
    int parityDirections = 0;
    /// Replaced by the diameter's order length when the lengths are resolved.
    int orderLength = kDefaultOrderLength;
    /// A `ShopFace`; for the slab's bars also the layer that a group's bars are taken from.
    int face = 0;
    /// Of the member's floor, to which the drawing is clipped; -1 for the whole member.
    int pourArea = 0;
    /// The page kind, or for the slab the bar role, raised by 100 for cut pieces and 200 for extensions.
    int drawKind = 0;
    /// `ShopEndBit`s.
    int endState = 0;
    double barAngle = 0;
    UcBarSize barSize;
    int spacing = 0;
    /// Beyond the end line when positive, a set-back when negative.
    int startLength = 0;
    int endLength = 0;
    /// The hook legs; 0 none.
    int startHook = 0;
    int endHook = 0;
    /// Second legs; a positive one is drawn.
    int startLeg = 0;
    int endLeg = 0;
    /// The development length in force: of top bars or plain.
    int anchorLength = 0;
    int devLength = 0;
    int topDevLength = 0;
    /// The lap length in force.
    int lapUsed = 0;
    int lapLength = 0;
    int topLapLength = 0;
    /// The standard 90-degree hook of the diameter.
    int hookLength = 0;
    /// For the side of the first and last bar; a side at 0 may lose its bar to its neighbour.
    int firstSideValue = 0;
    int lastSideValue = 0;
    int optionA = 0;
    int optionB = 0;
    /// 0 leaves the bar on the first or last line to the neighbouring set.
    int firstBarOn = 0;
    int lastBarOn = 0;
    int noRounding = 0;
    /// 1 when the top-bar lengths are in force.
    int topBarRule = 0;
    /// The slab's end rules have settled the start or the end.
    int slabStartDone = 0;
    int slabEndDone = 0;
    /// The mat region, or for footings the rebar object; borrowed.
    const void* region = nullptr;
    const CSlabRegion* slabRegion = nullptr;
    const CSlabRegion* slabPanel = nullptr;
    /// The caller's cut lines along the bars inside the set; borrowed.
    UcArrayTemplate<const PointList*> cutLines;
    /// The caller's extra lines; borrowed.
    const UcArrayTemplate<PointList>* callerLines = nullptr;
    /// The first and the last bar, each from its start end to its far end; the bars lie between at the
    /// spacing. A polyline set counts its bars along the first.
    UcDblLine barLines;
    /// Outlines passed with the slab's bars.
    UcArrayTemplate<PointList> holes;
    /// Sideways shift of the line across the bars that carries their mark and dimension.
    double labelOffset = 0;
    /// A `ShopSetMode`.
    int setMode = static_cast<int>(ShopSetMode::Single);
    /// Of a polyline set.
    int barCount = 0;
    PointList extraPoints;
    UcBarRegionOptions stripParams;
    ShopBendRecord startBend;
    ShopBendRecord endBend;

    // The slab generator's own.

    int floor = 0;
    /// A `SlabDrawingKind`.
    int drawingKind = 0;
    /// "중앙부/단부\n균등 배분": half a spacing at both sides of the middle strip.
    int middleSpread = 0;
    /// The bar groups of the current role, and the one being laid; borrowed.
    const UcArrayTemplate<CSlabRegionGroup*>* roleGroups = nullptr;
    const CSlabRegionGroup* currentGroup = nullptr;
    /// The value of the bar-size table for the diameter.
    int diameterValue = 0;
    /// The bar and the lines at its two sides.
    UcCurve barLine;
    std::array<UcCurve, 2> sideLines;
    /// Where the bars are cut, along the bar line.
    UcArrayTemplate<double> cutPositions;
    int layerOffset = 0;
    int deltaZone = 0;
    int firstBarDistance = 0;
    double pieceOffset = 0;

    bool IsTopFace() const { return face == static_cast<int>(ShopFace::Top); }
};

inline UcBarRegionOptions RbShopInfo::RegionStripParams(int spacing)
{
    // A region's bars vary in steps of at least 1.05 spacings.
    constexpr int kMinApplyLength = 250;
    constexpr int kMaxVariableLength = 2000;
    constexpr double kMinVariableRatio = 1.05;
    UcBarRegionOptions params;
    params.minBarLength = kMinApplyLength;
    params.maxLengthSpread = kMaxVariableLength;
    params.callerLength = static_cast<int>(spacing * kMinVariableRatio);
    params.callerValues = {0, 0, 0};
    return params;
}

} // namespace kestrane
