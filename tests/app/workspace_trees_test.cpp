/*
 * Builds a site with one building in a local program core and checks the trees that list it: the
 * drawing tree, the model tree and the codes their items are keyed by. A test constructs a tree on
 * the fixture's site data and project, calls FillRoots, and only then looks items up by ClassKey.
 * Choosing an item with setCurrentItem feeds back into the building's current floor or the tree's
 * selection, which the tests read afterwards. The fixture points the global theCore at its own
 * core, so one fixture lives at a time.
 */
#include "app/workspace_trees.h"
#include "base/floor_code.h"
#include "core/app_core.h"
#include "support/home/fresh_home.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

/// A site, by default of depth 4, in which only buildings divide, with 101동 on B1F to 3F, current on 1F.
struct SiteWithBuilding {
    explicit SiteWithBuilding(int depth = 4) : core(RunMode::StandAlone, kLocalServerIndex)
    {
        theCore = &core;
        core.siteData.workMode = kLocalWorkMode;
        core.LoginLocal();
        site = core.siteData.AddLocalSite({u"현장"_s, depth, 0, 0});
        core.OpenSite(site);
        BuildingRecord record;
        record.levelNames[3] = u"101동"_s;
        record.schedule.SetCounts(1, 3, 0);
        building = core.CreateBuilding(record);
        core.SelectBuilding(building);
    }
    // Runs before the members are destroyed, so theCore is already null while the core goes down.
    // Two fixtures alive together would overwrite each other's pointer.
    ~SiteWithBuilding() { theCore = nullptr; }

    // Declared ahead of the core so that it is built first and destroyed last: the core starts,
    // works and ends within the fresh folders.
    test::FreshProgramFolders folders;
    CAppCore core;
    // Both are results of calls on the core, and the fixture never deletes them. Several tests
    // assert the building before they use it.
    SiteRow* site = nullptr;
    BuildingObject* building = nullptr;
};

TEST(SiteTree, NumbersAboveSeventyStandAsATildeWithTheNumberBeside)
{
    // The character is '0' plus the number: 48 + 70 is 118, the code of 'v'. At 71, and below
    // zero, one shared character is used and the number has to travel beside the code.
    EXPECT_EQ(NumberChar(70), u'v');
    EXPECT_EQ(NumberChar(71), kLargeNumberChar);
    EXPECT_EQ(NumberChar(-1), kLargeNumberChar) << "a basement's number does not fit a character";
    // A code that ends in the tilde gives no number itself, so the key's second field, 999, is
    // returned; a code that ends in '3' gives 3 from its last character.
    EXPECT_EQ(LastLevelNumber({u"1111~"_s, 999}), 999);
    EXPECT_EQ(LastLevelNumber({u"11113"_s}), 3);
}

TEST(SiteTree, ItemsGiveTheKeysOfTheirBuildingAndFloorAndFindThemAgain)
{
    SiteWithBuilding fixture;
    ASSERT_TRUE(fixture.building);
    CWsDwgTreeCtrl tree(fixture.core.siteData, fixture.core.project);
    tree.FillRoots();
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_EQ(tree.GetItemClassKey(tree.topLevelItem(0)).code, u"1111"_s);
    EXPECT_EQ(tree.topLevelItem(1)->text(0), u"Etc files"_s);

    const QString buildingKey = fixture.building->GetClassPath();
    ASSERT_EQ(buildingKey.size(), kBuildingCodeLength);
    QTreeWidgetItem* buildingItem = tree.FindItemByKey({buildingKey});
    ASSERT_TRUE(buildingItem);
    EXPECT_EQ(buildingItem->text(0), u"101동"_s);
    EXPECT_EQ(tree.FindBuildingOfItem(buildingItem), fixture.building);

    // Floor -1 has no character of its own, so its key is the building's code, the large-number
    // character and the number. GetItemClassKey must give back both parts, or the basement could
    // not be told from another floor under the same character.
    QTreeWidgetItem* basement = tree.FindItemByKey({buildingKey + kLargeNumberChar, -1});
    ASSERT_TRUE(basement);
    EXPECT_EQ(basement->text(0), u"B1F"_s);
    EXPECT_EQ(tree.GetItemClassKey(basement), (ClassKey{buildingKey + kLargeNumberChar, -1}));
}

TEST(DrawingTree, TheOtherFilesBranchHoldsTheFoldersOfItsRowsAndOpensWithThem)
{
    SiteWithBuilding fixture;
    {
        // This tree is destroyed at the end of the block, before a floor row is added; the second
        // tree is filled from scratch and sees the row.
        CWsDwgTreeCtrl tree(fixture.core.siteData, fixture.core.project);
        tree.FillRoots();
        ASSERT_EQ(tree.topLevelItemCount(), 2);
        EXPECT_EQ(tree.topLevelItem(1)->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicatorWhenChildless)
            << "no rows under the other files";
    }
    // A folder of the other files: the mask with its last character 2, then its position.
    fixture.site->floorRows.push_back({.classText = u"11121"_s});
    CWsDwgTreeCtrl tree(fixture.core.siteData, fixture.core.project);
    tree.FillRoots();
    QTreeWidgetItem* other = tree.topLevelItem(1);
    EXPECT_TRUE(other->isExpanded());
    ASSERT_EQ(other->childCount(), 1);
    // In 11121 the fourth character, 2, marks the other files and the last, 1, is the position
    // that GetLevelName takes for the folder's text.
    EXPECT_EQ(other->child(0)->text(0), fixture.site->GetLevelName(4, 1));
    EXPECT_EQ(tree.GetItemClassKey(other->child(0)).code, u"11121"_s);
}

TEST(SiteTree, ASiteThatDividesEveryLevelHasABranchForEach)
{
    SiteWithBuilding fixture(1);
    ASSERT_TRUE(fixture.building);
    CWsDwgTreeCtrl tree(fixture.core.siteData, fixture.core.project);
    tree.FillRoots();
    QTreeWidgetItem* item = tree.FindItemByKey({fixture.building->GetClassPath()});
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text(0), u"101동"_s);
    QStringList chain;
    // Climbs from the building's parent to the root, whose parent is null, and prepends each text,
    // so the chain reads from the site downwards without the building itself.
    for (QTreeWidgetItem* at = item->parent(); at; at = at->parent())
        chain.prepend(at->text(0));
    EXPECT_EQ(chain, (QStringList{u"현장"_s, u"A블럭"_s, u"1공구"_s, u"APT"_s}));
}

TEST(SiteTree, LevelNumbersLeadToTheirItemAndAZeroStopsAtTheSite)
{
    SiteWithBuilding fixture(1);
    CWsDwgTreeCtrl tree(fixture.core.siteData, fixture.core.project);
    tree.FillRoots();
    // The first number is 0, so the ones behind it are not followed and the site's item comes
    // back. {1, 1, 1, 1, 0} goes four levels down to the building and stops at the fifth number.
    EXPECT_EQ(tree.SelectByLevelNumbers({0, 1, 1, 1, 0}), tree.topLevelItem(0));
    QTreeWidgetItem* building = tree.SelectByLevelNumbers({1, 1, 1, 1, 0});
    ASSERT_TRUE(building);
    EXPECT_EQ(building->text(0), u"101동"_s);
    EXPECT_EQ(TreeGetSelectedItem(tree), building);
    EXPECT_EQ(tree.GetSelectedRowNumber(), 1);
    EXPECT_FALSE(tree.SelectByLevelNumbers({2, 1, 1, 1, 0})) << "the site has no second block";
}

TEST(SiteTree, ANameTypedForAFolderIsCheckedAsTheRenameBoxDoes)
{
    SiteWithBuilding fixture;
    CWsDwgTreeCtrl tree(fixture.core.siteData, fixture.core.project);
    tree.FillRoots();
    QTreeWidgetItem* etc = tree.topLevelItem(1);
    // CheckNewName returns an empty text for a name that may be used and a non-empty one for a
    // refused name.
    EXPECT_TRUE(tree.CheckNewName(etc, u"다른 파일"_s).isEmpty());
    EXPECT_FALSE(tree.CheckNewName(etc, u"a/b"_s).isEmpty());
    EXPECT_FALSE(tree.CheckNewName(etc, u".."_s).isEmpty());
    EXPECT_FALSE(tree.CheckNewName(etc, u"현장"_s).isEmpty()) << "a sibling has it, in any letter case";
}

TEST(ModelTree, TheFoundationOffersOnlyTheMatAndAKindLeavesTheFloorAsItIs)
{
    ASSERT_EQ(CWsModelTreeCtrl::KindsOfFloor(kFoundationFloor).size(), 1u);
    EXPECT_EQ(CWsModelTreeCtrl::KindsOfFloor(kFoundationFloor)[0].name, u"기초 슬라브"_s);
    EXPECT_EQ(CWsModelTreeCtrl::KindsOfFloor(2).size(), 5u);

    SiteWithBuilding fixture;
    CWsModelTreeCtrl tree(fixture.core.siteData, fixture.core.project);
    tree.FillRoots();
    // The spies are attached after FillRoots, so signals sent while the tree fills do not enter
    // the counts.
    QSignalSpy floors(&tree, &CWsModelTreeCtrl::FloorChosen);
    QSignalSpy kinds(&tree, &CWsModelTreeCtrl::MemberKindChosen);
    const QString key = fixture.building->GetClassPath();
    QTreeWidgetItem* second = tree.FindItemByKey({key + u'2'});
    ASSERT_TRUE(second);
    tree.setCurrentItem(second);
    ASSERT_EQ(floors.count(), 1);
    EXPECT_EQ(fixture.building->GetCurrentFloorNo(), 2);

    second->setExpanded(true);
    ASSERT_EQ(tree.GetMemberKindParent(), second);
    QTreeWidgetItem* girders = second->child(1);
    ASSERT_EQ(girders->text(0), u"보"_s);
    tree.setCurrentItem(girders);
    // No mouse event is sent, so the click is emitted by hand after the item has become current.
    // One MemberKindChosen is expected for the two together, with no further FloorChosen.
    emit tree.itemClicked(girders, 0);
    EXPECT_EQ(fixture.building->GetCurrentFloorNo(), 2);
    EXPECT_EQ(floors.count(), 1);
    ASSERT_EQ(kinds.count(), 1);
    EXPECT_EQ(kinds[0][0].value<MemberKind>(), MemberKind::Girder);
}

TEST(ModelTree, TheFoundationStandsBelowTheStoreysAndChosenOffersItsMat)
{
    SiteWithBuilding fixture;
    ASSERT_TRUE(fixture.building->settings.floorTable.FindRow(kFoundationFloor))
        << "the building has a foundation";
    CWsModelTreeCtrl tree(fixture.core.siteData, fixture.core.project);
    tree.FillRoots();
    QTreeWidgetItem* building = tree.FindItemByKey({fixture.building->GetClassPath()});
    ASSERT_TRUE(building);
    building->setExpanded(true);
    QStringList floors;
    for (int row = 0; row < building->childCount(); ++row)
        floors << building->child(row)->text(0);
    // The storeys from the top, then the foundation.
    QStringList expected;
    // The reverse walk turns the list's lowest-first order into the tree's: 3F, 2F, 1F, B1F.
    const std::span<const int> storeys = fixture.building->GetFloorList();
    for (auto floor = storeys.rbegin(); floor != storeys.rend(); ++floor)
        expected << fixture.building->GetFloorName(*floor, true);
    // Guards the expectation itself: were the foundation among the storeys, the append below would
    // list it twice.
    ASSERT_FALSE(expected.contains(fixture.building->GetFloorName(kFoundationFloor, true)));
    expected << fixture.building->GetFloorName(kFoundationFloor, true);
    EXPECT_EQ(floors, expected) << floors.join(u" "_s).toStdString();

    QTreeWidgetItem* bottom = building->child(building->childCount() - 1);
    tree.setCurrentItem(bottom);
    EXPECT_EQ(fixture.building->GetCurrentFloorNo(), kFoundationFloor);
    bottom->setExpanded(true);
    ASSERT_EQ(bottom->childCount(), 1);
    EXPECT_EQ(bottom->child(0)->text(0), u"기초 슬라브"_s);
}

// Expands the building's item and returns the texts of its children from top to bottom, or an
// empty list when the tree has no item for the building.
QStringList FloorNames(CSiteTreeCtrl& tree, const BuildingObject& building)
{
    QTreeWidgetItem* item = tree.FindItemByKey({building.GetClassPath()});
    if (!item)
        return {};
    item->setExpanded(true);
    QStringList floors;
    for (int row = 0; row < item->childCount(); ++row)
        floors << item->child(row)->text(0);
    return floors;
}

TEST(DrawingTree, ListsTheFloorsOfTheModelTreeAndTheFoundationChosenIsWhereADrawingGoes)
{
    SiteWithBuilding fixture;
    CWsModelTreeCtrl model(fixture.core.siteData, fixture.core.project);
    model.FillRoots();
    CWsDwgTreeCtrl tree(fixture.core.siteData, fixture.core.project);
    tree.FillRoots();
    const QStringList floors = FloorNames(tree, *fixture.building);
    EXPECT_EQ(floors, FloorNames(model, *fixture.building)) << floors.join(u" "_s).toStdString();
    // For an index out of range value() gives an empty string, so an empty floor list fails this
    // check instead of reading outside the list.
    ASSERT_EQ(floors.value(floors.size() - 1), fixture.building->GetFloorName(kFoundationFloor, true));

    const QString key = fixture.building->GetClassPath();
    QTreeWidgetItem* foundation = tree.FindItemByKey({key + kLargeNumberChar, kFoundationFloor});
    ASSERT_TRUE(foundation);
    EXPECT_EQ(foundation->childCount(), 0) << "the drawing tree's floors hold no member kinds";
    tree.setCurrentItem(foundation);
    // The selection takes the key apart again: buildingKey is the plain building code without the
    // floor's character, and the floor comes as a number.
    const DrawingSelection drawings = tree.GetSelectedDrawings();
    EXPECT_EQ(drawings.buildingKey, key);
    EXPECT_EQ(drawings.floor, kFoundationFloor);
    const std::optional<DrawingPlace> place = tree.GetSelectedPlace();
    ASSERT_TRUE(place);
    EXPECT_EQ(place->buildingKey, key);
    EXPECT_EQ(place->floor, kFoundationFloor);

    tree.setCurrentItem(tree.FindItemByKey({key}));
    EXPECT_EQ(tree.GetSelectedDrawings().buildingKey, key);
    EXPECT_FALSE(tree.GetSelectedDrawings().floor);
    EXPECT_FALSE(tree.GetSelectedPlace()) << "a building is no floor to register on";
}

} // namespace
} // namespace kestrane
