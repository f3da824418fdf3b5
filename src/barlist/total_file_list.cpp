/*
 * Keeps the list of drawings to be totalled and stores the search settings in a small versioned
 * archive. Drawings enter the list through their sheet files, by a folder search or by name, or as
 * text edited by the user. Only the folder search looks for duplicates.
 */
#include "barlist/total_file_list.h"

#include "barlist/sheet_file.h"
#include "platform/safe_file.h"
#include "platform/strings.h"
#include "records/archive.h"

#include <QDirIterator>
#include <QFileInfo>

namespace kestrane {
namespace {

const QString kHeader = u"LK_TOTAL_FILES3"_s;
// Length of the header without its version digit: the tag must match, and the rest is read as the
// version.
constexpr int kTagLength = 14;
constexpr int kVersionWithUngrouped = 2;
constexpr int kVersionWithStructure = 3;

QStringList FindFiles(const QString& folder, const QString& pattern, bool includeSubfolders)
{
    QStringList found;
    QDirIterator files(folder, {pattern}, QDir::Files,
                       includeSubfolders ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (files.hasNext())
        found << files.next();
    // The directory iterator promises no order; sorting makes the list repeatable.
    found.sort();
    return found;
}

} // namespace

bool LoadTotalFileSettings(const QString& path, TotalFileSettings& settings)
{
    ArchiveReader archive = ArchiveReader::FromFile(path);
    const QString header = archive.ReadString();
    if (!archive.IsOk() || header.left(kTagLength) != kHeader.left(kTagLength))
        return false;
    const int version = header.mid(kTagLength).toInt();
    // Reads into a copy, so a damaged file leaves the caller's settings untouched. A version 2
    // file has no structure flag, and the caller's value stays.
    TotalFileSettings read = settings;
    read.folder = archive.ReadString();
    read.includeSubfolders = archive.ReadBool();
    if (version >= kVersionWithUngrouped)
        read.includeUngrouped = archive.ReadBool();
    if (version >= kVersionWithStructure)
        read.byStructure = archive.ReadBool();
    if (!archive.IsOk())
        return false;
    settings = read;
    return true;
}

// The order of the fields must match LoadTotalFileSettings; a new field goes at the end with a
// higher version.
bool SaveTotalFileSettings(const QString& path, const TotalFileSettings& settings)
{
    ArchiveWriter archive;
    archive.WriteString(kHeader);
    archive.WriteString(settings.folder);
    archive.WriteInt(settings.includeSubfolders);
    archive.WriteInt(settings.includeUngrouped);
    archive.WriteInt(settings.byStructure);
    return WriteFileSafely(path, archive.GetBytes());
}

bool TotalFileList::HasFile(const QString& path) const
{
    return files_.contains(path, Qt::CaseInsensitive);
}

void TotalFileList::SearchFolder(const QString& folder, bool includeSubfolders)
{
    if (folder.isEmpty())
        return;
    for (const QString& sheetFile : FindFiles(folder, u"*"_s + kSheetFileExtension, includeSubfolders)) {
        // A sheet file is named after its drawing plus the extension, so cutting that off gives
        // the drawing's path.
        const QString drawing = sheetFile.chopped(kSheetFileExtension.size());
        if (!HasFile(drawing))
            files_.append(drawing);
    }
}

int TotalFileList::AddFiles(const QStringList& drawings)
{
    int excluded = 0;
    for (const QString& drawing : drawings) {
        if (QFileInfo::exists(SheetFilePathOf(drawing)))
            files_.append(drawing);
        else
            ++excluded;
    }
    return excluded;
}

// Empty text leaves the list as it is. Semicolons separate paths just like line breaks.
void TotalFileList::ReadText(const QString& text)
{
    if (text.isEmpty())
        return;
    files_.clear();
    QString joined = text;
    // Must come before the single '\n', or a '\r' would stay at the end of each path.
    joined.replace(u"\r\n"_s, u";"_s);
    joined.replace(u'\n', u';');
    for (QString part : joined.split(u';')) {
        while (part.startsWith(u' '))
            part.remove(0, 1);
        // An empty part, as after a final line break, is listed too; TotalBom::Collect skips empty
        // paths.
        files_.append(part);
    }
}

QStringList FindDrawings(const QString& folder, bool includeSubfolders)
{
    return folder.isEmpty() ? QStringList() : FindFiles(folder, u"*.dxf"_s, includeSubfolders);
}

} // namespace kestrane
