/// The scan table of girder schedules: drawn by heading rows with one girder to a column or a group of
/// columns, or in one of two fixed block formats. Lengths are drawing units, sizes millimetres.
#pragma once

#include "schedule/girder_list.h"
#include "schedule/scan/scan_table.h"

namespace kestrane {

/// What a bar cell holds.
enum class GirderBarCell { Top = 1, Bottom = 2, Stirrups = 4, Side = 7 };

class MbGirderScanTable : public MbScanTable {
public:
    MbGirderScanTable(const UcGridTable& table, const ScanContext& context);

    /// Only each girder's mark, floors and cells.
    bool cellsOnly = false;
    /// 0: a mark without '~' is one on all floors; 1: a floor prefix is split off every mark.
    bool splitFloorFromMark = false;

    /// False when it read no girder, with `warning` saying why where the format reports it.
    bool ScanGirderTypes(MbGirderList& list, int templateIndex, QString& warning);
    void ParseGirderMarkText(QString text, MbGirderType& type) const;

private:
    void InitLayouts();
    void ExtendTitledLayout(MbScanLayout& layout);
    void ReadGirderBlock(int row, int column, MbGirderList& list);
    void ReadGirderByLayout(int row, int column, const MbScanLayout& layout, MbGirderList& list);
    bool ReadGirderMarkCell(int row, int column, MbGirderType& type);
    bool ReadGirderFloorCell(int row, int column, MbGirderType& type);
    bool ReadGirderSizeCell(int row, int column, MbGirderType& type);
    bool ReadGirderDimensions(int row, int column, MbGirderType& type);
    bool ReadGirderBarCell(int row, int column, int position, GirderBarCell what, MbGirderType& type);
    /// Counts the dots of each bar layer and makes ties of the upright lines among them.
    bool ReadGirderSectionPicture(int row, int column, int position, double width, MbGirderType& type);
    bool ReadSections(int row, int column, double total, double singleWidth, MbGirderType& type);
    enum class LayoutRead { Next, Stop, Discard };
    LayoutRead ReadLayoutItem(int r, int c, const ScanLayoutItem& item, int lastColumn, bool hasFloorItem,
                              MbGirderType& type);
    void ReadBarRow(int row, int column, int lastColumn, GirderBarCell what, MbGirderType& type);
    void FinishPositions(MbGirderType& type) const;
    void SplitTypeMarks(const MbGirderType& type, MbGirderList& list) const;
    /// What a scan that read no girder could not read, where no item was missing: the marks when no girder
    /// had one, else the sections when no girder's cells made one, two or three of them.
    void NameWhatWasNotRead();

    bool marksRead_ = false;
    bool sectionsUnmatched_ = false;
};

} // namespace kestrane
