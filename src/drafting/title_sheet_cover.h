/// The cover sheet of a set of drawings: the template LKSHEET1 placed as a block, with the project, the
/// cover's name, the revision and the date written into its title strip.
#pragma once

#include "records/ent_id.h"

#include <QDateTime>
#include <QString>

namespace kestrane {

class UcCadLink;
class UcEntList;

inline const QString kCoverSheetTemplate = QStringLiteral("LKSHEET1");
inline const QString kCoverSheetSettings = QStringLiteral("drawsheet1");

/// "Rev.09", "Rev.10".
QString FormatRevision(int revision);
/// "2024.03.05".
QString FormatCoverDate(const QDate& date);

struct CoverSheetDrawing {
    QString projectName;
    QString coverName;
    int revision = 0;
    QDateTime date = QDateTime::currentDateTime();

    /// The fields as the cover page last kept them; false, and the fields as they were, for a missing,
    /// foreign or truncated file.
    bool ReadSettings(const QString& path);
    bool WriteSettings(const QString& path) const;

    /// Both names are needed.
    bool IsValid() const { return !projectName.isEmpty() && !coverName.isEmpty(); }

    /// Writes the fields into the placeholders "$1" to "$4"; other texts stay.
    void FillTexts(UcEntList& ents) const;

    /// The user drags the cover by its lower left corner; with `group` the cover becomes one group. Its
    /// entities end on the title layer. False when cancelled or nothing could be drawn.
    bool PlaceAndDraw(UcCadLink& link, const QString& templatePath, bool group);

    /// The last entity before the cover, and the cover's group.
    UcEntId marker;
    UcEntId groupHandle;
};

/// Moves every entity drawn after `marker` to the layer of title sheets.
void MoveToTitleLayer(UcCadLink& link, UcEntId marker);

} // namespace kestrane
