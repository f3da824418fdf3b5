#include "launchers/plugin/launcher_actions.h"

#include "base/number_parse.h"
#include "launchers/plugin/command_delivery.h"
#include "launchers/plugin/install_dialog.h"
#include "launchers/plugin/launcher_files.h"
#include "launchers/plugin/loader_file.h"
#include "launchers/start/bootstrap.h"
#include "platform/archive/update_package.h"
#include "platform/processes.h"
#include "platform/prompts.h"
#include "platform/shell.h"
#include "platform/user_folders.h"
#include "widgets/windows/update_ready_dialog.h"
#include "widgets/windows/window_tools.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>

#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr QChar kKeywordMark = u'&';
constexpr QChar kKindMark = u'@';
constexpr int kAfterKillPumpMs = 200;
constexpr QStringView kSettingsSuffix = u".ini";
/// A host that shows a drawing holds the update back.
const QString kDrawingInCaption = u".dxf"_s;
const QString kUnverifiedUpdateText = u"확인되지 않은 업데이트 프로그램은 실행하지 않습니다 - %1"_s;

/// The window form of "Qtv.start", or nothing after starting the program that it names.
std::optional<StartNote> TakeStartNote()
{
    const std::optional<QString> text = ReadLauncherNote(kStartNoteName);
    if (!text)
        return std::nullopt;
    StartNote note = ParseStartNote(*text);
    if (note.program.isEmpty())
        return note;
    if (FindProcessesByName(QFileInfo(note.program).fileName(), true).empty())
        StartProgram(note.program);
    return std::nullopt;
}

void RelayStartCommand()
{
    if (const std::optional<StartNote> note = TakeStartNote())
        SendCadCommand(GetCadKindFromWindow(note->window), note->window, note->command);
}

void LoadOrUnload(const QString& programFolder, LoaderMode mode)
{
    const std::optional<StartNote> note = TakeStartNote();
    if (!note)
        return;
    const CadHostKind kind = GetCadKindFromWindow(note->window);
    const QString loader = WriteLoaderFile(kind, programFolder, mode, false);
    if (!loader.isEmpty())
        SendCadCommand(kind, note->window, MakeLoadCommand(loader));
}

/// The host whose drawings hold an update back.
constexpr CadHostKind kUpdateWaitsForKind = 1;

QString FindHostProcessName()
{
    const CadHostRow* row = FindCadHostRow(kUpdateWaitsForKind);
    return row ? row->process.toString() : QString();
}

void RunPreparedUpdate()
{
    const QString process = FindHostProcessName();
    const auto countOpen = [process] {
        return static_cast<int>(FindProcessesByName(process, true, kDrawingInCaption).size());
    };
    CAppUpdateDlg ready(countOpen, QPixmap(GetDataFolder() + u"/image/update.svg"_s));
    if (ready.exec() != QDialog::Accepted)
        return;
    const std::optional<QString> text = ReadLauncherNote(kUpdateNoteName);
    if (!text)
        return;
    const QString program = text->trimmed();
    if (!IsVerifiedUpdateProgram(program, GetUpdatePatchFolder())) {
        CurrentPrompts().ShowMessage(
            {.text = kUnverifiedUpdateText.arg(program), .icon = MessageIcon::Error});
        return;
    }
    RunElevated(program);
}

/// Only the main program of the launcher's own folder: another installation's goes on.
void EndMainPrograms(const QString& programFolder)
{
    const QString own = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString main = kMainProgramName.toString();
    if (main.compare(own, Qt::CaseInsensitive) == 0)
        return;
    for (const ProcessId process : FindProcessesOfProgram(programFolder + u'/' + main)) {
        TerminateProcessById(process);
        PumpMessages(kAfterKillPumpMs);
    }
}

} // namespace

int GetPreselectedHostKind(const QString& argumentText, const QString& settingsPath)
{
    QFile settings(settingsPath);
    if (settings.open(QIODevice::ReadOnly))
        return ParseInt(QString::fromUtf8(settings.readLine()).trimmed());
    const QString kind = argumentText.startsWith(kKindMark) ? argumentText.mid(1) : argumentText;
    return kind.isEmpty() ? kNoCadHost : ParseInt(kind);
}

void RunPluginLauncher(const QString& argumentText, const QString& programFolder)
{
    const std::map<QString, std::function<void()>> keywords = {
        {u"&start"_s, [] { RelayStartCommand(); }},
        {u"&unload"_s, [&] { LoadOrUnload(programFolder, LoaderMode::UnloadOnly); }},
        {u"&load"_s, [&] { LoadOrUnload(programFolder, LoaderMode::LoadOnly); }},
        {u"&xgcad"_s, [&] { RunPreparedUpdate(); }},
        {u"&kill"_s, [&] { EndMainPrograms(programFolder); }},
    };
    if (const auto found = keywords.find(argumentText); found != keywords.end()) {
        found->second();
        return;
    }
    if (argumentText.startsWith(kKeywordMark))
        return;
    const QString settings = QCoreApplication::applicationFilePath() + kSettingsSuffix.toString();
    CLauncherDlg dialog(GetPreselectedHostKind(argumentText, settings), programFolder);
    dialog.exec();
}

} // namespace kestrane
