/*
 * Packs a multiplier and its flag into one code, and derives the U-bar state and the coupler type
 * from the same two fields, barKind and uBarMode. Setting either of the two therefore rewrites the
 * mode that the other reads.
 */
#include "rebar/bar_head.h"

namespace kestrane {

// Code 21 is multiplier 3 with the flag set: 21 / 10 + 1.
int UcBarHead::GetMultiplier() const
{
    if (multiplierCode == kBarValueDiffers)
        return kBarValueDiffers;
    return multiplierCode < 10 ? 1 : multiplierCode / 10 + 1;
}

void UcBarHead::SetMultiplier(int multiplier)
{
    // A differing code of -1 leaves the remainder -1, so the flag comes out clear.
    const int flag = multiplierCode % 10 == 1 ? 1 : 0;
    multiplierCode = multiplier > 0 ? 10 * (multiplier - 1) + flag : kBarValueDiffers;
}

void UcBarHead::SetMultiplierFlag()
{
    // The sum would turn -1 into 1, a plain multiplier of one with the flag.
    if (multiplierCode != kBarValueDiffers)
        multiplierCode = multiplierCode / 10 * 10 + 1;
}

UBarState UcBarHead::GetUBarState() const
{
    if (uBarMode == UBarMode::UBarStateDiffers)
        return UBarState::Differs;
    if (!IsUBar())
        return UBarState::Not;
    return uBarMode == UBarMode::Ordinary ? UBarState::Shown : UBarState::Hidden;
}

void UcBarHead::SetUBarState(UBarState state)
{
    if (state == UBarState::Differs) {
        uBarMode = UBarMode::UBarStateDiffers;
        return;
    }
    uBarMode = state == UBarState::Hidden ? UBarMode::LengthHidden : UBarMode::Ordinary;
    // Not turns only a U-bar into an ordinary bar; couplers and the engines' own kinds stay as
    // they are.
    if (state != UBarState::Not)
        barKind = BarKind::UBar;
    else if (IsUBar())
        barKind = BarKind::Ordinary;
}

CouplerType UcBarHead::GetCouplerType() const
{
    if (uBarMode == UBarMode::CouplerTypeDiffers)
        return CouplerType::Differs;
    if (barKind == BarKind::WeldedCoupler)
        return CouplerType::Welded;
    return barKind == BarKind::PlainAndWeldedCoupler ? CouplerType::PlainAndWelded : CouplerType::Plain;
}

void UcBarHead::SetCouplerType(CouplerType type)
{
    // Must come before the test of GetCouplerType below. For Plain, the mode no longer hides the
    // kind, so a welded kind is found and reset; for Differs, the getter returns -1 and the kind
    // is kept.
    uBarMode = type == CouplerType::Differs ? UBarMode::CouplerTypeDiffers : UBarMode::Ordinary;
    if (type == CouplerType::Welded)
        barKind = BarKind::WeldedCoupler;
    else if (type == CouplerType::PlainAndWelded)
        barKind = BarKind::PlainAndWeldedCoupler;
    else if (GetCouplerType() > CouplerType::Plain)
        barKind = BarKind::Ordinary;
}

} // namespace kestrane
