/// The numbered items of a column drawn in elevation: the outlines of the column, the slabs and the footing,
/// one representative bar of each kind of main bar on the left and right faces, the hoops and the points of
/// the dimension lines. The z of a returned point marks it: on an outline the segment ending at a point of
/// z -1 is not drawn, and a hoop pair carries its zone as minus the `HoopZone`.
#pragma once

namespace kestrane::ColumnElevationItem {

inline constexpr int kSlabTop = 0;
inline constexpr int kHeadSoffit = 1;
inline constexpr int kFloorLine = 2;
inline constexpr int kFootingBottom = 3;
inline constexpr int kOutline = 4;
inline constexpr int kSlabBand = 5;
inline constexpr int kMainHoops = 9;
inline constexpr int kSubHoops = 99;
inline constexpr int kFootingHoops = -9;

/// The left-face bars; the right face adds `kRightFace`.
inline constexpr int kLowerBar = 10;
inline constexpr int kCranked = 11;
inline constexpr int kStraight = 12;
inline constexpr int kHooked = 13;
inline constexpr int kUpperDowel = 14;
inline constexpr int kTopStorey = 15;
inline constexpr int kEndTie = 16;
inline constexpr int kThroughDowel = 17;
inline constexpr int kRightFace = 10;

inline constexpr int kAnchoredInside = 30;
inline constexpr int kStraightInside = 31;
inline constexpr int kCrankedInside = 32;
inline constexpr int kHookedInside = 33;
inline constexpr int kUBarCap = 35;

inline constexpr int kSlabDimension = 39;
inline constexpr int kStoreyDimension = 40;
inline constexpr int kFootingDimension = -40;
inline constexpr int kSpliceDimension = 41;
inline constexpr int kGirderDimension = 42;
inline constexpr int kUpperLapDimension = 43;
inline constexpr int kWidthDimension = 44;
inline constexpr int kHoopChain = 45;
inline constexpr int kHoopChainAtFace = -45;
inline constexpr int kHoopSpace = 46;
inline constexpr int kSupportBar1 = 48;
inline constexpr int kSupportBar2 = 49;
inline constexpr int kTopClearanceDimension = 50;
inline constexpr int kTopHookDimension = 51;
inline constexpr int kEndTieDimension = 52;
inline constexpr int kAnchorageDimension = 53;
inline constexpr int kDowelDimension = 54;
inline constexpr int kDowelHookDimension = 55;
inline constexpr int kBottomCoverDimension = 56;
inline constexpr int kFootingDepthDimension = 60;
inline constexpr int kFootingHookDimension = 61;

/// Items of a column on the foundation, the dowels of its footing.
namespace Dowel {
inline constexpr int kLeftFace = 0;
inline constexpr int kRightFace = 1;
inline constexpr int kFootingBottom = 2;
inline constexpr int kOutline = 4;
inline constexpr int kFootingHoops = 9;
inline constexpr int kSupportHoops = -9;
inline constexpr int kLeftDowel = 11;
inline constexpr int kRightDowel = 21;
inline constexpr int kDepthDimension = 40;
inline constexpr int kDepthDimension2 = 47;
inline constexpr int kHookDimension = 41;
inline constexpr int kCoverDimension = 42;
inline constexpr int kLapDimension = 43;
inline constexpr int kWidthDimension = 44;
inline constexpr int kSupportBar1 = 48;
inline constexpr int kSupportBar2 = 49;
} // namespace Dowel

} // namespace kestrane::ColumnElevationItem
