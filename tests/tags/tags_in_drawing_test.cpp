#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"
#include "tags/rebar_tag.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using test::TestCad;

UcRebar Bar(int diameter, int length, int count)
{
    UcRebar bar(UcBarHead{}, UcBarSize(kGradeSD400, diameter), kShapeStraight, count);
    bar.SetSegment(1, length);
    bar.spacing = 200;
    bar.SetMark(u"3"_qs);
    return bar;
}

UcEntList ReadDrawnTags(TestCad& cad, EntKind kind)
{
    return cad.FromCommand([&] {
               return GetEntDataOfKinds(cad.link, {kind}, {.application = kTagApplication, .onlyWithXData = true});
           })
        .value_or(UcEntList());
}

TEST(TagsInDrawing, ADrawnTagKeepsItsBarThroughSavingTheDrawing)
{
    TestBuilding building;
    TestCad cad;
    UcSRebarTag tag(Bar(13, 6000, 5));
    ASSERT_NE(tag.BuildEntities({0, 0}, {500, 800}, {1500, 800}, 4, -1), nullptr);
    ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, tag.maker); }).has_value());

    cad.SaveAndReopen();
    UcEntList refs = ReadDrawnTags(cad, EntKind::Insert);
    ASSERT_EQ(refs.GetCount(), 1);
    UcSRebarTag read;
    ASSERT_TRUE(read.ReadXData(refs[0]));
    EXPECT_EQ(read.bar.count, 5);
    EXPECT_EQ(read.bar.GetLength(), 6000);

}

} // namespace
} // namespace kestrane
