/// Reading the member types of a drawn schedule from the table that the plug-in recognised in it. Each
/// entry reads one member kind in one of its drawn formats and appends what it read to a list of types;
/// the table is the caller's and stays as it was. Lengths are drawing units, sizes millimetres.
#pragma once

#include "records/grid_table.h"
#include "schedule/scan/scan_context.h"

namespace kestrane {

class MbColumnList;
class MbFootList;
class MbGirderList;
class MbSlabList;
class MbWallList;
struct MbType;

/// What a scan tells its caller. The types it read are in the list that it was given.
struct ScanReport {
    /// Whether the kind's rule counts the scan as having found types.
    bool found = false;
    /// A warning for the user, or empty; a scan that read nothing says why here.
    QString warning{};
};

enum class ColumnScanFormat {
    HeadingBlocks = 0,  ///< Headings in the first column, a block of heading rows per row of columns.
    HeadingsAcross = 1, ///< One mark over several columns; a repeated heading starts the next type.
    FiveRowGroups = 2,  ///< The mark in the first column, then floor, shape, size, main bars, hoops.
    FourRowBlocks = 3,  ///< A heading row, then the mark beside shape, main bars, hoops and end hoops.
};

enum class FootingScanFormat {
    SevenColumns = 0, ///< Mark, note, Lx, Ly, depth, bottom bars along Lx and along Ly.
    NineColumns = 1,  ///< The same sizes and bars from the fifth column on.
};

enum class GirderScanFormat {
    HeadingBlocks = 0, ///< Headings in the first column; one girder to a column or group of columns.
    TitledBlocks = 1,  ///< Blocks four columns wide under a title row: mark, size and shape, bars.
    ThreeRowBlocks = 2, ///< The mark and size at the left of three rows of shape and bars.
};

struct GirderScanRequest {
    GirderScanFormat format = GirderScanFormat::HeadingBlocks;
    /// Only the mark, the floors and the cells of each girder, with the heading column as "TITLE".
    bool cellsOnly = false;
};

enum class SlabScanFormat {
    ByHeadings = 0,      ///< Each column as its heading says.
    FixedColumns = 1,    ///< Mark, thickness, type and the bars in fixed columns.
    BesideThickness = 2, ///< The bars in the columns beside the thickness.
};

enum class WallScanFormat {
    RowTable = 0,     ///< One wall to a mark cell; its rows give floors, thickness and bars.
    ColumnGroups = 1, ///< A floor column and a group of columns to each wall, or one wall to a table.
    CornerFloors = 2, ///< Column groups under a corner cell that heads the floors.
};

ScanReport ScanColumnSchedule(const UcGridTable& table, ColumnScanFormat format, const ScanContext& context,
                              MbColumnList& into);
ScanReport ScanFootingSchedule(const UcGridTable& table, FootingScanFormat format, const ScanContext& context,
                               MbFootList& into);
ScanReport ScanGirderSchedule(const UcGridTable& table, const GirderScanRequest& request,
                              const ScanContext& context, MbGirderList& into);
/// The letter table of `context` decides which bar layers a type has.
ScanReport ScanSlabSchedule(const UcGridTable& table, SlabScanFormat format, const ScanContext& context,
                            MbSlabList& into);
/// For `ColumnGroups`, call it once for each table that the user picks.
ScanReport ScanWallSchedule(const UcGridTable& table, WallScanFormat format, const ScanContext& context,
                            MbWallList& into);

/// What the scan of wall schedules drawn as small tables in boxes asks of the drawing.
class WallBoxDrawing {
public:
    struct CornerPick {
        /// Nothing ends the picking.
        std::optional<LineSegment> corners;
        /// The user gave up: what was read stays, and so do the marks.
        bool cancelled = false;
    };

    virtual ~WallBoxDrawing() = default;
    /// The lines and polylines of the colour that the user selects; nothing when the user gives up.
    virtual std::optional<UcCurveArray> SelectCurves(int colour) = 0;
    /// The next two corners that the user picks.
    virtual CornerPick PickCorners() = 0;
    /// The table between two corners, of texts and of lines of `colour` (any for 0).
    virtual std::optional<UcGridTable> RecogniseWindow(const UcPoint& a, const UcPoint& b, int colour) = 0;
    /// Tells the user that the boxes of a selection are being read, and then that it is done.
    virtual void ShowWorking(bool /*working*/) {}
    /// Shows the user a box from which a wall was read, until `EraseMarks`.
    virtual void MarkReadBox(const UcPoint& a, const UcPoint& b) = 0;
    virtual void EraseMarks() = 0;
};

/// `colour` picks the variant: above 0 the boxes of that colour in a selection, else boxes picked one by
/// one, whose lines have the colour -`colour` (any for 0).
ScanReport ScanWallBoxes(WallBoxDrawing& drawing, int colour, const ScanContext& context, MbWallList& into);

/// Where in the drawing a scanned type was read: its cells, or the box of a wall read from one. Nothing
/// for a type that came from no drawing.
std::optional<Extents> GetScannedRegion(const MbType& type);

} // namespace kestrane
