/*
 * Checks the requests with which the user picks an edge, picks a face beside a given side, or
 * exports tags. Input is queued on cad.user, the request runs inside FromCommand, and the answer's
 * result says which way the user took, while handles and points say what was hit. The tests also
 * look at side effects on the drawing: layers that get unlocked, groups that are dissolved or
 * kept, and the file written to the exchange folder.
 */
#include "base/text_file.h"
#include "host/editor/document.h"
#include "plugin/cad/ext_data.h"
#include "plugin/cad/ids.h"
#include "plugin/cad/symbols.h"
#include "plugin/command_window.h"
#include "records/ent_file.h"
#include "records/exchange_folder.h"
#include "support/cad/test_cad.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using test::TestCad;
using enum LinkKey;

TEST(PickRequests, AnEdgeIsTheSegmentUnderTheCursorOrTwoPoints)
{
    TestCad cad;
    const ObjectId line = cad.Add(drafter::Line{{0, 0}, {1000, 0}});
    // The first click hits nothing, since the line runs along y = 0, so the request must ask again
    // and take the second.
    cad.user.Click({500, 300}).Click({500, 0});
    const UcLinkArgs edge = cad.FromCommand([&] { return cad.Ask(LinkRequest::PickEdge); });
    EXPECT_EQ(edge.result, static_cast<int>(EdgeOutcome::Segment));
    EXPECT_EQ(ToObjectId(edge.handle3), line);
    // The ends of the segment stand at indices 1 and 2, not at 0 and 1.
    ASSERT_EQ(edge.points11.size(), 3u);
    EXPECT_EQ(edge.points11[1], UcPoint(0, 0));
    EXPECT_EQ(edge.points11[2], UcPoint(1000, 0));

    // Ctrl on the first click asks for two free points instead of an entity, so the handle comes
    // back null.
    cad.user.Click({100, 100}, Qt::ControlModifier).Click({200, 300});
    const UcLinkArgs two = cad.FromCommand([&] { return cad.Ask(LinkRequest::PickEdge); });
    EXPECT_EQ(two.result, static_cast<int>(EdgeOutcome::TwoPoints));
    EXPECT_EQ(ToObjectId(two.handle3), ObjectId::Null);
    EXPECT_EQ(two.points11[0], UcPoint(100, 100));

    cad.user.Escape();
    EXPECT_EQ(cad.FromCommand([&] { return cad.Ask(LinkRequest::PickEdge); }).result, 0);

    // Where two segments cross under the cursor, the one met first in the selection is the edge.
    const ObjectId crossing = cad.Add(drafter::Line{{500, -500}, {500, 500}});
    cad.user.Click({500, 0});
    const UcLinkArgs first = cad.FromCommand([&] { return cad.Ask(LinkRequest::PickEdge); });
    EXPECT_EQ(first.result, static_cast<int>(EdgeOutcome::Segment));
    EXPECT_EQ(ToObjectId(first.handle3), line);
    EXPECT_NE(ToObjectId(first.handle3), crossing);
}

TEST(PickRequests, AFaceIsPickedWithTheDraggedSideAndNeedsExactlyTwoPoints)
{
    TestCad cad;
    drafter::Layer etc;
    etc.name = u"LK_ETC"_s;
    cad.Db().Put(etc);
    // Locked beforehand, so that the unlocking by the request can be seen.
    ASSERT_TRUE(SetLayerLocked(cad.Db(), etc.name, true));
    UcTypedBuffer side;
    side.AddKeyPointList(Points11, std::array{UcPoint{0, 0}, UcPoint{100, 0}});
    cad.user.Click({50, 40});
    const UcLinkArgs picked = cad.FromCommand([&] { return cad.Ask(LinkRequest::PickFaceSide, side); });
    // The click at y = 40 lies above the side from (0, 0) to (100, 0), which answers -1; 0 is kept
    // for Escape and refused arguments.
    EXPECT_EQ(picked.result, -1);
    EXPECT_EQ(picked.point10, UcPoint(50, 40));
    EXPECT_FALSE(IsLayerLocked(cad.Db(), etc.name)) << "the drag draws on the plug-in's own layers";

    cad.user.Escape();
    const UcLinkArgs cancelled = cad.FromCommand([&] { return cad.Ask(LinkRequest::PickFaceSide, side); });
    EXPECT_EQ(cancelled.result, 0);
    EXPECT_EQ(cancelled.int15, static_cast<int>(LinkInputStatus::Cancelled));

    UcTypedBuffer three;
    three.AddKeyPointList(Points11, std::array{UcPoint{0, 0}, UcPoint{1, 0}, UcPoint{2, 0}});
    EXPECT_EQ(cad.Ask(LinkRequest::PickFaceSide, three).result, 0);
}

TEST(PickRequests, TagsGoOutOneByOneOrWithTheirGroup)
{
    // A name that reaches out of the exchange folder is kept to its last part.
    const std::pair<int, QString> cases[] = {{1, u"qotags"_s}, {2, u"../qotags"_s}};
    for (const auto& [option, base] : cases) {
        TestCad cad;
        // The block has to exist before the inserts that refer to it.
        cad.Db().AddBlock(u"TAG"_s, {}, {drafter::Entity{drafter::Line{{0, 0}, {5, 5}}}});
        ObjectIds tags;
        for (int i = 0; i < 3; ++i) {
            tags.push_back(cad.Add(drafter::Insert{.block = u"TAG"_s, .position = {i * 10.0, 0}}));
            SetExtString(cad.Db(), tags.back(), u"FENWOLD"_s, u"MRebar"_s, u"1"_s);
        }
        cad.Db().AddAnonymousGroup(tags);
        // Answers the option prompt of the export: 1 for tag by tag, 2 for the whole group.
        cad.user.Type(QString::number(option));
        UcTypedBuffer name;
        name.AddKeyString(Text1, base);
        const UcLinkArgs answer = cad.FromCommand([&] {
            // As the user left them selected before the command.
            cad.Plugin().input.keptSelection = tags;
            return cad.Ask(LinkRequest::ExportRebarTags, name);
        });
        EXPECT_EQ(answer.result, option);
        EXPECT_EQ(answer.text1, u"qotags.txt");
        UcTextFile file;
        ASSERT_TRUE(file.OpenRead(MakeExchangePath(u"qotags"_s)));
        UcEntPtrArray first;
        ASSERT_TRUE(ReadEntListFile(file, first));
        // Only the first list in the file is read: it holds one tag with option 1 and all three
        // with option 2.
        EXPECT_EQ(first.GetCount(), option == 1 ? 1 : 3);
        // Option 1 also dissolves the group in the drawing, while option 2 keeps it.
        EXPECT_EQ(cad.Db().Groups().empty(), option == 1);
    }
}

} // namespace
} // namespace kestrane
