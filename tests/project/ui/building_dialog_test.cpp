#include "base/floor_code.h"
#include "project/ui/building_dialog.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/grid/grid.h"

#include <QSpinBox>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

TEST(BuildingFloorSchedule, FloorsRunFromTheFoundationUpWithTheRoofBeforeThePenthouses)
{
    EXPECT_EQ(BuildingFloorSchedule::OrderFloors(1, 3, 0), (std::vector<int>{999, -1, 1, 2, 3, 990}));
    EXPECT_EQ(BuildingFloorSchedule::OrderFloors(0, 1, 2), (std::vector<int>{999, 1, 990, 991, 992, 997}));

    BuildingFloorSchedule schedule;
    schedule.SetCounts(1, 3, 0);
    EXPECT_EQ(schedule.floors.front().storeyHeight, kFoundationStoreyHeight);
    EXPECT_EQ(schedule.floors[1].storeyHeight, 3000);
    EXPECT_EQ(schedule.floors[1].slabThickness, 200);
    EXPECT_EQ(schedule.floors[1].girderDepth, 800);
    schedule.floors[2].storeyHeight = 4200;
    schedule.SetCounts(2, 3, 0);
    EXPECT_EQ(schedule.CountBasements(), 2);
    EXPECT_EQ(schedule.floors[3].storeyHeight, 4200) << "1F keeps what the user gave it";

    const BuildingFloorSchedule back = BuildingFloorSchedule::FromFloorTable(schedule.ToFloorTable());
    ASSERT_EQ(back.floors.size(), schedule.floors.size());
    EXPECT_EQ(back.floors[3].storeyHeight, 4200);
    EXPECT_EQ(back.floors[3].name, u"1F"_s);
}

TEST(BuildingDialog, CountsFillTheGridAndOkTakesItsEdits)
{
    CSetBuildingDlg dialog({{u"A"_s}, {}, 1, {}}, {{u"블럭"_s}, {{u"A"_s, u"B"_s}}, {u"102동"_s}});
    test::Show(dialog);
    test::Find<QSpinBox>(dialog, "basements")->setValue(1);
    test::Find<QSpinBox>(dialog, "storeys")->setValue(3);
    auto* floors = test::Find<KtGridCtrl>(dialog, "floors");
    EXPECT_EQ(floors->GetRowCount() - floors->GetFixedRowCount(), 6);
    EXPECT_EQ(floors->GetItemText(2, CSetBuildingDlg::FloorColumn), u"B1F"_s);
    ASSERT_TRUE(test::EditGridCell(*floors, 3, CSetBuildingDlg::HeightColumn, u"4500"_s));
    test::CheckLooks(dialog, u"building_dialog"_s);

    test::Type(dialog, "name", u"102동"_s);
    ScriptedPrompts prompts;
    test::Click(dialog, "ok");
    EXPECT_TRUE(dialog.isVisible()) << "a name that another building has is refused";
    EXPECT_EQ(prompts.Texts(), QStringList{u"중복된 아이템이 있습니다."_s});

    test::Type(dialog, "name", u"101동"_s);
    test::Click(dialog, "ok");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Record().name, u"101동"_s);
    EXPECT_EQ(dialog.Record().schedule.floors[2].storeyHeight, 4500);
    EXPECT_EQ(dialog.Record().levels, QStringList{u"A"_s});
}

} // namespace
} // namespace kestrane
