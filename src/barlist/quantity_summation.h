/// The steel of a site's drawings added up per bar size, in tons or in coupler pieces: by date, one row per
/// drawing with its request and delivery dates, or by member, one row per floor and member class; both
/// grouped by the classification path and the floor, each group with its summation and all with a total.
#pragma once

#include "barlist/summation_filters.h"
#include "rebar/bar_size_array.h"
#include "server/dwg_item.h"
#include "server/site_server_data.h"

#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>

namespace kestrane {

class XShapeCodeDB;

enum class SumViewKind { ByDate, ByMember };

/// What the view settings choose; kept by the view between refreshes.
struct SumSettings {
    SumPeriod period;
    SumStage stage;
    /// 0 for no worker filter.
    int workerId = 0;
    bool mergeCells = true;
    /// Date view: count coupler pieces instead of weighing.
    bool countCouplers = false;
    std::vector<ClassFilter> classFilter;
};

/// The drawings of one refresh and what the grouping needs to know of their site.
struct SumInput {
    /// 0 matches drawings of any site.
    int siteId = 0;
    /// The working list, in the order of the site's list.
    std::vector<DwgItem> drawings;
    std::vector<SiteServerData::ClassHead> classHeads;
    /// The classification path of a drawing's building key, levels joined by "\"; empty leaves it out.
    std::function<QString(const DwgItem&)> pathText;
    /// The floor's name in the list form.
    std::function<QString(int floor)> floorName;
    /// Reads a drawing's bar rows for the coupler count; false when they could not be read.
    std::function<bool(DwgItem&)> loadRebarRows;
    const XShapeCodeDB* catalogue = nullptr;
    /// The drawings that the worker filter lets pass; nothing when there is no worker filter.
    std::optional<QSet<int>> workerDrawings;
};

struct SumColumn {
    QString heading;
    int width = 0;
};

struct SumRow {
    enum class Kind { Drawing, Member, Summation, Total };
    Kind kind = Kind::Drawing;
    QStringList cells;
};

struct SumMerge {
    int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
};

/// The grid as the view shows it, below the heading row.
struct SumTable {
    std::vector<SumColumn> columns;
    int firstSizeColumn = 0;
    std::vector<SumRow> rows;
    std::vector<SumMerge> merges;

    int TotalColumn() const { return static_cast<int>(columns.size()) - TrailingColumns(); }
    int NoteColumn() const { return static_cast<int>(columns.size()) - 1; }
    int TrailingColumns() const;
};

inline constexpr QStringView kSummationText = u"SUMMATION";
inline constexpr QStringView kTotalSummationText = u"TOTAL SUMMATION";
inline constexpr QStringView kTonUnitText = u" 단위 = (TON)";
inline constexpr QStringView kPieceUnitText = u" 단위 = (Ea)";
/// The member classes that have rows: STRUCT_ID 1 to 9; 10 is gathered without a row.
inline constexpr int kMemberClassRows = 9;
inline constexpr int kMemberClassSlots = 10;

class QuantitySummation {
public:
    QuantitySummation(SumViewKind kind, SumSettings settings);

    /// Filters the working list, groups what stays and lays the table out.
    SumTable Build(SumInput& input);

    /// The size columns, ascending; each total the kilograms (or pieces) added so far.
    const UcBarSizeArray& GetSizes() const { return sizes_; }
    /// The column that shows a size, -1 for none. It matches as `DwgRebarList::MergeSizesInto` adds, so that
    /// whatever went into a column is shown and counted in it.
    int SizeColumnOf(const UcBarSize& size) const;

    bool PassesClassFilter(int siteId, const DwgItem& item) const;
    bool PassesStageFilter(const DwgItem& item, const std::vector<SiteServerData::ClassHead>& heads) const;
    static bool HasCouplerBars(const DwgItem& item, const XShapeCodeDB* catalogue);
    /// Coupler pieces per bar size: each row's quantity times its shape's coupler ends.
    static UcBarSizeArray CountCouplers(const DwgItem& item, const XShapeCodeDB* catalogue);

private:
    struct Group;
    void KeepFilteredDrawings(SumInput& input, std::vector<Group>& groups);
    void GatherGroups(const SumInput& input, std::vector<Group>& groups) const;
    void AddDateSection(SumTable& table, const Group& group, const SumInput& input);
    void AddMemberSection(SumTable& table, const Group& group, const SumInput& input);
    void AddDrawingRow(SumTable& table, const DwgItem& item, const SumInput& input);
    void AddMemberRow(SumTable& table, const QString& className, const UcBarSizeArray& sizes);
    /// Writes the amount of each size into its column and adds it to the column's total; the sum of the
    /// printed numbers.
    double WriteSizeCells(SumRow& row, const UcBarSizeArray& amounts);
    void FinishSection(SumTable& table, int firstRow, const QString& pathText,
                       const std::vector<qint64>& before);
    void AddTotalRow(SumTable& table) const;
    void MergeOrRepeat(SumTable& table, int firstRow, int lastRow, int col, const QString& text) const;
    QStringList EmptyCells(const SumTable& table) const;
    /// The number that a size cell prints, as text.
    QString FormatAmount(qint64 amount) const;
    int SummationSpan() const;

    SumViewKind kind_;
    SumSettings settings_;
    UcBarSizeArray sizes_;
    /// Kilograms (or pieces) per size column, in 64 bits.
    std::vector<qint64> columnTotals_;
    int firstSizeColumn_ = 0;
};

/// Makes the summation's working list from the site data: the site's classification rows refreshed when
/// due, its drawings read again, the states of the filter kind (the member view's delivered drawings from
/// the server), the classification heads and, with a worker filter, the drawings of the worker's log read
/// in one request. False when the server did not answer.
bool LoadSummationInput(SiteServerData& data, SiteRow* site, SumViewKind kind, const SumSettings& settings,
                        SumInput& input);

} // namespace kestrane
