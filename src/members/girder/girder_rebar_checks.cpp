/*
 * Runs two checks over girder rebar objects and reports the first girder that fails. FindFailing
 * does the shared walk, and each public finder passes it one per-girder check; a null object or
 * one of another kind fails the cast and is skipped.
 */
#include "members/girder/girder_rebar_checks.h"

#include "members/girder/rb_girder.h"
#include "settings/std_settings_db.h"

#include <algorithm>

namespace kestrane {
namespace {

constexpr GirderBarKind kMainBars[] = {GirderBarKind::Top, GirderBarKind::Bottom};
constexpr GirderSide kSides[] = {GirderSide::Left, GirderSide::Right};

bool EndsAtSupport(const RbGirderSpan& span)
{
    // A condition that is not set counts as Through, so one unset entry among the four is enough
    // to answer false.
    for (const GirderBarKind bars : kMainBars)
        for (const GirderSide side : kSides)
            if (span.GetCondition(bars, side).value_or(JunctionCondition::Through) == JunctionCondition::Through)
                return false;
    return true;
}

template <class Check>
const RbGirder* FindFailing(std::span<RbObject* const> objects, Check check)
{
    for (RbObject* object : objects)
        if (const auto* girder = dynamic_cast<const RbGirder*>(object); girder && !check(*girder))
            return girder;
    return nullptr;
}

} // namespace

bool CheckGirderGrade(const RbGirder& girder, const StdSettingsDB& settings)
{
    const int floor = girder.GetFloor();
    return std::ranges::all_of(girder.spans, [&](const RbGirderSpan& span) {
        // A span with no schedule type has no sizes to judge and passes; a bar size with diameter
        // 0 is passed over too.
        if (!span.GetType())
            return true;
        for (const UcBarSize& bar : {span.GetMainBarSize(), span.GetSideBarSize(), span.GetStirrupBarSize()})
            if (bar.diameter > 0 && !settings.IsGradeAllowed(bar, MemberKind::Girder, floor))
                return false;
        return true;
    });
}

bool CheckGirderConnection(const RbGirder& girder)
{
    // Stops one short of the last span, which has no right neighbour, so a girder with a single
    // span passes.
    for (int i = 0; i + 1 < girder.spans.GetCount(); ++i) {
        const RbGirderSpan& left = girder.spans[i];
        if (left.GetMainBarSize() != girder.spans[i + 1].GetMainBarSize() && !EndsAtSupport(left))
            return false;
    }
    return true;
}

const RbGirder* FindGirderOfWrongGrade(std::span<RbObject* const> objects, const StdSettingsDB& settings)
{
    return FindFailing(objects, [&](const RbGirder& girder) { return CheckGirderGrade(girder, settings); });
}

const RbGirder* FindGirderOfBadConnection(std::span<RbObject* const> objects)
{
    return FindFailing(objects, [](const RbGirder& girder) { return CheckGirderConnection(girder); });
}

} // namespace kestrane
