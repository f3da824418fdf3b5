/// The three tables of a nesting project as texts: what the grids show, and so what is exported and printed.
#pragma once

#include "nesting/bar_size_table.h"
#include "nesting/project_data.h"

namespace kestrane {

struct WovResultRow {
    enum class Shade { Light, Strong, Dark };

    QStringList cells; ///< Those at the end may be missing.
    Shade shade = Shade::Light;
    int stackedLines = 0; ///< In a row of the cutting layout: how many different pieces it lists.
};

struct WovResultTable {
    struct Column {
        QString heading;
        int width = 0; ///< Pixels.
    };

    std::vector<Column> columns;
    std::vector<WovResultRow> rows;
};

/// The design bars of a sheet, or of all sheets for index 0.
WovResultTable MakeBarListTable(const WovProjectData& project, const CBarDB& sizes, int sheetIndex,
                                bool sortByMark);
/// The stock bars to order.
WovResultTable MakeOrderTable(const WovProjectData& project, const CBarDB& sizes);
/// How each stock bar is cut, and what is lost.
WovResultTable MakeLayoutTable(const WovProjectData& project);

} // namespace kestrane
