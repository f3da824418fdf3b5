/*
 * Drives the rebar options tab of a girder through the object manager and checks the values that
 * the edited girder ends up with. Each test prepares the fixture's girder first, then passes
 * EditInManager a callback that works the page's controls while the sheet is open. Results are
 * read from the girder that EditInManager returns, after the sheet is done. The last test also
 * needs a host with a queued click, since its button puts drawings into the host's drawing.
 */
#include "members/girder/ui/girder_rebar_options_page.h"

#include "cadlink/pick_requests.h"
#include "girder_tab_fixture.h"
#include "host/database/database.h"
#include "host/dxf/drawing_file.h"
#include "records/ent_list.h"
#include "schedule/member_drawings.h"
#include "support/cad/test_cad.h"

#include <QDir>

#include <QCheckBox>
#include <QComboBox>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::test;

// The two-span girder exists before the test body runs, so a test can set its fields directly and
// the page then opens on them.
struct GirderRebarOptionsPage : testing::Test, GirderTabFixture {
    RbGirder& girder = site.AddGirder({{6000, 5000}, 600});
};

TEST_F(GirderRebarOptionsPage, FromTheManagerTheNeckAnchorOfTheTopBarsChangesTheirJoints)
{
    girder.topJointSeparation = {0, 5};
    girder.topJointCentre = 0;
    // Taken before the sheet opens, so the last check can show that the edit reaches the bars and
    // not just the stored fields.
    const QStringList before = DescribeBars(girder);
    RbGirder& edited = EditInManager(GirderDetailTab::RebarOptions, u"girder_rebar_options_page"_s,
                                     [](CRbGirderSub1Dlg&, QWidget& page) {
                                         EXPECT_FALSE(Find<QCheckBox>(page, "topNeckAnchor")->isChecked());
                                         EXPECT_TRUE(Find<QLineEdit>(page, "topNeckValue")->isReadOnly());
                                         // Ticking the box turns the first number of the pair from
                                         // 0 to 1 and makes the value editable.
                                         Click(page, "topNeckAnchor");
                                         EXPECT_EQ(TextOf(page, "topNeckValue"), u"0"_s)
                                             << "an automatic value shows as 0";
                                         Type(page, "topNeckValue", u"250"_s);
                                         // Finishing the edit hands over the 250 before the next
                                         // click blanks the field; the pair {1, 250} checked below
                                         // depends on that order.
                                         FinishEdit(page, "topNeckValue");
                                         Click(page, "topNeckCentre");
                                         EXPECT_TRUE(TextOf(page, "topNeckValue").isEmpty());
                                         EXPECT_TRUE(Find<QLineEdit>(page, "topNeckValue")->isReadOnly());
                                     });
    // Choosing the centre empties the field on the page but does not wipe the value: 250 stays
    // stored beside topJointCentre = 1.
    EXPECT_EQ(edited.topJointSeparation, (GirderJointSeparation{1, 250}));
    EXPECT_EQ(edited.topJointCentre, 1);
    EXPECT_NE(DescribeBars(edited), before);
}

TEST_F(GirderRebarOptionsPage, TheJointStirrupsKeepTheirHundredsAndASeparatePourStartsAtAMetre)
{
    // Three added stirrups together with the top lap make the page open with its box ticked and
    // the lap's text chosen.
    girder.cjAddedStirrups = 3;
    girder.cjStirrupLap = kCjStirrupsWithTopLap;
    // A minimum length of 0 stands for no separate pour, so the length starts disabled; ticking
    // the box fills in 1000.
    girder.cjSplitMinLength = 0;
    RbGirder& edited = EditInManager(GirderDetailTab::RebarOptions, u"girder_rebar_options_joints"_s,
                                     [](CRbGirderSub1Dlg&, QWidget& page) {
                                         EXPECT_TRUE(Find<QCheckBox>(page, "jointStirrups")->isChecked());
                                         EXPECT_EQ(TextOf(page, "jointStirrupLap"), u"상부 이음길이"_s);
                                         EXPECT_FALSE(Find(page, "separateLength")->isEnabled());
                                         Click(page, "jointStirrups");
                                         Click(page, "separatePour");
                                         EXPECT_EQ(TextOf(page, "separateLength"), u"1000"_s);
                                         EXPECT_TRUE(Find(page, "pourNow")->isEnabled());
                                         Click(page, "pourLater");
                                     });
    EXPECT_EQ(edited.cjStirrupLap, kCjStirrupsAtJoint);
    // Clearing the box changes only where the stirrups go; their number survives as 3.
    EXPECT_EQ(edited.cjAddedStirrups, 3);
    EXPECT_EQ(edited.cjSplitMinLength, 1000);
    EXPECT_EQ(edited.cjSplitLaterPour, 1);
}

TEST_F(GirderRebarOptionsPage, LongBarsAlignOnlyWhereTheGirderHasNoStepsCouplersOrPolylines)
{
    // Set before the sheet opens, since the page's enabled state is checked as it first appears,
    // without any click.
    girder.spliceMethod = 1;
    EditInManager(GirderDetailTab::RebarOptions, u"girder_rebar_options_coupler"_s,
                  [](CRbGirderSub1Dlg&, QWidget& page) {
                      EXPECT_FALSE(Find(page, "alignRight")->isEnabled());
                      EXPECT_FALSE(Find(page, "straightArcs")->isEnabled()) << "no span is a polyline";
                  });
}

TEST_F(GirderRebarOptionsPage, TheMemberDrawingsOfTheGirderGoIntoTheDrawingWhereTheUserPutsThem)
{
    const QString folder = GetMemberDrawingFolder(site.GetBuilding().GetFolder());
    QDir().mkpath(folder);
    // One file for the title and one for the mark G1, each holding a single line, so that both
    // have something to insert.
    for (const QString& title : {kTitleDrawingName, u"1_G1"_s}) {
        drafter::Database db;
        db.Append({drafter::Line{{0, 0}, {2000, 1000}}});
        // SaveDrawing answers with an error text, so an empty string means that the file was
        // written.
        ASSERT_TRUE(drafter::SaveDrawing(db, folder + u"/"_s + title + kMemberDrawingExtension).isEmpty());
    }
    TestCad cad;
    HostContext context(cad);
    // Queued before the sheet opens, because the button asks for the place while EditInManager is
    // still running.
    cad.user.Click({0, 0}).Enter();
    EditInManager(GirderDetailTab::RebarOptions, u"girder_rebar_options_drawings"_s,
                  [](CRbGirderSub1Dlg&, QWidget& page) { Click(page, "insertMemberDrawings"); });
    // Filtering on inserts keeps other entities out of the count, and the optional is checked
    // before it is dereferenced.
    const std::optional<UcEntList> inserts = GetEntDataOfKinds(cad.link, {EntKind::Insert}, {});
    ASSERT_TRUE(inserts);
    EXPECT_EQ(inserts->GetCount(), 2) << "the title and the one member's drawing";
}

} // namespace
} // namespace kestrane
