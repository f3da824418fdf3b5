/*
 * Writes a table to an exchange file as a plain sequence of values and reads it back. The sequence
 * carries no field names that these functions check, so each reader must take the values in
 * exactly the order its writer puts them. Reading fills a separate table and hands it over only
 * when every part was read, which lets the helpers stop halfway without tidying up.
 */
#include "records/grid_table_file.h"

#include "records/exchange_lines.h"

namespace kestrane {
namespace {

// These lists fix the order of the members in the file for writer and reader alike. Reordering or
// extending one changes the format on both sides.
constexpr std::array kLineLists{&UcGridTable::horizontalLines, &UcGridTable::verticalLines,
                                &UcGridTable::slantedLines, &UcGridTable::looseLines};
constexpr std::array kValueLists{&UcGridTable::rowTops, &UcGridTable::columnLefts, &UcGridTable::dotSizes};
constexpr std::array kRangeFields{&GridRange::firstRow, &GridRange::firstColumn, &GridRange::lastRow,
                                  &GridRange::lastColumn};

void WriteEnts(UcTextFile& file, const UcEntPtrArray& ents)
{
    WriteExchangeList(file, ents, [&ents](UcTextFile& to, const UcEnt& ent) {
        WriteExchangeHandle(to, ent.handle);
        WriteExchangeInt(to, static_cast<int>(ent.kind));
        WriteExchangeString(to, ent.text);
        WriteExchangeInt(to, ent.color);
        WriteExchangePoints3D(to, ent.points);
        // The layer goes out as a name, not as part of the entity, and ReadEnts passes that name
        // to Add, which files the entity under it.
        WriteExchangeString(to, ents.GetEntLayer(ent));
    });
}

bool ReadEnts(UcTextFile& file, UcEntPtrArray& ents)
{
    return ReadExchangeCounted(file, [&] {
        UcEnt ent;
        int kind = 0;
        QString layerName;
        // The chain stops at the first value that fails, leaving the later ones at their defaults.
        // The entity is added even then, but the false result makes ReadGridTableFile drop the
        // whole table.
        const bool read = ReadExchangeHandle(file, ent.handle) && ReadExchangeInt(file, kind) &&
                          ReadExchangeString(file, ent.text) && ReadExchangeInt(file, ent.color) &&
                          ReadExchangePoints3D(file, ent.points) && ReadExchangeString(file, layerName);
        ent.kind = EntKind{kind};
        ents.Add(std::move(ent), layerName).UpdateExtents();
        return read;
    });
}

void WriteCell(UcTextFile& file, const UcGridCell& cell)
{
    for (const auto field : kRangeFields)
        WriteExchangeInt(file, cell.Range().*field);
    WriteExchangeString(file, cell.text);
    WriteExchangeInt(file, cell.textAngle);
    WriteExchangeDouble(file, cell.textHeight);
    WriteExchangePoints2D(file, cell.dots);
    WriteExchangeCurveArray(file, cell.curves);
    WriteEnts(file, cell.ents);
}

bool ReadCell(UcTextFile& file, UcGridTable& table)
{
    GridRange range;
    if (!std::ranges::all_of(kRangeFields, [&](auto field) { return ReadExchangeInt(file, range.*field); }))
        return false;
    // The range has to be read first because AppendCell indexes the cell by it. AddMergedCell
    // would not do: for an overlapping cell it could return the earlier one, and the values below
    // would overwrite that. Appending also keeps the cell order, on which lookups depend.
    UcGridCell& cell = table.AppendCell(range);
    return ReadExchangeString(file, cell.text) && ReadExchangeInt(file, cell.textAngle) &&
           ReadExchangeDouble(file, cell.textHeight) && ReadExchangePoints2D(file, cell.dots) &&
           ReadExchangeCurveArray(file, cell.curves) && ReadEnts(file, cell.ents);
}

} // namespace

void WriteGridTableFile(UcTextFile& file, const UcGridTable& table)
{
    WriteExchangePoint2D(file, table.minCorner);
    WriteExchangePoint2D(file, table.maxCorner);
    for (const auto lines : kLineLists)
        WriteExchangeCurveArray(file, table.*lines);
    for (const auto values : kValueLists)
        WriteExchangeDoubles(file, table.*values);
    WriteEnts(file, table.outsideTexts);
    WriteExchangeList(file, table.Cells(), WriteCell);
}

bool ReadGridTableFile(UcTextFile& file, UcGridTable& table)
{
    // Copying and then clearing carries over what Clear keeps, such as the window and the sheet
    // name; the corners are overwritten from the file.
    UcGridTable read = table;
    read.Clear();
    const bool whole =
        ReadExchangePoint2D(file, read.minCorner) && ReadExchangePoint2D(file, read.maxCorner) &&
        std::ranges::all_of(kLineLists,
                            [&](auto lines) { return ReadExchangeCurveArray(file, read.*lines); }) &&
        std::ranges::all_of(kValueLists,
                            [&](auto values) { return ReadExchangeDoubles(file, read.*values); }) &&
        ReadEnts(file, read.outsideTexts) && ReadExchangeCounted(file, [&] { return ReadCell(file, read); });
    // The move replaces the cell list, so pointers to the table's former cells are no longer valid
    // after a successful read.
    if (whole)
        table = std::move(read);
    return whole;
}

} // namespace kestrane
