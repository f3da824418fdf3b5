/// The picture of a slab pattern: a section through each span with the bars that the pattern lays,
/// top bars above, bottom bars below, drawn from the bar codes of its letter-table row.
#pragma once

#include "settings/slab_letter_table.h"

namespace kestrane {

class KtDrawLib;

/// Standard type 1 to 14; any other number draws nothing.
void DrawSlabStandardType(KtDrawLib& canvas, int standardType);
/// Four layers in each span.
void DrawDeckSlab(KtDrawLib& canvas);
/// Two straight layers in each span.
void DrawRampSlab(KtDrawLib& canvas);
/// The picture of the bars of one row, for the standard types and for deck slabs and ramps.
void DrawSlabBarCodes(KtDrawLib& canvas, const SlabLetterRow::Codes& shortSpan, const SlabLetterRow::Codes& longSpan);

} // namespace kestrane
