// The slab step of the walkthrough, as a detailer walks it on the sample site with clicks and keys on the
// real host, plug-in and main program: the plan's columns and girders recognised, the six panels between the
// girders made regions of the sample's slab type S1 in the slab window, and their top bars drawn as plans
// beside the framing plan. Its pictures are the walkthrough's.
#include "members/slab/qo_4slab.h"
#include "members/slab/slab_kind.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "roads/road_user.h"
#include "roads/sample_site.h"
#include "support/harness/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// Two corners of a window round the framing plan, its columns and girders.
const QString kPlanCorner = u"-1000,-1000"_s;
const QString kPlanOtherCorner = u"22600,13000"_s;
/// Where the plans go: right of the framing plan.
const QString kPlansPoint = u"40000,0"_s;

/// The sample's floor that the palette opens on.
constexpr int kSampleFloor = 2;
constexpr int kSamplePanels = 6;

/// The texts of the saved drawing's plan titles, read with ezdxf, sorted.
QStringList ReadPlanTitles(const QString& drawing)
{
    const QString script = uR"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print("\n".join(sorted(t.dxf.text for t in doc.modelspace().query("TEXT") if t.dxf.text.endswith("근"))))
)"_s;
    QProcess reader;
    reader.start(PythonPath(), {u"-c"_s, script, drawing});
    if (!reader.waitForFinished(kStepLimitMs) || reader.exitCode() != 0)
        return {u"unread: "_s + QString::fromUtf8(reader.readAllStandardError())};
    return QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

class SlabWalk : public RoadTest {
protected:
    void SetUp() override { StartOnSampleSite(); }

    void TearDown() override
    {
        RoadTest::TearDown();
        // The walk saves the floor and the plan: the next test copies the sample site afresh.
        QDir(QFileInfo(desk_.Plan()).path()).removeRecursively();
        QDir(SampleSiteFolder()).removeRecursively();
    }
};

TEST_F(SlabWalk, ThePanelsOfTheSamplePlanGetTheirTopBarPlans)
{
    // The supports: the plan's columns and girders, recognised and saved with the floor.
    for (const QString& manager : {u"기둥 관리"_s, u"보 관리"_s}) {
        const QString title = manager == u"기둥 관리"_s ? kColumnManagerTitle : kGirderManagerTitle;
        Choose(manager, title);
        ScanPlan(title);
        CloseManager(title);
        ASSERT_FALSE(HasFatalFailure());
    }

    Choose(kSlabCommand, kSlabWindowTitle);
    ASSERT_FALSE(HasFatalFailure());
    Click(kSlabWindowTitle, slab::kRegionTab);
    Click(kSlabWindowTitle, slab::kAutoScan);
    AwaitPrompt();
    Type(kPlanCorner);
    Type(kPlanOtherCorner);
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Return"_s}));
    ASSERT_TRUE(desk_.AwaitShown(kSlabWindowTitle, kStepLimitMs));
    Picture(u"slab-scanned"_s, kSlabWindowTitle);
    Click(kSlabWindowTitle, slab::kFixedMark);
    Click(kSlabWindowTitle, slab::kMultiDrag);
    AwaitPrompt();
    Type(u"1000,3000"_s);
    Type(u"20600,3000"_s);
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Return"_s}));
    AwaitPrompt();
    Type(u"1000,9000"_s);
    Type(u"20600,9000"_s);
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Escape"_s}));
    Picture(u"slab-dragged"_s, kSlabWindowTitle);
    // Out of the scan mode the page lists the regions.
    Click(kSlabWindowTitle, slab::kScanMode);
    Picture(u"11-slab-regions"_s, kSlabWindowTitle);
    // Drawn from what the floor holds: the regions are applied first.
    Click(kSlabWindowTitle, slab::kApply);
    Click(kSlabWindowTitle, slab::kPourTab);
    // "배근도 작도" stays off until the save has gone through.
    ASSERT_TRUE(WaitUntil(
        [&] {
            Click(kSlabWindowTitle, slab::kDrawRebar);
            Click(kSlabWindowTitle, slab::kTopPlan);
            return desk_.AwaitShown(kDrawingTitle, kChooseMs);
        },
        kStepLimitMs));
    Picture(u"12-slab-sheet"_s, kDrawingTitle);
    Confirm(kDrawingTitle);
    AwaitPrompt();
    Type(kPlansPoint);
    // The plans are drawn under a progress window, which goes when they stand.
    ASSERT_TRUE(desk_.AwaitGone(kProgressTitle, kStepLimitMs));
    Click(kSlabWindowTitle, slab::kEnd);
    ASSERT_TRUE(desk_.AwaitGone(kSlabWindowTitle, kStepLimitMs));
    ASSERT_TRUE(desk_.AwaitShown(kCommandsOn, kStepLimitMs));
    Type(u"ZOOM"_s);
    Type(u"E"_s);
    desk_.Picture(u"slab-plans-all"_s);
    Type(u"ZOOM"_s);
    Type(u"W"_s);
    Type(u"39000,-16000"_s);
    Type(u"92000,2000"_s);
    desk_.Picture(u"13-slab-plans"_s);

    // The floor file holds the six regions of S1, and the saved drawing the plans of its top bars.
    RegisterFourEdgeSlabKind();
    const auto building = LoadFirstBuilding(SampleSiteFolder());
    ASSERT_NE(building, nullptr);
    FloorObject* floor = building->GetOrLoadFloor(kSampleFloor);
    ASSERT_NE(floor, nullptr);
    if (floor->GetMemberCount() == 0) {
        ASSERT_TRUE(floor->Load().IsOk());
    }
    MemberList slabs;
    floor->GetMembersOfKind(slabs, MemberKind::FourEdgeSlab);
    ASSERT_EQ(slabs.GetCount(), 1);
    const Qo4Slab& slab = *static_cast<const Qo4Slab*>(slabs[0]);
    ASSERT_EQ(slab.GetCount(), kSamplePanels);
    for (int i = 0; i < slab.GetCount(); ++i)
        EXPECT_EQ(slab[i]->typeMark, u"S1"_s);
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"ctrl+s"_s}));
    ASSERT_TRUE(desk_.AwaitShown(u"plan.dxf - Drafter"_s, kStepLimitMs)) << "the drawing is saved";
    const QStringList titles = ReadPlanTitles(desk_.Plan());
    EXPECT_TRUE(titles.contains(u"단변 상부근"_s)) << titles.join(u", "_s).toStdString();
    EXPECT_TRUE(titles.contains(u"장변 상부근"_s)) << titles.join(u", "_s).toStdString();
}

} // namespace
} // namespace kestrane::test
