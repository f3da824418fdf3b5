/*
 * Flattens a girder list into plain comparable records, one per type with a section per position,
 * and prints them readably when a test comparison fails.
 */
#include "roads/drawn_girders.h"

#include "schedule/girder_list.h"

namespace kestrane::test {

QString TypedPoint(const UcPoint& point)
{
    return QStringLiteral("%1,%2").arg(point.x).arg(point.y);
}

std::vector<DrawnGirder> DescribeDrawn(const MbGirderList& girders)
{
    std::vector<DrawnGirder> drawn;
    for (const MbGirderType& type : girders) {
        // The reference stays valid while the sections are filled, since `drawn` grows again only
        // on the next pass.
        DrawnGirder& girder = drawn.emplace_back(
            DrawnGirder{type.mark, type.GetFloorText(), type.width, type.depth, type.depth2, {}});
        for (int position = 0; position < type.GetPositionCount(); ++position) {
            DrawnSection& section = girder.sections.emplace_back();
            // `rows` holds six counts, so kGirderRowCount must not exceed six.
            for (int row = 0; row < kGirderRowCount; ++row)
                section.rows[row] = type.GetBarCount(position, row);
            section.mainDiameter = type.mainBar.diameter;
            section.stirrupDiameter = type.stirrupBar.diameter;
            section.stirrupSpacing = type.GetStirrupSpacing(position);
        }
    }
    return drawn;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in DrawnGirder's namespace.
void PrintTo(const DrawnGirder& girder, std::ostream* out)
{
    *out << girder.mark.toStdString() << " on " << girder.floors.toStdString() << ", " << girder.width << "x"
         << girder.depth;
    // Zero means no second depth: 700 and 900 print as "700~900", 700 and 0 as "700".
    if (girder.depth2 != 0)
        *out << "~" << girder.depth2;
    for (const DrawnSection& section : girder.sections) {
        *out << " |";
        for (const int count : section.rows)
            *out << ' ' << count;
        *out << " D" << section.mainDiameter << ", D" << section.stirrupDiameter << "@" << section.stirrupSpacing;
    }
}

} // namespace kestrane::test
