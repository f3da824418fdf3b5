/// The bar-list text files: the sheet file beside a drawing (its path with ".rbs"), which the drawing
/// register and the totals read, and the nesting file that the nesting program reads. Code page 949,
/// CR LF, ";" after every field; lengths in millimetres, weights in kilograms.
#pragma once

#include "barlist/bar_list.h"

#include <QStringList>

namespace kestrane {

inline const QString kSheetFileExtension = QStringLiteral(".rbs");
inline const QString kNestingFileName = QStringLiteral("Mollivar.dat");
inline constexpr int kBarRowFields = 11;
/// The fields of a nesting row.
inline constexpr int kNestingRowFields = 8;

/// The eleven fields of one item's row. A field never holds ";" or a line break.
QStringList FormatBarRow(const UcBarList& list, const UcRebar& item, int setCount, int sheetPrefix);
/// A text fit for a field.
QString CleanFieldText(QString text);

/// One sheet per list, in array order. False when the file cannot be written; the old file is then
/// as it was.
[[nodiscard]] bool WriteSheetFile(std::span<const UcBarList* const> lists, const QString& path);
[[nodiscard]] bool WriteNestingFile(std::span<const UcBarList* const> lists, const QString& path);

/// The quantity file of a drawing: plan.dxf gives plan.dxf.rbs.
QString SheetFilePathOf(const QString& drawingPath);

} // namespace kestrane
