/// The column-strip scan: inside one rebar area, the drawn edge lines of the column strips and the drawn
/// columns become rebar areas of the strips along x and along y, and of their crossings. Millimetres.
#pragma once

#include "members/mat/rb_shop_poly.h"

#include <memory>
#include <vector>

namespace kestrane {

class UcCadLink;
class UcEntList;

class ColumnStripScan {
public:
    /// The colour that the scan looks for until the user picks one.
    static constexpr int kUsualColor = 9;

    /// The areas made by the last run, in the order made: crossings, strips along x, strips along y.
    std::vector<std::unique_ptr<RbShopPoly>> results;
    QString stripLayer;
    QString columnLayer;
    int stripColor = kUsualColor;
    int columnColor = kUsualColor;
    bool makeStripsX = true;
    bool makeStripsY = true;
    bool makeCrossings = true;
    QString markX;
    QString markY;
    QString markCrossing;

    /// The lines and polylines that cross the area's box, from the host; 0 when the selection fails.
    int Run(UcCadLink& link, const RbShopPoly& scanArea);
    /// The entities given; answers the number of results.
    int Run(const UcEntList& entities, const RbShopPoly& scanArea);
    QString GetMarkOfArea(const RbShopPoly& area) const;
};

} // namespace kestrane
