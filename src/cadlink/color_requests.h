/// Colours from the host: its palette, its colour dialog, and those of its entities.
#pragma once

#include "cadlink/read_options.h"
#include <optional>

namespace kestrane {

class UcCadLink;

/// 0x00BBGGRR.
std::optional<int> GetColorRgb(UcCadLink& link, int colorIndex);
/// Nothing when the user cancels.
std::optional<int> PickColorDialog(UcCadLink& link, int initialIndex);

struct PickedColor {
    int color = 0;
    QString layer;
};

/// The user picks an entity and confirms it with Enter.
std::optional<PickedColor> PickEntColor(UcCadLink& link, const EntKinds& kinds = {EntKind::Any});

} // namespace kestrane
