/// The schematic view of one section of a girder type, in millimetres. Its offsets are fixed and do not
/// follow the covers.
#pragma once

#include "schedule/girder_type.h"

namespace kestrane {

enum class GirderSectionPart : int {
    SlabLine = 0,
    /// Six points: slab, neck and bottom corner on the left, then the same backwards on the right.
    Outline = 1,
    Stirrup = 2,
    CastPart = 3,
    PrecastPart = 4,
    PrecastStirrup = 5,
    SideBars = 99,
};

/// Refers to its type.
class GirderSection {
public:
    /// `origin` is the middle of the top face.
    GirderSection(const MbGirderType& type, const UcPoint& origin, int section);

    PointList GetSectionPoints(GirderSectionPart part) const;
    BulgePolyline GetRoundedStirrup() const;
    /// From left to right.
    PointList GetRowPoints(int row, int leastBars = 0) const;
    /// The type's items, with this section's bar positions. Every row has at least two.
    SectionBarList BuildOutlines() const;

    UcPoint GetBottomLeft() const { return {left_, bottom_}; }
    UcPoint GetBottomRight() const { return {right_, bottom_}; }
    /// Whether the outer-end marks stand under this view.
    bool ShowsOuterEndMarks() const;

private:
    PointList GetFlangedOutline(double bottom) const;
    PointList GetSideBarPoints() const;

    const MbGirderType& type_;
    int section_;
    double left_;
    double right_;
    double top_;
    double bottom_;
};

/// The width that a view takes.
double GetSectionPitch(const MbGirderType& type);
/// From one view to the next.
double GetSectionStep(const MbGirderType& type, double textHeight);

} // namespace kestrane
