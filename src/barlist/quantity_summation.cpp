/*
 * Builds a table of bar amounts per class path, floor and bar size, with a row per drawing in the
 * date view or per member class in the member view. Build first filters the drawings, which also
 * gathers the groups and size columns, then assigns drawings to groups, and only then writes
 * sections and the total row. The steps share `sizes_` and `columnTotals_`: the sizes must be
 * complete before a cell is written, and each section uses the totals for its own sums before the
 * earlier ones are added back. LoadSummationInput prepares the input from the site's server data.
 */
#include "barlist/quantity_summation.h"

#include "base/date_text.h"
#include "base/number_format.h"
#include "rebar/shape_catalogue.h"
#include "server/site_row.h"
#include "server/table_record.h"
#include "server/work_state.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <ranges>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kClassLevels = 4;
/// Log states from the finished work on: the state modulo 10.
constexpr int kLoggedWorkModulo = 10;
constexpr int kLoggedWorkDone = 3;
/// The end kind that counts as a coupler bar without being a coupler end.
constexpr int kThreadedEnd = 1;

// The order must match kPathColumn to kFileColumn below, and the number of entries is the index of
// the first size column.
constexpr std::array kDateColumns = {
    std::pair{u"건물구분", 120}, std::pair{u"층구분", 60},    std::pair{u"가공요청일", 70},
    std::pair{u"입고일자", 70},  std::pair{u"도면구분", 254},
};
constexpr std::array kDateTrailing = {std::pair{u"TOTAL", 70}, std::pair{u"입고중량", 70},
                                      std::pair{u"비고", 300}};
constexpr std::array kMemberColumns = {std::pair{u"건물구분", 120}, std::pair{u"층구분", 60},
                                       std::pair{u"구조물", 70}};
constexpr std::array kMemberTrailing = {std::pair{u"TOTAL", 60}, std::pair{u"비고", 300}};
constexpr int kSizeColumnWidth = 60;
constexpr int kPathColumn = 0;
constexpr int kFloorColumn = 1;
constexpr int kRequestColumn = 2;
constexpr int kDeliveryColumn = 3;
constexpr int kFileColumn = 4;
constexpr int kMemberClassColumn = 2;

bool IsOpenLevel(const QString& value)
{
    // Only the last character counts: "", "00" and "A0" are open, and so is "10", while "A1" is
    // not.
    return value.isEmpty() || value.back() == u'0';
}

/// The levels of a key that match any value, as bits.
unsigned OpenLevels(const std::array<QString, 4>& classes)
{
    // Bit n stands for level n: with levels 2 and 3 open the mask is 4 + 8 = 12.
    unsigned mask = 0;
    for (int level = 0; level < kClassLevels; ++level)
        if (IsOpenLevel(classes[static_cast<std::size_t>(level)]))
            mask |= 1u << level;
    return mask;
}

/// The key under which a group whose open levels are `openMask` is found: the mask, then the values of the
/// other levels. Nothing for a drawing that an open level of its own keeps out of such groups.
std::optional<QString> MaskedKey(const std::array<QString, 4>& classes, unsigned openMask)
{
    // For the levels A1, B2, 00, 00 and mask 12 the key is "12|A1|B2||". The separator goes in
    // before an open level is skipped, so a value keeps its position and cannot be taken for that
    // of another level.
    QString key = QString::number(openMask);
    for (int level = 0; level < kClassLevels; ++level) {
        key += u'|';
        if (openMask & (1u << level))
            continue;
        const QString& value = classes[static_cast<std::size_t>(level)];
        // With mask 8 the same levels give nothing, because level 2 is open and the mask does not
        // cover it.
        if (IsOpenLevel(value))
            return std::nullopt;
        key += value;
    }
    return key;
}

// Unlike MaskedKey this keeps open levels as written, so "" and "00" make separate groups although
// both match any value.
QString ExactKey(const DwgItem& item)
{
    return item.classes[0] + u'|' + item.classes[1] + u'|' + item.classes[2] + u'|' + item.classes[3];
}

template <typename Columns>
void AppendColumns(std::vector<SumColumn>& out, const Columns& columns)
{
    for (const auto& [heading, width] : columns)
        out.push_back({QString::fromUtf16(heading), width});
}

// Sums are built from the texts of the cells, so that they agree with the figures printed. A text
// that does not parse as a number adds 0.
double ShownNumber(const QString& text)
{
    return text.toDouble();
}

} // namespace

// One section of the table. Because a key can have open levels, a drawing may belong to several
// groups, and it then adds to the sums of each.
struct QuantitySummation::Group {
    ClassFilter key;
    QString pathText;
    /// Indexes of the working list, in list order.
    std::vector<std::size_t> drawings;
};

int SumTable::TrailingColumns() const
{
    // The view is told from the number of leading columns, five by date and three by member, so
    // the two lists must keep different lengths.
    return firstSizeColumn == static_cast<int>(kDateColumns.size())
               ? static_cast<int>(kDateTrailing.size())
               : static_cast<int>(kMemberTrailing.size());
}

QuantitySummation::QuantitySummation(SumViewKind kind, SumSettings settings)
    : kind_(kind), settings_(std::move(settings)),
      firstSizeColumn_(kind == SumViewKind::ByDate ? static_cast<int>(kDateColumns.size())
                                                   : static_cast<int>(kMemberColumns.size()))
{
    // The later code asks only `countCouplers` when it picks amounts, formats and units, so
    // clearing it here makes the member view show weights whatever the caller set.
    if (kind_ == SumViewKind::ByMember)
        settings_.countCouplers = false;
}

int QuantitySummation::SizeColumnOf(const UcBarSize& size) const
{
    // MergeSizesInto adds a size under its own grade and diameter, as Find looks it up.
    const int index = sizes_.Find(size);
    // In the date view the size at index 2 stands in column 5 + 2 = 7; -1 means that the size has
    // no column.
    return index < 0 ? -1 : firstSizeColumn_ + index;
}

bool QuantitySummation::PassesClassFilter(int siteId, const DwgItem& item) const
{
    // An empty filter lets each drawing through; otherwise one matching entry is enough.
    return settings_.classFilter.empty() ||
           std::ranges::any_of(settings_.classFilter,
                               [&](const ClassFilter& filter) { return filter.Matches(siteId, item); });
}

bool QuantitySummation::PassesStageFilter(const DwgItem& item,
                                          const std::vector<SiteServerData::ClassHead>& heads) const
{
    if (settings_.stage.mode == static_cast<int>(SumStageMode::None))
        return true;
    const QString key = item.GetClassKey().left(kBuildingKeyLength);
    const auto head = std::ranges::find(heads, key, &SiteServerData::ClassHead::key);
    // A drawing whose building has no class head passes, since there are no floors to test it
    // against.
    return head == heads.end() || PassesStage(settings_.stage, head->floors, DrawingFloor(item));
}

UcBarSizeArray QuantitySummation::CountCouplers(const DwgItem& item, const XShapeCodeDB* catalogue)
{
    UcBarSizeArray counts;
    for (const DwgRebarGroup& group : item.rebar.groups)
        for (const DwgRebarRow& row : group.rows) {
            // Ends of kind 0 are the couplers: 10 bars with 2 such ends give 20. Without a
            // catalogue, or for a shape it does not hold, the row adds 0.
            const XShapeCode* shape = catalogue ? catalogue->FindByCode(row.shapeCode) : nullptr;
            counts.Add(row.barSize, shape ? row.quantity * shape->CountEnds(0) : 0);
        }
    return counts;
}

bool QuantitySummation::HasCouplerBars(const DwgItem& item, const XShapeCodeDB* catalogue)
{
    if (!catalogue)
        return false;
    // Wider than CountCouplers: a drawing with only threaded ends counts as having coupler bars
    // and gets its row, though its coupler count is 0.
    for (const DwgRebarGroup& group : item.rebar.groups)
        for (const DwgRebarRow& row : group.rows)
            if (const XShapeCode* shape = catalogue->FindByCode(row.shapeCode);
                shape && (shape->CountEnds(kThreadedEnd) > 0 || shape->CountEnds(0) > 0))
                return true;
    return false;
}

// Consumes `input`: its drawings are cut down to those that pass the filters and rebar rows may be
// loaded into them. A second build with wider settings needs input loaded anew.
SumTable QuantitySummation::Build(SumInput& input)
{
    // Sizes left from an earlier build would otherwise keep their columns.
    sizes_.Clear();
    std::vector<Group> groups;
    KeepFilteredDrawings(input, groups);
    GatherGroups(input, groups);
    // The filtering has found the sizes by now. This vector is indexed by position in `sizes_`, so
    // the two must stay equal in length from here on.
    columnTotals_.assign(static_cast<std::size_t>(sizes_.GetCount()), 0);

    SumTable table;
    table.firstSizeColumn = firstSizeColumn_;
    const bool byDate = kind_ == SumViewKind::ByDate;
    byDate ? AppendColumns(table.columns, kDateColumns) : AppendColumns(table.columns, kMemberColumns);
    for (const UcBarSize& size : sizes_)
        table.columns.push_back({FormatBarSizeName(size), kSizeColumnWidth});
    byDate ? AppendColumns(table.columns, kDateTrailing) : AppendColumns(table.columns, kMemberTrailing);

    for (const Group& group : groups)
        byDate ? AddDateSection(table, group, input) : AddMemberSection(table, group, input);
    // Has to follow the sections, which leave their running sums in `columnTotals_`. Without sizes
    // there is nothing to add up and the row is left out.
    if (!sizes_.IsEmpty())
        AddTotalRow(table);
    return table;
}

void QuantitySummation::KeepFilteredDrawings(SumInput& input, std::vector<Group>& groups)
{
    std::vector<bool> kept(input.drawings.size(), false);
    QHash<QString, std::size_t> byKey;
    const bool countCouplers = kind_ == SumViewKind::ByDate && settings_.countCouplers;
    // Goes from the last drawing to the first, so a group takes its path text from the last kept
    // drawing of its classes. Groups with equal path texts therefore end up with the one found
    // latest in the list in front.
    for (std::size_t i = input.drawings.size(); i-- > 0;) {
        DwgItem& item = input.drawings[i];
        // The date view tests the period only in AddDateSection. Drawings outside the period
        // therefore still bring in groups and size columns here, and such a column can stay empty
        // in the rows.
        const bool periodPasses = kind_ == SumViewKind::ByDate || PassesPeriod(settings_.period, item);
        if (!periodPasses || !PassesClassFilter(input.siteId, item) ||
            !PassesStageFilter(item, input.classHeads) ||
            (input.workerDrawings && !input.workerDrawings->contains(item.id)))
            continue;
        // CountCouplers and HasCouplerBars read the single rows, which a drawing may not have
        // loaded yet; the weight view does without them.
        if (countCouplers && !item.HasRebarRows() && input.loadRebarRows)
            input.loadRebarRows(item);
        const QString key = ExactKey(item);
        if (!byKey.contains(key)) {
            QString path = input.pathText ? input.pathText(item) : QString();
            path.replace(u'\\', u'/');
            // A drawing without a path text drops out altogether. This happens before its sizes
            // are merged, so it leaves no column behind.
            if (path.isEmpty())
                continue;
            byKey.insert(key, groups.size());
            groups.push_back({ClassFilter::Of(item), path, {}});
        }
        item.rebar.MergeSizesInto(sizes_);
        kept[i] = true;
    }
    // Keeps the list order. This must be finished before GatherGroups runs, because the groups
    // store indexes into the shortened list.
    std::vector<DwgItem> remaining;
    remaining.reserve(input.drawings.size());
    for (std::size_t i = 0; i < input.drawings.size(); ++i)
        if (kept[i])
            remaining.push_back(std::move(input.drawings[i]));
    input.drawings = std::move(remaining);
    // A new group goes before the first greater path text: equal texts keep the order in which they came.
    std::ranges::stable_sort(groups, {}, &Group::pathText);
}

void QuantitySummation::GatherGroups(const SumInput& input, std::vector<Group>& groups) const
{
    // A group's open levels match any value: each drawing is looked up once for each pattern of open
    // levels that the groups have.
    QHash<QString, std::vector<std::size_t>> byKey;
    std::vector<unsigned> openMasks;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const unsigned mask = OpenLevels(groups[g].key.classes);
        if (std::ranges::find(openMasks, mask) == openMasks.end())
            openMasks.push_back(mask);
        // The dereference holds because the mask comes from the same classes: no level outside it
        // is open, so MaskedKey gives a key.
        byKey[*MaskedKey(groups[g].key.classes, mask)].push_back(g);
    }
    for (std::size_t i = 0; i < input.drawings.size(); ++i) {
        const DwgItem& item = input.drawings[i];
        // A site id of 0 takes drawings of any site.
        if (input.siteId != 0 && item.siteId != input.siteId)
            continue;
        const ClassFilter own = ClassFilter::Of(item);
        // Take groups A1, B2, 00, 00 (mask 12) and A1, B2, C3, 00 (mask 8). A drawing with A1, B2,
        // C3, D4 is found as "12|A1|B2||" and as "8|A1|B2|C3|" and joins both. One with A1, B2,
        // 00, 00 joins only the first. A group is stored under a single mask, so it never gets the
        // same drawing twice.
        for (const unsigned mask : openMasks) {
            const std::optional<QString> key = MaskedKey(own.classes, mask);
            if (!key)
                continue;
            if (const auto found = byKey.constFind(*key); found != byKey.cend())
                for (const std::size_t g : *found)
                    groups[g].drawings.push_back(i);
        }
    }
}

QStringList QuantitySummation::EmptyCells(const SumTable& table) const
{
    // Cells are later set by column index, so a row needs one for each column, and the columns
    // must be complete before the first row is made.
    QStringList cells;
    cells.reserve(static_cast<qsizetype>(table.columns.size()));
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        cells << QString();
    return cells;
}

QString QuantitySummation::FormatAmount(qint64 amount) const
{
    if (settings_.countCouplers)
        return FormatDouble(static_cast<double>(amount));
    // Weights are held as whole numbers and shown in thousands: 12345 goes to the formatter as
    // 12.345.
    return FormatDecimal(static_cast<double>(amount) / 1000.0, -3);
}

int QuantitySummation::SummationSpan() const
{
    // The last column under the merged sum label, just before the sizes: 4 by date and 2 by
    // member.
    return firstSizeColumn_ - 1;
}

void QuantitySummation::AddDateSection(SumTable& table, const Group& group, const SumInput& input)
{
    // From here to FinishSection `columnTotals_` holds this section alone; `before` carries the
    // sums of the earlier sections across.
    const std::vector<qint64> before = columnTotals_;
    std::ranges::fill(columnTotals_, 0);
    const int firstRow = static_cast<int>(table.rows.size());

    // Floors come in the order in which the group's drawings first name them, not by number.
    std::vector<std::pair<int, std::vector<std::size_t>>> floors;
    for (const std::size_t i : group.drawings) {
        const int floor = DrawingFloor(input.drawings[i]);
        auto at = std::ranges::find(floors, floor, &std::pair<int, std::vector<std::size_t>>::first);
        if (at == floors.end())
            at = floors.insert(floors.end(), {floor, {}});
        at->second.push_back(i);
    }
    for (auto& [floor, drawings] : floors) {
        // By request date, then member class; a later drawing of equal both goes before.
        std::ranges::sort(drawings, [&](std::size_t a, std::size_t b) {
            const DwgItem& x = input.drawings[a];
            const DwgItem& y = input.drawings[b];
            if (x.orderTime != y.orderTime)
                return x.orderTime < y.orderTime;
            if (x.GetStructPosition() != y.GetStructPosition())
                return x.GetStructPosition() < y.GetStructPosition();
            return a > b;
        });
        std::vector<const DwgItem*> shown;
        for (const std::size_t i : drawings) {
            const DwgItem& item = input.drawings[i];
            // The period is applied here for the date view. When couplers are counted, drawings
            // without coupler bars are left out as well, which without a catalogue means that none
            // is shown.
            if (PassesPeriod(settings_.period, item) &&
                (!settings_.countCouplers || HasCouplerBars(item, input.catalogue)))
                shown.push_back(&item);
        }
        // This sort decides the order of the rows. Being stable, it leaves drawings with equal
        // period dates in the order of the sort above.
        std::ranges::stable_sort(
            shown, {}, [&](const DwgItem* item) { return PeriodDate(*item, settings_.period.dateKind); });
        // A floor with nothing to show must stop here, as there would be no row to carry its name.
        if (shown.empty())
            continue;
        const int floorRow = static_cast<int>(table.rows.size());
        for (const DwgItem* item : shown)
            AddDrawingRow(table, *item, input);
        const QString name =
            floor == 0 ? u"-"_s : (input.floorName ? input.floorName(floor) : QString::number(floor));
        MergeOrRepeat(table, floorRow, static_cast<int>(table.rows.size()) - 1, kFloorColumn, name);
    }
    FinishSection(table, firstRow, group.pathText, before);
}

void QuantitySummation::AddDrawingRow(SumTable& table, const DwgItem& item, const SumInput& input)
{
    SumRow row{SumRow::Kind::Drawing, EmptyCells(table)};
    row.cells[kRequestColumn] = FormatDate(item.orderTime);
    // The delivery date is shown only in the delivered state; in other states the cell stays
    // empty.
    if (item.state == static_cast<int>(WorkState::Delivered))
        row.cells[kDeliveryColumn] = FormatDate(item.deliveryTime);
    row.cells[kFileColumn] = item.fileName;

    // Either way the amount of a size travels in its `spare`, which WriteSizeCells reads: coupler
    // pieces from the rows, or the drawing's own merged sizes.
    const UcBarSizeArray amounts = settings_.countCouplers ? CountCouplers(item, input.catalogue) : [&] {
        UcBarSizeArray own;
        item.rebar.MergeSizesInto(own);
        return own;
    }();
    const double rowSum = WriteSizeCells(row, amounts);
    row.cells[table.TotalColumn()] =
        settings_.countCouplers ? FormatDouble(rowSum) : FormatDecimal(rowSum, -3);
    table.rows.push_back(std::move(row));
}

// Besides filling the cells this raises `columnTotals_`, so it must run exactly once for each row.
double QuantitySummation::WriteSizeCells(SumRow& row, const UcBarSizeArray& amounts)
{
    double rowSum = 0;
    for (const UcBarSize& size : amounts) {
        const int column = SizeColumnOf(size);
        // A size without a column is neither shown nor counted; the merge gives every size one.
        if (column < 0)
            continue;
        // The column total takes the raw amount, while the row sum below takes the figure as
        // printed.
        columnTotals_[static_cast<std::size_t>(column - firstSizeColumn_)] += size.spare;
        const QString text = FormatAmount(size.spare);
        row.cells[column] = text;
        rowSum += ShownNumber(text);
    }
    return rowSum;
}

void QuantitySummation::AddMemberSection(SumTable& table, const Group& group, const SumInput& input)
{
    const std::vector<qint64> before = columnTotals_;
    std::ranges::fill(columnTotals_, 0);
    const int firstRow = static_cast<int>(table.rows.size());

    using Record = std::pair<int, std::array<UcBarSizeArray, kMemberClassSlots>>;
    std::vector<Record> records;
    // No period test is needed here, because KeepFilteredDrawings has already applied it for the
    // member view.
    for (const std::size_t i : group.drawings) {
        const DwgItem& item = input.drawings[i];
        const int floor = DrawingFloor(item);
        auto at = std::ranges::find(records, floor, &Record::first);
        if (at == records.end())
            at = records.insert(records.end(), {floor, {}});
        const int slot = item.GetStructPosition();
        // Positions count from 1 and are stored from 0, so position 3 goes to index 2. A drawing
        // with a position outside the range is left out of the rows and sums, though its sizes
        // already have columns.
        if (slot >= 1 && slot <= kMemberClassSlots)
            item.rebar.MergeSizesInto(at->second[static_cast<std::size_t>(slot - 1)]);
    }
    QStringList classNames;
    GetMemberPartNames(classNames, true);
    for (const auto& [floor, classes] : records) {
        const int floorRow = static_cast<int>(table.rows.size());
        // A class without sizes gets no row. Sizes in a slot beyond kMemberClassRows or beyond the
        // names are not shown and not summed either, since AddMemberRow is what adds them.
        for (int slot = 0; slot < kMemberClassRows && slot < classNames.size(); ++slot)
            if (!classes[static_cast<std::size_t>(slot)].IsEmpty())
                AddMemberRow(table, classNames[slot], classes[static_cast<std::size_t>(slot)]);
        // With no row added the range below would end before it starts, and the name would be
        // written to a row that does not exist.
        if (static_cast<int>(table.rows.size()) == floorRow)
            continue;
        const QString name =
            floor == 0 ? u"-"_s : (input.floorName ? input.floorName(floor) : QString::number(floor));
        MergeOrRepeat(table, floorRow, static_cast<int>(table.rows.size()) - 1, kFloorColumn, name);
    }
    FinishSection(table, firstRow, group.pathText, before);
}

void QuantitySummation::AddMemberRow(SumTable& table, const QString& className, const UcBarSizeArray& sizes)
{
    SumRow row{SumRow::Kind::Member, EmptyCells(table)};
    row.cells[kMemberClassColumn] = className;
    row.cells[table.TotalColumn()] = FormatDecimal(WriteSizeCells(row, sizes), -3);
    table.rows.push_back(std::move(row));
}

void QuantitySummation::FinishSection(SumTable& table, int firstRow, const QString& pathText,
                                      const std::vector<qint64>& before)
{
    // A section without rows leaves no trace: the sums of the earlier sections are put back and no
    // path or sum row is written.
    if (static_cast<int>(table.rows.size()) == firstRow) {
        columnTotals_ = before;
        return;
    }
    // Comes before the sum row is added, so the path covers only the rows above it.
    MergeOrRepeat(table, firstRow, static_cast<int>(table.rows.size()) - 1, kPathColumn, pathText);
    SumRow row{SumRow::Kind::Summation, EmptyCells(table)};
    row.cells[0] = kSummationText.toString();
    double sum = 0;
    for (int i = 0; i < sizes_.GetCount(); ++i) {
        const QString text = FormatAmount(columnTotals_[static_cast<std::size_t>(i)]);
        row.cells[firstSizeColumn_ + i] = text;
        sum += ShownNumber(text);
        // Turns the section sum back into a running one: with 500 from earlier sections and 200
        // from this, the cell shows 200 and the total goes on as 700.
        columnTotals_[static_cast<std::size_t>(i)] += before[static_cast<std::size_t>(i)];
    }
    row.cells[table.TotalColumn()] = FormatDouble(sum);
    row.cells[table.NoteColumn()] = (settings_.countCouplers ? kPieceUnitText : kTonUnitText).toString();
    const int summationRow = static_cast<int>(table.rows.size());
    table.rows.push_back(std::move(row));
    table.merges.push_back({summationRow, 0, summationRow, SummationSpan()});
}

void QuantitySummation::AddTotalRow(SumTable& table) const
{
    SumRow row{SumRow::Kind::Total, EmptyCells(table)};
    row.cells[0] = kTotalSummationText.toString();
    double sum = 0;
    for (int i = 0; i < sizes_.GetCount(); ++i) {
        // By now the sections have added themselves up here, so these are raw sums over the whole
        // table.
        const QString text = FormatAmount(columnTotals_[static_cast<std::size_t>(i)]);
        row.cells[firstSizeColumn_ + i] = text;
        sum += ShownNumber(text);
    }
    row.cells[table.TotalColumn()] = FormatDouble(sum);
    const int totalRow = static_cast<int>(table.rows.size());
    table.rows.push_back(std::move(row));
    table.merges.push_back({totalRow, 0, totalRow, SummationSpan()});
}

void QuantitySummation::MergeOrRepeat(SumTable& table, int firstRow, int lastRow, int col,
                                      const QString& text) const
{
    // A merged range carries its text in the first row only, and a range of one row needs no merge
    // entry.
    if (settings_.mergeCells) {
        table.rows[static_cast<std::size_t>(firstRow)].cells[col] = text;
        if (lastRow > firstRow)
            table.merges.push_back({firstRow, col, lastRow, col});
        return;
    }
    for (int row = firstRow; row <= lastRow; ++row)
        table.rows[static_cast<std::size_t>(row)].cells[col] = text;
}

bool LoadSummationInput(SiteServerData& data, SiteRow* site, SumViewKind kind, const SumSettings& settings,
                        SumInput& input)
{
    // Cleared first, so nothing of an earlier load stays. After a false return the input may be
    // partly filled and must not be summed.
    input = {};
    // No site is not an error: the input stays empty and Build makes a table with headings and no
    // rows.
    if (!site)
        return true;
    input.siteId = site->id;
    site->RefreshFromServer(data.Agent(), false);
    // Has to succeed before the loop below, which picks from `data.drawings`.
    if (!data.LoadSiteDrawings(site->id, true))
        return false;
    const bool byDate = kind == SumViewKind::ByDate;
    std::vector<const DwgItem*> picked;
    const std::vector<int> states = SelectedStates(settings.period.stateFilter, byDate);
    // The picked drawings are copied, so Build can cut down its list without shortening that of
    // `data`.
    for (const DwgItem& item : data.drawings)
        if (std::ranges::find(states, item.state) != states.end())
            input.drawings.push_back(item);
    // The member view asks for delivered drawings separately, into the same list as those picked
    // above, and a failure ends the load.
    if (!byDate && SelectsDelivered(settings.period.stateFilter) &&
        !data.LoadDrawings(site->id, SiteServerData::kDeliveredDrawings, false, input.drawings))
        return false;
    data.LoadClassHeads(*site, site->GetClassDepthMask(), input.classHeads);
    // The functions stored here and below hold `data` by reference, and this one the `site`
    // pointer too, so both must outlive the input.
    input.pathText = [&data, site](const DwgItem& item) {
        return data.GetClassPathText(*site, item.GetClassKey().left(kBuildingKeyLength));
    };
    input.loadRebarRows = [&data](DwgItem& item) { return item.LoadRebarRows(data.Agent(), false); };
    // With worker id 0 `workerDrawings` stays unset, which means no worker filter. A set that is
    // present but empty would drop all drawings.
    if (settings.workerId != 0) {
        const std::optional<RowList> rows =
            DwgLogTable(data.Agent()).SelectOf(0, settings.workerId, 0, 0, false);
        if (!rows)
            return false;
        QSet<int> passing;
        // Only the last digit of the state counts: 13 gives 3 and passes, 12 gives 2 and does not.
        // One passing row is enough for a drawing.
        for (const protocol::Row& row : *rows)
            if (protocol::RowInteger(row, u"STATE") % kLoggedWorkModulo >= kLoggedWorkDone)
                passing.insert(static_cast<int>(protocol::RowInteger(row, u"DWG_ID")));
        input.workerDrawings = std::move(passing);
    }
    return true;
}

} // namespace kestrane
