/*
 * Collects pointers to the serial texts, not copies, so `texts` must outlive the result; texts
 * without points are dropped because the sort reads their first one.
 */
#include "utilities/serial_order.h"

#include "drafting/title_sheet.h"

#include <algorithm>

namespace kestrane {

std::vector<const UcEnt*> OrderSerialTexts(const UcEntList& texts)
{
    std::vector<const UcEnt*> serials;
    for (const UcEnt& text : texts) {
        if (GetTitleCode(text) == title_code::kSerial && !text.points.IsEmpty())
            serials.push_back(&text);
    }
    std::ranges::stable_sort(serials, {}, [](const UcEnt* text) { return text->points[0].x; });
    return serials;
}

} // namespace kestrane
