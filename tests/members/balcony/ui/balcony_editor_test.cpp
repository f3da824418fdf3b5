// The balcony manager's commands and the wall menu's plan and elevation of parapets and lintel walls,
// through the real host: the rebar page's heights, the command's refusals, and the drawings on OK.
#include "base/messages.h"
#include "members/balcony/balcony_rebar.h"
#include "members/balcony/ui/balcony_editor.h"
#include "members/balcony/ui/balcony_make_page.h"
#include "members/wall/qo_balcony.h"
#include "members/wall/ui/wall_drawing_page.h"
#include "members/wall/ui/wall_editor.h"
#include "members/wall/wall_chains.h"
#include "members/wall/wall_fixture.h"
#include "model/missing_type_notice.h"
#include "model/object_edit_state.h"
#include "schedule/balcony_type.h"
#include "shop/member/shop_draw_page.h"
#include "support/cad/test_cad.h"
#include "support/host/drawing_picture.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

// Makes a script step that clicks the entry at its place in the menu, as a user would. The text is
// captured by value because the step runs later, when the menu is open.
ModalScript::Step ChooseMenuEntry(const QString& entry)
{
    return [=](QWidget& window) {
        auto& menu = static_cast<QMenu&>(window);
        for (QAction* action : menu.actions())
            if (action->text() == entry) {
                QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
                return;
            }
        // The menu is closed even when the entry is absent, since the command waits for it and the
        // test would otherwise hang instead of failing.
        ADD_FAILURE() << "no entry " << entry.toStdString();
        menu.close();
    };
}

// Runs the registered editors against a test host. User input, prompt answers and modal steps are
// queued before the command starts, because the command takes them while it runs.
struct BalconyManager : testing::Test {
    WallSite fixture;
    TestCad cad;
    ScriptedPrompts prompts;
    // The drawing tests put a pointer to this list into the edit state, so it has to live as long
    // as the state refers to it.
    MemberList listed;

    BalconyManager()
    {
        // Editor() dereferences the result of the lookup by kind, so the editors must be
        // registered before a test calls it.
        RegisterWallEditor();
        RegisterBalconyEditor();
        MbBalconyType type;
        type.InitDefaults(u"WB1"_s);
        type.floors = FloorSet::All();
        GetSchedules(fixture.site.GetBuilding().settings).balconies.AddCopy(type);
        cad.LogIn();
    }
    // The edit state is not part of the fixture and may still point to the fixture's list. The
    // destructor's body runs before the members are destroyed, so the pointer is gone before the
    // list is.
    ~BalconyManager() override { GetEditState().Reset(); }

    // Builds the parapet by hand without asking the schedule, which lets a test add one with an
    // unknown mark or with no name at all.
    QoBalcony& AddBalcony(const QString& mark, double y = 0)
    {
        auto balcony = std::make_unique<QoBalcony>();
        balcony->faces = WallSite::Strip({0, y, 0}, {4000, y, 0}, 200);
        balcony->SetName(mark);
        balcony->SetFloor(WallSite::kFloor);
        return static_cast<QoBalcony&>(
            *fixture.site.GetFloor(WallSite::kFloor).AddMember(std::move(balcony)));
    }

    const MemberKindEditor& Editor() const { return *FindMemberKindEditor(MemberKind::Balcony); }

    void AddType(const QString& mark)
    {
        MbBalconyType type;
        type.InitDefaults(mark);
        type.floors = FloorSet::All();
        GetSchedules(fixture.site.GetBuilding().settings).balconies.AddCopy(type);
    }

    /// The corners of a parapet 4000 by 200 above `y`, picked as the manager's rectangle.
    void ClickStrip(double y) { cad.user.Click({0, y}).Click({4000, y + 200}); }

    // Runs the manager's pick inside a host command. The clicks and answers must already be
    // queued, and listedNow stands for the parapets already in the manager's list.
    NewMembers Pick(MemberSpan listedNow = {})
    {
        return cad.FromCommand([&] {
            return Editor().pick({cad.link, nullptr, WallSite::kFloor, listedNow, {}});
        });
    }

    /// What the mark prompts that the user met after the first `skipped` prompts proposed between their
    /// angle brackets, in order and each in brackets.
    std::string MarkProposals(qsizetype skipped = 0) const
    {
        QStringList proposed;
        // The messages hold every prompt met so far, so the skipped ones are cut off first and the
        // rest filtered by the mark prompt's wording. From a prompt with <WB1> in it, the first
        // section drops all up to the opening bracket and the second keeps WB1. An empty proposal
        // comes out as <>.
        for (const QString& met : cad.user.Messages().sliced(skipped))
            if (met.contains(u"부호 Text Entity"_s))
                proposed << u"<"_s + met.section(u'<', 1).section(u'>', 0, 0) + u">"_s;
        return proposed.join(u' ').toStdString();
    }

    // Installs no modal script of its own. A caller that expects the sheet to open must have one
    // in place first.
    NewRbObjects MakeRebar(std::vector<QoObject*> members)
    {
        const MemberCommandContext context{.link = cad.link, .floor = WallSite::kFloor};
        return Editor().makeRebar(context, members);
    }

    /// The rebar sheet accepted as it opens.
    NewRbObjects MakeRebarAsOffered(std::vector<QoObject*> members)
    {
        ModalScript make({[](QWidget& window) { Click(window, "ok"); }});
        return MakeRebar(std::move(members));
    }

    /// The wall menu of the objects, then the balcony drawing page with the drawing type as the menu gave
    /// it, and OK.
    bool DrawFromWallMenu(std::vector<RbObject*> objects, const QString& entry)
    {
        // The steps are taken in order, first the menu and then the page that its entry opens. The
        // page must come up with the entry's drawing type already checked and the other one
        // unchecked.
        ModalScript script(
            {ChooseMenuEntry(entry), [&](QWidget& window) {
                 CheckLooks(window, u"balcony_drawing_from_wall_menu"_s);
                 const bool plan = entry == u"평면 배근도"_s;
                 EXPECT_TRUE(Find<QAbstractButton>(window, plan ? "plan" : "elevation")->isChecked())
                     << "the menu's choice, with or without a settings file";
                 EXPECT_FALSE(Find<QAbstractButton>(window, plan ? "elevation" : "plan")->isChecked());
                 Click(window, "ok");
             }});
        const MemberCommandContext context{.link = cad.link, .floor = WallSite::kFloor};
        cad.InCommand([&] { ShowWallDrawingOptions(context, objects); });
        // Tells only whether the drawing holds anything at all. After an earlier drawing this is
        // true regardless, so a second call has to be judged by the entity count.
        return !cad.Db().Entities().empty();
    }
};

TEST_F(BalconyManager, APickProposesTheLastParapetsNameElseTheFirstMarkOfTheFloorsList)
{
    // WB2 joins the schedule after WB1, so WB1 remains the first mark and the proposal of WB2 can
    // come only from the listed parapet.
    AddType(u"WB2"_s);
    QoBalcony& named = AddBalcony(u"WB2"_s);
    QoBalcony& unnamed = AddBalcony(QString(), 2000);
    // Only the last listed parapet counts. When it has no name the proposal is empty, and neither
    // the named one before it nor the schedule fills the gap.
    const struct {
        std::vector<QoObject*> listed;
        std::string proposed;
    } cases[] = {
        {{}, "<WB1>"},
        {{&named}, "<WB2>"},
        {{&named, &unnamed}, "<>"},
    };
    for (const auto& c : cases) {
        // The host's messages pile up over the cases, so each case looks only at those that came
        // after this count.
        const qsizetype before = cad.user.Messages().size();
        ClickStrip(0);
        cad.user.Escape();
        EXPECT_TRUE(Pick(c.listed).empty()) << "Escape at the mark";
        EXPECT_EQ(MarkProposals(before), c.proposed) << c.listed.size() << " listed";
    }
}

TEST_F(BalconyManager, ATypedMarkWithoutATypeIsToldWithTheFloorAndAskedAgain)
{
    ClickStrip(0);
    // Each typed mark is preceded by an i at the mark prompt. WB9 is refused and the prompt
    // returns for the same strip, where WB1 is taken. The Escape at the end closes the pick and
    // keeps the parapet already made.
    cad.user.Type(u"i"_s).Type(u"WB9"_s);
    cad.user.Type(u"i"_s).Type(u"WB1"_s);
    cad.user.Escape();
    const NewMembers made = Pick();
    ASSERT_EQ(made.size(), 1u) << "the second mark has a type";
    EXPECT_EQ(made[0]->GetName(), u"WB1"_s);
    EXPECT_EQ(made[0]->GetKind(), MemberKind::Balcony);
    EXPECT_EQ(MarkProposals(), "<WB1> <WB9>") << "asked again with the refused mark";
    ASSERT_EQ(prompts.Texts().size(), 1) << prompts.Texts().join(u" | "_s).toStdString();
    EXPECT_EQ(prompts.Texts()[0], FormatMissingTypeNotice(WallSite::kFloor, u"WB9"_s))
        << "notice 1, not the input's own notice that ends the question";

    ClickStrip(0);
    cad.user.Enter();
    EXPECT_EQ(Pick().size(), 1u) << "Enter takes the proposal";
}

TEST_F(BalconyManager, AParapetPickedOverAListedOneIsMadeOnlyOnYes)
{
    // The listed parapet covers y 0 to 200 over the same 4000 length as the strip picked below, so
    // the two coincide.
    QoObject* const listedNow[] = {&AddBalcony(u"WB1"_s)};
    const QString question = GetMessageText(Message::AskOverlapsMember);
    ClickStrip(0);
    cad.user.Type(u"i"_s).Type(u"WB1"_s);
    // No Escape is queued for this pick, because the answer No ends it. The second pick goes on
    // after Yes and needs the Escape to end.
    prompts.WillAnswer(Answer::No);
    EXPECT_TRUE(Pick(listedNow).empty()) << "No ends the pick without a member";
    ASSERT_EQ(prompts.Texts().size(), 1) << prompts.Texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(prompts.Texts()[0].contains(question)) << prompts.Texts()[0].toStdString();

    ClickStrip(0);
    cad.user.Type(u"i"_s).Type(u"WB1"_s);
    cad.user.Escape();
    prompts.WillAnswer(Answer::Yes);
    EXPECT_EQ(Pick(listedNow).size(), 1u);
    EXPECT_EQ(prompts.Texts().size(), 2) << "asked again for the second pick";
}

TEST_F(BalconyManager, ThePageRefusesAHeightThatIsNoSize)
{
    BalconyRebarTemplate tpl;
    tpl.ResetToFloor(WallSite::kFloor);
    // Kept from before the page opens, to prove that the refused entries leave the template as it
    // was.
    const int storey = tpl.rebar.storeyHeight;
    CRbBalconyMakeDlg page(tpl);
    Show(page);
    // Hides the fixture's prompts and starts with no texts, so the count below is of this page
    // alone: four refused storey heights plus two refused entries in each of two slab lists make
    // 8.
    ScriptedPrompts prompts;
    // Zero is refused for the storey but not tried for the slabs, where it is a valid thickness.
    // 200000 is over the limit of 100000.
    ExpectApplyRefuses(page, {"storeyHeight"}, {u"abc"_s, u"-1"_s, u"0"_s, u"200000"_s}, u"Auto"_s);
    // A parapet without a slab has 0 for it, as on the section page.
    ExpectApplyRefuses(page, {"currentSlab", "upperSlab"}, {u"abc"_s, u"-1"_s}, u"Auto"_s);
    ASSERT_EQ(prompts.Texts().size(), 8);
    EXPECT_EQ(prompts.Texts().front(), u"층고: 0보다 크고 100000 이하인 정수를 입력하십시오."_s);
    EXPECT_EQ(prompts.Texts().back(), u"상부층 슬라브: 0~100000 사이의 정수를 입력하십시오."_s);
    EXPECT_EQ(tpl.rebar.storeyHeight, storey);
    // The wrong height is left in the list while another control is clicked. The click must
    // neither store it nor replace the text; only Apply judges it, and refuses.
    Type(page, "storeyHeight", u"abc"_s);
    Click(page, "upperAdded");
    EXPECT_EQ(tpl.rebar.storeyHeight, storey) << "a click reads no wrong height";
    EXPECT_EQ(Find<QComboBox>(page, "storeyHeight")->currentText(), u"abc"_s);
    EXPECT_FALSE(page.Apply());
    Type(page, "storeyHeight", u"3300"_s);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(tpl.rebar.storeyHeight, 3300);
    // An emptied storey stands for "Auto", as the list's own entry does, and says so.
    Type(page, "storeyHeight", u""_s);
    ASSERT_TRUE(page.Apply());
    EXPECT_TRUE(tpl.storeyAuto);
    EXPECT_EQ(tpl.rebar.storeyHeight, tpl.GetAutoStoreyHeight());
    EXPECT_EQ(Find<QComboBox>(page, "storeyHeight")->currentText(), u"Auto"_s) << "the list shows what it took";
}

TEST_F(BalconyManager, ThePageStoresAutoOrTheNumberTypedAndTheAddedHeightsAsTheirBoxesSay)
{
    BalconyRebarTemplate tpl;
    tpl.ResetToFloor(WallSite::kFloor);
    CRbBalconyMakeDlg page(tpl);
    page.show();
    CheckLooks(page, u"balcony_rebar_page"_s);
    auto* storey = Find<QComboBox>(page, "storeyHeight");
    EXPECT_EQ(storey->currentText(), u"Auto"_s);
    EXPECT_FALSE(Find<QComboBox>(page, "upperHeight")->isEnabled());

    // Only the list's text changes here. The template gets the number at Apply, while the boxes
    // for added heights write to it at the click.
    storey->setCurrentText(u"3300"_s);
    Click(page, "upperAdded");
    // The box was checked while its list was empty, for which 100 is taken.
    EXPECT_EQ(tpl.rebar.spliceCode1, 100) << "checked with an empty value";
    EXPECT_TRUE(Find<QComboBox>(page, "upperHeight")->isEnabled());
    Click(page, "lowerAdded");
    Find<QComboBox>(page, "lowerHeight")->setCurrentText(u"200"_s);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(tpl.rebar.storeyHeight, 3300);
    EXPECT_FALSE(tpl.storeyAuto);
    EXPECT_TRUE(tpl.currentSlabAuto);
    EXPECT_EQ(tpl.rebar.upperSlabThickness, 200) << "Auto stores the floor's";
    EXPECT_EQ(tpl.rebar.spliceOffset0, 200);
    // Unchecking stores 0 at once, without another Apply.
    Click(page, "upperAdded");
    EXPECT_EQ(tpl.rebar.spliceCode1, 0) << "unchecked";

    // Going back to Auto must drop the typed 3300 and store the floor's 3000 again, not just set
    // the flag.
    storey->setCurrentText(u"Auto"_s);
    ASSERT_TRUE(page.Apply());
    EXPECT_TRUE(tpl.storeyAuto);
    EXPECT_EQ(tpl.rebar.storeyHeight, 3000);
}

TEST_F(BalconyManager, AnAddedHeightOfNoneOrLessIsTakenAs100AndOneThatIsNoNumberIsRefused)
{
    BalconyRebarTemplate tpl;
    tpl.ResetToFloor(WallSite::kFloor);
    CRbBalconyMakeDlg page(tpl);
    Show(page);
    ScriptedPrompts prompts;
    // The list is disabled until its box is checked, so the box comes first.
    Click(page, "upperAdded");
    Type(page, "upperHeight", u"150"_s);
    ASSERT_TRUE(page.Apply());
    ASSERT_EQ(tpl.rebar.spliceCode1, 150);
    for (const QString& none : {u"0"_s, u"-50"_s}) {
        // Set back to 150 in each round, so that the 100 found afterwards must come from this
        // Apply and not from the round before.
        tpl.rebar.spliceCode1 = 150;
        Type(page, "upperHeight", none);
        ASSERT_TRUE(page.Apply()) << none.toStdString();
        EXPECT_EQ(tpl.rebar.spliceCode1, 100) << none.toStdString();
    }
    Type(page, "upperHeight", u"150"_s);
    ASSERT_TRUE(page.Apply());
    // The list is left holding abc, which the click and the Apply that follow depend on.
    ExpectApplyRefuses(page, {"upperHeight"}, {u"abc"_s, u"200000"_s}, u"abc"_s);
    EXPECT_EQ(prompts.Texts(), QStringList(2, u"상부 높이값: 100000 이하의 정수를 입력하십시오."_s));
    Click(page, "lowerAdded");
    EXPECT_EQ(tpl.rebar.spliceCode1, 150) << "a click reads no wrong height";
    EXPECT_EQ(Find<QComboBox>(page, "upperHeight")->currentText(), u"abc"_s) << "nor puts one back";
    EXPECT_FALSE(page.Apply());
    // Empty has a different meaning here than in the storey list: there it stands for Auto, here
    // the last accepted 150 stays and is written back to the list.
    Type(page, "upperHeight", u""_s);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(tpl.rebar.spliceCode1, 150) << "an empty list keeps the height";
    EXPECT_EQ(Find<QComboBox>(page, "upperHeight")->currentText(), u"150"_s) << "and shows it";
}

TEST_F(BalconyManager, TheRebarCommandRefusesAWallFirstAndMakesAllOrNothing)
{
    // No modal script is installed yet, so the wall has to be turned away before a sheet would
    // open.
    QoWall& wall = fixture.AddWall(u"W1"_s, WallSite::Strip({0, 5000, 0}, {4000, 5000, 0}, 200));
    EXPECT_TRUE(MakeRebar({&wall}).empty()) << "no sheet opens for a wall";

    QoBalcony& first = AddBalcony(u"WB1"_s);
    QoBalcony& second = AddBalcony(u"WB9"_s, 2000);
    QoBalcony& third = AddBalcony(u"WB1"_s, 4000);
    {
        // The script lives only in this block, so it is gone before the next one is installed. The
        // sheet is accepted normally, and the unknown WB9 then stops all three parapets, including
        // the two that have a type.
        ModalScript script({[](QWidget& window) {
            ShowSheetPage(window, u"11"_s);
            CheckLooks(window, u"balcony_rebar_sheet"_s);
            Type(window, "storeyHeight", u"3300"_s);
            Click(window, "ok");
        }});
        EXPECT_TRUE(MakeRebar({&first, &second, &third}).empty());
    }
    // Asserted first because back() on an empty list is undefined.
    ASSERT_FALSE(prompts.Messages().empty());
    EXPECT_TRUE(prompts.Messages().back().text.contains(u"WB9"_s))
        << prompts.Messages().back().text.toStdString();

    ModalScript script({[](QWidget& window) {
        ShowSheetPage(window, u"11"_s);
        Type(window, "storeyHeight", u"3300"_s);
        Click(window, "ok");
    }});
    NewRbObjects made = MakeRebar({&first, &third});
    ASSERT_EQ(made.size(), 2u);
    for (const auto& object : made) {
        EXPECT_EQ(object->GetKind(), MemberKind::Balcony);
        EXPECT_EQ(static_cast<RbBalcony&>(*object).storeyHeight, 3300) << "typed on the page";
    }
}

TEST_F(BalconyManager, TheWallMenuDrawsALintelWallInPlanAndInElevation)
{
    QoWall& member = fixture.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));
    // The special type is what makes this a lintel wall. Its rebar object is still of kind Wall,
    // so it reaches the drawing page through the wall menu and not the balcony manager.
    member.wallType = WallTypeValue::kSpecial;
    RbWall tpl;
    tpl.ResetToFloor(WallSite::kFloor);
    MemberList columns;
    auto made = MakeWallRebarObjects(GroupWallChains({&member}, columns), tpl, columns);
    ASSERT_EQ(made.size(), 1u);
    ASSERT_EQ(made[0]->GetKind(), MemberKind::Wall);

    cad.user.Click({0, 0});
    EXPECT_TRUE(DrawFromWallMenu({made[0].get()}, u"평면 배근도"_s)) << "kind 100";
    const std::size_t plan = cad.Db().Entities().size();

    // The listed members are given before the elevation is drawn; the plan above was drawn without
    // them.
    listed.Add(&member);
    GetEditState().listedMembers = &listed;
    // Far below the plan at the origin, so that both drawings fit in one picture without
    // overlapping.
    cad.user.Click({0, -60000});
    DrawFromWallMenu({made[0].get()}, u"입면 배근도"_s);
    EXPECT_GT(cad.Db().Entities().size(), plan) << "kind 200";
    EXPECT_TRUE(
        drafter::test::SaveDrawingPicture(cad.Db(), u"lintel_wall_plan_and_elevation"_s, {1600, 1100}, 0.01));
}

TEST_F(BalconyManager, TheBalconyManagerDrawsItsParapetInPlanAndInElevation)
{
    // Too tall for one hoop: a part on this floor's slab and one under the next, which the elevation needs.
    MbBalconyType tall;
    tall.InitDefaults(u"WB2"_s);
    tall.upperValue = 1200;
    tall.lowerValue = 600;
    tall.floors = FloorSet::All();
    GetSchedules(fixture.site.GetBuilding().settings).balconies.AddCopy(tall);
    QoBalcony& balcony = AddBalcony(u"WB2"_s);
    NewRbObjects made = MakeRebarAsOffered({&balcony});
    ASSERT_EQ(made.size(), 1u);
    std::vector<RbObject*> objects{made[0].get()};
    const MemberCommandContext context{.link = cad.link, .floor = WallSite::kFloor};

    {
        // The plan's script ends with this block, before the elevation's script is installed.
        ModalScript plan({[](QWidget& window) {
            Click(window, "plan");
            Click(window, "ok");
        }});
        cad.user.Click({0, 0});
        cad.InCommand([&] { Editor().drawRebar(context, objects); });
    }
    // The elevation is added to the same drawing, so it is proved by a count higher than this one.
    const std::size_t planned = cad.Db().Entities().size();
    EXPECT_GT(planned, 0u) << "kind 100";

    listed.Add(&balcony);
    GetEditState().listedMembers = &listed;
    ModalScript elevation({[](QWidget& window) {
        Click(window, "elevation");
        Click(window, "ok");
    }});
    cad.user.Click({0, -60000});
    cad.InCommand([&] { Editor().drawRebar(context, objects); });
    EXPECT_GT(cad.Db().Entities().size(), planned) << "kind 200";
    EXPECT_TRUE(
        drafter::test::SaveDrawingPicture(cad.Db(), u"balcony_plan_and_elevation"_s, {1600, 1100}, 0.01));
}

TEST_F(BalconyManager, TheSheetsDefaultElevationOfAParapetInOneBandSaysThatItHasNone)
{
    // The usual type's parapet is one hoop through its floor's slab: no part under the next floor's.
    QoBalcony& balcony = AddBalcony(u"WB1"_s);
    NewRbObjects made = MakeRebarAsOffered({&balcony});
    ASSERT_EQ(made.size(), 1u);
    std::vector<RbObject*> objects{made[0].get()};
    const MemberCommandContext context{.link = cad.link, .floor = WallSite::kFloor};
    listed.Add(&balcony);
    GetEditState().listedMembers = &listed;
    ModalScript elevation({[](QWidget& window) {
        // Nothing is clicked but OK, so the elevation is what the sheet itself proposes.
        EXPECT_TRUE(Find<QAbstractButton>(window, "elevation")->isChecked()) << "the default";
        Click(window, "ok");
    }});
    cad.user.Click({0, 0});
    cad.InCommand([&] { Editor().drawRebar(context, objects); });
    // The command draws nothing and instead shows a single message that names the parapet and
    // points to the plan drawing, the one that can be made for it.
    EXPECT_TRUE(cad.Db().Entities().empty());
    ASSERT_EQ(prompts.Messages().size(), 1u) << "never nothing";
    EXPECT_TRUE(prompts.Messages().front().text.contains(u"WB1"_s));
    EXPECT_TRUE(prompts.Messages().front().text.contains(u"평면 배근도"_s));
}

} // namespace
} // namespace kestrane
