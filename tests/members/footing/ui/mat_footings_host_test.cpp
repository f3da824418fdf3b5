// The members that a mat holds, added through the mat window's pages over the real host: isolated footings
// recognised by the footings page's automatic scan, with its sheet of the template footing and the scan
// options, and checked against the schedule; a pit by its box, which takes its region's floor and thickness;
// a tower-crane footing, which takes the mat's strength.
#include "cadlink/region_input.h"
#include "core/app_core.h"
#include "dialogs/object-manager/member_db_check_window.h"
#include "host/database/database.h"
#include "members/footing/drawn_footings.h"
#include "members/footing/footing_fixture.h"
#include "members/footing/qo_iso.h"
#include "members/footing/qo_pit.h"
#include "members/footing/qo_tow.h"
#include "members/footing/ui/footing_sheets.h"
#include "members/mat/mat_kinds.h"
#include "members/mat/ui/footing_pages.h"
#include "members/mat/ui/mat_in_host.h"
#include "members/mat/ui/mat_window.h"
#include "members/mat/ui/mat_window_commands.h"
#include "members/mat/ui/polygon_pages.h"
#include "model/member_drawing.h"
#include "model/member_scan_report.h"
#include "plugin/cad/ids.h"
#include "settings/drawing/drawing_environment.h"
#include "support/cad/test_cad.h"
#include "support/harness/slowdown.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "support/widgets/english_shown.h"
#include "support/widgets/korean_desktop.h"
#include "widgets/application_services.h"
#include "widgets/grid/grid.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using test::ModalScript;

constexpr int kWaitMs = 10000;
/// Lets the sheet that an add opens once the host's command has ended come and go.
constexpr int kSettleRounds = 20;

/// The mat window of MAT1 open over the host.
struct MatOverHost : MatBesideHost {
    CRbFootSlabSub5Dlg* page = nullptr;

    /// `beforeOpening` sets the floor up before the window takes in the floor's members.
    explicit MatOverHost(const std::function<void(MatOverHost&)>& beforeOpening = {})
    {
        RegisterFootingEditor();
        mat->SetFloor(FootingSite::kFloor);
        if (beforeOpening)
            beforeOpening(*this);
        OpenOverHost();
        window->ShowPage(MatPage::IsoFootings);
        page = dynamic_cast<CRbFootSlabSub5Dlg*>(window->GetPage(MatPage::IsoFootings));
    }

    /// A script that keeps the page captions of the member's sheet and accepts it.
    static ModalScript AcceptSheet(QStringList& captions)
    {
        return ModalScript({[&captions](QWidget& sheet) {
            for (QTreeWidget* tree : sheet.findChildren<QTreeWidget*>()) {
                for (QTreeWidgetItemIterator item(tree); *item; ++item)
                    captions << (*item)->text(0);
            }
            static_cast<QDialog&>(sheet).accept();
        }});
    }

    AttachedMemberPage& Page(MatPage which)
    {
        return *dynamic_cast<AttachedMemberPage*>(window->GetPage(which));
    }

    /// Two corners of a box and Enter for the offered mark, then the member's sheet, whose page captions
    /// are answered, accepted.
    QStringList AddByBox(MatPage which, const UcPoint& a, const UcPoint& b)
    {
        QStringList captions;
        const ModalScript script = AcceptSheet(captions);
        AttachedMemberPage& members = Page(which);
        cad.user.Click(a).Click(b).Enter();
        cad.InCommand([&] { members.AddInHost(static_cast<int>(RegionMethod::Rectangle)); });
        for (int i = 0; i < kSettleRounds; ++i) {
            cad.Settle();
            QCoreApplication::processEvents();
        }
        return captions;
    }

    /// "자동스캔" accepted as it opens, then a window over the whole mat; waits until the list shows what the
    /// scan found.
    void Scan()
    {
        const std::size_t before = window->EditMat().isoFootings.size();
        const ModalScript script({[](QWidget& window) {
                                      auto& menu = static_cast<QMenu&>(window);
                                      for (QAction* action : menu.actions()) {
                                          if (action->text() == u"Auto &Scan ..."_s)
                                              QTest::mouseClick(&menu, Qt::LeftButton, {},
                                                                menu.actionGeometry(action).center());
                                      }
                                  },
                                  [](QWidget& sheet) {
                                      EXPECT_EQ(sheet.windowTitle(), u"자동스캔"_s);
                                      static_cast<QDialog&>(sheet).accept();
                                  }});
        cad.user.Click({-500, -500}).Click({12500, 8900}).Enter();
        page->ShowAddMenu();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return window->EditMat().isoFootings.size() > before && window->isEnabled(); },
            test::Stretched(kWaitMs)));
        cad.Settle();
    }
};

TEST(IsoAutoScanInHost, TheScanTakesTheFootingRoundItsMarkAndTheCheckListsOnlyOneOfAnotherSize)
{
    MatOverHost host;
    test::DrawIsoFooting(host.cad.Db(), 1000, 1000, 2000, 1500);
    host.Scan();
    const auto& footings = host.window->EditMat().isoFootings;
    ASSERT_EQ(footings.size(), 1u);
    const QoISO& right = *footings.front();
    EXPECT_EQ(right.GetName(), u"F1"_s);
    EXPECT_EQ(right.GetTopLevel(), 0);
    EXPECT_EQ(right.GetBottomLevel(), -1000) << "the template's height 0 takes the type's depth";
    KtGridCtrl& grid = host.page->Grid();
    EXPECT_EQ(grid.GetItemText(1, 0), u"1"_s);
    EXPECT_EQ(grid.GetItemText(1, 1), u"F1"_s);
    EXPECT_EQ(grid.GetItemText(1, 2), u"1000"_s);
    EXPECT_TRUE(host.window->IsModified());

    host.page->CheckMembers(host.page->GetMembers());
    EXPECT_FALSE(CObjectXDBChkDlg::GetOpen());
    EXPECT_EQ(host.prompts.Texts().back(), u"Ok."_s);

    // Ten millimetres long: recognised, but not of the schedule's size; the first is not taken twice.
    test::DrawIsoFooting(host.cad.Db(), 6000, 1000, 2010, 1500);
    host.Scan();
    ASSERT_EQ(footings.size(), 2u);
    // The page and the command line say what the scan found, and why the first mark made nothing new.
    const QString summary = u"자동인식 - 독립기초: 부호 2개, 외곽선 2개에서 독립기초 1개를 만들었습니다."_s;
    const auto* note = test::Find<QLabel>(*host.page, "note");
    ASSERT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().startsWith(summary + u" 부재를 만들지 못한 부호 1개"_s))
        << note->text().toStdString();
    EXPECT_TRUE(host.cad.printed.contains(summary)) << host.cad.printed.toStdString();
    EXPECT_TRUE(host.cad.printed.contains(u"  F1 ("_s) &&
                host.cad.printed.contains(DescribeScanRefusal(ScanRefusal::OnExistingMember)))
        << host.cad.printed.toStdString();
    QoISO* wrong = footings.back().get();
    EXPECT_NEAR(wrong->GetMidPoint().x, 7005, 1e-6);
    host.page->CheckMembers(host.page->GetMembers());
    const CObjectXDBChkDlg* check = CObjectXDBChkDlg::GetOpen();
    ASSERT_TRUE(check);
    EXPECT_EQ(check->GetMembers(), MemberList({static_cast<QoObject*>(wrong)}));
    EXPECT_EQ(check->Grid().GetItemText(1, 2), u"1500 x 2000"_s);
    EXPECT_TRUE(host.window->IsModified());
    CObjectXDBChkDlg::CloseWindow();
}

TEST(IsoAutoScanInHost, TheAddMenuReadsKoreanOnAKoreanDesktop)
{
    const test::KoreanDesktop korean;
    MatOverHost host;
    QStringList entries;
    const ModalScript script({[&entries](QWidget& window) {
        auto& menu = static_cast<QMenu&>(window);
        for (const QAction* action : menu.actions()) {
            if (!action->isSeparator())
                entries << action->text();
        }
        test::CheckLooks(menu, u"iso_add_menu_korean"_s);
        menu.close();
    }});
    host.page->ShowAddMenu();
    EXPECT_TRUE(entries.contains(u"자동스캔(&S) ..."_s)) << entries.join(u" / "_s).toStdString();
    // "Box" is the word of the menu's own Korean entries, "2P Box영역 입력".
    for (const QString& entry : entries)
        EXPECT_FALSE(test::HoldsEnglish(entry, {u"Box"_s})) << entry.toStdString();
}

TEST(IsoCheckInHost, TheCheckRecoloursADrawnFootingThatFailsWithTheFailureColourAndOneThatPassesWithItsKinds)
{
    QoISO* right = nullptr;
    QoISO* wrong = nullptr;
    MatOverHost host([&](MatOverHost& site) {
        FloorObject& floor = site.fixture.GetFloor();
        const auto add = [&](const PointList& outline) {
            auto footing = std::make_unique<QoISO>();
            footing->SetFloor(FootingSite::kFloor);
            footing->SetName(u"F1"_s);
            footing->SetBottomLevel(-1000);
            footing->SetFromPolygon(outline);
            footing->OrientToType();
            return static_cast<QoISO*>(floor.AddMember(std::move(footing)));
        };
        right = add(FootingSite::Box(1000, 1000, 3000, 2500));
        wrong = add(FootingSite::Box(6000, 1000, 8010, 2500));
        // The member manager's drawing: each footing becomes a hatch of its kind's colour, linked to it.
        ASSERT_TRUE(site.cad.FromCommand([&] {
            return DrawFloorMembers(site.cad.link, floor, MemberKind::IsolatedFooting,
                                    GetDrawnMembers(floor, MemberKind::IsolatedFooting));
        }));
    });
    ASSERT_FALSE(right->GetEntityHandle().IsNone());
    ASSERT_FALSE(wrong->GetEntityHandle().IsNone());
    const auto& footings = host.window->EditMat().isoFootings;
    ASSERT_EQ(footings.size(), 2u) << "the mat takes in the floor's footings with their hatches";

    const DrawingEnvironment& environment = GetDrawingEnvironment();
    const int passColour = environment.GetEntColor(EntClass::Member, MemberKind::IsolatedFooting);
    const int failColour = environment.GetEntColor(EntClass::Member, static_cast<MemberKind>(100));
    ASSERT_NE(passColour, failColour);
    const auto colourOf = [&](const QoISO* footing) {
        const drafter::Entity* hatch = host.cad.Db().Find(ToObjectId(footing->GetEntityHandle()));
        return hatch ? hatch->properties.color : -1;
    };
    EXPECT_EQ(colourOf(wrong), passColour) << "drawn in its kind's colour";

    host.page->CheckMembers(host.page->GetMembers());
    host.cad.Settle();
    EXPECT_EQ(colourOf(wrong), failColour) << "\"SIZE 오류\": recoloured as failed";
    EXPECT_EQ(colourOf(right), passColour);
    const CObjectXDBChkDlg* check = CObjectXDBChkDlg::GetOpen();
    ASSERT_TRUE(check);
    ASSERT_EQ(check->GetMembers().GetCount(), 1);
    EXPECT_EQ(check->GetMembers()[0]->GetId(), wrong->GetId());
    EXPECT_TRUE(host.window->IsModified());
}

TEST(MatMembersInHost, APitTakesItsRegionsFloorAndThicknessAndATowerFootingTheMatsStrength)
{
    MatOverHost host;
    QoFSlab& mat = host.window->EditMat();
    mat.SetFck(30);

    const QStringList pitPages = host.AddByBox(MatPage::Pits, {1000, 1000}, {3000, 2500});
    ASSERT_EQ(mat.pits.size(), 1u);
    const QoPIT& pit = *mat.pits.front();
    EXPECT_EQ(pit.GetName(), u"P1"_s);
    EXPECT_EQ(pit.GetFloor(), FootingSite::kFloor);
    EXPECT_EQ(pit.GetTopLevel(), 0);
    EXPECT_EQ(pit.GetBottomLevel(), -800) << "the thickness of MAT1";
    EXPECT_EQ(pitPages, (QStringList{u"구조물"_s, u"부재속성"_s}))
        << "a new member's sheet has no rebar pages";
    {
        QStringList captions;
        const ModalScript script = MatOverHost::AcceptSheet(captions);
        host.Page(MatPage::Pits).EditProperties();
        EXPECT_EQ(captions, (QStringList{u"구조물"_s, u"부재속성"_s, u"철근배근"_s, u"기초보강"_s}))
            << "inside the mat window only the pit's opening bars";
    }

    host.AddByBox(MatPage::Towers, {6000, 2000}, {8000, 4000});
    ASSERT_EQ(mat.towers.size(), 1u);
    const QoTOW& tower = *mat.towers.front();
    EXPECT_EQ(tower.GetOwnFck(), 30);
    EXPECT_EQ(tower.GetTopLevel(), 0);
    EXPECT_EQ(tower.GetBottomLevel(), -2000);
}

} // namespace
} // namespace kestrane
