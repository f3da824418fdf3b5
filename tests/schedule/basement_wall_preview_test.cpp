/*
 * Draws the basement wall preview onto a canvas that records its figures, then looks through the
 * recorded texts, dimensions, fills and polylines. The fixture builds one wall on floors -2 and -1
 * with added bars and a shear zone. Each test picks what is drawn through the view's mode, and
 * gtest builds the fixture anew for it, so changes to the wall do not carry over.
 */
#include "platform/strings.h"
#include "records/canvas/canvas.h"
#include "schedule/basement_wall_preview.h"
#include "settings/floor_table.h"
#include "support/building/test_building.h"

#include <gtest/gtest.h>

namespace kestrane {
namespace {

struct BasementPreview : testing::Test {
    TestBuilding building{{-2, -1, 1}};
    FloorTable floors;
    MbWallType wall;

    BasementPreview()
    {
        // Three rows, though the wall's rebar covers only -2 and -1; the section's three
        // dimensions come from these rows.
        for (const int floor : {-2, -1, 1}) {
            FloorTableRow row;
            row.floors.SetSingle(floor);
            row.storeyHeight = 3500;
            floors.Add(row);
        }
        MbWallRebar entry;
        entry.SetFloorRange(-2, -1);
        entry.thickness = 400;
        entry.ParseVertText(u"D16@200,D13@200"_s);
        entry.ParseHorzText(u"D13@300"_s);
        wall.rebars.Add(entry);
        wall.addVertBars.Add({16, 0, 200, 1000, 0, 2500, 0, 1});
        wall.shearZones.zones.Add({0, 500, 3000, 13, 200, 400});
    }

    static bool HasText(const KtDrawLib& canvas, const QString& end)
    {
        // Only the end of a text is compared, so whatever stands before a mark such as "(V)" does
        // not matter.
        return std::ranges::any_of(canvas.figures.texts, [&](const CanvasText& t) { return t.text.endsWith(end); });
    }
};

TEST_F(BasementPreview, TheSectionShowsTheBarsOfEachFace)
{
    MbWallPreviewView view;
    KtDrawLib canvas;
    DrawBasementWallPreview(canvas, {0, 0, 400, 600}, wall, floors, view);
    EXPECT_TRUE(HasText(canvas, u"(V)"_s));
    EXPECT_TRUE(HasText(canvas, u"(H)"_s));
    EXPECT_FALSE(HasText(canvas, u"(V ADD.)"_s));
    EXPECT_EQ(canvas.figures.dimensions.size(), 3u) << "one for each floor";

    view.mode = MbWallPreviewView::kAddedVertical;
    // A fresh canvas, so that the texts of the first drawing cannot satisfy the check.
    KtDrawLib added;
    DrawBasementWallPreview(added, {0, 0, 400, 600}, wall, floors, view);
    EXPECT_TRUE(HasText(added, u"(V ADD.)"_s));
}

TEST_F(BasementPreview, TheElevationShowsTheZonesAndMarksTheSelectedOne)
{
    wall.shearZones.EnableShearZones();
    wall.shearZones.width = 6000;
    MbWallPreviewView view;
    view.mode = MbWallPreviewView::kZones;
    // The index of the fixture's only zone.
    view.selected = {0};
    KtDrawLib canvas;
    DrawBasementWallPreview(canvas, {0, 0, 600, 400}, wall, floors, view);
    EXPECT_FALSE(canvas.figures.fills.empty());
    EXPECT_TRUE(std::ranges::any_of(canvas.figures.polylines,
                                    [](const CanvasPolyline& p) { return p.tagged && p.tagName == u"DISPLAY"_s; }));
    EXPECT_TRUE(HasText(canvas, u"L / 3"_s));
}

} // namespace
} // namespace kestrane
