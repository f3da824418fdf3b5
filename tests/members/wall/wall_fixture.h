/// A site whose floors -1 to 4 have the default storeys, with wall type W1 (200 thick, vertical D13@200,
/// horizontal D10@200, both faces the same) for every floor, and walls drawn as straight strips.
#pragma once

#include "members/wall/qo_wall.h"
#include "members/wall/rb_wall.h"
#include "members/wall/wall_chains.h"
#include "members/wall/wall_kind.h"
#include "model/floor_object.h"
#include "schedule/member_schedules.h"
#include "support/members/test_site.h"

namespace kestrane {

struct WallSite {
    static constexpr int kFloor = 2;

    TestSite site;

    explicit WallSite(std::vector<int> floors = {-1, 1, 2, 3, 4}) : site(std::move(floors))
    {
        RegisterWallKind();
        AddType(QStringLiteral("W1"), 200, QStringLiteral("D13@200"), QStringLiteral("D10@200"));
    }

    /// A type of one entry for every floor, both faces the same.
    static MbWallType MakeType(const QString& mark, int thickness, const QString& vert, const QString& horz)
    {
        MbWallType type;
        type.Reset(mark);
        MbWallRebar entry;
        entry.SetFloorRange(0, 0);
        entry.thickness = thickness;
        entry.ParseVertText(vert);
        entry.ParseHorzText(horz);
        type.rebars.Add(entry);
        return type;
    }

    MbWallType& AddType(const QString& mark, int thickness, const QString& vert, const QString& horz)
    {
        return GetSchedules(site.GetBuilding().settings).walls.AddCopy(MakeType(mark, thickness, vert, horz));
    }

    /// Face 1 from `from` to `to`, face 0 `width` to its left.
    static UcDblLine Strip(const UcPoint& from, const UcPoint& to, double width)
    {
        const UcPoint along = to - from;
        const double length = std::hypot(along.x, along.y);
        const UcPoint left{-along.y / length * width, along.x / length * width, 0};
        return {UcCurve(from, to), UcCurve(from + left, to + left)};
    }

    QoWall& AddWall(const QString& mark, const UcDblLine& faces, int floor = kFloor)
    {
        FloorObject& target = site.GetFloor(floor);
        return static_cast<QoWall&>(*target.AddMember(CreateWallMember(faces, floor, mark)));
    }

    /// The rebar object that the wall manager makes of one wall alone, beside no column, with the defaults of
    /// the floor; null unless it makes exactly one.
    static std::unique_ptr<RbWall> MakeRebarOf(QoWall& wall)
    {
        RbWall tpl;
        tpl.ResetToFloor(wall.GetFloor());
        const MemberList columns;
        auto made = MakeWallRebarObjects(GroupWallChains({&wall}, columns), tpl, columns);
        return made.size() == 1 ? std::move(made.front()) : nullptr;
    }

    RbWall& AddRebar(QoWall& wall)
    {
        FloorObject& target = site.GetFloor(wall.GetFloor());
        auto object = std::make_unique<RbWall>();
        object->SetMembers(&wall);
        object->ResetToFloor(wall.GetFloor());
        object->Refresh();
        return static_cast<RbWall&>(*target.AddRbObject(std::move(object)));
    }
};

} // namespace kestrane
