#include "settings/drawing/drawing_environment.h"

#include "base/messages.h"
#include "base/path_text.h"
#include "base/program_caption.h"
#include "platform/archive/zip_archive.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/prompts.h"
#include "platform/safe_file.h"
#include "platform/shell.h"
#include "platform/strings.h"
#include "platform/user_folders.h"
#include "settings/drawing/environment_paths.h"

#include <QDir>
#include <QTemporaryDir>

namespace kestrane {
namespace {

const QString kZipExtension = u"*.zip"_s;
const QString kZipName = u"KestraneEnv.zip"_s;
const QString kZipFilter = u"ZIP Files(*.ZIP)|*.ZIP||"_s;
const QString kFailedText = u"Failed."_s;

QStringList FindBarColorFiles(const QString& folder, bool descend)
{
    return FindFilesInFolder(folder, kBarColorFilePrefix.toString() + u'?', descend);
}

/// The bar-colour files and those of `names` that exist.
QStringList ListConfigFiles(std::initializer_list<QStringView> names)
{
    QStringList paths = FindBarColorFiles(GetConfigFolder(), true);
    for (const QStringView name : names) {
        if (FileExists(GetConfigPath(name)))
            paths.append(GetConfigPath(name));
    }
    return paths;
}

bool Confirm(QWidget* parent, const QString& question)
{
    return CurrentPrompts().ShowMessage({question, MessageIcon::Question, MessageButtons::YesNo,
                                         kProgramCaption, parent}) == Answer::Yes;
}

void Tell(QWidget* parent, const QString& text)
{
    CurrentPrompts().ShowMessage({text, MessageIcon::Warning, MessageButtons::Ok, kProgramCaption, parent});
}

/// Takes only the environment's own files, whatever else the archive brought. Their names may come in any
/// case.
bool CopyEnvironmentFiles(const QString& folder)
{
    QStringList names{kEnvironmentFileName.toString(), kAliasFileName.toString()};
    for (const QString& path : FindBarColorFiles(folder, false))
        names.append(kBarColorFilePrefix.toString() + path.back());
    return std::ranges::all_of(names, [&](const QString& name) {
        const std::optional<QString> source = GetTrueCasePath(folder + u'/' + name);
        return !source || CopyFileSafely(*source, GetConfigPath(name));
    });
}

} // namespace

bool DrawingEnvironment::BackupToWorkFolder() const
{
    const QString backup = workFolder + u"/cfg"_s;
    if (workFolder.isEmpty() || !EnsureFolder(backup))
        return false;
    bool copied = true;
    for (const QString& path :
         ListConfigFiles({kEnvironmentFileName, kAliasFileName, kProgramSettingsFileName}))
        copied &= CopyFileSafely(path, backup + u'/' + GetFileNamePart(path));
    return copied;
}

bool DrawingEnvironment::ExportZip(QWidget* parent) const
{
    const std::optional<QString> zipPath = BrowseSaveFile(kZipExtension, kZipName, kZipFilter, parent);
    if (!zipPath)
        return false;
    // An environment that was never changed has no file yet, and an archive without one cannot be imported.
    const bool stored = FileExists(GetConfigPath(kEnvironmentFileName)) || Save();
    QList<ZipSource> sources;
    for (const QString& path : ListConfigFiles({kEnvironmentFileName, kAliasFileName}))
        sources.append({QDir(GetConfigFolder()).relativeFilePath(path), path});
    if (!stored || !WriteZip(*zipPath, sources)) {
        Tell(parent, kFailedText);
        return false;
    }
    if (Confirm(parent, GetMessageText(Message::AskOpenExportFolder)))
        OpenWithShell(GetFolderPart(*zipPath));
    return true;
}

bool DrawingEnvironment::ImportZip(QWidget* parent)
{
    const std::optional<QString> zipPath = BrowseOpenFile(kZipExtension, kZipName, kZipFilter, parent);
    if (!zipPath)
        return false;
    const QTemporaryDir unpacked(GetTempFolder() + u"/qtvXXXXXX"_s);
    const auto holdsEnvironment = [&] {
        const auto path = GetTrueCasePath(unpacked.filePath(kEnvironmentFileName.toString()));
        return path && DrawingEnvironment().LoadFrom(*path) &&
               !FindBarColorFiles(unpacked.path(), false).isEmpty();
    };
    const bool imported = unpacked.isValid() && ExtractZip(*zipPath, unpacked.path()) && holdsEnvironment() &&
                          Confirm(parent, u"[시스템 설정] 데이터를 모두 갱신하겠습니까?"_s) &&
                          CopyEnvironmentFiles(unpacked.path());
    if (imported)
        Init();
    Tell(parent, imported ? u"[시스템 설정] 갱신에 성공했습니다."_s : kFailedText);
    return imported;
}

} // namespace kestrane
