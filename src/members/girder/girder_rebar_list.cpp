/*
 * Gathers the continuous girders of a selection into a list of pointers and runs the joint work
 * over it. CollectGirders starts the list afresh, while AddShopGroups adds to it and folds
 * identical girders into the first. The joint methods work on whatever the list holds, so one of
 * those two has to fill it beforehand. ConfirmGirderJointsForPour strings the steps together:
 * collect, get the division lines, look for mismatches and ask the user.
 */
#include "members/girder/girder_rebar_list.h"

#include "base/messages.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/read_requests.h"
#include "cadlink/window_requests.h"
#include "geometry/crossings.h"
#include "geometry/polygon.h"
#include "members/girder/pour_lines.h"
#include "members/girder/rb_girder.h"
#include "model/pour_area.h"
#include "records/ent_list.h"
#include "records/link_modes.h"

#include <algorithm>

namespace kestrane {

namespace {

constexpr double kOutlineTolerance = 0.1;
constexpr int kMismatchColor = 6;
const QString kSolidPattern = QStringLiteral("SOLID");

// One corner inside the outline, or on it within the tolerance, is enough, and one member is
// enough for the whole girder. The crossing test is needed as well, because a long girder can pass
// right through the outline with its corners outside on both sides.
bool MeetsOutline(const RbGirder& girder, PointSpan outline)
{
    for (const QoObject* member : girder.GetMembers()) {
        const PointList points = member->GetOutlinePoints();
        if (IsPointsInPolygon(outline, points) || !GetPolylineCrossings(points, outline, kOutlineTolerance).empty())
            return true;
        for (const UcPoint& p : points)
            if (TestPointInPolygon(p, outline, kOutlineTolerance) != PointLocation::Outside)
                return true;
    }
    return false;
}

} // namespace

int GirderRebarList::CollectGirders(std::span<RbObject* const> objects)
{
    girders.clear();
    girders.reserve(objects.size());
    for (RbObject* object : objects)
        if (auto* girder = dynamic_cast<RbGirder*>(object))
            girders.push_back(girder);
    return static_cast<int>(girders.size());
}

RbGirder* GirderRebarList::FindSame(const RbGirder* girder) const
{
    const auto same = std::ranges::find_if(girders, [&](const RbGirder* kept) { return kept->IsSameArrangement(girder); });
    return same != girders.end() ? *same : nullptr;
}

int GirderRebarList::AddShopGroups(std::span<RbObject* const> objects, const GirderGroupOptions& options)
{
    // An outline that is open or has three points or fewer sets no limit. A triangle closed by
    // repeating its first corner has four points and does limit.
    const bool limited = options.pourOutline.size() > 3 && IsClosedPolyline(options.pourOutline, kOutlineTolerance);
    std::vector<RbGirder*> taken;
    for (RbObject* object : objects) {
        auto* girder = dynamic_cast<RbGirder*>(object);
        if (!girder || (limited && !MeetsOutline(*girder, options.pourOutline)))
            continue;
        // Twins from an earlier grouping are single again until they are found the same once more.
        girder->count = 1;
        girder->identical.RemoveAll();
        taken.push_back(girder);
    }
    // When merging is asked for and A, B and C are the same, A is listed with a count of 3 and
    // holds B and C in `identical`. Girders left out by the outline were not reset and keep the
    // count they had.
    for (RbGirder* girder : taken) {
        if (RbGirder* twin = options.mergeSameMembers ? FindSame(girder) : nullptr) {
            ++twin->count;
            twin->identical.push_back(girder);
            continue;
        }
        girders.push_back(girder);
    }
    return static_cast<int>(girders.size());
}

int GirderRebarList::ApplyJoints(std::span<const UcCurve> lines, std::span<const int> directions, JointCoupler coupler)
{
    // The predicate does the work: count_if visits the whole list, so a girder that refuses its
    // joints does not keep the later ones from getting theirs.
    return static_cast<int>(std::ranges::count_if(girders, [&](RbGirder* girder) {
        return ApplyConstructionJoints(*girder, lines, directions, coupler);
    }));
}

std::vector<RbGirder*> GirderRebarList::FindMismatchedJoints(std::span<const UcCurve> lines,
                                                           std::span<const int> directions) const
{
    std::vector<RbGirder*> found;
    for (RbGirder* girder : girders) {
        if (!CheckConstructionJoints(*girder, lines, directions))
            found.push_back(girder);
        if (found.size() == kMostMismatchesShown)
            break;
    }
    return found;
}

bool GirderRebarList::ConfirmJoints(UcCadLink& link, std::span<const UcCurve> lines,
                                    std::span<const int> directions) const
{
    const std::vector<RbGirder*> mismatched = FindMismatchedJoints(lines, directions);
    if (mismatched.empty())
        return true;
    UcEntList shown;
    shown.current.layer = kTemporaryLayer;
    for (const RbGirder* girder : mismatched)
        for (const QoObject* member : girder->GetMembers())
            shown.AddHatch(member->GetOutlinePoints(), kSolidPattern, 1, 0, kMismatchColor);
    // Read before the hatches are drawn, since the erasing below starts after this entity. Read
    // later, it would be a hatch itself, and that hatch would stay in the drawing.
    const UcEntId marker = GetLastEnt(link).value_or(UcEntId());
    DrawEntList(link, shown);
    const bool goOn = AskYesNo(link, GetMessageText(Message::AskConstructionJointMismatch));
    EraseEntsAfter(link, marker, {.layers = kTemporaryLayer});
    return goOn;
}

bool GetPourDivisionLines(const PourAreaSet& pours, UcCurveArray& lines, UcArrayTemplate<int>& directions)
{
    if (pours.GetDivisionLines(lines, directions))
        return true;
    // Emptied because the failed try may have left some lines behind. The directions are then
    // reset on a copy, so the caller's pour areas keep theirs.
    lines.RemoveAll();
    directions.RemoveAll();
    PourAreaSet normalised(pours);
    normalised.ResetDirections();
    return normalised.GetDivisionLines(lines, directions);
}

bool ConfirmGirderJointsForPour(UcCadLink& link, std::span<RbObject* const> objects, const PourAreaSet& pours)
{
    GirderRebarList list;
    if (list.CollectGirders(objects) == 0)
        return false;
    UcCurveArray lines;
    UcArrayTemplate<int> directions;
    GetPourDivisionLines(pours, lines, directions);
    return list.ConfirmJoints(link, lines, directions);
}

} // namespace kestrane
