/*
 * Turns what is drawn and written in a cell of a schedule table into plain values: text parts,
 * marks with floors, sizes, dimension lengths and groups of dots. GetCellTextParts lies under the
 * text readers, which parse its upper-cased parts further. The mark readers cut a cell's text at
 * its commas and pass each mark with its floors to AddMarkKey, which collects them as keys on the
 * type. Dots go their own way through GroupCellDots.
 */
#include "base/number_parse.h"
#include "base/text.h"
#include "geometry/angles.h"
#include "geometry/extents.h"
#include "geometry/point_sets.h"
#include "geometry/rounding.h"
#include "schedule/member_type.h"
#include "schedule/scan/scan_table.h"
#include "settings/floor_text.h"
#include "settings/mark_text.h"
#include "settings/std_settings_db.h"

#include <numbers>

namespace kestrane {
namespace {

/// How close to upright a text that lies across a cell must be to read as upright, in degrees.
constexpr double kUprightTolerance = 0.1;
const QString kDiameterKeys = u"ø|Ø|%%C"_s;
constexpr std::array<const char16_t*, 3> kDiameterSigns = {u"ø", u"Ø", u"%%C"};
/// Steps between the dots of one section are at most this many corner gaps.
constexpr double kSectionGapFactor = 3;

// A text with three points or fewer has direction 0. Otherwise the angle is cut to whole degrees,
// except that near upright becomes exactly 90: 89.95 would else be cut to 89, and 270 folds to 90
// too.
int TextDirection(const UcEnt& text)
{
    if (text.points.GetCount() <= 3)
        return 0;
    const double degrees = GetAngle(text.points[0], text.points[1]) * 180 / std::numbers::pi;
    const double fromUpright = std::abs(std::fmod(degrees + 360, 180) - 90);
    return fromUpright < kUprightTolerance ? 90 : static_cast<int>(degrees);
}

/// Commas inside parentheses become '|', so that a floor list stays one part.
QString ProtectBracketedCommas(QString text)
{
    // The depth stays at 0 or above, so a stray ')' cannot spoil the brackets after it.
    // '(2F,3F)C1,C2' becomes '(2F|3F)C1,C2' and later splits into two parts, not three.
    int depth = 0;
    for (QChar& c : text) {
        if (c == u'(')
            ++depth;
        else if (c == u')')
            depth = std::max(0, depth - 1);
        else if (c == u',' && depth > 0)
            c = u'|';
    }
    if (text.contains(u'[') && text.contains(u']'))
        text.remove(u'[').remove(u']');
    return text;
}

QString Unprotected(QString part)
{
    return part.replace(u'|', u',');
}

/// Before the first dot of the same row with a greater x, or of another row with a smaller y.
void InsertInReadingOrder(PointList& group, const UcPoint& dot, double rowTolerance)
{
    for (int i = 0; i < group.GetCount(); ++i) {
        // Dots less than the tolerance apart in y share a row, so small drawing offsets don't
        // upset the order: with 5, (20, 102) goes between (0, 100) and (50, 100).
        const bool sameRow = std::abs(group[i].y - dot.y) < rowTolerance;
        if ((sameRow && group[i].x > dot.x) || (!sameRow && group[i].y < dot.y)) {
            group.InsertAt(i, dot);
            return;
        }
    }
    group.Add(dot);
}

} // namespace

// Returns 0 when nothing fits, else one more than the number of lines, or than the direction of a
// single text lying across the cell: two lines give 3, an upright text 91. Parts are appended, and
// they stay in the list even when mustContain is not met and the result is 0.
int MbScanTable::GetCellTextParts(int row, int column, const QString& lineKeys, const QString& mustContain,
                                  QStringList& parts, std::vector<int>* lineNumbers)
{
    UcGridCell* cell = GetCell(row, column);
    if (!cell)
        return 0;
    const std::optional<CellRect> bounds = GetCellBounds(cell);
    QString text;
    int value = 0;
    if (bounds && cell->ComposeText(*bounds, context.textWidth)) {
        text = cell->text;
        value = static_cast<int>(text.count(u'\n')) + 1;
    } else {
        const UcEnt* across = FindEntInCell(row, column);
        if (!across)
            return 0;
        text = across->text;
        value = TextDirection(*across);
    }
    text = text.trimmed();
    if (!lineKeys.isEmpty())
        text.replace(u"  :"_s, u":"_s).replace(u" :"_s, u":"_s);
    if (text.isEmpty())
        return 0;

    const UcArrayTemplate<QString> keys = lineKeys.isEmpty() ? UcArrayTemplate<QString>{}
                                                             : SplitString(lineKeys, u'|', true);
    bool satisfied = mustContain.isEmpty();
    const UcArrayTemplate<QString> lines = SplitString(text, u'\n', true);
    for (int number = 0; number < lines.GetCount(); ++number) {
        const QString line = lines[number].toUpper().trimmed();
        if (!keys.IsEmpty() && std::ranges::none_of(keys, [&](const QString& key) { return line.contains(key); }))
            continue;
        for (const QString& part : SplitString(line, u'|', true)) {
            parts.append(part);
            if (lineNumbers)
                lineNumbers->push_back(number);
            // Position 0 does not count: '4-D10' meets '-', while '-D10' does not.
            if (!mustContain.isEmpty() && part.indexOf(mustContain) > 0)
                satisfied = true;
        }
    }
    return !parts.isEmpty() && satisfied ? value + 1 : 0;
}

int MbScanTable::GetCellText(int row, int column, QString& text, bool floorPrefix)
{
    QStringList parts;
    const int result = GetCellTextParts(row, column, {}, {}, parts);
    if (parts.isEmpty())
        return 0;
    QString first = parts.front();
    // The blank divides floor from mark, so this has to come before blanks are dropped. The word
    // in front is replaced by its floor code and 'F' if that code is a pit floor.
    if (const qsizetype blank = first.indexOf(u' '); floorPrefix && blank > 0) {
        const int floor = context.settings.floorTable.GetFloorNo(first.left(blank));
        if (IsPitFloor(floor))
            first = u"%1F%2"_s.arg(floor).arg(first.mid(blank + 1));
    }
    text = first.remove(u' ');
    for (qsizetype i = 1; i < parts.size(); ++i)
        text += u',' + QString(parts[i]).remove(u' ');
    return result;
}

bool MbScanTable::SplitCellTexts(int row, int column)
{
    UcGridCell* cell = GetCell(row, column);
    if (!cell)
        return false;
    cell->SplitSpacedTexts(context.textWidth);
    return true;
}

// '(60×80~100)' gives 60, 80 and 100; without a cross the whole text is the width. Only a capital
// X is looked for, so callers here pass upper-cased text.
void ParseSizeText(QString text, int& width, int& depth, int& depth2)
{
    text.remove(u'(').remove(u')').replace(u'×', u'X').replace(u'*', u'X');
    const qsizetype cross = text.indexOf(u'X');
    width = ParseInt(cross < 0 ? text : text.left(cross));
    const QString rest = cross < 0 ? QString() : text.mid(cross + 1);
    const qsizetype tilde = rest.indexOf(u'~');
    depth = ParseInt(tilde < 0 ? rest : rest.left(tilde));
    depth2 = tilde < 0 ? 0 : ParseInt(rest.mid(tilde + 1));
}

// Takes what follows the last comma: 'C1,60X80' gives 60 by 80, 'C1,C2' nothing. As GetCellText
// joins lines with commas, a size on the last line of a mark cell is found too.
std::optional<SectionSize> ParseSizeAfterMark(const QString& text)
{
    const qsizetype comma = text.lastIndexOf(u',');
    const QString tail = comma < 0 ? QString() : text.mid(comma + 1).toUpper();
    if (!tail.contains(u'X'))
        return std::nullopt;
    SectionSize size;
    ParseSizeText(tail, size.width, size.depth, size.depth2);
    if (size.width <= 0 || size.depth <= 0)
        return std::nullopt;
    return size;
}

// Tries in turn a number after a diameter sign, which sets both sides, three parts such as '60',
// 'X', '80', and one 'width X depth' text. A false result leaves the values as they were.
bool MbScanTable::ParseSizeCell(int row, int column, int& width, int& depth, int& depth2)
{
    QStringList parts;
    if (GetCellTextParts(row, column, kDiameterKeys, u"X"_s, parts) == 0)
        GetCellTextParts(row, column, {}, {}, parts);
    if (parts.isEmpty())
        return false;
    const QString& first = parts.front();
    for (const char16_t* sign : kDiameterSigns) {
        const QString signText = QString::fromUtf16(sign);
        if (const qsizetype at = first.indexOf(signText); at >= 0) {
            width = depth = ParseInt(first.mid(at + signText.size()));
            depth2 = 0;
            return true;
        }
    }
    if (parts.size() == 3 && ParseInt(parts[0]) != 0 && ParseInt(parts[2]) != 0) {
        if (!parts[1].contains(u'X') && !parts[1].contains(u'*'))
            return false;
        // depth2 is not written on this path, so the caller has to set it beforehand.
        width = ParseInt(parts[0]);
        depth = ParseInt(parts[2]);
        return true;
    }
    ParseSizeText(first, width, depth, depth2);
    return true;
}

// A lone floor adds one code; a range adds two, its lower end and then its upper end plus
// kRangeEndOffset. The ends are put in order first, so '5F~2F' gives the same pair as '2F~5F'.
void MbScanTable::ParseFloorNameList(const QString& text, UcArrayTemplate<int>& floors) const
{
    const FloorTable& table = context.settings.floorTable;
    floors = {};
    for (const QString& part : SplitString(text, u',', true)) {
        const qsizetype tilde = part.indexOf(u'~');
        if (tilde < 0) {
            const QString named = context.normalizeFloorList ? context.normalizeFloorList(part) : part;
            floors.Add(table.GetFloorNo(named));
            continue;
        }
        int lower = table.GetFloorNo(part.left(tilde).trimmed());
        int upper = table.GetFloorNo(part.mid(tilde + 1).trimmed());
        if (CompareFloorCodes(lower, upper) > 0)
            std::swap(lower, upper);
        floors.Add(lower);
        floors.Add(upper + kRangeEndOffset);
    }
}

bool MbScanTable::ParseFloorCell(int row, int column, UcArrayTemplate<int>& floors)
{
    QStringList parts;
    GetCellTextParts(row, column, {}, {}, parts);
    if (parts.isEmpty())
        return false;
    ParseFloorNameList(parts.front(), floors);
    return true;
}

void MbScanTable::SplitMarkText(const QString& text, QString& mark, UcArrayTemplate<int>& floors) const
{
    FloorsAndMark split = SplitFloorPrefix(text);
    mark = std::move(split.mark);
    floors = std::move(split.floors);
}

// A mark that turns up again gains the new floors under its first key: 'C1' on 2F and later on 5F
// stays one key.
void AddOrMergeKey(MbType& type, const QString& mark, const UcArrayTemplate<int>& floors)
{
    for (MbTypeKey& key : type.extraKeys) {
        if (key.mark == mark) {
            for (const int floor : floors)
                key.floors.codes.Add(floor);
            return;
        }
    }
    type.extraKeys.Add({mark, FloorSet{floors, 0}});
}

/// A mark without floors takes those of the mark before it; the first mark is the type's own.
void MbScanTable::AddMarkKey(MbType& type, const QString& mark, const UcArrayTemplate<int>& floors, int row,
                             int column) const
{
    // The first key is added even without floors, as there is no key before it to copy them from.
    if (type.extraKeys.IsEmpty() || !floors.IsEmpty())
        AddOrMergeKey(type, mark, floors);
    else
        type.extraKeys.Add({mark, type.extraKeys.GetLast().floors});
    if (type.mark.isEmpty()) {
        type.mark = mark.trimmed();
        type.floors = FloorSet{floors, 0};
        CollectCell(type, row, column);
    }
}

// Adds a key for each mark: in '(2F,3F)C1,C2', C2 takes the floors of C1. True means that the cell
// had text, even if no mark came out of it.
bool MbScanTable::ReadMarkCell(int row, int column, MbType& type)
{
    QString text;
    if (GetCellText(row, column, text) == 0)
        return false;
    const UcArrayTemplate<QString> parts = SplitString(ProtectBracketedCommas(text), u',', true);
    type.mark.clear();
    for (int i = 0; i < parts.GetCount(); ++i) {
        QString mark;
        UcArrayTemplate<int> floors;
        SplitMarkText(Unprotected(parts[i]), mark, floors);
        // A part with floors but no mark lends them to the next part, whose own floors are
        // dropped. The index moves on here, so the loop does not visit that part again.
        if (mark.isEmpty() && !floors.IsEmpty() && i + 1 < parts.GetCount()) {
            UcArrayTemplate<int> ownFloors;
            SplitMarkText(Unprotected(parts[++i]), mark, ownFloors);
        }
        if (!mark.isEmpty())
            AddMarkKey(type, mark, floors, row, column);
    }
    return true;
}

// Keeps only marks with the letters asked for; a null secondLetter asks for none. The parts are
// gone through twice, because the suffix depends on how many of them match.
bool MbScanTable::ReadSlabMarkCell(int row, int column, MbType& type, QChar letter, QChar secondLetter,
                                   bool withFloors)
{
    QString text;
    if (GetCellText(row, column, text) == 0)
        return false;
    const UcArrayTemplate<QString> parts = SplitString(ProtectBracketedCommas(text), u',', true);
    type.mark.clear();
    const auto markOf = [&](int index, const QString& suffix, UcArrayTemplate<int>& floors) {
        QString part = Unprotected(parts[index].toUpper());
        // With the letter S, 'PS1' becomes 'PITS1' and 'PHS1' becomes 'PH1S1' before SplitMarkText
        // sees the part.
        part.replace(u"P"_s + letter, u"PIT"_s + letter).replace(u"PH"_s + letter, u"PH1"_s + letter);
        if (!suffix.isEmpty() && index + 1 < parts.GetCount())
            part += suffix;
        QString mark;
        if (withFloors)
            SplitMarkText(part, mark, floors);
        else
            mark = part, floors = {kAllFloors};
        return mark;
    };
    const auto counts = [&](const QString& mark) {
        return !mark.isEmpty() && mark.contains(letter) && (secondLetter.isNull() || mark.contains(secondLetter));
    };
    int counted = 0;
    int lastCounted = -1;
    for (int i = 0; i < parts.GetCount(); ++i) {
        UcArrayTemplate<int> floors;
        if (counts(markOf(i, {}, floors))) {
            ++counted;
            lastCounted = i;
        }
    }
    QString suffix;
    // When the last part alone has a matching mark, the parts before it share that mark. '2F,3FS1'
    // yields the suffix 'S1', so the first part is read as '2FS1' and both floors end up on one
    // key.
    if (parts.GetCount() > 1 && counted == 1 && lastCounted == parts.GetCount() - 1) {
        UcArrayTemplate<int> floors;
        suffix = markOf(lastCounted, {}, floors);
    }
    for (int i = 0; i < parts.GetCount(); ++i) {
        UcArrayTemplate<int> floors;
        const QString mark = markOf(i, suffix, floors);
        if (counts(mark))
            AddMarkKey(type, mark, floors, row, column);
    }
    return true;
}

// Gives 0 for anything but a dimension with at least three points. With ScanDimFromText on, a
// written number of 1 or more wins, so a length of 600 marked 650 counts as 650.
int MbScanTable::GetDimensionValue(const UcEnt& dimension) const
{
    if (dimension.kind != EntKind::Dimension || dimension.points.GetCount() < 3)
        return 0;
    const int measured = RoundAbsToInt(GetDistance(dimension.points[0], dimension.points[1]));
    if (context.settings.IsOn(OtherOption::ScanDimFromText) && !dimension.text.isEmpty()) {
        if (const int written = ParseInt(dimension.text); written >= 1)
            return written;
    }
    return measured;
}

// The greater of the x and y distances decides the list, with a tie going to vertical. Both lists
// are ordered by the x of the third point. The pointers lead into cell->ents and hold only while
// that list is unchanged.
bool MbScanTable::GetCellDimensions(int row, int column, std::vector<const UcEnt*>& horizontal,
                                    std::vector<const UcEnt*>& vertical) const
{
    const UcGridCell* cell = GetCell(row, column);
    if (!cell)
        return false;
    const auto insertByX = [](std::vector<const UcEnt*>& list, const UcEnt* dimension) {
        const auto place = std::ranges::find_if(
            list, [&](const UcEnt* other) { return other->points[2].x > dimension->points[2].x; });
        list.insert(place, dimension);
    };
    for (const UcEnt& ent : cell->ents) {
        if (ent.kind != EntKind::Dimension || ent.points.GetCount() < 3)
            continue;
        const double dx = std::abs(ent.points[1].x - ent.points[0].x);
        const double dy = std::abs(ent.points[1].y - ent.points[0].y);
        insertByX(dx > dy ? horizontal : vertical, &ent);
    }
    return true;
}

// Each round starts at the leftmost dot still left and takes what lies within width of it. With
// width 100, dots at x 0, 80, 150, 240 and 400 fall into {0, 80}, {150, 240} and {400}. A width of
// 0 puts all into the first group.
void GroupDotsIntoSections(PointList& dots, double width, double rowTolerance, std::array<PointList, 3>& groups)
{
    for (PointList& group : groups) {
        group = {};
        if (dots.IsEmpty())
            continue;
        const double left = GetExtents(dots).min.x;
        for (int j = dots.GetCount() - 1; j >= 0; --j) {
            if (width != 0 && dots[j].x - left > width)
                continue;
            InsertInReadingOrder(group, dots[j], rowTolerance);
            dots.RemoveAt(j);
        }
        if (width == 0)
            return;
    }
}

// Dots that go into a group leave the cell. True is also returned for a cell without dots.
bool MbScanTable::GroupCellDots(int row, int column, double width, std::array<PointList, 3>& groups)
{
    UcGridCell* cell = GetCell(row, column);
    if (!cell)
        return false;
    const double gap = cell->GetCornerDotGap();
    const double rowTolerance = 0.1 * gap;
    GroupDotsIntoSections(cell->dots, width, rowTolerance, groups);
    // Gaps are looked for only in a single group whose width is about that of the cell, within
    // half a corner gap; otherwise the first grouping stands.
    if (!groups[1].IsEmpty() || !groups[2].IsEmpty() || std::abs(width - GetCellWidth(cell)) >= 0.5 * gap ||
        groups[0].IsEmpty())
        return true;

    // One group over the whole cell may still be sections side by side, apart by wide gaps.
    const Extents box = GetExtents(groups[0]);
    const UcPoint lowerLeft{box.min.x, box.min.y};
    const PointList feet = ProjectPointsOnLine(groups[0], lowerLeft, lowerLeft + UcPoint{1, 0}, box.Width() / 1500);
    std::vector<int> gapsAfter;
    // Relies on the feet running left to right. With a corner gap of 40 the limit is 120: feet at
    // 0, 40, 80, 300 and 340 have one wide gap, and the regrouping width of 80 + 120 = 200 gives
    // {0, 40, 80} and {300, 340}.
    for (int i = 1; i < feet.GetCount(); ++i) {
        if (feet[i].x - feet[i - 1].x > kSectionGapFactor * gap)
            gapsAfter.push_back(i - 1);
    }
    if (gapsAfter.empty() || gapsAfter.size() > 2)
        return true;
    // A copy, because GroupDotsIntoSections takes the dots out of its list.
    PointList copy = groups[0];
    std::array<PointList, 3> split;
    GroupDotsIntoSections(copy, feet[gapsAfter.front()].x - feet[0].x + kSectionGapFactor * gap, rowTolerance,
                          split);
    for (std::size_t i = 0; i < split.size(); ++i) {
        if (!split[i].IsEmpty())
            groups[i] = split[i];
    }
    return true;
}

} // namespace kestrane
