#include "dialogs/member-settings/page_commands.h"

#include "base/last_result.h"
#include "base/messages.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "platform/prompts.h"
#include "platform/shell.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"

#include <QDir>
#include <QFileInfo>

namespace kestrane {
namespace {

FilePrompt PromptFor(FilePrompt::Kind purpose, ExchangeFileKind kind, QWidget* page)
{
    return {purpose, FormOf(kind).extension.toString(), ExchangeDefaultName(kind), ExchangeFilter(kind),
            page};
}

void ShowError(QWidget* page, Message message)
{
    ShowMessageBoxAt(page, kProgramCaption, GetMessageText(message), MessageIcon::Error);
}

} // namespace

bool ExportPageFile(QWidget* page, ExchangeFileKind kind, const std::function<void(UcTypedBuffer&)>& write)
{
    const std::optional<QString> path =
        CurrentPrompts().ChoosePath(PromptFor(FilePrompt::Kind::Save, kind, page));
    if (!path)
        return false;
    UcTypedBuffer file;
    file.WriteString(FormOf(kind).tag);
    write(file);
    const QString folder = QFileInfo(*path).absolutePath();
    if (!QDir().mkpath(folder) || !file.SaveToFile(*path)) {
        ShowError(page, Message::DatabaseSaveFailed);
        return false;
    }
    if (AskYesNo(page, kProgramCaption, GetMessageText(Message::AskOpenExportFolder)))
        OpenWithShell(folder);
    return true;
}

std::optional<PageFile> OpenPageFile(QWidget* page, ExchangeFileKind kind)
{
    const std::optional<QString> path =
        CurrentPrompts().ChoosePath(PromptFor(FilePrompt::Kind::Open, kind, page));
    if (!path || !AskYesNo(page, kProgramCaption, GetMessageText(Message::ChangeCurrentPage)))
        return std::nullopt;
    PageFile file;
    AppLastResult = 0;
    if (!file.buffer.LoadFromFile(*path)) {
        // A damaged buffer has been reported by the load; a file that cannot be opened has not.
        if (AppLastResult != kUnreadableData)
            ShowPageFileReadFailure(page);
        return std::nullopt;
    }
    const std::optional<int> version = ExchangeVersion(file.buffer.GetString(0).value_or(QString()), kind);
    if (!version) {
        ShowPageFileReadFailure(page);
        return std::nullopt;
    }
    file.version = *version;
    return file;
}

void ShowPageFileReadFailure(QWidget* page)
{
    ShowError(page, Message::FileReadFailed);
}

const StdSettingsDB* ChooseSettingsToCopy(QWidget* page, const BuildingObject& current,
                                          SettingsSection section)
{
    ProjectObject* project = current.GetProject();
    if (!project)
        return nullptr;
    const QStringList names = project->GetBuildingNames();
    QList<int> ids;
    for (int index = 0; index < names.size(); ++index) {
        const bool isCurrent = project->GetBuilding(index) == &current;
        ids << (isCurrent ? -(kFirstMenuId + index) : kFirstMenuId + index);
    }
    const int index = ShowPopupMenu(page, names, ids) - kFirstMenuId;
    if (index < 0 || index >= names.size() ||
        !AskYesNo(page, kProgramCaption, FormatMessageText(Message::ReplaceAllDataFrom, names[index])))
        return nullptr;
    BuildingObject* source = project->GetBuilding(index);
    if (!source || source == &current || !source->Reload(section))
        return nullptr;
    return &source->settings;
}

bool ConfirmReset(QWidget* page)
{
    return AskYesNo(page, kProgramCaption, GetMessageText(Message::ResetAllToDefaults));
}

} // namespace kestrane
