/// The change colour of a drawn wall sheet: the tags of groups whose wall takes other vertical bars in the
/// member list than on the floor below come out in the colour of the wall options' change mark.
#pragma once

#include "cadlink/read_options.h"

#include <QString>

namespace kestrane {

class UcCadLink;

/// Reads the drawn entities of `handles` with their extended data; each tag that follows the record of
/// a wall group under `key` (a `kWallCrossKey`, `kWallVBarKey` or `kSpotBarKey` record), or that carries
/// one itself, takes `color` when the group's wall differs from the floor below. Nothing for a colour of
/// 0 or less, nor for another key. False when the host did not answer.
bool ColorChangedTags(UcCadLink& link, EntIdSpan handles, const QString& key, int color);

} // namespace kestrane
