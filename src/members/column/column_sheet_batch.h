/// The column sheets of a member drawing page: a key plan of the page's columns with their rebar numbers,
/// then a sheet for each column, four to a row and eight to an A1 page, numbered in the page's order.
/// Lengths are drawing millimetres.
#pragma once

#include "model/object_lists.h"

namespace kestrane {

class RbColumnList;
class ShopDrawPage;
class UcCadLink;

/// Columns on an A1 page of sheets, and in a row.
inline constexpr int kSheetsPerRow = 4;
inline constexpr int kSheetsPerPage = 8;

/// The columns of the page that have a drawing, inside its pour area when it has one, in drawing order;
/// identical ones merged when the page merges them. Answers the count.
int BuildColumnDrawingList(RbObjectSpan objects, const ShopDrawPage& page, RbColumnList& out);
/// Whether a column of the objects has bars for the upper-dowel drawing.
bool HasUpperDowelColumns(RbObjectSpan objects);

/// Where sheet `index` of a batch stands, in sheet steps: the page, the column and the row within it.
struct SheetSlot {
    int page = 0;
    int column = 0;
    int row = 0;
};
SheetSlot GetSheetSlot(int index);

/// Draws the key plan and the sheets of the page's columns, which the page lists in drawing order. False,
/// with the drawing as it was, when nothing is left to draw, the template is unusable or the user gives up
/// the placement.
bool DrawColumnSheets(UcCadLink& link, ShopDrawPage& page);

} // namespace kestrane
