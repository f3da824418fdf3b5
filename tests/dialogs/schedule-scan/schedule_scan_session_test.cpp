#include "dialogs/schedule-scan/schedule_scan_session.h"
#include "dialogs/schedule-scan/schedule_scan_wizard.h"
#include "dialogs/member-settings/lists/girder/girder_list_pages.h"
#include "dialogs/member-settings/lists/member_list_page.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "model/building_object.h"
#include "platform/strings.h"
#include "schedule/member_schedules.h"
#include "support/cad/test_cad.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"

#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

FloorSet Floors(int first, int last)
{
    FloorSet floors;
    floors.SetRange(first, last);
    return floors;
}

MbColumnType Column(const QString& mark, int first, int last, int size)
{
    MbColumnType type;
    type.Reset(mark, first);
    type.floors = Floors(first, last);
    type.sizeX = type.sizeY = size;
    return type;
}

SourceCell CellAt(double left, double top, double right, double bottom)
{
    return {.range = {}, .bounds = {{left, top, 0}, {right, bottom, 0}}};
}

class ScheduleScanSessionTest : public testing::Test {
protected:
    ScheduleScanSessionTest() { RegisterGirderListPages(); }

    TestSite site;
    BuildingObject& building = site.GetBuilding();
    MemberSchedules& target = GetSchedules(building.settings);
    ScriptedPrompts prompts;

    MemberSchedules& Scratch(ScheduleScanSession& session) { return GetSchedules(session.Scratch().settings); }
};

TEST_F(ScheduleScanSessionTest, AnExistingNameIsOverwrittenOrKeptInTheScratchList)
{
    for (const DuplicatePolicy policy : {DuplicatePolicy::Overwrite, DuplicatePolicy::KeepExisting}) {
        target.columns.Clear();
        target.columns.AddCopy(Column(u"C1"_s, 1, 3, 500));
        ScheduleScanSession session(MemberKind::Column, 0, building);
        Scratch(session).columns.AddCopy(Column(u"c1"_s, 1, 3, 800));
        Scratch(session).columns.AddCopy(Column(u"C1"_s, 4, 5, 700));

        const TransferResult result = session.Transfer(policy);
        EXPECT_FALSE(result.refused);
        ASSERT_EQ(target.columns.GetCount(), 2);
        EXPECT_EQ(target.columns[1].floors, Floors(4, 5));
        const bool overwrite = policy == DuplicatePolicy::Overwrite;
        EXPECT_EQ(target.columns[0].sizeX, overwrite ? 800 : 500);
        ASSERT_EQ(session.GetScannedCount(), overwrite ? 0 : 1);
        if (!overwrite) {
            EXPECT_EQ(session.GetScanned(0)->mark, u"c1"_s);
        }
    }
}

TEST_F(ScheduleScanSessionTest, AFootingIsFoundByItsTrimmedMarkInAnyCase)
{
    MbFootType existing;
    existing.Reset(FootingKind::Isolated);
    existing.mark = u"F1 "_s;
    existing.lx = 1000;
    target.isolatedFootings.AddCopy(existing);
    ScheduleScanSession session(MemberKind::IsolatedFooting, 0, building);
    MbFootType scanned = existing;
    scanned.mark = u"f1"_s;
    scanned.lx = 2400;
    Scratch(session).isolatedFootings.AddCopy(scanned);
    session.Transfer(DuplicatePolicy::Overwrite);
    ASSERT_EQ(target.isolatedFootings.GetCount(), 1);
    EXPECT_EQ(target.isolatedFootings[0].lx, 2400);
}

TEST_F(ScheduleScanSessionTest, RefusedTransfersChangeNothing)
{
    {
        ScheduleScanSession session(MemberKind::Wall, 0, building);
        MbWallType wall;
        wall.Reset(u" "_s);
        Scratch(session).walls.AddCopy(wall);
        const int before = target.walls.GetCount();
        const TransferResult result = session.Transfer(DuplicatePolicy::Overwrite);
        EXPECT_TRUE(result.refused);
        EXPECT_EQ(result.message, GetMessageText(Message::MemberWithoutMark));
        EXPECT_EQ(target.walls.GetCount(), before);
        EXPECT_EQ(session.GetScannedCount(), 1);
    }
    {
        ScheduleScanSession session(MemberKind::Slab, 0, building);
        MbSlabType slab;
        slab.InitNew(u"S1"_s);
        slab.letter = u'Z';
        Scratch(session).slabs.AddCopy(slab);
        const TransferResult result = session.Transfer(DuplicatePolicy::Overwrite);
        EXPECT_TRUE(result.refused);
        EXPECT_EQ(result.message, GetMessageText(Message::SlabTypeUnset));
        EXPECT_EQ(session.GetScannedCount(), 1);
    }
}

TEST_F(ScheduleScanSessionTest, AGirderWithBarsOfNoStandardSizeStaysInTheScratchList)
{
    ScheduleScanSession session(MemberKind::Girder, 0, building);
    MbGirderType good;
    good.Reset(u"G1"_s, 1);
    good.scannedTotals.emplace();
    MbGirderType odd = good;
    odd.mark = u"G2"_s;
    odd.stirrupBar.diameter = 11;
    Scratch(session).girders.AddCopy(good);
    Scratch(session).girders.AddCopy(odd);
    for (const DuplicatePolicy policy : {DuplicatePolicy::Overwrite, DuplicatePolicy::KeepExisting}) {
        const TransferResult result = session.Transfer(policy);
        EXPECT_EQ(result.message, GetMessageText(Message::InvalidBarSize));
        ASSERT_EQ(session.GetScannedCount(), 1);
        EXPECT_EQ(session.GetScanned(0)->mark, u"G2"_s);
    }
    ASSERT_NE(target.girders.FindMark(u"G1"), nullptr);
    EXPECT_EQ(target.girders.FindMark(u"G2"), nullptr);
    EXPECT_FALSE(target.girders.FindMark(u"G1")->scannedTotals);
}

TEST_F(ScheduleScanSessionTest, MarksAndRegionsAreChecked)
{
    ScheduleScanSession session(MemberKind::Column, 0, building);
    MbColumnList& columns = Scratch(session).columns;
    for (const auto& [mark, cell] :
         {std::pair{u"C1"_s, CellAt(0, 100, 100, 0)}, {u"W1"_s, CellAt(100, 100, 200, 0)},
          {u"G1"_s, CellAt(0, 100, 100, 0)}}) {
        MbColumnType type = Column(mark, 1, 1, 500);
        type.sourceCells.Add(cell);
        columns.AddCopy(type);
    }
    EXPECT_EQ(session.CountBadMarks(), 2);
    // Side by side, and on the same cell: no overlap.
    EXPECT_FALSE(session.HasOverlappingRegions());
    MbColumnType across = Column(u"C9"_s, 1, 1, 500);
    across.sourceCells.Add(CellAt(50, 150, 150, 50));
    columns.AddCopy(across);
    EXPECT_TRUE(session.HasOverlappingRegions());
}

TEST_F(ScheduleScanSessionTest, AWizardWhoseTypesCannotBeSentStaysOpenWithThem)
{
    UcCadLink link;
    auto session = std::make_unique<ScheduleScanSession>(MemberKind::Wall, 0, building);
    MbWallType wall;
    wall.Reset(QString());
    GetSchedules(session->Scratch().settings).walls.AddCopy(wall);
    CSetMbListScanDlg wizard(std::move(session), link, {.kind = MemberKind::Wall, .target = &building});
    wizard.show();
    prompts.WillAnswer(Answer::Yes);
    wizard.reject();
    EXPECT_TRUE(wizard.isVisible());
    EXPECT_EQ(wizard.Session().GetScannedCount(), 1);
    EXPECT_TRUE(prompts.Texts().contains(GetMessageText(Message::MemberWithoutMark)));
}

TEST_F(ScheduleScanSessionTest, ASelectionThatIsNoTableChangesNothingAndSaysSo)
{
    test::TestCad cad;
    cad.Add(drafter::Line{{0, 0, 0}, {1000, 0, 0}});
    cad.Add(drafter::Text{.text = u"G1"_s, .position = {100, 100, 0}, .height = 100});
    const int before = target.girders.GetCount();
    cad.user.Click({-500, -500}).Click({2000, 1000});
    CSetMbListScanDlg* wizard = cad.FromCommand([&] {
        return OpenMbListScan({.kind = MemberKind::Girder, .mode = 0, .target = &building}, cad.link);
    });
    EXPECT_EQ(wizard, nullptr);
    EXPECT_EQ(target.girders.GetCount(), before);
    EXPECT_FALSE(prompts.Texts().isEmpty());
}

TEST_F(ScheduleScanSessionTest, TheWizardShowsTheScannedTypesOnTheListPage)
{
    UcCadLink link;
    auto session = std::make_unique<ScheduleScanSession>(MemberKind::Girder, 0, building);
    MbGirderType type;
    type.Reset(u"G1"_s, 1);
    GetSchedules(session->Scratch().settings).girders.AddCopy(type);
    CSetMbListScanDlg wizard(std::move(session), link, {.kind = MemberKind::Girder, .target = &building});
    wizard.resize(1000, 700);
    wizard.show();
    ASSERT_NE(wizard.Page(), nullptr);
    EXPECT_EQ(wizard.Page()->TypeCountOfList(), 1);
    const QString folder = QProcessEnvironment::systemEnvironment().value(u"KESTRANE_SCREENSHOTS"_s);
    if (!folder.isEmpty())
        wizard.grab().save(folder + u"/schedule-scan-wizard.png"_s);
    wizard.TransferToDB();
    EXPECT_NE(target.girders.FindMark(u"G1"), nullptr);
    EXPECT_EQ(wizard.Page()->TypeCountOfList(), 0);
}

} // namespace
} // namespace kestrane
