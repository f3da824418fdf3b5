/// A page of the building settings window that edits a copy of some sections of the building's settings:
/// the first load binds it to the building, a later one (of a building read from a file) only replaces
/// the copy; Apply copies it back.
#pragma once

#include "settings/settings_exchange.h"
#include "settings/std_settings_db.h"
#include "widgets/dialogs/option_page.h"

namespace kestrane {

class BuildingObject;

/// The building that the window hands its pages, or null.
BuildingObject* BuildingOf(const std::any& data);

class SettingsSectionPage : public OptionPage {
    Q_OBJECT

public:
    using OptionPage::OptionPage;

    void Load(const std::any& data, qint64 extra) override;
    bool Store() override;
    void Release() override;
    /// Of every standard table of the building, from the window's buttons.
    void Export() override;
    /// `more`: from another building's file rather than an exchange file.
    void Import(bool more) override;

    const StdSettingsDB& WorkingCopy() const { return working_; }
    BuildingObject* Building() const { return building_; }

protected:
    /// The page's sections, from one settings to another.
    virtual void CopySections(const StdSettingsDB& from, StdSettingsDB& to) const = 0;
    /// One of them, for Copy From and reset; by default all of them.
    virtual void CopySection(SettingsSection /*section*/, const StdSettingsDB& from, StdSettingsDB& to) const
    {
        CopySections(from, to);
    }
    /// What the window's Export and Import exchange.
    virtual SettingsFileKind GetFileKind() const { return SettingsFileKind::StandardTables; }
    /// Shows the working copy; by default the bound controls.
    virtual void Refill() { LoadControls(); }
    /// After the sections reached the building.
    virtual void Applied(BuildingObject& /*building*/) {}

    StdSettingsDB& Working() { return working_; }
    qint64 Option() const { return option_; }
    /// The window's editable flag.
    bool IsEditable() const;
    /// After the working copy was replaced: shows it and marks the page modified.
    void TakeChange();

    // The page commands, on the page's sections.

    void CopySectionFrom(SettingsSection section);
    /// Sections of scratch defaults; `section` All resets every section that the page copies.
    void ResetSection(SettingsSection section);

private:
    BuildingObject* building_ = nullptr;
    StdSettingsDB working_;
    qint64 option_ = 0;
};

} // namespace kestrane
