// The pour-area page through the real host: the whole outline cut at a drawn line into two areas, their
// directions set again, their order changed, and what can be drawn; each cut left for Enter to repeat.
#include "dialogs/object-manager/pour_area_page.h"

#include "core/app_core.h"
#include "geometry/outlines.h"
#include "model/pour_area.h"
#include "support/cad/test_cad.h"
#include "support/harness/slowdown.h"
#include "support/host/drawing_picture.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/application_services.h"
#include "widgets/trees/multi_tree.h"

#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

// Builds a script step that clicks the enabled entry with exactly this text. When no such entry
// exists the step closes the menu, so the modal call returns and the test fails at its own checks
// instead of hanging.
ModalScript::Step ChooseMenuEntry(const QString& entry)
{
    return [entry](QWidget& window) {
        auto& menu = static_cast<QMenu&>(window);
        for (QAction* action : menu.actions())
            if (action->text() == entry && action->isEnabled()) {
                QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
                return;
            }
        menu.close();
    };
}

/// The host with the plan's outline and a line across it, and the page's window over it.
struct PourAreaSite : ApplicationServices, PourAreaPageHost {
    // Declared before the other members, since the constructor logs in and fills the drawing
    // through it and the host's CAD calls are forwarded to it.
    TestCad cad;
    ScriptedPrompts prompts;
    ApplicationServices* before = nullptr;
    PourAreaSet areas;
    bool modified = false;
    std::vector<int> drawn;

    PourAreaSite()
    {
        cad.LogIn();
        // InstallServices returns the services that were in place. They are kept here and put back
        // by the destructor, so one test's site does not stay installed for the next.
        before = InstallServices(this);
        drafter::Polyline outline;
        for (const UcPoint& p : MakeRectPolygon({-400, -400}, {6400, 4400}))
            outline.vertices.push_back({.point = p});
        cad.Db().Append(drafter::Entity{outline});
        // The line runs from y = -500 to y = 4500, 100 beyond the outline's -400 and 4400 on
        // either side, so it crosses the whole outline and splits it at x = 3000.
        cad.Db().Append(drafter::Entity{drafter::Line{{3000, -500}, {3000, 4500}}});
    }
    ~PourAreaSite() override { InstallServices(before); }

    bool IsInCadContext() override { return cad.link.inCadCommand; }
    // Runs the step at once inside a command, so its effect can be checked as soon as the click
    // returns.
    void RequestCadContext(std::function<void()> step) override { cad.InCommand(step); }

    PourAreaSet& GetPourAreas() override { return areas; }
    UcPoint GetBasePoint() const override { return {}; }
    bool IsOverCad() const override { return true; }
    bool IsModified() const override { return modified; }
    void SetModified() override { modified = true; }
    void EnableEditing(bool) override {}
    QString GetMissingForDrawing() const override { return {}; }
    std::vector<PointList> targets;
    // Records the request instead of drawing. Both vectors grow together, so drawn[i] and
    // targets[i] belong to the same call.
    void DrawRebar(PointSpan target, int pourIndex) override
    {
        drawn.push_back(pourIndex);
        targets.emplace_back(target);
    }

    void Add(PourAreaPage& page, const QString& entry)
    {
        // The script has to exist before the click, because the menu runs modally inside Click and
        // nothing after that call executes until the menu has closed.
        const ModalScript script({ChooseMenuEntry(entry)});
        Click(page, "add");
    }

    QStringList TreeTexts(PourAreaPage& page)
    {
        QStringList texts;
        for (QTreeWidgetItem* item : TreeCollectItems(*page.findChild<KtMultiTree*>(u"pourTree"_s)))
            texts << item->text(0);
        return texts;
    }

    /// The codes of the area's edges that lie on x = 3000.
    std::vector<int> JointCodes(int index)
    {
        UcCurveArray edges;
        UcArrayTemplate<int> codes;
        areas.GetArea(index)->GetEdges(edges, codes);
        std::vector<int> joint;
        // The two arrays run in parallel, one code for each edge. Both ends must be within 1 of x
        // = 3000, so the edge from (-400, -400) to (3000, -400), which only touches the line, is
        // left out.
        for (int i = 0; i < edges.GetCount(); ++i)
            if (std::abs(edges[i].start.x - 3000) < 1 && std::abs(edges[i].end.x - 3000) < 1)
                joint.push_back(codes[i]);
        return joint;
    }
};

// The fixture is itself the site, so a test passes *this to the page as its host and reads areas,
// drawn and modified directly.
struct PourAreaPageTest : testing::Test, PourAreaSite {};

/// A core of its own before the host, whose link stays the current one, to arm the repeats.
struct PourAreaRepeat : testing::Test {
    CAppCore core{RunMode::Temporary, kLocalServerIndex};
    PourAreaSite site;

    // Runs once both members are built, and the destructor body clears the pointer before either
    // is destroyed, so theCore never points at a dead core.
    PourAreaRepeat() { theCore = &core; }
    ~PourAreaRepeat() override { theCore = nullptr; }
};

TEST_F(PourAreaPageTest, TheWholeOutlineIsCutIntoTwoAreasWhoseOrderIsThePourOrder)
{
    PourAreaPage page(*this);
    Show(page);
    EXPECT_FALSE(page.findChild<QPushButton*>(u"clear"_s)->isEnabled()) << "nothing yet";
    // User input is queued before the menu entry is chosen, since the command reads it while Add
    // is still running. The point (-400, 2000) lies on the outline's left edge.
    cad.user.Click({-400, 2000}).Enter();
    Add(page, u"전체영역 지정 (분할을 위한)"_s);
    ASSERT_TRUE(areas.HasBoundary());
    EXPECT_EQ(TreeTexts(page), (QStringList{u"타설영역"_s, u"전체영역 외곽선"_s}));

    // The first click hits the line at x = 3000, and (1000, 2000) then names the left half. The
    // second cut uses (5000, 2000) for the right half.
    cad.user.Click({3000, 2000}).Enter().Click({1000, 2000}).Type(u"Y"_s);
    Add(page, u"폴리라인 선택"_s);
    ASSERT_EQ(areas.GetCount(), 1) << "an area for each add";
    cad.user.Click({3000, 2000}).Enter().Click({5000, 2000}).Type(u"Y"_s);
    Add(page, u"폴리라인 선택"_s);
    ASSERT_EQ(areas.GetCount(), 2);
    EXPECT_EQ(TreeTexts(page), (QStringList{u"타설영역"_s, u"전체영역 외곽선"_s, u"Poly1"_s, u"Poly2"_s}));
    EXPECT_LT(areas.GetArea(0)->outline.points[0].x, 3001) << "Poly1 is the left area";

    // Cleared so that the later check sees only what resetting the directions does, not the adds
    // above.
    modified = false;
    prompts.WillAnswer(Answer::Yes);
    Click(page, "resetDirections");
    EXPECT_EQ(JointCodes(0), std::vector<int>{2});
    EXPECT_EQ(JointCodes(1), std::vector<int>{-1});
    EXPECT_TRUE(modified);
    CheckLooks(page, u"pour_area_page"_s);
    auto* tree = page.findChild<KtMultiTree*>(u"pourTree"_s);
    // A path holds a one-based position for each level: 1 is the root and 2 its second child. The
    // whole outline is the first child, so "12" is the first area.
    TreeSelectItemByPath(*tree, u"12");
    page.ShowPage(true); // Poly1 alone, with its arrow into Poly2
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"pour_area_display"_s, {900, 600}, 0.1, true));

    // The order is the pour order: moving Poly1 down pours it second, and the window must save that.
    modified = false;
    TreeSelectItemByPath(*tree, u"12");
    page.UpdateButtons();
    Click(page, "down");
    EXPECT_TRUE(modified);
    EXPECT_GT(areas.GetArea(0)->outline.points[0].x, 2999) << "the right area pours first";
    // The joint's code goes with the place in the order and not with the shape: the right area had
    // -1 while second and has 2 now that it is first.
    EXPECT_EQ(JointCodes(0), std::vector<int>{2});
    EXPECT_EQ(TreeTexts(page)[3], u"Poly1"_s);

    modified = false;
    TreeSelectItemByPath(*tree, u"12");
    // The selected area is already the first one, and one step further up would put it above the
    // whole outline, so the move must change nothing.
    page.MoveSelected(-1);
    EXPECT_FALSE(modified) << "the first area stays below the whole outline";

    page.DrawRebar();
    // Tree position 2 becomes area index 0, because the whole outline takes position 1 and areas
    // are counted from zero.
    EXPECT_EQ(drawn, std::vector<int>{0});
}

TEST_F(PourAreaPageTest, TheOutlineCannotGoWithOnlySomeOfTheAreas)
{
    areas.boundary.points = MakeRectPolygon({-400, -400}, {6400, 4400});
    areas.AddArea(MakeRectPolygon({-400, -400}, {3000, 4400}));
    areas.AddArea(MakeRectPolygon({3000, -400}, {6400, 4400}));
    PourAreaPage page(*this);
    Show(page);
    auto* tree = page.findChild<KtMultiTree*>(u"pourTree"_s);
    // Starts from an empty selection, as setSelected adds to what is already selected. The outline
    // and one of the two areas are then chosen together.
    tree->clearSelection();
    TreeFindItemByPath(*tree, u"11")->setSelected(true);
    TreeFindItemByPath(*tree, u"12")->setSelected(true);
    page.UpdateButtons();
    Click(page, "delete");
    EXPECT_EQ(areas.GetCount(), 2);
    EXPECT_EQ(prompts.Texts(), QStringList{u"전체 외곽선은 단독 또는 타설영역 일부분과 함께 삭제할 수 없습니다."_s});

    prompts.WillAnswer(Answer::Yes);
    Click(page, "clear");
    // The two texts are the earlier refusal and one question from clear.
    EXPECT_EQ(prompts.Texts().size(), 2) << "asked once, not again for the delete";
    EXPECT_TRUE(areas.IsEmpty());
    EXPECT_FALSE(areas.HasBoundary());
    EXPECT_EQ(TreeTexts(page), (QStringList{u"타설영역"_s, u"전체"_s}));
}

TEST_F(PourAreaPageTest, AWholeOutlineThatIsTheOnlyAreaDrawsTheRebarWithinThatOutline)
{
    PourAreaPage page(*this);
    Show(page);
    cad.user.Click({-400, 2000}).Enter();
    Add(page, u"단일 타설영역 추가"_s);
    ASSERT_EQ(areas.GetCount(), 1);
    ASSERT_TRUE(areas.IsSingleWholeArea());
    EXPECT_EQ(TreeTexts(page)[1], u"전체"_s);

    modified = false;
    TreeSelectItemByPath(*page.findChild<KtMultiTree*>(u"pourTree"_s), u"11");
    page.UpdateButtons();
    Click(page, "draw");
    ASSERT_EQ(targets.size(), 1u);
    // The request carries -1 and not 0, although the set counts one area: an area that is the
    // whole outline has no place in a pour order.
    EXPECT_EQ(drawn, std::vector<int>{-1});
    EXPECT_EQ(targets.front(), areas.boundary.points) << "with no second outline, within the whole one";
}

TEST_F(PourAreaRepeat, AnAreaCutFromTheOutlineLeavesTheSameAddForTheNextEnterInTheHost)
{
    PourAreaPage page(site);
    Show(page);
    site.cad.user.Click({-400, 2000}).Enter();
    site.Add(page, u"전체영역 지정 (분할을 위한)"_s);
    EXPECT_FALSE(core.GetLink().RunDeferredCommand()) << "the whole outline is set once";

    site.cad.user.Click({3000, 2000}).Enter().Click({1000, 2000}).Type(u"Y"_s);
    site.Add(page, u"폴리라인 선택"_s);
    ASSERT_EQ(site.areas.GetCount(), 1);
    // Waits twice the rearm delay, stretched for slow machines, so that a repeat that started by
    // itself would have added its area by now.
    QTest::qWait(Stretched(2 * CAppCore::kRearmDelayMs));
    EXPECT_EQ(site.areas.GetCount(), 1) << "the repeat waits for Enter";

    // The picks for the second cut are queued first. No menu script is needed, because the
    // deferred command runs the same add without opening the menu.
    site.cad.user.Click({3000, 2000}).Enter().Click({5000, 2000}).Type(u"Y"_s);
    bool repeated = false;
    site.cad.InCommand([&] { repeated = core.GetLink().RunDeferredCommand(); });
    EXPECT_TRUE(repeated);
    EXPECT_EQ(site.areas.GetCount(), 2) << "Enter cuts the next area the same way";
}

} // namespace
} // namespace kestrane
