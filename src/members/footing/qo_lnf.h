/// A strip footing ("줄기초"): a footing along a line between its two long sides, its width that of its
/// schedule type. Its name is the type's mark. Millimetres.
#pragma once

#include "geometry/end_face_range.h"
#include "geometry/poly_set.h"
#include "members/footing/dbl_line_footing.h"

namespace kestrane {

class UcCadLink;
struct MbFootType;
enum class RegionMethod : int;

class QoLNF : public DblLineFootingOf<QoLNF> {
public:
    /// A width within this of the type's passes the check.
    static constexpr int kWidthTolerance = 10;

    explicit QoLNF(bool newId = true);

    /// In the strip-footing schedule of the current building; null when it lacks the mark.
    const MbFootType* FindType() const;
    /// 0 without a type.
    int GetTypeWidth() const;
    int GetTypeThickness() const;

    /// The points of both faces, arcs divided, the first moved by `-offset` and the second by `offset` to
    /// their left.
    std::pair<PointList, PointList> GetFacePoints(double offset) const;
    /// The centre line in runs: each straight segment its own run, an arc joined with the segment before.
    UcPolySet GetCentreRuns() const;
    /// One double line of the type's width on each segment of the centre line, with mitred corners.
    /// `moveOutlier` squares a start or end by moving the face end that lies outside the other's band.
    UcDblLineArray GetSegmentDblLines(bool moveOutlier) const;

    /// The outline with its arcs.
    BulgePolyline GetOutline() const override;
    /// The width "%d|" of the type and, with the reason, "SIZE 오류" or "DB 누락".
    MemberCheck CheckMemberDB(MemberCheckMode mode) const override;
};

using QoLNFPtrArray = UcArrayTemplate<QoLNF*>;

/// The footing of a region that the user gives and its mark, a strip-footing type of floor 999. Null when
/// the user cancels or when a footing of `existing` has the same footprint, which is said in the host.
std::unique_ptr<QoLNF> PickLnfFooting(UcCadLink& link, RegionMethod method, const QoLNFPtrArray& existing);

} // namespace kestrane
