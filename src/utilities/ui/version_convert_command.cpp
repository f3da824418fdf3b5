#include "utilities/ui/version_convert_command.h"

#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/drawing_requests.h"
#include "cadlink/host_requests.h"
#include "cadlink/window_requests.h"
#include "core/progress_displays.h"
#include "platform/folders.h"
#include "platform/program_language.h"
#include "platform/shell.h"
#include "platform/user_folders.h"
#include "utilities/version_conversion.h"
#include "widgets/application_services.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/window_tools.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

const QString kConverterProgram = u"ODAFileConverter"_s;
const QString kShortcutPattern = u"ODA File Converter*.desktop"_s;
const QString kInstallConverter = u"[DWG Version 컨버터]를 설치하십시오."_s;
const QString kConverted = u"변환이 완료되었습니다. 도면을 열기합니다."_s;
const QString kNoFreeName = u"변환된 도면의 이름을 정할 수 없습니다 - %1"_s;
constexpr int kInternalProcess = 183;
constexpr int kProcessRunning = 184;
constexpr int kSettleMs = 100;
/// The host runs the next command after a pause outside its call.
constexpr int kRepeatMs = 100;

void Tell(const QString& text)
{
    ShowMessageBoxAt(nullptr, kProgramCaption, text, MessageIcon::Warning);
}

std::optional<QString> ConverterFromShortcuts()
{
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        const QDir entries(folder, kShortcutPattern, QDir::Name, QDir::Files);
        for (const QFileInfo& entry : entries.entryInfoList()) {
            if (const std::optional<QString> working = ResolveShortcutFolder(entry.absoluteFilePath()))
                return *working + u'/' + kConverterProgram;
        }
    }
    return std::nullopt;
}

/// The converter's output of `chosen`: its name with the output type's extension, of any case.
std::optional<QString> FindOutput(const QString& outputFolder, const QString& chosen)
{
    const QString stem = QFileInfo(chosen).completeBaseName();
    for (const QFileInfo& file : QDir(outputFolder).entryInfoList(QDir::Files)) {
        if (file.completeBaseName() == stem && file.suffix().compare(u"dxf"_s, Qt::CaseInsensitive) == 0)
            return file.absoluteFilePath();
    }
    return std::nullopt;
}

void RunHidden(const QString& converter, const QStringList& arguments)
{
    GetProgressDisplays().OpenProcessWindow(LabelText("Process"), GetMessageText(kInternalProcess));
    GetProgressDisplays().UpdateProcessWindow(GetMessageText(kProcessRunning));
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(converter, arguments);
    // The user waits for the converter as for any internal process.
    if (process.waitForStarted())
        process.waitForFinished(-1);
    GetProgressDisplays().CloseProcessWindow();
    PumpMessages(kSettleMs);
}

} // namespace

std::optional<QString> FindDwgConverter(const ToolSettings& tools)
{
    const std::optional<QString> converter =
        tools.dwgConverter.isEmpty() ? ConverterFromShortcuts() : std::optional(tools.dwgConverter);
    if (!converter || !QFileInfo(*converter).isExecutable())
        return std::nullopt;
    return converter;
}

std::optional<QString> ConvertDrawing(const QString& converter, const QString& chosen, int cadVersion)
{
    const QString input =
        GetPrivateFolder() + u"/qtv%1"_s.arg(QDateTime::currentSecsSinceEpoch());
    const QString output = input + u"_new"_s;
    CreateFolderPath(input);
    CreateFolderPath(output);
    const QString copy = input + u'/' + QFileInfo(chosen).fileName();
    QFile::remove(copy);
    QFile::copy(chosen, copy);
    PumpMessages(kSettleMs);

    RunHidden(converter, ConverterArguments(input, output, cadVersion));

    std::optional<QString> converted;
    if (const std::optional<QString> result = FindOutput(output, chosen)) {
        converted = ConvertedFileName(chosen, [](const QString& path) { return QFileInfo::exists(path); });
        if (!converted)
            Tell(kNoFreeName.arg(chosen));
        else if (!QFile::rename(*result, *converted) && !(QFile::copy(*result, *converted)))
            converted.reset();
    }
    QDir(input).removeRecursively();
    QDir(output).removeRecursively();
    return converted;
}

void ConvertDwgVersion(UcCadLink& link, const ToolSettings& tools)
{
    const std::optional<QString> converter = FindDwgConverter(tools);
    if (!converter) {
        Tell(kInstallConverter);
        if (!tools.dwgConverterPage.isEmpty())
            OpenWithShell(tools.dwgConverterPage);
        return;
    }
    RunInCadContext(qApp, [&link, converter = *converter] {
        const FilePrompt prompt{.kind = FilePrompt::Kind::Open,
                                .defaultExtension = u"*.DWG"_s,
                                .filter = u"DWG Files(*.DWG)|*.DWG||"_s};
        const std::optional<QString> chosen = CadFileDialog(link, prompt);
        if (!chosen)
            return;
        const std::optional<CadInfo> info = GetCadInfo(link);
        const int version = info ? info->version : 0;
        // The conversion runs outside the host's call, which waits for nothing meanwhile.
        QTimer::singleShot(kRepeatMs, qApp, [&link, converter, chosen = *chosen, version] {
            const std::optional<QString> converted = ConvertDrawing(converter, chosen, version);
            if (!converted)
                return;
            Tell(kConverted);
            RunInCadContext(qApp, [&link, path = *converted] { OpenDrawing(link, path); });
        });
    });
}

} // namespace kestrane
