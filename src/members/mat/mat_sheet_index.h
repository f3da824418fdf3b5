/// Boxes of what a mat's sheet looks up at every bar end and chair: the rebar areas and the members that sit
/// in the mat. Each search answers in list order, so that the first match is the one the lists give.
#pragma once

#include "geometry/box_index.h"
#include "members/mat/qo_fslab.h"

#include <array>

namespace kestrane {

class RbFSlab;

class MatSheetIndex {
public:
    MatSheetIndex(const RbFSlab& rebar, const QoFSlab& mat);

    /// The first attached member of the kind that holds the point; `Any` tries the kinds in the mat's order.
    QoObject* FindAttachedAt(MemberKind kind, const UcPoint& p, double tolerance) const;
    /// The attached members of the kind whose boxes meet the box, in list order.
    std::vector<QoObject*> FindAttachedMeeting(MemberKind kind, const Extents& box) const;
    /// The rebar areas whose boxes meet the box, by index in list order.
    std::vector<int> FindAreasMeeting(const Extents& box, double tolerance = 0) const;
    /// The first region that holds the point, inside or on its edges.
    const XREGION* FindRegionAt(const UcPoint& p, double tolerance) const;
    /// The first stored step line that the point lies on.
    const MatStep* FindStepAt(const UcPoint& p, double tolerance) const;

private:
    struct KindIndex {
        std::vector<QoObject*> members;
        BoxIndex boxes;
    };

    const KindIndex* FindKind(MemberKind kind) const;

    const QoFSlab& mat_;
    BoxIndex areas_;
    BoxIndex regions_;
    BoxIndex steps_;
    std::array<KindIndex, QoFSlab::kAttachedKinds.size()> attached_;
};

/// The indexes of the boxes that meet the box, in ascending order.
std::vector<int> FindInOrder(const BoxIndex& index, const Extents& box, double tolerance = 0);

} // namespace kestrane
