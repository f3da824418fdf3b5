#include "base/messages.h"
#include "core/app_core.h"
#include "platform/safe_file.h"
#include "support/cad/test_cad.h"
#include "support/members/test_member.h"
#include "support/prompts/scripted_prompts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// The real host and plug-in, and a local core whose link is bound to them.
class DrawingCopyTest : public ::testing::Test {
protected:
    DrawingCopyTest() : core(RunMode::FromPlugin, kLocalServerIndex)
    {
        core.GetLink().Bind(cad.link.GetCadFrame(), BindMode::Quiet);
        core.SetSettingsFolder(home.filePath(u"config"_s));
        core.PrepareSettings();
        core.siteData.settings.workFolder = home.filePath(u"Kestrane"_s);
        core.LoginLocal();
        core.OpenSite(core.siteData.AddLocalSite({.name = u"S"_s}));
        BuildingRecord record;
        record.levelNames[3] = u"101동"_s;
        record.schedule.SetCounts(0, 2, 0);
        building = core.CreateBuilding(record);
        core.SelectBuilding(building);
        core.SelectFloor(1);
    }

    test::TestCad cad;
    QTemporaryDir home;
    ScriptedPrompts prompts;
    TestMemberKind kind;
    CAppCore core;
    BuildingObject* building = nullptr;
};

TEST_F(DrawingCopyTest, TheDrawingsCopyOfAFloorReplacesTheFileOnlyOnceItReads)
{
    ASSERT_NE(building, nullptr);
    FloorObject* floor = building->GetCurrentFloor();
    floor->AddMember(std::make_unique<QoTestMember>(u"C1"_s, UcPoint{}));
    ASSERT_TRUE(floor->Save().IsOk());
    ASSERT_TRUE(core.LinkDrawingToFloor(kCurrentFloor));

    floor->AddMember(std::make_unique<QoTestMember>(u"C2"_s, UcPoint{}));
    ASSERT_TRUE(floor->Save().IsOk());
    EXPECT_FALSE(core.LoadDbFromDrawing(kCurrentFloor)) << "only inside the host's command";
    core.GetLink().inCadCommand = true;
    ASSERT_TRUE(core.LoadDbFromDrawing(kCurrentFloor));
    EXPECT_EQ(floor->GetMemberCount(), 1);

    // A floor without a copy in the drawing keeps its file and its members.
    ASSERT_TRUE(core.SelectFloor(2));
    FloorObject* second = building->GetCurrentFloor();
    second->AddMember(std::make_unique<QoTestMember>(u"C9"_s, UcPoint{}));
    ASSERT_TRUE(second->Save().IsOk());
    const QByteArray before = *ReadWholeFile(second->GetDbfPath());
    EXPECT_FALSE(core.LoadDbFromDrawing(kCurrentFloor));
    EXPECT_EQ(second->GetMemberCount(), 1);
    EXPECT_EQ(*ReadWholeFile(second->GetDbfPath()), before);
}

TEST_F(DrawingCopyTest, TheBuildingIsTakenFromTheDrawingWhenItHoldsOne)
{
    ASSERT_NE(building, nullptr);
    building->settings.floorTable[1].storeyHeight = 3900;
    ASSERT_TRUE(building->Save().IsOk());
    ASSERT_TRUE(core.LinkDrawingToFloor(0));
    building->settings.floorTable[1].storeyHeight = 3000;
    ASSERT_TRUE(building->Save().IsOk());

    core.GetLink().inCadCommand = true;
    prompts.WillAnswer(Answer::Yes);
    core.ImportBuildingDbFromDrawing(nullptr);
    EXPECT_EQ(prompts.Texts().last(), GetMessageText(Message::BuildingDataUpdated));
    EXPECT_EQ(building->GetStoreyHeight(1), 3900);
}

} // namespace
} // namespace kestrane
