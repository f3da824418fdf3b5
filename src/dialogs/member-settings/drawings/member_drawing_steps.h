/// What the member drawings page does in the drawing, in the host's command context: a drawing cut out
/// of a region that the user picks, and a whole drawn girder schedule cut into one drawing per girder.
#pragma once

#include "geometry/extents.h"
#include "records/ent_id.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kestrane {

class MemberDrawingFolder;
class UcCadLink;

/// A region of the drawing that the user has picked, marked by a temporary rectangle, with copies of what
/// lies inside it after the rectangle.
struct PickedRegion {
    UcEntId marker;
    UcPoint lowerLeft;
    QString mark;
};

/// Asks for the corners and the mark text. Nothing when the user gives up, and then nothing is left.
std::optional<PickedRegion> PickDrawingRegion(UcCadLink& link);
/// Writes the copies into the folder's drawing `title`, which replaces an older one only once written,
/// and takes the copies out of the drawing again; the rectangle stays as a record of what was taken.
bool WriteRegionDrawing(UcCadLink& link, const PickedRegion& region, const MemberDrawingFolder& folder,
                        const QString& title);
/// Erases the copies and the rectangle.
void DiscardRegion(UcCadLink& link, const PickedRegion& region);

/// One girder of a drawn schedule: its title "floors_mark" and its cells in the drawing.
struct ScheduleCut {
    QString title;
    Extents region;
};

struct CutReport {
    int written = 0;
    /// Titles that cannot name a file, and drawings that could not be written.
    QStringList refused;
};

/// One drawing for each girder, in order, with a step of progress each; a cancel ends the loop.
CutReport CutScheduleIntoDrawings(UcCadLink& link, const std::vector<ScheduleCut>& cuts,
                                  const MemberDrawingFolder& folder);

} // namespace kestrane
