/// The commands on drawn tag groups: each asks for the groups, reaches the shop drawing that owns them
/// through the tag-group table, and has them edited, moved, merged, mirrored or drawn again in place.
#pragma once

class QWidget;

namespace kestrane {

class UcCadLink;

/// "태그그룹 수정": the groups open in their kind's dialog.
void EditTagGroupsCommand(UcCadLink& link, QWidget* parent);
/// "태그그룹 영역 Offset1": the range lines of one area group dragged to picked points.
void DragTagGroupRangeCommand(UcCadLink& link);
/// "태그그룹 영역 Offset2": both range lines of one area group move outward by the values typed.
void OffsetTagGroupCommand(UcCadLink& link);
/// "태그그룹 중심선 이동": one axis moved to a picked point, or the axes centred between their range lines
/// or staggered along their line.
void MoveTagLinesCommand(UcCadLink& link, int choice);
/// "태그그룹 Extend1": the bars of the picked groups extended to the boundaries, or cut at them, on the side
/// of each pick.
void ExtendToBoundariesCommand(UcCadLink& link);
/// "태그그룹 Extend2": the bars of one group extended to, or cut at, the points picked one after another.
void ExtendToPointCommand(UcCadLink& link);
/// "태그그룹 Merge": two area groups joined into one.
void MergeTagGroupsCommand(UcCadLink& link);
/// "태그그룹 대칭복사": mirrored copies of the groups across a line of two points.
void MirrorTagGroupsCommand(UcCadLink& link);
/// "태그그룹 재작도": the groups drawn again with their stored values.
void RedrawTagGroupsCommand(UcCadLink& link);

} // namespace kestrane
