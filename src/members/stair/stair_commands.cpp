/*
 * Collects the user's picks in a scratch stair, copies it into a new member once every question is
 * answered, and makes rebar objects for existing stairs. The scratch is made first, with the
 * floor's storey height and perhaps a type, and the picks fill in the rest. What is drawn
 * meanwhile hangs on one marker, so a single erase clears it whether the picks succeed or are
 * cancelled.
 */
#include "members/stair/stair_commands.h"

#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/read_requests.h"
#include "members/stair/rb_stair.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "records/ent_list.h"
#include "settings/settings_changed.h"

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QString kSolidPattern = u"SOLID"_s;
/// The picked flights and the landings they reach, shown while the next flight is picked.
constexpr int kFlightHatchColor = 251;
constexpr int kLandingHatchColor = 252;

/// The flight's outline, with the landing it reaches unless the stair is of type A, whose landings are
/// not yet known.
UcEntList FlightHatches(const QoStair& stair, int flight, bool withLanding)
{
    UcEntList list;
    list.AddHatch(stair.GetFlightOutline(flight), kSolidPattern, 0, 0, kFlightHatchColor);
    // Flights and landings are numbered crosswise: flight 0 reaches landing 1, flight 1 reaches
    // landing 0.
    if (withLanding)
        list.AddHatch(stair.landings[flight == 0 ? 1 : 0], kSolidPattern, 0, 0, kLandingHatchColor);
    return list;
}

// Sets `marker` as soon as the first hatches are drawn, so that the caller can erase them even
// when a later question is cancelled and null comes back.
std::unique_ptr<QoStair> PickStair(UcCadLink& link, QoStair& scratch, int floor,
                                   const QoStair::SampleOpener& openSample, std::optional<UcEntId>& marker)
{
    // A scratch that chooses its type at the first pick asks the second flight only for the type chosen.
    if (!scratch.PickFlight(link, 0, openSample))
        return nullptr;
    // Read after the first pick, because that pick may be what chooses the type.
    const bool returnStair = scratch.GetStairType() == StairType::A;
    marker = ReplaceEntList(link, FlightHatches(scratch, 0, !returnStair), UcEntId{});
    if (scratch.GetStairType() != StairType::B) {
        if (!scratch.PickFlight(link, 1))
            return nullptr;
        DrawEntList(link, FlightHatches(scratch, 1, !returnStair));
    }
    if (!scratch.CompleteTypeA(link) || !scratch.AskStepCounts(link))
        return nullptr;
    auto stair = std::make_unique<QoStair>(scratch);
    stair->SetFck(0);
    stair->SetFloor(floor);
    return stair;
}

} // namespace

std::unique_ptr<QoStair> MakeStairScratch(int floor, StairType type)
{
    auto scratch = std::make_unique<QoStair>();
    scratch->SetFloor(floor);
    scratch->SetStairType(type);
    if (const BuildingObject* building = GetCurrentBuilding())
        scratch->storeyHeight = building->GetStoreyHeight(floor);
    return scratch;
}

std::unique_ptr<QoStair> CreateStairFromDrawing(UcCadLink& link, std::unique_ptr<QoStair> scratch, int floor,
                                                const QoStair::SampleOpener& openSample)
{
    if (!scratch || !link.CheckLink())
        return nullptr;
    std::optional<UcEntId> marker;
    std::unique_ptr<QoStair> stair = PickStair(link, *scratch, floor, openSample, marker);
    if (marker)
        EraseEntsAfter(link, *marker);
    return stair;
}

std::vector<std::unique_ptr<RbStair>> CreateStairRebar(MemberSpan members)
{
    if (members.empty() || !dynamic_cast<const QoStair*>(members.front()))
        return {};
    // Initialised once for the first member's floor, then copied for each stair.
    RbStair model;
    model.Init(members.front()->GetFloor());
    SetSettingsChangedFlag(0);
    std::vector<std::unique_ptr<RbStair>> made;
    for (QoObject* member : members) {
        auto* stair = dynamic_cast<QoStair*>(member);
        auto object = std::make_unique<RbStair>(model);
        if (!stair || !object->InitFromStairType(*stair))
            return {};
        // The stair must be set before the bars are generated: without a member, `GenerateBars`
        // returns at once and makes none.
        object->SetMembers(stair);
        object->GenerateBars();
        made.push_back(std::move(object));
    }
    return made;
}

} // namespace kestrane
