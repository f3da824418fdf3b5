/// The bar schedules of one drawing as the take-off reads them, and the take-off table file (".rbf")
/// in which the plug-in and the main program hand them over.
#pragma once

#include "records/ent_data_list.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace kestrane {

class UcTextFile;

/// What the take-off file is called: the drawing's full path followed by this.
inline const QString kTakeoffFileSuffix = QStringLiteral(".rbf");
inline const QString kTakeoffFileMark = QStringLiteral("LK_XFORM_DATA");
/// The info file of a site's folder: its take-off format and company code. A drawing below it is a site's.
inline const QString kSiteInfoFileName = QStringLiteral("Kestrane.info");
/// A schedule holds at most so many columns.
inline constexpr int kTakeoffColumns = 8;

struct TakeoffTableRow {
    /// One text per column read; a cell of one block reference carries the block name.
    QStringList cells;
    /// The attributes of such block references, in column order.
    QStringList tags;
    QStringList values;
    /// The drawing of the shape column's cell about the cell's middle.
    UcEntDataList shape;
};

struct TakeoffTable {
    std::vector<TakeoffTableRow> rows;
    int number = 0;
    QString name;
    QStringList header = QStringList(kTakeoffColumns, QString());
};

using TakeoffTableList = std::vector<std::unique_ptr<TakeoffTable>>;

/// Of the forms that a name takes in the file: no apostrophe, caret or double quote.
QString CleanTakeoffTableName(QString name);

/// The count, then the items on one line parted by ';'. A ';' or line break in an item becomes a blank,
/// so that the reader finds the items that were written.
void WriteTextList(UcTextFile& file, const QStringList& items);
void WriteTakeoffTable(UcTextFile& file, TakeoffTable& table);
/// False when the file could not be stored; an older one is then as it was.
[[nodiscard]] bool WriteTakeoffTableFile(TakeoffTableList& tables, const QString& path);

} // namespace kestrane
