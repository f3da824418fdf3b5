/*
 * Reads a footing schedule drawn as a table with one heading row and the footings below it. The
 * headings are classified first, because the mark column is found by its category, while the other
 * values stand at columns fixed per format. Each row then fills the type of its mark, new or
 * already in the list, and the scan steps on by the height of the mark cell. The first row that
 * cannot be read ends the scan, keeping the types read so far.
 */
#include "base/bar_spec_text.h"
#include "base/number_parse.h"
#include "schedule/footing_type.h"
#include "schedule/scan/scan_table.h"
#include "schedule/scan/schedule_scan.h"

namespace kestrane {
namespace {

/// Where each value of a footing row stands.
struct FootingColumns {
    int required;
    int note;
    int lx;
    int ly;
    int depth;
    int bottomLx;
    int bottomLy;
};

// Indexed by the value of the footing format. The first number is the least count of headings the
// table must have.
constexpr FootingColumns kFootingColumns[] = {{7, 1, 2, 3, 4, 5, 6}, {9, 1, 4, 5, 6, 7, 8}};

class FootingScan {
public:
    FootingScan(MbScanTable& table, const FootingColumns& columns) : table_(table), columns_(columns) {}

    /// The categories of the heading row, left to right.
    bool ReadHeadings()
    {
        const UcGridCell* corner = table_.GetCell(0, 0);
        if (!corner)
            return false;
        // A corner cell merged over several rows puts the headings in its last row.
        headingRow_ = corner->Range().lastRow;
        for (int column = 0;; ++column) {
            const QStringList texts = table_.GetCellTexts(headingRow_, column);
            if (texts.isEmpty())
                break;
            categories_.push_back(table_.ClassifyHeading(texts));
        }
        return true;
    }

    void ScanFootTypes(MbFootList& list, QString& warning)
    {
        for (int row = headingRow_ + 1; row < table_.GetRowCount();) {
            if (!ReadFootingRow(row, list, warning))
                return;
        }
    }

private:
    bool ReadFootingRow(int& row, MbFootList& list, QString& warning)
    {
        const auto markHeading = std::ranges::find(categories_, kMarkHeading);
        if (markHeading == categories_.end()) {
            warning = ReportUnreadItem(kMarkHeading);
            return false;
        }
        // Too few headings end the scan without a warning.
        if (static_cast<int>(categories_.size()) < columns_.required)
            return false;
        const int markColumn = static_cast<int>(markHeading - categories_.begin());
        const UcGridCell* markCell = table_.GetCell(row, markColumn);
        QString mark;
        if (!markCell || table_.GetCellText(row, markColumn, mark) == 0)
            return false;
        // Rows of one mark, in any case, fill one type.
        MbFootType* type = list.FindMark(mark);
        if (!type) {
            MbFootType added;
            added.mark = mark.trimmed();
            type = &list.AddCopy(std::move(added));
        }
        table_.CollectCell(*type, markCell);
        SetIsolatedFooting(*type);
        table_.CollectCell(*type, row, columns_.note);
        ReadFootingNumber(row, columns_.lx, type->lx, *type);
        ReadFootingNumber(row, columns_.ly, type->ly, *type);
        ReadFootingNumber(row, columns_.depth, type->depth, *type);
        // By now the type is in the list, so a missing bar text ends the scan but leaves what was
        // filled.
        if (!ReadFootingBars(row, columns_.bottomLx, type->bottomBarLx, type->bottomSpacingLx, *type) ||
            !ReadFootingBars(row, columns_.bottomLy, type->bottomBarLy, type->bottomSpacingLy, *type))
            return false;
        // A mark merged over two rows moves the scan on by two.
        row += markCell->Range().RowCount();
        return true;
    }

    static void SetIsolatedFooting(MbFootType& type)
    {
        type.kind = FootingKind::Isolated;
        type.shearBars.reset();
    }

    void ReadFootingNumber(int row, int column, int& value, MbFootType& type)
    {
        QString text;
        // An empty cell sets 0, even over a number that an earlier row of the same mark gave.
        value = table_.GetCellText(row, column, text) == 0 ? 0 : ParseInt(text);
        table_.CollectCell(type, row, column);
    }

    bool ReadFootingBars(int row, int column, UcBarSize& bar, int& spacing, MbFootType& type)
    {
        QString text;
        if (table_.GetCellText(row, column, text) == 0)
            return false;
        if (const std::optional<BarSpec> spec = ParseBarSpec(text, u'@')) {
            // The size letter of a drawn schedule names no grade of this building's: its steel table
            // gives the grade, as it does for a type entered by hand.
            bar = UcBarSize(kGradeAuto, spec->first.diameter);
            spacing = spec->firstNumber;
        } else {
            // Without a full bar text only the spacing is set, and the bar size keeps its former
            // value.
            spacing = GetBarSpecCount(text, u'@');
        }
        table_.CollectCell(type, row, column);
        return true;
    }

    MbScanTable& table_;
    const FootingColumns& columns_;
    int headingRow_ = 0;
    std::vector<int> categories_;
};

} // namespace

ScanReport ScanFootingSchedule(const UcGridTable& table, FootingScanFormat format, const ScanContext& context,
                               MbFootList& into)
{
    MbScanTable scan(table, context);
    ScanReport report;
    // Holds the table by reference, so the table is declared first and outlives it.
    FootingScan footings(scan, kFootingColumns[static_cast<int>(format)]);
    if (footings.ReadHeadings())
        footings.ScanFootTypes(into, report.warning);
    report.found = into.GetCount() > 0;
    return report;
}

} // namespace kestrane
