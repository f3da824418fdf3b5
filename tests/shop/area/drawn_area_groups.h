/// Area groups drawn into the real host for the tests and benchmarks of their edits: rectangles laid along x
/// with covers of 80, and the tags of the area groups read back from the drawing. Millimetres.
#pragma once

#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "shop/area/area_records.h"
#include "shop/area/shop_rect.h"
#include "support/cad/test_cad.h"
#include "tags/tag_xdata.h"

namespace kestrane::test {

/// The rectangle from (`x`, `y`) along x, `length` long and 2160 wide, its bar axis 1080 above `y`.
inline void LayRectangle(VyShopRect& area, double x, double length = 5160, double y = 0)
{
    area.coverStart = area.coverEnd = area.coverSideFirst = area.coverSideLast = 80;
    area.UpdateEndLengths(true);
    area.SetRegionFromAxis({x, y + 1080}, {x + length, y + 1080}, {x + length / 2, y}, {x + length / 2, y + 2160});
}

/// The same drawn into the host, laid at `spacing`, or by `count` bars when it is not 0.
inline bool DrawRectangle(TestCad& cad, double x, int spacing, double length = 5160, double y = 0, int count = 0)
{
    VyShopRect area;
    area.spacing = spacing;
    area.barCount = count;
    LayRectangle(area, x, length, y);
    return cad.FromCommand([&] { return DrawEntList(cad.link, area.bars.maker).has_value(); });
}

/// The same with an inner area 1000 square drawn in it, from (`x` + 2000, 500), and the trim's picks at
/// inner areas scripted: "3.", the inner area and Enter, the group's tag in a window and Enter.
inline bool DrawRectangleForInnerTrim(TestCad& cad, double x, int spacing)
{
    using namespace Qt::StringLiterals;
    if (!DrawRectangle(cad, x, spacing))
        return false;
    cad.InCommand([&] {
        DrawPolyline(cad.link,
                     PointList{{x + 2000, 500}, {x + 3000, 500}, {x + 3000, 1500}, {x + 2000, 1500}, {x + 2000, 500}},
                     true, 7);
    });
    cad.user.Type(u"3."_s).Click({x + 2500, 500}).Enter();
    cad.user.Click({x - 500, -500}).Click({x + 6000, 3000}).Enter();
    return true;
}

/// Rows of ten rectangles end to end, each 5160 long and 2160 wide, 3000 apart, drawn at once.
inline bool DrawRectangleRows(TestCad& cad, int groups)
{
    constexpr int kInARow = 10;
    constexpr double kLength = 5160;
    constexpr double kRowStep = 3000;
    UcEntList all;
    for (int i = 0; i < groups; ++i) {
        VyShopRect area;
        LayRectangle(area, kLength * (i % kInARow), kLength, kRowStep * (i / kInARow));
        all.Append(area.bars.maker);
    }
    return cad.FromCommand([&] { return DrawEntList(cad.link, all).has_value(); });
}

/// The tags of the area groups in the drawing.
inline UcEntList ReadAreaTags(TestCad& cad)
{
    UcEntList tags = cad.FromCommand([&] {
        return GetEntDataOfKinds(cad.link, {EntKind::Insert}, {.application = kTagApplication, .onlyWithXData = true})
            .value_or(UcEntList());
    });
    tags.DeleteIf([](const UcEnt& ent) { return !IsAreaTagGroup(&ent); });
    return tags;
}

} // namespace kestrane::test
