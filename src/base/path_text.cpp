/*
 * Cuts paths at their last separator and tests names by character rules alone. The file title and
 * extension both build on `GetFileNamePart`, and `IsUsableFolderName` adds its stricter rules to
 * those of `IsValidFileName`.
 */
#include "base/path_text.h"

#include "base/text.h"

namespace kestrane {
namespace {

constexpr QStringView kForbiddenInFileNames = u"\\/:*?\"<>|";

bool IsRoot(QStringView folder, QChar separator)
{
    if (folder.isEmpty())
        return separator == u'/';
    return folder.size() == 2 && folder[1] == u':' && (separator == u'/' || separator == u'\\');
}

} // namespace

QString GetFolderPart(const QString& path, QChar separator)
{
    const qsizetype at = path.lastIndexOf(separator);
    if (at < 0)
        return {};
    // "/usr" leaves an empty folder and "C:/plans" leaves "C:"; both keep the separator, since
    // "C:" alone means the drive's current folder.
    return path.first(IsRoot(QStringView(path).first(at), separator) ? at + 1 : at);
}

QString GetFileNamePart(const QString& path, QChar separator)
{
    return GetStringPart(path, kFromEnd, separator, TextSide::AfterOrWhole);
}

QString GetFileTitle(const QString& path, bool keepExtension, QChar separator)
{
    const QString name = GetFileNamePart(path, separator);
    // Only the last point counts: "plan.v2.txt" gives "plan.v2", and ".txt" gives an empty title.
    return keepExtension ? name : GetStringPart(name, kFromEnd, u'.', TextSide::Before);
}

QString GetFileExtension(const QString& path)
{
    // Paths in stored files may come from a system that writes backslashes.
    const QString name = GetFileNamePart(GetFileNamePart(path), u'\\');
    const qsizetype point = name.lastIndexOf(u'.');
    return point < 0 ? QString() : name.sliced(point);
}

QString RemoveTrailingChar(const QString& path, QChar character)
{
    return path.endsWith(character) ? path.chopped(1) : path;
}

bool IsValidFileName(QStringView text)
{
    // An empty text passes, so a caller that needs a name tests for that itself.
    return std::ranges::none_of(text, [](QChar c) { return kForbiddenInFileNames.contains(c); });
}

bool IsUsableFolderName(QStringView name)
{
    return !name.isEmpty() && name.trimmed() == name && name != u"." && name != u".." && IsValidFileName(name) &&
           !name.contains(u'/') && !name.contains(u'\\') &&
           std::ranges::none_of(name, [](QChar c) { return c.unicode() < 0x20; });
}

} // namespace kestrane
