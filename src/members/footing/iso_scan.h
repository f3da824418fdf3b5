/// Isolated footings taken from the drawing: by a scan of a selection for footing marks and the rectangles
/// drawn round them, or one outline that the user gives and its typed mark. Millimetres.
#pragma once

#include "members/footing/qo_iso.h"
#include "model/member_scan_report.h"
#include "records/ent_list.h"
#include "settings/member_scan_options.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kestrane {

class UcCadLink;
enum class RegionMethod : int;

/// Sorted by name; equal names in the order found.
using QoISOList = std::vector<std::unique_ptr<QoISO>>;

/// The current building's footing recognition options, or their defaults without a building.
MemberScanOptions IsoScanOptions();

/// Whether a text point lies strictly inside the box grown by the range on every side.
bool IsNearText(const Extents& box, double range, PointSpan textPoints);

/// Why a footing that the scan would make cannot be taken where it goes; nothing when it can.
using IsoFootingFilter = std::function<std::optional<ScanRefusal>(const QoISO&)>;

/// Asks the user for texts, lines and polylines and answers the footings recognised in them; 0 when the
/// selection was cancelled or gave none. The scan publishes its report (`PublishMemberScanReport`); a
/// footing that `refuse` refuses is one of its unused marks.
int ScanIsoFootings(UcCadLink& link, const MemberScanOptions& options, const QoISO& templateFooting,
                    QoISOList& out, const IsoFootingFilter& refuse = {});
/// The same for entities already read, in their selection order.
int ScanIsoEntities(UcEntList selected, const MemberScanOptions& options, const QoISO& templateFooting,
                    QoISOList& out, const IsoFootingFilter& refuse = {});

/// The outline that the user gives and a mark typed until it is an isolated-footing type of the footing
/// floor. Null when the user cancels, the outline is not closed, or a footing of `existing` has the same
/// footprint, which is said in the host.
std::unique_ptr<QoISO> PickIsoFooting(UcCadLink& link, RegionMethod method, const QoISOPtrArray& existing);

} // namespace kestrane
