// A framing plan that another program wrote, from KESTRANE_FRAMING_PLAN, opened as the user's drawing and
// recognised with clicks and keys on the real windows of the host, the plug-in and the main program: the
// sample site's column and girder types, the girders' scan colour set to the plan's on the member manager's
// automatic scan, and the floor that the manager saves read back.
#include "roads/road_user.h"
#include "roads/sample_site.h"

#include "members/column/column_kind.h"
#include "members/girder/rb_girder.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/qo_object.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <map>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

/// The floor that the palette opens on, "2F".
constexpr int kFloor = 2;
/// A window round the plan, which lies within (-200, -200) and (29000, 21800), typed as the user types it.
const QString kPlanCorner = u"-1000,-1000"_s;
const QString kPlanOtherCorner = u"30000,23000"_s;
const QString kColorTitle = u"Select Color"_s;

/// The colour button "부재인식 색상" on the girder page that the automatic scan opens on.
constexpr Spot kScanColorButton{408, 306};
/// Yellow, colour 2, the second of the colour dialog's standard colours.
constexpr Spot kYellow{59, 51};

struct StoredFloor {
    int columns = 0;
    std::map<QString, int> girders;
    int chains = 0;
};

StoredFloor ReadFloor(const QString& site)
{
    RegisterColumnKind();
    RegisterGirderKind();
    StoredFloor stored;
    const std::unique_ptr<BuildingObject> building = LoadFirstBuilding(site);
    FloorObject* floor = building ? building->GetOrLoadFloor(kFloor) : nullptr;
    if (!floor)
        return stored;
    MemberList columns;
    stored.columns = floor->GetMembersOfKind(columns, MemberKind::Column);
    MemberList girders;
    floor->GetMembersOfKind(girders, MemberKind::Girder);
    for (const QoObject* girder : girders)
        ++stored.girders[girder->GetName()];
    for (int i = 0; i < floor->GetRbObjectCount(); ++i)
        stored.chains += floor->GetRbObject(i)->GetKind() == MemberKind::Girder ? 1 : 0;
    return stored;
}

class FramingPlanRoad : public RoadTest {
protected:
    void SetUp() override
    {
        const QString plan = qEnvironmentVariable("KESTRANE_FRAMING_PLAN");
        if (plan.isEmpty() || !QFileInfo::exists(plan))
            GTEST_SKIP() << "KESTRANE_FRAMING_PLAN names no drawing";
        // The user's own drawing, where the sample site keeps its drawings.
        ASSERT_TRUE(QFile::remove(desk_.Plan()) && QFile::copy(plan, desk_.Plan()));
        StartOnSampleSite();
    }

    /// The automatic scan of the open manager over a window round the plan, with the scan colour set to
    /// yellow, the plan's, in the colour dialog first when asked: the plan's lines, marks and column
    /// outlines are all yellow.
    void ScanWithColor(const QString& manager, bool yellow)
    {
        Click(manager, manager::kScan);
        ASSERT_TRUE(desk_.AwaitShown(kScanTitle, kStepLimitMs));
        if (yellow) {
            Click(kScanTitle, kScanColorButton);
            ASSERT_TRUE(desk_.AwaitShown(kColorTitle, kStepLimitMs));
            Click(kColorTitle, kYellow);
            Picture(u"framing-scan-color"_s, kColorTitle);
            ASSERT_TRUE(desk_.Keys(kColorTitle, {u"Return"_s}));
            ASSERT_TRUE(desk_.AwaitGone(kColorTitle, kStepLimitMs));
        }
        Confirm(kScanTitle);
        QThread::msleep(kPromptMs);
        Type(kPlanCorner);
        Type(kPlanOtherCorner);
        ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Return"_s}));
        ASSERT_TRUE(desk_.AwaitShown(manager, kStepLimitMs));
    }
};

TEST_F(FramingPlanRoad, GivesTwentyColumnsAndThirtyOneGirdersInNineChainsWithTheGirdersScanColourSet)
{
    Choose(u"기둥 관리"_s, kColumnManagerTitle);
    ScanWithColor(kColumnManagerTitle, false);
    MakeRebar(kColumnManagerTitle);
    CloseManager(kColumnManagerTitle);

    Choose(u"보 관리"_s, kGirderManagerTitle);
    ScanWithColor(kGirderManagerTitle, true);
    Picture(u"framing-girders"_s, kGirderManagerTitle);
    MakeRebar(kGirderManagerTitle);
    CloseManager(kGirderManagerTitle);

    const StoredFloor stored = ReadFloor(desk_.Site());
    EXPECT_EQ(stored.columns, 20);
    EXPECT_EQ(stored.girders, (std::map<QString, int>{{u"G1"_s, 16}, {u"G2"_s, 15}}));
    EXPECT_EQ(stored.chains, 9);
}

} // namespace
} // namespace kestrane::test
