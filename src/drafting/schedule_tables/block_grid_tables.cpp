// The column and girder tables: cells in block rows of a mark row, a size or floor row, a shape row and three
// bar rows, beside a header column, and blocks of four block rows side by side.
#include "drafting/schedule_tables/member_table_maker.h"

#include "drafting/sections/column_section_drawing.h"
#include "drafting/sections/girder_section_drawing.h"
#include "platform/strings.h"
#include "schedule/member_schedules.h"

namespace kestrane {
namespace {

constexpr double kHeaderWidth = 1600;
constexpr double kTextRowHeight = 400;
constexpr double kShapeRowHeight = 4000;
// The lists of edges, middles and headers below spell out three bar rows, so a change here has to
// be made there as well.
constexpr int kBarRows = 3;
// 800 for the two text rows, 4000 for the shape and 1200 for the bars make 6000.
constexpr double kBlockRowHeight = 2 * kTextRowHeight + kShapeRowHeight + kBarRows * kTextRowHeight;
constexpr int kBlockRowsPerBlock = 4;
/// A girder's section views hang this far below the top of the shape row.
constexpr double kSectionDrop = 1000;
/// Column sections are drawn at their own size, with dimensions one text height out.
constexpr double kColumnSectionScale = 1;
constexpr double kColumnDimensionFactor = 1;

/// The rows of a block row, from its top: their lower edges and the colour of the line there.
struct RowEdge {
    // Measured from the block row's top, not from the row above: 400, 800, 4800, 5200, 5600 and
    // 6000.
    double depth;
    int colour;
};

// The last edge also serves as the top line of the block row below, which draws none of its own.
constexpr RowEdge kRowEdges[] = {
    {kTextRowHeight, MemberTableMaker::kOuterColour},
    {2 * kTextRowHeight, MemberTableMaker::kOuterColour},
    {2 * kTextRowHeight + kShapeRowHeight, MemberTableMaker::kInnerColour},
    {3 * kTextRowHeight + kShapeRowHeight, MemberTableMaker::kInnerColour},
    {4 * kTextRowHeight + kShapeRowHeight, MemberTableMaker::kInnerColour},
    {kBlockRowHeight, MemberTableMaker::kOuterColour},
};

/// The middle of each row, from the block row's top.
constexpr double kRowMiddles[] = {
    kTextRowHeight / 2,
    1.5 * kTextRowHeight,
    2 * kTextRowHeight + kShapeRowHeight / 2,
    2.5 * kTextRowHeight + kShapeRowHeight,
    3.5 * kTextRowHeight + kShapeRowHeight,
    4.5 * kTextRowHeight + kShapeRowHeight,
};

struct HeaderText {
    const char16_t* text;
    int colour;
};

} // namespace

// What differs between the column and the girder table; BlockGridTable does the rest for both.
struct MemberTableMaker::GridLayout {
    int cellsPerRow = 0;
    double cellWidth = 0;
    // One header for each entry of `kRowMiddles`, in the same order, since both are read with one
    // index.
    std::array<HeaderText, std::size(kRowMiddles)> headers;
    /// Draws type `index` into the cell whose top middle is given.
    std::function<void(int index, const UcPoint& topMiddle)> drawCell;

    // Both tables come out equally wide: 1600 + 6 * 5280 and 1600 + 4 * 7920 are each 33280.
    double TableWidth() const { return kHeaderWidth + cellsPerRow * cellWidth; }
    int CellsPerBlock() const { return cellsPerRow * kBlockRowsPerBlock; }
};

// Without a corner it only measures and draws nothing. The size is that of one block, also when
// further blocks are drawn to its right.
TableSize MemberTableMaker::BlockGridTable(const GridLayout& layout, int count, const UcPoint* topLeft)
{
    const TableSize size{layout.TableWidth(), kBlockRowsPerBlock * kBlockRowHeight};
    if (!topLeft)
        return size;
    // A block that is not full is filled with empty cells.
    const int cells = std::max(count, layout.CellsPerBlock());
    for (int a = 0; a < cells; ++a) {
        // Types run along a block row, then down, then into the next block. With six cells to a
        // row, index 31 falls in block 1, since 31 / 24 = 1, in block row 5 % 4 = 1 and in column
        // 31 % 6 = 1.
        const int block = a / layout.CellsPerBlock();
        const int blockRow = (a / layout.cellsPerRow) % kBlockRowsPerBlock;
        const int column = a % layout.cellsPerRow;
        // Neighbouring blocks stand one cell width apart.
        const double left = topLeft->x + block * (size.width + layout.cellWidth);
        const double right = left + size.width;
        const double top = topLeft->y - blockRow * kBlockRowHeight;
        // The first cell of a block row draws the frame and headers for the whole row, so a row
        // with a single type is still framed to its full width.
        if (column == 0) {
            if (blockRow == 0)
                Line({left, top}, {right, top}, kOuterColour);
            for (const RowEdge& edge : kRowEdges)
                Line({left, top - edge.depth}, {right, top - edge.depth}, edge.colour);
            Line({left, top}, {left, top - kBlockRowHeight}, kOuterColour);
            // Six cells need seven lines, from the header column's right edge to the table's right
            // edge.
            for (int edge = 0; edge <= layout.cellsPerRow; ++edge) {
                const double x = left + kHeaderWidth + edge * layout.cellWidth;
                Line({x, top}, {x, top - kBlockRowHeight}, kOuterColour);
            }
            for (std::size_t row = 0; row < std::size(kRowMiddles); ++row) {
                const HeaderText& header = layout.headers[row];
                Text(QString::fromUtf16(header.text), {left + kHeaderWidth / 2, top - kRowMiddles[row]},
                     header.colour);
            }
        }
        // Cells past the last type stay empty; `drawCell` would index beyond the list there.
        if (a < count)
            layout.drawCell(a, {left + kHeaderWidth + (column + 0.5) * layout.cellWidth, top});
    }
    return size;
}

TableSize MemberTableMaker::ColumnTable(const UcPoint* topLeft)
{
    const MbColumnList& list = Columns();
    // `drawCell` captures by reference, which holds because BlockGridTable calls it before this
    // method returns. The layout must not be kept for later.
    GridLayout layout{
        .cellsPerRow = 6,
        .cellWidth = 5280,
        .headers = {{{u"부   호", kInnerColour},
                     {u"층   별", kInnerColour},
                     {u"형   태", kOuterColour},
                     {u"주   근", kOuterColour},
                     {u"대근(중앙부)", kOuterColour},
                     {u"대근(단부)", kOuterColour}}},
        .drawCell =
            [&](int index, const UcPoint& top) {
                const MbColumnType& type = list[index];
                Text(type.mark, {top.x, top.y - kRowMiddles[0]});
                Text(type.GetFloorText(), {top.x, top.y - kRowMiddles[1]});
                DrawColumnSectionWithDimensions(*this, *drawing_, type, {top.x, top.y - kRowMiddles[2]},
                                                kColumnDimensionFactor, kColumnSectionScale);
                // The section is drawn into this same maker and may leave another layer set, so
                // the table's layer is restored before the texts that follow.
                UseTableLayer();
                Text(type.GetMainBarText(), {top.x, top.y - kRowMiddles[3]});
                Text(type.GetHoopText(HoopTextMode::Middle), {top.x, top.y - kRowMiddles[4]});
                // Without an end spacing the last row stays blank, though its header is still
                // written.
                if (type.hoopEndSpacing > 0)
                    Text(type.GetHoopText(HoopTextMode::Ends), {top.x, top.y - kRowMiddles[5]});
            },
    };
    return BlockGridTable(layout, list.GetCount(), topLeft);
}

TableSize MemberTableMaker::GirderTable(const UcPoint* topLeft)
{
    // Gives the lintels when `kind_` says so, which is why Measure and Fill set `kind_` before
    // they come here.
    const MbGirderList& list = Girders();
    constexpr double kCellWidth = 7920;
    GridLayout layout{
        .cellsPerRow = 4,
        .cellWidth = kCellWidth,
        .headers = {{{u"부   호", kInnerColour},
                     {u"크   기", kInnerColour},
                     {u"형   태", kOuterColour},
                     {u"상부근", kOuterColour},
                     {u"하부근", kOuterColour},
                     {u"늑   근", kOuterColour}}},
        .drawCell =
            [&](int index, const UcPoint& top) {
                const MbGirderType& type = list[index];
                // Both texts are filled in by one call, so a '%' followed by a digit in the floor
                // text is not taken for a place to fill.
                Text(u"%1 %2"_s.arg(type.GetFloorText(), type.mark), {top.x, top.y - kRowMiddles[0]});
                Text(type.GetSizeText(), {top.x, top.y - kRowMiddles[1]});
                const int sections = type.GetPositionCount();
                // The positions share the cell evenly. Three of them get 2640 each and stand at
                // -2640, 0 and +2640 from the cell's middle.
                const double width = kCellWidth / sections;
                for (int section = 0; section < sections; ++section) {
                    const double x = top.x - kCellWidth / 2 + (section + 0.5) * width;
                    // The view hangs from 800 + 1000 = 1800 below the block row's top, whatever
                    // the girder's depth.
                    DrawGirderTypeSection(*this, *drawing_, type,
                                          {x, top.y - 2 * kTextRowHeight - kSectionDrop, 0}, section);
                    // Needed in each round, since the next section is drawn after these texts and
                    // may change the layer again.
                    UseTableLayer();
                    Text(type.GetMainBarText(*drawing_, section, GirderFace::Top), {x, top.y - kRowMiddles[3]});
                    Text(type.GetMainBarText(*drawing_, section, GirderFace::Bottom),
                         {x, top.y - kRowMiddles[4]});
                    Text(type.GetStirrupText(*drawing_, section), {x, top.y - kRowMiddles[5]});
                }
            },
    };
    return BlockGridTable(layout, list.GetCount(), topLeft);
}

} // namespace kestrane
