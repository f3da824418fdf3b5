/// Recognises columns in a selection of drawn lines, polylines and mark texts. Millimetres.
///
/// With a template column of no name every mark text that holds a column keyword takes the nearest closed
/// outline round it; with a name every closed outline found becomes a column of that name.
#pragma once

#include "members/column/outline_entities.h"
#include "members/column/qo_column.h"
#include "model/object_lists.h"
#include "model/member_scan_report.h"
#include "settings/member_scan_options.h"

#include <memory>
#include <vector>

namespace kestrane {

class UcCadLink;

/// Kept sorted by name.
using QoColumnList = std::vector<std::unique_ptr<QoColumn>>;

/// Puts the column before the first of a greater name, after all of the same name.
void InsertColumnByName(QoColumnList& list, std::unique_ptr<QoColumn> column);

class ColumnScanner {
public:
    /// The options of the current building's columns.
    ColumnScanner();

    MemberScanOptions options;
    /// The base point of the member editor: drawing coordinates less this are those of the members.
    UcPoint offset;
    /// The check of a named scan's columns against the schedule: 0 none, else with their sizes.
    int sizeCheck = 1;

    /// Asks the user for the entities and scans them; answers the number of columns in `out`.
    int ScanSelection(UcCadLink& link, const QoColumn& templateColumn, QoColumnList& out,
                      const MemberList& existing);
    /// The same for entities already read.
    int ScanEntities(UcEntList selected, const QoColumn& templateColumn, QoColumnList& out,
                     const MemberList& existing);

    /// Every edge between consecutive points no shorter than the minimum size and no longer than the
    /// maximum.
    bool CheckEdgeLengths(PointSpan points) const;
    /// A round column drawn as a polygon of many short edges: its diameter within the sizes.
    bool CheckRoundSize(const UcPoint& centre, PointSpan points) const;

private:
    struct Outline;
    struct Scan;

    std::vector<Outline> TraceOutlines(const OutlineEntityList& lines) const;
    /// Why the outline cannot be a column of the scan; nothing when it can.
    std::optional<ScanRefusal> Refuse(const Outline& outline, const Scan& scan) const;
    bool IsNearerToLaterMark(const Outline& outline, const UcPoint& centre, const Scan& scan) const;
    bool FindOutlineNearMark(QoColumn& column, const UcEnt& mark, Scan& scan) const;
    bool FindOutlineAround(QoColumn& column, Scan& scan) const;
    void ScanMarks(std::span<const UcEnt> marks, const QoColumn& working, Scan& scan,
                   QoColumnList& out) const;
    void ScanNamed(const QoColumn& working, Scan& scan, QoColumnList& out) const;
    static void ReportUnused(const UcEnt& mark, ScanRefusal why, Scan& scan);
    static void Keep(std::unique_ptr<QoColumn> column, Scan& scan, QoColumnList& out);
};

} // namespace kestrane
