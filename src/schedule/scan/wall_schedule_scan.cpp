/*
 * Turns a recognised table into walls of an `MbWallList`, each with reinforcement entries by floor
 * range. `ScanWallSchedule` wraps the table, picks one of three layouts and judges success by
 * whether the list grew. A row table gives one wall per mark cell and splits its floor texts into
 * entries; the two grouped layouts give one wall per column group, whose rows are read downwards,
 * reversed and then filled from the floor below. Both paths store their rows through `AddEntry`.
 * The mark index decides which walls are already present, so it has to change together with the
 * list.
 */
#include "base/bar_spec_text.h"
#include "base/floor_code.h"
#include "base/number_parse.h"
#include "base/text.h"
#include "schedule/scan/scan_table.h"
#include "schedule/scan/schedule_scan.h"
#include "schedule/scan/wall_bar_text.h"
#include "schedule/wall_list.h"
#include "settings/floor_text.h"
#include "settings/std_settings_db.h"

#include <QHash>

namespace kestrane {
namespace {

/// The rows of a column group's walls begin below its heading and sub-headings.
constexpr int kFirstGroupRow = 2;
/// A text turned this far, plus one, runs along a leader over several floors.
constexpr int kUprightTextResult = 90;
// One row below `kFirstGroupRow`, so a text in a group's first bar row does not decide whether the
// group counts as upright.
constexpr int kFirstUprightTextRow = 3;
constexpr int kPenthouseRoofAsTop = kLastPenthouseFloor;
// The two mode flags are combined by addition, so each may occur only once in the sum. Group rows
// are added without `kOrderedEntry`, because they are reversed and filled in the order of the
// table.
constexpr int kNewEntryInFloorOrder = MbWallType::kOrderedEntry + MbWallType::kSkipAllFloors;
/// A group of column groups in the corner-floor form has more columns than this.
constexpr int kNarrowGroupColumns = 2;

const QString kMisalignedRows = u"도표인식에 오류가 있습니다."_s;
const QString kContinue = u"계속하겠습니까?"_s;

/// The bottom and the top floor of a floor list.
std::pair<int, int> FloorBounds(const UcArrayTemplate<int>& codes)
{
    // The pair {0, 0} stands for no floor; `ReadWallGroupRow` tests the bottom for 0 and then adds
    // no entry.
    if (codes.IsEmpty())
        return {0, 0};
    // A range arrives as two codes, the second raised by `kRangeEndOffset`. Codes 3 and 7 +
    // `kRangeEndOffset` give {3, 7}.
    if (codes.GetCount() == 2 && IsRangeEnd(codes[1]))
        return {codes[0], codes[1] - kRangeEndOffset};
    // The list need not be sorted, and gaps are not kept: plain floors 5, 2 and 3 give {2, 5}. The
    // extreme starting values make the first floor replace both.
    int bottom = std::numeric_limits<int>::max();
    int top = std::numeric_limits<int>::min();
    for (const int code : codes) {
        const int floor = FloorOfCode(code);
        bottom = std::min(bottom, floor);
        top = std::max(top, floor);
    }
    // An entry ends at a floor and not at the roof above it, so a penthouse roof on top is
    // replaced by the last penthouse floor.
    return {bottom, top == kPenthouseRoofFloor ? kPenthouseRoofAsTop : top};
}

/// Rows read from the top floor down; a row without bars takes those of the floor below it.
bool FillDownWallRebars(MbWallType& type)
{
    // Works upwards from the second entry, so a run of blank rows is filled in one pass: if entry
    // 0 has bars and entries 1 and 2 have none, 1 copies from 0 and 2 then copies from the filled
    // 1. The entries must therefore already run from the lowest floor up.
    for (int i = 1; i < type.rebars.GetCount(); ++i) {
        const MbWallRebar& p = type.rebars[i - 1];
        // In effect this tests the lowest entry alone, as each later `p` got both diameters in the
        // step before. On false, entries may be left partly filled, and the caller drops the wall.
        if (p.vertInnerDia == 0 || p.horzInnerDia == 0)
            return false;
        MbWallRebar& e = type.rebars[i];
        if (e.thickness == kUngivenThickness)
            e.thickness = p.thickness;
        // Vertical and horizontal bars are filled independently, and a diameter of 0 is what marks
        // a direction as blank. All values of a direction are copied together, so a spacing is not
        // paired with the diameter of another floor.
        if (e.vertInnerDia == 0) {
            e.vertInnerDia = p.vertInnerDia;
            e.vertOuterDia = p.vertOuterDia;
            e.vertInnerSpacing = p.vertInnerSpacing;
            e.vertOuterSpacing = p.vertOuterSpacing;
            e.vertCount = p.vertCount;
        }
        if (e.horzInnerDia == 0) {
            e.horzInnerDia = p.horzInnerDia;
            e.horzOuterDia = p.horzOuterDia;
            e.horzInnerSpacing = p.horzInnerSpacing;
            e.horzOuterSpacing = p.horzOuterSpacing;
        }
    }
    // The merge writes to a second type whose entries are emptied first, so nothing but merged
    // entries comes back. Only `rebars` is taken over; the mark and the collected cells of `type`
    // stay as they are.
    MbWallType merged;
    merged.rebars = {};
    type.MergeEntriesInto(merged, WallBars::Both, true);
    type.rebars = merged.rebars;
    return true;
}

/// The marks of a wall list, for telling in constant time whether a mark is taken; as `FindMark`, it trims
/// the marks of the list and ignores case.
class WallMarkIndex {
public:
    // Trims the marks in the caller's list itself, so building the index changes the list even if
    // the scan then adds nothing.
    explicit WallMarkIndex(MbWallList& list)
    {
        for (MbWallType& type : list) {
            type.TrimMark();
            Add(type.mark);
        }
    }

    bool Contains(const QString& mark) const { return counts_.contains(KeyOf(mark)); }
    void Add(const QString& mark) { ++counts_[KeyOf(mark)]; }
    void Remove(const QString& mark)
    {
        // Counts are kept because a list may hold the same mark more than once: with two walls of
        // one mark, removing one must leave the mark taken. A mark that is not in the index is
        // ignored.
        const auto at = counts_.find(KeyOf(mark));
        if (at != counts_.end() && --at.value() == 0)
            counts_.erase(at);
    }

private:
    // Case folding makes "w1" and "W1" one key. Blanks are not removed here, so callers add marks
    // that are already trimmed.
    static QString KeyOf(const QString& mark) { return mark.toCaseFolded(); }

    QHash<QString, int> counts_;
};

// Holds one scan over one table and one list. `marks_` mirrors `list_`: whoever adds a wall also
// adds its mark, and whoever removes a wall removes its mark as well.
class WallScan {
public:
    WallScan(MbScanTable& table, MbWallList& list) : table_(table), list_(list), marks_(list) {}

    void ReadRowTable()
    {
        const UcGridCell* corner = table_.GetCell(0, 0);
        if (!corner)
            return;
        // The headings are read from the first row up to the table's last column, as -1 sets no
        // limit.
        const std::vector<int> categories = ReadRowCategories(0, 0, -1);
        // Without a mark or a floor column no row can be assigned, so the scan ends before the
        // list is touched. Only the first of the two that is absent is noted for the report.
        const auto markColumn = std::ranges::find(categories, kMarkHeading);
        if (markColumn == categories.end()) {
            table_.missingItems.push_back(kMarkHeading);
            return;
        }
        if (std::ranges::find(categories, kFloorHeading) == categories.end()) {
            table_.missingItems.push_back(kFloorHeading);
            return;
        }
        const int columns[] = {0, 1};
        if (!table_.AreRowSpansAligned(columns)) {
            // Without a callback to ask, misaligned rows count as a refusal and nothing is read.
            const auto& ask = table_.context.askYesNo;
            if (!ask || !ask(kMisalignedRows + u' ' + kContinue))
                return;
        }
        // The corner cell's height is the height of the heading: if it spans rows 0 and 1, the
        // walls begin at row 2. `ReadWallRow` moves `row` on itself, and its first false ends the
        // table while the walls read so far stay.
        for (int row = corner->Range().RowCount(); row < table_.GetRowCount();) {
            if (!ReadWallRow(row, categories))
                return;
        }
    }

    void ReadColumnGroups()
    {
        const UcGridCell* corner = table_.GetCell(0, 0);
        QString cornerText;
        if (!corner || table_.GetCellText(0, 0, cornerText) == 0)
            return;
        // Floors stand at the left only if the corner is one column wide and reads as a floor
        // heading. A wider corner is taken for a wall's mark even if its text would classify as
        // floors.
        const bool floorsAtLeft = corner->Range().lastColumn == corner->Range().firstColumn &&
                                  ClassifyHeadingText(cornerText, kFloorHeading) == kFloorHeading;
        if (!floorsAtLeft) {
            // The whole table is one wall, its mark heading the table.
            if (marks_.Contains(cornerText))
                return;
            // Here the floors must come from a column inside the group, since column 0 belongs to
            // the wall's own columns.
            const std::vector<int> categories = ReadGroupCategories(*corner);
            if (std::ranges::find(categories, kFloorHeading) == categories.end()) {
                table_.missingItems.push_back(kFloorHeading);
                return;
            }
            ReadGroupWall(*corner, cornerText, categories);
            return;
        }
        // Steps from group to group by the width of the heading cell: a heading over columns 1 to
        // 3 is followed by the one at column 4. A missing cell ends the walk.
        for (int c = 1;;) {
            const UcGridCell* group = table_.GetCell(0, c);
            if (!group)
                return;
            const int span = group->Range().lastColumn - group->Range().firstColumn + 1;
            QString mark;
            if (table_.GetCellText(0, c, mark) != 0) {
                // A titled group without both bar headings ends the scan, for it and the columns
                // after it are not taken as walls. Walls of earlier groups stay.
                const std::vector<int> categories = ReadGroupCategories(*group);
                if (std::ranges::find(categories, kVerticalBarHeading) == categories.end() ||
                    std::ranges::find(categories, kHorizontalBarHeading) == categories.end())
                    return;
                // A mark that is already listed skips its group only; the groups to its right are
                // still read.
                if (!marks_.Contains(mark))
                    ReadGroupWall(*group, mark, categories);
            }
            c += span;
        }
    }

    void ReadCornerFloors()
    {
        QString cornerText;
        if (table_.GetCellText(0, 0, cornerText) == 0 || ClassifyHeadingText(cornerText) != kFloorHeading)
            return;
        // Narrow or untitled groups are stepped over, but a mark that is already listed ends the
        // scan here, unlike in `ReadColumnGroups`.
        for (int c = 1;;) {
            const UcGridCell* group = table_.GetCell(0, c);
            if (!group)
                return;
            const int span = group->Range().lastColumn - group->Range().firstColumn + 1;
            QString mark;
            if (span > kNarrowGroupColumns && table_.GetCellText(0, c, mark) != 0) {
                if (marks_.Contains(mark))
                    return;
                // The headings are passed on unchecked. Floors come from column 0 when the group
                // has no floor column of its own, and a group without usable bars is dropped by
                // `ReadGroupWall`.
                ReadGroupWall(*group, mark, ReadGroupCategories(*group));
            }
            c += span;
        }
    }

private:
    // Gives one category per heading cell, not per column, so a heading merged over two columns
    // yields one entry. The first missing or blank heading ends the list, and later columns are
    // then not read. A negative `lastColumn` means the last column of the table.
    std::vector<int> ReadRowCategories(int row, int firstColumn, int lastColumn)
    {
        std::vector<int> categories;
        const int last = lastColumn < 0 ? table_.GetColumnCount() - 1 : lastColumn;
        for (int column = firstColumn; column <= last;) {
            const UcGridCell* cell = table_.GetCell(row, column);
            if (!cell)
                break;
            const QStringList texts = table_.GetCellTexts(row, column);
            if (texts.isEmpty())
                break;
            categories.push_back(table_.ClassifyHeading(texts));
            column = cell->Range().lastColumn + 1;
        }
        return categories;
    }

    std::vector<int> ReadGroupCategories(const UcGridCell& group)
    {
        return ReadRowCategories(group.Range().lastRow + 1, group.Range().firstColumn, group.Range().lastColumn);
    }

    bool ReadWallFloorText(int row, int column, QString& text)
    {
        if (table_.GetCellText(row, column, text) == 0 || text.isEmpty())
            return false;
        // A trailing "~" leaves the range open upwards: "3F~" becomes "3F~RF". In a list the sign
        // is dropped instead, so "1F,3F~" becomes "1F,3F".
        if (text.endsWith(u'~')) {
            if (text.contains(u','))
                text.chop(1);
            else
                text += u"RF"_s;
        }
        return true;
    }

    bool ReadWallThicknessCell(int row, int column, MbWallRebar& entry)
    {
        QString text;
        if (table_.GetCellText(row, column, text) == 0 || text.isEmpty())
            return false;
        entry.thickness = ParseInt(text);
        return true;
    }

    // True means that the cell had text, not that the text could be understood. An unreadable text
    // sets the diameter to 0, which later steps treat as no bars.
    bool ReadWallBarCell(int row, int column, MbWallRebar& entry, bool vertical)
    {
        QString text;
        if (table_.GetCellText(row, column, text) == 0 || text.isEmpty())
            return false;
        ParseWallBarText(entry, text, vertical);
        return true;
    }

    /// The floor above or below in the building's order; the roof lies above them, the foundation below.
    int StepFloor(int floor, int steps) const
    {
        UcArrayTemplate<int> floors = table_.context.settings.floorTable.CollectFloors();
        // Ordering by `FloorRank` makes neighbours in the array neighbours in the building. With
        // floors B1, 1F and 2F, one step up from 2F gives the roof and one step down from B1 gives
        // the foundation.
        std::ranges::sort(floors, {}, FloorRank);
        const auto at = std::ranges::find(floors, floor);
        // A floor that the building does not list is returned unchanged, so callers that need a
        // true neighbour check the floor table first.
        if (at == floors.end())
            return floor;
        const auto index = (at - floors.begin()) + steps;
        if (index < 0)
            return kFoundationFloor;
        if (index >= floors.GetCount())
            return kRoofFloor;
        return floors[static_cast<int>(index)];
    }

    void AddEntry(MbWallType& type, const MbWallRebar& read, int from, int to, int mode)
    {
        MbWallRebar& entry = type.GetOrAddEntry(from, read.thickness, mode);
        // The assignment overwrites the whole entry, its floors included, so the range has to be
        // set after it.
        entry = read;
        entry.SetFloorRange(from, to);
    }

    bool ReadWallRow(int& row, const std::vector<int>& categories)
    {
        const int markColumn = static_cast<int>(std::ranges::find(categories, kMarkHeading) - categories.begin());
        const UcGridCell* markCell = table_.GetCell(row, markColumn);
        QString mark;
        // A row without a mark ends the table, as does a mark that is already listed.
        if (!markCell || table_.GetCellText(row, markColumn, mark) == 0)
            return false;
        // The mark cell's height tells how many rows the wall has: a mark over rows 4 to 6 gives
        // three sub-rows, and `row` continues at 7.
        const int height = markCell->Range().RowCount();
        if (marks_.Contains(mark))
            return false;
        MbWallType added;
        added.rebars = {};
        added.mark = mark.trimmed();
        // The reference points into the list, so no wall may be added or removed while the
        // sub-rows are read through it.
        MbWallType& type = list_.AddCopy(std::move(added));
        marks_.Add(type.mark);
        table_.CollectCell(type, markCell);
        for (int e = 0; e < height; ++e)
            ReadWallSubRow(row + e, categories, type);
        row += height;
        return true;
    }

    void ReadWallSubRow(int row, const std::vector<int>& categories, MbWallType& type)
    {
        MbWallRebar read;
        QString floorText;
        // One blank cell under a floor, thickness or bar heading drops the whole sub-row, since no
        // entry has been added yet. Columns with other headings never drop it.
        for (int column = 0; column < static_cast<int>(categories.size()); ++column) {
            bool ok = true;
            switch (categories[column]) {
            case kFloorHeading: ok = ReadWallFloorText(row, column, floorText); break;
            case kThicknessHeading: ok = ReadWallThicknessCell(row, column, read); break;
            case kVerticalBarHeading: ok = ReadWallBarCell(row, column, read, true); break;
            case kHorizontalBarHeading: ok = ReadWallBarCell(row, column, read, false); break;
            default: break;
            }
            if (!ok)
                return;
            table_.CollectCell(type, row, column);
        }
        const FloorTable& table = table_.context.settings.floorTable;
        // Each part between commas becomes its own entry with the same thickness and bars:
        // "B1,1F~3F" gives one entry for B1 and one for 1F to 3F.
        for (const QString& part : SplitString(floorText, u',', true)) {
            UcArrayTemplate<int> codes;
            table_.ParseFloorNameList(part, codes);
            const auto [f, t] = FloorBounds(codes);
            // The first entry for a floor wins; a later part whose bottom floor is already covered
            // is left out.
            if (type.FindRebarForFloor(f, false))
                continue;
            if (f == t) {
                AddEntry(type, read, f, f, kNewEntryInFloorOrder);
            } else if (IsPitFloor(f)) {
                // A pit floor gets an entry of its own, and the rest of the range starts on the
                // floor above it.
                AddEntry(type, read, f, f, kNewEntryInFloorOrder);
                // `StepFloor` returns an unlisted floor unchanged, so without this test the second
                // entry would begin at the pit floor again.
                if (table.IndexOfFloor(f)) {
                    const int above = StepFloor(f, 1);
                    AddEntry(type, read, above, t, kNewEntryInFloorOrder);
                }
            } else if (IsPitFloor(t) && table.IndexOfFloor(t)) {
                // With the pit at the upper end, the range stops one floor lower and the pit again
                // gets its own entry.
                AddEntry(type, read, f, StepFloor(t, -1), kNewEntryInFloorOrder);
                AddEntry(type, read, t, t, kNewEntryInFloorOrder);
            } else {
                AddEntry(type, read, f, t, kNewEntryInFloorOrder);
            }
        }
    }

    // The wall is added before its rows are read and taken out again if they cannot be filled, so
    // a failed group leaves neither a wall nor a taken mark.
    void ReadGroupWall(const UcGridCell& group, const QString& mark, const std::vector<int>& categories)
    {
        MbWallType added;
        added.rebars = {};
        added.mark = mark.trimmed();
        list_.AddCopy(std::move(added));
        // The index is kept for `RemoveAt`; `type` refers to the same element and stays usable
        // only while the list is unchanged.
        const int index = list_.GetCount() - 1;
        MbWallType& type = list_[index];
        marks_.Add(type.mark);
        for (int row = kFirstGroupRow; row < table_.GetRowCount(); ++row) {
            if (!ReadWallGroupRow(row, categories, group, type))
                break;
        }
        // The rows run from the top floor down, while `FillDownWallRebars` copies from the entry
        // before. Reversing puts the lower floor first.
        std::ranges::reverse(type.rebars);
        if (FillDownWallRebars(type))
            table_.CollectCell(type, &group);
        else {
            // The mark must go first, because `type` refers into the list and its mark is gone
            // once the element is removed.
            marks_.Remove(type.mark);
            list_.RemoveAt(index);
        }
    }

    // Blank cells do not drop the row, unlike in `ReadWallSubRow`: the values stay unset for the
    // leader search and the filling. False means that a cell is missing and ends the wall's rows.
    bool ReadWallGroupRow(int row, const std::vector<int>& categories, const UcGridCell& group, MbWallType& type)
    {
        MbWallRebar read;
        UcArrayTemplate<int> floors;
        bool hasFloorColumn = false;
        int a = group.Range().firstColumn;
        for (const int category : categories) {
            // The sub-heading gives the width of each column, so `a` advances past merged ones: a
            // group at column 1 with sub-headings 1, 2 and 1 wide is read at columns 1, 2 and 4.
            const UcGridCell* sub = table_.GetCell(group.Range().firstRow + 1, a);
            if (!table_.GetCell(row, a) || !sub)
                return false;
            const int subSpan = sub->Range().lastColumn - sub->Range().firstColumn + 1;
            bool ok = false;
            switch (category) {
            case kFloorHeading:
                hasFloorColumn = true;
                ok = ReadWallFloorCell(row, a, floors);
                break;
            case kThicknessHeading: ok = ReadWallThicknessCell(row, a, read); break;
            case kVerticalBarHeading: ok = ReadWallBarCellOrNext(row, a, subSpan, read, true); break;
            case kHorizontalBarHeading: ok = ReadWallBarCellOrNext(row, a, subSpan, read, false); break;
            default: break;
            }
            if (ok)
                table_.CollectCell(type, row, a);
            a += subSpan;
        }
        // A group without its own floor column shares the floors at the left edge of the table.
        if (!hasFloorColumn)
            ReadWallFloorCell(row, 0, floors);
        // The leader is searched only for a direction that the row's own cells left blank, so a
        // text in the row takes precedence.
        if (HasVerticalBarText(group, categories)) {
            if (read.vertInnerDia == 0)
                ReadAlongLeader(row, group, categories, kVerticalBarHeading, read);
            if (read.horzInnerDia == 0)
                ReadAlongLeader(row, group, categories, kHorizontalBarHeading, read);
        }
        const auto [f, t] = FloorBounds(floors);
        if (f != 0)
            AddEntry(type, read, f, t, MbWallType::kSkipAllFloors);
        return true;
    }

    // Always true, so the caller collects the floor cell even when it is blank.
    bool ReadWallFloorCell(int row, int column, UcArrayTemplate<int>& floors)
    {
        QString text;
        ReadWallFloorText(row, column, text);
        table_.ParseFloorNameList(text, floors);
        return true;
    }

    // Under a heading two columns wide the text may stand in either half. The right half is tried
    // only when the left one has no text, not when its text is unreadable.
    bool ReadWallBarCellOrNext(int row, int column, int span, MbWallRebar& entry, bool vertical)
    {
        return ReadWallBarCell(row, column, entry, vertical) || (span == 2 && ReadWallBarCell(row, column + 1, entry, vertical));
    }

    int ColumnOfCategory(const UcGridCell& group, const std::vector<int>& categories, int category) const
    {
        const auto found = std::ranges::find(categories, category);
        return found == categories.end() ? -1
                                         : group.Range().firstColumn + static_cast<int>(found - categories.begin());
    }

    /// Bar texts written upright along a leader over the rows of several floors.
    bool HasVerticalBarText(const UcGridCell& group, const std::vector<int>& categories)
    {
        const int column = ColumnOfCategory(group, categories, kVerticalBarHeading);
        if (column < 0 || table_.looseLines.IsEmpty())
            return false;
        for (int row = kFirstUprightTextRow; row < table_.GetRowCount(); ++row) {
            QString text;
            if (!table_.GetCell(row, column))
                continue;
            // The first text found below the first bar row decides for the whole group. The result
            // is the angle plus one, which leaves 0 free for no text.
            if (const int result = table_.GetCellText(row, column, text); result != 0)
                return result >= kUprightTextResult;
        }
        return false;
    }

    void ReadAlongLeader(int row, const UcGridCell& group, const std::vector<int>& categories, int category,
                         MbWallRebar& entry)
    {
        const int column = ColumnOfCategory(group, categories, category);
        const UcCurve* leader = column < 0 ? nullptr
                                           : table_.FindVerticalLineInCell(table_.GetCell(row, column),
                                                                           table_.looseLines);
        if (!leader)
            return;
        std::vector<UcGridCell*> crossed = table_.CollectCellsCrossedBy(leader->start, leader->end);
        // Sorting by first row makes the topmost text on the leader win, whatever order the cells
        // are collected in.
        std::ranges::sort(crossed, {}, [](const UcGridCell* cell) { return cell->Range().firstRow; });
        for (const UcGridCell* cell : crossed) {
            if (!cell->Range().Contains(cell->Range().firstRow, column))
                continue;
            QString text;
            if (table_.GetCellText(cell->Range().firstRow, column, text) == 0 || text.isEmpty())
                continue;
            MbWallRebar bars;
            // Parsed as vertical bars for either category into a temporary, from which only the
            // wanted direction is copied. The thickness and the other direction in `entry` are
            // left alone, and no count reaches the horizontal bars.
            ParseWallBarText(bars, text, true);
            if (category == kVerticalBarHeading) {
                entry.vertInnerDia = bars.vertInnerDia;
                entry.vertOuterDia = bars.vertOuterDia;
                entry.vertInnerSpacing = bars.vertInnerSpacing;
                entry.vertOuterSpacing = bars.vertOuterSpacing;
                entry.vertCount = bars.vertCount;
            } else {
                entry.horzInnerDia = bars.vertInnerDia;
                entry.horzOuterDia = bars.vertOuterDia;
                entry.horzInnerSpacing = bars.vertInnerSpacing;
                entry.horzOuterSpacing = bars.vertOuterSpacing;
            }
            return;
        }
    }

    MbScanTable& table_;
    MbWallList& list_;
    WallMarkIndex marks_;
};

} // namespace

// The "@" decides how the text is split: "D13@200" is read as a diameter with a spacing, a text
// without it is split at "-". Inner and outer layers get the same values. A text that cannot be
// parsed yields 0, which `FillDownWallRebars` takes as blank.
void ParseWallBarText(MbWallRebar& entry, const QString& text, bool vertical)
{
    const bool spaced = text.contains(u'@');
    const std::optional<BarSpec> spec = ParseBarSpec(text, spaced ? u'@' : u'-');
    const int diameter = spec ? spec->first.diameter : 0;
    const int number = spec ? spec->firstNumber : 0;
    if (vertical) {
        entry.vertInnerDia = entry.vertOuterDia = diameter;
        entry.vertInnerSpacing = entry.vertOuterSpacing = number;
        // The count is written only for vertical bars without "@"; otherwise `entry` keeps the
        // count it had.
        if (!spaced)
            entry.vertCount = number;
    } else {
        entry.horzInnerDia = entry.horzOuterDia = diameter;
        entry.horzInnerSpacing = entry.horzOuterSpacing = number;
    }
}

ScanReport ScanWallSchedule(const UcGridTable& table, WallScanFormat format, const ScanContext& context,
                            MbWallList& into)
{
    MbScanTable scan(table, context);
    // Groups that fail are removed again, so a larger count at the end means that at least one
    // wall was read. A scan that stopped early still succeeds with the walls it had added.
    const int before = into.GetCount();
    WallScan walls(scan, into);
    switch (format) {
    case WallScanFormat::RowTable: walls.ReadRowTable(); break;
    case WallScanFormat::ColumnGroups: walls.ReadColumnGroups(); break;
    case WallScanFormat::CornerFloors: walls.ReadCornerFloors(); break;
    }
    if (into.GetCount() == before)
        return {false, scan.ReportMissingItems()};
    return {true, {}};
}

} // namespace kestrane
