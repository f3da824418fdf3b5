/*
 * Builds walls in memory, without a drawing, and checks how BuildModules cuts them into modules
 * whose ends stand on bar positions. The later tests edit that division by resizing, shifting,
 * deleting, adding and numbering, so they call BuildModules first and then address modules by
 * their index in the wall's list. Expected values are x coordinates, since the walls run along x.
 */
#include "shop/wall/vy_prefab_wall.h"

#include "support/building/test_building.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

/// A straight wall along x, 200 thick, with bars on both faces from `first` at `spacing`.
VyWallPiece& AddWall(VyPrefabWall& wall, double length, int first, int spacing, double y = 0)
{
    auto piece = std::make_unique<VyWallPiece>();
    piece->kind = WallPieceKind::Vertical;
    piece->outline.SetFaces(UcCurve({0, y}, {length, y}), UcCurve({0, y + 200}, {length, y + 200}));
    // The last bar stands as far from the end as the first from the start: for 6000, 100 and 200
    // that is 100 to 5900, thirty bars on each face.
    for (int x = first; x <= length - first; x += spacing) {
        piece->barPositions[0].Add(x);
        piece->barPositions[1].Add(x);
    }
    wall.pieces.push_back(std::move(piece));
    // The list holds pointers, so this reference stays good when further walls are added.
    return *wall.pieces.back();
}

struct Span {
    double from;
    double to;
    bool operator==(const Span&) const = default;
};

std::vector<Span> FirstFaces(const VyPrefabWall& wall)
{
    std::vector<Span> out;
    for (const auto& module : wall.modules)
        out.push_back({module->faces.first.start.x, module->faces.first.end.x});
    return out;
}

class PrefabDivision : public testing::Test {
protected:
    TestBuilding building;
    VyPrefabWall wall;
};

TEST_F(PrefabDivision, LongWallIsCutGreedilyWithTheNextModuleAtTheNextBar)
{
    struct Case {
        int maxLength;
        std::vector<Span> modules;
    };
    // With bars at 100, 300 and so on, a maximum of 2500 lets the first module reach 2500, as the
    // bar at 2700 would make it 2600. The next one starts at 2700, and the last takes the
    // remaining 5300 to 5900.
    const Case cases[] = {
        {2500, {{100, 2500}, {2700, 5100}, {5300, 5900}}},
        {2000, {{100, 2100}, {2300, 4300}, {4500, 5900}}},
    };
    for (const Case& c : cases) {
        VyPrefabWall own;
        own.maxModuleLength = c.maxLength;
        AddWall(own, 6000, 100, 200);
        ASSERT_TRUE(own.BuildModules());
        EXPECT_EQ(FirstFaces(own), c.modules) << c.maxLength;
        for (std::size_t i = 0; i < own.modules.size(); ++i) {
            EXPECT_EQ(own.modules[i]->number, static_cast<int>(i) + 1);
            EXPECT_EQ(own.modules[i]->faces.second.start.x, c.modules[i].from);
            EXPECT_GT(own.modules[i]->labelCircle.z, 0);
        }
    }
}

TEST_F(PrefabDivision, TrimmedLengthEqualToTheMaximumIsOneModule)
{
    AddWall(wall, 2600, 50, 100);
    ASSERT_TRUE(wall.BuildModules());
    // The bars span 2550 - 50 = 2500, just the default maximum. With 2499 the cut falls back to
    // 2450, and the last bar becomes a module that starts and ends at 2550.
    EXPECT_EQ(FirstFaces(wall), (std::vector<Span>{{50, 2550}}));

    VyPrefabWall longer;
    longer.maxModuleLength = 2499;
    AddWall(longer, 2600, 50, 100);
    ASSERT_TRUE(longer.BuildModules());
    EXPECT_EQ(FirstFaces(longer), (std::vector<Span>{{50, 2450}, {2550, 2550}}));
}

TEST_F(PrefabDivision, WallWithoutBarsOnAFaceGivesNoModule)
{
    VyWallPiece& piece = AddWall(wall, 2000, 100, 200);
    piece.barPositions[1].RemoveAll();
    // A single bar on one face is too few, even though the other face still has all of its bars.
    piece.barPositions[1].Add(100);
    EXPECT_FALSE(wall.BuildModules());
    EXPECT_TRUE(wall.modules.empty());
}

TEST_F(PrefabDivision, EditsKeepModuleEndsOnBarsAndWithinTheMaximum)
{
    AddWall(wall, 6000, 100, 200);
    ASSERT_TRUE(wall.BuildModules());
    // "+" at the end of module 1 would make 2600.
    EXPECT_FALSE(wall.ResizeModule(0, 1, false));
    // The step counts bars, and a positive one lengthens the module at whichever end the last
    // argument picks: true for the start, false for the end.
    EXPECT_TRUE(wall.ResizeModule(0, -1, false));
    EXPECT_EQ(wall.modules[0]->faces.first.end.x, 2300);
    EXPECT_EQ(wall.modules[0]->faces.second.end.x, 2300);
    EXPECT_FALSE(wall.ResizeModule(0, 1, true)) << "no joint before the first bar";
    // A shift moves both ends by one bar, from 100 and 2300 to 300 and 2500, so the length stays.
    EXPECT_TRUE(wall.ShiftModule(0, 1));
    EXPECT_EQ(FirstFaces(wall).front(), (Span{300, 2500}));
    EXPECT_FALSE(wall.ShiftModule(2, 1)) << "the last module ends on the last bar";
    EXPECT_FALSE(wall.ResizeModule(7, 1, false));

    // A module one joint long cannot shrink to nothing.
    wall.modules[2]->faces.SetFaces(UcCurve({5700, 0}, {5900, 0}), UcCurve({5700, 200}, {5900, 200}));
    EXPECT_FALSE(wall.ResizeModule(2, -1, false));

    EXPECT_TRUE(wall.SetModuleSide(1, -1));
    // Setting the side it already has changes nothing and answers false.
    EXPECT_FALSE(wall.SetModuleSide(1, -1));
}

TEST_F(PrefabDivision, AddingAtAFreeEndFillsTheStretchUpToTheNextModule)
{
    AddWall(wall, 6000, 100, 200);
    ASSERT_TRUE(wall.BuildModules());
    ASSERT_TRUE(wall.DeleteModule(wall.modules[0].get()));
    EXPECT_FALSE(wall.DeleteModule(nullptr));
    ASSERT_TRUE(wall.AddModuleAtEnd(0, -1));
    // The new module goes to the back of the list although it stands first on the wall. It stops
    // at 2500 because the next module begins at 2700.
    EXPECT_EQ(FirstFaces(wall).back(), (Span{100, 2500}));
    wall.modules.back()->number = wall.GetMaxModuleNumber() + 1;
    EXPECT_EQ(wall.modules.back()->number, 4);

    // Both ends taken: the start fails, and so does the far end.
    EXPECT_FALSE(wall.AddModuleAtEnd(0, -1));
    EXPECT_FALSE(wall.AddModuleAtEnd(0, 1));
}

TEST_F(PrefabDivision, NumberingAndSorting)
{
    AddWall(wall, 6000, 100, 200);
    ASSERT_TRUE(wall.BuildModules());
    // Passing 0 clears the numbers, so the highest is 0 afterwards.
    wall.NumberModules(0);
    EXPECT_EQ(wall.GetMaxModuleNumber(), 0);
    wall.modules[2]->number = 1;
    // Module 2 keeps its 1, and the two without a number continue from there in list order with 2
    // and 3. Sorting then brings module 2 to the front.
    wall.NumberModules(wall.GetMaxModuleNumber());
    EXPECT_EQ(wall.modules[0]->number, 2);
    EXPECT_EQ(wall.modules[1]->number, 3);
    wall.SortModulesByNumber();
    EXPECT_EQ(FirstFaces(wall).front(), (Span{5300, 5900}));
    const UcPoint label = wall.modules[0]->labelCircle;
    EXPECT_EQ(wall.FindModuleByLabel(label, 1), wall.modules[0].get());
    EXPECT_EQ(wall.FindModuleByLabel({-99999, 0}, 1), nullptr);
}

TEST_F(PrefabDivision, LabelsThatMeetAWallMoveToTheOtherSide)
{
    // A second wall close beside the first face's far side takes the labels' first side.
    AddWall(wall, 2000, 100, 200);
    // This wall starts at y = 300, only 100 from the first wall's far face at 200.
    AddWall(wall, 2000, 100, 200, 300);
    ASSERT_TRUE(wall.BuildModules());
    ASSERT_EQ(wall.modules.size(), 2u);
    EXPECT_EQ(wall.modules[0]->side, -1);
}

} // namespace
} // namespace kestrane
