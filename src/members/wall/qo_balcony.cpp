/*
 * Sets up a balcony as a kind of wall and checks its width against the balcony type that the
 * current building's schedules hold for its name and floor.
 */
#include "members/wall/qo_balcony.h"

#include "model/building_object.h"
#include "model/project_object.h"
#include "schedule/member_schedules.h"

#include <cmath>

namespace kestrane {

namespace {

constexpr int kWidthTolerance = 10;

} // namespace

QoBalcony::QoBalcony(bool newId) : QoWall(newId)
{
    SetKindColor(MemberKind::Balcony, kColor);
    SetTopLevel(0);
    SetBottomLevel(0);
    SetFck(0);
    wallType = WallTypeValue::kBalcony;
}

bool QoBalcony::CopyMemberData(const QoObject& other)
{
    // Another kind of object gives false and changes nothing; copying from itself succeeds without
    // an assignment.
    const auto* same = dynamic_cast<const QoBalcony*>(&other);
    if (same && same != this)
        *this = *same;
    return same != nullptr;
}

MemberCheck QoBalcony::CheckMemberDB(MemberCheckMode mode) const
{
    if (!HasValidFaces())
        return {false, {}};
    // The plain check ends here and needs no schedule.
    if (mode == MemberCheckMode::Plain)
        return {true, {}};
    const MbBalconyType* type = FindBalconyType();
    const int thickness = type ? type->wallThickness : 0;
    // With a type thickness of 200 a width of 209 passes and 210 fails. The text then begins
    // "200|", and the reason follows only when it is asked for.
    if (std::abs(GetWidth() - thickness) < kWidthTolerance)
        return {true, {}};
    QString text = QStringLiteral("%1|").arg(thickness);
    if (mode == MemberCheckMode::WithReason)
        text += type ? QStringLiteral("SIZE 오류") : QStringLiteral("DB 누락");
    return {false, text};
}

const MbBalconyType* QoBalcony::FindBalconyType() const
{
    const BuildingObject* building = GetCurrentBuilding();
    return building ? GetSchedules(building->settings).balconies.FindExactMark(GetName(), GetFloor())
                    : nullptr;
}

} // namespace kestrane
