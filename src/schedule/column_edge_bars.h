/// The main bars of a polygon column, edge by edge and row by row.
#pragma once

#include "schedule/column_type.h"

namespace kestrane {

class UcEntPtrArray;

/// As fractions of the edge's length.
void SetEdgePositions(MbColumnType& type, int row, int edge, UcArrayTemplate<double> positions);
/// The edge has no bars in that row any more.
void RemoveEdgeBars(MbColumnType& type, int row, int edge);
/// Also sets the edge's count. `drawn` is the outline where the bars lie.
void SetEdgePositionsFromPoints(MbColumnType& type, int row, int edge, PointSpan bars,
                                const PointList& drawn);
/// Takes the bar dots that a drag selected, and removes the other entities from `picked`. Without an edge,
/// the nearest along the drag. Answers the edge, or nothing when none was set.
std::optional<int> SetEdgePositionsFromPicks(MbColumnType& type, int row, std::optional<int> edge,
                                             const LineSegment& drag, UcEntPtrArray& picked,
                                             const PointList& drawn);

/// The bars on `line`, which is the edge on the row's bar line with its bulge in the z of its start. With
/// `fitCorners`, placed bars are stretched as far as makes row 0 reach from corner to corner.
PointList GetEdgeBarPoints(const MbColumnType& type, int row, int edge, const LineSegment& line,
                           double barSize, bool fitCorners);

/// How much further in an inner row runs along an edge. The section's first hoop keeps these.
int GetEdgeOffsetEntry(const SectionBarItem& hoop, int edge, int row);
/// False for an item that is no hoop.
bool SetEdgeOffsetEntry(SectionBarItem& hoop, int edge, int row, int offset);

} // namespace kestrane
