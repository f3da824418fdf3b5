/// What a recognition of members in a selected plan found, and what of it could not be used, so that the
/// user is told how many marks and outlines the selection held and which marks made no member, and why.
/// Positions are those of the drawing, in millimetres.
#pragma once

#include "base/member_kind.h"
#include "geometry/point.h"
#include "records/ent_id.h"

#include <QString>

#include <optional>
#include <vector>

namespace kestrane {

/// Why a mark made no member.
enum class ScanRefusal {
    /// No closed outline, or no pair of faces, lies near it.
    NothingNear,
    /// The outlines near it fail the shape or size limits of the scan options.
    ShapeOrSize,
    /// What it would make lies on a member that the floor holds already.
    OnExistingMember,
    /// The outline near it was taken by another mark of the scan.
    TakenByAnother,
    /// The member does not pass the check against the schedule, or its geometry check.
    MemberCheck,
    /// Every piece repeats a member that this scan made already, or is too narrow.
    Repeated,
    /// What it would make lies outside every region of the mat that it would belong to.
    OutsideMat,
};

struct MemberScanReport {
    /// A mark text of the kind that made no member.
    struct UnusedMark {
        QString text;
        UcPoint at;
        UcEntId handle;
        ScanRefusal why = ScanRefusal::NothingNear;
    };

    MemberKind kind = MemberKind::None;
    /// The mark texts of the kind among the selected entities.
    int marks = 0;
    /// What the members' shapes are read from: closed outlines for columns, lines of the recognition colour
    /// (after joining those that overlap) for girders and walls.
    int outlines = 0;
    /// Of those, how many no member took.
    int unusedOutlines = 0;
    int made = 0;
    std::vector<UnusedMark> unusedMarks;
};

/// The text of a refusal, as the report lists it.
QString DescribeScanRefusal(ScanRefusal why);
/// The whole report, as the manager tells it: the counts, then the unused marks with their places, the
/// first `listed` of them.
QString DescribeMemberScanReport(const MemberScanReport& report, int listed = 12);

/// A scan publishes its report; it reaches the listener that is open, and is dropped without one. Reports of
/// one kind add up while a listener lives.
void PublishMemberScanReport(MemberScanReport report);

/// Takes the reports of the scans that run while it lives.
class MemberScanListener {
public:
    MemberScanListener();
    ~MemberScanListener();
    MemberScanListener(const MemberScanListener&) = delete;
    MemberScanListener& operator=(const MemberScanListener&) = delete;

    std::optional<MemberScanReport> Take();

private:
    friend void PublishMemberScanReport(MemberScanReport report);
    MemberScanListener* before_;
    std::optional<MemberScanReport> report_;
};

} // namespace kestrane
