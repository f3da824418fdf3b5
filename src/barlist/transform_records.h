/// Drawn schedules as table records of the transform file, which the drawing register reads: per table
/// its title, colour member kind, header texts and rows of cells.
#pragma once

#include "records/ent_ptr_array.h"

#include <QStringList>

#include <vector>

namespace kestrane {

struct TransformCell {
    QString text;
    /// A cell drawn as a block reference: its name, with its attributes.
    QString blockName;
    QStringList attributeTags;
    QStringList attributeValues;
};

struct TransformTableRecord {
    QString title;
    int colorMemberKind = 0;
    QStringList headers;
    std::vector<std::vector<TransformCell>> rows;
};

/// The tables among the entities of a drawn schedule, each from its marker solid to the next.
std::vector<TransformTableRecord> ReadTransformRecords(const UcEntPtrArray& ents, const QString& title,
                                                       int colorMemberKind);
/// "LK_XFORM_DATA;count", then per table a "#Table" line, its header line and its rows.
[[nodiscard]] bool WriteTransformFile(const QString& path, const std::vector<TransformTableRecord>& records);

/// The tables listed in an entity-data file (pairs of a title text and a table marker) as records of
/// the transform file at `outputPath`. False when nothing was written.
bool ExportTablesAsTransformRecords(const QString& entityDataPath, const QString& outputPath);

} // namespace kestrane
