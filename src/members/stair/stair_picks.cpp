// A stair drawn by the user: the start and end line of each flight, the far edge of the landing it
// reaches, and for a return stair the landings derived from the stairwell the picks enclose.

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/drag_input.h"
#include "cadlink/face_input.h"
#include "cadlink/previews.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "geometry/angles.h"
#include "geometry/cleanup.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "geometry/segments.h"
#include "geometry/space.h"
#include "members/stair/qo_stair.h"
#include "model/building_object.h"
#include "model/object_edit_state.h"
#include "model/project_object.h"
#include "model/scheduled_mark.h"
#include "settings/std_settings_db.h"

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QString kStairCommandTitle = u"[계단 배근도]"_s;
const QStringList kTypeItems = {u"1. A-타입"_s, u"2. B-타입"_s, u"3. C-타입"_s};
const QStringList kCommandItems = {u"1. 배근면 지정"_s, u"2. 샘플도면"_s};
const QString kLandingPrompt = u"\n>> 계단참을 이루는 상대면을 지정하십시오."_s;

const QString kNotParallelNotice = u"두 계단의 진행방향이 평행하지 않아 계단을 만들 수 없습니다."_s;

constexpr int kPreviewWidth = 50;
/// Flights whose walking directions differ by more than this are neither parallel nor opposite.
constexpr double kParallelTolerance = 0.1 * kDegree;
constexpr double kIntersectionTolerance = 0.1;
/// A flight end within this of the stairwell outline lies on it.
constexpr double kOnOutlineSize = 1;
/// How far beyond a flight face its crossing with the stairwell is looked for.
constexpr double kCrossingReach = 1000;
constexpr double kBandTolerance = 0.1;

struct FlightCorners {
    UcPoint aStart, aEnd, bStart, bEnd;
};

FlightCorners CornersOf(const QoStair& stair, int flight)
{
    FlightCorners c;
    stair.GetFlightFaces(flight, c.aStart, c.aEnd, c.bStart, c.bEnd);
    return c;
}

/// The same flight seen from its other side.
FlightCorners TurnedRound(const FlightCorners& c)
{
    return {c.aEnd, c.aStart, c.bEnd, c.bStart};
}

UcPoint Beyond(const UcPoint& start, const UcPoint& end, double reach)
{
    UcVector direction = end - start;
    direction.Normalize();
    return end + direction * reach;
}

/// What the first flight pick offers before its first point: the stair types, or in the one-shot command
/// the sample drawing.
enum class FirstPointOutcome { Point, Cancelled, Sample };

struct FirstPoint {
    FirstPointOutcome outcome = FirstPointOutcome::Cancelled;
    UcPoint point;
};

FirstPoint AskWithItems(UcCadLink& link, const QStringList& items, bool typeChoice, int& chosen)
{
    const QStringList keywords =
        typeChoice ? QStringList{u"1."_s, u"2."_s, u"3."_s} : QStringList{u"1."_s, u"2."_s};
    chosen = 1;
    ShowCommandBar(link, kStairCommandTitle, items, chosen);
    for (;;) {
        const PointReply reply = GetPointKeywords(
            link, {.prompt = GetPromptText(Message::PickStartPoint) + u' ', .snap = kSnapEndAndIntersection},
            keywords);
        if (reply.point) {
            CloseCommandBar(link);
            return {FirstPointOutcome::Point, *reply.point};
        }
        if (reply.keyword == 0) {
            CloseCommandBar(link);
            return {};
        }
        if (!typeChoice && reply.keyword == 2) {
            CloseCommandBar(link);
            return {FirstPointOutcome::Sample, {}};
        }
        if (reply.keyword <= items.size())
            chosen = reply.keyword;
        ShowCommandBar(link, kStairCommandTitle, items, chosen);
    }
}

/// The start line's second point, asked again while it is the first: a double click gives no line, and
/// a flight without a width has neither a walking direction nor steps.
std::optional<UcPoint> PickStartLineEnd(UcCadLink& link, const UcPoint& first)
{
    for (;;) {
        const std::optional<UcPoint> second = GetPoint(link, {.prompt = GetPromptText(Message::PickNextPoint),
                                                              .snap = kSnapEndAndIntersection,
                                                              .base = first})
                                                  .point;
        if (!second || *second != first)
            return second;
    }
}

} // namespace

bool QoStair::PickFlight(UcCadLink& link, int flight, const SampleOpener& openSample)
{
    link.Printf(FormatMessageText(Message::PickFlightStartFace, flight + 1));
    std::optional<UcPoint> first;
    if (GetStairType() == StairType::Unchosen) {
        int chosen = 1;
        const FirstPoint answer = AskWithItems(link, kTypeItems, true, chosen);
        if (answer.outcome != FirstPointOutcome::Point)
            return false;
        stairType = chosen - 1;
        first = answer.point;
    } else if (flight == 1 || GetEditState().mode != EditContext::Creating) {
        first = GetPoint(link,
                         {.prompt = GetPromptText(Message::PickStartPoint), .snap = kSnapEndAndIntersection})
                    .point;
    } else {
        int chosen = 1;
        const FirstPoint answer = AskWithItems(link, kCommandItems, false, chosen);
        if (answer.outcome == FirstPointOutcome::Sample && openSample)
            openSample(link);
        if (answer.outcome != FirstPointOutcome::Point)
            return false;
        first = answer.point;
    }
    if (!first)
        return false;
    const std::optional<UcPoint> second = PickStartLineEnd(link, *first);
    if (!second)
        return false;
    const std::optional<UcPoint> dropped =
        DragSegment(link, *first, *second, {.prompt = GetPromptText(Message::SelectOppositeFace)}).point;
    if (!dropped)
        return false;
    const UcVector v = *dropped - ProjectPointOnLine(*dropped, *first, *second);
    const UcPoint e0 = *first + v;
    const UcPoint e1 = *second + v;
    SetFlightFaces(flight, *first, *second, e0, e1);
    OutlinePreview preview(link);
    const PointList rectangle = {*first, *second, e1, e0, *first};
    preview.DrawPreviewColor(rectangle, kPreviewColor, kPreviewWidth);
    const std::optional<UcPoint> farPoint = PickFace(link, {e0, e1}, kLandingPrompt).point;
    if (!farPoint)
        return false;
    const UcVector w = *farPoint - ProjectPointOnLine(*farPoint, e0, e1);
    landings[flight == 0 ? 1 : 0] = {e0, e1, e1 + w, e0 + w, e0};
    return true;
}

std::optional<PointList> QoStair::GetStairwell() const
{
    const FlightSide outer0 = GetOuterSide(0);
    const FlightSide outer1 = GetOuterSide(1);
    const PointList& far1 = landings[1];
    const PointList& far0 = landings[0];
    if (far1.GetCount() < 4 || far0.GetCount() < 4)
        return std::nullopt;
    const auto corner = [](const PointList& far, const FlightSide& side) {
        return GetLineIntersection(far[2], far[3], side.onA, side.onB, LineExtent::Infinite,
                                   kIntersectionTolerance);
    };
    const std::array<std::optional<UcPoint>, 4> corners = {corner(far1, outer0), corner(far1, outer1),
                                                           corner(far0, outer1), corner(far0, outer0)};
    PointList outline;
    for (const std::optional<UcPoint>& c : corners) {
        if (!c)
            return std::nullopt;
        outline.Add({c->x, c->y, 0});
    }
    MakeCounterClockwise(outline, Closing::Close);
    return outline;
}

bool QoStair::AreFlightsParallel() const
{
    const FlightCorners f0 = CornersOf(*this, 0);
    const FlightCorners f1 = CornersOf(*this, 1);
    if (f0.aStart == f0.aEnd || f1.aStart == f1.aEnd)
        return false;
    const double angle = GetAngleBetween(f0.bStart - f0.aStart, f1.bStart - f1.aStart);
    return angle <= kParallelTolerance || angle >= kPi - kParallelTolerance;
}

bool QoStair::CompleteTypeA(UcCadLink& link)
{
    if (GetStairType() != StairType::A)
        return true;
    if (!AreFlightsParallel()) {
        MessageBox(link, kNotParallelNotice);
        return false;
    }
    const std::optional<PointList> stairwell = GetStairwell();
    if (!stairwell)
        return false;
    OutlinePreview preview(link);
    preview.DrawPreviewColor(*stairwell, kPreviewColor, kPreviewWidth);
    if (GetName().isEmpty()) {
        const BuildingObject* building = GetCurrentBuilding();
        const QString marks =
            building ? building->settings.GetTypeMarkList(MemberKind::Stair, GetFloor()) : QString();
        const auto scheduled = [this](const QString& typed) {
            SetName(typed);
            if (FindScheduleType())
                return true;
            SetName({});
            return false;
        };
        if (!AskScheduledMark(link, marks.section(u',', 0, 0),
                              {.floor = GetFloor(), .isScheduled = scheduled}))
            return false;
    } else if (!WaitForEnter(link, {}, true)) {
        return false;
    }
    return BuildTypeALandings(*stairwell);
}

bool QoStair::BuildTypeALandings(const PointList& stairwell)
{
    const auto onOutline = [&](const UcPoint& p) {
        return FindSegmentAtPoint(p, stairwell, kOnOutlineSize).has_value();
    };
    // The landings are walked from each flight's outer side, where face A ends for a stair that turns left.
    // A first flight whose face A end misses the stairwell is taken the other way round, its faces' ends
    // for their starts, and the stairwell is then walked the other way too, so that each landing still
    // runs round the flight's far end; the second flight is turned when its face B end lies between the
    // first's outer side and its own face B start.
    FlightCorners f0 = CornersOf(*this, 0);
    PointList well = stairwell;
    if (!onOutline(f0.aEnd)) {
        f0 = TurnedRound(f0);
        well.Reverse();
    }
    FlightCorners f1 = CornersOf(*this, 1);
    if (IsProjectionOnSegment(f1.bEnd, f0.aEnd, f1.bStart, kBandTolerance))
        f1 = TurnedRound(f1);
    const auto crossing = [&](const UcPoint& start, const UcPoint& end) {
        return FindPolylineIntersection(start, Beyond(start, end, kCrossingReach), well, kLengthTolerance);
    };
    const auto walk = [&](const PolylineHit& from, const PolylineHit& to) {
        PointList points;
        const int segments = well.GetCount() - 1;
        if (segments <= 0)
            return points;
        for (int i = from.index; i != to.index;) {
            i = (i + 1) % segments;
            points.Add(well[i]);
        }
        return points;
    };
    const auto finish = [](PointList& landing) {
        RemoveDuplicatePoints(landing);
        MakeCounterClockwise(landing, Closing::Close);
    };

    const std::optional<PolylineHit> i1 = crossing(f1.bStart, f1.bEnd);
    const std::optional<PolylineHit> i0 = crossing(f0.aStart, f0.aEnd);
    if (!i1 || !i0)
        return false;
    PointList first = {f1.bStart, f1.bEnd, i1->point};
    first.Append(walk(*i1, *i0));
    first.AddPoints(&i0->point, &f0.aEnd, &f0.aStart);
    first.Add(IsProjectionOnSegment(f0.aStart, f1.aStart, f1.bStart, kBandTolerance)
                  ? ProjectPointOnLine(f0.aStart, f1.bStart, f1.bEnd)
                  : ProjectPointOnLine(f1.bStart, f0.aStart, f0.aEnd));

    const std::optional<PolylineHit> i2 = crossing(f0.bStart, f0.bEnd);
    const std::optional<PolylineHit> i3 = crossing(f1.aStart, f1.aEnd);
    if (!i2 || !i3)
        return false;
    PointList second = {f0.bStart, f0.bEnd, i2->point};
    second.Append(walk(*i2, *i3));
    second.AddPoints(&i3->point, &f1.aEnd, &f1.aStart);
    second.Add(IsProjectionOnSegment(f1.aStart, f0.aStart, f0.bStart, kBandTolerance)
                   ? ProjectPointOnLine(f0.bStart, f1.aStart, f1.aEnd)
                   : ProjectPointOnLine(f1.aStart, f0.bStart, f0.bEnd));
    finish(first);
    finish(second);
    landings[0] = std::move(first);
    landings[1] = std::move(second);
    return true;
}

void QoStair::MakeSample(StairType type)
{
    SetStairType(type);
    SetFlightFaces(0, {100, 1350}, {100, 0}, {2430, 1350}, {2430, 0});
    BuildTypeALandings({{0, 0}, {3780, 0}, {3780, 2800}, {0, 2800}, {0, 0}});
    SetFloor(0);
    storeyHeight = kSampleStoreyHeight;
    DistributeSteps();
}

} // namespace kestrane
