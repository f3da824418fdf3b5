/// Finds the bar schedules that are drawn with lines, texts and block references, and reads each into a
/// take-off table: tables in block references on "NX_TABLE" layers, tables marked by "kp-" blocks, and
/// tables drawn on one layer with their titles on another.
#pragma once

#include "plugin/cad/ids.h"
#include "records/takeoff_table.h"

#include <optional>

namespace kestrane {

struct UserInput;

/// What a schedule's column heading names.
enum class ScheduleHeader {
    Other = -1,
    Mark = 0,
    Size,
    Shape,
    Count,
    Length,
    TotalLength,
    Weight,
    Member,
    TypeNumber
};
ScheduleHeader ClassifyScheduleHeader(const QString& text);

/// How a table's cells are taken.
enum class ScheduleReading { KeepShapes = 0, BlockNames = 1 };

class ScheduleTableReader {
public:
    explicit ScheduleTableReader(UserInput& input) : input_(input) {}

    /// Both corners inside the view; else the user is told to zoom out, and false.
    bool CheckZoomAll(const UcPoint& corner, const UcPoint& opposite) const;
    /// The text height of the header; 0 when no table was read.
    double ReadScheduleTable(TakeoffTable& table, IdSpan ids, const UcPoint& corner, const UcPoint& opposite,
                             ScheduleReading mode) const;

    /// Without entities, those of the whole drawing. Each answers the number of tables in the list.
    int CollectNxTables(TakeoffTableList& tables, std::optional<IdSpan> entities) const;
    /// Nothing when the view does not show a whole table.
    std::optional<int> CollectMarkerTables(TakeoffTableList& tables, std::optional<IdSpan> entities) const;
    bool CollectLayerTables(TakeoffTableList& tables, const QString& tableLayer, const QString& titleLayer,
                            double tolerance, std::optional<IdSpan> entities) const;

    QString FindTableTitle(const UcPoint& corner, double size, const QString& layer) const;

private:
    ObjectIds EntitiesOfKind(std::optional<IdSpan> entities, EntKind kind) const;

    UserInput& input_;
};

} // namespace kestrane
