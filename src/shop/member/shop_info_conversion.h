/// What a bar-set record takes from its rebar object and the building before it is drawn, and its turning
/// into an area shop drawing in the rebar object's drawing maker. The mat, flat-slab and footing sheets call
/// these for each record; the four-edge slab draws its own.
#pragma once

#include "base/member_kind.h"
#include "shop/member/label_box_cache.h"

namespace kestrane {

class QoEntMake;
class RbObject;
class UcEntList;
struct UcPoint;
struct FSlabShopOptions;
struct RbShopInfo;
struct UcBarSize;

/// The rebar object whose sheet a record is drawn on: its options and the maker that gathers the drawing.
struct ShopInfoTarget {
    const RbObject& rebar;
    const FSlabShopOptions& options;
    QoEntMake& maker;
    /// The mat region at the bars carries its slab flag: its bars take the slab's lengths and rounding.
    bool slabRegion = false;
    /// Kept by a caller that draws many records into the maker; null looks through the maker each time.
    LabelBoxCache* labelBoxes = nullptr;
};

/// How `BuildAreaDrawing` lays the bars of a record.
enum class ShopLayMode : int {
    /// Between the two bar lines of `barLines`.
    BetweenLines = 0,
    /// Across a double line, `barLines` being the two faces of a strip footing.
    OverDoubleLine = 1,
    /// `barCount` bars counted along the first curve of `barLines`.
    AlongPolyline = 2,
};

/// Sets the anchorage, lap and hook lengths and the order length of the record for bars in a member
/// `thickness` thick, and answers the order length.
int ResolveBarLengths(const ShopInfoTarget& target, RbShopInfo& record, int thickness);

/// The covers of the rebar object's kind from the building's cover table; the defaults without a building.
/// `bottomCoverFlag`: the mat region at the bar end carries its bottom-cover flag.
int GetTopCover(const RbObject& rebar);
int GetBottomCover(const RbObject& rebar, bool bottomCoverFlag);
int GetSideCover(const RbObject& rebar);

/// The steel grade of a bar size from the settings for the rebar object's kind and floor.
void AssignDefaultGrade(const RbObject& rebar, UcBarSize& bar);

/// In drawing units, of a fresh maker at the drawing scale of the target's options.
double GetDrawingTextHeight(const ShopInfoTarget& target);

/// Marks the rebar tags of `list` from `start` on with the member that the rebar object reinforces and the
/// point by which its plan was moved, so that the bending schedule knows the plan if it is drawn again. Only
/// the plans of slabs and mats are marked, and an object without members marks nothing.
void MarkDrawnTags(UcEntList& list, int start, const RbObject& rebar, const UcPoint& base);

/// Draws the record's bars with their tags and appends the drawing to the target's maker. The record's
/// `barLines` move by `basePoint`, so a record converted twice must be restored in between.
void BuildAreaDrawing(const ShopInfoTarget& target, RbShopInfo& record, ShopLayMode mode);

} // namespace kestrane
