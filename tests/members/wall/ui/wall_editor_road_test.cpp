// The wall manager's pick through the real host: a rectangle and a mark make a wall, and every way out of
// it (Escape at the pick or the mark, No to an overlap) adds nothing; picked and outlined walls stand
// where the manager keeps its members.
#include "base/messages.h"
#include "cadlink/draw_requests.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "members/wall/ui/wall_editor.h"
#include "members/wall/wall_fixture.h"
#include "model/missing_type_notice.h"
#include "records/ent_list.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

// Drives the wall editor as the manager does, through the functions in its registered entry. Input
// is scripted first and then Pick or FromOutlines consumes it inside a command.
struct WallEditorRoad : ::testing::Test {
    WallSite site;
    TestCad cad;
    ScriptedPrompts prompts;
    // Points into the registry of editors and is not owned here; it is null if no wall editor is
    // registered, which is why the first test asserts it.
    const MemberKindEditor* editor = nullptr;

    WallEditorRoad()
    {
        RegisterWallEditor();
        editor = FindMemberKindEditor(MemberKind::Wall);
    }
    // The registry outlives the fixture, so the entry made by the constructor is taken out again
    // and does not leak into tests that expect no wall editor.
    ~WallEditorRoad() override { UnregisterMemberKindEditor(MemberKind::Wall); }

    /// The corners of the strip 0..4000 by 200 above `y`.
    void ClickStrip(double y) { cad.user.Click({0, y}).Click({4000, y + 200}); }

    /// Typed at the mark prompt, which otherwise takes a text picked in the drawing.
    void TypeMark(const QString& mark) { cad.user.Type(u"i"_s).Type(mark); }

    // `listed` stands for the members the manager already shows: the last one's name may be
    // proposed as the mark, and a new wall is checked for overlap against them.
    NewMembers Pick(MemberSpan listed = {}, const UcPoint& basePoint = {})
    {
        return cad.FromCommand([&] {
            return editor->pick(
                {.link = cad.link, .floor = WallSite::kFloor, .listed = listed, .basePoint = basePoint});
        });
    }

    NewMembers FromOutlines(const UcPoint& basePoint)
    {
        return cad.FromCommand([&] {
            return editor->fromOutlines(
                {.link = cad.link, .floor = WallSite::kFloor, .basePoint = basePoint});
        });
    }

    // Needs at least one member, and that member must be a wall, as the cast is not checked.
    static UcPoint MiddleOf(const NewMembers& made)
    {
        return static_cast<const QoWall&>(*made.at(0)).faces.GetMidPoint();
    }

    // Searches everything told since the fixture was made, not just the last message, so it also
    // finds a notice that was followed by others.
    bool WasTold(const QString& text) const
    {
        return std::ranges::any_of(prompts.Texts(), [&](const QString& told) { return told.contains(text); });
    }
};

// The first strip is given W9, which is refused with a notice, and then W1 without the strip being
// clicked again. The second strip gets W1 at once and Escape ends the round, hence two walls from
// five inputs.
TEST_F(WallEditorRoad, AMarkNotInTheScheduleIsNamedAndAskedAgain)
{
    ASSERT_TRUE(editor && editor->pick);
    ClickStrip(0);
    TypeMark(u"W9"_s);
    TypeMark(u"W1"_s);
    ClickStrip(1000);
    TypeMark(u"W1"_s);
    cad.user.Escape();
    const NewMembers made = Pick();
    ASSERT_EQ(made.size(), 2u) << "a wall a pick, until Escape";
    const auto& wall = static_cast<const QoWall&>(*made[0]);
    EXPECT_EQ(wall.GetName(), u"W1"_s);
    EXPECT_EQ(wall.GetWidth(), 200);
    EXPECT_NEAR(wall.faces.GetCenterCurve().GetLength(), 4000, 0.5);
    EXPECT_TRUE(WasTold(FormatMissingTypeNotice(WallSite::kFloor, u"W9"_s)))
        << prompts.Texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(
        FormatMissingTypeNotice(WallSite::kFloor, u"W9"_s).startsWith(u"부재를 DB에서 읽을 수 없습니다."_s));
}

TEST_F(WallEditorRoad, APickProposesTheLastWallsNameElseTheSchedulesMarkListOfTheFloor)
{
    site.AddType(u"W2"_s, 250, u"D13@200"_s, u"D10@200"_s);
    QoWall& named = site.AddWall(u"W2"_s, WallSite::Strip({0, 5000, 0}, {4000, 5000, 0}, 250));
    QoWall& unnamed = site.AddWall(QString(), WallSite::Strip({0, 9000, 0}, {4000, 9000, 0}, 200));
    const QString list =
        site.site.GetBuilding().settings.GetTypeMarkList(MemberKind::Wall, WallSite::kFloor);
    // Without this, an empty list would turn the first and third cases into a search for bare
    // angle brackets.
    ASSERT_FALSE(list.isEmpty());
    // The last listed wall alone decides. In the third case W2 is in the list, but the wall after
    // it has no name, so the schedule's marks are proposed.
    const struct {
        std::vector<QoObject*> listed;
        QString proposed;
    } cases[] = {
        {{}, list},
        {{&named}, u"W2"_s},
        {{&named, &unnamed}, list},
    };
    for (const auto& c : cases) {
        // Messages pile up over the cases. Cutting off those already there keeps a proposal from
        // an earlier case from satisfying a later one.
        const qsizetype before = cad.user.Messages().size();
        ClickStrip(0);
        cad.user.Escape();
        EXPECT_TRUE(Pick(c.listed).empty()) << "Escape at the mark";
        const QString met = cad.user.Messages().sliced(before).join(u" | "_s);
        EXPECT_TRUE(met.contains(u"<"_s + c.proposed + u">"_s)) << met.toStdString();
    }
}

TEST_F(WallEditorRoad, EscapeAtThePickOrAtTheMarkAddsNothing)
{
    cad.user.Escape();
    EXPECT_TRUE(Pick().empty());
    ClickStrip(0);
    cad.user.Escape();
    EXPECT_TRUE(Pick().empty());
}

TEST_F(WallEditorRoad, AWallPickedOverAParallelOneIsMadeOnlyOnYes)
{
    // The new strip covers exactly this wall, and passing it in `listed` is what makes the editor
    // ask about the overlap.
    QoWall& existing = site.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));
    QoObject* const listed[] = {&existing};
    ClickStrip(0);
    TypeMark(u"W1"_s);
    prompts.WillAnswer(Answer::No);
    EXPECT_TRUE(Pick(listed).empty());
    EXPECT_TRUE(WasTold(GetMessageText(Message::AskOverlapsMember)))
        << prompts.Texts().join(u" | "_s).toStdString();

    // The same strip and mark again with Yes. Escape is added because the editor asks for another
    // wall once one has been made.
    ClickStrip(0);
    TypeMark(u"W1"_s);
    cad.user.Escape();
    prompts.WillAnswer(Answer::Yes);
    EXPECT_EQ(Pick(listed).size(), 1u);
}

TEST_F(WallEditorRoad, PickedAndOutlinedWallsStandWhereTheManagerKeepsItsMembers)
{
    // Drawn positions less the manager's base point are the members'.
    const UcPoint base{1000, 500, 0};
    ClickStrip(0);
    TypeMark(u"W1"_s);
    cad.user.Escape();
    const NewMembers picked = Pick({}, base);
    ASSERT_EQ(picked.size(), 1u);
    // The strip runs from (0, 0) to (4000, 200), so its middle is (2000, 100); less the base point
    // (1000, 500) that gives (1000, -400).
    EXPECT_NEAR(MiddleOf(picked).x, 2000 - 1000, 1e-6);
    EXPECT_NEAR(MiddleOf(picked).y, 100 - 500, 1e-6);

    UcEntList drawing;
    drawing.AddPolyline(PointList{{0, 2000, 0}, {4000, 2000, 0}, {4000, 2200, 0}, {0, 2200, 0}}, true);
    cad.InCommand([&] { ASSERT_TRUE(DrawEntList(cad.link, drawing)); });
    // The two corners enclose the outline, which lies between y 2000 and 2200, and Enter ends the
    // selection. The mark is typed directly here, without the "i" that TypeMark sends first.
    cad.user.Click({-1000, 3000}).Click({5000, 1500}).Enter().Type(u"W1"_s).Enter();
    const NewMembers outlined = FromOutlines(base);
    ASSERT_EQ(outlined.size(), 1u);
    EXPECT_EQ(outlined[0]->GetName(), u"W1"_s);
    EXPECT_NEAR(MiddleOf(outlined).x, 2000 - 1000, 1e-6);
    // The outline's middle is (2000, 2100), so the member stands at (1000, 1600), by the same rule
    // as the picked wall.
    EXPECT_NEAR(MiddleOf(outlined).y, 2100 - 500, 1e-6);
}

} // namespace
} // namespace kestrane::test
