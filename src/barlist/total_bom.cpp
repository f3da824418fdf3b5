/*
 * Reads the sheet file of each drawing, gathers the bar sizes of all of them into one set of
 * columns, and then builds the rows and column totals. Reading has to finish before tallying,
 * because a later drawing can still add a column. Kilograms are summed as integers per column,
 * while row sums and the grand total add up the printed ton texts.
 */
#include "barlist/total_bom.h"

#include "barlist/sheet_file.h"
#include "base/number_format.h"
#include "base/number_parse.h"

#include <QFileInfo>

namespace kestrane {
namespace {

constexpr int kTonDecimals = -3;
constexpr double kKilogramsPerTon = 1000;

} // namespace

QString FormatTons(qint64 kilograms)
{
    return FormatDecimal(static_cast<double>(kilograms) / kKilogramsPerTon, kTonDecimals);
}

// Replaces the result of an earlier call.
void TotalBom::Collect(const QStringList& drawingPaths, bool byStructure)
{
    drawings_.clear();
    unread_.clear();
    sizes_.Clear();
    for (const QString& path : drawingPaths) {
        if (path.isEmpty())
            continue;
        DrawingTotal total{path, {}};
        // A drawing that fails here adds neither sizes nor rows; it is only listed as unread.
        if (!QFileInfo::exists(path) || !total.rebars.ReadQuantityFile(SheetFilePathOf(path), byStructure)) {
            unread_.append(path);
            continue;
        }
        total.rebars.CollectSizes();
        total.rebars.MergeSizesInto(sizes_);
        drawings_.push_back(std::move(total));
    }
    Tally();
}

void TotalBom::AddToColumnTotal(int column, qint64 kilograms)
{
    columnKilograms_.at(static_cast<std::size_t>(column)) += kilograms;
}

int TotalBom::ColumnOf(const UcBarSize& size) const
{
    return sizes_.Find(size);
}

// Every row gets a cell for each column, so the cells line up across drawings; those of sizes the
// group lacks stay empty.
void TotalBom::Tally()
{
    columnKilograms_.assign(static_cast<std::size_t>(sizes_.GetCount()), 0);
    rows_.clear();
    for (const DrawingTotal& drawing : drawings_) {
        const QString name = QFileInfo(drawing.path).fileName();
        for (const DwgRebarGroup& group : drawing.rebars.groups) {
            TotalRow row{name, group.code, QStringList(sizes_.GetCount()), 0};
            UcBarSizeArray sizes;
            group.CollectSizes(sizes);
            for (const UcBarSize& size : sizes) {
                const int column = ColumnOf(size);
                if (column < 0)
                    continue;
                // The size's spare field carries its kilograms. The printed text is parsed back,
                // so the row sum matches what a reader would add up: 1234 kg counts as 1.234.
                row.cells[column] = FormatTons(size.spare);
                row.tons += ParseDouble(row.cells[column]);
                AddToColumnTotal(column, size.spare);
            }
            rows_.push_back(std::move(row));
        }
    }
}

QStringList TotalBom::MakeSummationCells() const
{
    QStringList cells;
    for (const qint64 kilograms : columnKilograms_)
        cells << FormatTons(kilograms);
    return cells;
}

// Adds the printed column cells, not the kilograms, for the same agreement with the page.
QString TotalBom::FormatSummationTotal() const
{
    double sum = 0;
    for (const QString& cell : MakeSummationCells())
        sum += ParseDouble(cell);
    return FormatDouble(sum);
}

} // namespace kestrane
