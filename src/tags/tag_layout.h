/// The arrangement of a tag group: where its block references stand and how they are turned, where
/// the anchor markers of its leaders lie, and its mark circles, so that a group that the drawing has
/// rebuilt or moved can be put back exactly. Angles are radians in [0, 2π).
#pragma once

#include "records/ent_list.h"

namespace kestrane {

/// What a layout reads and restores.
enum class LayoutOption : int {
    RefsAndCircles = 0,  ///< Reads only block references and circles.
    Full = 1,            ///< Reads the anchors too.
    ForgetAnchors = 100, ///< Restoring moves the leaders with the first tag.
    RefsOnly = -999,     ///< Restores only the block references and circles.
};

class TagInfo {
public:
    TagInfo(LayoutOption option, bool keepAngle) : option(option), keepAngle(keepAngle) {}

    LayoutOption option;
    bool keepAngle;
    EntRefs tagRefs;
    /// Their insertion points, the rotation in z when angles are kept.
    PointList tagPositions;
    /// The points of the anchor markers, the angle of their leader's text in z.
    PointList anchorPoints;
    UcArrayTemplate<int> anchorGroups; ///< -1 for an anchor in no group.
    EntRefs anchorEnts;
    PointList circleCentres;
    EntRefs circleEnts;

    bool IsValid() const { return !tagRefs.IsEmpty() && !tagPositions.IsEmpty(); }
    void Clear();

    /// Answers the number of positions read.
    int ReadFromEntities(UcEntList& list, int start);
    /// Moves the entities of `list` back to this layout; the caller then sends them to the drawing.
    bool RestoreLayout(UcEntList& list, double angleOffset);
    /// The keypad position of the first anchor against the first tag's text box; 0 without one.
    int GetLeaderSide(double angle, double textLength, double textHeight) const;

private:
    void RestoreAnchors(UcEntList& list, const TagInfo& current, const UcPoint& firstShift,
                        const UcPoint& tagPivot, double turn);
};

/// The angle of the first text in the block of the first reference that has one; 0 when none.
double GetTagTextAngle(UcEntList& list);

} // namespace kestrane
