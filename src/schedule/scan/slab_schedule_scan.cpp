/*
 * Reads slab types row by row from a recognised table. The headings are first turned into a
 * category for each column, which tells the row readers where mark, thickness and type letter
 * stand and, in the format by headings, the bars. A row reader finds or adds the type of the first
 * mark, fills it, moves the row on and lets a shared last step drop a failed new type or copy the
 * result to the other marks. A reader that fails without moving the row ends the scan; one that
 * moved it has only skipped that slab.
 */
#include "base/bar_spec_text.h"
#include "base/number_parse.h"
#include "schedule/scan/scan_table.h"
#include "schedule/scan/schedule_scan.h"
#include "schedule/slab_list.h"
#include "settings/std_settings_db.h"

namespace kestrane {
namespace {

/// Rows and columns thinner than this share of the table are strips left by the drawing.
constexpr double kThinShare = 0.005;
constexpr int kBarsPerRow = 5;
/// Format 1 has its bars from the fourth column on, three of each span in the first row.
constexpr int kFixedFirstShortColumn = 3;
// Short bars take columns 3 to 5 and long bars 6 to 8, hence nine columns in all.
constexpr int kFixedFirstLongColumn = 6;
constexpr int kFixedColumnsNeeded = 9;
// Mark, thickness and five bar columns make seven.
constexpr int kBesideColumnsNeeded = 7;
constexpr int kLayerThree = 3;

bool IsThin(double ratio)
{
    // A ratio of 0 does not count as thin. In a table 2000 wide, a column of 8 (0.004) is thin and
    // one of 10 (0.005) is not.
    return ratio != 0 && ratio < kThinShare;
}

class SlabScan {
public:
    SlabScan(MbScanTable& table, SlabScanFormat format, MbSlabList& list)
        : table_(table), format_(format), list_(list), letters_(table.context.settings.slabLetters),
          splitFloors_(table.context.settings.IsOn(OtherOption::ScanSplitFloorText))
    {
    }

    // Adds the categories from the left without gaps, so an index in `categories_` is also the
    // column number. False means that there is no corner cell or that a leading column could not
    // be named; only the second sets the warning.
    bool ReadHeadings(QString& warning)
    {
        const UcGridCell* corner = table_.GetCell(0, 0);
        if (!corner)
            return false;
        // The corner cell reaches down beside the group headings, so its last row holds the
        // headings of the single columns. With a corner over rows 0 and 1 that is row 1, or row 2
        // when row 1 is a thin strip.
        headingRow_ = corner->Range().lastRow;
        if (IsThin(table_.GetRowHeightRatio(headingRow_)))
            ++headingRow_;
        const int leading = format_ == SlabScanFormat::BesideThickness ? 2 : 3;
        for (int i = 0; i < table_.GetColumnCount(); ++i) {
            const QStringList texts = table_.GetCellTexts(headingRow_, i);
            if (texts.isEmpty()) {
                // A blank heading of normal width ends the columns. A thin strip still gets an
                // entry, which keeps the columns after it at their own index.
                if (!IsThin(table_.GetColumnWidthRatio(i)))
                    break;
                categories_.push_back(kNoHeading);
                continue;
            }
            int category = table_.ClassifyHeading(texts);
            const UcGridCell* group = table_.GetCell(0, i);
            // A column under a group heading that spans several columns holds bars, whatever its
            // own words say, and so does one with unknown words. The leading columns must be
            // named, or the table is refused.
            if ((group && group->Range().lastColumn > group->Range().firstColumn) || category == kNoHeading) {
                if (i < leading) {
                    warning = ReportUnreadItem(kNoHeading);
                    return false;
                }
                category = kNoHeading;
            }
            categories_.push_back(category);
        }
        return true;
    }

    // Stops at the end of the table, at a failure that left the row in place, or at the second
    // failed thin row. Without the stop on an unmoved row the loop would read the same row for
    // ever.
    void ScanSlabTypes(QString& warning)
    {
        int thinFailures = 0;
        for (int row = headingRow_ + 1; row < table_.GetRowCount();) {
            const int before = row;
            if (ReadRow(row, warning))
                continue;
            if (row == before)
                return;
            // Failed rows of normal height, such as one without a slab mark, are passed over any
            // number of times.
            if (IsThin(table_.GetRowHeightRatio(before)) && ++thinFailures > 1)
                return;
        }
    }

private:
    std::optional<int> ColumnOf(int category) const
    {
        const auto found = std::ranges::find(categories_, category);
        return found == categories_.end() ? std::nullopt : std::optional(int(found - categories_.begin()));
    }

    // A missing column leaves the row unmoved and so ends the scan, since the headings are the
    // same for every row.
    bool ReadRow(int& row, QString& warning)
    {
        markColumn_ = ColumnOf(kMarkHeading);
        thicknessColumn_ = ColumnOf(kThicknessHeading);
        typeColumn_ = ColumnOf(kShapeHeading);
        for (const auto& [column, category] : {std::pair{markColumn_, kMarkHeading},
                                               std::pair{thicknessColumn_, kThicknessHeading}}) {
            if (!column) {
                warning = ReportUnreadItem(category);
                return false;
            }
        }
        // Beside the thickness, the type letter shares the thickness column and needs none of its
        // own.
        if (!typeColumn_ && format_ != SlabScanFormat::BesideThickness) {
            warning = ReportUnreadItem(kShapeHeading);
            return false;
        }
        switch (format_) {
        case SlabScanFormat::ByHeadings: return ReadSlabRowByHeadings(row);
        case SlabScanFormat::FixedColumns: return ReadSlabRowFixedColumns(row);
        case SlabScanFormat::BesideThickness: return ReadSlabRowBesideThickness(row);
        }
        return false;
    }

    /// The type that the row fills: one of the same mark and floors, or a new one.
    std::optional<int> FindTarget(int row, MbType& marks)
    {
        if (!table_.ReadSlabMarkCell(row, *markColumn_, marks, u'S', {}, splitFloors_) || marks.extraKeys.IsEmpty())
            return std::nullopt;
        // Floors from a column of their own replace those read in the mark cell, for each of its
        // marks.
        if (const std::optional<int> floorColumn = ColumnOf(kFloorHeading)) {
            UcArrayTemplate<int> floors;
            if (table_.ParseFloorCell(row, *floorColumn, floors)) {
                for (MbTypeKey& key : marks.extraKeys)
                    key.floors = FloorSet{floors, 0};
            }
        }
        // Only the first mark picks the type. A row that repeats a mark with the same floors fills
        // the type already in the list.
        const MbTypeKey& key = marks.extraKeys[0];
        // Tells `Finish` whether the type may be removed again; one that was already in the list
        // must survive a failed row.
        added_ = false;
        if (const std::optional<int> found = list_.FindByMarkAndFloors(key))
            return found;
        MbSlabType& type = list_.AddNewType(letters_);
        type.mark = key.mark.trimmed();
        type.floors = key.floors;
        table_.CollectCell(type, row, *markColumn_);
        added_ = true;
        return list_.GetCount() - 1;
    }

    bool Finish(int target, const MbType& marks, bool ok)
    {
        if (!ok) {
            if (added_)
                list_.RemoveAt(target);
            return false;
        }
        // For a cell with the marks S1 and S2, the row has filled S1 so far; S2 becomes a type
        // that differs only in mark and floors.
        for (int k = 1; k < marks.extraKeys.GetCount(); ++k) {
            // Copied before the list grows, so nothing here depends on the list keeping its
            // elements in place.
            const MbSlabType copy = list_[target];
            MbSlabType& added = list_.AddNewType(letters_);
            added = copy;
            added.mark = marks.extraKeys[k].mark.trimmed();
            added.floors = marks.extraKeys[k].floors;
        }
        return true;
    }

    // Thickness and type letter must be readable where they have a column, while a bar cell may be
    // empty. Columns of other categories are only remembered as source cells.
    bool ReadSlabRowByHeadings(int& row)
    {
        const UcGridCell* markCell = table_.GetCell(row, *markColumn_);
        const std::optional<int> firstBar = ColumnOf(kNoHeading);
        if (!markCell || !firstBar)
            return false;
        const int height = markCell->Range().RowCount();
        const UcGridCell* group = table_.GetCell(0, *firstBar);
        // The group heading over the first bar column gives the number of short-span columns. If
        // it covers columns 3 to 5 that is 3: the first three bar columns become short positions 1
        // to 3, and the fourth, with `barIndex` 3, becomes long position 3 - 3 + 1 = 1.
        const int shortColumns = group ? group->Range().lastColumn - group->Range().firstColumn + 1 : 0;
        MbType marks;
        const std::optional<int> target = FindTarget(row, marks);
        if (!target) {
            row += height;
            return false;
        }
        bool ok = true;
        int barIndex = 0;
        for (int i = 0; i < static_cast<int>(categories_.size()) && ok; ++i) {
            MbSlabType& type = list_[*target];
            switch (categories_[i]) {
            case kThicknessHeading: ok = ReadSlabThickness(row, i, type); break;
            case kShapeHeading: ok = ReadSlabTypeLetter(row, i, type); break;
            case kNoHeading: {
                const bool isShort = barIndex < shortColumns;
                ReadSlabBarCell(row, i, isShort ? SlabSpan::Short : SlabSpan::Long,
                            isShort ? barIndex + 1 : barIndex - shortColumns + 1, type);
                ++barIndex;
                break;
            }
            default: break;
            }
            table_.CollectCell(list_[*target], row, i);
        }
        row += height;
        return Finish(*target, marks, ok);
    }

    /// A slab of two rows: its mark cell must span both. Without a target the row may have moved on.
    std::optional<int> BeginTwoRowSlab(int& row, int columnsNeeded, MbType& marks)
    {
        // Too few columns leave the row in place and end the scan, because no later row could have
        // more.
        if (static_cast<int>(categories_.size()) < columnsNeeded)
            return std::nullopt;
        const UcGridCell* markCell = table_.GetCell(row, *markColumn_);
        if (!markCell)
            return std::nullopt;
        // A mark cell of another height is stepped over whole, so the next read starts at the cell
        // below it.
        if (markCell->Range().RowCount() != 2) {
            row += markCell->Range().RowCount();
            return std::nullopt;
        }
        const std::optional<int> target = FindTarget(row, marks);
        if (!target)
            row += 2;
        return target;
    }

    bool ReadSlabRowFixedColumns(int& row)
    {
        MbType marks;
        const std::optional<int> target = BeginTwoRowSlab(row, kFixedColumnsNeeded, marks);
        if (!target)
            return false;
        MbSlabType& type = list_[*target];
        bool ok = ReadSlabThickness(row, *thicknessColumn_, type) && ReadSlabTypeLetter(row, *typeColumn_, type);
        if (ok) {
            table_.CollectCell(type, row, *thicknessColumn_);
            table_.CollectCell(type, row, *typeColumn_);
            for (int p = 1; p <= kBarsPerRow; ++p) {
                // Positions 1 to 3 lie in the upper row, 4 and 5 in the lower one, again from the
                // first column of the span. Position 5 has offset 1 and is read from columns 4 and
                // 7.
                const int line = p <= 3 ? row : row + 1;
                const int offset = p <= 3 ? p - 1 : p - 4;
                ReadSlabBarCell(line, kFixedFirstShortColumn + offset, SlabSpan::Short, p, type);
                ReadSlabBarCell(line, kFixedFirstLongColumn + offset, SlabSpan::Long, p, type);
            }
        }
        row += 2;
        return Finish(*target, marks, ok);
    }

    // The thickness column holds the type letter in the upper row and the thickness in the lower.
    // To its right the upper row gives the short-span bars and the lower the long-span bars,
    // positions 1 to 5 in column order.
    bool ReadSlabRowBesideThickness(int& row)
    {
        MbType marks;
        const std::optional<int> target = BeginTwoRowSlab(row, kBesideColumnsNeeded, marks);
        if (!target)
            return false;
        MbSlabType& type = list_[*target];
        const int t = *thicknessColumn_;
        const bool ok = ReadSlabTypeLetter(row, t, type) && ReadSlabThickness(row + 1, t, type);
        if (ok) {
            for (int p = 1; p <= kBarsPerRow; ++p) {
                ReadSlabBarCell(row, t + p, SlabSpan::Short, p, type);
                ReadSlabBarCell(row + 1, t + p, SlabSpan::Long, p, type);
            }
        }
        row += 2;
        return Finish(*target, marks, ok);
    }

    bool ReadSlabThickness(int row, int column, MbSlabType& type)
    {
        QString text;
        table_.GetCellText(row, column, text);
        const int thickness = ParseInt(text);
        // A thickness of 0 counts as unread and fails the whole slab.
        if (thickness == 0)
            return false;
        type.thickness = thickness;
        table_.CollectCell(type, row, column);
        return true;
    }

    bool ReadSlabTypeLetter(int row, int column, MbSlabType& type)
    {
        QString text;
        if (table_.GetCellText(row, column, text) == 0)
            return false;
        text = text.trimmed();
        // The two words are tested before the first letter; otherwise DECK would become type D and
        // RAMP type R.
        if (text.compare(u"DECK"_s, Qt::CaseInsensitive) == 0)
            type.letter = kDeckLetter;
        else if (text.compare(u"RAMP"_s, Qt::CaseInsensitive) == 0)
            type.letter = kRampLetter;
        else if (!text.isEmpty() && text[0] >= u'A' && text[0] <= u'Z')
            type.letter = text[0].unicode();
        else
            return false;
        table_.CollectCell(type, row, column);
        return true;
    }

    // A position beyond the layers of a type sets nothing. An empty or unreadable cell still sets
    // the spacing to 0 but leaves the bar as it was.
    void ReadSlabBarCell(int row, int column, SlabSpan span, int position, MbSlabType& type)
    {
        QString text;
        table_.GetCellText(row, column, text);
        std::optional<BarSpec> spec = text.isEmpty() ? std::nullopt : ParseBarSpec(text, u'@');
        const int spacing = spec ? spec->firstNumber : 0;
        if (position < 1 || position > MbSlabType::kLayerCount)
            return;
        MbSlabType::Layers& layers = type.GetLayers(span);
        const auto store = [&](int layer) {
            if (spec && spec->first.diameter != 0) {
                const bool same = spec->first == spec->second;
                layers[layer - 1].bar = UcBarSize(spec->first.grade, spec->first.diameter);
                // A second diameter is kept only when the cell names two different bars; 0 stands
                // for one bar throughout.
                layers[layer - 1].secondDiameter = same ? 0 : spec->second.diameter;
            }
            layers[layer - 1].spacing = spacing;
        };
        store(position);
        // A pattern without a third layer takes the third column as its second when that is empty.
        if (position == kLayerThree && !type.HasBarLayer(letters_, span, kLayerThree - 1) &&
            (!type.HasBarLayer(letters_, span, 1) || layers[1].spacing == 0)) {
            // Relies on the columns being read from the left, so that the second layer is already
            // filled. Spacings of 200, none and 150 become 200, 150 and 0.
            store(2);
            layers[2].spacing = 0;
        }
        table_.CollectCell(type, row, column);
    }

    MbScanTable& table_;
    SlabScanFormat format_;
    MbSlabList& list_;
    const SlabLetterTable& letters_;
    bool splitFloors_;
    int headingRow_ = 0;
    // One entry to a column up to the first blank heading; `kNoHeading` stands for a bar column or
    // a thin strip.
    std::vector<int> categories_;
    std::optional<int> markColumn_;
    std::optional<int> thicknessColumn_;
    std::optional<int> typeColumn_;
    bool added_ = false;
};

} // namespace

ScanReport ScanSlabSchedule(const UcGridTable& table, SlabScanFormat format, const ScanContext& context,
                            MbSlabList& into)
{
    MbScanTable scan(table, context);
    ScanReport report;
    SlabScan slabs(scan, format, into);
    if (slabs.ReadHeadings(report.warning))
        slabs.ScanSlabTypes(report.warning);
    // These steps, and the count below, take in the whole list, including types that it held
    // before the scan.
    into.SplitFloorLists();
    into.SetGrade(kGradeAuto);
    for (MbSlabType& type : into)
        type.floors.Normalize();
    report.found = into.GetCount() > 0;
    return report;
}

} // namespace kestrane
