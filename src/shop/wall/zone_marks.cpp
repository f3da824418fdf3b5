/*
 * Stores a height band as the text "bottom,height" in a marker's extended data, reads it back
 * strictly and strips it from circles. A text that does not parse in full counts as no band, so a
 * caller gets either two numbers or nothing.
 */
#include "shop/wall/zone_marks.h"

#include "model/member_link.h"
#include "records/ent.h"
#include "records/ent_list.h"

#include <QString>

#include <cstdint>
#include <limits>

namespace kestrane {
namespace {

const QString kSeparator = QStringLiteral(",");
constexpr int kFieldCount = 2;

std::optional<int> ParseWhole(const QString& text)
{
    bool ok = false;
    // Blanks around a number are allowed, so "100, 900" reads as 100 and 900.
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

void WriteZoneMark(UcEnt& marker, const ZoneMark& band)
{
    marker.SetXDataString(kXDataApplication.toString(), QString::fromUtf16(kZoneMarkKey),
                          QStringLiteral("%1,%2").arg(band.bottom).arg(band.height));
}

std::optional<ZoneMark> ReadZoneMark(const UcEnt& marker)
{
    const std::optional<QString> text = marker.GetXDataString(kXDataApplication, kZoneMarkKey);
    if (!text)
        return std::nullopt;
    const QStringList fields = text->split(kSeparator);
    if (fields.size() != kFieldCount)
        return std::nullopt;
    const std::optional<int> bottom = ParseWhole(fields[0]);
    const std::optional<int> height = ParseWhole(fields[1]);
    if (!bottom || !height)
        return std::nullopt;
    // A band whose top lies beyond the range of an int, as a damaged drawing may give, marks none.
    const std::int64_t top = std::int64_t{*bottom} + *height;
    // The sum is taken in 64 bits: bottom 2147483000 with height 1000 gives 2147484000, above
    // 2147483647, and would overflow an int.
    if (top < std::numeric_limits<int>::min() || top > std::numeric_limits<int>::max())
        return std::nullopt;
    return ZoneMark{*bottom, *height};
}

int RemoveZoneMarks(UcEntList& list)
{
    int removed = 0;
    for (UcEnt& ent : list) {
        // Only circles are touched; the key on another kind of entity stays.
        if (ent.kind == EntKind::Circle && ent.RemoveXData(kXDataApplication, kZoneMarkKey))
            ++removed;
    }
    return removed;
}

} // namespace kestrane
