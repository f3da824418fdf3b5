/*
 * Sets up a template for one floor and turns it into a rebar object for each parapet. Each object
 * is first initialised from the template and its parapet, then takes the heights the user fixed.
 * The `GetAuto` methods read the current building afresh at each call and give 0 without one.
 */
#include "members/balcony/balcony_rebar.h"

#include "members/wall/qo_balcony.h"
#include "model/building_object.h"
#include "model/project_object.h"

namespace kestrane {

namespace {

/// The template's heights that the user gave over the floor's.
void ApplyChosenHeights(RbBalcony& object, const BalconyRebarTemplate& tpl)
{
    // A height left on "Auto" keeps what `InitFromBalcony` gave the object.
    if (!tpl.storeyAuto)
        object.storeyHeight = tpl.rebar.storeyHeight;
    if (!tpl.currentSlabAuto)
        object.upperSlabThickness = tpl.rebar.upperSlabThickness;
    if (!tpl.upperSlabAuto)
        object.upperBeamDepth = tpl.rebar.upperBeamDepth;
    object.spliceCode1 = tpl.rebar.spliceCode1;
    object.spliceOffset0 = tpl.rebar.spliceOffset0;
    // Comes last, so that the zones are rebuilt with the heights set above.
    object.RebuildZones(-1);
}

} // namespace

void BalconyRebarTemplate::ResetToFloor(int floorNo)
{
    floor = floorNo;
    // Starts from a new object, so nothing set for an earlier floor remains.
    rebar = RbBalcony();
    rebar.ResetToFloor(floor);
    rebar.InitBalconyFloor(0);
    storeyAuto = currentSlabAuto = upperSlabAuto = true;
}

int BalconyRebarTemplate::GetAutoStoreyHeight() const
{
    const BuildingObject* building = GetCurrentBuilding();
    return building ? building->GetStoreyHeight(floor) : 0;
}

int BalconyRebarTemplate::GetAutoCurrentSlab() const
{
    const BuildingObject* building = GetCurrentBuilding();
    return building ? building->settings.GetSlabThickness(floor) : 0;
}

int BalconyRebarTemplate::GetAutoUpperSlab() const
{
    const BuildingObject* building = GetCurrentBuilding();
    return building ? building->settings.GetSlabThickness(building->StepFloor(floor, 1)) : 0;
}

std::vector<std::unique_ptr<RbBalcony>>
MakeBalconyRebarObjects(MemberSpan members, const BalconyRebarTemplate& tpl, const QoObject** failed)
{
    std::vector<std::unique_ptr<RbBalcony>> made;
    for (QoObject* member : members) {
        auto* balcony = dynamic_cast<QoBalcony*>(member);
        auto object = std::make_unique<RbBalcony>();
        // The tests run left to right: the cast result must be known before it is used.
        if (!balcony || !balcony->FindBalconyType() || !object->InitFromBalcony(tpl.rebar, *balcony)) {
            if (failed)
                *failed = member;
            // Drops the objects already made: if the second of three parapets has no type, the
            // first is discarded too. An empty `members` also gives an empty list, but leaves
            // `failed` untouched.
            return {};
        }
        ApplyChosenHeights(*object, tpl);
        made.push_back(std::move(object));
    }
    return made;
}

} // namespace kestrane
