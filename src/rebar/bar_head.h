/// The head of a bar item: what member it serves, what kind of bar it is, and its multiplier.
#pragma once

#include "base/member_kind.h"

#include <QString>

namespace kestrane {

/// In an edit record, a value that differs across the selection.
inline constexpr int kBarValueDiffers = -1;

/// Engines give further codes of their own, which are carried unchanged.
enum class BarKind : int { Ordinary = 1, UBar = 8, WeldedCoupler = 10, PlainAndWeldedCoupler = 11 };

enum class UBarMode : int { Ordinary = 1, UBarStateDiffers = 2, CouplerTypeDiffers = 3, LengthHidden = 12 };

enum class UBarState : int { Differs = -1, Not = 0, Shown = 1, Hidden = 2 };
enum class CouplerType : int { Differs = -1, Plain = 0, Welded = 1, PlainAndWelded = 2 };

struct UcBarHead {
    MemberKind memberKind = MemberKind::Any;
    BarKind barKind = BarKind::Ordinary;
    /// Tens: the multiplier less one. Units: a flag that a change of the multiplier keeps.
    int multiplierCode = 0;
    UBarMode uBarMode = UBarMode::Ordinary;
    QString headText;

    bool operator==(const UcBarHead&) const = default;

    /// `kBarValueDiffers` in an edit record of different multipliers.
    int GetMultiplier() const;
    /// Zero or less marks the multiplier as differing.
    void SetMultiplier(int multiplier);
    void SetMultiplierFlag();

    bool IsUBar() const { return barKind == BarKind::UBar; }
    UBarState GetUBarState() const;
    void SetUBarState(UBarState state);
    CouplerType GetCouplerType() const;
    void SetCouplerType(CouplerType type);
};

} // namespace kestrane
