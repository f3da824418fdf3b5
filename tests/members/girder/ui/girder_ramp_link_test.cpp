// "램프보 :" on the girder member page: shown on a floor with ramps, linking and unlinking, and OK of the
// member sheet giving every girder in force the ramp's levels.
#include "dialogs/object-manager/member_kind_editors.h"
#include "members/girder/qo_girder.h"
#include "members/girder/ui/girder_editor.h"
#include "members/girder/ui/girder_member_page.h"
#include "members/ramp/ramp_fixture.h"
#include "model/object_edit_state.h"
#include "support/widgets/driver.h"

#include <QCheckBox>
#include <QComboBox>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

struct GirderRampLinkPage : testing::Test {
    RampSite site;
    // Initialised from site, so it has to stay declared after it. Every test starts with this one
    // ramp on the floor and adds to it or removes it.
    QoRamp& ramp = site.AddRamp();

    // The sheet test puts the address of a local list into the shared edit state. This runs after
    // the test body has ended, so the state is reset before another test can meet that address.
    ~GirderRampLinkPage() override { GetEditState().Reset(); }

    // The faces are shifted by 150 up and down in y only, so the width of 300 comes out right just
    // for a girder that runs along x.
    static QoGirder Girder(double x0, double y0, double x1, double y1)
    {
        QoGirder girder;
        girder.SetFloor(RampSite::kFloor);
        girder.SetFaces(UcCurve({x0, y0 - 150}, {x1, y1 - 150}), UcCurve({x0, y0 + 150}, {x1, y1 + 150}));
        return girder;
    }
};

TEST_F(GirderRampLinkPage, TheRampsOfTheFloorAreListedAndTheBoxLinksAndUnlinks)
{
    // A second ramp beside the fixture's makes the mark R1 occur twice, which is what brings the
    // number into the item's text.
    site.AddRamp();
    QoGirder girder = Girder(0, 2500, 4000, 2500);
    CRbGirderSub0Dlg page(girder, nullptr);
    page.show();
    CheckLooks(page, u"girder_page_ramp_link"_s);
    auto* list = Find<QComboBox>(page, "ramp");
    ASSERT_TRUE(Find<QCheckBox>(page, "rampLink")->isVisible());
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(0), u"R1 (1)"_s) << "numbered where marks repeat";
    EXPECT_FALSE(list->isEnabled());

    // The tick alone is not checked against the girder: the link is read after Apply, which must
    // also succeed for the unlinking below.
    Click(page, "rampLink");
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(girder.rampId, ramp.GetId());
    Click(page, "rampLink");
    ASSERT_TRUE(page.Apply());
    EXPECT_FALSE(girder.HasRamp());
}

TEST_F(GirderRampLinkPage, AFloorWithoutRampsShowsNoLink)
{
    site.Floor().RemoveMember(&ramp);
    QoGirder girder = Girder(0, 2500, 4000, 2500);
    CRbGirderSub0Dlg page(girder, nullptr);
    page.show();
    EXPECT_FALSE(Find<QCheckBox>(page, "rampLink")->isVisible());
}

TEST_F(GirderRampLinkPage, OkOfTheMemberSheetGivesEachGirderTheLevelsOfItsRamp)
{
    RegisterGirderEditor();
    QoGirder along = Girder(0, 2500, 4000, 2500);
    QoGirder across = Girder(2000, -3000, 2000, 3000);
    // With x equal at both ends the helper would lay both faces on the line x = 2000, without any
    // width; these faces put them 150 to either side.
    across.SetFaces(UcCurve({1850, -3000}, {1850, 3000}), UcCurve({2150, -3000}, {2150, 3000}));
    MemberList selected;
    selected.Add(&along);
    selected.Add(&across);
    // As the manager publishes the members that its edit applies to.
    GetEditState().editedMembers = &selected;
    // The sheet edits a copy, and the mixed top level marks a value on which the selected girders
    // differ. The results are read from the two girders in the list, not from this copy.
    QoGirder buffer = along;
    buffer.SetTopLevel(kMixedValue);
    // The steps are prepared before editMembers is called, because the sheet is modal and the
    // clicks have to happen while that call is still running.
    ModalScript script({[](QWidget& window) {
        Click(window, "rampLink");
        Click(window, "ok");
    }});
    ASSERT_TRUE(FindMemberKindEditor(MemberKind::Girder)->editMembers(nullptr, buffer, false));
    EXPECT_EQ(along.GetTopLevel(), 0);
    EXPECT_EQ(along.GetBottomLevel(), 3000);
    // This girder crosses at x = 2000, half way along the other one's run from 0 to 4000, so both
    // its ends get 1500, half of the 3000 between the levels 0 and 3000.
    EXPECT_EQ(across.GetTopLevel(), 1500);
    EXPECT_EQ(across.GetBottomLevel(), 1500);
    EXPECT_EQ(across.rampId, ramp.GetId());
    EXPECT_EQ(buffer.GetBottomLevel(), kMixedValue) << "the buffer leaves their levels alone";
}

} // namespace
} // namespace kestrane
