/*
 * Stores and loads the regions of a mat and finds them by point, address or level. Writing and
 * reading must keep the same order of fields, with the version first. The pointers handed out
 * refer to the array's own elements, so a change to the array can leave them stale.
 */
#include "members/mat/mat_region.h"

#include "records/typed_reader.h"

#include <algorithm>

namespace kestrane {

namespace {

constexpr int kFirstVersionWithFoundation = 2;

} // namespace

PointLocation XREGION::Locate(const UcPoint& p, double tolerance) const
{
    return TestPointInPolygon(p, outline.points, tolerance);
}

void XREGION::Write(UcTypedBuffer& out) const
{
    out.Write(kVersion, QStringView(name), top, thickness, foundation);
    out.WritePointArray(outline.points, ArrayForm::OneItem);
}

void XREGION::Read(TypedReader& in)
{
    const int version = in.ReadInt();
    in.Read(name, top, thickness);
    // Data of version 1 holds no foundation, so nothing may be read for it there; otherwise the
    // outline would be read from the wrong place.
    foundation = version >= kFirstVersionWithFoundation ? static_cast<MatFoundation>(in.ReadInt())
                                                        : MatFoundation::Bearing;
    outline = XBoundPoly(in.ReadPointArray(ArrayForm::OneItem));
}

const XREGION* XRegionArray::FindAt(const UcPoint& p, double tolerance) const
{
    const auto found = std::ranges::find_if(
        *this, [&](const XREGION& region) { return region.Locate(p, tolerance) != PointLocation::Outside; });
    return found == end() ? nullptr : &*found;
}

int XRegionArray::IndexOf(const XREGION* region) const
{
    for (int i = 0; i < GetCount(); ++i) {
        // Compares addresses and not contents, so a copy of a region gives -1, as null does.
        if (&(*this)[i] == region)
            return i;
    }
    return -1;
}

std::vector<const XREGION*> XRegionArray::CollectAtLevel(bool topLevel, int level) const
{
    std::vector<const XREGION*> found;
    for (const XREGION& region : *this) {
        if (level == kAnyLevel || region.GetLevel(topLevel) == level)
            found.push_back(&region);
    }
    return found;
}

std::vector<int> XRegionArray::CollectLevels(bool topLevel) const
{
    std::vector<int> levels;
    for (const XREGION& region : *this) {
        const int level = region.GetLevel(topLevel);
        if (std::ranges::find(levels, level) == levels.end())
            levels.push_back(level);
    }
    return levels;
}

} // namespace kestrane
