/*
 * Carries a page's settings between the building and the page's working copy. Load fills the copy
 * and Store writes the page's sections back. Copy From, reset and import change only the copy,
 * then call TakeChange, so the building stays as it was until Store.
 */
#include "dialogs/member-settings/settings_section_page.h"

#include "base/messages.h"
#include "dialogs/member-settings/page_commands.h"
#include "model/building_object.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/windows/message_boxes.h"

namespace kestrane {

BuildingObject* BuildingOf(const std::any& data)
{
    // The pointer form of any_cast gives null for another type instead of throwing. The data must
    // hold exactly a BuildingObject*; a pointer to const would not match.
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
        // The first load copies the whole settings, not just the page's sections, so derived pages
        // can also read other tables from the copy.
        working_ = building->settings;
        Refill();
        return;
    }
    CopySections(building->settings, working_);
    TakeChange();
}

bool SettingsSectionPage::Store()
{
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
    // With the binding gone, the next Load counts as a first one and binds the page anew.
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
    if (const BuildingObject* source = ChooseBuildingToCopy(this, *building_, section)) {
        // Entries still in the controls go into the copy first, because the Refill in TakeChange
        // would otherwise overwrite them.
        StoreControls();
        CopySection(section, source->settings, working_);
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
    CopySection(section, defaults, working_);
    TakeChange();
}

void SettingsSectionPage::Export()
{
    if (building_)
        ExportBuildingSettings(*building_, GetFileKind(), this);
}

void SettingsSectionPage::Import(bool more)
{
    if (!building_)
        return;
    BuildingObject loaded;
    loaded.settings = building_->settings;
    if (!ImportBuildingSettings(loaded, *building_, GetFileKind(), more, this) ||
        !AskYesNo(this, kProgramCaption, GetMessageText(Message::ChangeAllPages)))
        return;
    // The page is bound by now, so Load copies out of the local `loaded` and keeps no pointer to
    // it.
    if (!LoadIntoEveryPage(this, loaded))
        Load(&loaded, option_);
}

} // namespace kestrane
