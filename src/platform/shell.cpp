/*
 * Opens files and addresses through a replaceable opener, starts programs and finds the folder
 * behind a shortcut. RunElevated picks a verb for ShellExecuteVerb, which starts executable files
 * itself and hands others to OpenWithShell if the verb is Open. The opener is one static object
 * shared by the whole process and is looked up on each call.
 */
#include "platform/shell.h"

#include "platform/processes.h"
#include "platform/safe_file.h"
#include "platform/strings.h"
#include "platform/system_info.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace kestrane {

namespace {

DesktopOpener& InstalledOpener()
{
    static DesktopOpener opener;
    return opener;
}

bool OpenWithDesktop(const QUrl& url)
{
    const DesktopOpener& opener = InstalledOpener();
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

} // namespace

DesktopOpener ReplaceDesktopOpener(DesktopOpener opener)
{
    return std::exchange(InstalledOpener(), std::move(opener));
}

bool OpenWithShell(const QString& pathOrAddress)
{
    const QFileInfo file(pathOrAddress);
    if (file.exists())
        return OpenWithDesktop(QUrl::fromLocalFile(file.absoluteFilePath()));
    const QUrl address(pathOrAddress.startsWith(u"www.") ? u"http://"_s + pathOrAddress : pathOrAddress);
    return address.isValid() && !address.isRelative() && OpenWithDesktop(address);
}

bool ShellExecuteVerb(const QString& file, const QStringList& parameters, ShellVerb verb)
{
    const QFileInfo target(file);
    // Folders can carry the execute bit too, hence the isFile test. Parameters are dropped when a
    // document is opened.
    if (!target.isFile() || !target.isExecutable())
        return verb == ShellVerb::Open && OpenWithShell(file);
    if (verb == ShellVerb::RunAs)
        return StartProgram(u"pkexec"_s, QStringList{target.absoluteFilePath()} + parameters);
    return StartProgram(target.absoluteFilePath(), parameters);
}

bool RunElevated(const QString& file, const QStringList& parameters)
{
    // None (0) and Xp (5) lead to a plain start, Seven and later to RunAs.
    const bool guarded = GetWindowsVersionClass() > WindowsVersionClass::Xp;
    return ShellExecuteVerb(file, parameters, guarded ? ShellVerb::RunAs : ShellVerb::Open);
}

std::optional<QString> ResolveShortcutFolder(const QString& shortcut)
{
    constexpr QByteArrayView kWorkingFolderKey = "Path=";
    if (shortcut.endsWith(u".desktop")) {
        for (const QByteArray& line : ReadWholeFile(shortcut).value_or(QByteArray()).split('\n')) {
            if (line.startsWith(kWorkingFolderKey))
                return QString::fromUtf8(line.sliced(kWorkingFolderKey.size())).trimmed();
        }
        return std::nullopt;
    }
    const QFileInfo link(shortcut);
    if (!link.isSymLink() || !link.exists())
        return std::nullopt;
    // A link to a file gives the folder that holds its target, not the folder of the link.
    return link.isDir() ? link.canonicalFilePath() : link.canonicalPath();
}

} // namespace kestrane
