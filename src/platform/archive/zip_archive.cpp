/*
 * Packs files into ZIP archives and unpacks them through libzip. Writing collects entries in
 * WriteZip, and the data is packed only when the archive is closed; ZipFolder just builds the list
 * for it. Reading goes through EntryNames, whose list has one name per entry in archive order, so
 * that a position in it is also the index by which CopyEntry opens the entry. IsSafeZipEntryName
 * guards both directions.
 */
#include "platform/archive/zip_archive.h"

#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/safe_file.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <memory>

#include <zip.h>

namespace kestrane {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

constexpr std::size_t kChunkSize = 1 << 16;

/// How much of a write passes between two reports of its progress.
constexpr double kProgressPrecision = 0.01;

/// What the library's reports of a write go to, and whether it was told to stop.
struct WriteWatch {
    // A reference, so the caller's function must live as long as the watch.
    const ZipProgress& progress;
    bool stopped = false;
};

// The library's progress callback cannot stop a write; a second callback is asked for that. The
// answer of `progress` is therefore kept in `stopped` by the one and read by the other.
void WatchWrite(zip_t* archive, WriteWatch& watch)
{
    const auto report = [](zip_t*, double done, void* state) {
        auto& watched = *static_cast<WriteWatch*>(state);
        // Once stopped, `progress` is not called again.
        watched.stopped = watched.stopped || !watched.progress(done);
    };
    const auto stop = [](zip_t*, void* state) { return static_cast<WriteWatch*>(state)->stopped ? 1 : 0; };
    // With a precision of 0.01 a write gives about a hundred reports. No function to free the
    // state is passed, since the watch belongs to WriteZip.
    zip_register_progress_callback_with_state(archive, kProgressPrecision, report, nullptr, &watch);
    zip_register_cancel_callback_with_state(archive, stop, nullptr, &watch);
}

/// Just the end record. The library deletes an archive without entries in place of writing it.
constexpr std::array<char, 22> kEmptyArchive{'P', 'K', 5, 6};

// Null when the archive cannot be opened. The deleter discards changes, so nothing is written
// unless zip_close is called.
Archive OpenArchive(const QString& path, int flags)
{
    return {zip_open(QFile::encodeName(path).constData(), flags, nullptr), zip_discard};
}

QStringList EntryNames(zip_t* archive)
{
    QStringList names;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        // The raw bytes are asked for, so that the library does not guess an encoding. A name that
        // cannot be had becomes empty, which IsSafeZipEntryName refuses.
        const QByteArray raw(zip_get_name(archive, index, ZIP_FL_ENC_RAW));
        // A new decoder for each name, so that an error in one does not count against the next.
        // hasError is meaningful only after decode.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString name = utf8.decode(raw);
        names.append(WithForwardSlashes(utf8.hasError() ? FromCp949(raw) : name));
    }
    return names;
}

/// Fails on a wrong checksum too.
bool CopyEntry(zip_t* archive, zip_uint64_t index, QIODevice& target)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0),
                                                                   zip_fclose);
    QByteArray chunk(kChunkSize, Qt::Uninitialized);
    while (entry) {
        const zip_int64_t size = zip_fread(entry.get(), chunk.data(), kChunkSize);
        // A size of 0 is the end of the entry and the only success. A negative size is a read
        // error, and a short write leaves a size above 0; both return false.
        if (size <= 0 || target.write(chunk.constData(), size) != size)
            return size == 0;
    }
    return false;
}

bool AddEntry(zip_t* archive, const ZipSource& source)
{
    if (!IsSafeZipEntryName(source.name) || !FileExists(source.path))
        return false;
    const QByteArray name = source.name.toUtf8();
    if (FolderExists(source.path))
        return zip_dir_add(archive, name.constData(), ZIP_FL_ENC_UTF_8) >= 0;
    // From offset 0 to the end of the file. The content is read when the archive is closed, so the
    // file must stay in place until then.
    zip_source_t* content = zip_source_file(archive, QFile::encodeName(source.path).constData(), 0, -1);
    if (content && zip_file_add(archive, name.constData(), content, ZIP_FL_ENC_UTF_8) >= 0)
        return true;
    // A source that was added belongs to the archive; one that was not must be freed here. Null is
    // allowed.
    zip_source_free(content);
    return false;
}

/// A link that is already in the folder could lead an entry out of it.
bool PassesThroughLink(QString path, const QString& name)
{
    // The path grows by one part at a time: for "a/b" it tests folder/a, then folder/a/b. Parts
    // that do not exist yet are no links.
    return std::ranges::any_of(name.split(u'/', Qt::SkipEmptyParts), [&path](const QString& part) {
        path += u'/' + part;
        return QFileInfo(path).isSymLink();
    });
}

bool ExtractEntry(zip_t* archive, zip_uint64_t index, const QString& path)
{
    // A trailing slash marks a folder entry, which has no content to copy.
    if (path.endsWith(u'/'))
        return EnsureFolder(path);
    // The parent is made here because an archive need not list its folders, or may list them after
    // their files.
    if (!EnsureFolder(QFileInfo(path).path()) ||
        !WriteFileSafely(path, [&](QIODevice& file) { return CopyEntry(archive, index, file); }))
        return false;
    zip_stat_t facts;
    // The time is set only if the archive holds one, and failing to set it does not fail the
    // entry.
    if (zip_stat_index(archive, index, 0, &facts) == 0 && (facts.valid & ZIP_STAT_MTIME))
        SetFileWriteTime(path, facts.mtime);
    return true;
}

} // namespace

bool IsSafeZipEntryName(const QString& name)
{
    // Backslashes are turned first, so that "..\x" is split and refused like "../x".
    const QString path = WithForwardSlashes(name);
    const bool hasDrive = path.size() > 1 && path[1] == u':';
    // ".." counts only as a whole part: "a/../b" is refused, "a..b" is not.
    return !path.isEmpty() && !path.startsWith(u'/') && !hasDrive && !path.split(u'/').contains(u"..");
}

bool WriteZip(const QString& zipPath, const QList<ZipSource>& sources, const ZipProgress& progress)
{
    if (sources.isEmpty())
        return WriteFileSafely(zipPath, QByteArrayView(kEmptyArchive.data(), kEmptyArchive.size()));
    // The watch outlives the archive, which the library may still report from as it is discarded.
    WriteWatch watch{progress};
    // ZIP_TRUNCATE ignores the entries of an older archive, whose file is replaced only when the
    // close succeeds.
    Archive archive = OpenArchive(zipPath, ZIP_CREATE | ZIP_TRUNCATE);
    const auto add = [&archive](const ZipSource& source) { return AddEntry(archive.get(), source); };
    if (archive && progress)
        WatchWrite(archive.get(), watch);
    // Closing packs and writes under a temporary name and renames; on success it also frees the archive.
    if (!archive || !std::ranges::all_of(sources, add) || zip_close(archive.get()) != 0)
        return false;
    // zip_close has already freed the handle, and the deleter would free it again. After a failed
    // close the handle is still owned and gets discarded.
    static_cast<void>(archive.release());
    return true;
}

bool ZipFolder(const QString& zipPath, const QString& folder)
{
    if (!FolderExists(folder))
        return false;
    const QDir root(QFileInfo(folder).absoluteFilePath());
    const auto kinds = QDir::AllEntries | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot;
    QList<ZipSource> sources;
    for (QDirIterator entries(root.path(), kinds, QDirIterator::Subdirectories); entries.hasNext();) {
        const QString path = entries.next();
        // The archive may lie in the folder being packed and must not pack its older self.
        if (QFileInfo(path) != QFileInfo(zipPath))
            sources.append({root.relativeFilePath(path), path});
    }
    // Sorting makes the order independent of the file system's and puts a folder before its
    // content, "a" before "a/b".
    std::ranges::sort(sources, {}, &ZipSource::name);
    return WriteZip(zipPath, sources);
}

bool ExtractZip(const QString& zipPath, const QString& folder)
{
    const Archive archive = OpenArchive(zipPath, ZIP_RDONLY);
    if (!archive)
        return false;
    const QStringList names = EntryNames(archive.get());
    const auto staysInside = [&folder](const QString& name) {
        return IsSafeZipEntryName(name) && !PassesThroughLink(folder, name);
    };
    // All names are checked before the first entry is written. A failure after this point leaves
    // the entries already unpacked in the folder.
    if (!std::ranges::all_of(names, staysInside) || !EnsureFolder(folder))
        return false;
    for (qsizetype index = 0; index < names.size(); ++index) {
        if (!ExtractEntry(archive.get(), index, folder + u'/' + names[index]))
            return false;
    }
    return true;
}

std::optional<QStringList> ListZipEntries(const QString& zipPath)
{
    const Archive archive = OpenArchive(zipPath, ZIP_RDONLY);
    // An archive without entries gives an empty list, which differs from the nothing of one that
    // cannot be opened.
    return archive ? std::optional(EntryNames(archive.get())) : std::nullopt;
}

std::optional<QByteArray> ReadZipEntry(const QString& zipPath, const QString& name)
{
    const Archive archive = OpenArchive(zipPath, ZIP_RDONLY);
    // The name must match the decoded form, with '/' and in the same case. Among duplicates the
    // first entry is taken.
    const qsizetype index = archive ? EntryNames(archive.get()).indexOf(name) : -1;
    QBuffer content;
    if (index < 0 || !content.open(QIODevice::WriteOnly) || !CopyEntry(archive.get(), index, content))
        return std::nullopt;
    return content.data();
}

} // namespace kestrane
