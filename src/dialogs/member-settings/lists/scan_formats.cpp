/*
 * Draws the example pictures of the schedule formats from short text rows and keeps the list that
 * the gallery shows. Filling the list counts the table's entries for a kind and makes a caption
 * and a picture for each. A picture is made by finding its rows, parsing them into cells and
 * passing these to the table drawing, once for the whole area or once per box. Lookups first map a
 * kind to its family, so kinds that share formats also share the remembered choice. The list, the
 * remembered formats and the remembered colour live in function statics for the whole run.
 */
#include "dialogs/member-settings/lists/scan_formats.h"

#include "platform/strings.h"

#include <QPainter>
#include <QPainterPath>

#include <map>
#include <numeric>
#include <span>

namespace kestrane {

namespace {

/// How a format lays out its types: one table, or a small table in a box for each type, which the scan
/// finds in a selection or the user picks one by one.
enum class FormatLayout { Table, Boxes, PickedBoxes };

/// Rows of cells split by '|'. "*n" after a cell spans n columns, "#" is a section picture, and "^"
/// continues the cell above. A row with a section picture is twice as high.
struct FormatPicture {
    // Must be a kind that FamilyOf returns, because the lookups search by family. An entry under
    // Lintel, for instance, would never be found.
    MemberKind kind;
    // Counted from 0 without gaps within a kind: the number of entries is taken as the number of
    // formats, and filling the list walks from 0 to that count.
    int format;
    FormatLayout layout;
    std::initializer_list<const char16_t*> rows;
};

// Kind and format together identify an entry, and the first match is used. A new entry lengthens
// the kind's gallery by itself, but the wall format constants in the header count positions from 1
// and must still fit.
const FormatPicture kFormatPictures[] = {
    {MemberKind::Column, 0, FormatLayout::Table,
     {u"부호|C1|C2|C3", u"단면|#|#|#", u"주근|12-D22|8-D22|8-D19", u"대근|D10@300|D10@300|D10@300"}},
    {MemberKind::Column, 1, FormatLayout::Table,
     {u"부호|C1*2|C2*2", u"층|B1~2F|3~5F|B1~2F|3~5F", u"단면|#|#|#|#", u"주근|12-D25|12-D22|8-D22|8-D19",
      u"대근|D10@300|D10@300|D10@300|D10@300"}},
    // No headings: the mark beside groups of five rows, floor, section, size, main bars and hoops.
    {MemberKind::Column, 2, FormatLayout::Table,
     {u"C1|1~3F|4~7F", u"^|#|#", u"^|600x600|500x500", u"^|12-D22|8-D22", u"^|D10@300|D10@300"}},
    // A heading row, then a block of four rows for each mark: section, main bars, hoops, end-zone hoops.
    {MemberKind::Column, 3, FormatLayout::Table,
     {u"부호|단면", u"C1|#", u"^|12-D22", u"^|D10@300", u"^|D10@150", u"C2|#", u"^|8-D22", u"^|D10@300",
      u"^|D10@150"}},

    {MemberKind::Girder, 0, FormatLayout::Table,
     {u"부호|G1*3|G2*2", u"위치|외단|중앙|내단|양단|중앙", u"단면|#|#|#|#|#",
      u"상부근|5-D22|3-D22|5-D22|4-D22|2-D22", u"하부근|3-D22|5-D22|3-D22|2-D22|4-D22",
      u"스터럽|D10@150|D10@300|D10@150|D10@150|D10@300"}},
    {MemberKind::Girder, 1, FormatLayout::Table,
     {u"G1*4", u"500x700|#|#|#", u"상부근|4-D22|2-D22|4-D22", u"하부근|2-D22|4-D22|2-D22",
      u"스터럽|D10@150|D10@300|D10@150"}},
    {MemberKind::Girder, 2, FormatLayout::Table,
     {u"G1\n500x700|#|#|#", u"^|4-D22|2-D22|4-D22", u"^|D10@150|D10@300|D10@150", u"G2\n400x600|#|#|#",
      u"^|3-D19|2-D19|3-D19", u"^|D10@200|D10@300|D10@200"}},

    {MemberKind::Slab, 0, FormatLayout::Table,
     {u"부호|두께|타입|단변상부|단변하부|장변상부|장변하부", u"S1|150|A|D10@200|D10@200|D10@300|D10@300",
      u"S2|180|B|D13@200|D10@200|D10@250|D10@250", u"S3|150|C|D10@200|D10@200|D10@300|D10@300"}},
    {MemberKind::Slab, 1, FormatLayout::Table,
     {u"부호|THK|TYPE|X1|X2|Y1|Y2", u"S1|150|A|D10@200|D10@200|D10@300|D10@300",
      u"S2|180|B|D13@200|D10@200|D10@250|D10@250", u"S3|150|C|D10@200|D10@200|D10@300|D10@300"}},
    {MemberKind::Slab, 2, FormatLayout::Table,
     {u"부호|두께|구분|단변|장변", u"S1|150|상부|D10@200|D10@300", u"^|^|하부|D10@200|D10@300",
      u"S2|180|상부|D13@200|D10@250", u"^|^|하부|D10@200|D10@250"}},

    {MemberKind::IsolatedFooting, 0, FormatLayout::Table,
     {u"부호|비고|Lx|Ly|D|Lx방향|Ly방향", u"F1| |1800|1800|600|D19@200|D19@200",
      u"F2| |2400|2000|700|D22@200|D22@200", u"F3| |3000|3000|800|D22@150|D22@150"}},
    {MemberKind::IsolatedFooting, 1, FormatLayout::Table,
     {u"부호|단면|기둥|비고|Lx|Ly|D|Lx방향|Ly방향", u"F1|#|C1| |1800|1800|600|D19@200|D19@200",
      u"F2|#|C2| |2400|2000|700|D22@200|D22@200"}},

    {MemberKind::Wall, 0, FormatLayout::Table,
     {u"부호|층|두께|수직근|수평근", u"W1|B2~1F|300|D13@200|D10@200", u"^|2~5F|200|D10@200|D10@200",
      u"W2|1~5F|200|D10@250|D10@250", u"W3|1~5F|250|D13@250|D10@250"}},
    {MemberKind::Wall, 1, FormatLayout::Table,
     {u"부호|W1*3|W2*3", u"층|두께|수직근|수평근|두께|수직근|수평근",
      u"B2~1F|300|D13@200|D10@200|250|D13@250|D10@250", u"2~5F|200|D10@200|D10@200|200|D10@250|D10@250"}},
    {MemberKind::Wall, 2, FormatLayout::Table,
     {u"층 \\ 부호|W1*3|W2*3", u"^|두께|수직근|수평근|두께|수직근|수평근",
      u"B2~1F|300|D13@200|D10@200|250|D13@250|D10@250", u"2~5F|200|D10@200|D10@200|200|D10@250|D10@250"}},
    {MemberKind::Wall, 3, FormatLayout::Boxes, {u"W1*2", u"두께|200", u"수직근|D10@200", u"수평근|D10@200"}},
    // A workbook with the headings that the wall list writes.
    {MemberKind::Wall, 4, FormatLayout::Table,
     {u" |A|B|C|D|E|F", u"1|부호|타입|층|벽두께|수직근|수평근", u"2|W1|일반|1~5F|200|D10@200|D10@200",
      u"3|W2|싱글|1~5F|200|D10@250|D10@250"}},
};

constexpr int kPictureMargin = 8;
constexpr int kBoxGap = 10;
constexpr int kBoxCount = 3;
const QColor kPaper(0x10, 0x10, 0x10);
const QColor kLines(0x40, 0xC0, 0xC0);
const QColor kTexts(0xF0, 0xF0, 0xF0);
const QColor kHeadings(0xF0, 0xE0, 0x40);
const QColor kSectionLines(0xE0, 0xE0, 0x40);
const QColor kSectionBars(0xF0, 0x40, 0x40);
const QColor kPicker(0x60, 0xA0, 0xFF);

// One parsed cell, placed by grid column and not by its position in the row, so that cells of rows
// with different spans line up.
struct Cell {
    QString text;
    int column = 0;
    int span = 1;
    bool section = false;
    bool continued = false;
};

using Row = std::vector<Cell>;

// Turns one text row into cells, adding up the spans to find each cell's column. "부호|C1*2|C2*2"
// gives cells at columns 0, 1 and 3 with spans 1, 2 and 2, five columns in all. Empty parts are
// kept and still take up a column.
Row ParseRow(QStringView text)
{
    Row row;
    int column = 0;
    for (const QStringView part : text.split(u'|')) {
        Cell cell;
        const qsizetype star = part.lastIndexOf(u'*');
        // Only a star after the first character marks a span; a leading star stays part of the
        // text.
        cell.text = (star > 0 ? part.left(star) : part).toString();
        // A span that is no number converts to 0 and is raised to 1, so a cell always covers at
        // least one column.
        cell.span = star > 0 ? std::max(part.mid(star + 1).toInt(), 1) : 1;
        cell.column = column;
        cell.section = cell.text == u"#"_s;
        cell.continued = cell.text == u"^"_s;
        column += cell.span;
        row.push_back(std::move(cell));
    }
    return row;
}

int ColumnCount(std::span<const Row> rows)
{
    // Starting at 1 keeps the division by the column count in DrawTable valid even when there are
    // no rows.
    int columns = 1;
    for (const Row& row : rows)
        columns = std::max(columns, row.empty() ? 0 : row.back().column + row.back().span);
    return columns;
}

bool HasSection(const Row& row)
{
    return std::ranges::any_of(row, &Cell::section);
}

/// A section with its stirrup and a few main bars at the top and the bottom.
void DrawSection(QPainter& painter, const QRectF& cell)
{
    // The smaller limit decides, so the section fits both wide and tall cells. In a cell of 100 by
    // 60 the side is min(50, 48) = 48, and the outline is 33.6 wide and 48 high.
    const double side = std::min(cell.width() * 0.5, cell.height() * 0.8);
    const QRectF outline(cell.center().x() - side * 0.35, cell.center().y() - side / 2, side * 0.7, side);
    painter.setPen(QPen(kSectionLines, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outline);
    const QRectF stirrup = outline.adjusted(3, 3, -3, -3);
    painter.drawRoundedRect(stirrup, 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSectionBars);
    constexpr int kBars = 3;
    for (int bar = 0; bar < kBars; ++bar) {
        // Spreads the bars evenly from 2 inside the left edge to 2 inside the right one. A stirrup
        // 22 wide has them at 2, 11 and 20 from its left.
        const double x = stirrup.left() + 2 + bar * (stirrup.width() - 4) / (kBars - 1);
        painter.drawEllipse(QPointF(x, stirrup.top() + 2), 1.6, 1.6);
        painter.drawEllipse(QPointF(x, stirrup.bottom() - 2), 1.6, 1.6);
    }
}

/// The rows' heights in units: a row with a section picture takes two.
std::vector<int> RowUnits(std::span<const Row> rows)
{
    std::vector<int> units;
    for (const Row& row : rows)
        units.push_back(HasSection(row) ? 2 : 1);
    return units;
}

// Works in two passes: the first lays out the blocks, the second draws them. A block's full height
// is known only after the rows below it have been seen, and its text is centred in that height.
void DrawTable(QPainter& painter, const QRectF& area, std::span<const Row> rows)
{
    const int columns = ColumnCount(rows);
    const std::vector<int> units = RowUnits(rows);
    const int totalUnits = std::accumulate(units.begin(), units.end(), 0);
    const double columnWidth = area.width() / columns;
    // The height is shared out by units, so a section row gets twice the height of the others.
    // Four rows with one section row make 5 units, and an area 204 high gives 40.8 to each. The
    // max avoids a division by zero when there are no rows.
    const double unitHeight = area.height() / std::max(totalUnits, 1);
    QFont font = painter.font();
    // The text takes half a unit's height or the column width over 5.5, whichever is smaller, held
    // between 6 and 12 pixels. Seven columns in a width of 344 are about 49 wide each, which gives
    // 8 pixels.
    font.setPixelSize(std::clamp(static_cast<int>(std::min(unitHeight * 0.5, columnWidth / 5.5)), 6, 12));
    painter.setFont(font);

    // A continued cell lengthens the block of the cell above it.
    std::vector<std::pair<QRectF, const Cell*>> blocks;
    // Maps a cell's first column to its latest block. It holds indexes and not pointers, because
    // `blocks` may move its elements as it grows.
    std::map<int, size_t> blockOfColumn;
    double top = area.top();
    for (size_t r = 0; r < rows.size(); ++r) {
        const double height = units[r] * unitHeight;
        for (const Cell& cell : rows[r]) {
            const QRectF rect(area.left() + cell.column * columnWidth, top, cell.span * columnWidth, height);
            // A continued cell with no block above it falls through and becomes a block of its
            // own, drawn with its "^" as text.
            if (cell.continued && blockOfColumn.contains(cell.column)) {
                // Only the bottom edge moves; the width stays that of the cell that began the
                // block. A mark followed by four "^" rows thus ends as one block five rows high.
                blocks[blockOfColumn[cell.column]].first.setBottom(rect.bottom());
                continue;
            }
            // Each new cell replaces the earlier block of its column, so a later "^" lengthens the
            // nearest cell above it.
            blockOfColumn[cell.column] = blocks.size();
            // The block points into `rows`, which must stay unchanged until the drawing is done.
            blocks.emplace_back(rect, &cell);
        }
        top += height;
    }
    for (const auto& [rect, cell] : blocks) {
        painter.setPen(QPen(kLines, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
        if (cell->section) {
            DrawSection(painter, rect);
            continue;
        }
        // The first column and the top row count as headings. The exact comparison holds because
        // the top row's rectangles were built from this same value.
        const bool heading = cell->column == 0 || rect.top() == area.top();
        painter.setPen(heading ? kHeadings : kTexts);
        painter.drawText(rect, Qt::AlignCenter, cell->text);
    }
}

/// The pointer of a pick, over the box that it picks.
void DrawPicker(QPainter& painter, const QPointF& tip)
{
    QPainterPath arrow;
    arrow.moveTo(tip);
    arrow.lineTo(tip + QPointF(0, 18));
    arrow.lineTo(tip + QPointF(5, 13));
    arrow.lineTo(tip + QPointF(9, 21));
    arrow.lineTo(tip + QPointF(12, 19));
    arrow.lineTo(tip + QPointF(8, 12));
    arrow.lineTo(tip + QPointF(14, 12));
    arrow.closeSubpath();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(kPicker);
    painter.drawPath(arrow);
}

void DrawBoxes(QPainter& painter, const QRectF& area, std::span<const Row> rows, bool picked)
{
    // The gaps lie only between the boxes. An area 344 wide gives (344 - 20) / 3 = 108 for each
    // box, and the height is then at most 1.2 times that, 129.6, centred in the area.
    const double width = (area.width() - (kBoxCount - 1) * kBoxGap) / kBoxCount;
    const double height = std::min(area.height(), width * 1.2);
    const double top = area.center().y() - height / 2;
    // A copy, because the mark is rewritten for each box while the caller's rows stay as they are.
    std::vector<Row> box(rows.begin(), rows.end());
    for (int n = 0; n < kBoxCount; ++n) {
        // The first cell gets W1, W2 and W3 in turn. The picture must therefore have at least one
        // row.
        box.front().front().text = u"W%1"_s.arg(n + 1);
        const QRectF rect(area.left() + n * (width + kBoxGap), top, width, height);
        DrawTable(painter, rect, box);
    }
    if (picked)
        DrawPicker(painter, QPointF(area.center().x(), top + height * 0.55));
}

// Gives null for a kind or format without an entry. Callers pass the family and not the page's own
// kind.
const FormatPicture* FindPicture(MemberKind kind, int format)
{
    for (const FormatPicture& picture : kFormatPictures) {
        if (picture.kind == kind && picture.format == format)
            return &picture;
    }
    return nullptr;
}

/// The kinds whose formats the gallery shows, for the kinds that share them.
MemberKind FamilyOf(MemberKind kind)
{
    switch (kind) {
    case MemberKind::Lintel: return MemberKind::Girder;
    case MemberKind::Mat:
    case MemberKind::MatFooting:
    case MemberKind::StripFooting: return MemberKind::IsolatedFooting;
    case MemberKind::BasementWall: return MemberKind::Wall;
    // Any other kind is its own family. If the table has no entry for it, its format count is 0
    // and its list stays empty.
    default: return kind;
    }
}

} // namespace

bool ScanFormatList::PopBack()
{
    if (entries_.empty())
        return false;
    entries_.pop_back();
    return true;
}

// Leaves `current` as it is, so whoever fills the list again must set it.
void ScanFormatList::Clear()
{
    while (PopBack()) {
    }
}

// Gives null for an index out of range, which covers an empty list. The pointer holds only until
// the list next changes.
const ScanFormatEntry* ScanFormatList::At(int index) const
{
    return index >= 0 && index < GetCount() ? &entries_[static_cast<size_t>(index)] : nullptr;
}

ScanFormatList& GetScanFormatList()
{
    static ScanFormatList list;
    return list;
}

// The reference can be read and assigned. The first access for a family creates its value as 0,
// and the reference stays valid when other families are added, since a map does not move its
// elements.
int& RememberedScanFormat(MemberKind kind)
{
    static std::map<MemberKind, int> remembered;
    return remembered[FamilyOf(kind)];
}

int CountScanFormats(MemberKind kind)
{
    const MemberKind family = FamilyOf(kind);
    return static_cast<int>(std::ranges::count(kFormatPictures, family, &FormatPicture::kind));
}

int& RememberedScanColour()
{
    static int colour = kDefaultScanColour;
    return colour;
}

QString ScanFormatCaption(MemberKind kind, int format)
{
    const QString title = u"일람표 형식"_s;
    switch (FamilyOf(kind)) {
    case MemberKind::IsolatedFooting: return u"%1 %2"_s.arg(title).arg(format + 1);
    case MemberKind::Wall:
        // Walls have no space before the number and footings have one: "일람표 형식1" and "일람표 형식 1".
        // The workbook test adds 1 because its constant counts from 1, so format 4 is the one
        // named "Excel Import".
        return format + 1 == kWallWorkbookFormat ? u"Excel Import"_s : u"%1%2"_s.arg(title).arg(format + 1);
    default: return u"%1 %2"_s.arg(title, u"%1"_s.arg(format + 1, 2, 10, QChar(u'0')));
    }
}

int ColourScanFormatOf(MemberKind kind)
{
    return FamilyOf(kind) == MemberKind::Wall ? kWallColourFormat : 0;
}

QPixmap DrawScanFormatPicture(MemberKind kind, int format, QSize size)
{
    const FormatPicture* picture = FindPicture(FamilyOf(kind), format);
    // An unknown format or an empty size gives a null pixmap, before any painter is opened on it.
    if (!picture || size.isEmpty())
        return {};
    QPixmap pixmap(size);
    pixmap.fill(kPaper);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    std::vector<Row> rows;
    for (const char16_t* row : picture->rows)
        rows.push_back(ParseRow(QStringView(row)));
    // The margin is taken off on every side, so a picture of 360 by 220 leaves 344 by 204 for the
    // table.
    const QRectF area = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(kPictureMargin, kPictureMargin,
                                                                     -kPictureMargin, -kPictureMargin);
    if (picture->layout == FormatLayout::Table)
        DrawTable(painter, area, rows);
    else
        DrawBoxes(painter, area, rows, picture->layout == FormatLayout::PickedBoxes);
    return pixmap;
}

void FillScanFormatList(MemberKind kind, bool firstOnly)
{
    ScanFormatList& list = GetScanFormatList();
    list.Clear();
    // Taking the minimum, not simply 1, keeps the list empty for a kind that has no formats.
    const int count = firstOnly ? std::min(CountScanFormats(kind), 1) : CountScanFormats(kind);
    for (int format = 0; format < count; ++format)
        list.Add({ScanFormatCaption(kind, format), u"1"_s, 0, DrawScanFormatPicture(kind, format)});
}

} // namespace kestrane
