// A column's elevation drawn into the host, its tags read back into a bending schedule.
#include "barlist/bar_list.h"
#include "cadlink/draw_requests.h"
#include "cadlink/ent_make.h"
#include "cadlink/pick_requests.h"
#include "members/column/column_rebar_fixture.h"
#include "records/ent_forms.h"
#include "schedule/column_ties.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"
#include "tags/tag_xdata.h"

#include <gtest/gtest.h>

#include <map>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::test;

constexpr double kScale = 30;

struct ColumnDrawingRoad : ColumnRebar {
    ScriptedPrompts prompts;
    TestCad cad;

    ColumnDrawingRoad()
    {
        MbColumnType& type = fixture.GetType(u"C1"_s);
        type.floors = FloorSet::FromText(u"1,2");
        BuildBarItems(type, Settings(), true);
        cad.LogIn();
    }

    UcEntList ReadTags()
    {
        UcEntList tags;
        if (std::optional<UcEntList> read = GetEntDataOfKinds(cad.link, {EntKind::Insert}, {kTagApplication})) {
            for (const UcEnt& ent : *read)
                if (GetRebarTagKind(ent) == TagKind::Single)
                    tags.Add(ent);
        }
        return tags;
    }
};

TEST_F(ColumnDrawingRoad, TheDrawnElevationGivesTheScheduleItsStraightBarsAndHoops)
{
    RbColumn column = Make(u"C1"_s, 1);
    ASSERT_EQ(column.GetPropertyText(0), u"일반층"_s);
    QoEntMake maker;
    maker.SetScale(kScale);
    column.DrawElevationWithList(maker, {0, 0, 0}, nullptr);
    column.DrawTitle(maker, {0, -1500, 0}, 1, 1, false);
    cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, maker)); });

    UcBarList list;
    list.selection = ReadTags();
    ASSERT_FALSE(list.selection.IsEmpty());
    ASSERT_TRUE(list.CollectSelection(MergeMode::Like, 1));
    std::map<std::pair<int, int>, int> counts;
    for (const UcRebar* bar : list.GetItems())
        counts[{bar->barSize.diameter, bar->GetLength()}] += bar->count;
    EXPECT_EQ((counts[{22, 4401}]), 12) << "12 straight bars of storey and lap";
    int hoops = 0;
    for (const auto& [key, count] : counts)
        hoops += key.first == 10 ? count : 0;
    EXPECT_EQ(hoops, column.CountHoops(nullptr, false));

    QStringList shown;
    for (const UcEnt& text : maker)
        if (const std::optional<TextInfo> info = ReadText(text))
            shown << info->text;
    EXPECT_TRUE(shown.contains(u"C1 기둥철근 배근도 (1개소)"_s)) << shown.join(u'|').toStdString();
}

} // namespace
} // namespace kestrane
