/*
 * Checks the requests that erase, copy, move and recolour entities, and those that ask the user
 * for points, keywords and values. An edit test adds entities to a drawing, sends their ids with
 * the options in numbered keys, and looks at the database afterwards. An input test first queues
 * what the user will do and then sends the request from within a command, which uses up the queue.
 * The same key can mean different things in different requests, so each test fills a buffer of its
 * own.
 */
#include "host/editor/document.h"
#include "plugin/cad/ids.h"
#include "plugin/command_window.h"
#include "support/cad/test_cad.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using test::TestCad;
using enum LinkKey;

// The ids travel in Handles4, where the edit requests look for the set to work on. Callers add
// their options to the returned buffer.
UcTypedBuffer WithIds(IdSpan ids)
{
    UcTypedBuffer items;
    items.AddKeyHandleList(Handles4, ToEntIds(ids));
    return items;
}

drafter::Layer MakeLayer(const QString& name)
{
    drafter::Layer layer;
    layer.name = name;
    return layer;
}

TEST(EditRequests, ErasingFollowsLayersAndGroupsAsAsked)
{
    struct Case {
        const char* name;
        // With 0 groups play no part. With 2 the groups that own an entity of the set are erased
        // and loose entities stay; with 3 the loose ones go as well.
        int groupMode;
        // 999 erases all that lies on the named layers in place of the set. Without layer names it
        // falls back to the set.
        int wholeLayers;
        // One name per line. Without whole layers the names narrow the set: neither of its
        // entities is on B, so the last case leaves all five.
        QString layers;
        int left; ///< Of five: two grouped, one loose, one on layer B, one on C; the set is one grouped and
                  ///< the loose.
    };
    const Case cases[] = {
        {"the set", 0, 0, {}, 3},
        {"whole layers B and C", 0, 999, u"B\nC"_s, 3},
        {"whole layers without layers: the set", 0, 999, {}, 3},
        {"owning groups only", 2, 0, {}, 3},
        {"owning groups, or the entity", 3, 0, {}, 2},
        {"the set on layer B", 0, 0, u"b"_s, 5},
    };
    for (const Case& test : cases) {
        // Each case needs a fresh drawing, because the request erases from it.
        TestCad cad;
        cad.Db().Put(MakeLayer(u"B"_s));
        cad.Db().Put(MakeLayer(u"C"_s));
        const ObjectId grouped = cad.Add(drafter::Line{{0, 0}, {1, 0}});
        const ObjectId partner = cad.Add(drafter::Line{{0, 0}, {0, 1}});
        const ObjectId loose = cad.Add(drafter::Line{{0, 0}, {1, 1}});
        cad.Add(drafter::Line{{0, 0}, {2, 2}}, u"B"_s);
        cad.Add(drafter::Line{{0, 0}, {3, 3}}, u"C"_s);
        // The partner is in the group but not in the set, so it goes only when groups are
        // followed: two grouped and one loose erased leave 2 of 5.
        cad.Db().AddAnonymousGroup(std::array{grouped, partner});
        const ObjectId set[] = {grouped, loose};
        UcTypedBuffer items = WithIds(set);
        items.AddKeyInt(Int5, test.groupMode);
        items.AddKeyInt(Int14, test.wholeLayers);
        items.AddKeyString(Text2, test.layers);
        // The answer is 1 even where nothing was erased, as in the last case.
        EXPECT_EQ(cad.Ask(LinkRequest::Erase, items).result, 1) << test.name;
        EXPECT_EQ(static_cast<int>(cad.Db().Entities().size()), test.left) << test.name;
    }
}

TEST(EditRequests, CopiesAnswerTheirEntitiesAndMovesTheMarker)
{
    TestCad cad;
    const ObjectId line = cad.Add(drafter::Line{{0, 0}, {10, 0}});
    UcTypedBuffer copy = WithIds({&line, 1});
    // Here 5 asks for a copy, and Point10 is its offset: the start (0, 0) becomes (0, 100).
    copy.AddKeyInt(Int15, 5);
    copy.AddKeyPoint(Point10, {0, 100});
    const UcLinkArgs copied = cad.Ask(LinkRequest::Transform, copy);
    ASSERT_EQ(copied.handles4.size(), 1u);
    const auto* made = cad.Db().FindShape<drafter::Line>(ToObjectId(copied.handles4[0]));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->start, UcPoint(0, 100));

    UcTypedBuffer move = WithIds({&line, 1});
    move.AddKeyInt(Int15, static_cast<int>(TransformOperation::Move));
    move.AddKeyPoint(Point10, {5, 0});
    const UcLinkArgs moved = cad.Ask(LinkRequest::Transform, move);
    // A move makes no new entities, so the list is empty and Handle3 only marks the last entity of
    // the drawing.
    EXPECT_TRUE(moved.handles4.empty());
    EXPECT_EQ(ToObjectId(moved.handle3), cad.Db().LastEntity());
    // Exactly one offset from the origin, which also shows that copying left the original in
    // place.
    EXPECT_EQ(cad.Db().FindShape<drafter::Line>(line)->start, UcPoint(5, 0));
}

TEST(EditRequests, AnEntityOfTwoMovedGroupsMovesOnce)
{
    TestCad cad;
    const ObjectId shared = cad.Add(drafter::Line{{0, 0}, {10, 0}});
    const ObjectId first = cad.Add(drafter::Line{{0, 5}, {10, 5}});
    const ObjectId second = cad.Add(drafter::Line{{0, 9}, {10, 9}});
    // The shared line is in both groups. Moved once for each group it would start at (10, 0) and
    // not at (5, 0).
    const ObjectId groups[] = {cad.Db().AddAnonymousGroup(std::array{first, shared}),
                               cad.Db().AddAnonymousGroup(std::array{shared, second})};
    UcTypedBuffer move = WithIds(groups);
    move.AddKeyInt(Int15, static_cast<int>(TransformOperation::Move));
    // With this option the ids in the set are groups, and their members are moved.
    move.AddKeyInt(Int5, 1);
    move.AddKeyPoint(Point10, {5, 0});
    EXPECT_EQ(cad.Ask(LinkRequest::Transform, move).result, 1);
    EXPECT_EQ(cad.Db().FindShape<drafter::Line>(shared)->start, UcPoint(5, 0));
    EXPECT_EQ(cad.Db().FindShape<drafter::Line>(first)->start, UcPoint(5, 5));
    EXPECT_EQ(cad.Db().FindShape<drafter::Line>(second)->start, UcPoint(5, 9));
}

TEST(EditRequests, KeptListsColoursStylesAndFacts)
{
    TestCad cad;
    const ObjectId hatchless = cad.Add(drafter::Line{{0, 0}, {10, 0}});
    UcTypedBuffer keep = WithIds({&hatchless, 1});
    keep.AddKeyInt(Int15, static_cast<int>(HighlightMode::KeepOnly));
    cad.Ask(LinkRequest::Highlight, keep);
    EXPECT_EQ(cad.Plugin().state.keptIds, ObjectIds{hatchless});

    UcTypedBuffer colour = WithIds({&hatchless, 1});
    // The number isn't stored as it is sent: -1005 ends up as colour 5.
    colour.AddKeyInt(Int7, -1005);
    EXPECT_EQ(cad.Ask(LinkRequest::SetProperties, colour).result, 1);
    EXPECT_EQ(cad.Db().Find(hatchless)->properties.color, 5);

    drafter::TextStyle hidden;
    // Style names with a dollar sign are left out of the list that the program gets.
    hidden.name = u"A$0$STYLE"_s;
    cad.Db().Put(hidden);
    EXPECT_FALSE(cad.Ask(LinkRequest::ListTextStyles).text1.contains(u'$'));

    UcTypedBuffer red;
    red.AddKeyInt(Int7, 1);
    // Red sits in the lowest byte, so pure red is 0x0000FF and not 0xFF0000.
    EXPECT_EQ(cad.Ask(LinkRequest::GetColorRgb, red).int15, 0x0000FF);

    UcTypedBuffer kind;
    kind.AddKeyHandle(Handle3, ToEntId(hatchless));
    EXPECT_EQ(cad.Ask(LinkRequest::GetEntityKind, kind).int5, static_cast<int>(EntKind::Line));
    // The entity exists but is a line, so there is no insert data to answer with.
    EXPECT_EQ(cad.Ask(LinkRequest::GetInsertData, kind).result, 0);
}

TEST(InputRequests, AKeywordThatTheHostTakesByItsBeginningOrInAnotherCaseAnswersItsPlace)
{
    // The part before the bar is the prompt, the part after it the keywords, parted by spaces. The
    // answer is the keyword's place counted from 1: typing 5 matches 5. by its beginning, the
    // third keyword, so the answer is 3.
    const struct {
        QString prompt;
        QString typed;
        int place;
    } cases[] = {
        {u"\n>> Pick|1. 2. 5."_s, u"5"_s, 3},
        {u"\n>> Pick|1. 2. 5."_s, u"5."_s, 3},
        {u"\n>> Side|Left Right"_s, u"r"_s, 2},
        {u"\n>> Side|Left Right"_s, u"LEFT"_s, 1},
    };
    for (const auto& [prompt, typed, place] : cases) {
        TestCad cad;
        UcTypedBuffer items;
        items.AddKeyString(Text1, prompt);
        cad.user.Type(typed);
        const UcLinkArgs answer = cad.FromCommand([&] { return cad.Ask(LinkRequest::InputPoint, items); });
        EXPECT_EQ(answer.result, place) << typed.toStdString();
    }
}

TEST(InputRequests, PointsAndValuesAnswerAsTheUserEnds)
{
    TestCad cad;
    // The user's actions must be queued before this is called, because the request runs to its end
    // in here.
    const auto ask = [&](LinkRequest request, UcTypedBuffer items) {
        return cad.FromCommand([&] { return cad.Ask(request, items); });
    };
    UcTypedBuffer withKeywords;
    withKeywords.AddKeyString(Text1, u"\n>> Point|Left Right"_s);
    // Enter alone is told twice: as the outcome in the result and as the status in Int15.
    cad.user.Enter();
    const UcLinkArgs enter = ask(LinkRequest::InputPoint, withKeywords);
    EXPECT_EQ(enter.result, static_cast<int>(PointOutcome::EnterAlone));
    EXPECT_EQ(enter.int15, static_cast<int>(LinkInputStatus::EnterAlone));

    cad.user.Click({3, 4});
    const UcLinkArgs point = ask(LinkRequest::InputPoint, {});
    EXPECT_EQ(point.result, static_cast<int>(PointOutcome::Point));
    EXPECT_EQ(point.point10, UcPoint(3, 4));

    cad.user.Click({0, 0}).Click({10, 5});
    const UcLinkArgs corners = ask(LinkRequest::InputRectangle, {});
    ASSERT_EQ(corners.points11.size(), 2u);
    EXPECT_EQ(corners.points11[1], UcPoint(10, 5));

    // Escape after the first point cancels the request as a whole.
    cad.user.Click({0, 0}).Escape();
    EXPECT_EQ(ask(LinkRequest::InputTwoPoints, {}).int15, static_cast<int>(LinkInputStatus::Cancelled));

    UcTypedBuffer keyword;
    keyword.AddKeyString(Text1, u"\n>> Side|Left Right"_s);
    keyword.AddKeyInt(Int15, static_cast<int>(ValueKind::Text));
    // The keyword comes back in lower case, however it was typed.
    cad.user.Type(u"Right"_s);
    const UcLinkArgs typed = ask(LinkRequest::InputValue, keyword);
    EXPECT_EQ(typed.result, 1);
    EXPECT_EQ(typed.int15, 0);
    EXPECT_EQ(typed.text2, u"right");

    UcTypedBuffer real;
    real.AddKeyInt(Int15, static_cast<int>(ValueKind::Real));
    // Text2 carries the default here, and Enter alone answers it unchanged.
    real.AddKeyString(Text2, u"2.5"_s);
    cad.user.Enter();
    EXPECT_EQ(ask(LinkRequest::InputValue, real).text2, u"2.5");
    // Nothing is left in the queue, so no request ended before it had read all the input meant for
    // it.
    EXPECT_TRUE(cad.user.IsSpent());
}

} // namespace
} // namespace kestrane
