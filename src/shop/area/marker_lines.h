/// The marker lines by which a shop drawing is found and read again: chains of tiny circles on the vertices
/// and arc middles of a bar path, numbered in order, the first naming the path's kind and length; and the
/// reading of a drawn group back into its paths. Every shop kind, the area drawings and the wall shop
/// drawings alike, writes and reads them so. Millimetres.
#pragma once

#include "tags/tag_record.h"
#include "tags/tag_xdata.h"

#include <optional>

namespace kestrane {

class QoEntMake;
class UcCadLink;
struct UcCurve;

/// A drawn shop group read back from the drawing.
using VyShopLineData = TagRecord;

/// The radius of every marker circle.
inline constexpr double kMarkerCircleRadius = 0.05;

namespace marker_key {
/// On the first circle of a path: ints (path kind, number of circles, 0).
inline const QString kLineData = QStringLiteral("LINEDATA");
/// On every circle of the first path, and of the second: its index in the chain.
inline const QString kFirstPath = QStringLiteral("LINE1");
inline const QString kSecondPath = QStringLiteral("LINE2");
} // namespace marker_key

/// Which path of a group a marker line draws.
enum class MarkerPath : int { First = 0, Second = 1 };

/// The shop kinds, by the key that the marker's first circle carries; `TagGroup` holds the same numbers.
struct ShopKindKey {
    TagGroup kind;
    QString key;
};
std::span<const ShopKindKey> GetShopKindKeys();

/// Writes the marker line of `path` on the bar layer in the bar colour of `size`. Answers the first circle,
/// or null when the path has no vertices.
UcEnt* WriteLinePath(QoEntMake& maker, const UcCurve& path, const UcBarSize& size, MarkerPath which);
UcEnt* WriteLinePathLine(QoEntMake& maker, const UcPoint& a, const UcPoint& b, const UcBarSize& size,
                         MarkerPath which);

/// Puts a group's numbered circles in their chains, the first path's before the second's and the rest
/// behind. Groups drawn without numbers are put in order by their corner circles: four of them with
/// `fourCorners`, else two.
void SortGroupEntities(UcEntPtrArray& list, bool fourCorners);
/// Reads the path whose "LINEDATA" circle stands at `index`, and moves `index` past its circles. Null, and
/// `out` and `index` as they were, when the chain does not read.
UcEnt* ReadLinePath(const UcEntPtrArray& list, UcCurve& out, int& index);
/// Orders the group, reads one or both paths into `data`, and answers the shop kind of its marker:
/// `TagGroup::None` when the paths do not read (then `data` is unchanged) or the marker names no kind.
TagGroup ReadShopBarPath(UcEntPtrArray& list, VyShopLineData& data, bool two);
/// Reads the group of `tag` from the drawing when `data` has no entities yet, then `ReadShopBarPath`.
TagGroup LoadShopBarPath(UcCadLink& link, const UcEnt& tag, VyShopLineData& data, bool two);
/// A circle with "LINE2".
bool HasLine2Marker(const UcEntPtrArray& list);

/// The first path, and the second; false when the kind is unknown or a list is too short for it.
bool GetFaces(const VyShopLineData& data, UcCurve& first, UcCurve& second);

/// The exact weight of the bars that the group's tags hold, in kilograms.
double GetGroupBarWeight(const VyShopLineData& data);
/// Whether the bars of `ents` weigh other than the group's.
bool ShopGroupWeightDiffers(const VyShopLineData& data, const UcEntPtrArray& ents);

} // namespace kestrane
