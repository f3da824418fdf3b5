// The first step of the road as a new user walks it, with clicks and keys on the real windows of the host, the
// plug-in and the main program: the girder schedule that the sample site's plan carries scanned into the
// building's girder list, through the member lists of the building settings, the scan's gallery, a window
// typed round the schedule on the host's command line and the scan's wizard.
#include "roads/drawn_girders.h"
#include "roads/road_user.h"
#include "roads/sample_site.h"

#include "model/building_object.h"
#include "schedule/girder_list.h"
#include "schedule/member_schedules.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrane::test {
namespace {

using namespace Qt::StringLiterals;

const QString kSettingsTitle = u"DB설정"_s;
const QString kGalleryTitle = u"일람표 스캔"_s;
const QString kWizardTitle = u"부재일람표 스캔 \\(보\\)"_s;
const QString kQuestionTitle = u"Kestrane"_s;

namespace lists {
// "보" under "부재일람" in the tree of the building settings, which open on the footing list.
constexpr Spot kGirderNode{82, 128};
constexpr Spot kClear{279, 725};
constexpr Spot kScan{308, 753};
} // namespace lists

namespace wizard {
constexpr Spot kTransfer{972, 707};
} // namespace wizard

QString Point(const UcPoint& point)
{
    return u"%1,%2"_s.arg(point.x).arg(point.y);
}

/// The girder types of the building as its file holds them, by mark; nothing when it cannot be read.
std::optional<std::vector<DrawnGirder>> StoredGirders(const QString& folder)
{
    QDirIterator files(folder, {u"Building.dbf"_s}, QDir::Files, QDirIterator::Subdirectories);
    if (!files.hasNext())
        return std::nullopt;
    BuildingObject building(QFileInfo(files.next()).path());
    if (!building.Load().IsOk())
        return std::nullopt;
    std::vector<DrawnGirder> girders = DescribeDrawn(GetSchedules(building.settings).girders);
    std::ranges::sort(girders, {}, &DrawnGirder::mark);
    return girders;
}

class GirderScheduleScanRoad : public RoadTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desk_.HasScreen());
        desk_.StartHost();
        ASSERT_NE(desk_.AwaitProgram(), 0) << "the plug-in starts the main program with the drawing";
        ASSERT_TRUE(desk_.AwaitShown(kCommandsOn)) << "the palette logs in locally and takes commands";
        ASSERT_TRUE(desk_.AwaitShown(kHostTitle));
    }
};

TEST_F(GirderScheduleScanRoad, TheSamplesDrawnGirderScheduleFillsTheGirderListWithTheTypesItWasDrawnFrom)
{
    const std::optional<std::vector<DrawnGirder>> drawn = StoredGirders(ShippedSampleFolder());
    ASSERT_TRUE(drawn.has_value());
    ASSERT_EQ(drawn->size(), 3U) << "G1, G2 and B1";

    // The girder list emptied, so that what it lists at the end came from the drawing.
    Choose(u"부재일람"_s, kSettingsTitle);
    Click(kSettingsTitle, lists::kGirderNode);
    Click(kSettingsTitle, lists::kClear);
    ASSERT_TRUE(desk_.AwaitShown(kQuestionTitle, kStepLimitMs)) << "the list asks before it deletes every type";
    ASSERT_TRUE(desk_.Keys(kQuestionTitle, {u"alt+y"_s}));
    ASSERT_TRUE(desk_.AwaitGone(kQuestionTitle, kStepLimitMs));

    // The gallery opens on the first format, headings in the first column, which our schedules use.
    Click(kSettingsTitle, lists::kScan);
    ASSERT_TRUE(desk_.AwaitShown(kGalleryTitle, kStepLimitMs));
    Picture(u"girder-scan-gallery"_s, kGalleryTitle);
    Confirm(kGalleryTitle);

    // The host asks for the window's corners, shows the window and waits for Enter.
    QThread::msleep(kPromptMs);
    Type(Point(kGirderScheduleCorner));
    Type(Point(kGirderScheduleOtherCorner));
    ASSERT_TRUE(desk_.Keys(kHostTitle, {u"Return"_s}));
    ASSERT_TRUE(desk_.AwaitShown(kWizardTitle, kStepLimitMs)) << "the scan found girders and shows them";
    Picture(u"girder-scan-wizard"_s, kWizardTitle);

    Click(kWizardTitle, wizard::kTransfer);
    QThread::msleep(kPromptMs);
    ASSERT_TRUE(desk_.Keys(kWizardTitle, {u"alt+x"_s}));
    ASSERT_TRUE(desk_.AwaitGone(kWizardTitle, kStepLimitMs));
    ASSERT_TRUE(desk_.AwaitShown(kSettingsTitle, kStepLimitMs)) << "the settings come back with the list";
    Picture(u"girder-scan-list"_s, kSettingsTitle);
    Confirm(kSettingsTitle);

    const std::optional<std::vector<DrawnGirder>> listed = StoredGirders(desk_.Site());
    ASSERT_TRUE(listed.has_value()) << "the building is saved";
    EXPECT_EQ(*listed, *drawn);
}

} // namespace
} // namespace kestrane::test
