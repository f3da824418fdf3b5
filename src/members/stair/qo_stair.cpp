#include "members/stair/qo_stair.h"

#include "geometry/angles.h"
#include "geometry/cleanup.h"
#include "geometry/path.h"
#include "geometry/point_list.h"
#include "geometry/polygon.h"
#include "geometry/polygon_booleans.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/project_object.h"
#include "records/curve_items.h"
#include "schedule/member_schedules.h"
#include "settings/std_settings_db.h"

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// A step's version and its five ints.
constexpr int kItemsPerStep = 6;
/// The outline's points are searched this near, and its straight runs merged within 0.1 degree.
constexpr double kOutlineTolerance = 0.1;
constexpr double kOutlineAngle = 0.1 * kDegree;
/// As a floor without a row of the floor table.
constexpr int kStoreyHeightWithoutBuilding = 3000;
/// A landing outline enclosing less than this, in square millimetres, encloses nothing.
constexpr double kEmptyLandingArea = 1;
/// The fewest points of a landing outline that the user picked.
constexpr int kPickedLandingPoints = 3;
/// More steps than any flight climbs: a record that counts more is damaged, and laying its flights out would
/// take the memory of millions of steps.
constexpr int kMostFlightSteps = 1000;

void WriteSteps(UcTypedBuffer& out, const StairLandingStepArray& steps)
{
    out.WriteInt(steps.GetCount());
    for (const StairLandingStep& step : steps)
        out.Write(StairLandingStep::kVersion, step.fromVertex, step.toVertex, step.height, step.sd1,
                  step.sd2);
}

/// The steps read whole; reading stops at the first step whose items are missing.
StairLandingStepArray ReadSteps(TypedReader& in)
{
    const int count = in.ReadCount(kItemsPerStep);
    StairLandingStepArray steps(count);
    for (int i = 0; i < count && in.IsOk(); ++i) {
        StairLandingStep step;
        in.ReadInt(); // the version of the step
        in.Read(step.fromVertex, step.toVertex, step.height, step.sd1, step.sd2);
        if (in.IsOk())
            steps.Add(step);
    }
    return steps;
}

/// The landing's outline from the vertex at `from` forward to the one at `to`; nothing when either is
/// missing.
PointList LandingChain(const PointList& outline, const UcPoint& from, const UcPoint& to)
{
    return GetClosedPolylinePart(outline, from, to).value_or(PointList());
}

PointList Unite(PointList a, const PointList& b)
{
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    // Parts that do not join leave the outline as far as it went.
    return UnitePolygons(a, b).value_or(std::move(a));
}

} // namespace

QoStair::QoStair(bool newId) : MemberOf<QoStair>(newId)
{
    SetKindColor(MemberKind::Stair, kColor);
    SetFloor(kCurrentFloor);
    SetTopLevel(0);
    SetBottomLevel(0);
    SetFck(0);
    const BuildingObject* building = GetCurrentBuilding();
    storeyHeight = building ? building->GetStoreyHeight(GetFloor()) : kStoreyHeightWithoutBuilding;
}

void QoStair::Translate(const UcPoint& offset)
{
    const UcPoint inPlane{offset.x, offset.y, 0};
    for (UcDblLine& flight : flights)
        flight.Move(inPlane);
    for (PointList& landing : landings)
        TranslatePointList(landing, inPlane);
}

BulgePolyline QoStair::GetOutline() const
{
    PointList outline;
    switch (GetStairType()) {
    case StairType::A: {
        outline = LandingChain(landings[0], flights[1].second.end, flights[0].first.end);
        outline.Append(LandingChain(landings[1], flights[0].second.end, flights[1].first.end));
        MakeCounterClockwise(outline, Closing::Close);
        RemoveCollinearPoints(outline, kOutlineTolerance, kOutlineAngle);
        break;
    }
    case StairType::B:
        outline = Unite(GetFlightOutline(0), landings[1]);
        break;
    case StairType::C:
        outline = Unite(Unite(Unite(GetFlightOutline(0), landings[1]), GetFlightOutline(1)), landings[0]);
        break;
    case StairType::Unchosen:
        break;
    }
    return {std::move(outline), {}};
}

void QoStair::CopyToEditBuffer(QoObject& buffer, bool first) const
{
    QoObject::CopyToEditBuffer(buffer, first);
    auto& merged = static_cast<QoStair&>(buffer);
    MergeMixed(merged.storeyHeight, storeyHeight, first);
    MergeMixed(merged.landingLevel, landingLevel, first);
    MergeMixed(merged.stepCount[0], stepCount[0], first);
    MergeMixed(merged.stepCount[1], stepCount[1], first);
    // The landings' steps belong to their outlines: only a buffer of one stair carries them.
    merged.landingsMixed = !first;
    if (first) {
        merged.landings = landings;
        merged.landingSteps = landingSteps;
    } else {
        for (int i = 0; i < 2; ++i) {
            merged.landings[i].RemoveAll();
            merged.landingSteps[i].RemoveAll();
        }
    }
}

void QoStair::ApplyEditBuffer(const QoObject& buffer)
{
    QoObject::ApplyEditBuffer(buffer);
    const auto& edited = static_cast<const QoStair&>(buffer);
    TakeUnlessMixed(storeyHeight, edited.storeyHeight);
    TakeUnlessMixed(landingLevel, edited.landingLevel);
    TakeUnlessMixed(stepCount[0], edited.stepCount[0]);
    TakeUnlessMixed(stepCount[1], edited.stepCount[1]);
    if (!edited.landingsMixed) {
        landings = edited.landings;
        landingSteps = edited.landingSteps;
    }
}

void QoStair::Write(UcTypedBuffer& out) const
{
    out.Write(kVersion, stairType, storeyHeight, landingLevel, stepCount[0], stepCount[1]);
    for (const UcDblLine& flight : flights)
        AddCurvePair(out, flight);
    for (const PointList& landing : landings)
        out.WritePointArray(landing, ArrayForm::OneItem);
    for (const StairLandingStepArray& steps : landingSteps)
        WriteSteps(out, steps);
}

void QoStair::Read(TypedReader& in)
{
    in.ReadInt(); // the version of the member data
    in.Read(stairType, storeyHeight, landingLevel, stepCount[0], stepCount[1]);
    if (std::ranges::any_of(stepCount, [](int count) { return count > kMostFlightSteps; }))
        in.Fail();
    for (UcDblLine& flight : flights)
        flight = ReadCurvePair(in);
    for (PointList& landing : landings)
        landing = in.ReadPointArray(ArrayForm::OneItem);
    for (StairLandingStepArray& steps : landingSteps)
        steps = ReadSteps(in);
}

QString QoStair::GetReadNotice() const
{
    if (GetStairType() != StairType::A)
        return {};
    const bool empty = std::ranges::any_of(landings, [](const PointList& landing) {
        return landing.GetCount() >= kPickedLandingPoints &&
               std::abs(GetPolygonArea(landing)) < kEmptyLandingArea;
    });
    if (!empty)
        return {};
    return u"%1: 계단참이 넓이 없이 저장되어 있어 계단참 철근이 만들어지지 않습니다. "
           u"이 계단을 도면에서 다시 지정하십시오."_s.arg(DescribeMember(*this));
}

const MbStairType* QoStair::FindScheduleType() const
{
    const BuildingObject* building = GetCurrentBuilding();
    return building ? GetSchedules(building->settings).stairs.FindByMarkAndFloor(GetName(), GetFloor())
                    : nullptr;
}

int QoStair::GetSlabThickness(int fallback) const
{
    const MbStairType* type = FindScheduleType();
    return type ? type->slabThickness : fallback;
}

} // namespace kestrane
