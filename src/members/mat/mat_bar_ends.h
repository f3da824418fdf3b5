/// How the bars of a mat or flat-slab bar set end: at the footings, pits, tower-crane footings and openings
/// in the mat, at the edges of the rebar areas, at the step lines and at the chosen pour area. Each search
/// looks only at the ends not settled yet, settles what it can and marks them. Millimetres.
#pragma once

#include "geometry/curve.h"
#include "geometry/end_face_range.h"
#include "members/mat/mat_sheet_index.h"

namespace kestrane {

class QoFSlab;
class RbFSlab;
class RbShopPoly;
struct PourArea;
struct RbShopInfo;

/// Which end of a record's bars.
enum class BarEndSide { Start, End };

class MatBarEnds {
public:
    /// `mat` is the rebar object's mat with the members that sit in it; `pourArea` null for the whole mat.
    MatBarEnds(const RbFSlab& rebar, const QoFSlab& mat, const PourArea* pourArea);

    /// Marks the end as anchored by a bend in the record's `endState`.
    static void UpdateEndState(RbShopInfo& record, BarEndSide which);
    /// One end rule of an outline to one end.
    void ApplyEndRule(RbShopInfo& record, const EndFaceRange& rule, BarEndSide which) const;

    // In the order in which a bar set's ends are settled; `barLine` runs from the bars' start to their end.

    void SettleEndsAtFootings(RbShopInfo& record, const UcCurve& barLine, bool& startDone, bool& endDone) const;
    void SettleEndsAtPits(RbShopInfo& record, const UcCurve& barLine, bool& startDone, bool& endDone) const;
    void SettleEndsAtTowerFootings(RbShopInfo& record, const UcCurve& barLine, bool& startDone,
                                   bool& endDone) const;
    void SettleEndsAtOpenings(RbShopInfo& record, const UcCurve& barLine, bool& startDone, bool& endDone) const;
    void SettleEndsAtAreaEdges(RbShopInfo& record, const UcCurve& barLine, bool& startDone, bool& endDone) const;
    void SettleEndsAtSteps(RbShopInfo& record, const UcCurve& barLine, bool& startDone, bool& endDone) const;
    void SettleEndsAtPourArea(RbShopInfo& record, const UcCurve& barLine, bool& startDone, bool& endDone) const;
    /// All of them in their order; in an added area the ends left open take the anchorage.
    void SettleAllEnds(RbShopInfo& record, const UcCurve& barLine) const;

    /// Leaves the first or last bar line of a base area's set to an added area of the same direction that
    /// holds it.
    void MarkSharedSideBars(RbShopInfo& record) const;

    /// The base area beneath an area: the first other base area that holds its inner point.
    const RbShopPoly* FindBaseAreaBeneath(const RbShopPoly& area) const;
    const MatSheetIndex& GetIndex() const { return index_; }

private:
    BarFace GetFace(const RbShopInfo& record) const;
    /// The end's rule of the outline's list at the edge that the bar line crosses towards that end.
    bool ApplyRuleAtCrossedEdge(RbShopInfo& record, const UcCurve& barLine, BarEndSide which,
                                PointSpan outline, const EndFaceRangeList& rules) const;
    void SetLength(RbShopInfo& record, BarEndSide which, int length) const;
    void SettleAtStripFooting(RbShopInfo& record, const UcCurve& barLine, BarEndSide which, bool& done) const;
    void SettleAtPit(RbShopInfo& record, const UcCurve& barLine, BarEndSide which, bool& done) const;
    void SettleAtStep(RbShopInfo& record, const UcCurve& barLine, BarEndSide which, bool& done) const;

    const RbFSlab& rebar_;
    const QoFSlab& mat_;
    const PourArea* pourArea_;
    MatSheetIndex index_;
};

} // namespace kestrane
