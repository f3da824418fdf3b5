/// The search for what carries the ends of girders: columns and walls under them, or girders that they
/// frame into. Built once for many girders. Millimetres.
#pragma once

#include "geometry/box_grid.h"
#include "members/girder/qo_girder.h"
#include "model/object_lists.h"

#include <map>

namespace kestrane {

class FloorObject;

/// The code of an end that nothing carries.
inline constexpr int kFreeEnd = 1000;

class EndSupportSearch {
public:
    /// `supports` are the walls and columns of the floor below, `girders` the members of the running
    /// command; a girder's own floor lends its columns where the supports have none at an end.
    EndSupportSearch(MemberSpan girders, MemberSpan supports);

    /// The depth of the column or wall at the end; 0 without one.
    int FindSupportDepth(const QoGirder& girder, CurveEnd end) const;
    /// Of the girder the end frames into: its width, plus `kOverrunMark` where the centre lines meet; the
    /// negative gap where the end stops short of it; 0 without one.
    int FindGirderAt(const QoGirder& girder, CurveEnd end) const;

private:
    struct Indexed {
        MemberList members;
        BoxGrid index;
    };
    static Indexed MakeIndex(MemberList members);
    const QoObject* FindOverlapping(const Indexed& members, const PointList& endLine) const;
    const QoObject* FindSupport(const QoGirder& girder, const PointList& endLine) const;
    /// The columns of the girder's floor, indexed when the first end without a support asks for them.
    const Indexed& FloorColumns(const FloorObject& floor) const;

    Indexed girders_;
    Indexed supports_;
    mutable std::map<const FloorObject*, Indexed> floorColumns_;
    int maxColumnSize_ = 0;
    /// The members near the box searched, kept from one search to the next.
    mutable std::vector<int> near_;
};

} // namespace kestrane
