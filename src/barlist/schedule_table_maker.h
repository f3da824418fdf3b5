/// Draws a distributed bar list as bending-schedule tables into an entity list: pages of rows side
/// by side, a title block, a header, one row per item, the totals per size, a date stamp and the
/// coupler counts. Sizes are paper millimetres times the scale; weights kilograms.
#pragma once

#include "barlist/bar_list.h"
#include "cadlink/ent_make.h"
#include "drafting/support_drawing.h"
#include "rebar/bar_size.h"

#include <QDateTime>

#include <functional>

namespace kestrane {

struct XShapeCode;

enum class ColumnKind : int {
    Number = 0,
    Mark,
    MemberName,
    ShapeCode,
    Shape,
    Size,
    Length,
    Count,
    TotalLength,
    TotalWeight,
};

enum class TableKind : int { Bars = 0, Short = 1, Totals = 2 };

/// Which bars of a group a table takes when stock-length bars are drawn apart.
enum class LongBarMode : int { All = 0, Others = 100, LongBars = 101 };

/// The weight, length and coupler counts of one bar size in a table.
struct SizeSummary {
    UcBarSize size;
    double weight = 0; ///< Kilograms.
    double length = 0; ///< Metres.
    /// Ordinary, welded, and half of each.
    std::array<int, 3> couplers{};
};

/// Sorted by grade, then diameter.
class SizeSummaryList {
public:
    void Add(const UcBarSize& size, double weight, double length, int couplerKind, int couplers);
    const std::vector<SizeSummary>& GetRecords() const { return records_; }
    int GetCount() const { return static_cast<int>(records_.size()); }

private:
    std::vector<SizeSummary> records_;
};

/// "일반나사" and the other kinds of coupler ends; empty for none.
QString CouplerKindName(int kind);

class ScheduleTableMaker : public QoEntMake {
public:
    /// Draws without the progress display.
    static constexpr int kQuietMode = 100;

    /// The list must be distributed. `removed` holds the items the user deleted, for the tag update.
    explicit ScheduleTableMaker(UcBarList* list, UcBarList* removed = nullptr);

    double textHeight = 3.0;
    double titleHeight = 4.5;
    double rowHeight = 0;
    double headerHeight = 0;
    double tableWidth = 0;
    int pageCount = 0;
    int lineColor = 0;
    int textColor = 0;
    int titleColor = 0;
    int mode = 0;
    bool realShapes = true;
    bool leaders = false;
    /// Shapes as block references with their dimensions as attributes, for tables that are read.
    bool shapesAsBlocks = false;
    /// What the stamp shows; the present time when invalid.
    QDateTime stampTime;
    /// Told once per row while drawing.
    std::function<void()> onProgress;
    /// The leader lines from each row to its tags (layer "0", colour 1).
    UcEntList leaderList;
    /// Items that have no tag yet.
    std::vector<UcRebar*> newTags;

    /// Sets the scale and the columns of the kind, and answers the table width.
    double SetScale(double newScale, TableKind kind);
    void PlanPages(bool withTotals);
    /// The size of all tables together, from the upper left corner; answers the width.
    double GetExtents(UcPoint& origin, UcPoint& corner, bool withTotals);
    /// False when a table's record could not be stored; the later groups are then not drawn.
    bool DrawTables(UcPoint base);
    void DrawTable(UcPoint& base, const UcBarList::GradeBuckets& buckets, const QString* gradeText,
                   LongBarMode longBars, bool withTotals);
    void DrawRow(const UcPoint& rowLeft, UcRebar& item, int rowIndex);
    void DrawCell(const UcPoint& center, ColumnKind kind, UcRebar& item, int rowIndex, double width);
    void DrawHeader(UcPoint& upperLeft, UcPoint& upperRight, UcPoint& lowerLeft, UcPoint& lowerRight,
                    int pageIndex, bool withTotals);
    void DrawTitle(const UcPoint& upperLeft, const QString& title, const QString* gradeText, bool withTotals);
    void DrawStamp(const UcPoint& corner, const SizeSummaryList& summary);
    void DrawCouplerNote(const UcRebar& item, const XShapeCode& shape, const UcPoint& point, double height);
    /// Where each drawn row's leaders start, and the tag each runs to; `UcEntList` leaders are
    /// made from them once the tags are read (`AddLeaderLines`).
    struct LeaderTarget {
        UcPoint start;
        UcEntId tag;
    };
    const std::vector<LeaderTarget>& GetLeaderTargets() const { return leaderTargets_; }
    /// A line from each row to the middle of each of its tags that has a box.
    void AddLeaderLines(const UcEntPtrArray& tags);
    /// The TOTAL schedule of a list merged from drawn tables: the weight and length per size, placed by
    /// the user in the drawing. False when nothing was drawn.
    bool DrawTotalTable();
    /// Each table's items link to the handle text of their table, one line per table.
    void SetTableLinks(const QString& answer);

    const std::vector<ColumnKind>& GetColumnKinds() const { return columnKinds_; }
    const std::vector<double>& GetColumnWidths() const { return columnWidths_; }
    UcBarList& GetList() { return *list_; }

private:
    struct Page {
        UcPoint upperLeft, upperRight, lowerLeft, lowerRight;
        double headerBottom = 0;
    };

    /// The size of an S grade ends in "S".
    QString FormatSizeText(const UcBarSize& size) const;
    double GetItemWeight(const UcRebar& item) const;
    int GetCouplerKind(const UcRebar& item) const;
    SizeSummaryList SummarizeSizes(const std::vector<UcRebar*>& items) const;
    std::vector<std::pair<UcRebar*, int>> CollectRows(const UcBarList::GradeBuckets& buckets,
                                                      LongBarMode longBars) const;
    void DrawColumnLines(double top, double bottom, double left, std::optional<ColumnKind> throughTotals = {},
                         double totalsBottom = 0);
    void DrawTotals(Page& page, const SizeSummaryList& summary, double total);
    void DrawShapeCell(const UcPoint& center, const UcRebar& item, double width);
    double ColumnLeft(ColumnKind kind) const;
    double ColumnRight(ColumnKind kind) const;
    void AddLineIn(const UcPoint& a, const UcPoint& b, int color);
    void AddCenteredText(const QString& text, const UcPoint& point, double height, int color);
    void ApplyHeaderColors(bool withTotals, int& lines, int& texts) const;
    int GetTableLineColor() const;
    int CountSizeRecordsOf(int group) const;

    UcBarList* list_;
    UcBarList* removed_;
    std::vector<int> gradeList_;
    std::vector<int> pagesPerGroup_;
    int rowsPerPage_ = 30;
    int fullestPage_ = 0;
    std::vector<QString> columnTitles_;
    std::vector<double> columnWidths_;
    std::vector<ColumnKind> columnKinds_;
    /// The first marker of each table drawn, in order, for the table links.
    std::vector<int> drawnGroups_;
    std::vector<LeaderTarget> leaderTargets_;
    double pageLeft_ = 0;
};

/// Stores the group's record on the first marker solid from `first` on, and groups the entities from
/// there to the last. Null when there is no marker.
const UcEntGroup* WriteRecordAndGroup(UcBarList& list, ScheduleTableMaker& maker, int first, int group);

} // namespace kestrane
