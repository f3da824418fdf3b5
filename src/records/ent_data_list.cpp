/*
 * Copies records as plain geometry and writes them as text lines: the number of items, then for
 * each its kind and text, its point count and its points.
 */
#include "records/ent_data_list.h"

#include "base/text_file.h"

namespace kestrane {

void UcEntDataList::AddEntities(const UcEntPtrArray& records, const UcPoint& corner, const UcPoint& opposite)
{
    for (const UcEnt& record : records) {
        Add({record.kind, record.points, record.text});
        // Only the item just added is shifted: with corners (0, 0) and (100, 40), a point at (60,
        // 20) becomes (10, 0).
        TranslatePointList(GetLast().points, -GetMidPoint(corner, opposite), Measure::InSpace);
    }
}

void UcEntDataList::Write(UcTextFile& file) const
{
    file.WriteFormat(u"%d\n", GetCount());
    for (const UcEntData& data : *this) {
        // A line feed would shift every line that follows.
        file.WriteFormat(u"%d;%s\n", static_cast<int>(data.kind), QString(data.text).replace(u'\n', u' '));
        file.WriteFormat(u"%d\n", data.points.GetCount());
        for (const UcPoint& point : data.points)
            file.WriteFormat(u"%.4f,%.4f,%.4f\n", point.x, point.y, point.z);
    }
}

} // namespace kestrane
