/// A site whose schedule has the slabs S1 (letter E, standard type 5) and S2 (letter A, type 1), both 150
/// thick with D10@200 in every layer, on every floor; with the kinds that its floors hold, slabs and girders,
/// registered, so that a floor saved and loaded keeps them. Floor 1 is current.
#pragma once

#include "members/girder/qo_girder.h"
#include "members/girder/rb_girder.h"
#include "members/slab/rb_4slab.h"
#include "members/slab/slab_kind.h"
#include "model/floor_object.h"
#include "schedule/member_schedules.h"
#include "support/members/test_site.h"

namespace kestrane {

struct SlabSite {
    static constexpr int kFloor = 1;
    static constexpr int kThickness = 150;

    SlabSite()
    {
        RegisterFourEdgeSlabKind();
        RegisterGirderKind();
        AddType(QStringLiteral("S1"), u'E');
        AddType(QStringLiteral("S2"), u'A');
    }

    MbSlabType& AddType(const QString& mark, char16_t letter)
    {
        MbSlabType type;
        type.InitNew(mark);
        type.floors = FloorSet::All();
        type.letter = letter;
        type.thickness = kThickness;
        type.top.fill({{kGradeSD400, 10}, 0, 200});
        type.bottom = type.top;
        return GetSchedules(GetSettings()).slabs.AddCopy(std::move(type));
    }

    MbSlabType& GetType(const QString& mark) { return *GetSchedules(GetSettings()).slabs.FindMark(mark); }
    StdSettingsDB& GetSettings() { return site.GetBuilding().settings; }
    FloorObject& GetFloor() { return site.GetFloor(kFloor); }

    /// Counter-clockwise from the lower left corner, closed.
    static PointList Box(double x0, double y0, double x1, double y1)
    {
        return {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}, {x0, y0, 0}};
    }

    /// A girder on the floor, `width` wide about the line from a to b.
    QoGirder* AddGirder(const UcPoint& a, const UcPoint& b, double width = 400)
    {
        auto girder = std::make_unique<QoGirder>();
        UcCurve left(a, b);
        UcCurve right(a, b);
        left.Offset(width / 2);
        right.Offset(-width / 2);
        girder->faces.SetFaces(right, left);
        girder->faces.Normalize();
        girder->SetName(QStringLiteral("G1"));
        girder->SetFloor(kFloor);
        return static_cast<QoGirder*>(GetFloor().AddMember(std::move(girder)));
    }

    /// A slab of the floor with its rebar object.
    Rb4Slab& AddSlab()
    {
        auto* slab = static_cast<Qo4Slab*>(GetFloor().AddMember(std::make_unique<Qo4Slab>()));
        slab->SetFloor(kFloor);
        auto object = std::make_unique<Rb4Slab>();
        object->SetMembers(slab);
        return static_cast<Rb4Slab&>(*GetFloor().AddRbObject(std::move(object)));
    }

    TestSite site{{1, 2, 3}};
};

inline Qo4Slab& SlabOf(const Rb4Slab& object)
{
    return *object.GetMember(0);
}

} // namespace kestrane
