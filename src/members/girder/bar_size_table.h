/// A girder's table of laps, lengths and ends for each size of main bar. Lengths are millimetres.
#pragma once

#include "members/girder/bar_size_row.h"
#include "members/girder/girder_terms.h"

#include <QStringList>

namespace kestrane {

class RbGirder;
class RbGirderSpan;

/// Of the spans, in their order and each once.
UcArrayTemplate<UcBarSize> CollectBarSizes(const RbGirder& girder);
/// A size that the table had keeps its row; a new size gets a default row, or the row of the place it takes
/// reset for it.
void UpdateBarSizeTable(RbGirder& girder);
/// The row that a new size gets, at the girder's Fck.
RbGirderBarSizeRow GetDefaultBarSizeRow(const RbGirder& girder, const UcBarSize& size);

/// A size without a grade stands for the steel table's. Null for one that the girder does not have.
RbGirderBarSizeRow* GetBarSizeRow(RbGirder& girder, const UcBarSize& size);
const RbGirderBarSizeRow* GetBarSizeRow(const RbGirder& girder, const UcBarSize& size);
/// Stores every field that is not `kUnchangedField`. False for a size that the girder does not have.
bool SetBarSizeRow(RbGirder& girder, const UcBarSize& size, const RbGirderBarSizeRow& row);
struct BarSizeLengths {
    int orderLength = 0;
    int startLength = 0;
    int shortAdjust = 0;
};

/// False, changing nothing, for a size that the girder does not have.
bool SetBarSizeLengths(RbGirder& girder, const UcBarSize& size, const BarSizeLengths& lengths);
std::optional<BarSizeLengths> GetBarSizeLengths(const RbGirder& girder, const UcBarSize& size);
/// Of the top and the bottom bars that stop inside the girder.
bool SetBarSizeCutEnds(RbGirder& girder, const UcBarSize& size, const RbGirderEndAnchorage& top,
                       const RbGirderEndAnchorage& bottom);
std::optional<std::pair<RbGirderEndAnchorage, RbGirderEndAnchorage>> GetBarSizeCutEnds(const RbGirder& girder,
                                                                                       const UcBarSize& size);
/// The default size outside the table.
UcBarSize GetBarSize(const RbGirder& girder, int index);
/// "SD400-22".
QStringList GetBarSizeNames(const RbGirder& girder);
bool HasSideBars(const RbGirder& girder);

/// The length in force; `kMixedValue` passes through.
int GetLapLength(const RbGirder& girder, const UcBarSize& size, GirderBarKind bars);
/// An automatic lap stays automatic, except that of an edit buffer's side bars.
void SetLapLength(RbGirder& girder, const UcBarSize& size, GirderBarKind bars, int length);
bool IsLapAutomatic(const RbGirder& girder, const UcBarSize& size, GirderBarKind bars);
void SetLapAutomatic(RbGirder& girder, const UcBarSize& size, GirderBarKind bars, bool automatic);
/// Without a span, of the first. Side bars go by the last span that has any.
int GetSpanLapLength(const RbGirder& girder, GirderBarKind bars, const RbGirderSpan* span = nullptr);
/// For a bar that stops at the station. A support counts to the span before it.
RbGirderEndAnchorage GetCutBarEndAt(const RbGirder& girder, bool top, double station);

/// The entry's row with the laps in force, negative where they are automatic.
RbGirderBarSizeRow GetEffectiveRow(const RbGirder& girder, const GirderBarSizeEntry& entry);
/// Collapses the buffer's table first.
void MergeBarSizeRow(RbGirder& buffer, const RbGirderBarSizeRow& row);
void ApplyBarSizeRowToAll(RbGirder& girder, const RbGirderBarSizeRow& edit);

} // namespace kestrane
