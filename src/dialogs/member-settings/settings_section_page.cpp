#include "dialogs/member-settings/settings_section_page.h"

#include "base/messages.h"
#include "core/app_core.h"
#include "dialogs/member-settings/page_commands.h"
#include "model/building_object.h"
#include "platform/shell.h"
#include "settings/settings_exchange.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/windows/message_boxes.h"

#include <QFileInfo>

namespace kestrane {
namespace {

QString SiteName()
{
    const SiteRow* site = theCore ? theCore->siteData.GetCurrentSite() : nullptr;
    return site ? site->name : QString();
}

SettingsFileRequest StandardTablesRequest(const BuildingObject& building, QWidget* parent)
{
    return {SettingsFileKind::StandardTables, SiteName(), building.GetName(), parent};
}

/// The standard tables of another building's file, which the user chooses.
bool LoadFromBuildingFile(BuildingObject& into, QWidget* parent)
{
    const std::optional<QString> path =
        CurrentPrompts().ChoosePath({FilePrompt::Kind::Open, u".dbf"_s, u"Building.dbf"_s,
                                     u"Building DB Files(*.dbf)|*.dbf||"_s, parent});
    if (!path)
        return false;
    BuildingObject source(QFileInfo(*path).absolutePath());
    if (!source.Load()) {
        ShowMessageBoxAt(parent, kProgramCaption, GetMessageText(Message::FileReadFailed),
                         MessageIcon::Error);
        return false;
    }
    into.settings = source.settings;
    return true;
}

} // namespace

BuildingObject* BuildingOf(const std::any& data)
{
    BuildingObject* const* building = std::any_cast<BuildingObject*>(&data);
    return building ? *building : nullptr;
}

void SettingsSectionPage::Load(const std::any& data, qint64 extra)
{
    BuildingObject* building = BuildingOf(data);
    if (!building)
        return;
    if (!building_) {
        building_ = building;
        option_ = extra;
        working_ = building->settings;
        Refill();
        return;
    }
    CopySections(building->settings, working_);
    TakeChange();
}

bool SettingsSectionPage::Apply()
{
    if (!Validate())
        return false;
    StoreControls();
    if (building_) {
        CopySections(working_, building_->settings);
        Applied(*building_);
    }
    SetModified(false);
    return true;
}

void SettingsSectionPage::Release()
{
    building_ = nullptr;
}

bool SettingsSectionPage::IsEditable() const
{
    const auto* sheet = qobject_cast<const COptionMainDlg*>(window());
    return !sheet || sheet->editable;
}

void SettingsSectionPage::TakeChange()
{
    Refill();
    SetModified();
}

void SettingsSectionPage::CopySectionFrom(SettingsSection section)
{
    if (!building_)
        return;
    if (const StdSettingsDB* source = ChooseSettingsToCopy(this, *building_, section)) {
        StoreControls();
        CopySections(*source, working_);
        TakeChange();
    }
}

void SettingsSectionPage::ResetSection(SettingsSection section)
{
    if (!ConfirmReset(this))
        return;
    StoreControls();
    StdSettingsDB defaults = working_;
    defaults.ResetSection(section);
    CopySections(defaults, working_);
    TakeChange();
}

void SettingsSectionPage::Export()
{
    if (!building_)
        return;
    const std::optional<QString> path =
        ExportSettings(building_->settings, StandardTablesRequest(*building_, this));
    if (path && AskYesNo(this, kProgramCaption, GetMessageText(Message::AskOpenExportFolder)))
        OpenWithShell(QFileInfo(*path).absolutePath());
}

void SettingsSectionPage::Import(bool more)
{
    if (!building_)
        return;
    BuildingObject loaded;
    loaded.settings = building_->settings;
    const bool read = more ? LoadFromBuildingFile(loaded, this)
                           : ImportSettings(loaded.settings, StandardTablesRequest(*building_, this));
    if (!read || !AskYesNo(this, kProgramCaption, GetMessageText(Message::ChangeAllPages)))
        return;
    auto* sheet = qobject_cast<COptionMainDlg*>(window());
    if (!sheet) {
        Load(&loaded, option_);
        return;
    }
    QSet<const OptionPage*> loadedPages;
    for (const OptionPageEntry& entry : sheet->Pages()) {
        if (entry.page && !loadedPages.contains(entry.page)) {
            loadedPages << entry.page;
            entry.page->Load(std::any(&loaded), entry.setup.extra);
        }
    }
}

} // namespace kestrane
