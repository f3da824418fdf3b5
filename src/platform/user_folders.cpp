/*
 * Works out the folders for settings, user data, temporary files and shipped files. The shipped
 * files are found from the path of the loaded library that holds this code, unless UseDataFolder
 * has set a process-wide override, which GetDataFolder checks first on each call.
 */
#include "platform/user_folders.h"

#include "platform/strings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <dlfcn.h>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrane {

QString GetConfigFolder()
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/Kestrane"_s;
    // The result is not checked: the path is returned even when the folder could not be created.
    QDir().mkpath(folder);
    return folder;
}

QString GetUserDataFolder()
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Kestrane"_s;
    QDir().mkpath(folder);
    return folder;
}

QString GetSitesFolder()
{
    return QDir::homePath() + u"/Kestrane"_s;
}

QString GetDocumentsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The location may be empty or name a folder that does not exist; the home folder stands in
    // then.
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

QString GetTempFolder()
{
    return QDir::tempPath();
}

QString GetPrivateFolder()
{
    const QString folder = u"%1/kestrane-%2"_s.arg(GetTempFolder(), QString::number(geteuid()));
    const QByteArray name = QFile::encodeName(folder);
    // Failure is ignored because the folder usually exists from an earlier call; the checks below
    // decide either way.
    mkdir(name.constData(), S_IRWXU);

    // The name is predictable, so what stands there may be another user's folder or link.
    struct stat facts {};
    // lstat does not follow links, so a link fails S_ISDIR even if it leads to a folder of this
    // user. Mode 0700 passes, 0750 does not.
    const bool ours = lstat(name.constData(), &facts) == 0 && S_ISDIR(facts.st_mode) &&
                      facts.st_uid == geteuid() && (facts.st_mode & (S_IRWXG | S_IRWXO)) == 0;
    return ours ? folder : QString();
}

QString GetModulePath(const void* inModule)
{
    Dl_info module{};
    Dl_info program{};
    const bool found = inModule && dladdr(inModule, &module) != 0 && module.dli_fname;
    // The loader names the program as it was typed, which need not be a usable path.
    const bool isProgram = found &&
                           dladdr(reinterpret_cast<const void*>(getauxval(AT_PHDR)), &program) != 0 &&
                           program.dli_fbase == module.dli_fbase;
    const QString path = found && !isProgram ? QFile::decodeName(module.dli_fname) : u"/proc/self/exe"_s;
    return QFileInfo(path).canonicalFilePath();
}

QString GetModuleFolder(const void* inModule)
{
    return QFileInfo(GetModulePath(inModule)).path();
}

namespace {
QString& DataFolderInUse()
{
    static QString folder;
    return folder;
}
} // namespace

QString GetDataFolder()
{
    if (const QString& chosen = DataFolderInUse(); !chosen.isEmpty())
        return chosen;
    static const char inThisLibrary = 0;
    // The address of a static object identifies the library it is linked into: a library in
    // "/opt/app/lib" gives "/opt/app/share/kestrane".
    return QDir::cleanPath(GetModuleFolder(&inThisLibrary) + u"/../share/kestrane"_s);
}

void UseDataFolder(const QString& folder)
{
    DataFolderInUse() = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
}

} // namespace kestrane
