/*
 * Checks the names the core gives to floors and to CAD hosts, and how it tells that a window lies
 * over the host. Floor names are asked first without a building, where defaults are formed from
 * the number, and then with one whose table holds a name of its own. Host titles set the CAD kind,
 * from which the executable's name follows.
 */
#include "core/app_core.h"
#include "support/members/test_site.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

TEST(CoreNamesTest, FloorNamesComeFromTheOpenBuildingElseTheDefaults)
{
    CAppCore core(RunMode::StandAlone, kLocalServerIndex);
    // The flag chooses between the display name and the plain number: -2 gives B2F or -2.
    EXPECT_EQ(core.GetFloorName(-2, true), u"B2F"_s);
    EXPECT_EQ(core.GetFloorName(-2, false), u"-2"_s);
    EXPECT_TRUE(core.GetFloorNames(true).isEmpty());
    EXPECT_EQ(core.GetFloorNumber(u"B2F"), -2);
    EXPECT_EQ(core.NormalizeFloorListText(u"anything"_s), u"anything"_s) << "without a building it stays";

    auto building = std::make_unique<BuildingObject>(u"/nowhere/101동"_s, &core.project);
    building->settings.ResetSection();
    SetFloors(building->settings, std::vector<int>{-1, 1, 2, kRoofFloor});
    building->settings.floorTable[1].name = u"로비"_s;
    building->UpdateFloorList();
    // The project takes over the building here, so the local pointer is empty from now on and the
    // checks go through the core.
    core.project.SetCurrentBuilding(core.project.AddBuilding(std::move(building)));
    EXPECT_EQ(core.GetFloorName(1, true), u"로비"_s);
    // With false the roof is left out, so four floors give three names; with true RF comes last.
    EXPECT_EQ(core.GetFloorNames(false), (QStringList{u"B1F"_s, u"로비"_s, u"2F"_s}));
    EXPECT_EQ(core.GetFloorNames(true).last(), u"RF"_s);
    EXPECT_EQ(core.GetFloorNumber(u"로비"), 1);
    EXPECT_EQ(core.FormatFloorListText(u"B1F~2F"_s, true), u"B1F~2F"_s);
    EXPECT_EQ(core.GetTagStyleBitmap(2700), core.GetImagePath() + u'/');
}

TEST(CoreNamesTest, TheCadKindIsReadFromTheHostsTitle)
{
    CAppCore core(RunMode::StandAlone, kLocalServerIndex);
    // A title that names two hosts gives AutoCad, and an empty one ends as Cadian.
    const struct {
        QString title;
        CadKind expected;
        QString executable;
    } cases[] = {
        {u"GstarCAD 2023 - [plan.dwg]"_s, CadKind::GstarCad, u"gcad.exe"_s},
        {u"AutoCAD and ZWCAD"_s, CadKind::AutoCad, u"acad.exe"_s},
        {u"CADian"_s, CadKind::Cadian, u"icad.exe"_s},
        {QString(), CadKind::Cadian, u"icad.exe"_s},
    };
    for (const auto& c : cases) {
        core.SetCadKindFromName(c.title);
        EXPECT_EQ(core.settings.cadKind, c.expected) << c.title.toStdString();
        EXPECT_EQ(core.GetCadExeName(), c.executable);
    }
    EXPECT_FALSE(core.SetCadKindFromName(u"Notepad"));
    EXPECT_EQ(core.settings.cadKind, CadKind::Cadian) << "a name of no host leaves the kind";
    // The system's own drawing host has no kind to itself and is treated as GstarCad.
    EXPECT_TRUE(core.SetCadKindFromName(u"Drafter"));
    EXPECT_EQ(core.settings.cadKind, CadKind::GstarCad);
}

TEST(CoreNamesTest, AWindowIsOverTheHostWhenItOrAParentWasPlacedThere)
{
    QWidget outer;
    // Declared after its parent, so it is destroyed first and the parent does not delete an object
    // on the stack.
    QWidget inner(&outer);
    EXPECT_FALSE(IsUnderCadWindow(&inner));
    SetUnderCadWindow(&outer, true);
    EXPECT_TRUE(IsUnderCadWindow(&inner));
    EXPECT_FALSE(IsUnderCadWindow(nullptr));
}

} // namespace
} // namespace kestrane
