// The slab table: the pictures of the slab types in use, then blocks of up to 63 rows, each row a slab type
// with its bars of the short and the long span.
#include "drafting/schedule_tables/member_table_maker.h"

#include "base/number_format.h"
#include "drafting/schedule_tables/slab_type_pictures.h"
#include "platform/keypad.h"
#include "platform/strings.h"
#include "schedule/member_schedules.h"
#include "settings/std_settings_db.h"

namespace kestrane {
namespace {

constexpr double kRowHeight = 400;
constexpr double kHeaderHeight = 2 * kRowHeight;
constexpr int kRowsPerBlock = 63;
constexpr double kBlockGap = 1000;
// The width of the table, the header's lines and the layers drawn in a row all follow from this
// count, which holds for one span; the table has twice as many bar columns.
constexpr int kBarColumns = SlabLetterRow::kBarsPerGroup - 1;
constexpr double kBarColumnWidth = 1400;
/// The left edges of mark, floor, type and thickness, and where the bar columns begin.
constexpr double kFixedEdges[] = {0, 1000, 2000, 2800, 3600};
constexpr double kBarsLeft = 3600;
constexpr double kTableWidth = kBarsLeft + 2 * kBarColumns * kBarColumnWidth;
/// Rounds each picture: its drawing is inserted this far right of and above the cell's lower left corner.
constexpr double kPictureScale = 0.68;
constexpr double kPictureLeftMargin = 268.95934;
constexpr double kPictureBottomMargin = 150;
constexpr double kStandardTypeA = 1;

// Measured from the table's left edge. It reads the next edge too, so the column may be 0 to 3 at
// most: column 2 gives (2000 + 2800) / 2 = 2400.
double ColumnMiddle(int column)
{
    return (kFixedEdges[column] + kFixedEdges[column + 1]) / 2;
}

// The span's enum value is the number of column groups to skip, so the order of the spans in the
// table hangs on the enum. A span of value 0 with layer 1 gives 3600 + 1.5 * 1400 = 5700.
double BarColumnMiddle(SlabSpan span, int layer)
{
    const int column = static_cast<int>(span) * kBarColumns + layer;
    return kBarsLeft + (column + 0.5) * kBarColumnWidth;
}

QString TypeText(const MbSlabType& type)
{
    if (type.letter == kDeckLetter)
        return u"DECK"_s;
    return type.letter == kRampLetter ? u"RAMP"_s : QString(QChar(type.letter));
}

} // namespace

// The size of a picture's cell with its margins, in drawing units; both are zero when the
// drawing's extents are unknown.
struct MemberTableMaker::SlabPicture {
    double width = 0;
    double height = 0;
};

// Ramps go with the reinforced slabs, since the deck letter alone decides. The pointers lead into
// the list in use, so they hold only while that list stays unchanged.
std::vector<const MbSlabType*> MemberTableMaker::ListedSlabs() const
{
    std::vector<const MbSlabType*> listed;
    const bool deck = slabKind == SlabTableKind::Deck;
    for (const MbSlabType& type : Slabs())
        if ((type.letter == kDeckLetter) == deck)
            listed.push_back(&type);
    return listed;
}

// Without a corner it only measures. Without extents it returns a zero size and inserts nothing,
// even when a corner is given.
MemberTableMaker::SlabPicture MemberTableMaker::InsertSlabTypePicture(char16_t letter, int standardType,
                                                                      const UcPoint* cellLowerLeft)
{
    const QString path = GetSupportDrawingPath(SlabTypePictureName(standardType));
    const std::optional<Extents> extents = pictureExtents ? pictureExtents(path) : std::nullopt;
    if (!extents)
        return {};
    // Extents of 6000 by 800 give a cell of about 4618 by 844: the scaled size plus a margin on
    // both sides.
    const SlabPicture picture{extents->Width() * kPictureScale + 2 * kPictureLeftMargin,
                              extents->Height() * kPictureScale + 2 * kPictureBottomMargin};
    if (!cellLowerLeft)
        return picture;
    // The drawing is inserted by its origin, which need not be its lower left corner, so the
    // scaled minimum is taken off. With a minimum y of -500 the origin lands 150 + 340 = 490 above
    // the cell's bottom.
    const UcPoint insert{cellLowerLeft->x + kPictureLeftMargin - extents->min.x * kPictureScale,
                         cellLowerLeft->y + kPictureBottomMargin - extents->min.y * kPictureScale, 0};
    AddInsert(path, SlabTypePictureName(standardType), {.point = insert, .scale = kPictureScale});
    const QString caption =
        standardType == kRampPicture ? u"\"RAMP\""_s : u"TYPE \"%1\""_s.arg(QChar(letter));
    // For a drawing that reaches below its origin this goes back down to its lower edge, then one
    // text height up.
    const UcPoint at{cellLowerLeft->x + picture.width / 2,
                     insert.y - std::abs(extents->min.y) * kPictureScale + kTextHeight * scale, 0};
    Text(caption, at, kInnerColour, static_cast<int>(Keypad::MiddleLeft));
    return picture;
}

// Returns the height of the picture strip, by which the caller lowers the rows. The picture of
// type A sets the height of the strip and the width of all cells, so measuring and drawing agree
// whichever types are in use. Deck tables have no strip.
double MemberTableMaker::DrawSlabPictures(const std::vector<const MbSlabType*>& types, const UcPoint* topLeft)
{
    if (slabKind == SlabTableKind::Deck)
        return 0;
    const SlabLetterTable& letters = settings_.slabLetters;
    const SlabPicture typeA = InsertSlabTypePicture(u'A', kStandardTypeA, nullptr);
    if (!topLeft)
        return typeA.height;
    const double bottom = topLeft->y - typeA.height;
    if (typeA.height > 0)
        AddRectangle({topLeft->x, bottom}, {topLeft->x + kTableWidth, topLeft->y}, kOuterColour);
    double x = topLeft->x;
    const auto uses = [&](auto test) { return std::ranges::any_of(types, [&](const MbSlabType* t) { return test(*t); }); };
    // The pictures follow the order of the letter table, not that of the schedule, and a row gets
    // one picture however many slabs use it.
    for (const SlabLetterRow& row : letters) {
        if (!uses([&](const MbSlabType& t) { return !t.IsDeckOrRamp() && t.GetStandardType(letters) == row.type; }))
            continue;
        const UcPoint corner{x, bottom, 0};
        InsertSlabTypePicture(row.letter, row.type, &corner);
        x += typeA.width;
    }
    // The ramp has its own picture number instead of a standard type, so it is handled apart, in
    // the cell after the last letter.
    if (uses([](const MbSlabType& t) { return t.letter == kRampLetter; })) {
        const UcPoint corner{x, bottom, 0};
        InsertSlabTypePicture(kRampLetter, kRampPicture, &corner);
    }
    return typeA.height;
}

// The header is two rows high. The fixed columns use both rows undivided; over the bar columns the
// upper row names the span and the lower one the layers.
void MemberTableMaker::DrawSlabHeader(const UcPoint& topLeft)
{
    const double left = topLeft.x;
    const double top = topLeft.y;
    const double right = left + kTableWidth;
    Line({left, top}, {right, top}, kOuterColour);
    Line({left, top - kHeaderHeight}, {right, top - kHeaderHeight}, kOuterColour);
    Line({left + kBarsLeft, top - kRowHeight}, {right, top - kRowHeight}, kOuterColour);
    for (const double x : kFixedEdges)
        Line({left + x, top}, {left + x, top - kHeaderHeight}, kOuterColour);
    for (int column = 1; column <= 2 * kBarColumns; ++column) {
        const double x = left + kBarsLeft + column * kBarColumnWidth;
        // A separator between two layers starts below the span's name; one that ends a span runs
        // the full height of the header.
        const bool spanEnd = column % kBarColumns == 0;
        Line({x, spanEnd ? top : top - kRowHeight}, {x, top - kHeaderHeight}, kOuterColour);
    }
    // The line between the two header rows, on which the captions of the fixed columns are
    // centred. The thickness has two lines of text, so they are set above and below it.
    const double middle = top - kRowHeight;
    const double textHeight = kTextHeight * scale;
    Text(u"부 호"_s, {left + ColumnMiddle(0), middle});
    Text(u"층"_s, {left + ColumnMiddle(1), middle});
    Text(u"유 형"_s, {left + ColumnMiddle(2), middle});
    Text(u"두께"_s, {left + ColumnMiddle(3), middle + textHeight / 2});
    Text(u"(mm)"_s, {left + ColumnMiddle(3), middle - 1.75 * textHeight});
    // The middle of the lower header row, 1.5 * 400 = 600 below the top.
    const double lower = top - 1.5 * kRowHeight;
    for (const SlabSpan span : {SlabSpan::Short, SlabSpan::Long}) {
        const QChar name = span == SlabSpan::Short ? u'X' : u'Y';
        for (int layer = 0; layer < kBarColumns; ++layer)
            Text(u"%1%2"_s.arg(name).arg(layer + 1), {left + BarColumnMiddle(span, layer), lower});
        const double spanMiddle = kBarsLeft + (static_cast<int>(span) + 0.5) * kBarColumns * kBarColumnWidth;
        Text(span == SlabSpan::Short ? u"단  변"_s : u"장  변"_s, {left + spanMiddle, top - kRowHeight / 2});
    }
}

// Called once the rows of a block are drawn, as its bottom is known only then. The inner
// separators start under the header, which has drawn its own; the loops leave out the outer edges,
// since the borders already cover them.
void MemberTableMaker::DrawSlabFrame(const UcPoint& topLeft, double bottom)
{
    const double left = topLeft.x;
    const double right = left + kTableWidth;
    const double headerBottom = topLeft.y - kHeaderHeight;
    Line({left, bottom}, {right, bottom}, kOuterColour);
    Line({left, topLeft.y}, {left, bottom}, kOuterColour);
    Line({right, topLeft.y}, {right, bottom}, kOuterColour);
    for (std::size_t edge = 1; edge < std::size(kFixedEdges); ++edge)
        Line({left + kFixedEdges[edge], headerBottom}, {left + kFixedEdges[edge], bottom}, kOuterColour);
    for (int column = 1; column < 2 * kBarColumns; ++column) {
        const double x = left + kBarsLeft + column * kBarColumnWidth;
        Line({x, headerBottom}, {x, bottom}, kOuterColour);
    }
}

void MemberTableMaker::DrawSlabRow(const MbSlabType& type, double left, double top)
{
    const SlabLetterTable& letters = settings_.slabLetters;
    const double y = top - kRowHeight / 2;
    Text(type.mark, {left + ColumnMiddle(0), y});
    Text(type.GetFloorText(), {left + ColumnMiddle(1), y});
    Text(TypeText(type), {left + ColumnMiddle(2), y});
    Text(FormatDouble(type.thickness), {left + ColumnMiddle(3), y});
    for (const SlabSpan span : {SlabSpan::Short, SlabSpan::Long}) {
        for (int layer = 0; layer < kBarColumns; ++layer) {
            // Layers that the slab's type does not have leave their cell empty, as do texts
            // containing "0@0"; the separators come from the frame and are drawn regardless.
            if (!type.HasBarLayer(letters, span, layer))
                continue;
            const QString text = type.GetBarText(letters, span, layer);
            if (!text.contains(u"0@0"))
                Text(text, {left + BarColumnMiddle(span, layer), y});
        }
    }
}

TableSize MemberTableMaker::SlabTable(const UcPoint* topLeft)
{
    const std::vector<const MbSlabType*> types = ListedSlabs();
    const double pictures = DrawSlabPictures(types, topLeft);
    // The height counts the rows of one block at most, as further blocks stand beside the first.
    // Ten types give (10 + 2) * 400 = 4800 plus the pictures.
    const int rows = std::min(static_cast<int>(types.size()), kRowsPerBlock);
    const TableSize size{kTableWidth, (rows + 2) * kRowHeight + pictures};
    if (!topLeft)
        return size;
    UcPoint blockTop{topLeft->x, topLeft->y - pictures, 0};
    double top = blockTop.y;
    for (std::size_t a = 0; a < types.size(); ++a) {
        // Rows 0, 63, 126 and so on open a block. The block before is closed first, while `top` is
        // still its bottom and `blockTop` its corner.
        if (a % kRowsPerBlock == 0) {
            if (a > 0) {
                DrawSlabFrame(blockTop, top);
                blockTop.x += kTableWidth + kBlockGap;
            }
            DrawSlabHeader(blockTop);
            top = blockTop.y - kHeaderHeight;
        } else {
            Line({blockTop.x, top}, {blockTop.x + kTableWidth, top}, kInnerColour);
        }
        DrawSlabRow(*types[a], blockTop.x, top);
        top -= kRowHeight;
    }
    // Without types the loop draws nothing, so the header is drawn here and `top` moved to its
    // lower edge, where the frame then closes. This matches the measured height of two rows.
    if (types.empty()) {
        DrawSlabHeader(blockTop);
        top = blockTop.y - kHeaderHeight;
    }
    // The loop closes a block only when the next one begins, so the last is closed here.
    DrawSlabFrame(blockTop, top);
    return size;
}

} // namespace kestrane
