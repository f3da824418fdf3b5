#include "base/messages.h"
#include "local_site_core.h"
#include "platform/safe_file.h"
#include "support/cad/test_cad.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// The real host and plug-in, made before the core so that its link is bound to them.
struct WithHost {
    test::TestCad cad;
};

/// The real host and plug-in, and a local core whose link is bound to them.
class DrawingCopyTest : public ::testing::Test, public WithHost, public test::LocalSiteCore {
protected:
    DrawingCopyTest() : LocalSiteCore(RunMode::FromPlugin, cad.link.GetCadFrame()) {}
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
