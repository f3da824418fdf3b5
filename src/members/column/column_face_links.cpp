// The bars of one face of a column's elevation, counted by their link codes.

#include "members/column/rb_column.h"

#include "members/column/column_standards.h"
#include "schedule/column_section.h"

#include <cmath>

namespace kestrane {

namespace {

// Only x and y are compared, so a difference in z between two bars never counts as an offset.
double PlaneDistance(const UcPoint& p, const UcPoint& q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

// The strict comparison keeps the lower index when two bars are equally near. An empty span also
// gives 0, so the caller must rule that out before using the result as an index.
int FindNearestTo(PointSpan bars, const UcPoint& corner)
{
    int best = 0;
    for (int i = 1; i < static_cast<int>(bars.size()); ++i) {
        if (PlaneDistance(bars[static_cast<std::size_t>(i)], corner) <
            PlaneDistance(bars[static_cast<std::size_t>(best)], corner))
            best = i;
    }
    return best;
}

} // namespace

// `upperBars` always carry the upper offset, since cranked links are measured against them. `bars`
// is the set being walked: when the upper face is asked for but there is no upper type, the
// column's own bars are used, shifted by the same offset.
ColumnFacePoints RbColumn::GetFacePoints(bool upper) const
{
    ColumnFacePoints points;
    if (!ownType)
        return points;
    const double cover = GetColumnCover();
    const UcPoint offset{static_cast<double>(upperOffsetX), static_cast<double>(upperOffsetY), 0};
    if (upperType)
        points.upperBars = GetMainBarPoints(*upperType, ColumnBars::Main, cover, offset);
    if (upper && upperType)
        points.bars = points.upperBars;
    else
        points.bars = GetMainBarPoints(*ownType, ColumnBars::Main, cover, upper ? offset : UcPoint{});
    return points;
}

int RbColumn::CountFaceLinks(int face, bool acrossFaces, int code, double* maxOffset) const
{
    return CountFaceLinks(GetFacePoints(std::abs(face) == kUpperFace), face, acrossFaces, code, maxOffset);
}

// The sign of `face` picks the side of a box (negative is left) and its absolute value picks the
// upper or own links. Face 0, or a type that is not a box, walks every bar.
int RbColumn::CountFaceLinks(const ColumnFacePoints& points, int face, bool acrossFaces, int code,
                             double* maxOffset) const
{
    // Set before the early returns, so the caller reads -1 whenever no cranked pair was measured.
    if (maxOffset)
        *maxOffset = -1;
    if (!ownType)
        return 0;
    const bool upper = std::abs(face) == kUpperFace;
    const MbColumnType& type = upper && upperType ? *upperType : *ownType;
    const PointList& bars = points.bars;
    const PointList& upperBars = points.upperBars;
    if (bars.IsEmpty())
        return 0;
    int first = 0;
    int last = bars.GetCount() - 1;
    if (type.IsBox() && face != 0) {
        const Extents box = kestrane::GetExtents(bars);
        const UcPoint topLeft{box.min.x, box.max.y, 0};
        const UcPoint bottomLeft{box.min.x, box.min.y, 0};
        const UcPoint bottomRight{box.max.x, box.min.y, 0};
        const UcPoint topRight{box.max.x, box.max.y, 0};
        const bool left = face < 0;
        // The pairs run counterclockwise with y upward: left side down, bottom to the right, right
        // side up, top to the left. The walk below only goes up in index, so swapping a pair would
        // count the rest of the ring instead of the face.
        const UcPoint& from = acrossFaces ? (left ? bottomLeft : topRight) : (left ? topLeft : bottomRight);
        const UcPoint& to = acrossFaces ? (left ? bottomRight : topLeft) : (left ? bottomLeft : topRight);
        first = FindNearestTo(bars, from);
        last = FindNearestTo(bars, to);
        // A face that closes the ring ends at the final bar, not at bar 0. With 12 bars and a
        // start at 9, the walk visits 9, 10 and 11.
        if (last == 0)
            last = bars.GetCount() - 1;
    }
    int count = 0;
    const int n = bars.GetCount();
    for (int step = 0, i = first;; ++step, i = (i + 1) % n) {
        // The link list may be shorter than the bar list; bars beyond its end are passed over.
        if (i < mainLinks.GetCount()) {
            const ColumnBarLink& link = mainLinks[i];
            const int value = upper ? link.upperUnmatched : link.linkKind;
            if (value == code) {
                ++count;
                // An upper index out of range still counts the link but adds no distance.
                if (maxOffset && code == static_cast<int>(BarLinkKind::Cranked) && link.upperIndex >= 0 &&
                    link.upperIndex < upperBars.GetCount())
                    *maxOffset = std::max(*maxOffset, PlaneDistance(bars[i], upperBars[link.upperIndex]));
            }
        }
        if (i == last || step >= n)
            break;
    }
    return count;
}

// The link codes of the left and right faces are tried first; the dowel bars are built only when
// neither face has a hooked link.
bool RbColumn::HasUpperDowelDrawing() const
{
    const int hooked = static_cast<int>(BarLinkKind::Hooked);
    if (CountFaceLinks(-1, false, hooked, nullptr) > 0 || CountFaceLinks(1, false, hooked, nullptr) > 0)
        return true;
    UcRebarArray dowels;
    return GetPartBars(ColumnPartCode::kUpperDowels, dowels);
}

} // namespace kestrane
