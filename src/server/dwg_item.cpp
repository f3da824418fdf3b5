/*
 * Turns rows of the drawing, size and bar tables into a drawing item with its quantities, and the
 * item back into its row. Reading a drawing's row leaves its steel empty; that comes afterwards,
 * from size rows or from LoadRebarRows. The class columns joined in order form the key by which a
 * selection finds its drawings. A bar's grade and diameter share one number, so packing and
 * unpacking must change together.
 */
#include "server/dwg_item.h"

#include "server/drawing_register.h"
#include "server/php_agent.h"
#include "server/site_row.h"

#include <cmath>
#include <cstdint>
#include <limits>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane {

namespace {

constexpr QStringView kClassColumns[kDrawingClassColumns] = {u"CLASS_1", u"CLASS_2", u"CLASS_3", u"CLASS_4",
                                                             u"CLASS_5"};
/// The characters of each class column in a floor key.
constexpr int kClassWidths[kDrawingClassColumns] = {2, 1, 1, 1, 1};

int Int(const Row& row, QStringView column)
{
    return static_cast<int>(RowInteger(row, column));
}

// To the nearest whole number, so 12.6 gives 13; a column that is not in the row gives 0.
int Rounded(const Row& row, QStringView column)
{
    return static_cast<int>(std::lround(row.value(column.toString()).toDouble()));
}

} // namespace

QString DwgItem::GetClassKey() const
{
    QString key;
    for (const QString& part : classes)
        key += part;
    return key + structId;
}

// Without a floor the selection's key is a prefix: a shorter key holds the drawings of all
// buildings below it, and an empty one holds every drawing. With a floor the building must match
// exactly, and member part 0 stands for any part.
bool DrawingSelection::Holds(const DwgItem& item) const
{
    const QString key = item.GetClassKey().left(kBuildingKeyLength);
    if (!floor)
        return key.startsWith(buildingKey);
    return key == buildingKey && item.classes[kDrawingClassColumns - 1] == FloorClassText(*floor) &&
           (structPosition == 0 || item.GetStructPosition() == structPosition);
}

// The first group is enough to look at after LoadRebarRows, as AddRebarRow opens a group only to
// put a bar into it.
bool DwgItem::HasRebarRows() const
{
    return !rebar.groups.empty() && !rebar.groups.front().rows.empty();
}

int DwgItem::GetStructPosition() const
{
    bool ok = false;
    const int position = structId.trimmed().toInt(&ok);
    return ok ? position : 0;
}

bool DwgItem::LoadRebarRows(const PhpAgent& agent, bool byStructure)
{
    const TableSpec& spec = GetTableSpec(Table::DwgRebar);
    Query query;
    query.conditions.push_back({FindColumn(spec, u"DWG_ID"), ConditionOperator::Equal, id});
    query.order.push_back({FindColumn(spec, u"ID"), false});
    const AgentReply reply = agent.Select(Table::DwgRebar, query);
    if (!reply.IsOk())
        return false;
    // Cleared only once the server has answered, so that a failed query leaves the quantities as
    // they were.
    rebar.groups.clear();
    for (const Row& row : reply.answer.rows)
        AddRebarRow(rebar, row, byStructure);
    rebar.CollectSizes();
    return true;
}

DwgItem ReadDwgItem(const Row& row)
{
    DwgItem item;
    item.id = Int(row, u"ID");
    item.siteId = Int(row, u"SITE_ID");
    for (int i = 0; i < kDrawingClassColumns; ++i)
        item.classes[i] = RowText(row, kClassColumns[i]);
    item.structId = RowText(row, u"STRUCT_ID");
    item.fileName = RowText(row, u"FILE_NAME");
    item.state = Int(row, u"STATE");
    item.workTime = RowInteger(row, u"WTIME");
    item.registerTime = RowInteger(row, u"RDATE");
    item.nDate = RowInteger(row, u"NDATE");
    item.orderTime = RowInteger(row, u"CDATE");
    item.deliveryTime = RowInteger(row, u"FDATE");
    item.note = RowText(row, u"SNOTE");
    item.zipSize = RowInteger(row, u"ZIP_SIZE");
    return item;
}

Row WriteDwgItem(const DwgItem& item, bool withId)
{
    Row row{{u"SITE_ID"_s, item.siteId},
            {u"STRUCT_ID"_s, item.structId},
            {u"FILE_NAME"_s, item.fileName},
            {u"STATE"_s, item.state},
            {u"WTIME"_s, static_cast<double>(item.workTime)},
            {u"RDATE"_s, static_cast<double>(item.registerTime)},
            {u"NDATE"_s, static_cast<double>(item.nDate)},
            {u"CDATE"_s, static_cast<double>(item.orderTime)},
            {u"FDATE"_s, static_cast<double>(item.deliveryTime)},
            {u"SNOTE"_s, item.note},
            {u"ZIP_SIZE"_s, static_cast<double>(item.zipSize)}};
    for (int i = 0; i < kDrawingClassColumns; ++i)
        row.insert(kClassColumns[i].toString(), item.classes[i]);
    // An insert goes without the ID, which the server then gives; an update needs it to name its
    // row.
    if (withId)
        row.insert(u"ID"_s, item.id);
    return row;
}

// Cuts by the column widths: "012345" gives "01", "2", "3", "4" and "5". A key that ends early
// leaves the remaining parts empty, and characters after the sixth are dropped.
std::array<QString, kDrawingClassColumns> SplitClassKey(const QString& key)
{
    std::array<QString, kDrawingClassColumns> parts;
    int at = 0;
    for (int i = 0; i < kDrawingClassColumns; ++i) {
        parts[i] = key.mid(at, kClassWidths[i]);
        at += kClassWidths[i];
    }
    return parts;
}

std::optional<int> PackBarSize(const UcBarSize& size)
{
    // A diameter as large as the factor would spill into the grade, and UnpackBarSize could not
    // divide the two apart again.
    if (size.grade < 0 || size.diameter < 0 || size.diameter >= kBarSizeGradeFactor)
        return std::nullopt;
    // Computed in 64 bits, so that a large grade is caught by the check below instead of
    // overflowing. Grade 2 and diameter 10 make twice the factor plus 10, which unpacks to
    // quotient 2 and remainder 10.
    const std::int64_t packed = std::int64_t{size.grade} * kBarSizeGradeFactor + size.diameter;
    if (packed > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<int>(packed);
}

UcBarSize UnpackBarSize(qint64 packed)
{
    return {static_cast<int>(packed / kBarSizeGradeFactor), static_cast<int>(packed % kBarSizeGradeFactor)};
}

void AddSizeRow(DwgItem& item, const Row& row)
{
    item.rebar.sizeTotals.Add(UnpackBarSize(RowInteger(row, u"BAR_SIZE")), Rounded(row, u"KG"));
}

void AddRebarRow(DwgRebarList& list, const Row& row, bool byStructure)
{
    // Unless grouped by structure, all bars share code 0 and so fall into one group, which takes
    // the name of the first row.
    const int code = byStructure ? RowText(row, u"GROUP_CODE").toInt() : 0;
    auto group = std::ranges::find(list.groups, code, &DwgRebarGroup::code);
    if (group == list.groups.end()) {
        list.groups.push_back({.name = RowText(row, u"GROUP_NAME"), .code = code, .rows = {}});
        // The iterator is taken anew, since adding to the groups may have moved them.
        group = list.groups.end() - 1;
    }
    DwgRebarRow bar;
    bar.mark = RowText(row, u"MARK");
    bar.name = RowText(row, u"NAME");
    bar.shapeCode = RowText(row, u"SHAPE_CODE").toInt();
    bar.quantity = Int(row, u"QTY");
    bar.length = Rounded(row, u"LEN");
    bar.weight = Rounded(row, u"WEIGHT");
    bar.barSize = UnpackBarSize(RowInteger(row, u"BAR_SIZE"));
    group->rows.push_back(std::move(bar));
}

} // namespace kestrane
