/// The stair site with ramps as well: ramp type R1 (D13@200 in both groups and positions) and the sample
/// ramp, straight faces (0, ±2500)-(4000, ±2500) rising from x 0.
#pragma once

#include "members/ramp/ramp_kind.h"
#include "members/ramp/rb_ramp.h"
#include "members/stair/stair_fixture.h"
#include "schedule/slab_list.h"

namespace kestrane {

// Extends the stair site with what a ramp test needs: the ramp kind, type R1 and helpers that put
// ramps and their rebar on the floor. A ramp has to exist before its rebar is added. The helpers
// return references to the stored objects, so a test can change them in place.
struct RampSite : StairSite {
    RampSite()
    {
        RegisterRampKind();
        AddRampType(QStringLiteral("R1"));
    }

    MbSlabType& AddRampType(const QString& mark)
    {
        MbSlabType type;
        type.InitNew(mark);
        type.letter = kRampLetter;
        type.floors = FloorSet::All();
        for (auto* layers : {&type.top, &type.bottom}) {
            for (SlabLayer& layer : *layers)
                layer = {{kGradeSD400, 13}, 0, 200};
        }
        return GetSchedules(Settings()).slabs.AddCopy(type);
    }

    QoRamp& AddRamp()
    {
        auto ramp = std::make_unique<QoRamp>();
        ramp->SetName(QStringLiteral("R1"));
        ramp->SetFloor(kFloor);
        ramp->faces = {UcCurve({0, 2500}, {4000, 2500}), UcCurve({0, -2500}, {4000, -2500})};
        ramp->SetStation(0, 0);
        // The 0 is no level above the floor: the ramp still rises 3000 here, making 5000 along the
        // slope.
        ramp->SetStation(4000, 0);
        return static_cast<QoRamp&>(*Floor().AddMember(std::move(ramp)));
    }

    RbRamp& AddRampRebar(QoRamp& ramp)
    {
        auto object = std::make_unique<RbRamp>();
        // An ASSERT would not compile in a function that returns a value.
        EXPECT_TRUE(object->InitFromSlabType(ramp));
        object->SetMembers(&ramp);
        return static_cast<RbRamp&>(*Floor().AddRbObject(std::move(object)));
    }
};

} // namespace kestrane
