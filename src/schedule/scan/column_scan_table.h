/// The scan table of column schedules in their four drawn formats, and the reader of the section pictures
/// in their shape cells. Lengths are drawing units, sizes millimetres.
#pragma once

#include "schedule/column_list.h"
#include "schedule/scan/scan_table.h"

namespace kestrane {

/// What a bar cell of a column holds.
enum class ColumnBarCell { Main = 3, Hoops = 4, EndHoops = 5, Ties = 7 };

class MbColumnScanTable : public MbScanTable {
public:
    MbColumnScanTable(const UcGridTable& table, const ScanContext& context);

    /// Of the last section picture read first in its cell.
    double cornerDotPitch = 0;
    std::array<PointList, 3> dotGroups;

    /// False when it read no column, with `warning` saying why where the format reports it.
    bool ScanColumnTypes(MbColumnList& list, int format, QString& warning);

private:
    void InitLayouts();
    void ReadColumnBlock(int blockRow, int column, MbColumnList& list);
    void ReadColumnsAcross(int blockRow, int start, MbColumnList& list);
    bool ReadColumnByLayout(int rowOffset, int columnOffset, const MbScanLayout& layout, MbColumnList& list,
                            const MbColumnType* prototype);
    void AppendWithKeys(MbColumnType& type, bool floorsFromMarks, MbColumnList& list) const;
    void ReadColumnCell(int row, int column, int category, MbColumnType& type);
    bool ReadColumnBarCell(int row, int column, ColumnBarCell kind, MbColumnType& type);
    bool ReadSizeCell(int row, int column, MbColumnType& type);
    bool ReadFloorCell(int row, int column, MbColumnType& type);
    bool ReadFloorAboveShape(int blockRow, int column, MbColumnType& type);
    bool ReadSectionDimensions(int row, int column, int index, MbColumnType& type);
    /// The kind of section, its bars on each side and its ties, from the dots and lines of the cell.
    bool ReadSectionPicture(int row, int column, int index, double width, MbColumnType& type);
    bool ReadCircleSize(int row, int column, MbColumnType& type);
    void ReadTies(const UcGridCell& cell, const PointList& dots, double pitch, int topCount, int rows,
                  MbColumnType& type);

    /// Whether some column of the table had a mark.
    bool marksRead_ = false;
};

} // namespace kestrane
