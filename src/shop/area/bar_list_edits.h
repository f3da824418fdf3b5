/// What a shop drawing writes into the bars of a tag before it draws the tag: the places it stands for,
/// the arrangement's name, and which way straight bars read.
#pragma once

#include "rebar/rebar.h"

#include <span>

namespace kestrane {

/// Each bar tells `places` places, keeping its flag digit; none or fewer marks the multiplier as differing.
void SetBarMultiplierCodes(std::span<UcRebar> bars, int places);
/// The name goes into each bar's member name without its semicolons, which end a field of the stored bar;
/// an empty name becomes a blank, so that the bar is not taken for one without a name.
void SetBarNames(std::span<UcRebar> bars, const QString& name);
/// Straight and angled one-leg bars read the other way round.
void FlipStraightBarFlags(std::span<UcRebar> bars);

} // namespace kestrane
