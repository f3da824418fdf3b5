/*
 * Carries out the file, copy and reset commands that settings pages share. Page files start with a
 * tag string, written by ExportPageFile and checked by OpenPageFile before the page reads its
 * data. Whole-building settings go through ExportBuildingSettings and ImportBuildingSettings,
 * where an import can come from a settings file, another building's folder or an installed legacy
 * hook. Most functions stop quietly when the user cancels, and questions come before anything is
 * replaced.
 */
#include "dialogs/member-settings/page_commands.h"

#include "base/last_result.h"
#include "base/messages.h"
#include "core/app_core.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "platform/prompts.h"
#include "platform/shell.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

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

QString SiteName()
{
    // Without a core or a current site the name is empty.
    const SiteRow* site = theCore ? theCore->siteData.GetCurrentSite() : nullptr;
    return site ? site->name : QString();
}

/// The settings of the kind from another building's file, which the user chooses.
bool LoadFromBuildingFile(BuildingObject& into, SettingsFileKind kind, QWidget* parent)
{
    const std::optional<QString> path =
        CurrentPrompts().ChoosePath({FilePrompt::Kind::Open, u".dbf"_s, u"Building.dbf"_s,
                                     u"Building DB Files(*.dbf)|*.dbf||"_s, parent});
    if (!path)
        return false;
    // The chosen file only tells the folder: the building is loaded from the directory that holds
    // it.
    BuildingObject source(QFileInfo(*path).absolutePath());
    if (!source.Load()) {
        ShowError(parent, Message::FileReadFailed);
        return false;
    }
    // Only the sections of the kind: the window's other pages keep what they show.
    return ReadSettingsExchange(WriteSettingsExchange(source.settings, kind), kind, into.settings) ==
           ExchangeResult::Read;
}

} // namespace

bool ExportPageFile(QWidget* page, ExchangeFileKind kind, const std::function<void(UcTypedBuffer&)>& write)
{
    const std::optional<QString> path =
        CurrentPrompts().ChoosePath(PromptFor(FilePrompt::Kind::Save, kind, page));
    if (!path)
        return false;
    UcTypedBuffer file;
    // The tag must be the first string, since OpenPageFile reads the version from there. The
    // page's own data follows through `write`.
    file.WriteString(FormOf(kind).tag);
    write(file);
    const QString folder = QFileInfo(*path).absolutePath();
    if (!QDir().mkpath(folder) || !file.SaveToFile(*path)) {
        ShowError(page, Message::DatabaseSaveFailed);
        return false;
    }
    if (AskYesNo(page, kProgramCaption, GetMessageText(Message::AskOpenExportFolder)))
        OpenWithShell(folder);
    // The result tells that the file was saved; the answer about opening the folder does not
    // change it.
    return true;
}

std::optional<PageFile> OpenPageFile(QWidget* page, ExchangeFileKind kind)
{
    const std::optional<QString> path =
        CurrentPrompts().ChoosePath(PromptFor(FilePrompt::Kind::Open, kind, page));
    // The question comes before the file is opened, so a refusal reads nothing.
    if (!path || !AskYesNo(page, kProgramCaption, GetMessageText(Message::ChangeCurrentPage)))
        return std::nullopt;
    PageFile file;
    // This is shared state. Without the reset, a kUnreadableData left by an earlier load could
    // hide the message for a file that cannot be opened now.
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

BuildingObject* PickOtherBuilding(QWidget* page, const BuildingObject& current)
{
    ProjectObject* project = current.GetProject();
    if (!project)
        return nullptr;
    const QStringList names = project->GetBuildingNames();
    QList<int> ids;
    for (int index = 0; index < names.size(); ++index) {
        const bool isCurrent = project->GetBuilding(index) == &current;
        // The current building gets a negated id. If that came back, the index below would be
        // negative and be refused like any other result outside the names.
        ids << (isCurrent ? -(kFirstMenuId + index) : kFirstMenuId + index);
    }
    const int index = ShowPopupMenu(page, names, ids) - kFirstMenuId;
    if (index < 0 || index >= names.size())
        return nullptr;
    BuildingObject* source = project->GetBuilding(index);
    // The result is the project's own building, not a copy. The current one is never returned, so
    // callers need not handle copying a building onto itself.
    return source == &current ? nullptr : source;
}

const BuildingObject* ChooseBuildingToCopy(QWidget* page, const BuildingObject& current,
                                           SettingsSection section)
{
    BuildingObject* source = PickOtherBuilding(page, current);
    // The order matters: the source is reloaded only after the user has agreed, and a failed
    // reload also ends in null, so the caller gets a building only when its section has been read.
    if (!source ||
        !AskYesNo(page, kProgramCaption, FormatMessageText(Message::ReplaceAllDataFrom, source->GetName())) ||
        !source->Reload(section))
        return nullptr;
    return source;
}

void ExportBuildingSettings(const BuildingObject& building, SettingsFileKind kind, QWidget* page)
{
    const std::optional<QString> path =
        ExportSettings(building.settings, {kind, SiteName(), building.GetName(), page});
    // No path means that nothing was exported, so there is no folder to offer.
    if (path && AskYesNo(page, kProgramCaption, GetMessageText(Message::AskOpenExportFolder)))
        OpenWithShell(QFileInfo(*path).absolutePath());
}

namespace {

LegacyImportHook& InstalledLegacyImport()
{
    // Created on first use, so the hook can be installed at any point of the program's start.
    static LegacyImportHook hook;
    return hook;
}

// The values serve as menu ids too: Building is 1 and Legacy is 2, while Cancelled, 0, is not
// offered in the menu.
enum class OtherSource { Cancelled, Building, Legacy };

OtherSource ChooseOtherSource(QWidget* page)
{
    const LegacyImportHook& legacy = InstalledLegacyImport();
    // With no complete hook, or no legacy projects, there is only one source left, so no menu
    // appears.
    if (!legacy.hasProjects || !legacy.run || !legacy.hasProjects())
        return OtherSource::Building;
    const QList<int> ids{static_cast<int>(OtherSource::Building), static_cast<int>(OtherSource::Legacy)};
    const int chosen = ShowPopupMenu(page, {u"다른 빌딩 DB .."_s, u"구버전 DB 가져오기 .."_s}, ids);
    // Only an id that was offered is cast back; any other result counts as cancelled.
    return ids.contains(chosen) ? static_cast<OtherSource>(chosen) : OtherSource::Cancelled;
}

} // namespace

void SetLegacyImportHook(LegacyImportHook hook)
{
    InstalledLegacyImport() = std::move(hook);
}

bool ImportBuildingSettings(BuildingObject& into, const BuildingObject& building, SettingsFileKind kind,
                            bool otherBuilding, QWidget* page)
{
    // The settings go into `into`; `building` only supplies the name for the prompt.
    if (!otherBuilding)
        return ImportSettings(into.settings, {kind, SiteName(), building.GetName(), page});
    switch (ChooseOtherSource(page)) {
    case OtherSource::Building:
        return LoadFromBuildingFile(into, kind, page);
    case OtherSource::Legacy:
        // Only a result of exactly 1 from the hook counts as imported.
        return InstalledLegacyImport().run(page, into.settings, kind) == 1;
    case OtherSource::Cancelled:
        break;
    }
    return false;
}

bool LoadIntoEveryPage(QWidget* page, BuildingObject& loaded)
{
    auto* sheet = qobject_cast<COptionMainDlg*>(page->window());
    if (!sheet)
        return false;
    QSet<const OptionPage*> loadedPages;
    for (const OptionPageEntry& entry : sheet->Pages()) {
        // Several entries can share one page. It is loaded once, with the extra value of its first
        // entry, and entries without a page are skipped.
        if (entry.page && !loadedPages.contains(entry.page)) {
            loadedPages << entry.page;
            // The any holds a BuildingObject*, so a page must cast to exactly that type; a cast to
            // a const pointer would not match.
            entry.page->Load(std::any(&loaded), entry.setup.extra);
        }
    }
    return true;
}

bool ConfirmReset(QWidget* page)
{
    return AskYesNo(page, kProgramCaption, GetMessageText(Message::ResetAllToDefaults));
}

} // namespace kestrane
