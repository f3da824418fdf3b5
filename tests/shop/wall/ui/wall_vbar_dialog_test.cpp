/*
 * Drives the dialog for vertical wall bars from its opening prompts to OK or Cancel, and the edits
 * that work on drawn walls without it: floor change, mirror, change of shape and selection by
 * size. The fixture opens a dialog with queued clicks, presses OK inside a command and reads the
 * result back as dot positions, tags and records. Expected positions come from a standard wall
 * 2000 long and 200 thick. The option WallDbCheck decides, at the moment a wall is opened, whether
 * it is linked to the schedule, so tests switch it on before opening a linked wall. Several tests
 * also look for remains of an edit: preview entities on the temporary layer and entities left
 * hidden.
 */
#include "shop/wall/ui/wall_vbar_dialog.h"

#include "barlist/bar_list.h"
#include "base/message_id.h"
#include "base/messages.h"
#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/xdata_requests.h"
#include "core/command_selection.h"
#include "model/building_object.h"
#include "plugin/command_window.h"
#include "plugin/ui/palette.h"
#include "records/link_modes.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "schedule/member_schedules.h"
#include "schedule/wall_type.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/std_settings_db.h"
#include "shop/area/marker_lines.h"
#include "shop/wall/ui/wall_shop_commands.h"
#include "shop/wall/ui/wall_tag_groups.h"
#include "shop/wall/ui/wcross_bar_dialog.h"
#include "shop/wall/wall_vert_edits.h"
#include "support/cad/test_cad.h"
#include "support/host/drawing_picture.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/wall/test_walls.h"
#include "support/widgets/driver.h"
#include "support/widgets/korean_desktop.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"
#include "tags/ui/tag_group_commands.h"
#include "widgets/controls/color_button.h"
#include "wall_left_field.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace kestrane {
namespace {

using namespace test;

using Dialog = std::unique_ptr<CShopWallVBarDlg>;

/// A building of B1 to 3F, current floor 2F, whose new walls are not linked unless asked.
class WallVBarDialogTest : public testing::Test {
protected:
    TestSite site;
    TestCad cad;

    WallVBarDialogTest()
    {
        // Must come before any wall is opened: walls are drawn for the current floor, and the
        // tests count on 2F. Linking is off here, so a test that wants a linked wall has to set
        // the option to 1 itself.
        site.GetBuilding().SetCurrentFloorNo(2);
        GetDrawingEnvironment().SetInt(DrawingOption::WallDbCheck, 0);
        RegisterWallShopTagGroups();
    }
    // The drawing environment is reached through a global function and outlives the fixture, so
    // the option is set back to 1 for the tests that follow.
    ~WallVBarDialogTest() override { GetDrawingEnvironment().SetInt(DrawingOption::WallDbCheck, 1); }

    /// W1 with vertical D16@200 on 2F and D13@250 on 3F, both faces alike.
    void AddLinkedW1()
    {
        // Each floor gets an entry of its own, with floorFrom equal to floorTo. Moving the wall
        // from 2F to 3F therefore changes both diameter and spacing, 16 at 200 to 13 at 250, and
        // the dots show which entry was used. Filling the schedule does not link a wall by itself.
        MbWallType type;
        type.Reset(u"W1"_s);
        for (auto [floor, dia, spacing] : {std::tuple{2, 16, 200}, std::tuple{3, 13, 250}}) {
            MbWallRebar entry;
            entry.InitDefault();
            entry.floorFrom = entry.floorTo = floor;
            entry.thickness = 200;
            entry.vertInnerDia = entry.vertOuterDia = dia;
            // With no second diameter an entry stands for one bar size and does not alternate
            // between two.
            entry.vertInnerDia2 = entry.vertOuterDia2 = 0;
            entry.vertInnerSpacing = entry.vertOuterSpacing = spacing;
            type.rebars.Add(entry);
        }
        GetSchedules(site.GetBuilding().settings).walls.AddCopy(type);
    }

    Dialog OpenWall(const UcPoint& a = {0, 0}, const UcPoint& b = {2000, 200})
    {
        // The default corners give a wall 2000 long with faces at y = 0 and y = 200. Both corners
        // and the closing Enter are queued first. The result is null if the dialog did not open,
        // and is otherwise owned by the caller.
        cad.user.Click(a).Click(b).Enter();
        return Dialog(cad.FromCommand([&] {
            return WallShopDialog::Open<CShopWallVBarDlg>(cad.link, CShopWallVBarDlg::kTwoCornersItem,
                                                          nullptr);
        }));
    }

    void PressOk(Dialog& dialog)
    {
        // The pointer is taken by reference and is null afterwards, so the same variable can take
        // the next dialog.
        cad.InCommand([&] {
            Click(*dialog, "ok");
            dialog.reset();
        });
    }

    /// The record circles and the tags.
    UcEntList ReadCirclesAndTags() { return ReadMarked(cad, {EntKind::Circle, EntKind::Insert}); }

    UcEntList GroupTags(TagGroup code)
    {
        // Returns entities read at this moment. A redraw gives a group new handles, so lists taken
        // before a change must be read again after it.
        UcEntList tags;
        for (const UcEnt& ent : ReadCirclesAndTags()) {
            if (GetTagGroupCode(ent) == code)
                tags.Add(ent);
        }
        return tags;
    }

    /// The edit of the drawn walls' groups, selected by their tags.
    Dialog EditDrawnWalls()
    {
        // The selection is set before Open, which finds it there and needs no clicks. Every drawn
        // wall is selected, so the number of walls decides whether one group or several are
        // edited.
        SetCommandSelection(GroupTags(TagGroup::WallVertical));
        return Dialog(cad.FromCommand([&] {
            return WallShopDialog::Open<CShopWallVBarDlg>(cad.link, CShopWallVBarDlg::kEditSelected, nullptr);
        }));
    }

    /// The dot centres on the face at `y`, in order of x.
    std::vector<double> DotsAt(double y)
    {
        // Dots are polylines whose centre lies on the asked line. The tolerance is half a unit and
        // x is rounded, so a dot at (239.8, 35.2) counts for y = 35 as 240. The result can then be
        // compared exactly with whole numbers.
        const UcEntList ents =
            cad.FromCommand([&] {
                   return GetEntDataOfKinds(cad.link, {EntKind::LwPolyline, EntKind::Polyline});
               })
                .value_or(UcEntList());
        std::vector<double> xs;
        for (const UcEnt& ent : ents) {
            // The preview is made of the same kinds of entities, so without this a dialog still
            // open would have its dots counted with the drawn ones.
            if (ents.GetEntLayer(ent).compare(kTemporaryLayer, Qt::CaseInsensitive) == 0)
                continue;
            if (const auto centre = ent.GetCenterSize(); centre && std::abs(centre->y - y) < 0.5)
                xs.push_back(std::round(centre->x));
        }
        std::ranges::sort(xs);
        return xs;
    }

    int CountHidden()
    {
        // An edit hides the group it works on. After OK, Cancel or a refused drawing the count has
        // to be 0 again.
        int count = 0;
        for (const auto id : cad.Db().Entities())
            count += cad.Db().Find(id)->properties.visible ? 0 : 1;
        return count;
    }

    /// The added-bar box on the corners (0,0) and (200,200), drawn by OK in its dialog.
    void DrawBox()
    {
        // Unlike the wall, the box needs no Enter after its two corners.
        cad.user.Click({0, 0}).Click({200, 200});
        auto box = std::unique_ptr<CShopWallCrossBarDlg>(cad.FromCommand([&] {
            return WallShopDialog::Open<CShopWallCrossBarDlg>(cad.link, CShopWallCrossBarDlg::kBoxItem,
                                                              nullptr);
        }));
        // Leaves only this helper on failure, so tests wrap the call in ASSERT_NO_FATAL_FAILURE
        // where they rely on the box.
        ASSERT_NE(box, nullptr);
        cad.InCommand([&] {
            Click(*box, "ok");
            box.reset();
        });
    }

    /// The added-bar box at the wall's start, a linked W1 over it and an unlinked wall beside them.
    void DrawLinkedWallWithBoxAndUnlinkedWall()
    {
        // The order matters. The unlinked wall has to be drawn while WallDbCheck is still 0, and
        // the box has to be there before the wall over it, because the wall takes in the boxes it
        // finds when it is opened.
        AddLinkedW1();
        Dialog unlinked = OpenWall({0, 1000}, {2000, 1200});
        PressOk(unlinked);
        GetDrawingEnvironment().SetInt(DrawingOption::WallDbCheck, 1);
        DrawBox();
        Dialog linked = OpenWall();
        PressOk(linked);
    }

    /// What the drawn records of one kind hold of their floor and bar.
    struct RecordFacts {
        int floor = 0;
        int diameter = 0;
        bool linked = false;
    };
    // Works for walls and boxes alike: Object picks the matching overloads of Read and FactsOf
    // below. The key has to belong to the same type, and a record that does not read is left out,
    // so callers check the size first.
    template <class Object>
    std::vector<RecordFacts> RecordsOf(const QString& key)
    {
        std::vector<RecordFacts> records;
        for (const UcEnt& ent : ReadCirclesAndTags()) {
            Object read;
            if (ent.kind == EntKind::Circle && ent.HasXData(kTagApplication, key) && Read(read, ent))
                records.push_back(FactsOf(read));
        }
        return records;
    }
    static bool Read(VyShopWallVert& wall, const UcEnt& ent) { return wall.ReadFromEntity(ent); }
    static bool Read(VyShopWCross& cross, const UcEnt& ent) { return cross.GetRecord(ent); }
    static RecordFacts FactsOf(const VyShopWallVert& wall)
    {
        // A wall counts as linked when its record names a schedule building. Zero means it stands
        // alone.
        return {wall.floor, wall.bar.diameter, wall.scheduleBuildingId != 0};
    }
    // A box holds no link of its own here, so the flag is always false.
    static RecordFacts FactsOf(const VyShopWCross& cross) { return {cross.floor, cross.bar.diameter, false}; }

    void CheckFloorChange(const QString& keyword, int floor, int diameter);

    int CountFrames()
    {
        // A frame is a polyline marked as such in its tag data. One is drawn round the tag of a
        // wall that a floor change left alone.
        int frames = 0;
        const UcEntList marked = ReadMarked(cad, {EntKind::LwPolyline, EntKind::Polyline});
        for (const UcEnt& ent : marked)
            frames += ent.GetXDataString(kTagApplication, tag_key::kTagMark) == kTagFrameMark ? 1 : 0;
        return frames;
    }
};

// Counts up from `first` to `last` by `step`, whatever the name says, and then adds `end`, the bar
// at the far end that need not fall on a step. With 40, 1840, 200 and 1960 it gives 40, 240 and so
// on to 1840, ten values, and 1960 as the eleventh. With 40, 1790, 250 and 1960 it gives eight
// values and the end, nine in all.
std::vector<double> Steps200(double first, double last, double step, double end)
{
    std::vector<double> xs;
    for (double x = first; x <= last; x += step)
        xs.push_back(x);
    xs.push_back(end);
    return xs;
}

// The basic case that the other tests build on. The wall is 200 thick and the cover 35, so the
// bars stand at y = 35 and y = 165. Along the wall they run from 40 to 1960, which is 40 short of
// either end.
TEST_F(WallVBarDialogTest, TwoCornersGiveElevenDotsOnEachFaceWithOneTagBesideTheFirst)
{
    Dialog dialog = OpenWall();
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    EXPECT_EQ(dialog->windowTitle(), u"벽체 수직근"_s);
    EXPECT_EQ(Find<QLineEdit>(*dialog, "markEdit")->text(), u"W1"_s);
    EXPECT_FALSE(Find<QComboBox>(*dialog, "outerSizeList")->isEnabled());
    // The preview is on the drawing while the dialog is open and has to be gone after OK.
    EXPECT_GT(cad.CountOnLayer(kTemporaryLayer), 0);
    // Alike faces offer a single wall in place of the basement wall, and nothing to swap.
    EXPECT_TRUE(Find<QCheckBox>(*dialog, "singleWallCheck")->isVisible());
    EXPECT_FALSE(Find<QCheckBox>(*dialog, "basementCheck")->isVisible());
    EXPECT_FALSE(Find<QCheckBox>(*dialog, "swapCheck")->isVisible());
    CheckLooks(*dialog, u"wall_vbar_dialog_alike"_s);
    Find<QTabBar>(*dialog, "tabs")->setCurrentIndex(1);
    CheckLooks(*dialog, u"wall_vbar_dialog_options"_s);
    Find<QTabBar>(*dialog, "tabs")->setCurrentIndex(0);

    PressOk(dialog);
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
    const std::vector<double> expected = Steps200(40, 1840, 200, 1960);
    EXPECT_EQ(DotsAt(35), expected);
    EXPECT_EQ(DotsAt(165), expected);
    const UcEntList tags = GroupTags(TagGroup::WallVertical);
    ASSERT_EQ(tags.GetCount(), 1);
    UcSRebarTag tag;
    ASSERT_TRUE(tag.ReadXData(tags[0]));
    // The tag counts the bars of one face, 11, and leaves the doubling for the two faces to the
    // multiplier.
    EXPECT_EQ(tag.bar.count, 11);
    EXPECT_EQ(tag.bar.barSize.diameter, 16);
    EXPECT_EQ(tag.bar.shapeCode, 2101);
    // Two of each, one on either face.
    EXPECT_EQ(tag.bar.head.multiplierCode, 10);
    UcBarSize d16 = tag.bar.barSize;
    // The expected length asks the building's settings for the lap instead of fixing a number, so
    // the test follows those settings.
    const int lap =
        site.GetBuilding().settings.GetLapLength(MemberKind::Wall, LapPosition::WallVertical, d16, 24);
    EXPECT_EQ(tag.bar.GetLength(), 3000 + lap);
    int records = 0;
    std::vector<double> firstPath;
    std::vector<double> secondPath;
    // The record and the marker lines are both kept on circles, told apart only by their keys.
    // Each marker line has two circles, so both y values of a path must be those of its concrete
    // face, 0 or 200, and not those of the bars.
    const UcEntList marked = ReadCirclesAndTags();
    for (const UcEnt& ent : marked) {
        records += ent.HasXData(kTagApplication, kWallVBarKey) ? 1 : 0;
        if (ent.kind == EntKind::Circle && ent.HasXData(kTagApplication, marker_key::kFirstPath))
            firstPath.push_back(ent.points[0].y);
        if (ent.kind == EntKind::Circle && ent.HasXData(kTagApplication, marker_key::kSecondPath))
            secondPath.push_back(ent.points[0].y);
    }
    EXPECT_EQ(records, 1);
    EXPECT_EQ(firstPath, (std::vector<double>{0, 0}));
    EXPECT_EQ(secondPath, (std::vector<double>{200, 200}));
    // OK also saves the dialog's settings, which the next dialog then starts from.
    EXPECT_TRUE(QFile::exists(site.GetBuilding().GetCfgFilePath(kWallVBarSettingsName)));
}

TEST_F(WallVBarDialogTest, TheSharedControlsThatADialogDoesNotLayOutGoWithItAndStayHidden)
{
    // The two dialogs share one set of controls but differ in their prompts, so each entry queues
    // its own clicks and opens its own dialog.
    const std::function<WallBarDialog*()> opens[] = {
        [&] {
            cad.user.Click({0, 0}).Click({2000, 200}).Enter();
            return WallShopDialog::Open<CShopWallVBarDlg>(cad.link, CShopWallVBarDlg::kTwoCornersItem, nullptr);
        },
        [&] {
            cad.user.Click({0, 0}).Click({200, 200});
            return WallShopDialog::Open<CShopWallCrossBarDlg>(cad.link, CShopWallCrossBarDlg::kBoxItem, nullptr);
        },
    };
    for (const auto& open : opens) {
        // Counted before the dialog opens. A shared control without a parent would be a window of
        // its own and outlive the dialog, which the same count at the end would reveal.
        const qsizetype windows = QApplication::topLevelWidgets().size();
        std::unique_ptr<WallBarDialog> dialog(cad.FromCommand(open));
        ASSERT_NE(dialog, nullptr);
        SCOPED_TRACE(dialog->metaObject()->className());
        Show(*dialog);
        const WallBarControls& c = dialog->Controls();
        // One control from each part of the set. Having the dialog as an ancestor means Qt
        // destroys it together with the dialog, even where this dialog does not lay it out.
        for (QWidget* shared : std::initializer_list<QWidget*>{c.countEdit, c.gapStartEdit, c.altGradeList,
                                                               c.altColorButton, c.tabs, c.layoutPicture})
            EXPECT_TRUE(dialog->isAncestorOf(shared)) << shared->objectName().toStdString();
        // Controls that a dialog leaves out are gathered under widgets of this name. Hiding these
        // keeps their children off the screen.
        for (const auto* unlaid : dialog->findChildren<QWidget*>(u"unlaidControls"_s))
            EXPECT_FALSE(unlaid->isVisible());
        cad.InCommand([&] {
            Click(*dialog, "ok");
            dialog.reset();
        });
        EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
    }
}

TEST_F(WallVBarDialogTest, ANumberRefusedAsItsFieldIsLeftIsToldAtOnceAndStaysAsTyped)
{
    ScriptedPrompts prompts;
    // The check itself is shared with other wall dialogs. What is given here is how to open this
    // one, which value must not change, and which field is left for which other with "abc" in it.
    ExpectWallFieldRefusedWhenLeft<CShopWallVBarDlg>(
        cad, [&] { return OpenWall(); }, [](CShopWallVBarDlg& dialog) { return dialog.Spot().storeyHeight; },
        {.field = "storeyEdit", .other = "gapStartEdit", .picture = "legsPicture", .wrong = u"abc"_s});
}

// A new wall starts with both faces alike, so one click on the check makes them differ. The outer
// row and outer face then become usable, and the basement and swap checks take the place of the
// single wall check.
TEST_F(WallVBarDialogTest, FacesThatDifferShowTheOuterRowAndEitherFace)
{
    Dialog dialog = OpenWall();
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    cad.InCommand([&] { Find<QCheckBox>(*dialog, "sameCheck")->click(); });
    EXPECT_TRUE(Find<QComboBox>(*dialog, "outerSizeList")->isEnabled());
    EXPECT_TRUE(Find<QRadioButton>(*dialog, "outerFace")->isEnabled());
    EXPECT_TRUE(Find<QCheckBox>(*dialog, "basementCheck")->isVisible());
    EXPECT_FALSE(Find<QCheckBox>(*dialog, "singleWallCheck")->isVisible());
    EXPECT_TRUE(Find<QCheckBox>(*dialog, "swapCheck")->isVisible());
    CheckLooks(*dialog, u"wall_vbar_dialog_differing"_s);
    cad.InCommand([&] { Find<QCheckBox>(*dialog, "swapCheck")->click(); });
    // With the faces swapped the button for the outer face carries the word for the inner one.
    EXPECT_EQ(Find<QRadioButton>(*dialog, "outerFace")->text(), u"내측"_s);
    cad.InCommand([&] { Click(*dialog, "cancel"); });
    dialog.reset();
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
}

// Each script goes one prompt further than the one before: Escape at the first corner, at the
// second, and at the prompt after both corners. The whole number of entities is compared, so a
// leftover of any kind would show.
TEST_F(WallVBarDialogTest, EscapeAtAnyPromptOfTheMenuLeavesTheDrawingAsItWas)
{
    const std::vector<std::function<void(drafter::test::ScriptedInput&)>> scripts = {
        [](drafter::test::ScriptedInput& user) { user.Escape(); },
        [](drafter::test::ScriptedInput& user) {
            user.Click({0, 0}).Escape();
        },
        [](drafter::test::ScriptedInput& user) {
            user.Click({0, 0}).Click({2000, 200}).Escape();
        },
    };
    for (const auto& script : scripts) {
        const int before = static_cast<int>(cad.Db().Entities().size());
        script(cad.user);
        CShopWallVBarDlg* dialog = cad.FromCommand([&] {
            return WallShopDialog::Open<CShopWallVBarDlg>(cad.link, CShopWallVBarDlg::kTwoCornersItem,
                                                          nullptr);
        });
        EXPECT_EQ(dialog, nullptr);
        EXPECT_EQ(static_cast<int>(cad.Db().Entities().size()), before);
        EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
        // The palette must be usable again even though no dialog was opened to give it back.
        EXPECT_TRUE(cad.Plugin().Palette().IsEnabled());
    }
}

TEST_F(WallVBarDialogTest, APickedGroupOpensForEditAndANewSpacingReplacesIt)
{
    Dialog dialog = OpenWall();
    ASSERT_NE(dialog, nullptr);
    PressOk(dialog);
    // Kept to prove later that the group was drawn anew: the new tag must have another handle.
    const UcEntId oldTag = GroupTags(TagGroup::WallVertical)[0].handle;
    dialog = EditDrawnWalls();
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    EXPECT_EQ(dialog->GetEditMode(), 1);
    EXPECT_EQ(Find<QLineEdit>(*dialog, "markEdit")->text(), u"W1"_s);
    // The size list may mark an entry with a star, which is taken off before comparing.
    EXPECT_EQ(Find<QComboBox>(*dialog, "sizeList")->currentText().remove(u'*'), u"16"_s);
    EXPECT_EQ(Find<QComboBox>(*dialog, "spacingList")->currentText(), u"200"_s);
    // A single group can be split. With two groups under edit the same button is disabled.
    EXPECT_TRUE(Find<QWidget>(*dialog, "splitButton")->isEnabled());
    // The whole group under edit, its 22 dots and its tag at least, is hidden while its preview stands in
    // its place.
    EXPECT_GE(CountHidden(), 23);
    // The typed spacing is taken when the field loses the focus, so the focus is moved to another
    // field before OK.
    cad.InCommand([&] {
        Type(*dialog, "spacingList", u"250"_s);
        Find<QComboBox>(*dialog, "coverList")->setFocus();
    });
    PressOk(dialog);
    EXPECT_EQ(DotsAt(35), Steps200(40, 1790, 250, 1960));
    const UcEntList now = GroupTags(TagGroup::WallVertical);
    ASSERT_EQ(now.GetCount(), 1);
    EXPECT_NE(now[0].handle, oldTag);
    // The hidden originals were erased and the new group is visible. A count above 0 would mean
    // parts of the old wall still lie unseen in the drawing.
    EXPECT_EQ(CountHidden(), 0);
}

// Here the focus is not moved after typing. Return has to take the text of the field it is pressed
// in and then act as OK, or the wall would be drawn with the old spacing of 200.
TEST_F(WallVBarDialogTest, ReturnInATypedFieldTakesItAndFinishesAsOkDoesInKorean)
{
    const KoreanDesktop korean;
    Dialog dialog = OpenWall();
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    cad.InCommand([&] {
        Type(*dialog, "spacingList", u"250"_s);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        // Must be read before the reset below destroys the dialog.
        EXPECT_EQ(dialog->result(), QDialog::Accepted) << "Return presses 확인";
        dialog.reset();
    });
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
    EXPECT_EQ(DotsAt(35), Steps200(40, 1790, 250, 1960)) << "the spacing typed last is drawn";
}

// Cancel has two things to undo: the preview must go and the hidden group must be shown again with
// its dots where they were.
TEST_F(WallVBarDialogTest, CancelOfAnEditShowsTheGroupAgainUnchanged)
{
    Dialog dialog = OpenWall();
    PressOk(dialog);
    dialog = EditDrawnWalls();
    ASSERT_NE(dialog, nullptr);
    cad.InCommand([&] {
        Click(*dialog, "cancel");
        dialog.reset();
    });
    EXPECT_EQ(DotsAt(35), Steps200(40, 1840, 200, 1960));
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
    EXPECT_EQ(CountHidden(), 0);
}

TEST_F(WallVBarDialogTest, ADamagedSettingsFileOpensTheDefaultsAndIsWrittenAgainOnOk)
{
    // The inner block closes the file, so the text is on disk before the dialog reads it. The
    // damaged text must neither stop the dialog from opening nor survive OK: the file written then
    // has to load again.
    const QString path = site.GetBuilding().GetCfgFilePath(kWallVBarSettingsName);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("WALL_VBAR_3 damaged");
    }
    Dialog dialog = OpenWall();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Wall().mark, u"W1"_s);
    PressOk(dialog);
    VyShopWallVert read;
    EXPECT_TRUE(read.LoadSettings(path, kWallVBarSettingsTag));
}

// W1 is D16@200 on 2F and D13@250 on 3F, so the move shows in the dots as well as in the record.
TEST_F(WallVBarDialogTest, ALinkedWallMovesToTheFloorAboveAndBackToItsOwn)
{
    AddLinkedW1();
    GetDrawingEnvironment().SetInt(DrawingOption::WallDbCheck, 1);
    Dialog dialog = OpenWall();
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog->Wall().scheduleBuildingId, 0);
    PressOk(dialog);
    const std::vector<double> at200 = Steps200(40, 1840, 200, 1960);
    EXPECT_EQ(DotsAt(35), at200);

    // Returns the number of walls changed, or -1 if the selection could not be read, so the two
    // failures can be told apart. The tags are read again on each call because the first change
    // has replaced them.
    const auto change = [&](int floor) {
        UcEntList picked = GroupTags(TagGroup::WallVertical);
        return cad.FromCommand([&] {
            VyShopWallVert wall;
            FloorChangeSelection lists;
            if (!ReadFloorChangeSelection(wall, cad.link, picked, lists))
                return -1;
            return ChangeFloor(wall, cad.link, lists, floor, false);
        });
    };
    EXPECT_EQ(change(3), 1);
    EXPECT_EQ(DotsAt(35), Steps200(40, 1790, 250, 1960));
    // The found record points into this list, which therefore has to stay alive while it is used.
    const UcEntList marked = ReadCirclesAndTags();
    const UcEnt* record = marked.FindEnt(0, EntKind::Circle, kTagApplication, kWallVBarKey);
    ASSERT_NE(record, nullptr);
    VyShopWallVert moved;
    ASSERT_TRUE(moved.ReadFromEntity(*record));
    EXPECT_EQ(moved.floor, 3);
    EXPECT_EQ(moved.bar.diameter, 13);
    // The wall's own floor is 3F by now and no longer the 2F it was drawn on, so its entry gives
    // the same 250 spacing once more.
    EXPECT_EQ(change(kOwnFloor), 1);
    EXPECT_EQ(DotsAt(35), Steps200(40, 1790, 250, 1960));
}

// The line x = 3000 sends the wall on 0 to 2000 to 4000 to 6000. Reflected dots would start 4040,
// 4160, 4360, with the short gap first. Laid anew from the left they are 4040, 4240 and so on to
// 5840, then 5960.
TEST_F(WallVBarDialogTest, MirrorCopiesTheWallAcrossTheLineAndKeepsTheOriginal)
{
    Dialog dialog = OpenWall();
    PressOk(dialog);
    UcEntList picked = GroupTags(TagGroup::WallVertical);
    const bool copied = cad.FromCommand([&] {
        VyShopWallVert wall;
        return MirrorCopy(wall, cad.link, picked, {3000, 0}, {3000, 1000});
    });
    EXPECT_TRUE(copied);
    std::vector<double> both = Steps200(40, 1840, 200, 1960);
    // The copy runs from left to right again and lays its bars from its own start.
    for (double x : Steps200(40, 1840, 200, 1960))
        both.push_back(4000 + x);
    std::ranges::sort(both);
    EXPECT_EQ(DotsAt(35), both);
    EXPECT_EQ(GroupTags(TagGroup::WallVertical).GetCount(), 2);
}

// The box fills the first 200 of the wall with bars at 35 and 165 on each face. The wall has to
// leave these places to the box and start beside it, and the box takes over the wall's D16.
TEST_F(WallVBarDialogTest, AWallOverAnAddedBarBoxLaysItsBarsBesideTheBoxAndDrawsTheBoxAgainWithItsDiameter)
{
    ASSERT_NO_FATAL_FAILURE(DrawBox());
    const UcEntList oldBox = GroupTags(TagGroup::WallCrossing);
    ASSERT_EQ(oldBox.GetCount(), 1);

    Dialog dialog = OpenWall();
    ASSERT_NE(dialog, nullptr);
    // The wall finds the box as soon as it is opened, before OK is pressed.
    EXPECT_EQ(dialog->Wall().crossingDots.GetCount(), 1);
    PressOk(dialog);
    // Counted back from the end bar at 1960, eight steps of 200 reach 360. From there to the box's
    // bar at 165 only 195 is left, and the bar at 265 stands in that gap. That makes twelve dots a
    // face, two of them the box's.
    std::vector<double> expected{35, 165, 265};
    for (double x = 360; x <= 1760; x += 200)
        expected.push_back(x);
    expected.push_back(1960);
    EXPECT_EQ(DotsAt(35), expected);
    EXPECT_EQ(DotsAt(165), expected);
    // The wall's own ten bars a face, told once for both faces.
    const UcEntList walls = GroupTags(TagGroup::WallVertical);
    ASSERT_EQ(walls.GetCount(), 1);
    UcSRebarTag wallTag;
    ASSERT_TRUE(wallTag.ReadXData(walls[0]));
    EXPECT_EQ(wallTag.bar.count, 10);
    EXPECT_EQ(wallTag.bar.head.multiplierCode, 10);
    const UcEntList boxes = GroupTags(TagGroup::WallCrossing);
    ASSERT_EQ(boxes.GetCount(), 1);
    // The new handle shows that the box was drawn again together with the wall and not just left
    // in place.
    EXPECT_NE(boxes[0].handle, oldBox[0].handle);
    UcMRebarTag tag;
    ASSERT_TRUE(tag.ReadFromEntity(boxes[0]));
    ASSERT_EQ(tag.bars.bars.GetCount(), 1);
    EXPECT_EQ(tag.bars.bars[0].barSize.diameter, 16);
    // Two bars on each of the two faces.
    EXPECT_EQ(tag.bars.bars[0].count, 4);
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"wall_vertical_bars_beside_a_box"_s));
}

// W1 is in the schedule from the start, but the first wall is opened while WallDbCheck is 0 and so
// stays unlinked. Only the second wall may follow the schedule to 3F.
TEST_F(WallVBarDialogTest, AFloorChangeLeavesAnUnlinkedWallAsItWasAndFramesItsTag)
{
    AddLinkedW1();
    Dialog dialog = OpenWall({0, 1000}, {2000, 1200});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Wall().scheduleBuildingId, 0);
    PressOk(dialog);
    GetDrawingEnvironment().SetInt(DrawingOption::WallDbCheck, 1);
    dialog = OpenWall();
    PressOk(dialog);

    UcEntList picked = GroupTags(TagGroup::WallVertical);
    ASSERT_EQ(picked.GetCount(), 2);
    // The count of changed walls comes back, -1 stands for a selection that was not read and -2
    // for a wrong number of walls left unchanged, so one comparison with 1 covers all three.
    const int changed = cad.FromCommand([&] {
        VyShopWallVert wall;
        FloorChangeSelection lists;
        if (!ReadFloorChangeSelection(wall, cad.link, picked, lists))
            return -1;
        const int n = ChangeFloor(wall, cad.link, lists, 3, false);
        return lists.unchanged.GetCount() == 1 ? n : -2;
    });
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(DotsAt(35), Steps200(40, 1790, 250, 1960));
    // The unlinked wall has its faces at 1000 and 1200, so its near bars are at 1035. They must
    // keep the 200 spacing.
    EXPECT_EQ(DotsAt(1035), Steps200(40, 1840, 200, 1960));
    EXPECT_EQ(CountFrames(), 1);
}

// The added-bar menu turns a wall laid by count into count bars at once. Its tag leaves the wall's
// group and joins that of the added bars, while the dots must stay the same in number.
TEST_F(WallVBarDialogTest, AWallLaidByCountBecomesCountBarsFromTheAddedBarMenu)
{
    AddLinkedW1();
    Dialog dialog = OpenWall();
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    cad.InCommand([&] { Find<QCheckBox>(*dialog, "countCheck")->click(); });
    ASSERT_EQ(dialog->Wall().byCount, 1);
    PressOk(dialog);
    const UcEntList wallTags = GroupTags(TagGroup::WallVertical);
    ASSERT_EQ(wallTags.GetCount(), 1);
    // Guards the access to the first point, which is where the pick below clicks to hit the tag.
    ASSERT_FALSE(wallTags[0].points.IsEmpty());

    cad.user.Click(wallTags[0].points[0]).Enter();
    auto menu = std::unique_ptr<CShopWallCrossBarDlg>(cad.FromCommand([&] {
        return WallShopDialog::Open<CShopWallCrossBarDlg>(cad.link, CShopWallCrossBarDlg::kCountBarsItem,
                                                          nullptr);
    }));
    // This menu item does its work without a dialog, so null is the expected result and not a
    // failure.
    EXPECT_EQ(menu, nullptr);
    EXPECT_EQ(GroupTags(TagGroup::WallVertical).GetCount(), 0);
    const UcEntList counted = GroupTags(TagGroup::WallCrossing);
    ASSERT_EQ(counted.GetCount(), 1);
    EXPECT_TRUE(VyShopWCross::HasBarCount(counted[0]));
    // The wall's group goes whole: its dots, marker lines and shape sketch go with its tag.
    EXPECT_EQ(DotsAt(35).size() + DotsAt(165).size(), 22U);
    // Compared within the same expression, because the list that the returned pointer would point
    // into is gone when the expression ends.
    EXPECT_TRUE(ReadCirclesAndTags().FindEnt(0, EntKind::Circle, kTagApplication, kWallVBarKey) == nullptr);
    // One text is left for the new group's sketch. Two would mean that the wall's own sketch was
    // not erased.
    int sketches = 0;
    for (const auto id : cad.Db().Entities())
        sketches += cad.Db().Find(id)->DxfName() == u"TEXT"_s ? 1 : 0;
    EXPECT_EQ(sketches, 1);
    EXPECT_TRUE(drafter::test::SaveDrawingPicture(cad.Db(), u"wall_count_bars"_s));

    // The count bars open for edit under their own caption.
    SetCommandSelection(counted);
    auto edit = std::unique_ptr<CShopWallCrossBarDlg>(cad.FromCommand([&] {
        return WallShopDialog::Open<CShopWallCrossBarDlg>(cad.link, CShopWallCrossBarDlg::kEditSelected,
                                                          nullptr);
    }));
    ASSERT_NE(edit, nullptr);
    Show(*edit);
    EXPECT_EQ(edit->windowTitle(), u"벽체 개수 보강근"_s);
    CheckLooks(*edit, u"wcross_bar_dialog_count_bars"_s);
    cad.InCommand([&] {
        Click(*edit, "cancel");
        edit.reset();
    });
    EXPECT_EQ(GroupTags(TagGroup::WallCrossing).GetCount(), 1);
}

// Both handlers have the same signature and run one after the other on the same wall, each with
// the value 2. The tags are read again in each round, since the round before has replaced them.
TEST_F(WallVBarDialogTest, AShapeTypeOrTagShapeChangeDrawsTheWallAgainAndErasesTheOldGroup)
{
    Dialog dialog = OpenWall();
    PressOk(dialog);
    const TagGroupHandlers* handlers = FindTagGroupHandlers(TagGroup::WallVertical);
    ASSERT_NE(handlers, nullptr);
    for (const auto& change : {handlers->changeShapeType, handlers->changeTagShape}) {
        UcEntList picked = GroupTags(TagGroup::WallVertical);
        ASSERT_EQ(picked.GetCount(), 1);
        const UcEntId old = picked[0].handle;
        EXPECT_TRUE(cad.FromCommand([&] { return change(cad.link, picked, 2); }));
        const UcEntList now = GroupTags(TagGroup::WallVertical);
        ASSERT_EQ(now.GetCount(), 1);
        EXPECT_NE(now[0].handle, old);
        EXPECT_EQ(DotsAt(35), Steps200(40, 1840, 200, 1960));
    }
    UcSRebarTag tag;
    ASSERT_TRUE(tag.ReadXData(GroupTags(TagGroup::WallVertical)[0]));
    // A new wall has shape code 2101, so any other code shows that the chosen type was stored. It
    // is read after the second change and so must have survived that one too.
    EXPECT_NE(tag.bar.shapeCode, 2101);
}

// A wall drawn from its concrete faces, 0 and 200, keeps its bars a cover inside each, and its closed bars
// are as wide as the bars stand apart. A new cover moves the bars and gives the closed bars the thickness
// less the two new covers: the width the bars then stand apart.
TEST_F(WallVBarDialogTest, ANewCoverMovesTheBarsAndGivesTheClosedBarsTheWidthTheyThenStandApart)
{
    constexpr int kClosed = 7;
    // The lambda returns a number, and gtest's ASSERT macros work only in functions returning
    // void, so the count is checked with EXPECT and an empty list is caught by hand. It gives -1
    // if there is no tag to read, which matches no expected width.
    const auto widthOfTheTag = [&] {
        UcSRebarTag tag;
        const UcEntList tags = GroupTags(TagGroup::WallVertical);
        EXPECT_EQ(tags.GetCount(), 1);
        return !tags.IsEmpty() && tag.ReadXData(tags[0]) ? tag.bar.GetSegment(2) : -1;
    };
    Dialog dialog = OpenWall();
    PressOk(dialog);
    const TagGroupHandlers* handlers = FindTagGroupHandlers(TagGroup::WallVertical);
    ASSERT_NE(handlers, nullptr);
    UcEntList picked = GroupTags(TagGroup::WallVertical);
    ASSERT_TRUE(cad.FromCommand([&] { return handlers->changeShapeType(cad.link, picked, kClosed); }));
    // The shape change alone must not move the bars. They stay at 35 and 165, so the closed bar is
    // 165 - 35 = 130 wide.
    EXPECT_EQ(DotsAt(35).size(), 11u);
    EXPECT_EQ(DotsAt(165).size(), 11u);
    EXPECT_EQ(widthOfTheTag(), 130);

    dialog = EditDrawnWalls();
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    EXPECT_EQ(Find<QComboBox>(*dialog, "coverList")->currentText(), u"35"_s);
    cad.InCommand([&] {
        Type(*dialog, "coverList", u"50"_s);
        Find<QComboBox>(*dialog, "spacingList")->setFocus();
    });
    // With cover 50 the bars stand at 50 and 200 - 50 = 150, and the closed bar becomes 100 wide.
    // A width that was only stored and not worked out again would still be 130.
    PressOk(dialog);
    EXPECT_EQ(DotsAt(50).size(), 11u);
    EXPECT_EQ(DotsAt(150).size(), 11u);
    EXPECT_TRUE(DotsAt(35).empty());
    EXPECT_EQ(widthOfTheTag(), 100);
}

// Compares whole serialized records from before and after the reopening, so a field that is lost
// or altered on the way shows even if no test names it.
TEST_F(WallVBarDialogTest, AWallAndItsBoxReadBackWithTheirRecordsAfterTheDrawingIsSavedAndOpenedAgain)
{
    ASSERT_NO_FATAL_FAILURE(DrawBox());
    Dialog dialog = OpenWall();
    PressOk(dialog);
    // Writes the record only if the selection was read. The assertion on emptiness further down
    // makes sure that two failed reads do not pass as equal.
    const auto readWall = [&] {
        UcEntList picked = GroupTags(TagGroup::WallVertical);
        return cad.FromCommand([&] {
            auto wall = std::make_unique<VyShopWallVert>();
            UcTypedBuffer record;
            if (wall->ReadSelection(cad.link, picked, false))
                wall->WriteRecord(record);
            return record.Serialize();
        });
    };
    // The bending schedule of every tag: its rows as diameter, length and pieces, and its kilograms.
    using Row = std::tuple<int, int, int>;
    // The rows are sorted because only their content matters and not the order in which the tags
    // are met. That order could change when the drawing is opened again.
    const auto schedule = [&] {
        UcEntList tags;
        for (const UcEnt& ent : ReadCirclesAndTags()) {
            if (ent.kind == EntKind::Insert)
                tags.Add(ent);
        }
        UcBarList list;
        list.AddTags(tags, MergeMode::Like);
        std::vector<Row> rows;
        for (int i = 0; i < list.GetCount(); ++i)
            rows.emplace_back(list[i].barSize.diameter, list[i].GetLength(), list[i].GetTotalCount());
        std::ranges::sort(rows);
        return std::pair{rows, list.GetExactWeight()};
    };
    // Appends the record of each box to one buffer. There is one box here, so the buffer holds a
    // single record.
    const auto readBox = [&] {
        UcTypedBuffer record;
        for (const UcEnt& ent : ReadCirclesAndTags()) {
            VyShopWCross box;
            if (ent.kind == EntKind::Circle && ent.HasXData(kTagApplication, kWallCrossKey) &&
                box.GetRecord(ent))
                box.WriteRecord(record);
        }
        return record.Serialize();
    };
    const auto before = readWall();
    ASSERT_FALSE(before.isEmpty());
    const auto boxBefore = readBox();
    ASSERT_FALSE(boxBefore.isEmpty());
    const auto scheduled = schedule();
    const std::vector<double> dots = DotsAt(35);
    cad.SaveAndReopen();
    EXPECT_EQ(readWall(), before);
    EXPECT_EQ(readBox(), boxBefore);
    EXPECT_EQ(DotsAt(35), dots);
    EXPECT_EQ(GroupTags(TagGroup::WallCrossing).GetCount(), 1);
    const auto reopened = schedule();
    EXPECT_EQ(reopened.first, scheduled.first);
    EXPECT_DOUBLE_EQ(reopened.second, scheduled.second);
    EXPECT_GT(scheduled.second, 0);
    // The box's D16 bars are the wall's bar, so they merge into one row: ten a face and the box's four.
    const auto d16 = std::ranges::find(scheduled.first, 16, [](const Row& row) { return std::get<0>(row); });
    ASSERT_NE(d16, scheduled.first.end());
    // Ten wall bars on each of two faces are 20, and the box's four make 24.
    EXPECT_EQ(std::get<2>(*d16), 24);
}

TEST_F(WallVBarDialogTest, TheSelectionBySizeOpensTheWallsThatHoldTheDiameterTyped)
{
    Dialog dialog = OpenWall();
    PressOk(dialog);
    // The queue follows the prompts of the command: first the diameter, then the window, then
    // Enter to finish.
    const auto select = [&](const QString& diameter) {
        cad.user.Type(diameter).Click({-5000, -5000}).Click({8000, 8000}).Enter();
        return cad.FromCommand([&] { return SelectWallGroupsBySizeCommand(cad.link, nullptr); });
    };
    // The wall holds D16 only, so asking for 13 must open nothing. It is tried first, while no
    // edit dialog is open.
    EXPECT_FALSE(select(u"13"_s));
    ASSERT_TRUE(select(u"16"_s));
    CShopWallVBarDlg* opened = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* shown = qobject_cast<CShopWallVBarDlg*>(window))
            opened = shown;
    }
    ASSERT_NE(opened, nullptr);
    // The command does not hand out the dialog, so it is found among the windows and then owned
    // here, which makes sure that it is destroyed inside the command below.
    dialog.reset(opened);
    EXPECT_EQ(dialog->GetEditMode(), 1);
    cad.InCommand([&] {
        Click(*dialog, "cancel");
        dialog.reset();
    });
}

TEST_F(WallVBarDialogTest, TheShapeButtonOpensThePickerAndACancelKeepsTheShape)
{
    Dialog dialog = OpenWall();
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    const int type = dialog->Wall().shape.type;
    {
        // The script has to be in place before the button is clicked, because the click does not
        // return while the modal picker is open. Rejecting the picker is what lets it return.
        ModalScript script({[](QWidget& picker) {
            CheckLooks(picker, u"wall_vbar_shape_picker"_s);
            qobject_cast<QDialog*>(&picker)->reject();
        }});
        cad.InCommand([&] { Click(*dialog, "shapeButton"); });
    }
    EXPECT_EQ(dialog->Wall().shape.type, type);
    cad.InCommand([&] {
        Click(*dialog, "cancel");
        dialog.reset();
    });
}

// The wall is drawn while 2F is current, and the floor is then set to 3F. The command takes its
// target from the current floor and asks before it replaces anything, so the answer Yes has to be
// waiting.
TEST_F(WallVBarDialogTest, TheFloorChangeCommandMovesTheWallToTheCurrentFloorAndSaysHowManyChanged)
{
    AddLinkedW1();
    GetDrawingEnvironment().SetInt(DrawingOption::WallDbCheck, 1);
    Dialog dialog = OpenWall();
    PressOk(dialog);
    site.GetBuilding().SetCurrentFloorNo(3);
    ScriptedPrompts prompts;
    prompts.WillAnswer(Answer::Yes);
    cad.user.Click({-5000, -5000}).Click({8000, 8000}).Enter();
    EXPECT_EQ(cad.FromCommand([&] { return ChangeWallFloorCommand(cad.link, nullptr); }), 1);
    EXPECT_EQ(DotsAt(35), Steps200(40, 1790, 250, 1960));
    EXPECT_TRUE(prompts.Texts().contains(
        FormatMessageText(Message::ReplaceAllDataFrom, site.GetBuilding().GetFloorName(3))));
}

// The walls have spacings of 200 and 250. The field can show neither for both, so it is blank, and
// a blank field must be read as "leave as it is" for each wall and not as a value to write.
TEST_F(WallVBarDialogTest, TwoGroupsOfOtherSpacingsShowItBlankAndKeepTheirOwnWhenOnlyTheDotSizeChanges)
{
    Dialog dialog = OpenWall();
    PressOk(dialog);
    dialog = OpenWall({0, 1000}, {2000, 1200});
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    cad.InCommand([&] {
        Type(*dialog, "spacingList", u"250"_s);
        Find<QComboBox>(*dialog, "coverList")->setFocus();
    });
    PressOk(dialog);
    ASSERT_EQ(DotsAt(1035), Steps200(40, 1790, 250, 1960));

    dialog = EditDrawnWalls();
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    EXPECT_EQ(dialog->GetEditMode(), 2);
    EXPECT_TRUE(Find<QComboBox>(*dialog, "spacingList")->currentText().isEmpty());
    EXPECT_FALSE(Find<QWidget>(*dialog, "splitButton")->isEnabled());
    Find<QTabBar>(*dialog, "tabs")->setCurrentIndex(1);
    // This is the one value changed. The centres of the dots do not depend on their size, so the
    // positions below still tell each wall's spacing.
    cad.InCommand([&] { Choose(*dialog, "dotSizeList", u"30"_s); });
    PressOk(dialog);
    EXPECT_EQ(DotsAt(35), Steps200(40, 1840, 200, 1960));
    EXPECT_EQ(DotsAt(1035), Steps200(40, 1790, 250, 1960));
    EXPECT_EQ(GroupTags(TagGroup::WallVertical).GetCount(), 2);
}

TEST_F(WallVBarDialogTest, AnEndOfTheEditedWallMovesToAPickedPoint)
{
    Dialog dialog = OpenWall();
    PressOk(dialog);
    dialog = EditDrawnWalls();
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    Find<QTabBar>(*dialog, "tabs")->setCurrentIndex(1);
    // Only the x of the picked point matters in the result: the end at 2000 moves to 3000, and the
    // start stays at 0.
    cad.user.Click({3000, 100});
    cad.InCommand([&] { Click(*dialog, "extendButton"); });
    EXPECT_NEAR(dialog->Wall().face1.end.x, 3000, 0.5);
    EXPECT_NEAR(dialog->Wall().face1.start.x, 0, 0.5);
    PressOk(dialog);
    // The last bar is again 40 short of the end, at 2960, and the steps of 200 now reach 2840.
    EXPECT_EQ(DotsAt(35), Steps200(40, 2840, 200, 2960));
}

TEST_F(WallVBarDialogTest, TheEditedWallSplitsInTwoAtAPickedLineAndItsBarsStayWhereTheyWere)
{
    Dialog dialog = OpenWall();
    PressOk(dialog);
    // The line crosses the wall at x = 1000 and runs on past both faces, so the click at y = 600
    // can hit it well clear of the wall.
    cad.InCommand([&] { DrawLine(cad.link, {1000, -500}, {1000, 700}, 1); });
    dialog = EditDrawnWalls();
    ASSERT_NE(dialog, nullptr);
    Show(*dialog);
    Find<QTabBar>(*dialog, "tabs")->setCurrentIndex(1);
    cad.user.Click({1000, 600});
    cad.InCommand([&] { Click(*dialog, "splitButton"); });
    // The split finishes the edit by itself, so the dialog closes and no OK follows.
    EXPECT_FALSE(dialog->isVisible());
    dialog.reset();
    EXPECT_EQ(GroupTags(TagGroup::WallVertical).GetCount(), 2);
    // The cut falls between the bars at 840 and 1040. Each half keeps the bars on its side, so no
    // new end bars appear at the cut.
    EXPECT_EQ(DotsAt(35), Steps200(40, 1840, 200, 1960));
    EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0);
}

TEST_F(WallVBarDialogTest, AGroupOfALaterRecordVersionIsNotEditedAndTheUserIsTold)
{
    Dialog dialog = OpenWall();
    PressOk(dialog);
    const UcEntList marked = ReadCirclesAndTags();
    const UcEnt* record = marked.FindEnt(0, EntKind::Circle, kTagApplication, kWallVBarKey);
    ASSERT_NE(record, nullptr);
    const UcEntId circle = record->handle;
    // Builds a record with a version one higher than the known one. The wall's record begins with
    // that of a spot group and its version comes next, so reading the first part as VyShopSpot and
    // writing it back copies exactly what stands before the version.
    UcTypedBuffer later;
    {
        VyShopWallVert wall;
        ASSERT_TRUE(wall.ReadFromEntity(*record));
        VyShopSpot spot;
        UcTypedBuffer own;
        wall.WriteRecord(own);
        TypedReader reader(own);
        ASSERT_TRUE(spot.ReadRecord(reader));
        spot.WriteRecord(later);
        // Nothing follows the version in this record. A reader has to look at it and stop there.
        later.WriteInt(kWallVBarRecordVersion + 1);
    }
    ASSERT_TRUE(
        cad.FromCommand([&] { return SetXData(cad.link, circle, kTagApplication, kWallVBarKey, later); }));

    ScriptedPrompts prompts;
    dialog = EditDrawnWalls();
    EXPECT_EQ(dialog, nullptr);
    // No dialog opens, and the message tells the user why. The drawing itself must not be touched.
    EXPECT_TRUE(prompts.Texts().contains(kNoGroupReadText));
    EXPECT_EQ(DotsAt(35), Steps200(40, 1840, 200, 1960));
}

TEST_F(WallVBarDialogTest, AMirrorCopyOfAWallTakesItsBoxToTheFarEnd)
{
    ASSERT_NO_FATAL_FAILURE(DrawBox());
    Dialog dialog = OpenWall();
    PressOk(dialog);
    UcEntList picked = GroupTags(TagGroup::WallVertical);
    UcEntList boxes = GroupTags(TagGroup::WallCrossing);
    // The box has to be in the selection for it to be copied along with its wall.
    picked.Append(boxes);
    ASSERT_EQ(picked.GetCount(), 2);
    const bool copied = cad.FromCommand([&] {
        VyShopWallVert wall;
        return MirrorCopy(wall, cad.link, picked, {3000, 0}, {3000, 1000});
    });
    EXPECT_TRUE(copied);
    EXPECT_EQ(GroupTags(TagGroup::WallVertical).GetCount(), 2);
    EXPECT_EQ(GroupTags(TagGroup::WallCrossing).GetCount(), 2);
    const std::vector<double> dots = DotsAt(35);
    // The box's bars at 35 and 165 go to 6000 - 35 = 5965 and 6000 - 165 = 5835, at the far end of
    // the copy, while the originals keep their places.
    for (const double x : {35.0, 165.0, 5835.0, 5965.0})
        EXPECT_NE(std::ranges::find(dots, x), dots.end()) << x;
}

/// The floor change command over the box, a linked W1 on it and an unlinked wall, with the current floor
/// 3F; the 2F entry of W1 is changed to D16@250 after the drawing, so that taking 2F's entry again shows.
void WallVBarDialogTest::CheckFloorChange(const QString& keyword, int floor, int diameter)
{
    DrawLinkedWallWithBoxAndUnlinkedWall();
    ASSERT_EQ(RecordsOf<VyShopWallVert>(kWallVBarKey).size(), 2U);
    // Points at the entry inside the schedule, so the new spacing is what the command finds. The
    // wall was drawn with 200 before this, so bars at 250 prove that the entry was read again even
    // when the floor stays 2F.
    MbWallRebar* own =
        GetSchedules(site.GetBuilding().settings).walls.FindMark(u"W1")->FindRebarForFloor(2, false);
    ASSERT_NE(own, nullptr);
    own->vertInnerSpacing = own->vertOuterSpacing = 250;
    site.GetBuilding().SetCurrentFloorNo(3);

    ScriptedPrompts prompts;
    prompts.WillAnswer(Answer::Yes);
    // An empty keyword goes straight to the selection and means the current floor. A keyword has
    // to be queued before the window, as it answers the same prompt first.
    if (!keyword.isEmpty())
        cad.user.Type(keyword);
    cad.user.Click({-5000, -5000}).Click({8000, 8000}).Enter();
    // Two walls are selected but only the linked one counts as changed.
    EXPECT_EQ(cad.FromCommand([&] { return ChangeWallFloorCommand(cad.link, nullptr); }), 1);
    EXPECT_TRUE(prompts.Texts().contains(FormatMessageText(Message::CountMembersChanged, u"1"_s)))
        << prompts.Texts().join(u" | "_s).toStdString();

    // The unlinked wall is framed as not changed and stays as it was.
    EXPECT_EQ(DotsAt(1035), Steps200(40, 1840, 200, 1960));
    EXPECT_EQ(CountFrames(), 1);
    int linked = 0;
    // The unlinked wall keeps floor 2 and D16 in either case. The linked one must have the floor
    // and diameter given by the caller, and these tell 2F from 3F, as both entries now have the
    // same spacing.
    for (const RecordFacts& wall : RecordsOf<VyShopWallVert>(kWallVBarKey)) {
        const bool isLinked = wall.linked;
        linked += isLinked ? 1 : 0;
        EXPECT_EQ(wall.floor, isLinked ? floor : 2);
        EXPECT_EQ(wall.diameter, isLinked ? diameter : 16);
    }
    EXPECT_EQ(linked, 1);
    // The box on the wall is drawn for the floor the wall moves to; SELF leaves it on its own.
    const std::vector<RecordFacts> boxes = RecordsOf<VyShopWCross>(kWallCrossKey);
    // One box: the old one was erased when it was drawn again.
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].floor, floor);
    // Both floors now lay D@250 beside the box: the leftover lies next to it.
    EXPECT_EQ(DotsAt(35), (std::vector<double>{35, 165, 265, 460, 710, 960, 1210, 1460, 1710, 1960}));
}

TEST_F(WallVBarDialogTest, TheFloorChangeToTheCurrentFloorTakesItsEntryAndTakesTheBoxOnTheWallAlong)
{
    // 3F is current, and its entry is D13.
    CheckFloorChange(QString(), 3, 13);
}

TEST_F(WallVBarDialogTest, TheSelfFloorChangeKeepsEachGroupOnItsOwnFloorAndTakesThatFloorsEntryAgain)
{
    // The wall stays on 2F with D16, although 3F is current.
    CheckFloorChange(u"2."_s, 2, 16);
}

// A floor change and the OK of an edit both replace the wall. If the host takes no drawing, the
// old wall must stay, be visible again and keep its record, and the failure must be told.
TEST_F(WallVBarDialogTest, ARedrawThatTheHostRefusesKeepsTheOldGroupAndSaysSo)
{
    AddLinkedW1();
    GetDrawingEnvironment().SetInt(DrawingOption::WallDbCheck, 1);
    struct Case {
        const char* name;
        std::function<void(const UcEntList&)> run;
    };
    const Case cases[] = {
        {"the floor change",
         [&](const UcEntList& before) {
             UcEntList picked = before;
             // Holds pointers into `picked`, which is why the list is copied into a local that
             // lives until the handler has returned.
             UcEntPtrArray tags;
             tags.Add(picked[0]);
             const TagGroupHandlers* handlers = FindTagGroupHandlers(TagGroup::WallVertical);
             ASSERT_TRUE(handlers && handlers->changeFloor);
             cad.InCommandRefusingDraws([&] { handlers->changeFloor(cad.link, tags, 3); });
         }},
        // The OK of an edit draws in a round trip of its own, which the host refuses as well.
        {"the dialog's edit",
         [&](const UcEntList& before) {
             SetCommandSelection(before);
             Dialog edit(cad.FromCommand([&] {
                 return WallShopDialog::Open<CShopWallVBarDlg>(cad.link, CShopWallVBarDlg::kEditSelected,
                                                               nullptr);
             }));
             ASSERT_NE(edit, nullptr);
             Show(*edit);
             // Typing is done in an ordinary command, so that only OK meets the refusal. The focus
             // is moved to have the new cover taken.
             cad.InCommand([&] {
                 // A linked wall takes its spacing from the schedule: the cover is the user's.
                 Type(*edit, "coverList", u"60"_s);
                 Find<QComboBox>(*edit, "sizeList")->setFocus();
             });
             // The dialog is also destroyed while draws are refused, so bringing back the hidden
             // group must not depend on drawing anything.
             cad.InCommandRefusingDraws([&] {
                 Click(*edit, "ok");
                 edit.reset();
             });
         }},
    };
    Dialog dialog = OpenWall();
    PressOk(dialog);
    for (const Case& c : cases) {
        // Read again for each case, and the handle compared afterwards, so that an equal wall
        // drawn anew would not pass for the old one.
        const UcEntList before = GroupTags(TagGroup::WallVertical);
        ASSERT_EQ(before.GetCount(), 1) << c.name;
        ScriptedPrompts prompts;
        c.run(before);
        // A cover of 60 that got through would have moved the bars away from y = 35.
        EXPECT_EQ(DotsAt(35), Steps200(40, 1840, 200, 1960)) << c.name;
        const UcEntList after = GroupTags(TagGroup::WallVertical);
        ASSERT_EQ(after.GetCount(), 1) << c.name;
        EXPECT_EQ(after[0].handle, before[0].handle) << c.name;
        const std::vector<RecordFacts> kept = RecordsOf<VyShopWallVert>(kWallVBarKey);
        ASSERT_EQ(kept.size(), 1U) << c.name;
        EXPECT_EQ(kept[0].floor, 2) << c.name;
        EXPECT_EQ(kept[0].diameter, 16) << c.name;
        EXPECT_EQ(cad.CountOnLayer(kTemporaryLayer), 0) << c.name;
        EXPECT_EQ(CountHidden(), 0) << c.name;
        EXPECT_TRUE(prompts.Texts().contains(kDrawFailedText))
            << c.name << ": " << prompts.Texts().join(u" | "_s).toStdString();
    }
}

} // namespace
} // namespace kestrane
