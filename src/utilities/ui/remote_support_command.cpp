#include "utilities/ui/remote_support_command.h"

#include "base/messages.h"
#include "base/missing_file.h"
#include "cadlink/window_requests.h"
#include "core/progress_displays.h"
#include "platform/processes.h"
#include "platform/program_language.h"
#include "utilities/tool_digest.h"
#include "widgets/windows/window_tools.h"

#include <QFile>
#include <QFileInfo>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

const QString kToolName = u"AeroAdmin"_s;
const QString kToolFolder = u"patch"_s;
const QString kDownloadFailed = u"Failed to download !"_s;
const QString kDigestDiffers = u"받은 파일이 설정된 SHA-256과 달라 지웠습니다 - %1"_s;
constexpr int kInternalProcess = 183;
constexpr int kProcessRunning = 184;
constexpr int kWindowLooks = 50;
constexpr int kLookPauseMs = 100;

bool ToolWindowShown(const QString& path)
{
    return !FindProcessesByName(QFileInfo(path).fileName(), true, kToolName).empty();
}

/// The tool at `path`, fetched and checked when it is not there; false after saying why not.
bool MakeToolReady(UcCadLink& link, const QString& path, const ToolSettings& tools,
                   const ToolDownload& download)
{
    if (QFileInfo::exists(path))
        return true;
    if (tools.remoteSupportAddress.isEmpty() || tools.remoteSupportSha256.isEmpty()) {
        MessageBox(link, FileNotFoundText(path));
        return false;
    }
    if (!download(QUrl(tools.remoteSupportAddress), path)) {
        MessageBox(link, kDownloadFailed);
        return false;
    }
    if (!HasSha256(path, tools.remoteSupportSha256)) {
        QFile::remove(path);
        MessageBox(link, kDigestDiffers.arg(QFileInfo(path).fileName()));
        return false;
    }
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return true;
}

} // namespace

QString RemoteSupportPath(const ToolSettings& tools, const QString& programFolder)
{
    if (!tools.remoteSupport.isEmpty())
        return tools.remoteSupport;
    return programFolder + u'/' + kToolFolder + u'/' + kToolName;
}

void RemoteSupport(UcCadLink& link, const ToolSettings& tools, const QString& programFolder,
                   const ToolDownload& download)
{
    const QString path = RemoteSupportPath(tools, programFolder);
    if (!MakeToolReady(link, path, tools, download) || ToolWindowShown(path))
        return;
    ProgressDisplays& displays = GetProgressDisplays();
    displays.OpenProcessWindow(LabelText("Process"), GetMessageText(kInternalProcess));
    displays.UpdateProcessWindow(GetMessageText(kProcessRunning));
    // A start that fails shows as a window that never comes.
    StartProgram(path);
    for (int look = 0; look < kWindowLooks && !ToolWindowShown(path); ++look)
        PumpMessages(kLookPauseMs);
    displays.CloseProcessWindow();
}

} // namespace kestrane
