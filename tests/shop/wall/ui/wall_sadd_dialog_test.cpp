/*
 * Drives the dialogs that lay shear ties across a wall, from the prompts that open them to the
 * entities, tags and records left in a test drawing. The tests share one fixture: answers are
 * queued on `cad.user` first, then a command runs and consumes them, the dialog's widgets are
 * worked, and the drawing is read back. An open dialog shows a preview on the temporary layer and
 * an edit hides the old set, so several tests check that neither state outlasts the dialog. Most
 * expected numbers rest on a storey of 3000, a wall of 2000 by 200 and a spacing of 200.
 */
#include "shop/wall/ui/wall_sadd_dialog.h"

#include "base/message_id.h"
#include "base/messages.h"
#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/xdata_requests.h"
#include "core/command_selection.h"
#include "model/building_object.h"
#include "plugin/command_window.h"
#include "plugin/ui/palette.h"
#include "rebar/bar_context.h"
#include "rebar/bar_table.h"
#include "rebar/shape_codes.h"
#include "records/typed_reader.h"
#include "schedule/member_schedules.h"
#include "schedule/wall_type.h"
#include "settings/std_settings_db.h"
#include "shop/wall/shear_storey_values.h"
#include "shop/wall/ui/wall_sadd_batch_dialog.h"
#include "shop/wall/ui/wall_shop_commands.h"
#include "shop/wall/ui/wall_tag_groups.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "support/cad/test_cad.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/wall/test_walls.h"
#include "support/widgets/driver.h"
#include "tag_schedule.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"
#include "tags/ui/tag_group_commands.h"
#include "wall_left_field.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace kestrane {
namespace {

using namespace test;
using namespace Qt::StringLiterals;

/// A building of B1 to 3F of storey 3000, current floor 1F.
class WallSAddDialogTest : public testing::Test {
protected:
    // Declared before `cad`, so it is built first and destroyed last. GoogleTest makes a new
    // fixture for each test, so an option or girder depth set in one test does not reach the next
    // through these members.
    TestSite site;
    TestCad cad;

    // The test that edits through FindTagGroupHandlers relies on the groups being registered here.
    WallSAddDialogTest() { RegisterWallShopTagGroups(); }

    StdSettingsDB& Settings() { return site.GetBuilding().settings; }

    void SetGirderDepth(int floor, int depth)
    {
        // The index is dereferenced directly, so `floor` must be one that the floor table holds.
        // The table is taken by reference, so the depth changes in the building's own settings.
        FloorTable& table = Settings().floorTable;
        table[*table.IndexOfFloor(floor)].beamDepth = depth;
    }

    /// The dialog of a new set on the corners (0,0) and (2000,200), named as typed.
    std::unique_ptr<CShopWallSAddDlg> OpenNewSet(const QString& mark = u"W1"_s)
    {
        // The first corner goes in as an argument, so only the opposite corner, the "i" and the
        // mark are queued. They must be queued in the order of the prompts and before the command
        // starts. The result is null when no dialog opened, so callers assert it first.
        cad.user.Click({2000, 200}).Type(u"i"_s).Type(mark);
        return std::unique_ptr<CShopWallSAddDlg>(cad.FromCommand([&] {
            return CShopWallSAddDlg::OpenNewSet(cad.link, CShopWallSAddDlg::kTwoCornersMode, {0, 0}, nullptr);
        }));
    }

    /// The edit of the sets whose tags are selected.
    std::unique_ptr<CShopWallSAddDlg> OpenEdit(const UcEntList& tags)
    {
        // The tags reach the dialog through the command selection rather than as an argument, so
        // the selection has to be set before Open runs. A set that can't be read gives a null
        // result.
        SetCommandSelection(tags);
        return std::unique_ptr<CShopWallSAddDlg>(cad.FromCommand([&] {
            return WallShopDialog::Open<CShopWallSAddDlg>(cad.link, CShopWallSAddDlg::kEditSelected, nullptr);
        }));
    }

    void PressOk(QDialog& dialog)
    {
        // OK writes to the drawing, so the click runs inside a command. The dialog object outlives
        // the click; callers reset it themselves before they count what is left in the drawing.
        cad.InCommand([&] { Click(dialog, "ok"); });
    }

    UcEntList ShearTags()
    {
        // Tags of other groups, such as those of the vertical bars, are left out. An edit that
        // replaces its set must leave one tag here; two would mean that the old set stayed.
        UcEntList tags;
        for (const UcEnt& ent : DrawnTags(cad)) {
            if (IsShearBarTagGroup(&ent))
                tags.Add(ent);
        }
        return tags;
    }

    /// The middles of the drawn ties across the wall, in order of x.
    std::vector<double> TieXs()
    {
        std::vector<double> xs;
        for (const UcEnt& ent : ReadMarked(cad, {EntKind::LwPolyline, EntKind::Polyline})) {
            // Other polylines are passed over by IsBarEntity. The second vertex gives the x of a
            // tie, rounded so that the lists can be compared exactly with whole numbers. A tie of
            // each tier is not drawn apart: a set of 13 tiers still gives 9 values.
            if (VyShopWallSAdd::IsBarEntity(&ent))
                xs.push_back(std::round(ent.points[1].x));
        }
        std::ranges::sort(xs);
        return xs;
    }

    /// The numbers, from 0, of the vertical bars of the lowest row that a tie stands beside.
    std::vector<int> TiedBars()
    {
        // Reads every polyline of the drawing, ties and bar dots alike; a failed read counts as an
        // empty drawing.
        const UcEntList ents =
            cad.FromCommand([&] {
                   return GetEntDataOfKinds(cad.link, {EntKind::LwPolyline, EntKind::Polyline});
               })
                .value_or(UcEntList());
        std::vector<UcPoint> centres;
        for (const UcEnt& ent : ents) {
            // Whatever has a centre and is not a tie is taken for the dot of a vertical bar.
            if (const auto centre = ent.GetCenterSize(); centre && !VyShopWallSAdd::IsBarEntity(&ent))
                centres.push_back(*centre);
        }
        // std::ranges::min has no defined result on an empty range, so a drawing without dots must
        // return before it.
        if (centres.empty())
            return {};
        const double lowest = std::ranges::min(centres, {}, &UcPoint::y).y;
        std::vector<double> dots;
        for (const UcPoint& centre : centres) {
            // Keeps one face of the wall: the dots of the other face stand at a higher y and would
            // number each bar twice. The half unit absorbs rounding in the centres.
            if (std::abs(centre.y - lowest) < 0.5)
                dots.push_back(centre.x);
        }
        std::ranges::sort(dots);
        std::vector<int> tied;
        for (const double x : TieXs()) {
            // Dots are sorted by x, so the index is the bar's number from the left. Ten bars over
            // a wall of 2000 stand far more than 60 apart, so a tie matches one bar at most. A tie
            // near no bar adds nothing, and the list then comes out shorter than expected.
            for (std::size_t i = 0; i < dots.size(); ++i) {
                // A tie stands half a dot beyond its bar.
                if (std::abs(dots[i] - x) < 30)
                    tied.push_back(static_cast<int>(i));
            }
        }
        return tied;
    }

    int CountHidden()
    {
        // An edit hides the old set while its dialog is open. Zero after the dialog closes means
        // that the old entities were either shown again or removed.
        int count = 0;
        for (const auto id : cad.Db().Entities())
            count += cad.Db().Find(id)->properties.visible ? 0 : 1;
        return count;
    }

    /// W1 of 10 counted vertical bars a face with shear multiplier 2, a tie of D10, on every floor.
    void AddCountedW1()
    {
        // The mark, the thickness of 200 and the count of 10 agree with what DrawCountedWall
        // draws, so the drawn group and its entry in the wall list describe the same wall.
        MbWallType type;
        type.Reset(u"W1"_s);
        MbWallRebar entry;
        entry.InitDefault();
        entry.floorFrom = 0;
        entry.thickness = 200;
        entry.vertCount = 10;
        entry.SetShearDia(10);
        entry.SetShearBar(2);
        type.rebars.Add(entry);
        GetSchedules(Settings()).walls.AddCopy(type);
    }

    /// A drawn vertical-bar group of the linked W1 on `floor`, laid by count, at `y`.
    void DrawCountedWall(int floor, double y)
    {
        // The mark, building and floor tie the drawn group to the wall list. The faces lie 200
        // apart, the thickness of the entry, and a second wall needs another `y` to stay clear of
        // the first.
        VyShopWallVert wall;
        wall.mark = u"W1"_s;
        wall.scheduleBuildingId = site.GetBuilding().GetId(true);
        wall.floor = floor;
        wall.face1 = UcCurve({0, y}, {2000, y});
        wall.face2 = UcCurve({0, y + 200}, {2000, y + 200});
        wall.byCount = 1;
        wall.barCount = wall.outerBarCount = 10;
        wall.MakeDrawing(true);
        ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, wall.maker); }).has_value());
    }

    // Only queues the two corners and the Enter that ends the selection; the next command consumes
    // them. The window is wide enough for walls at y 0 and y 1000 together.
    void SelectAll() { cad.user.Click({-5000, -5000}).Click({8000, 8000}).Enter(); }

    // Returns void because the ASSERT macros leave the function with a plain return. A failed
    // ASSERT therefore ends this helper, not the test that called it.
    void CheckNewSet(int tiers);

    static CShopWallSAddDlg* ShownSetDialog()
    {
        // Some commands open the set dialog without returning it, so it is looked up among the
        // top-level windows. The caller takes it into a unique_ptr, which keeps it from being
        // found again by a later lookup. Hidden dialogs are skipped.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<CShopWallSAddDlg*>(window); dialog && dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }
};

/// A new set on the corners (0,0) and (2000,200) of W1, which the wall list does not hold: laid by spacing
/// with gaps and spacing 200 in `tiers` tiers, drawn with one tag and its record.
void WallSAddDialogTest::CheckNewSet(int tiers)
{
    std::unique_ptr<CShopWallSAddDlg> dialog = OpenNewSet();
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    EXPECT_EQ(Find<QLineEdit>(*dialog, "tierEdit")->text(), QString::number(tiers));
    // Between gaps of 200 at both ends 1600 remain, which at spacing 200 makes 8 intervals and so
    // 9 ties.
    EXPECT_EQ(Find<QLineEdit>(*dialog, "countEdit")->text(), u"9"_s);
    // Laid by spacing, the set has no positions to edit.
    EXPECT_FALSE(Find<QWidget>(*dialog, "editMenuButton")->isEnabled());
    // The preview exists while the dialog is open and must be gone once it is destroyed, which is
    // why the layer is counted again after the reset.
    EXPECT_GT(cad.CountOnLayer(kTemporaryLayer), 0);
    CheckLooks(*dialog, u"wall_sadd_dialog_by_spacing"_s);
    PressOk(*dialog);
    dialog.reset();
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);

    EXPECT_EQ(TieXs(), (std::vector<double>{200, 400, 600, 800, 1000, 1200, 1400, 1600, 1800}));
    const UcEntList tags = ShearTags();
    ASSERT_EQ(tags.GetCount(), 1);
    UcSRebarTag tag;
    ASSERT_TRUE(tag.ReadXData(tags[0]));
    EXPECT_EQ(tag.bar.shapeCode, kShapeTie90And135);
    // The tag counts the ties along the wall and carries the tiers as its multiplier: 9 ties in 13
    // tiers stand for 117 bars.
    EXPECT_EQ(tag.bar.count, 9);
    EXPECT_EQ(tag.bar.spacing, 200);
    EXPECT_EQ(tag.bar.GetMultiplier(), tiers);
    EXPECT_EQ(tag.bar.barSize.diameter, GetBarTable().GetNearestDiameter(10));

    const UcEntList circles = ReadMarked(cad, {EntKind::Circle});
    // The record of the set hangs on a circle, found by its application and key. Reading it back
    // checks what a later edit would start from, apart from what the tag shows.
    const UcEnt* marker = circles.FindEnt(0, EntKind::Circle, kTagApplication, kWallSAddKey);
    ASSERT_NE(marker, nullptr);
    VyShopWallSAdd read;
    ASSERT_TRUE(read.ReadFromEntity(*marker));
    EXPECT_EQ(read.mark, u"W1"_s);
    EXPECT_EQ(read.tierCount, tiers);
    EXPECT_EQ(read.hookA, Settings().GetWallShearBarLength(HookKind::WallShearA, 10));
    EXPECT_EQ(read.hookC, Settings().GetWallShearBarLength(HookKind::WallShearB, 10));
    // Across the wall inside the covers S1.
    EXPECT_EQ(read.lengthB, 200 - 2 * Settings().covers[Cover::WallS1]);
    // A new set keeps its values for the next.
    VyShopWallSAdd stored;
    // The settings are read from the building's file into a fresh object, so the mark can only
    // have come from what OK stored.
    EXPECT_TRUE(stored.LoadSettings(site.GetBuilding().GetCfgFilePath(kWallSAddKey)));
    EXPECT_EQ(stored.mark, u"W1"_s);
}

TEST_F(WallSAddDialogTest, ANumberRefusedAsItsFieldIsLeftIsToldAtOnceAndStaysAsTyped)
{
    // Declared before the step whose messages the test is about, so that it is in place when the
    // refusal is told.
    ScriptedPrompts prompts;
    // The dialog type is spelled out because a lambda gives the compiler nothing to deduce a
    // std::function parameter from. The number watched is the set's own start gap, which has to
    // keep its value while the field still shows -5.
    ExpectWallFieldRefusedWhenLeft<CShopWallSAddDlg>(
        cad, [&] { return OpenNewSet(); }, [](CShopWallSAddDlg& dialog) { return dialog.Set().startGap; },
        {.field = "startGapEdit", .other = "endGapEdit", .picture = "layoutPicture", .wrong = u"-5"_s});
}

TEST_F(WallSAddDialogTest, ANewSetTakesItsTiersFromOffsetsOfOneSpacingBelowAGirderOf200)
{
    // Both offsets follow the tier spacing, so each takes 200 off the storey here. The depth is
    // set on floor 2, the floor above the current one.
    Settings().Set(WallOption::WallHorzBarTopClearance, kOneSpacing);
    Settings().Set(WallOption::WallHorzBarBottomClearance, kOneSpacing);
    SetGirderDepth(2, 200);
    // 3000 - 200 - 200 - 200 = 2400 over 200, both ends.
    CheckNewSet(13);
}

TEST_F(WallSAddDialogTest, ANewSetTakesItsTiersFromTheBuiltInOffsetsAndGirderDepth)
{
    // 3000 - 800 - 40 - 40 = 2120 over 200, both ends and one for the leftover.
    CheckNewSet(12);
}

TEST_F(WallSAddDialogTest, CancelLeavesNothingInTheDrawing)
{
    // Counted before the dialog opens, so that the comparison also catches preview entities left
    // behind.
    const int before = static_cast<int>(cad.Db().Entities().size());
    std::unique_ptr<CShopWallSAddDlg> dialog = OpenNewSet();
    ASSERT_NE(dialog, nullptr);
    cad.InCommand([&] { Click(*dialog, "cancel"); });
    dialog.reset();
    EXPECT_EQ(static_cast<int>(cad.Db().Entities().size()), before);
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
}

TEST_F(WallSAddDialogTest, EscapeAtAnyPromptOfTheCommandLeavesTheDrawingAsItWas)
{
    // The start point, the other corner and the wall's name.
    const std::vector<UcPoint> clicks = {{0, 0}, {2000, 200}};
    // Runs once more than there are clicks: with 0 given Escape meets the start point, with 1 the
    // other corner, with 2 the prompt after both corners. The `<< given` tells which round failed.
    for (std::size_t given = 0; given <= clicks.size(); ++given) {
        const int before = static_cast<int>(cad.Db().Entities().size());
        for (std::size_t i = 0; i < given; ++i)
            cad.user.Click(clicks[i]);
        cad.user.Escape();
        CShopWallSAddBatchDlg* batch = cad.FromCommand([&] {
            return CShopWallSAddBatchDlg::Open(cad.link, CShopWallSAddBatchDlg::kTwoCornersItem, nullptr);
        });
        EXPECT_EQ(batch, nullptr) << given;
        EXPECT_EQ(ShownSetDialog(), nullptr) << given;
        EXPECT_EQ(static_cast<int>(cad.Db().Entities().size()), before) << given;
        EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0) << given;
        // The palette must be usable again after every way out of the command.
        EXPECT_TRUE(cad.Plugin().Palette().IsEnabled()) << given;
    }
}

TEST_F(WallSAddDialogTest, TheStartMenuTakesTheStartPointToTheSetDialog)
{
    cad.user.Click({0, 0}).Click({2000, 200}).Type(u"i"_s).Type(u"W1"_s);
    // Item 0 shows the menu, and a click there is taken as the start point. The batch dialog is
    // then not the one that opens, so Open returns null and the set dialog has to be looked up.
    EXPECT_EQ(cad.FromCommand([&] { return CShopWallSAddBatchDlg::Open(cad.link, 0, nullptr); }), nullptr);
    std::unique_ptr<CShopWallSAddDlg> dialog(ShownSetDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Set().path.start.x, 0);
    // The path runs along the middle of the wall: the corners lie at y 0 and 200, so both ends are
    // at 100.
    EXPECT_EQ(dialog->Set().path.start.y, 100);
    EXPECT_EQ(dialog->Set().path.end.x, 2000);
    EXPECT_EQ(dialog->Set().path.end.y, 100);
    cad.InCommand([&] { Click(*dialog, "cancel"); });
}

TEST_F(WallSAddDialogTest, WithoutShearBarsInTheWallListTheMenuStartsAtTheSecondItemAndRefusesTheFirst)
{
    // The test depends on the option being off by default, so it is asserted rather than set.
    ASSERT_EQ(Settings().Get(WallOption::WallScheduleShowSAdd), 0);
    ScriptedPrompts prompts;
    // The typed item is refused with a message and the menu asks again, so the Escape is needed to
    // end the command.
    cad.user.Type(u"1."_s).Escape();
    EXPECT_EQ(cad.FromCommand([&] { return CShopWallSAddBatchDlg::Open(cad.link, 0, nullptr); }), nullptr);
    EXPECT_TRUE(prompts.Texts().contains(GetMessageText(Message::WallShearBarsUnset)))
        << prompts.Texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(ShearTags().IsEmpty());
}

TEST_F(WallSAddDialogTest, TiesAtTheVerticalBarsOfACountedWallAndAnEditThatRemovesOne)
{
    Settings().Set(WallOption::WallScheduleShowSAdd, 1);
    AddCountedW1();
    DrawCountedWall(1, 0);
    // The selection is queued now and answered when Open asks for the vertical bars.
    SelectAll();
    std::unique_ptr<CShopWallSAddBatchDlg> batch(cad.FromCommand([&] {
        return CShopWallSAddBatchDlg::Open(cad.link, CShopWallSAddBatchDlg::kVerticalBarsItem, nullptr);
    }));
    ASSERT_NE(batch, nullptr);
    Show(*batch);
    // Beside the drawing the tier ratio stands in place of the horizontal spacing.
    EXPECT_TRUE(Find<QComboBox>(*batch, "ratioList")->isVisible());
    EXPECT_FALSE(Find<QLineEdit>(*batch, "spacingEdit")->isVisible());
    CheckLooks(*batch, u"wall_sadd_batch_dialog_beside_drawing"_s);
    PressOk(*batch);
    batch.reset();

    // With the end option 0: every second inner bar, and the one before the last.
    const UcEntList tags = ShearTags();
    ASSERT_EQ(tags.GetCount(), 1);
    UcSRebarTag tag;
    ASSERT_TRUE(tag.ReadXData(tags[0]));
    EXPECT_EQ(tag.bar.count, 5);
    // Bars 0 and 9 are the ends. Every second inner bar from 1 gives 1, 3, 5 and 7, and bar 8 is
    // added as the one before the last, which makes the 5 of the tag.
    EXPECT_EQ(TiedBars(), (std::vector<int>{1, 3, 5, 7, 8}));

    UcEntPtrArray picked;
    picked.Add(tags[0]);
    // The edit is started through the handlers registered for the tag group rather than by opening
    // the dialog directly, so the registration is tested too.
    const TagGroupHandlers* handlers = FindTagGroupHandlers(TagGroup::WallShear);
    ASSERT_TRUE(handlers && handlers->edit);
    ASSERT_TRUE(cad.FromCommand([&] { return handlers->edit(cad.link, picked, nullptr); }));
    std::unique_ptr<CShopWallSAddDlg> dialog(ShownSetDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Find<QLineEdit>(*dialog, "countEdit")->text(), u"5"_s);
    EXPECT_TRUE(Find<QWidget>(*dialog, "editMenuButton")->isEnabled());
    CheckLooks(*dialog, u"wall_sadd_dialog_by_positions"_s);
    EXPECT_GT(CountHidden(), 0);

    const VyShopWallSAdd& set = dialog->Set();
    // The click is worked out from the set's own position, so it hits the second tie wherever the
    // bars fall. Escape ends the picking, and both must be queued before RunEditCommand.
    cad.user.Click(set.GetPositionPoint(set.positions[1])).Escape();
    cad.InCommand([&] { dialog->RunEditCommand(ShearPositionEdit::Remove); });
    EXPECT_EQ(Find<QLineEdit>(*dialog, "countEdit")->text(), u"4"_s);
    PressOk(*dialog);
    dialog.reset();

    const UcEntList now = ShearTags();
    ASSERT_EQ(now.GetCount(), 1);
    ASSERT_TRUE(tag.ReadXData(now[0]));
    // The tag, the drawn ties and the count field must agree on 4, and the hidden originals must
    // be gone with the old set.
    EXPECT_EQ(tag.bar.count, 4);
    EXPECT_EQ(TieXs().size(), 4U);
    EXPECT_EQ(CountHidden(), 0);
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
}

TEST_F(WallSAddDialogTest, VerticalBarGroupsOfTwoFloorsAreRefusedAndNothingIsDrawn)
{
    Settings().Set(WallOption::WallScheduleShowSAdd, 1);
    AddCountedW1();
    DrawCountedWall(1, 0);
    // The walls differ in floor and in y only, and the selection window takes in both, so the
    // refusal comes from the floors.
    DrawCountedWall(2, 1000);
    ScriptedPrompts prompts;
    SelectAll();
    EXPECT_EQ(cad.FromCommand([&] {
        return CShopWallSAddBatchDlg::Open(cad.link, CShopWallSAddBatchDlg::kVerticalBarsItem, nullptr);
    }),
              nullptr);
    EXPECT_TRUE(prompts.Texts().contains(GetMessageText(Message::MembersOfOtherFloor)))
        << prompts.Texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(ShearTags().IsEmpty());
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

using namespace test;
using namespace Qt::StringLiterals;

TEST_F(WallSAddDialogTest, ASetOfALaterRecordVersionIsNotEditedAndTheUserIsTold)
{
    std::unique_ptr<CShopWallSAddDlg> dialog = OpenNewSet();
    ASSERT_NE(dialog, nullptr);
    PressOk(*dialog);
    dialog.reset();
    const UcEntList circles = ReadMarked(cad, {EntKind::Circle});
    const UcEnt* marker = circles.FindEnt(0, EntKind::Circle, kTagApplication, kWallSAddKey);
    ASSERT_NE(marker, nullptr);
    UcTypedBuffer later;
    // The record is overwritten with nothing but a version number one above the known one. The
    // reader must stop at the version, since no fields follow it.
    later.WriteInt(kWallSAddRecordVersion + 1);
    ASSERT_TRUE(cad.FromCommand(
        [&] { return SetXData(cad.link, marker->handle, kTagApplication, kWallSAddKey, later); }));

    ScriptedPrompts prompts;
    dialog = OpenEdit(ShearTags());
    EXPECT_EQ(dialog, nullptr);
    EXPECT_TRUE(prompts.Texts().contains(kNoGroupReadText)) << prompts.Texts().join(u" | "_s).toStdString();
    // All 9 ties are still drawn and visible, so the refused edit neither erased nor hid the set.
    EXPECT_EQ(TieXs().size(), 9U);
    EXPECT_EQ(CountHidden(), 0);
}

TEST_F(WallSAddDialogTest, ASetReadsBackWithItsRecordAndItsScheduleAfterTheDrawingIsSavedAndOpenedAgain)
{
    std::unique_ptr<CShopWallSAddDlg> dialog = OpenNewSet();
    ASSERT_NE(dialog, nullptr);
    PressOk(*dialog);
    dialog.reset();
    const auto readSet = [&] {
        UcEntList picked = ShearTags();
        // The record is written only when the selection could be read. Comparing the serialised
        // bytes covers all that the record holds, without naming its fields.
        return cad.FromCommand([&] {
            VyShopWallSAdd set;
            UcTypedBuffer record;
            if (set.ReadSelection(cad.link, picked))
                set.WriteRecord(record);
            return record.Serialize();
        });
    };
    const auto before = readSet();
    ASSERT_FALSE(before.isEmpty());
    const TagSchedule scheduled = ScheduleOfTags(ShearTags());
    ASSERT_EQ(scheduled.first.size(), 1u);
    EXPECT_GT(scheduled.second, 0);
    cad.SaveAndReopen();
    EXPECT_EQ(readSet(), before);
    EXPECT_EQ(ScheduleOfTags(ShearTags()), scheduled);
}

TEST_F(WallSAddDialogTest, AnEditWhoseDrawingTheHostRefusesKeepsTheOldSetAndSaysSo)
{
    std::unique_ptr<CShopWallSAddDlg> dialog = OpenNewSet();
    ASSERT_NE(dialog, nullptr);
    PressOk(*dialog);
    dialog.reset();
    const UcEntList before = ShearTags();
    ASSERT_EQ(before.GetCount(), 1);

    ScriptedPrompts prompts;
    dialog = OpenEdit(before);
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    // Moving the focus to another field makes the dialog take the typed tier count, as it would
    // when a user leaves the field.
    cad.InCommand([&] {
        Type(*dialog, "tierEdit", u"5"_s);
        Find<QLineEdit>(*dialog, "hookAEdit")->setFocus();
    });
    // Only this click runs with drawing refused; the dialog was opened and changed under normal
    // conditions.
    cad.InCommandRefusingDraws([&] { Click(*dialog, "ok"); });
    dialog.reset();

    const UcEntList after = ShearTags();
    ASSERT_EQ(after.GetCount(), 1);
    // The same handle shows that the old tag itself was kept. A set drawn anew would have brought
    // a tag with another handle, even if it looked the same.
    EXPECT_EQ(after[0].handle, before[0].handle);
    EXPECT_EQ(TieXs().size(), 9U);
    EXPECT_EQ(CountHidden(), 0);
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
    EXPECT_TRUE(prompts.Texts().contains(kDrawFailedText)) << prompts.Texts().join(u" | "_s).toStdString();
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

using namespace test;
using namespace Qt::StringLiterals;

TEST_F(WallSAddDialogTest, ResetCountsTheTiersAgainAtTheSpacingGivenInTheStoreyDialog)
{
    Settings().Set(WallOption::WallHorzBarTopClearance, kOneSpacing);
    Settings().Set(WallOption::WallHorzBarBottomClearance, kHalfSpacing);
    std::unique_ptr<CShopWallSAddDlg> dialog = OpenNewSet();
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    QStringList offsets;
    // OnResetTiers opens a modal window and does not return until it closes, so the steps inside
    // it are scripted beforehand. The script must end with OK, or the call would stay waiting.
    ModalScript storey({[&](QWidget& window) {
        offsets << Find<QComboBox>(window, "topList")->currentText()
                << Find<QComboBox>(window, "bottomList")->currentText();
        // Used as a modal window the storey dialog asks for the spacing and hides the ratio, the
        // reverse of its form beside the drawing.
        EXPECT_TRUE(Find<QLineEdit>(window, "spacingEdit")->isVisibleTo(&window));
        EXPECT_FALSE(Find<QComboBox>(window, "ratioList")->isVisibleTo(&window));
        CheckLooks(window, u"wall_sadd_batch_dialog_modal"_s);
        Find<QLineEdit>(window, "spacingEdit")->setText(u"250"_s);
        Choose(window, "bottomList", u"50"_s);
        Click(window, "ok");
    }});
    dialog->OnResetTiers();
    // These are the offsets as the window opened, before the script changed the bottom one; they
    // reflect the two options set at the start.
    EXPECT_EQ(offsets, (QStringList{u"S"_s, u"S / 2"_s}));
    // The top offset stays at one spacing and so grows from 200 to 250 with it. At the former
    // spacing of 200, offsets of 200 and 100 would have left 1900 and given 11 tiers.
    EXPECT_EQ(dialog->Set().tierSpacing, 250);
    // 3000 - 800 - 250 - 50 = 1900 over 250, both ends and one for the leftover 150.
    EXPECT_EQ(Find<QLineEdit>(*dialog, "tierEdit")->text(), u"9"_s);
    cad.InCommand([&] { Click(*dialog, "cancel"); });
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

using namespace test;
using namespace Qt::StringLiterals;

TEST_F(WallSAddDialogTest, SetsOfOtherTierCountsShowItBlankAndKeepTheirOwnWhenAHookIsEdited)
{
    // Two sets that differ in tier count, drawn 1000 apart so that they do not overlap, and both
    // picked up by ShearTags for a single edit.
    for (const auto& [y, tiers] : {std::pair{0.0, 12}, std::pair{1000.0, 13}}) {
        VyShopWallSAdd set;
        set.mark = u"W1"_s;
        set.SetPath({0, y}, {2000, y});
        set.positions = {500, 1500};
        set.tierCount = tiers;
        set.MakeDrawing(1);
        ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, set.maker); }).has_value());
    }
    std::unique_ptr<CShopWallSAddDlg> dialog = OpenEdit(ShearTags());
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    EXPECT_EQ(Find<QLineEdit>(*dialog, "tierEdit")->text(), QString());
    // Positions are edited one set at a time.
    EXPECT_FALSE(Find<QWidget>(*dialog, "editMenuButton")->isEnabled());
    cad.InCommand([&] {
        // Only this field is changed, and the focus then moves on so that the value is taken
        // before OK.
        Type(*dialog, "hookAEdit", u"90"_s);
        Find<QLineEdit>(*dialog, "hookCEdit")->setFocus();
    });
    PressOk(*dialog);
    dialog.reset();

    std::vector<std::pair<int, int>> records;
    for (const UcEnt& ent : ReadMarked(cad, {EntKind::Circle})) {
        VyShopWallSAdd read;
        if (ent.HasXData(kTagApplication, kWallSAddKey) && read.ReadFromEntity(ent))
            records.emplace_back(read.tierCount, read.hookA);
    }
    // The order in which the circles are read does not matter after sorting. Each record keeps its
    // own 12 or 13 tiers and both take the hook of 90; a blank field must not be written back as a
    // number.
    std::ranges::sort(records);
    EXPECT_EQ(records, (std::vector<std::pair<int, int>>{{12, 90}, {13, 90}}));
}

TEST_F(WallSAddDialogTest, TheBarColourGoesByTheListOnceTheSizeColourIsOff)
{
    std::unique_ptr<CShopWallSAddDlg> dialog = OpenNewSet();
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    // Colour 0 stands for the colour that goes by the bar size, so the click below switches it off
    // and a listed colour takes over.
    ASSERT_EQ(dialog->Set().barColor, 0);
    cad.InCommand([&] { Click(*dialog, "barColorCheck"); });
    // No colour chosen yet: the first.
    EXPECT_EQ(dialog->Set().barColor, 1);
    EXPECT_TRUE(Find<QComboBox>(*dialog, "colorList")->isEnabled());
    cad.InCommand([&] { Choose(*dialog, "colorList", u"5"_s); });
    EXPECT_EQ(dialog->Set().barColor, 5);
    cad.InCommand([&] { Click(*dialog, "cancel"); });
}

} // namespace
} // namespace kestrane

namespace kestrane {
namespace {

using namespace test;
using namespace Qt::StringLiterals;

TEST_F(WallSAddDialogTest, TheListedPositionsAreAddedMovedOneByOneAndMovedAllByPicks)
{
    VyShopWallSAdd drawn;
    drawn.mark = u"W1"_s;
    drawn.SetPath({0, 100}, {2000, 100});
    drawn.positions = {500, 1500};
    drawn.MakeDrawing(1);
    ASSERT_TRUE(cad.FromCommand([&] { return DrawEntList(cad.link, drawn.maker); }).has_value());
    std::unique_ptr<CShopWallSAddDlg> dialog = OpenEdit(ShearTags());
    ASSERT_NE(dialog, nullptr);
    // Runs one edit command and copies the positions out for comparison. The picks have to be
    // queued before each call.
    const auto edit = [&](ShearPositionEdit kind) {
        cad.InCommand([&] { dialog->RunEditCommand(kind); });
        return std::vector<double>(dialog->Set().positions.begin(), dialog->Set().positions.end());
    };
    // The path starts at x 0, so a pick at x 1000 is position 1000. It is inserted in order
    // between the two existing ties, not appended.
    cad.user.Click({1000, 100}).Escape();
    EXPECT_EQ(edit(ShearPositionEdit::Add), (std::vector<double>{500, 1000, 1500}));
    ScriptedPrompts prompts;
    // A pick beside every tie finds none and asks again.
    cad.user.Click({300, 100}).Click({1000, 100}).Click({1200, 100}).Escape();
    // Of the four inputs the pick at 300 is refused, 1000 chooses the tie, 1200 is its new place,
    // and Escape ends the command.
    EXPECT_EQ(edit(ShearPositionEdit::Move), (std::vector<double>{500, 1200, 1500}));
    EXPECT_TRUE(prompts.Texts().contains(kPickShearTieText)) << prompts.Texts().join(u" | "_s).toStdString();
    // The move of all ends with its first drag.
    cad.user.Click({0, 0}).Click({100, 0});
    // The drag from 0 to 100 shifts every position by 100, so 500, 1200 and 1500 become 600, 1300
    // and 1600. No Escape is queued, since nothing more is asked.
    EXPECT_EQ(edit(ShearPositionEdit::MoveAll), (std::vector<double>{600, 1300, 1600}));
    EXPECT_TRUE(dialog->isVisible());
    PressOk(*dialog);
    dialog.reset();
    // Until OK the edits lived in the dialog's set; the drawn ties must now stand at the same
    // positions.
    EXPECT_EQ(TieXs(), (std::vector<double>{600, 1300, 1600}));
}

} // namespace
} // namespace kestrane
