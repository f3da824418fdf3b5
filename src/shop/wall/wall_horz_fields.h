/// The integer fields of the wall horizontal-bar record in the runs in which it is stored, for the
/// record, the settings archive and the edit of several drawings.
#pragma once

#include "shop/wall/vy_shop_wall_horz.h"

#include <array>

namespace kestrane::wall_horz {

using IntField = int VyShopWallHorzType::*;
using T = VyShopWallHorzType;

/// From `floor` to `singleLine`.
inline constexpr std::array<IntField, 31> kHeightFields = {
    &T::floor,
    &T::storeyHeight,
    &T::fck,
    &T::topDepth,
    &T::layerGap,
    &T::spacing1,
    &T::spacing2,
    &T::count1,
    &T::count2,
    &T::overhangOn2Start,
    &T::overhangOn1Start,
    &T::overhangOn2End,
    &T::overhangOn1End,
    &T::overhang2Start,
    &T::overhang1Start,
    &T::overhang2End,
    &T::overhang1End,
    &T::capShareStart,
    &T::capShareEnd,
    &T::startA,
    &T::startB,
    &T::startC,
    &T::endA,
    &T::endB,
    &T::endC,
    &T::startAngle,
    &T::endAngle,
    &T::sameFaces,
    &T::fixedCount,
    &T::lineWidthPct,
    &T::singleLine,
};

/// From `lap1` to `dbBuildingId`.
inline constexpr std::array<IntField, 26> kLapFields = {
    &T::lap1,         &T::lap1Db,          &T::lap2,          &T::lap2Db,        &T::orderLength1,
    &T::startLength1, &T::roundStepLapped, &T::roundStep,     &T::cover1,        &T::cover2,
    &T::bottomOffset, &T::topOffset,       &T::endCoverStart, &T::endCoverEnd,   &T::fixBottomOffset,
    &T::fixTopOffset, &T::drawScale,       &T::showLapDims,   &T::tagMarkSymbol, &T::tagShape,
    &T::showTagLine,  &T::shortTag,        &T::uLabelMode,    &T::tagMemberName, &T::arcAsStraight,
    &T::dbBuildingId,
};

/// The fields that later versions of the record added, with the first version that has each.
struct LaterField {
    IntField field;
    int version;
};
inline constexpr std::array<LaterField, 15> kLaterFields = {{
    {&T::extraCount, 2},
    {&T::lapPlacement, 3},
    {&T::lapOffset, 3},
    {&T::swapLabels, 4},
    {&T::showSpacing, 5},
    {&T::capBarFace, 6},
    {&T::fixOverhangStart, 8},
    {&T::fixOverhangEnd, 8},
    {&T::orderLength2, 9},
    {&T::startLength2, 9},
    {&T::reverseDir, 10},
    {&T::fixCapStart, 11},
    {&T::fixCapEnd, 11},
    {&T::singleLayer, 12},
    {&T::basementWall, 14},
}};

inline constexpr std::array<UcBarSize T::*, 4> kBarFields = {&T::bar1, &T::bar1Db, &T::bar2, &T::bar2Db};

/// Calls `visit` with every integer field, in the order of declaration.
template <class Visit>
void ForEachIntField(Visit visit)
{
    visit(&T::endCode);
    for (IntField field : kHeightFields)
        visit(field);
    for (IntField field : kLapFields)
        visit(field);
    for (const LaterField& later : kLaterFields)
        visit(later.field);
}

} // namespace kestrane::wall_horz
