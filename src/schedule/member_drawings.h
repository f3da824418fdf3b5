/// The member-list drawings of a building: one small drawing for each girder type, cut out of a drawn
/// schedule, kept in the building's folder "mbf/GIRDER" under the name "floors_mark". The girder rebar
/// drawings insert them as the types' schedule pictures; "All_TITLE" is their title picture.
///
/// Every name that reaches a path here, whether typed, read from the drawing or taken from an archive,
/// is checked to be a plain file name, so nothing is ever written outside the drawings folder.
#pragma once

#include "platform/strings.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kestrane {

/// The one extension of member drawings.
inline const QString kMemberDrawingExtension = u".dxf"_s;
/// The title of the title picture, and its mark.
inline const QString kTitleDrawingName = u"All_TITLE"_s;
inline const QString kTitleMark = u"TITLE"_s;

/// Below a building's data folder.
QString GetMemberDrawingFolder(const QString& buildingFolder);
/// Where an archive is unpacked before its drawings move in; emptied before each import.
QString GetMemberDrawingImportFolder(const QString& buildingFolder);

/// The two parts of a drawing's title "floors_mark"; without a "_" the whole title is the floors.
struct MemberDrawingTitle {
    QString floors;
    QString mark;
};
MemberDrawingTitle SplitMemberDrawingTitle(const QString& title);
/// "floors_mark" of a type's floor text and mark.
QString MakeMemberDrawingTitle(const QString& floors, const QString& mark);

/// Why a name cannot be a drawing's.
enum class DrawingNameCheck {
    Ok,
    NoSeparator, ///< The name has no "_" between floors and mark.
    BadFloors,   ///< The floors do not read as a floor list.
    NotAFileName, ///< It would leave the folder, or is no name a file can have.
};

/// Whether `title` can name a drawing of the folder as the user types it.
DrawingNameCheck CheckMemberDrawingName(const QString& title);
/// Whether `title` is a plain file name: not empty, no separator, no "." or "..", no control character.
bool IsPlainFileTitle(const QString& title);

/// The drawings of one folder, in the order in which the folder lists them.
class MemberDrawingFolder {
public:
    explicit MemberDrawingFolder(QString folder);

    const QString& Path() const { return folder_; }
    /// Creates the folder when it is missing; false when it cannot be made.
    bool Ensure() const;
    /// Full paths of the drawings directly in the folder.
    QStringList Find() const;
    /// The path of a plain title in the folder; nothing for any other.
    std::optional<QString> PathOf(const QString& title) const;

    /// Renames a drawing of the folder; false when the target exists or the move fails.
    bool Rename(const QString& path, const QString& newTitle) const;
    /// Puts a finished drawing at `title`, replacing an older one only now that the new one exists.
    bool Replace(const QString& title, const QString& written) const;
    /// Where a drawing of a plain title is written before `Replace` puts it in place.
    std::optional<QString> ScratchPathFor(const QString& title) const;

    /// Writes the drawings into an archive under their file names alone.
    bool Export(const QStringList& paths, const QString& zipPath) const;
    /// Unpacks the archive into `importFolder`, emptied first, and moves its drawings in, each replacing
    /// one of the same name. An archive that cannot be read, or whose entries would leave the import
    /// folder, imports nothing. The number of drawings moved in; nothing when the archive was refused.
    std::optional<int> Import(const QString& zipPath, const QString& importFolder) const;

private:
    QString folder_;
};

} // namespace kestrane
