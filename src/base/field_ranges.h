/// The ranges of the number fields that users type into, one entry a field, and the table that lists them
/// with the names by which their refusals call them. A field whose member gives it no range of its own
/// refuses only what cannot be drawn or built. Lengths in millimetres, strengths in MPa, angles in degrees.
#pragma once

#include "base/number_rule.h"

#include <array>
#include <string_view>

namespace kestrane::field_ranges {

/// The strongest concrete that a member or the building's table takes.
inline constexpr double kMostFck = 1000;
/// The highest mark number that a bending schedule numbers to.
inline constexpr double kMostMarkNumber = 99999;

/// A wall's face and end covers; an empty field reads 0, which the sheet's questions then guard.
inline constexpr NumberRule kWallCover = MayBeEmpty(Whole(number_rules::kNotNegative));
/// A balcony's added height; 0 or less is taken as the standard 100, and an empty list keeps the one shown.
inline constexpr NumberRule kBalconyAddedHeight = MayBeEmpty(Whole({.most = number_rules::kMostLength}));
/// The first mark number of a new bending schedule.
inline constexpr NumberRule kBarListStartNumber = Whole(Between(0, kMostMarkNumber));
/// The top bar end's second hook at a mat step: any length that can be drawn either way; empty is none.
inline constexpr NumberRule kStepTopHk2 = MayBeEmpty(Whole(number_rules::kLevel));
/// The legs A, C and E of a chair bar; a leg left empty keeps its length.
inline constexpr NumberRule kChairLeg = MayBeEmpty(Whole(number_rules::kLength));
/// The search range and the sizes of a member scan; an empty field reads 0.
inline constexpr NumberRule kScanDistance = MayBeEmpty(Whole(number_rules::kNotNegative));
/// A pit's depth below its slab.
inline constexpr NumberRule kPitDepth = Whole(number_rules::kLength);
/// A concrete strength.
inline constexpr NumberRule kFck = Whole(Between(1, kMostFck));
/// The spacing of chair and width-fixing bars.
inline constexpr NumberRule kChairSpacing = Whole(number_rules::kLength);
/// A floor's storey height.
inline constexpr NumberRule kStoreyHeight = Whole(number_rules::kLength);
/// A floor's slab thickness and girder depth; a floor may have neither.
inline constexpr NumberRule kFloorDepth = Whole(number_rules::kNotNegative);
/// A member's level against its floor.
inline constexpr NumberRule kMemberLevel = number_rules::kLevel;
/// The range within which the drawing's lines are taken for a slab's outer edge.
inline constexpr NumberRule kEdgeLineRange = Whole(number_rules::kNotNegative);
/// A mat's or footing's thickness.
inline constexpr NumberRule kFootingThickness = Whole(number_rules::kLength);
/// The thickness from which slabs, flat slabs and mats get top bars; 0 gives them to all.
inline constexpr NumberRule kTopBarThickness = Whole(number_rules::kNotNegative);

/// One field that the table below lists.
struct FieldRange {
    std::u16string_view field;
    NumberRule rule;
};

inline constexpr std::array kFieldRanges{
    FieldRange{u"피복두께", kWallCover},
    FieldRange{u"높이값 추가", kBalconyAddedHeight},
    FieldRange{u"시작번호", kBarListStartNumber},
    FieldRange{u"상부단차 Hk2", kStepTopHk2},
    FieldRange{u"우마 A, C, E", kChairLeg},
    FieldRange{u"인식범위, 최소 크기, 최대 크기", kScanDistance},
    FieldRange{u"피트 깊이", kPitDepth},
    FieldRange{u"Fck", kFck},
    FieldRange{u"우마/폭고정근 배근간격", kChairSpacing},
    FieldRange{u"층고", kStoreyHeight},
    FieldRange{u"슬래브 두께, 보 춤", kFloorDepth},
    FieldRange{u"레벨", kMemberLevel},
    FieldRange{u"외단선 인식범위", kEdgeLineRange},
    FieldRange{u"기초두께", kFootingThickness},
    FieldRange{u"상부근 적용두께", kTopBarThickness},
};

} // namespace kestrane::field_ranges
