/// Column rebar objects made as the make page makes them, on the site of `ColumnSite`.
#pragma once

#include "members/column/column_fixture.h"
#include "members/column/rb_column.h"
#include "schedule/column_type.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kestrane {

/// C1 600 x 600 with 12-HD22 and HD10@300 on every floor; storeys of 3000 under girders of 600 and slabs of
/// 150.
struct ColumnRebar : testing::Test {
    ColumnSite fixture;
    std::vector<std::unique_ptr<QoColumn>> members;

    ColumnRebar()
    {
        for (FloorTableRow& row : Settings().floorTable) {
            row.beamDepth = 600;
            row.slabThickness = 150;
        }
        Reinforce(fixture.GetType(QStringLiteral("C1")));
    }

    StdSettingsDB& Settings() { return fixture.site.GetBuilding().settings; }

    static void Reinforce(MbColumnType& type, int mainDiameter = 22)
    {
        type.mainBar = {kGradeSD400, mainDiameter};
        for (int side = 0; side < 2; ++side)
            type.SetBarCount(side, 4);
        type.hoopBar = {kGradeSD400, 10};
        type.hoopSpacing = 300;
        type.hoopEndSpacing = 0;
    }

    /// A reinforced square type of the mark on the given floors.
    MbColumnType& AddSquareType(const QString& mark, int size, const QString& floors)
    {
        MbColumnType& type = fixture.AddType(mark, SectionKind::Rectangle, size, size);
        Reinforce(type);
        type.floors = FloorSet::FromText(floors);
        return type;
    }

    /// A 600 square centred on `at`.
    QoColumn& AddMember(const QString& mark, int floor, const UcPoint& at = {})
    {
        auto column = std::make_unique<QoColumn>();
        column->Init(mark, floor);
        column->SetOutlineAuto(ColumnSite::Box(at.x - 300, at.y - 300, 600, 600));
        members.push_back(std::move(column));
        return *members.back();
    }

    /// Set up as the make page does, from a template of the floor.
    RbColumn Make(const QString& mark, int floor, int spliceCode = SpliceCode::kLapped, const UcPoint& at = {})
    {
        QoColumn& member = AddMember(mark, floor, at);
        fixture.site.GetBuilding().SetCurrentFloorNo(floor);
        RbColumn tpl;
        tpl.spliceCode = spliceCode;
        RbColumn column;
        column.AddMember(&member);
        column.TakeSettings(floor);
        EXPECT_TRUE(column.SetupFromTemplate(tpl, &member));
        return column;
    }

    static std::vector<int> TopEnds(const RbColumn& column)
    {
        std::vector<int> ends;
        for (const ColumnBarLink& link : column.mainLinks)
            ends.push_back(link.topEnd);
        return ends;
    }
};

} // namespace kestrane
