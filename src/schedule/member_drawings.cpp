/*
 * Keeps a folder of drawing files, each named by its floors and mark, and moves files into it from
 * a scratch folder or an unpacked archive. PathOf is the gate: Rename and Replace take their
 * target from it, so a title that is no plain file name ends there. New drawings are written to
 * the path from ScratchPathFor and then handed to Replace, which Import uses for each unpacked
 * file too.
 */
#include "schedule/member_drawings.h"

#include "platform/archive/zip_archive.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "settings/floor_text.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>

namespace kestrane {
namespace {

const QString kDrawingSubFolder = u"/mbf/GIRDER"_s;
const QString kImportSubFolder = u"/mbf/zip"_s;
/// Hidden from the folder's list of drawings, which looks only at its own files.
const QString kScratchSubFolder = u"/.writing"_s;
constexpr QChar kTitleSeparator = u'_';

QString DrawingPattern()
{
    return u'*' + kMemberDrawingExtension;
}

/// Replaces `to` at once, on every system; the old file stays when the move fails.
bool MoveOver(const QString& from, const QString& to)
{
    // Unlike QFile::rename, this replaces an existing target. A rename does not copy between file
    // systems, which is why the scratch folder lies inside the drawings folder.
    std::error_code failure;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(),
                            failure);
    return !failure;
}

bool IsDrawingFile(const QFileInfo& file)
{
    // isFile follows links, so links need their own test; neither Find nor Import takes one.
    return file.isFile() && !file.isSymLink() &&
           file.fileName().endsWith(kMemberDrawingExtension, Qt::CaseInsensitive);
}

} // namespace

QString GetMemberDrawingFolder(const QString& buildingFolder)
{
    return buildingFolder + kDrawingSubFolder;
}

QString GetMemberDrawingImportFolder(const QString& buildingFolder)
{
    return buildingFolder + kImportSubFolder;
}

MemberDrawingTitle SplitMemberDrawingTitle(const QString& title)
{
    // Splits at the first "_", so a mark may hold more of them: "1F_G_1" gives "1F" and "G_1".
    const qsizetype separator = title.indexOf(kTitleSeparator);
    if (separator < 0)
        return {title, {}};
    return {title.left(separator), title.mid(separator + 1)};
}

QString MakeMemberDrawingTitle(const QString& floors, const QString& mark)
{
    return floors + kTitleSeparator + mark;
}

bool IsPlainFileTitle(const QString& title)
{
    // The leading dot also rules out hidden names, among them that of the scratch folder.
    if (title.isEmpty() || title == u"." || title == u".." || title.startsWith(u'.'))
        return false;
    return std::ranges::none_of(title, [](QChar c) {
        return c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control;
    });
}

DrawingNameCheck CheckMemberDrawingName(const QString& title)
{
    if (!title.contains(kTitleSeparator))
        return DrawingNameCheck::NoSeparator;
    if (!FloorCodesValid(ParseFloorList(SplitMemberDrawingTitle(title).floors)))
        return DrawingNameCheck::BadFloors;
    return IsPlainFileTitle(title) ? DrawingNameCheck::Ok : DrawingNameCheck::NotAFileName;
}

MemberDrawingFolder::MemberDrawingFolder(QString folder) : folder_(std::move(folder)) {}

bool MemberDrawingFolder::Ensure() const
{
    return EnsureFolder(folder_);
}

QStringList MemberDrawingFolder::Find() const
{
    QStringList found = FindFilesInFolder(folder_, DrawingPattern());
    found.removeIf([](const QString& path) { return !IsDrawingFile(QFileInfo(path)); });
    return found;
}

std::optional<QString> MemberDrawingFolder::PathOf(const QString& title) const
{
    if (!IsPlainFileTitle(title))
        return std::nullopt;
    return folder_ + u'/' + title + kMemberDrawingExtension;
}

bool MemberDrawingFolder::Rename(const QString& path, const QString& newTitle) const
{
    const std::optional<QString> target = PathOf(newTitle);
    // An existing target is refused here, in contrast to Replace, and the source must lie in this
    // folder.
    if (!target || FileExists(*target) || !IsInsideFolder(path, folder_))
        return false;
    return QFile::rename(path, *target);
}

bool MemberDrawingFolder::Replace(const QString& title, const QString& written) const
{
    const std::optional<QString> target = PathOf(title);
    if (!target || !FileExists(written))
        return false;
    return MoveOver(written, *target);
}

std::optional<QString> MemberDrawingFolder::ScratchPathFor(const QString& title) const
{
    const QString scratch = folder_ + kScratchSubFolder;
    if (!IsPlainFileTitle(title) || !EnsureFolder(scratch))
        return std::nullopt;
    return scratch + u'/' + title + kMemberDrawingExtension;
}

bool MemberDrawingFolder::Export(const QStringList& paths, const QString& zipPath) const
{
    QList<ZipSource> sources;
    for (const QString& path : paths)
        sources.append({QFileInfo(path).fileName(), path});
    return WriteZip(zipPath, sources);
}

std::optional<int> MemberDrawingFolder::Import(const QString& zipPath, const QString& importFolder) const
{
    // The order matters: the folder is emptied before unpacking, so that drawings left from an
    // earlier import are not moved in with the new ones.
    if (!EnsureFolder(importFolder) || !EmptyFolder(importFolder) || !ExtractZip(zipPath, importFolder) ||
        !Ensure())
        return std::nullopt;
    int moved = 0;
    for (const QString& path : FindFilesInFolder(importFolder, DrawingPattern())) {
        const QFileInfo file(path);
        // The title loses only its last suffix, and Replace adds the standard one: "1F_G1.5.DXF"
        // arrives as "1F_G1.5.dxf". A file that cannot be moved is not counted and does not stop
        // the others.
        if (IsDrawingFile(file) && Replace(file.completeBaseName(), path))
            ++moved;
    }
    return moved;
}

} // namespace kestrane
