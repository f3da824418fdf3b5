/// Having the plug-in recognise a drawn table, and fetching it.
#pragma once

#include "cadlink/point_input.h"
#include "cadlink/read_options.h"

namespace kestrane {

class UcGridTable;

struct TableRequest {
    /// Two corners; without them the user is asked.
    std::optional<LineSegment> window{};
    EntKinds kinds{EntKind::Line,  EntKind::LwPolyline, EntKind::Polyline, EntKind::Circle, EntKind::Insert,
                   EntKind::Hatch, EntKind::Dimension,  EntKind::Text,     EntKind::MText};
    std::optional<int> snap = kSnapEndAndNode;
    /// Unless 0, only lines of this colour count.
    int lineColor = 0;
};

struct TableRecognition {
    /// The corners, when there was a table between them.
    std::optional<LineSegment> window;
    // What lay in the window and could not be used.
    int blockCount = 0;
    int mtextCount = 0;
};

/// Nothing when the user gives no window.
std::optional<TableRecognition> RecognizeTable(UcCadLink& link, const TableRequest& request = {});

/// The plug-in hands it over once. On failure `table` is as it was.
bool ReadRecognizedTable(UcCadLink& link, UcGridTable& table);

} // namespace kestrane
