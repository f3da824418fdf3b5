// The program's updates from the server's patch folder: the list, the signed package, its installer, and the
// launcher that works on the drawing host's side.
#include "core/app_core.h"

#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/host_requests.h"
#include "core/progress_displays.h"
#include "core/update_list.h"
#include "platform/archive/update_package.h"
#include "platform/endpoint_directory.h"
#include "platform/folders.h"
#include "platform/network/http_client.h"
#include "platform/processes.h"
#include "platform/program_language.h"
#include "platform/prompts.h"
#include "platform/safe_file.h"
#include "platform/shell.h"
#include "platform/user_folders.h"
#include "records/launcher_notes.h"
#include "records/program_message.h"
#include "widgets/windows/update_ready_dialog.h"
#include "widgets/windows/window_tools.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

const QString kLauncherProgram = u"QoEditLauncher"_s;
const QString kUnloadArgument = u"&unload"_s;
const QString kHostInstallerArgument = u"&xgcad"_s;
const QString kPackageName = u"patch.zip"_s;
const QString kUnpackFolderName = u"zip"_s;
const QString kInstallerName = u"qtv64_Update.exe"_s;
const QString kInstallerSuffix = u"_Update.exe"_s;
const QString kPatchListPage = u"/qtvPatchFile.php"_s;
const QString kPatchPagePrefix = u"/patch/"_s;
const QString kPluginFilePattern = u"QoEdit*.so"_s;
const QString kNoUpdateKeyText = u"업데이트 키가 설정되어 있지 않아 업데이트를 설치할 수 없습니다."_s;

constexpr qint64 kListLifeSeconds = 10 * 60 * 60;
constexpr int kProgressRange = 10;
constexpr int kUnpackWaits = 50;
constexpr int kUnpackWaitMs = 20;
constexpr int kUnloadWaits = 10;
constexpr int kUnloadWaitMs = 500;
constexpr int kShortPumpMs = 100;
constexpr int kSiblingEndPumpMs = 200;
constexpr int kSiblingsEndedPumpMs = 400;
constexpr int kRollBackRequest = 100;
constexpr int kPluginRequest = 2;
constexpr int kMaxFreeNameCounter = 999;

/// What `RunUpdate` returns.
enum UpdateResult : int {
    kNothing = 0,
    kStarted = 1,
    kStartedWithPlugin = 2,
    kListNotFetched = -1,
    kProgramFileUnread = -5,
    kPackageNotFetched = -6,
    kPackageUnusable = -7,
    kHostsLeftOpen = -8,
    kOlderThanInstalled = -10,
};

QString SiblingProgramName()
{
    return u"wkz64"_s;
}

/// A name in the patch folder that no file takes: "v_name", then "v1_name" … "v999_name".
QString FreePatchName(const QDir& patch, const QString& name)
{
    for (int counter = 0; counter <= kMaxFreeNameCounter; ++counter) {
        const QString candidate = counter == 0 ? u"v_%1"_s.arg(name) : u"v%1_%2"_s.arg(counter).arg(name);
        if (!patch.exists(candidate))
            return patch.filePath(candidate);
    }
    return {};
}

/// Copies each unpacked file into the patch folder under its own name; the first installer among them.
std::optional<QString> PlaceUnpackedFiles(const QString& unpack, const QString& patchFolder,
                                          QStringList& placed)
{
    const QDir patch(patchFolder);
    QString installer;
    QDirIterator files(unpack, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        QString target = patch.filePath(file.fileName());
        QFile::remove(target);
        // A file in use stays; the new one goes beside it.
        if (QFileInfo::exists(target))
            target = FreePatchName(patch, file.fileName());
        if (target.isEmpty() || !CopyFileSafely(file.filePath(), target))
            return std::nullopt;
        placed << target;
        if (installer.isEmpty() && file.fileName().endsWith(kInstallerSuffix, Qt::CaseInsensitive))
            installer = target;
    }
    return installer;
}

bool WaitForFile(const QString& path, int waits, int waitMs)
{
    for (int i = 0; i < waits; ++i) {
        if (QFileInfo::exists(path))
            return true;
        PumpMessages(waitMs);
    }
    return QFileInfo::exists(path);
}

} // namespace

QString CAppCore::GetPatchFolder() const
{
    return GetUpdatePatchFolder();
}

LauncherCommand CAppCore::MakeLauncherCommand(const QString& argument) const
{
    return {MakeProgramPath(kLauncherProgram), {argument}};
}

bool CAppCore::StartLauncher(const QString& argument) const
{
    const LauncherCommand command = MakeLauncherCommand(argument);
    return StartProgram(command.program, command.arguments);
}

bool CAppCore::WriteRestartMarker(EndpointToken cadWindow, bool skip)
{
    if (settings.cadKind == CadKind::GstarCad)
        return false;
    if (cadWindow == EndpointToken::None)
        cadWindow = link_.GetCadFrame();
    const QString folder = GetPrivateFolder();
    if (skip || cadWindow == EndpointToken::None || folder.isEmpty())
        return false;
    const QString marker = u"#%1_qtv "_s.arg(static_cast<quint64>(cadWindow));
    return WriteFileSafely(folder + u'/' + kStartNoteName, marker.toUtf8());
}

void CAppCore::InstallPlugin(QWidget* parent)
{
    const EndpointToken host = FindCadMainWindow(false);
    if (host == EndpointToken::None) {
        CurrentPrompts().ShowMessage({.text = GetMessageText(Message::CadNotRunning),
                                      .icon = MessageIcon::Warning,
                                      .caption = kProgramCaption,
                                      .owner = parent});
        return;
    }
    StartLauncher(QString::number(static_cast<int>(settings.cadKind)));
}

bool CAppCore::DownloadFile(const QUrl& address, const QString& path)
{
    if (QFileInfo::exists(path) && !QFile::remove(path))
        return false;
    const HttpResponse response = HttpClient(siteData.Agent().GetHttpSettings()).Get(address);
    if (!response.IsOk())
        return false;
    // Under a temporary name until the whole file is there.
    return WriteFileSafely(path, response.body) && WaitForFile(path, kUnloadWaits, kShortPumpMs / 10);
}

QUrl CAppCore::GetPatchAddress(const QString& fileOrAddress)
{
    const QUrl given(fileOrAddress);
    if (given.isValid() && !given.scheme().isEmpty() && !given.host().isEmpty())
        return given;
    if (!siteData.Agent().HasAddress()) {
        PrepareSettings();
        siteData.SelectServer(serverIndex_ == kLocalServerIndex ? 0 : serverIndex_);
    }
    const QString path = fileOrAddress.startsWith(u'/') ? fileOrAddress : kPatchPagePrefix + fileOrAddress;
    return siteData.Agent().GetPageUrl(path);
}

int CAppCore::RunUpdate(const QString& programPath, int action, int request, EndpointToken cadWindow)
{
    int automatic = 1;
    ReadProgramFolderSettings(automatic);
    if (request == 0 && automatic == 0)
        return kNothing;
    const QString program = programPath.isEmpty() ? QCoreApplication::applicationFilePath() : programPath;
    const QString patchFolder = GetPatchFolder();
    QDir().mkpath(patchFolder);
    const QDir patch(patchFolder);
    const QString listName = GetUpdateListName(request >= kRollBackRequest);
    GetPatchAddress(listName);
    const QString listPath = patch.filePath(listName);
    QFile::remove(patch.filePath(kInstallerName));

    const QFileInfo listFile(listPath);
    // What is installed comes of a list fetched afresh: the packages that it names by their SHA-256 are
    // those on the server now.
    const bool due = action != 1 || !listFile.exists() || !listFile.lastModified().isValid() ||
                     listFile.lastModified().secsTo(QDateTime::currentDateTime()) >= kListLifeSeconds;
    ProgressDisplays& progress = GetProgressDisplays();
    if (action == 0) {
        QWidget* parent = nullptr;
        progress.BeginProgress({.text = LabelText("Update progress... Please wait a moment."),
                                .range = kProgressRange,
                                .allowCancel = true,
                                .zeroBased = true,
                                .placement = ProgressPlacement::Centre,
                                .parent = parent});
    } else if (!due) {
        return kNothing;
    }
    if (action == 0 && !progress.StepProgress())
        return kNothing;
    if (due && (!siteData.Agent().HasAddress() || !DownloadFile(GetPatchAddress(listName), listPath)))
        return kListNotFetched;
    // The list is signed as the packages are: a server cannot offer an older signed package in its place.
    const QString listSignature = listPath + kSignatureSuffix.toString();
    if (due)
        DownloadFile(GetPatchAddress(listName + kSignatureSuffix.toString()), listSignature);
    const std::variant<UpdateList, UpdateListError> read =
        ReadSignedUpdateList(listPath, siteData.deployment.updateKey);
    if (const auto* error = std::get_if<UpdateListError>(&read)) {
        if (*error == UpdateListError::Unsigned) {
            QFile::remove(listPath);
            QFile::remove(listSignature);
        }
        return static_cast<int>(*error);
    }
    const UpdateList& list = std::get<UpdateList>(read);

    const QFileInfo programFile(program);
    if (!programFile.exists() || !programFile.lastModified().isValid())
        return kProgramFileUnread;
    bool outdated = IsLaterBuild(list.programStamp, programFile.lastModified());
    QString package = list.package;
    QByteArray packageSha256 = list.packageSha256;
    bool withPlugin = false;
    if (list.HasPlugin()) {
        for (const QFileInfo& plugin : programFile.dir().entryInfoList({kPluginFilePattern}, QDir::Files)) {
            if (plugin.lastModified().isValid() && IsLaterBuild(list.pluginStamp, plugin.lastModified())) {
                withPlugin = true;
                package = list.fullPackage;
                packageSha256 = list.fullPackageSha256;
                outdated = true;
            }
        }
    }
    if (action != 0)
        return outdated ? kStarted : kNothing;
    if (request != 0 && list.HasPlugin()) {
        withPlugin = false;
        if (request % kRollBackRequest == kPluginRequest) {
            package = list.fullPackage;
            packageSha256 = list.fullPackageSha256;
            withPlugin = true;
        }
    }
    if (request == 0 && !outdated)
        return kNothing;
    // Only the roll-back, which the user asks for by name, goes back to an older release.
    if (request < kRollBackRequest && IsLaterBuild(programFile.lastModified(), list.programStamp))
        return kOlderThanInstalled;
    return InstallPackage(GetPatchAddress(package), packageSha256, patchFolder, withPlugin, cadWindow);
}

int CAppCore::InstallPackage(const QUrl& address, const QByteArray& sha256, const QString& patchFolder,
                             bool withPlugin, EndpointToken cadWindow)
{
    ProgressDisplays& progress = GetProgressDisplays();
    const QDir patch(patchFolder);
    const QString packagePath = patch.filePath(kPackageName);
    const QString signaturePath = packagePath + kSignatureSuffix.toString();
    QUrl signatureAddress = address;
    signatureAddress.setPath(address.path() + kSignatureSuffix.toString());
    // A package is code: without the deployment's key nothing is installed, and one that is not signed by
    // it, or is not the one that the signed list names, counts as not downloaded.
    if (siteData.deployment.updateKey.isEmpty() || !DownloadFile(address, packagePath) ||
        !DownloadFile(signatureAddress, signaturePath) ||
        VerifyUpdatePackage(packagePath, signaturePath, siteData.deployment.updateKey) !=
            PackageCheck::Verified ||
        GetFileSha256(packagePath) != sha256) {
        QFile::remove(packagePath);
        QFile::remove(signaturePath);
        return kPackageNotFetched;
    }
    if (!progress.StepProgress()) {
        OpenWithShell(GetPatchAddress(kPatchListPage).toString());
        return kNothing;
    }
    const QString unpack = patch.filePath(kUnpackFolderName);
    if (!UnpackVerifiedPackage(packagePath, unpack) ||
        !WaitForFile(QDir(unpack).filePath(kInstallerName), kUnpackWaits, kUnpackWaitMs)) {
        EmptyFolder(unpack);
        QFile::remove(packagePath);
        return kPackageUnusable;
    }
    QString installer;
    if (progress.StepProgress()) {
        QStringList placed;
        const std::optional<QString> found = PlaceUnpackedFiles(unpack, patchFolder, placed);
        if (!found || !RecordVerifiedUpdateFiles(placed)) {
            EmptyFolder(unpack);
            QFile::remove(packagePath);
            return kPackageUnusable;
        }
        installer = *found;
    }
    EmptyFolder(unpack);
    QFile::remove(packagePath);
    QFile::remove(signaturePath);

    if (withPlugin && !UnloadPluginForUpdate(cadWindow))
        return kHostsLeftOpen;
    if (installer.isEmpty() || !IsVerifiedUpdateProgram(installer, patchFolder))
        return kNothing;
    StartInstaller(installer);
    EndSiblingPrograms();
    return withPlugin ? kStartedWithPlugin : kStarted;
}

bool CAppCore::UnloadPluginForUpdate(EndpointToken cadWindow)
{
    bool unloaded = true;
    // Only the one host of this desktop is unloaded: the launcher cannot tell several apart.
    if (cadWindow != EndpointToken::None && settings.cadKind != CadKind::GstarCad &&
        CountHostsWithWindow() == 1) {
        WriteRestartMarker(cadWindow, false);
        PumpMessages(kShortPumpMs);
        StartLauncher(kUnloadArgument);
        unloaded = false;
        for (int i = 0; i < kUnloadWaits && !unloaded; ++i) {
            PumpMessages(kUnloadWaitMs);
            unloaded = FindChildWindow(cadWindow, kRequestWindowTitle.toString()) == EndpointToken::None;
        }
    }
    const int allowed = unloaded ? 1 : 0;
    if (CountOpenCadInstances() <= allowed)
        return true;
    GetProgressDisplays().EndProgress();
    CAppUpdateDlg ready([this] { return CountOpenCadInstances(); }, LoadPicture(u"update.bmp"_s));
    ready.allowed = allowed;
    return ready.exec() == QDialog::Accepted;
}

void CAppCore::StartInstaller(const QString& installer)
{
    // Unpacked files carry no permissions of their own; the verified installer is made runnable.
    QFile::setPermissions(installer, QFile::permissions(installer) | QFileDevice::ExeOwner);
    if (settings.cadKind == CadKind::GstarCad) {
        const QString folder = GetPrivateFolder();
        if (!folder.isEmpty() && WriteFileSafely(folder + u'/' + kUpdateNoteName, installer.toUtf8()))
            StartLauncher(kHostInstallerArgument);
        return;
    }
    StartProgram(installer);
}

void CAppCore::EndSiblingPrograms()
{
    bool ended = false;
    for (const ProcessId process : FindProcessesByName(SiblingProgramName(), true)) {
        const std::vector<EndpointToken> windows = ListEndpoints(EndpointToken::None);
        const bool hasWindow = std::ranges::any_of(
            windows, [process](EndpointToken window) { return GetWindowProcessId(window) == process; });
        if (hasWindow && TerminateProcessById(process)) {
            ended = true;
            PumpMessages(kSiblingEndPumpMs);
        }
    }
    if (ended)
        PumpMessages(kSiblingsEndedPumpMs);
}

int CAppCore::CheckUpdateAtStart(const QString& programPath, EndpointToken cadWindow)
{
    const int checked = RunUpdate(programPath, 1, 0, cadWindow);
    GetProgressDisplays().EndProgress();
    if (checked == kStarted) {
        const int result = RunUpdate(programPath, 0, 0, cadWindow);
        if (result > 0)
            return result;
        GetProgressDisplays().EndProgress();
        return kNothing;
    }
    if (checked == kNothing) {
        for (const QString& installer :
             QDir(GetPatchFolder()).entryList({u"*"_s + kInstallerSuffix}, QDir::Files))
            QFile::remove(QDir(GetPatchFolder()).filePath(installer));
    }
    return kNothing;
}

int CAppCore::UpdateOnRequest(int request, QWidget* parent)
{
    const Message question =
        request >= kRollBackRequest ? Message::RollBackUpdate : Message::AskUpdateFromServer;
    if (request % kRollBackRequest == 0) {
        const Answer answer = CurrentPrompts().ShowMessage({.text = GetMessageText(question),
                                                            .icon = MessageIcon::Question,
                                                            .buttons = MessageButtons::YesNo,
                                                            .caption = kProgramCaption,
                                                            .owner = parent});
        if (answer != Answer::Yes)
            return kNothing;
        request += kPluginRequest;
    }
    if (siteData.deployment.updateKey.isEmpty()) {
        CurrentPrompts().ShowMessage({.text = kNoUpdateKeyText,
                                      .icon = MessageIcon::Warning,
                                      .caption = kProgramCaption,
                                      .owner = parent});
        return kPackageNotFetched;
    }
    const int result = RunUpdate({}, 0, request, link_.GetCadFrame());
    GetProgressDisplays().EndProgress();
    WriteRestartMarker(EndpointToken::None, false);
    // Only a started update takes the plug-in away from the host.
    if (result > 0 && settings.cadKind != CadKind::GstarCad && request % kRollBackRequest == kPluginRequest) {
        PumpMessages(kShortPumpMs);
        StartLauncher(kUnloadArgument);
    }
    return result;
}

int CAppCore::CheckPluginVersion(QWidget* parent)
{
    const std::optional<CadInfo> info = GetCadInfo(link_);
    if (info)
        SetCadKindFromName(info->product);
    const std::variant<UpdateList, UpdateListError> read = ReadSignedUpdateList(
        QDir(GetPatchFolder()).filePath(GetUpdateListName(false)), siteData.deployment.updateKey);
    if (const auto* error = std::get_if<UpdateListError>(&read))
        return static_cast<int>(*error);
    const UpdateList& list = std::get<UpdateList>(read);
    if (settings.updateSwitch != 0 && info && list.HasPlugin() &&
        QDateTime::fromSecsSinceEpoch(info->pluginTime) < list.pluginStamp) {
        CurrentPrompts().ShowMessage({.text = GetMessageText(Message::VersionMismatch),
                                      .icon = MessageIcon::Warning,
                                      .caption = kProgramCaption,
                                      .owner = parent});
        return 0;
    }
    return 1;
}

} // namespace kestrane
