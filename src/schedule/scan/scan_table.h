/// The recognised table of a schedule scan, with the heading rows that tell what each row holds and the
/// fixed formats of a member kind. Every scanner works on one; it is a copy of the caller's table, so the
/// texts it composes and the dots it groups change nothing outside.
#pragma once

#include "platform/strings.h"
#include "records/grid_table.h"
#include "schedule/heading_words.h"
#include "schedule/member_type.h"
#include "schedule/scan/scan_context.h"

#include <array>
#include <vector>

namespace kestrane {

/// A missing item beside the categories: the bar dots of a section picture.
inline constexpr int kMissingDots = -9;

struct ScanHeading {
    int row = 0;
    int category = kNoHeading;
};

enum class HeadingMode {
    Standard = 0,
    ThroughEmptyRows = 1, ///< Empty rows do not end the headings.
    ThroughRepeats = 2,   ///< Neither empty rows nor a repeat of the first heading end them.
};

/// A cell of a fixed format, by rows and columns from the first cell of a member; a first column of -1 is
/// the column left of it.
struct ScanLayoutItem {
    GridRange range;
    int category = kNoHeading;
};

struct MbScanLayout {
    std::vector<ScanLayoutItem> items;

    int GetRowSpan() const;
    int GetColumnSpan() const;
    std::optional<int> FindItem(int category) const;
};

class MbScanTable : public UcGridTable {
public:
    MbScanTable(const UcGridTable& table, const ScanContext& context);

    const ScanContext& context;
    /// Rows of one block of headings, by which the scanners step.
    int rowsPerBlock = 0;
    int firstDataColumn = 0;
    /// Top to bottom.
    std::vector<ScanHeading> headings;
    /// The block ended at a repeat of the first heading, or had one shape heading: step by the span.
    bool headingSpanStep = false;
    std::vector<MbScanLayout> layouts;
    /// Of the category that the last `ClassifyHeading` matched; -1 for none.
    int lastVariant = -1;
    std::vector<int> missingItems;

    /// Of the first category whose words all occur in the texts; with -1 any category.
    int ClassifyHeading(const QStringList& texts, int category = kNoHeading);
    /// Whether every word occurs in one of the texts, blanks and case aside.
    static bool TextsContainAll(const QStringList& texts, std::initializer_list<QString> words);
    /// Headings are read in the first column from `startRow` down.
    bool FindHeadings(int startRow, HeadingMode mode);

    /// Less `baseRow`; -1 without such a heading.
    int GetHeadingRow(int category, int baseRow) const;
    void SetHeadingRow(int category, int row);
    std::vector<int> GetHeadingCategories() const;
    int GetHeadingSpan() const;
    int GetFirstHeadingRow() const;
    int GetHeadingEndRow() const;
    /// The category of the heading that governs a data row.
    int GetRowCategory(int row) const;

    /// "Failed to detect. (3)" with the first missing item.
    QString ReportMissingItems() const;

    // Cell readers. They give 0, false or nothing for a missing cell or a text that does not fit.

    /// The cell's lines, and within a line its pieces parted by '|', in capitals. With `lineKeys` ("A|B")
    /// only the lines that hold one of them; `mustContain` must occur in a part after its first character.
    /// 0 when nothing was read, else the line count + 1, or for a text that lies across the cell its
    /// direction in degrees + 1. Parts that were read stay in `parts` even when the answer is 0.
    int GetCellTextParts(int row, int column, const QString& lineKeys, const QString& mustContain,
                         QStringList& parts, std::vector<int>* lineNumbers = nullptr);
    /// All parts joined by ',', blanks removed. With `floorPrefix` a named pit floor before a blank is
    /// written as its number; "PIT1 G1" reads "981FG1".
    int GetCellText(int row, int column, QString& text, bool floorPrefix = false);
    bool SplitCellTexts(int row, int column);
    bool ParseSizeCell(int row, int column, int& width, int& depth, int& depth2);
    /// The floor codes of the first part.
    bool ParseFloorCell(int row, int column, UcArrayTemplate<int>& floors);
    void ParseFloorNameList(const QString& text, UcArrayTemplate<int>& floors) const;
    /// The floors before a mark, as in 3~5G1.
    void SplitMarkText(const QString& text, QString& mark, UcArrayTemplate<int>& floors) const;
    /// Marks with their floors; one without floors takes those of the mark before it.
    bool ReadMarkCell(int row, int column, MbType& type);
    /// Only the marks that hold `letter` and, when given, `secondLetter`.
    bool ReadSlabMarkCell(int row, int column, MbType& type, QChar letter, QChar secondLetter, bool withFloors);
    /// The value of a dimension: its measure, or with the building's setting the number of its text.
    int GetDimensionValue(const UcEnt& dimension) const;
    /// The cell's dimensions, horizontal and vertical, each by the x of its dimension line.
    bool GetCellDimensions(int row, int column, std::vector<const UcEnt*>& horizontal,
                           std::vector<const UcEnt*>& vertical) const;
    /// The cell's dots in up to three sections side by side, each `width` wide; they leave the cell.
    bool GroupCellDots(int row, int column, double width, std::array<PointList, 3>& groups);

    /// Remembers in the type that it was read from this cell, once.
    void CollectCell(MbType& type, const UcGridCell* cell) const;
    void CollectCell(MbType& type, int row, int column) const { CollectCell(type, GetCell(row, column)); }

private:
    void AddMarkKey(MbType& type, const QString& mark, const UcArrayTemplate<int>& floors, int row,
                    int column) const;
    int GetHeadingEndRowOf(int row) const;
};

/// Consumes the dots into up to three groups from the left, each no wider than `width` (0: one group of
/// all), each in reading order.
void GroupDotsIntoSections(PointList& dots, double width, double rowTolerance, std::array<PointList, 3>& groups);

/// 600X800 gives 600, 800 and 0; (600*800~1000) gives 600, 800, 1000.
void ParseSizeText(QString text, int& width, int& depth, int& depth2);

struct SectionSize {
    int width = 0;
    int depth = 0;
    int depth2 = 0;
};

/// A size such as 400X600 written after the last comma of a mark text; nothing without both numbers.
std::optional<SectionSize> ParseSizeAfterMark(const QString& text);

/// The type with the mark, floors and range of one of its keys, and no keys; nothing without that key.
template <class Type>
std::optional<Type> CopyForKey(const Type& type, int index)
{
    if (!type.extraKeys.IsValidIndex(index))
        return std::nullopt;
    Type copy = type;
    copy.mark = type.extraKeys[index].mark;
    copy.floors = type.extraKeys[index].floors;
    copy.extraKeys = {};
    return copy;
}

/// Adds the floors to the key of the same mark, or adds a key.
void AddOrMergeKey(MbType& type, const QString& mark, const UcArrayTemplate<int>& floors);

/// A message that the item of a category could not be read; a negative category says only "Failed.".
QString ReportUnreadItem(int category);

/// "Failed to detect. (stage)", the message of a scan that failed at a stage: "1" selection, "2" the
/// table, "2-1" its headings, "3" its types.
QString FailedToDetect(QStringView stage);

} // namespace kestrane
