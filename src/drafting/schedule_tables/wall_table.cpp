// The wall table: one row for each floor entry of each wall type, with the type's mark once beside them.
#include "drafting/schedule_tables/member_table_maker.h"

#include "base/number_format.h"
#include "platform/strings.h"
#include "schedule/member_schedules.h"

namespace kestrane {
namespace {

constexpr double kRowHeight = 400;
/// The left edge of each column, and the right edge of the table.
constexpr double kColumnEdges[] = {0, 1600, 3200, 4200, 6700, 9200};
constexpr const char16_t* kHeaders[] = {u"부  호", u"층  별", u"두  께", u"수직근", u"수평근"};

double ColumnMiddle(std::size_t column)
{
    return (kColumnEdges[column] + kColumnEdges[column + 1]) / 2;
}

/// "All", a range of two floors, or the first floor.
QString FormatWallFloors(const FloorSet& floors)
{
    if (floors.GetFirstCode() == kAllFloors)
        return u"All"_s;
    if (floors.codes.GetCount() == 2)
        return u"%1~%2"_s.arg(floors.FormatCode(0), floors.FormatCode(1));
    return floors.FormatCode(0);
}

} // namespace

TableSize MemberTableMaker::WallTable(const UcPoint* topLeft)
{
    const MbWallList& list = Walls();
    int entries = 0;
    for (const MbWallType& type : list)
        entries += type.rebars.GetCount();
    const double width = kColumnEdges[std::size(kColumnEdges) - 1];
    const TableSize size{width, (entries + 1) * kRowHeight};
    if (!topLeft)
        return size;
    const double left = topLeft->x;
    const double right = left + width;
    Line(*topLeft, {right, topLeft->y}, kOuterColour);
    for (std::size_t column = 0; column < std::size(kHeaders); ++column)
        Text(QString::fromUtf16(kHeaders[column]), {left + ColumnMiddle(column), topLeft->y - kRowHeight / 2});
    double top = topLeft->y - kRowHeight;
    Line({left, top}, {right, top}, kOuterColour);
    for (const MbWallType& type : list) {
        const double typeTop = top;
        for (int index = 0; index < type.rebars.GetCount(); ++index) {
            const MbWallRebar& entry = type.rebars[index];
            const double y = top - kRowHeight / 2;
            const QString texts[] = {FormatWallFloors(entry.GetFloorSet()), FormatDouble(entry.thickness),
                                     entry.FormatVertText(WallFace::Both, true),
                                     entry.FormatHorzText(WallFace::Both, true)};
            for (std::size_t column = 1; column < std::size(kHeaders); ++column)
                Text(texts[column - 1], {left + ColumnMiddle(column), y});
            top -= kRowHeight;
            const bool lastOfType = index + 1 == type.rebars.GetCount();
            // Entries of one type are parted only right of its mark.
            if (lastOfType)
                Line({left, top}, {right, top}, kOuterColour);
            else
                Line({left + kColumnEdges[1], top}, {right, top}, kInnerColour);
            if (lastOfType)
                Text(type.mark, {left + ColumnMiddle(0), (typeTop + top) / 2});
        }
    }
    for (const double x : kColumnEdges)
        Line({left + x, topLeft->y}, {left + x, top}, kOuterColour);
    return size;
}

} // namespace kestrane
