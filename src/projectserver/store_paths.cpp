#include "projectserver/store_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <climits>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace kestrane::projectserver {

namespace {

/// The signs that a folder or file name may not hold, "/" being the separator.
constexpr QStringView kForbiddenSigns = u"\\:*?\"<>|";

/// Characters that a name may not hold: control characters, and the marks, embeddings, overrides and
/// isolates that make a name read otherwise than it is stored.
struct CharRange {
    char16_t first;
    char16_t last;
};
constexpr CharRange kForbiddenRanges[] = {
    {0x0000, 0x001F}, {0x007F, 0x009F}, {0x061C, 0x061C},
    {0x200E, 0x200F}, {0x202A, 0x202E}, {0x2066, 0x2069},
};

bool IsForbiddenChar(QChar c)
{
    return kForbiddenSigns.contains(c) || std::ranges::any_of(kForbiddenRanges, [c](const CharRange& range) {
               return c.unicode() >= range.first && c.unicode() <= range.last;
           });
}

bool IsSafeName(QStringView name)
{
    if (name.isEmpty() || name == u"." || name == u".." || name.toUtf8().size() > kMaxNameBytes)
        return false;
    if (std::ranges::any_of(name, IsForbiddenChar))
        return false;
    // A name that a second decoding would turn into a step out is refused as that step.
    const QString decoded = QUrl::fromPercentEncoding(name.toUtf8());
    return decoded == name || IsSafeName(decoded);
}

bool IsWithin(const QString& root, const QString& path)
{
    return path == root || path.startsWith(root + u'/');
}

/// The canonical form of the longest part of the path that exists, with the rest appended as it stands.
QString ResolveExisting(const QString& path)
{
    QString existing = path;
    QString rest;
    while (!QFileInfo::exists(existing) && !QFileInfo(existing).isSymLink()) {
        const qsizetype slash = existing.lastIndexOf(u'/');
        if (slash <= 0)
            return {};
        rest.prepend(existing.mid(slash));
        existing.truncate(slash);
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    // A dangling link has no canonical path: it may point anywhere, so it is refused.
    return canonical.isEmpty() ? QString() : canonical + rest;
}

} // namespace

bool IsSafeRelativePath(QStringView path)
{
    if (path.isEmpty())
        return true;
    if (path.startsWith(u'/'))
        return false;
    for (const QStringView name : path.split(u'/'))
        if (!IsSafeName(name))
            return false;
    return true;
}

std::optional<QString> ResolveInFolder(const QString& root, QStringView relative)
{
    if (!IsSafeRelativePath(relative))
        return std::nullopt;
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    if (canonicalRoot.isEmpty())
        return std::nullopt;
    const QString joined =
        relative.isEmpty() ? canonicalRoot : QDir::cleanPath(canonicalRoot + u'/' + relative.toString());
    // A path that the system could not open is refused as a bad path rather than failing there.
    if (joined.toUtf8().size() >= PATH_MAX)
        return std::nullopt;
    const QString resolved = ResolveExisting(joined);
    if (resolved.isEmpty() || !IsWithin(canonicalRoot, resolved))
        return std::nullopt;
    return resolved;
}

std::optional<QString> ResolveEntryInFolder(const QString& root, QStringView relative)
{
    if (relative.isEmpty() || !IsSafeRelativePath(relative))
        return ResolveInFolder(root, relative);
    const qsizetype slash = relative.lastIndexOf(u'/');
    const std::optional<QString> folder =
        ResolveInFolder(root, slash < 0 ? QStringView() : relative.first(slash));
    if (!folder)
        return std::nullopt;
    const QString entry = *folder + u'/' + relative.sliced(slash + 1).toString();
    if (QFile::encodeName(entry).size() >= PATH_MAX)
        return std::nullopt;
    return entry;
}

bool EntryExists(const QString& path)
{
    struct stat entry {};
    return ::lstat(QFile::encodeName(path).constData(), &entry) == 0;
}

bool SameEntry(const QString& first, const QString& second)
{
    struct stat a {};
    struct stat b {};
    return ::lstat(QFile::encodeName(first).constData(), &a) == 0 &&
           ::lstat(QFile::encodeName(second).constData(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

} // namespace kestrane::projectserver
