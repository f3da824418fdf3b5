// Footings, pits, openings and tower-crane footings given in the real host by a scripted user.
#include "cadlink/region_input.h"
#include "members/footing/footing_fixture.h"
#include "members/footing/qo_lnf.h"
#include "members/footing/qo_opn.h"
#include "members/footing/qo_pit.h"
#include "members/footing/qo_tow.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

// The codes as plain int, the form in which they are compared with the fields of an EndFaceRange
// below.
constexpr int kHook = static_cast<int>(EndLengthCode::StandardHook);
constexpr int kCover = static_cast<int>(EndLengthCode::CoverThickness);
constexpr int kDevelopment = static_cast<int>(EndLengthCode::DevelopmentLength);

// The user's clicks and keys are queued on cad.user before a command runs, and the command then
// consumes them in order. Messages collect in prompts over the whole test, so a second command
// adds to those of the first.
struct FootingInput : testing::Test {
    FootingSite fixture;
    ScriptedPrompts prompts;
    test::TestCad cad;

    // At the mark prompt "i" comes first, then the mark itself. Enter alone takes the offered mark
    // instead.
    void TypeMark(const QString& mark) { cad.user.Type(u"i"_s).Type(mark); }

    // With an empty name the mark has to be a pit type of the schedule; with a name given, any
    // mark is accepted.
    std::unique_ptr<QoPIT> MakePit(const QoPITPtrArray& existing = {}, const QString& name = {})
    {
        return cad.FromCommand(
            [&] { return CreatePitFromDrawing(cad.link, RegionMethod::Rectangle, name, existing); });
    }
};

TEST_F(FootingInput, APitFromTwoCornersTakesTheOfferedMarkOfItsType)
{
    cad.user.Click({0, 0}).Click({2000, 1500}).Enter();
    const std::unique_ptr<QoPIT> pit = MakePit();
    ASSERT_TRUE(pit);
    EXPECT_EQ(pit->GetName(), u"P1"_s);
    EXPECT_EQ(pit->GetFloor(), kFoundationFloor);
    EXPECT_EQ(pit->GetOwnFck(), 0);
    EXPECT_EQ(pit->boundary.points, FootingSite::Box(0, 0, 2000, 1500));
    ASSERT_EQ(pit->Bottom().size(), 1u);
    // A closed rectangle has five points, so the range from 0 to 4 covers the whole outline with a
    // single entry.
    EXPECT_EQ(pit->Bottom()[0], (EndFaceRange{0, 4, 1, 0, 0, kDevelopment, 1}));
    EXPECT_EQ(pit->Top()[0], (EndFaceRange{0, 4, 0, kHook, 0, kCover, 1}));
    EXPECT_TRUE(prompts.Messages().empty());
}

TEST_F(FootingInput, APitMarkThatIsNoPitTypeIsAskedAgain)
{
    cad.user.Click({0, 0}).Click({2000, 1500});
    TypeMark(u"P9"_s);
    // P9 is refused with a message and the mark is asked for again. Escape at that second question
    // gives up the pit.
    cad.user.Escape();
    EXPECT_FALSE(MakePit());
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(prompts.Messages()[0].text.contains(u"부재를 DB에서 읽을 수 없습니다."_s));
    EXPECT_TRUE(prompts.Messages()[0].text.contains(u"P9"_s));

    // A name given by the caller takes any mark.
    cad.user.Click({0, 0}).Click({2000, 1500});
    TypeMark(u"SUMP"_s);
    const std::unique_ptr<QoPIT> named = MakePit({}, u"P7"_s);
    ASSERT_TRUE(named);
    EXPECT_EQ(named->GetName(), u"SUMP"_s);
}

TEST_F(FootingInput, ThePitOfAnOutlineThatIsThereAlreadyIsRefused)
{
    QoPIT first;
    first.Assign(u"P1"_s, FootingSite::Box(0, 0, 2000, 1500), false);
    // The corners come in the opposite order but span the same rectangle. No key for the mark is
    // queued, because the refusal comes before that question.
    cad.user.Click({2000, 1500}).Click({0, 0});
    EXPECT_FALSE(MakePit({&first}));
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, u"중복된 아이템이 있습니다."_s);

    // Escape at the first corner: no pit results, and the drawing must be left empty.
    cad.user.Escape();
    EXPECT_FALSE(MakePit());
    EXPECT_TRUE(cad.Db().Entities().empty()) << "no preview stays";
}

TEST_F(FootingInput, AnOpeningOutlinedOnAMatEndsItsBarsAtEndLinesAndOnePickedOnASlabWithHooks)
{
    cad.user.Click({0, 0}).Click({1000, 800}).Enter();
    // The last argument tells a mat from a slab. On a mat both faces get the same end type 3
    // without length codes, while the slab opening below gets hooks.
    const std::unique_ptr<QoOPN> outlined = cad.FromCommand(
        [&] { return CreateOpeningFromInput(cad.link, RegionMethod::Rectangle, u"#1"_s, true); });
    ASSERT_TRUE(outlined);
    EXPECT_EQ(outlined->GetName(), u"#1"_s);
    EXPECT_EQ(outlined->GetFloor(), kFoundationFloor);
    EXPECT_EQ(outlined->Bottom()[0], (EndFaceRange{0, 4, 3, 0, 0, 0, 1}));
    EXPECT_EQ(outlined->Top()[0], outlined->Bottom()[0]);

    // The face lines must be in the drawing before the command runs, since the two clicks pick
    // them.
    cad.Add(drafter::Line{{0, 0, 0}, {3000, 0, 0}});
    cad.Add(drafter::Line{{0, 600, 0}, {3000, 600, 0}});
    cad.user.Click({1500, 0}).Click({1500, 600}).Enter();
    const std::unique_ptr<QoOPN> picked = cad.FromCommand(
        [&] { return CreateOpeningFromInput(cad.link, RegionMethod::FacePair, u"#2"_s, false); });
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->Bottom()[0].endType, static_cast<int>(EndFaceType::EndHook));
    // The last index is taken from the outline itself, so the check holds for whatever number of
    // points the picked faces yield.
    EXPECT_EQ(picked->Top()[0], (EndFaceRange{0, static_cast<int>(picked->boundary.points.size()) - 1, 0,
                                              kHook, 0, kCover, 1}));
}

TEST_F(FootingInput, ATowerFootingOfTheSameCornersInAnotherOrderIsRefused)
{
    // Existing towers are passed as plain pointers, so the first tower has to stay alive during
    // the later calls.
    const auto makeTower = [&](const QoTOWPtrArray& existing) {
        return cad.FromCommand(
            [&] { return CreateTowerFromInput(cad.link, RegionMethod::Rectangle, u"T1"_s, existing); });
    };
    cad.user.Click({0, 0}).Click({3000, 3000}).Enter();
    const std::unique_ptr<QoTOW> tower = makeTower({});
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower->Bottom()[0], (EndFaceRange{0, 4, 3, 0, 0, 0, 1}));

    cad.user.Click({3000, 3000}).Click({0, 0});
    EXPECT_FALSE(makeTower({tower.get()}));
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, u"중복된 아이템이 있습니다."_s);

    // The third attempt ends with Enter again, as this outline passes the duplicate check and the
    // command goes on to its next question.
    cad.user.Click({3000, 3000}).Click({0, 2}).Enter();
    EXPECT_TRUE(makeTower({tower.get()})) << "a corner 2 mm away is another footing";
}

TEST_F(FootingInput, AStripFootingTakesAStripTypeOfTheFootingFloor)
{
    cad.Add(drafter::Line{{0, 0, 0}, {6000, 0, 0}});
    cad.Add(drafter::Line{{0, 600, 0}, {6000, 600, 0}});
    cad.user.Click({3000, 0}).Click({3000, 600});
    // F1 is in the schedule, but as an isolated footing, so it is refused with one message and the
    // mark is asked for again.
    TypeMark(u"F1"_s);
    cad.user.Enter();
    const std::unique_ptr<QoLNF> strip =
        cad.FromCommand([&] { return PickLnfFooting(cad.link, RegionMethod::FacePair, {}); });
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->GetName(), u"W1"_s) << "F1 is no strip footing; Enter takes the first strip type";
    EXPECT_EQ(prompts.Messages().size(), 1u);
    EXPECT_NEAR(strip->faces.GetWidth(), 600, 1e-9);
    EXPECT_EQ(strip->GetFloor(), kFoundationFloor);

    // The same two lines give the same footprint as the strip above, so the command refuses it
    // without asking for a mark.
    cad.user.Click({3000, 0}).Click({3000, 600});
    EXPECT_FALSE(
        cad.FromCommand([&] { return PickLnfFooting(cad.link, RegionMethod::FacePair, {strip.get()}); }));
    // The message about F1 is still in the list, hence the look at the last one only.
    EXPECT_EQ(prompts.Messages().back().text, u"중복된 아이템이 있습니다."_s);
}

} // namespace
} // namespace kestrane
