// The elevation's preview in its dialog: the wall's frame under the top zone, its openings, and the
// dimensions of the selected ones, in millimetres from the wall's bottom-left corner.
#include "records/canvas/canvas.h"
#include "shop/wall/vy_shop_wall_elev.h"

#include <QRect>

#include <algorithm>

namespace kestrane {
namespace {

constexpr int kFrameColour = 2;
constexpr int kTopZoneColour = 8;
constexpr int kDimensionColour = 8;
constexpr int kSelectedColour = 6;
constexpr int kOpeningColour = 7;
constexpr int kTextPixels = 14;
/// Around the frame, in text heights: room for the dimensions.
constexpr double kWidthRoom = 4;
constexpr double kHeightRoom = 9;
constexpr double kLineOffset = 1.5;
constexpr double kRoomLeft = 1;
constexpr double kRoomBelow = 2;
constexpr double kRoomRight = 0.5;
const QString kMeasuredText = QStringLiteral("#");

// A sign of -1 reverses both offsets together, which puts the whole dimension on the other side of
// its line.
void AddDimension(KtDrawLib& canvas, UcPoint a, UcPoint b, double size, double sign = 1)
{
    canvas.AddDimensionOffset(a, b, sign * size, sign * kLineOffset * size, kMeasuredText, size);
}

} // namespace

void VyShopWallElev::DrawPreview(KtDrawLib& canvas, const std::vector<int>& selectedRows, const QRect& view) const
{
    canvas.RemoveAll();
    const double length = GetWallLength();
    const double height = storeyHeight;
    // Without a wall the top zone has no depth: the two upper lines coincide and the filled band
    // is flat.
    const double under = height - (wall ? wall->topZone : 0);
    canvas.currentColour = kFrameColour;
    canvas.AddLine({0, height}, {length, height});
    canvas.AddLine({0, under}, {length, under});
    canvas.AddLine({0, 0}, {length, 0});
    canvas.AddLine({0, 0}, {0, height});
    canvas.AddLine({length, 0}, {length, height});
    const PointList topZone = {{0, under}, {length, under}, {length, height}, {0, height}};
    canvas.AddFilledPolygon(topZone, kTopZoneColour);

    // The text size is found in two passes, because the dimensions need room that itself depends
    // on the text. If the first pass gives 100 for a frame of 4000 by 3000, the second measures
    // against 4400 by 3900, so the text comes out near the wanted pixels with that room included.
    const double first = canvas.PixelsToDrawingUnits(kTextPixels, view, length, height);
    const double size =
        canvas.PixelsToDrawingUnits(kTextPixels, view, length + kWidthRoom * first, height + kHeightRoom * first);
    canvas.currentColour = kDimensionColour;
    canvas.dimensionTextColour = kDimensionColour;
    AddDimension(canvas, {0, height}, {length, height}, size);
    AddDimension(canvas, {0, 0}, {0, under}, size);
    AddDimension(canvas, {0, under}, {0, height}, size);
    // The extents are copied first, so that both corners are widened from the same box and the
    // second step does not build on the first.
    const Extents box = canvas.extents;
    canvas.GrowExtents(box.min - UcPoint(kRoomLeft * size, kRoomBelow * size));
    canvas.GrowExtents(box.max + UcPoint(kRoomRight * size, 0));

    for (int i = 0; i < openings.GetCount(); ++i) {
        const WallOpening& o = openings[i];
        // Rows count from one and openings from zero: row 1 selects openings[0].
        const bool selected = std::ranges::find(selectedRows, i + 1) != selectedRows.end();
        canvas.AddRectangle({double(o.left), double(o.bottom)}, {double(o.right), double(o.top)},
                            selected ? kSelectedColour : kOpeningColour);
        if (!selected)
            continue;
        canvas.currentColour = kDimensionColour;
        // A selected opening from x 1000 to 1900 and y 900 to 2100 gets four dimensions: 1000 from
        // the wall's left edge, 900 for its width, 900 up to its bottom and 1200 for its height.
        // The two upright ones use the opposite sign.
        AddDimension(canvas, {double(o.left), 0}, {0, 0}, size);
        AddDimension(canvas, {double(o.right), 0}, {double(o.left), 0}, size);
        AddDimension(canvas, {double(o.right), 0}, {double(o.right), double(o.bottom)}, size, -1);
        AddDimension(canvas, {double(o.right), double(o.bottom)}, {double(o.right), double(o.top)}, size, -1);
    }
}

} // namespace kestrane
