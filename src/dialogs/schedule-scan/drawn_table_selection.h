/// The user's choice of a drawn schedule, read as the plug-in recognises it.
#pragma once

#include <QString>

namespace kestrane {

class UcCadLink;
class UcGridTable;

struct DrawnTableSelection {
    bool read = false;
    /// Why nothing was read, for the user; empty when the user gave up or selected nothing.
    QString warning;
};

/// The user drags a window round the table and confirms it with Enter while it is marked. Blocks and
/// texts of many lines inside the window are not read: the user is told so, and asked whether to go on
/// without them when the rest is a table. On success `table` holds the table, else it is as it was.
DrawnTableSelection SelectDrawnTable(UcCadLink& link, UcGridTable& table);

} // namespace kestrane
