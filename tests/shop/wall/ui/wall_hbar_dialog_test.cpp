/*
 * Opens the dialog for a wall's horizontal bars through the command that users run, works its
 * fields, and checks the drawing, the stored record and the saved settings. OpenWall queues the
 * corners and the name and returns the dialog with its preview drawn on the temporary layer;
 * PressOk turns that into the real drawing and destroys the dialog. EditDrawnWalls opens the drawn
 * wall again from its tags. The remaining tests cover refused input, damaged or newer data, saving
 * and reopening, Escape at the prompts, and the rules for the end types.
 */
#include "shop/wall/ui/wall_hbar_dialog.h"

#include "barlist/bar_list.h"
#include "barlist/tag_source.h"
#include "cadlink/pick_requests.h"
#include "cadlink/xdata_requests.h"
#include "core/command_selection.h"
#include "model/building_object.h"
#include "plugin/command_window.h"
#include "plugin/ui/palette.h"
#include "rebar/shape_catalogue.h"
#include "rebar/shape_codes.h"
#include "records/archive.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/option_keys.h"
#include "settings/std_settings_db.h"
#include "shop/area/marker_lines.h"
#include "shop/wall/ui/wall_hbar_commands.h"
#include "shop/wall/ui/wall_legend_command.h"
#include "shop/wall/ui/wall_shop_commands.h"
#include "support/cad/test_cad.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/wall/test_walls.h"
#include "support/widgets/driver.h"
#include "tag_schedule.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"
#include "widgets/dialogs/input_box.h"
#include "wall_left_field.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace kestrane {
namespace {

using namespace test;

using Dialog = std::unique_ptr<CShopWallHBarDlg>;

/// A building of B1 to 3F, current floor 1F, whose new walls are not linked unless asked.
class WallHBarDialogTest : public testing::Test {
protected:
    TestSite site;
    TestCad cad;

    WallHBarDialogTest()
    {
        site.GetBuilding().SetCurrentFloorNo(1);
        // Unlinked walls take their values from the settings and defaults, so the expected numbers
        // do not depend on a member list.
        GetDrawingEnvironment().SetInt(DrawingOption::WallDbCheck, 0);
        // There is no command table in this fixture, so the tag groups of the horizontal bars are
        // registered directly.
        RegisterWallHBarTagGroups();
    }
    // Put back because the environment is shared and lives on after the test.
    ~WallHBarDialogTest() override { GetDrawingEnvironment().SetInt(DrawingOption::WallDbCheck, 1); }

    // The dialog writes this file on OK and reads it at the next opening, so a wall drawn earlier
    // in a test can affect the defaults of the next.
    QString SettingsPath() { return site.GetBuilding().GetCfgFilePath(u"WallHBar"_s); }

    Dialog OpenWall(const UcPoint& a = {0, 0}, const UcPoint& b = {3000, 200})
    {
        // Two opposite corners and Enter for the name. The result is null when the command ends
        // without a dialog, so tests check it before use.
        cad.user.Click(a).Click(b).Enter();
        return Dialog(cad.FromCommand(
            [&] { return RunWallHBarCommand(cad.link, CShopWallHBarDlg::kTwoCornersItem, nullptr); }));
    }

    void PressOk(Dialog& dialog)
    {
        // The dialog is null afterwards, and a test can assign the next one to the same variable.
        cad.InCommand([&] {
            Click(*dialog, "ok");
            dialog.reset();
        });
    }

    UcEntList WallTags()
    {
        UcEntList tags = DrawnTags(cad);
        tags.DeleteIf([](const UcEnt& ent) { return !IsWallHBarTag(&ent); });
        return tags;
    }

    /// The edit of the drawn walls' horizontal bars, selected by their tags.
    Dialog EditDrawnWalls()
    {
        // The selection is set before the command, which takes it in place of a pick on the
        // screen.
        SetCommandSelection(WallTags());
        return Dialog(cad.FromCommand(
            [&] { return RunWallHBarCommand(cad.link, CShopWallHBarDlg::kEditSelected, nullptr); }));
    }

    UcEntList RecordCircles()
    {
        UcEntList circles = ReadMarked(cad, {EntKind::Circle});
        // The key tells the circle that holds the record from the marker circles of the two paths,
        // which are read by the same call.
        circles.DeleteIf([](const UcEnt& ent) { return !ent.HasXData(kTagApplication, kWallHBarKey); });
        return circles;
    }

    /// The centres of the marker circles of one path, in the order of their numbers.
    PointList PathCircles(const QString& key)
    {
        UcEntList circles = ReadMarked(cad, {EntKind::Circle});
        std::vector<std::pair<int, UcPoint>> numbered;
        for (const UcEnt& circle : circles) {
            if (const auto data = circle.GetXData(kTagApplication, key)) {
                // The second point of a circle lies on its edge, so the distance to the centre is
                // the radius.
                EXPECT_NEAR(GetDistance(circle.points[0], circle.points[1]), kMarkerCircleRadius, 1e-9);
                // A circle without a number gets -1 and sorts first, which puts it in the wrong
                // place and fails the comparison of the path.
                numbered.emplace_back(data->GetInt(0).value_or(-1), circle.points[0]);
            }
        }
        // The numbers give the direction of the path; the order in which the entities are read
        // does not.
        std::ranges::sort(numbered, {}, [](const auto& n) { return n.first; });
        PointList points;
        for (const auto& [number, at] : numbered)
            points.Add(at);
        return points;
    }

    /// The bars of the one tag of the drawing.
    UcRebarArray TaggedBars()
    {
        const UcEntList tags = WallTags();
        // An expectation and not an assertion, since an assertion cannot leave a function that
        // returns a value. The test for an empty list below therefore has to stand on its own.
        EXPECT_EQ(tags.GetCount(), 1);
        UcMRebarTag tag;
        if (tags.IsEmpty() || !tag.ReadXDataRaw(tags[0]))
            return {};
        return tag.bars.bars;
    }
};

int BaseShape(const UcRebar& bar)
{
    // A base of 0 means that the shape has none, being a base shape itself, so its own code is
    // returned.
    const int base = GetShapeCatalogue().GetBaseShapeCode(bar.shapeCode);
    return base != 0 ? base : bar.shapeCode;
}

TEST_F(WallHBarDialogTest, AThreeMetreWallOpensWithTheDefaultsAndOkDrawsItsBarsAndKeepsTheSettings)
{
    // The file must be absent, or the values below would be those of an earlier run and not the
    // defaults.
    ASSERT_FALSE(QFile::exists(SettingsPath()));
    Dialog dialog = OpenWall();
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    EXPECT_EQ(dialog->windowTitle(), u"벽체 수평근"_s);
    EXPECT_EQ(TextOf(*dialog, "nameEdit"), u"W1"_s);
    EXPECT_EQ(TextOf(*dialog, "storeyEdit"), u"3000"_s);
    EXPECT_EQ(Find<QComboBox>(*dialog, "fckList")->currentText().remove(u'*'), u"24"_s);
    EXPECT_EQ(TextOf(*dialog, "topDepthEdit"), u"800"_s);
    // 3000 - 40 - 40 - 800 = 2120, over 200 is 10.6, which goes up to 11 steps and so 12 levels.
    EXPECT_EQ(TextOf(*dialog, "count1Edit"), u"12"_s);
    // One digit for each end, both of type 1, the U-bar.
    EXPECT_EQ(dialog->Wall().endCode, 11);
    EXPECT_EQ(dialog->Wall().layerGap, 130);
    // The preview stands on the temporary layer while the dialog is open, and OK must leave
    // nothing of it there.
    EXPECT_GT(cad.CountOnLayer(kTemporaryLayer), 0);
    CheckLooks(*dialog, u"wall_hbar_dialog_alike"_s);
    Find<QTabBar>(*dialog, "tabs")->setCurrentIndex(1);
    CheckLooks(*dialog, u"wall_hbar_dialog_options"_s);
    Find<QTabBar>(*dialog, "tabs")->setCurrentIndex(0);

    PressOk(dialog);
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
    const UcRebarArray bars = TaggedBars();
    ASSERT_EQ(bars.GetCount(), 2);
    // Taken from the settings for the same steel and diameter as the bars, so the test follows the
    // table and not a fixed number.
    const int leg = site.GetBuilding().settings.GetWallHorzUBarLength({kGradeSD400, 16});
    EXPECT_EQ(BaseShape(bars[0]), kShapeStraight);
    // The wall's 3000 less 80 of clearance. The U-bar's middle segment, 130, is the gap between
    // the two layers.
    EXPECT_EQ(bars[0].GetSegment(1), 2920);
    EXPECT_EQ(BaseShape(bars[1]), kShapeUBar);
    EXPECT_EQ(bars[1].GetSegment(1), leg);
    EXPECT_EQ(bars[1].GetSegment(2), 130);
    EXPECT_EQ(bars[1].GetSegment(3), leg);
    for (const UcRebar& bar : bars) {
        EXPECT_EQ(bar.count, 12);
        // Two at each level: the straight bar lies on both faces, and the U-bar closes both ends.
        EXPECT_EQ(bar.GetMultiplier(), 2);
    }
    const UcEntList circles = RecordCircles();
    ASSERT_EQ(circles.GetCount(), 1);
    // The first number of the record is its version. A fixed 14 makes this test fail when the
    // format changes; the archive below has a version of its own.
    EXPECT_EQ(circles[0].GetXData(kTagApplication, kWallHBarKey)->GetInt(0), 14);
    EXPECT_EQ(GetTagGroupCode(WallTags()[0]), TagGroup::WallHorizontal);
    // Both paths are the wall's faces as chains of marker circles at their ends.
    EXPECT_EQ(PathCircles(marker_key::kFirstPath), (PointList{{0, 0}, {3000, 0}}));
    EXPECT_EQ(PathCircles(marker_key::kSecondPath), (PointList{{0, 200}, {3000, 200}}));

    // The archive: its header, version 10 and the name last given.
    ArchiveReader archive = ArchiveReader::FromFile(SettingsPath());
    ASSERT_TRUE(archive.ReadHeader(u"WALL_HBAR_2"_s));
    EXPECT_EQ(archive.ReadInt(), 10);
    VyShopWallHorz read;
    // Read once more through the record's own loader, which shows that the rest of the file after
    // the header and version also holds together.
    ASSERT_TRUE(read.LoadSettings(SettingsPath(), u"WALL_HBAR_2"_s));
    EXPECT_EQ(read.lastWallName, u"W1"_s);
    EXPECT_EQ(read.wallName, u"W1"_s);
}

TEST_F(WallHBarDialogTest, ASpacingOf250CountsTenLevelsAndOffsetsOfOneSpacingMoveBeforeTheCount)
{
    Dialog dialog = OpenWall();
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    cad.InCommand([&] { Choose(*dialog, "spacing1List", u"250"_s); });
    // 3000 - 40 - 40 - 800 = 2120 over 250.
    EXPECT_EQ(dialog->Wall().count1, 10);
    EXPECT_EQ(TextOf(*dialog, "count1Edit"), u"10"_s);
    // Closed without OK, so the spacing of 250 is not kept and the next dialog starts from 200
    // again.
    dialog.reset();

    // With the offsets at one spacing, 250 moves both before the levels are counted: 3000 - 250 - 250 - 800
    // = 1700 over 250 gives 8, where the old offsets of 200 would give 9.
    StdSettingsDB& settings = site.GetBuilding().settings;
    // A clearance of -1 stands for one spacing. It must be set before the dialog opens, because
    // the new wall takes its offsets then.
    settings.Set(WallOption::WallHorzBarTopClearance, -1);
    settings.Set(WallOption::WallHorzBarBottomClearance, -1);
    dialog = OpenWall();
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    // The -1 has already become the spacing of 200 in the record.
    EXPECT_EQ(dialog->Wall().topOffset, 200);
    // Faces that differ count each face by its own spacing, with nothing that counts again afterwards.
    cad.InCommand([&] { Click(*dialog, "sameCheck"); });
    ASSERT_EQ(dialog->Wall().sameFaces, 0);
    CheckLooks(*dialog, u"wall_hbar_dialog_differing"_s);
    cad.InCommand([&] { Choose(*dialog, "spacing1List", u"250"_s); });
    EXPECT_EQ(dialog->Wall().topOffset, 250);
    EXPECT_EQ(dialog->Wall().bottomOffset, 250);
    // 1700 / 250 = 6.8 goes up to 7, plus 1 is 8. Counting before the offsets move would use 1800,
    // and 7.2 would give 9.
    EXPECT_EQ(dialog->Wall().count1, 8);
}

TEST_F(WallHBarDialogTest, AShortWallTakesTheEndCodeOfOneUBar)
{
    Dialog dialog = OpenWall({0, 0}, {600, 200});
    ASSERT_NE(dialog, nullptr);
    // The tens digit 2 is a start wrapped by a single U-bar that covers both faces, in place of
    // the two separate ones that a wall of 3000 gets.
    EXPECT_EQ(dialog->Wall().endCode, 21);
}

TEST_F(WallHBarDialogTest, ADamagedSettingsFileOpensTheDefaultsAndIsWrittenAgainOnOk)
{
    {
        // The file is closed at the end of this block, so its contents are on disk before the
        // dialog reads them. It starts with the right name but is no archive.
        QFile file(SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("WALL_HBAR_2 damaged");
    }
    Dialog dialog = OpenWall();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Wall().wallName, u"W1"_s);
    EXPECT_EQ(dialog->Wall().spacing1, 200);
    PressOk(dialog);
    VyShopWallHorz read;
    // OK replaces the damaged file with one that loads, so the user meets the defaults once and
    // not at each opening.
    EXPECT_TRUE(read.LoadSettings(SettingsPath(), u"WALL_HBAR_2"_s));
}

TEST_F(WallHBarDialogTest, AnOrderLengthOutsideTwoToSixteenMetresIsAskedAgain)
{
    Dialog dialog = OpenWall();
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    ScriptedPrompts prompts;
    {
        // The text is captured by value, because the handler runs later, when the argument is
        // gone.
        const auto typeLength = [](const QString& text) {
            return [text](QWidget& box) {
                auto* input = box.findChild<QLineEdit*>();
                ASSERT_NE(input, nullptr);
                input->setText(text);
                Click(box, "ok");
            };
        };
        // One handler for each box: 1999 is refused and the box opens again, then 2000, the lower
        // limit itself, is accepted. The script has to exist before the entry is chosen, since the
        // box blocks.
        ModalScript script({typeLength(u"1999"_s), typeLength(u"2000"_s)});
        cad.InCommand([&] { Choose(*dialog, "orderList", kOtherEntry); });
    }
    EXPECT_TRUE(prompts.Texts().contains(u"Be valid input range! (2M~16M)"_s));
    EXPECT_EQ(dialog->Wall().orderLength1, 2000);
    // The starting length follows the order length that was accepted.
    EXPECT_EQ(dialog->Wall().startLength1, 2000);
}

TEST_F(WallHBarDialogTest, ANumberRefusedAsItsFieldIsLeftStaysAsTypedWhileTheMessageIsShown)
{
    ScriptedPrompts prompts;
    ExpectWallFieldRefusedWhenLeft<CShopWallHBarDlg>(
        cad, [&] { return OpenWall(); }, [](CShopWallHBarDlg& dialog) { return dialog.Wall().topDepth; },
        {.field = "topDepthEdit", .other = "storeyEdit", .picture = "wholeHoopCheck", .wrong = u"-200"_s});
}

TEST_F(WallHBarDialogTest, AWallOfNoThicknessIsRefusedByItsThicknessAndNothingDrawn)
{
    // Both corners have the same y, so the two faces coincide. The dialog still opens, and the
    // refusal comes at OK.
    Dialog dialog = OpenWall({0, 0}, {3000, 0});
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    ScriptedPrompts prompts;
    cad.InCommand([&] { Click(*dialog, "ok"); });
    EXPECT_EQ(prompts.Texts(),
              QStringList{u"벽체 두께가 0입니다. 두께가 있는 벽체의 두 면을 다시 선택하십시오."_s});
    // The dialog stays open after the refusal and is therefore closed separately below, in a
    // command of its own.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(WallTags().IsEmpty());
    cad.InCommand([&] { dialog.reset(); });
}

TEST_F(WallHBarDialogTest, ARecordOfALaterVersionIsNotEditedAndTheUserIsTold)
{
    Dialog dialog = OpenWall();
    PressOk(dialog);
    const UcEntList circles = RecordCircles();
    ASSERT_EQ(circles.GetCount(), 1);
    // A copy of the record, so it can still be read while the stored data is being replaced.
    const UcTypedBuffer stored = *circles[0].GetXData(kTagApplication, kWallHBarKey);
    UcTypedBuffer later;
    later.WriteInt(VyShopWallHorzType::kRecordVersion + 1);
    // Copies from the second item on, as the first is the old version number. Nothing but the
    // version differs, so it alone causes the refusal.
    later.AppendItems(stored, 1);
    ASSERT_TRUE(cad.FromCommand(
        [&] { return SetXData(cad.link, circles[0].handle, kTagApplication, kWallHBarKey, later); }));

    ScriptedPrompts prompts;
    dialog = EditDrawnWalls();
    EXPECT_EQ(dialog, nullptr);
    EXPECT_TRUE(prompts.Texts().contains(kNoGroupReadText));
}

TEST_F(WallHBarDialogTest, APickedDrawingOpensForEditAndANewSpacingReplacesIt)
{
    Dialog dialog = OpenWall();
    PressOk(dialog);
    dialog = EditDrawnWalls();
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    // The mode tells an edit from a new wall, which decides that OK replaces the picked drawing.
    EXPECT_EQ(dialog->GetEditMode(), 1);
    cad.InCommand([&] { Choose(*dialog, "spacing1List", u"250"_s); });
    PressOk(dialog);
    const UcRebarArray bars = TaggedBars();
    ASSERT_FALSE(bars.IsEmpty());
    // 2120 / 250 = 8.48 goes up to 9, plus 1 is 10 levels.
    EXPECT_EQ(bars[0].count, 10);
    // Still one record, so the old drawing was erased and not left under the new one.
    EXPECT_EQ(RecordCircles().GetCount(), 1);
}

TEST_F(WallHBarDialogTest, AnEditThatTheHostRefusesKeepsTheOldDrawingShownAndSaysSo)
{
    Dialog dialog = OpenWall();
    PressOk(dialog);
    dialog = EditDrawnWalls();
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    cad.InCommand([&] { Choose(*dialog, "spacing1List", u"250"_s); });
    ScriptedPrompts prompts;
    // OK and the closing of the dialog both take place while draws are refused, so the old drawing
    // has to be restored without drawing it again.
    cad.InCommandRefusingDraws([&] {
        Click(*dialog, "ok");
        dialog.reset();
    });
    EXPECT_TRUE(prompts.Texts().contains(kDrawFailedText));
    const UcRebarArray bars = TaggedBars();
    ASSERT_FALSE(bars.IsEmpty());
    // 12 belongs to the old spacing of 200; the chosen 250 would have given 10.
    EXPECT_EQ(bars[0].count, 12);
    // An edit shows its preview in place of the old drawing. Being in the database is not enough:
    // the old entities must be visible again.
    int hidden = 0;
    for (const auto id : cad.Db().Entities())
        hidden += cad.Db().Find(id)->properties.visible ? 0 : 1;
    EXPECT_EQ(hidden, 0);
}

TEST_F(WallHBarDialogTest, ADrawingSavedWhileThePreviewShowsCountsOnlyTheDrawnWallsBarsOnceOpenedAgain)
{
    // The bending schedule of every tag, as "ALL" selects them.
    const auto schedule = [&] {
        cad.user.Type(u"ALL"_s).Enter();
        return cad.FromCommand([&] {
            UcBarList list;
            if (list.SelectEntities(nullptr, kSelectTags) == 1)
                list.CollectSelection(std::nullopt, kFromTags);
            return ScheduleOf(list);
        });
    };
    // Every tag of the drawing, the preview's as well: that carries its bars but no group.
    const auto allTags = [&] { return DrawnTags(cad); };
    Dialog drawn = OpenWall();
    PressOk(drawn);
    const TagSchedule before = schedule();
    // Two rows, the straight bar and the U-bar. A schedule that came back empty both times would
    // otherwise pass the comparison below.
    ASSERT_EQ(before.first.size(), 2u);

    // A second wall, saved while its bars and tag stand as the dialog's preview, then cancelled.
    const QString copy =
        QDir::temp().filePath(u"wall_preview_%1.dxf"_s.arg(QCoreApplication::applicationPid()));
    Dialog previewing = OpenWall({0, 5000}, {3000, 5200});
    ASSERT_NE(previewing, nullptr);
    // One tag of the drawn wall and one of the preview, which is what the saved copy must contain
    // for the test to mean anything.
    ASSERT_EQ(allTags().GetCount(), 2);
    cad.SaveCopy(copy);
    // Cancelling clears the preview from the open drawing, while the copy on disk keeps it.
    cad.InCommand([&] { previewing.reset(); });
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);

    cad.OpenInstead(copy);
    QFile::remove(copy);
    const UcEntList tags = allTags();
    ASSERT_EQ(tags.GetCount(), 2);
    // Both tags carry bars, so the preview's are left out of the schedule for what they are and
    // not because there was nothing to read.
    EXPECT_EQ(std::ranges::count_if(tags, [](const UcEnt& tag) { return ReadTagBars(tag).has_value(); }), 2)
        << "the preview's tag carries its bars";
    EXPECT_GT(cad.CountOnLayer(kTemporaryLayer), 0);
    EXPECT_EQ(schedule(), before);
    // Both ways to a schedule must agree: the selection with ALL and the direct reading of a list
    // that contains the preview's tag.
    EXPECT_EQ(ScheduleOfTags(tags), before);
}

TEST_F(WallHBarDialogTest, ADrawnWallReadsBackWithItsRecordAndItsScheduleAfterTheDrawingIsSavedAndOpenedAgain)
{
    Dialog dialog = OpenWall();
    PressOk(dialog);
    const auto readWall = [&] {
        UcEntList picked = WallTags();
        return cad.FromCommand([&] {
            VyShopWallHorz wall;
            UcTypedBuffer record;
            // The record is written out again from what was read, so the comparison covers
            // whatever the record stores and not a few chosen fields.
            if (wall.SelectFromEnts(cad.link, picked))
                wall.WriteRecord(record);
            return record.Serialize();
        });
    };
    const auto schedule = [&] { return ScheduleOfTags(WallTags()); };
    const auto before = readWall();
    // Two reads that both fail would compare as equal, so the first must have given something.
    ASSERT_FALSE(before.isEmpty());
    const auto scheduled = schedule();
    ASSERT_EQ(scheduled.first.size(), 2u);
    EXPECT_GT(scheduled.second, 0);
    cad.SaveAndReopen();
    EXPECT_EQ(readWall(), before);
    EXPECT_EQ(schedule(), scheduled);
}

TEST_F(WallHBarDialogTest, EscapeAtAnyPromptOfTheCommandsLeavesTheDrawingAsItWas)
{
    // The utilities and the legend need a drawing to select before they reach their later prompts.
    // It lies inside the window of selectAll.
    Dialog drawn = OpenWall({0, 2000}, {3000, 2200});
    PressOk(drawn);
    const int before = static_cast<int>(cad.Db().Entities().size());
    const auto selectAll = [&] { cad.user.Click({-5000, -5000}).Click({8000, 8000}).Enter(); };
    struct Case {
        const char* name;
        std::function<void()> script;
        std::function<void()> run;
    };
    const auto menu = [&](int item) {
        // The item is captured by value because the returned function outlives this call.
        return [this, item] {
            Dialog dialog(cad.FromCommand([&] { return RunWallHBarCommand(cad.link, item, nullptr); }));
            EXPECT_EQ(dialog, nullptr);
        };
    };
    // The number of answers before the Escape decides which prompt it reaches: none for the first
    // corner, one click for the second, two for the name.
    const Case cases[] = {
        {"the start point", [&] { cad.user.Escape(); }, menu(CShopWallHBarDlg::kTwoCornersItem)},
        {"the second corner",
         [&] {
             cad.user.Click({0, 0}).Escape();
         },
         menu(CShopWallHBarDlg::kTwoCornersItem)},
        {"the name",
         [&] {
             cad.user.Click({0, 0}).Click({3000, 200}).Escape();
         },
         menu(CShopWallHBarDlg::kTwoCornersItem)},
        {"the face points",
         [&] {
             cad.user.Click({0, 0}).Escape();
         },
         menu(CShopWallHBarDlg::kFacePointsItem)},
        {"the utility's selection", [&] { cad.user.Escape(); }, menu(81)},
        {"the utility's width",
         [&] {
             selectAll();
             cad.user.Escape();
         },
         menu(81)},
        {"the length's choice",
         [&] {
             selectAll();
             cad.user.Escape();
         },
         menu(84)},
        {"the added levels",
         [&] {
             selectAll();
             cad.user.Escape();
         },
         [&] { EXPECT_EQ(cad.FromCommand([&] { return RunWallAddLevels(cad.link); }), 0); }},
        {"the legend's selection", [&] { cad.user.Escape(); },
         [&] { EXPECT_FALSE(cad.FromCommand([&] { return WallLegendCommand(cad.link); })); }},
        {"the legend's place",
         [&] {
             selectAll();
             cad.user.Escape();
         },
         [&] { EXPECT_FALSE(cad.FromCommand([&] { return WallLegendCommand(cad.link); })); }},
    };
    // The cases share one drawing, so anything that a cancelled command leaves behind also fails
    // the cases after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.script();
        c.run();
        EXPECT_EQ(static_cast<int>(cad.Db().Entities().size()), before);
        // Prompts can show temporary lines while points are being picked, and an Escape must clear
        // these as well.
        EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
        // The palette has to be usable again on the cancelled path too, or the user could start no
        // further command from it.
        EXPECT_TRUE(cad.Plugin().Palette().IsEnabled());
    }
}

TEST_F(WallHBarDialogTest, TheEndTypePickerOffersTheTypesOfTheSideAndTheChoiceSetsItsDigit)
{
    Dialog dialog = OpenWall();
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    // `true` asks for the start side. With a U-bar at the other end nothing is ruled out: ten
    // numbered types and the two hoops.
    EXPECT_EQ(GetOfferedEndTypes(dialog->Wall(), true),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, CShopWallHBarDlg::kOpenHoopType,
                                CShopWallHBarDlg::kHookedHoopType}));
    {
        ModalScript script({[](QWidget& picker) {
            CheckLooks(picker, u"wall_hbar_end_types"_s);
            picker.close();
        }});
        // Without a type the picker opens and blocks, so the script above closes it. Closing
        // without a choice leaves the code at 11.
        cad.InCommand([&] { dialog->PickEndType(true); });
    }
    EXPECT_EQ(dialog->Wall().endCode, 11);
    cad.InCommand([&] { dialog->PickEndType(true, 4); });
    // The start is the tens digit, so type 4 turns 11 into 41 and leaves the end as it was.
    EXPECT_EQ(dialog->Wall().endCode, 41);
    // A wrapped end leaves no bent ends on the other side.
    cad.InCommand([&] { dialog->PickEndType(false, 2); });
    // The start loses types 3, 4 and 5, the bent ones, once the end is wrapped by type 2.
    EXPECT_EQ(GetOfferedEndTypes(dialog->Wall(), true),
              (std::vector<int>{0, 1, 2, 6, 7, 8, 9, CShopWallHBarDlg::kOpenHoopType,
                                CShopWallHBarDlg::kHookedHoopType}));
}

TEST_F(WallHBarDialogTest, TheEndTableOffersItsEditsByEndType)
{
    struct Case {
        int code;
        int sameFaces;
        EndDimRow start;
    };
    using enum EndDimUse;
    // The whole code counts and not just the start's digit: the start is of type 1 in both 11 and
    // 19, yet with a 9 at the other end its dimensions are unused. Code 31 appears twice because
    // equal or differing faces change the third dimension. Flags left out of a row are false.
    const Case cases[] = {
        {11, 1, {Edited, Edited, Edited, Edited}},
        {21, 1, {Unused, Edited, Unused, Shown}},
        {31, 0, {Edited, Unused, Edited, Edited, true}},
        {31, 1, {Edited, Unused, Unused, Edited}},
        {81, 1, {Edited, Edited, Edited, Unused}},
        {19, 1, {Unused, Unused, Unused, Shown}},
        {91, 1, {Edited, Edited, Edited, Shown, false, false, true}},
        {-88, 1, {Unused, Unused, Unused, Shown}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The other fields keep their defaults, so the row depends here on the code and on whether
        // the faces are the same.
        VyShopWallHorzType record;
        record.endCode = c.code;
        record.sameFaces = c.sameFaces;
        const EndDimRow row = GetEndDimRow(record, true);
        EXPECT_EQ(row.a, c.start.a);
        EXPECT_EQ(row.b, c.start.b);
        EXPECT_EQ(row.c, c.start.c);
        EXPECT_EQ(row.angle, c.start.angle);
        EXPECT_EQ(row.thirdIsSecondA, c.start.thirdIsSecondA);
        EXPECT_EQ(row.mirror, c.start.mirror);
    }
}

} // namespace
} // namespace kestrane
