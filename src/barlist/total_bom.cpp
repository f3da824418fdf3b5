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

QString FormatTons(int kilograms)
{
    return FormatDecimal(kilograms / kKilogramsPerTon, kTonDecimals);
}

void TotalBom::Collect(const QStringList& drawingPaths, bool byStructure)
{
    drawings_.clear();
    sizes_.Clear();
    for (const QString& path : drawingPaths) {
        if (path.isEmpty() || !QFileInfo::exists(path))
            continue;
        DrawingTotal total{path, {}};
        if (!total.rebars.ReadQuantityFile(SheetFilePathOf(path), byStructure))
            continue;
        total.rebars.CollectSizes();
        total.rebars.MergeSizesInto(sizes_);
        drawings_.push_back(std::move(total));
    }
}

int TotalBom::ColumnOf(const UcBarSize& size) const
{
    return sizes_.Find(size);
}

std::vector<TotalRow> TotalBom::MakeRows() const
{
    std::vector<TotalRow> rows;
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
                row.cells[column] = FormatTons(size.spare);
                row.tons += ParseDouble(row.cells[column]);
            }
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

QStringList TotalBom::MakeSummationCells() const
{
    QStringList cells;
    for (const UcBarSize& size : sizes_)
        cells << FormatTons(size.spare);
    return cells;
}

QString TotalBom::FormatSummationTotal() const
{
    double sum = 0;
    for (const QString& cell : MakeSummationCells())
        sum += ParseDouble(cell);
    return FormatDouble(sum);
}

} // namespace kestrane
