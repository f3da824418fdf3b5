#include "projectserver/store_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace kestrane::projectserver {

namespace {

/// The signs that a folder or file name may not hold, "/" being the separator.
constexpr QStringView kForbiddenSigns = u"\\:*?\"<>|";

bool IsSafeName(QStringView name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    for (const QChar c : name)
        if (c.unicode() < 0x20 || kForbiddenSigns.contains(c))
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
    const QString resolved = ResolveExisting(joined);
    if (resolved.isEmpty() || !IsWithin(canonicalRoot, resolved))
        return std::nullopt;
    return resolved;
}

} // namespace kestrane::projectserver
