/*
 * Drives the wall pages for members, make options, groups and scan options through their widgets,
 * along with the thickness filter and the count bar text. The fixture gives each test one wall W1,
 * 4000 long and 200 thick, and resets the shared edit state around it. A test makes a page on a
 * model object, shows it, types or clicks, and then compares the widgets with the model. Some
 * inputs reach the model at once and others only at Apply(), so the place of each check matters.
 * Modal boxes and menus are answered by a script set up before the click that opens them.
 */
#include "base/messages.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "dialogs/object-manager/member_scan_options_page.h"
#include "members/wall/qo_balcony.h"
#include "members/wall/ui/count_bar_size_dialog.h"
#include "members/wall/ui/wall_editor.h"
#include "members/wall/ui/wall_group_page.h"
#include "members/wall/ui/wall_make_options_page.h"
#include "members/wall/ui/wall_member_page.h"
#include "members/wall/ui/wall_rebar_filter.h"
#include "members/wall/wall_chains.h"
#include "members/wall/wall_fixture.h"
#include "model/object_edit_state.h"
#include "records/canvas/canvas.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/canvas/preview.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/dialogs/option_sheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace kestrane::test;

struct WallRebarPages : ::testing::Test {
    WallSite site;
    // Refers to a wall that the site made, so `site` has to be declared above it.
    QoWall& wall = site.AddWall(u"W1"_s, WallSite::Strip({0, 0, 0}, {4000, 0, 0}, 200));

    // The edit state is shared by the whole program and may hold pointers to lists of a test body.
    // It is emptied before the test so nothing earlier shows through, and again afterwards so no
    // pointer to a finished test's lists remains.
    WallRebarPages() { GetEditState().Reset(); }
    ~WallRebarPages() override { GetEditState().Reset(); }
};

TEST_F(WallRebarPages, TheMemberPageOfAWallWithRebarShowsItsValuesAndOnlyTheOuterFaceCheck)
{
    // The edit state below only points at these three lists. They are declared before the page so
    // that they outlive it.
    MemberList edited{&wall};
    MemberList listed{&wall};
    RbObjectList holding{&site.AddRebar(wall)};
    ObjectManagerEditState& state = GetEditState();
    state.mode = EditContext::RebarObjects;
    state.editedMembers = &edited;
    state.currentMembers = &listed;
    state.editedRbObjects = &holding;
    CRbWallSub0Dlg page(wall, WallPageMode::WithRebar);
    Show(page);
    CheckLooks(page, u"wall_member_with_rebar"_s);
    EXPECT_EQ(Find<QComboBox>(page, "mark")->currentText(), u"W1"_s);
    EXPECT_EQ(Find<QComboBox>(page, "fck")->currentText(), u"Auto"_s);
    EXPECT_EQ(TextOf(page, "fckNote"), u"(24 MPa)"_s);
    EXPECT_EQ(TextOf(page, "length"), u"4000"_s);
    EXPECT_EQ(TextOf(page, "extensions"), u"NONE"_s);
    EXPECT_EQ(Find<QComboBox>(page, "height")->currentText(), u"Auto"_s);
    // With rebar on the wall, these inputs are shown but locked.
    for (const char* locked : {"mark", "fck", "height", "level", "extensionMenu", "updateCrossings",
                               "chooseOuterFaces", "showCrossings"})
        EXPECT_FALSE(Find<QWidget>(page, locked)->isEnabled()) << locked;
    EXPECT_TRUE(Find<QWidget>(page, "showOuterFaces")->isEnabled()) << "one wall has no crossings to show";
    EXPECT_FALSE(Find<QWidget>(page, "scanMark")->isVisible());
}

TEST_F(WallRebarPages, ABalconyParapetHasNeitherEndExtensionsNorDrawingChecks)
{
    // Made by hand and never added to the site, so the outline, the floor and the name that the
    // page reads are all set here.
    QoBalcony parapet;
    parapet.faces = WallSite::Strip({0, 0, 0}, {3000, 0, 0}, 150);
    parapet.SetFloor(WallSite::kFloor);
    parapet.SetName(u"BW1"_s);
    CRbWallSub0Dlg page(parapet, WallPageMode::Member);
    Show(page);
    CheckLooks(page, u"wall_member_balcony"_s);
    EXPECT_EQ(Find<QComboBox>(page, "mark")->currentText(), u"BW1"_s);
    EXPECT_EQ(TextOf(page, "length"), u"3000"_s);
    for (const char* hidden : {"extensions", "extensionMenu", "showOuterFaces", "showCrossings", "scanMark"})
        EXPECT_FALSE(Find<QWidget>(page, hidden)->isVisible()) << hidden;
    // Nothing was edited, so Apply() must write the parapet back without turning it into an
    // ordinary wall.
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(parapet.wallType, WallTypeValue::kBalcony) << "a parapet keeps its kind";

    // The same rule for another kind: a page that is applied unchanged leaves kSpecial in place.
    wall.wallType = WallTypeValue::kSpecial;
    CRbWallSub0Dlg lintel(wall, WallPageMode::Member);
    ASSERT_TRUE(lintel.Apply());
    EXPECT_EQ(wall.wallType, WallTypeValue::kSpecial) << "a lintel wall stays one";
}

TEST_F(WallRebarPages, TheEndExtensionsReadAsTheyStandAtTheEnds)
{
    struct Case {
        double start;
        double end;
        QString text;
    };
    for (const Case& c : {Case{0, 0, u"NONE"_s}, Case{300, 0, u"L(300)"_s},
                          Case{300, 150, u"L(300), R(150)"_s}, Case{0, 150, u"R(150)"_s}}) {
        // Clears both faces at both ends, so every case begins at NONE. The next two calls then
        // extend one face each, the start on face 1 and the end on face 0, which shows that one
        // extended face is enough for the text: 300 and 150 read "L(300), R(150)".
        wall.SetEndExtension(kBothFaces, WallEnd::Both, 0);
        wall.SetEndExtension(1, WallEnd::Start, c.start);
        wall.SetEndExtension(0, WallEnd::End, c.end);
        EXPECT_EQ(CRbWallSub0Dlg::FormatEndExtensions(wall), c.text);
    }
}

TEST_F(WallRebarPages, LettersForAnotherHeightWarnAndAskAgainUntilANumberComes)
{
    ScriptedPrompts prompts;
    CRbWallSub0Dlg page(wall, WallPageMode::Member);
    Show(page);
    const auto answer = [](const QString& text) {
        return [text](QWidget& box) {
            Type(box, "value", text);
            static_cast<QDialog&>(box).accept();
        };
    };
    {
        // Two steps, because the box comes twice: "abc" brings the warning and opens it again, and
        // 3200 is then taken. The braces end this script before the next one is set up.
        const ModalScript script({answer(u"abc"_s), answer(u"3200"_s)});
        Choose(page, "height", u"Other"_s);
    }
    ASSERT_EQ(prompts.Texts().size(), 1);
    EXPECT_EQ(prompts.Texts()[0], GetMessageText(Message::EnterNumber));
    // The height chosen on the page is kept as the wall's bottom level, where 0 stands for Auto.
    EXPECT_EQ(wall.GetBottomLevel(), 3200);
    EXPECT_EQ(Find<QComboBox>(page, "height")->currentText(), u"3200"_s);
    {
        // Giving up the box does not return to the earlier 3200: the list goes back to Auto and
        // the level to 0.
        const ModalScript script({[](QWidget& box) { static_cast<QDialog&>(box).reject(); }});
        Choose(page, "height", u"Other"_s);
    }
    EXPECT_EQ(Find<QComboBox>(page, "height")->currentText(), u"Auto"_s);
    EXPECT_EQ(wall.GetBottomLevel(), 0);
}

TEST_F(WallRebarPages, TheMakeOptionsShowAutoHeightsAndFollowTheFloorModeAndTheSplice)
{
    RbWall tpl;
    // The page edits this template directly, so its floor values must be in place before the page
    // is made.
    tpl.ResetToFloor(WallSite::kFloor);
    CRbWallMakeOptDlg page(tpl);
    Show(page);
    CheckLooks(page, u"wall_make_options"_s);
    EXPECT_EQ(Find<QComboBox>(page, "floorMode")->currentText(), u"일반층"_s);
    for (const char* list : {"storeyHeight", "girderDepth", "slabThickness"})
        EXPECT_EQ(Find<QComboBox>(page, list)->currentText(), u"Auto"_s) << list;
    EXPECT_FALSE(Find<QComboBox>(page, "footingDepth")->isEnabled());
    for (const char* box : {"coupler", "weld", "endBend"})
        EXPECT_FALSE(Find<QCheckBox>(page, box)->isChecked()) << box;
    EXPECT_TRUE(Find<QCheckBox>(page, "endBend")->isEnabled());

    // A weld clears the coupler and the end bending, which a spliced bar cannot have.
    Click(page, "endBend");
    Click(page, "coupler");
    // The splice boxes write to the template at the click, without Apply(). The code goes from 0
    // to 1 with the coupler, to kGasWeldSplice with the weld, and back to 0 when the weld is
    // clicked off.
    EXPECT_EQ(tpl.spliceCode1, 1);
    Click(page, "weld");
    EXPECT_FALSE(Find<QCheckBox>(page, "coupler")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(page, "endBend")->isEnabled());
    EXPECT_EQ(tpl.spliceCode1, kGasWeldSplice);
    Click(page, "weld");
    EXPECT_TRUE(Find<QCheckBox>(page, "endBend")->isEnabled());
    EXPECT_EQ(tpl.spliceCode1, 0);

    // DOWEL empties and locks the girder and slab, which the template keeps.
    Choose(page, "floorMode", u"DOWEL"_s);
    EXPECT_EQ(tpl.GetFloorClass(), static_cast<int>(FloorClass::Foundation));
    // An index of -1 means that no entry is chosen, so the list shows nothing, not even Auto.
    EXPECT_EQ(Find<QComboBox>(page, "girderDepth")->currentIndex(), -1);
    EXPECT_FALSE(Find<QComboBox>(page, "girderDepth")->isEnabled());
    EXPECT_TRUE(Find<QComboBox>(page, "footingDepth")->isEnabled());
    EXPECT_FALSE(Find<QComboBox>(page, "storeyHeight")->isEnabled());
    // These are the template's own depths. Emptying the lists must not write zeros over them, or
    // they would be lost on the way back to an ordinary floor.
    EXPECT_EQ(tpl.upperBeamDepth, 800);
    EXPECT_EQ(tpl.upperSlabThickness, 200);
    // Goes back first, because the storey height is locked in the DOWEL mode and could not be
    // typed there.
    Choose(page, "floorMode", u"일반층"_s);

    Type(page, "storeyHeight", u"3200"_s);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(tpl.storeyHeight, 3200);
    // A typed number switches off the height taken from the member; choosing Auto below brings
    // back both the 3000 and the flag.
    EXPECT_FALSE(tpl.useMemberStoreyHeight);
    Choose(page, "storeyHeight", u"Auto"_s);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(tpl.storeyHeight, 3000);
    EXPECT_TRUE(tpl.useMemberStoreyHeight);
    EXPECT_TRUE(tpl.useMemberFootingHeight);
}

TEST_F(WallRebarPages, TheMakeOptionsRefuseAHeightThatIsNoSize)
{
    RbWall tpl;
    tpl.ResetToFloor(WallSite::kFloor);
    const int storey = tpl.storeyHeight;
    CRbWallMakeOptDlg page(tpl);
    Show(page);
    ScriptedPrompts prompts;
    // Each text is typed and refused in turn. Later refusals name only their own field, so a field
    // has to stand at Auto again before the next one is tried.
    ExpectApplyRefuses(page, {"storeyHeight"}, {u"abc"_s, u"-1"_s, u"0"_s}, u"Auto"_s);
    // A wall without a girder or a slab above has 0 for them, as on the section page.
    ExpectApplyRefuses(page, {"girderDepth", "slabThickness"}, {u"abc"_s, u"-1"_s}, u"Auto"_s);
    const QString storeyTold = u"층고: 0보다 크고 100000 이하인 정수를 입력하십시오."_s;
    const QString girderTold = u"보춤: 0~100000 사이의 정수를 입력하십시오."_s;
    const QString slabTold = u"슬라브: 0~100000 사이의 정수를 입력하십시오."_s;
    // One message for each refusal: three for the storey height, then two each for the girder and
    // the slab. The texts state the differing limits: the storey height must be above 0, while the
    // other two may be 0.
    EXPECT_EQ(prompts.Texts(),
              (QStringList{storeyTold, storeyTold, storeyTold, girderTold, girderTold, slabTold, slabTold}));
    EXPECT_EQ(tpl.storeyHeight, storey);
    Type(page, "slabThickness", u"0"_s);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(tpl.upperSlabThickness, 0);
    Type(page, "storeyHeight", u"-3000"_s);
    // The splice click writes to the template while a wrong height stands in its field. The height
    // must be left out of that write, and the typed text must stay for the user to correct.
    Click(page, "coupler");
    EXPECT_EQ(tpl.storeyHeight, storey) << "a click reads no wrong height";
    EXPECT_EQ(Find<QComboBox>(page, "storeyHeight")->currentText(), u"-3000"_s);
    EXPECT_FALSE(page.Apply());
    Type(page, "storeyHeight", u"3300"_s);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(tpl.storeyHeight, 3300);
}

TEST_F(WallRebarPages, AClassThatTheListLacksStaysUntilTheUserChoosesOne)
{
    RbWall tpl;
    tpl.ResetToFloor(WallSite::kFloor);
    // A class with no entry in the list, so the list opens with nothing chosen.
    tpl.SetFloorClass(kFloorClassDowelTop);
    CRbWallMakeOptDlg page(tpl);
    Show(page);
    EXPECT_EQ(Find<QComboBox>(page, "floorMode")->currentIndex(), -1);
    EXPECT_TRUE(Find<QComboBox>(page, "footingDepth")->isEnabled());
    // With no entry chosen, Apply() has to leave the class alone; writing one from the index -1
    // would change a floor that the user never touched.
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(tpl.GetFloorClass(), kFloorClassDowelTop);
}

TEST_F(WallRebarPages, TheGroupPageShowsEachChainAndAtLeastTenMetresAroundALoneWall)
{
    // The page works on these groups and Apply() writes them back, so `chains` and `listed` must
    // outlive it.
    MemberGroupLists chains = GroupWallChains(SelectWallMembers(MemberList{&wall}), {});
    ASSERT_EQ(chains.GetGroupCount(), 1);
    const MemberList listed{&wall};
    CRbWallMakeDlg page(chains, {}, listed);
    Show(page);
    auto* tree = Find<QTreeWidget>(page, "groupTree");
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), u"item_1"_s);
    tree->topLevelItem(0)->setSelected(true);
    CheckLooks(page, u"wall_make_groups"_s);
    const Extents box = Find<KtDrawRect>(page, "preview")->canvas.extents;
    // The wall itself covers only 4000 by 200. The view is widened about its centre at (2000,
    // 100): at exactly 10000 it would run from -3000 to 7000 in x and from -4900 to 5100 in y.
    EXPECT_GE(box.Width(), 10000);
    EXPECT_GE(box.Height(), 10000);
    EXPECT_NEAR(box.Center().x, 2000, 1);
    EXPECT_NEAR(box.Center().y, 100, 1);
    ASSERT_TRUE(page.Apply());
    ASSERT_EQ(chains.GetGroupCount(), 1);
    EXPECT_EQ(chains[0][0].members, MemberList{&wall}) << "applied without a change";
}

TEST_F(WallRebarPages, TheGroupPageTakesEachSelectedGroupOnceInTheTreesOrder)
{
    MemberList listed{&wall};
    QoWallPtrArray walls{&wall};
    // The walls lie parallel and 3000 apart, so none of them join and each makes a group of its
    // own: four rows in the tree.
    for (const double y : {3000.0, 6000.0, 9000.0}) {
        QoWall& other = site.AddWall(u"W1"_s, WallSite::Strip({0, y, 0}, {4000, y, 0}, 200));
        listed.Add(&other);
        walls.Add(&other);
    }
    MemberGroupLists chains = GroupWallChains(walls, {});
    CRbWallMakeDlg page(chains, {}, listed);
    Show(page);
    auto* tree = Find<QTreeWidget>(page, "groupTree");
    ASSERT_EQ(tree->topLevelItemCount(), 4);
    // Names each selected group by its first member, which is enough here because every group has
    // just one wall.
    const auto selected = [&] {
        std::vector<const QoObject*> firsts;
        for (const MemberGroup* group : page.GetSelectedGroups())
            firsts.push_back(group->members[0]);
        return firsts;
    };
    // The result type is written out so that std::vector{...} in the checks has the same element
    // type as the list from `selected`.
    const auto firstOfRow = [&](int row) -> const QoObject* { return chains.front()[row].members[0]; };
    // Row 2 is selected before row 0, but the groups are expected as 0 and 2: the tree's order
    // counts, not the order of the clicks.
    tree->topLevelItem(2)->setSelected(true);
    tree->topLevelItem(0)->setSelected(true);
    EXPECT_EQ(selected(), (std::vector{firstOfRow(0), firstOfRow(2)}));
    // A range over a row that is selected already takes it once.
    const QModelIndex top = tree->model()->index(0, 0);
    const QModelIndex second = tree->model()->index(1, 0);
    // Select adds to what is selected already, so rows 0 and 1 join row 2, and row 0 is covered
    // twice.
    tree->selectionModel()->select(QItemSelection(top, second), QItemSelectionModel::Select);
    EXPECT_EQ(selected(), (std::vector{firstOfRow(0), firstOfRow(1), firstOfRow(2)}));
}

TEST_F(WallRebarPages, TheGroupPlanRecolouredForANewSelectionLooksAsOneDrawnAnewForIt)
{
    MemberList listed{&wall};
    QoWallPtrArray walls{&wall};
    for (const double y : {3000.0, 6000.0}) {
        QoWall& other = site.AddWall(u"W1"_s, WallSite::Strip({0, y, 0}, {4000, y, 0}, 200));
        listed.Add(&other);
        walls.Add(&other);
    }
    // Listed but in no group: drawn round every wall that it crosses, once in each plan.
    listed.Add(&site.AddWall(u"W2"_s, WallSite::Strip({2000, -1000, 0}, {2000, 7000, 0}, 300)));
    MemberGroupLists chains = GroupWallChains(walls, {});
    ASSERT_EQ(chains.front().GetCount(), 3);
    CRbWallMakeDlg page(chains, {}, listed);
    page.resize(700, 500);
    Show(page);
    auto* tree = Find<QTreeWidget>(page, "groupTree");
    auto* preview = Find<KtDrawRect>(page, "preview");
    // Takes the number of outlines and the picture together, so that a wall drawn twice is noticed
    // even where the picture looks the same.
    const auto plan = [&] {
        return std::pair{preview->canvas.figures.polylines.size(), preview->grab().toImage()};
    };
    tree->topLevelItem(0)->setSelected(true);
    tree->topLevelItem(2)->setSelected(true);
    const auto [count, twoChosen] = plan();
    EXPECT_EQ(count, 4u) << "three walls and the one that crosses them";
    tree->clearSelection();
    // The canvas still holds the plan here, so this is the recoloured picture, kept to be compared
    // with the one drawn from an empty canvas.
    tree->topLevelItem(1)->setSelected(true);
    const auto recoloured = plan();
    // A canvas that no longer holds the plan has it drawn anew.
    preview->canvas.RemoveAll();
    page.DrawPreview();
    EXPECT_EQ(preview->canvas.figures.polylines.size(), count);
    EXPECT_EQ(recoloured.second, plan().second);
    // Guards the comparison above: without it, a picture that never changed with the selection
    // could pass.
    EXPECT_NE(recoloured.second, twoChosen);
}

TEST_F(WallRebarPages, TheScanOptionsStoreTenthsCutDownAndAnUnchangedApplyWritesNoBuildingFile)
{
    RegisterWallEditor();
    BuildingObject& building = site.site.GetBuilding();
    const QString file = QDir(building.GetFolder()).filePath(u"Building.dbf"_s);
    // Starts without the file, so that its existence later can only mean that a page wrote it.
    QFile::remove(file);
    {
        CRbScanOptDlg page(building, MemberKind::Wall);
        Show(page);
        ASSERT_TRUE(page.Apply());
        EXPECT_FALSE(QFileInfo::exists(file)) << "nothing changed";
    }
    struct Case {
        QString typed;
        int stored;
        QString shown;
    };
    // The tolerance is stored in whole tenths and cut, not rounded: 1.25 becomes 12 and is shown
    // as 1.20, where rounding would give 13. Likewise 1.05 becomes 10 and not 11.
    for (const Case& c : {Case{u"1.25"_s, 12, u"1.20"_s}, Case{u"1.05"_s, 10, u"1.00"_s}}) {
        CRbScanOptDlg page(building, MemberKind::Wall);
        Show(page);
        Type(page, "angleTolerance", c.typed);
        ASSERT_TRUE(page.Apply());
        EXPECT_EQ(building.settings.wallScan.angleTolerance, c.stored) << c.typed.toStdString();
        // Fills the fields again from the stored settings; until then the field could still hold
        // the text as it was typed.
        page.ShowOptions();
        EXPECT_EQ(TextOf(page, "angleTolerance"), c.shown);
    }
    EXPECT_TRUE(QFileInfo::exists(file)) << "a change is saved";
    UnregisterMemberKindEditor(MemberKind::Wall);
}

TEST_F(WallRebarPages, TheScanMemberPageEditsTheKeywordsOfTheScanOptionsAndLeadsToThem)
{
    RegisterWallEditor();
    QoWall pattern;
    pattern.SetFloor(WallSite::kFloor);
    COptionMainDlg sheet(u"자동스캔"_s);
    // Made before the member page, which is given a pointer to it, although it comes after that
    // page in the sheet.
    auto* options = new CRbScanOptDlg(site.site.GetBuilding(), MemberKind::Wall);
    auto* member = new CRbWallSub0Dlg(pattern, WallPageMode::Scan, options);
    sheet.AddPage(u"1"_s, u"구조물"_s);
    sheet.AddPage(u"11"_s, u"벽체"_s, member);
    sheet.AddPage(u"12"_s, u"스캔옵션"_s, options);
    Show(sheet);
    {
        const ModalScript script({[](QWidget& box) {
            EXPECT_EQ(TextOf(box, "value"), u"W"_s);
            // The blanks at both ends are typed on purpose: the options store "W,SW" without them.
            Type(box, "value", u" W,SW "_s);
            static_cast<QDialog&>(box).accept();
        }});
        Click(*member, "setKeywords");
    }
    EXPECT_EQ(options->Options().nameKeywords, u"W,SW"_s);
    // The member page puts one blank before the stored keywords, so this blank is not left over
    // from the typed text.
    EXPECT_EQ(TextOf(*member, "keywords"), u" W,SW"_s);
    Click(*member, "moreOptions");
    EXPECT_EQ(sheet.CurrentPage(), options);
    EXPECT_EQ(TextOf(*options, "keywords"), u"W,SW"_s);
    UnregisterMemberKindEditor(MemberKind::Wall);
}

/// Clicks the menu item whose text begins so.
ModalScript::Step ChooseFromMenu(const QString& start, QStringList* offered = nullptr)
{
    // The step runs later, when the menu opens, so the list behind `offered` must still exist
    // then. The text is captured by value.
    return [start, offered](QWidget& window) {
        auto& menu = static_cast<QMenu&>(window);
        QAction* chosen = nullptr;
        for (QAction* action : menu.actions()) {
            if (offered)
                *offered << action->text();
            // Takes the first match but goes on through the loop, so that `offered` still receives
            // every item.
            if (!chosen && action->text().startsWith(start))
                chosen = action;
        }
        // Without a match the menu is closed by hand. It would otherwise stay open and hold up the
        // call that showed it.
        if (!chosen) {
            menu.close();
            return;
        }
        // Clicks the middle of the item as a user would, so the choice passes through the menu's
        // own mouse handling.
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(chosen).center());
    };
}

TEST_F(WallRebarPages, TheThicknessFilterOffersEachThicknessWithItsCountAndKeepsTheChosenInOrder)
{
    site.AddType(u"W2"_s, 250, u"D13@200"_s, u"D10@200"_s);
    QoWall& second = site.AddWall(u"W2"_s, WallSite::Strip({0, 2000, 0}, {4000, 2000, 0}, 250));
    QoWall& third = site.AddWall(u"W1"_s, WallSite::Strip({0, 4000, 0}, {4000, 4000, 0}, 200));
    RbWall& a = site.AddRebar(wall);
    RbWall& b = site.AddRebar(second);
    RbWall& c = site.AddRebar(third);
    QPushButton button(u"Filter"_s);
    Show(button);
    struct Case {
        QString item;
        int kept;
        RbObjectList left;
    };
    // Only the first case picks a thickness, which keeps a and c in their order. The heading item
    // and a text that matches no item both keep nothing, answer 0 and leave the list whole.
    for (const Case& each : {Case{u"벽체두께=200"_s, 2, {&a, &c}}, Case{u">> Filter"_s, 0, {&a, &b, &c}},
                             Case{u"none"_s, 0, {&a, &b, &c}}}) {
        // The filter shortens the list in place, so each case begins with all three objects.
        RbObjectList objects{&a, &b, &c};
        QStringList offered;
        // Begins at -1 so that an expected 0 must come from the filter.
        int kept = -1;
        {
            const ModalScript script({ChooseFromMenu(each.item, &offered)});
            kept = FilterWallRebar(objects, &button);
        }
        EXPECT_EQ(offered, (QStringList{u">> Filter >>>"_s, u"벽체두께=200 (2)"_s, u"벽체두께=250 (1)"_s}));
        EXPECT_EQ(kept, each.kept) << each.item.toStdString();
        EXPECT_EQ(objects, each.left) << each.item.toStdString();
    }
    // Without any walls only the heading is left, with no thickness below it.
    EXPECT_EQ(GetThicknessMenuItems(CountWallThicknesses({})), QStringList{u">> Filter >>>"_s});
}

TEST_F(WallRebarPages, TheCountBarTextShowsTheCountAndTakesOnlyTheBarTypedAfterIt)
{
    CountBarGroup* group =
        wall.AddCountBarGroup(PointList{{600, 100, 0}, {800, 100, 0}, {1000, 100, 0}, {1200, 100, 0}});
    ASSERT_NE(group, nullptr);
    group->bar = UcBarSize(kGradeAuto, 13);
    const std::array<CountBarGroup*, 1> picked{group};
    // The count covers both faces: four positions times two give 8. The automatic grade is written
    // with HD here.
    EXPECT_EQ(FormatCountBarText(picked), u"8-HD13"_s);
    struct Case {
        QString typed;
        bool taken;
        int grade;
        int diameter;
    };
    // The cases run one after another on the same group. The part after the dash sets the bar:
    // HD16 gives SD400 and 16, D10 gives SD300 and 10, and "40.13" gives SD400 and 13. "D1" is
    // refused, so the values of the case before it remain.
    for (const Case& c : {Case{u"8-HD16"_s, true, kGradeSD400, 16}, Case{u"2-D10"_s, true, kGradeSD300, 10},
                          Case{u"40.13"_s, true, kGradeSD400, 13}, Case{u"D1"_s, false, kGradeSD400, 13}}) {
        EXPECT_EQ(ApplyCountBarText(picked, c.typed), c.taken) << c.typed.toStdString();
        EXPECT_EQ(group->bar.grade, c.grade) << c.typed.toStdString();
        EXPECT_EQ(group->bar.diameter, c.diameter) << c.typed.toStdString();
    }
    CountBarGroup* other = wall.AddCountBarGroup(PointList{{2600, 100, 0}, {2800, 100, 0}});
    ASSERT_NE(other, nullptr);
    other->bar = UcBarSize(kGradeSD400, 16);
    // The first group is taken from the wall's list again, since adding the second may have moved
    // it; `group` is not used after that.
    const std::array<CountBarGroup*, 2> two{&wall.countBarGroups[0], other};
    const QString merged = FormatCountBarText(two);
    // The groups have four and two positions and the diameters 13 and 16, so neither a count nor a
    // diameter holds for both.
    EXPECT_FALSE(merged.contains(u'-')) << "groups of other counts show no count: " << merged.toStdString();
    EXPECT_FALSE(merged.contains(u"13"_s)) << "nor a diameter that they differ in";
}

} // namespace
} // namespace kestrane
