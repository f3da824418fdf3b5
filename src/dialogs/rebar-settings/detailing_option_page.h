/// The frame of a detailing-option page: one option group of a building, edited in a working copy and
/// written back on Apply, with the page's buttons to reset it, copy it from another building of the
/// project, and exchange it as a small tagged file.
#pragma once

#include "platform/strings.h"

#include "settings/settings_section.h"
#include "settings/std_settings_db.h"
#include "widgets/dialogs/option_page.h"
#include "widgets/forms/option_rows.h"

class QPushButton;

namespace kestrane {

class BuildingObject;

/// An exchange file: "data." plus the extension, beginning with the tag "SHPCOL_V1".
struct OptionFileKind {
    QString extension;
    QString tag;
};

class DetailingOptionPage : public OptionPage {
    Q_OBJECT

public:
    /// The working copy holds every default; only the group of `section` is edited.
    DetailingOptionPage(SettingsSection section, OptionFileKind file, QWidget* parent = nullptr);

    /// With a building: the first binds the page to it, a later one only brings its group in and marks
    /// the page modified (as the window's import does).
    void Load(const std::any& data, qint64 extra) override;
    void Shown(int subPage) override;
    bool Apply() override;
    void Release() override;

    void ResetGroup();
    void CopyGroupFrom();
    void ExportGroup();
    void ImportGroup();

    const OptionTable& GetWorkingOptions() const { return Options(); }
    BuildingObject* GetBuilding() const { return building_; }

protected:
    OptionTable& Options() { return *working_.FindOptions(group_); }
    const OptionTable& Options() const { return *working_.FindOptions(group_); }
    StdSettingsDB& Working() { return working_; }
    OptionForm& Rows() { return form_; }
    bool IsShownOnce() const { return shown_; }

    /// "초기화 (All)", "Copy From ..", "Import ..", "Export ..".
    LayoutItem CommandButtons();
    /// After the first showing, or after the group changed under the controls.
    void Refill();
    /// Fills lists that depend on the site, once before the controls are first loaded.
    virtual void FillLists() {}

private:
    void TakeGroup(const StdSettingsDB& from);
    void SaveGroupTo(StdSettingsDB& to) const;

    SettingsSection section_;
    MemberKind group_;
    OptionFileKind file_;
    StdSettingsDB working_;
    OptionForm form_;
    BuildingObject* building_ = nullptr;
    bool shown_ = false;
};

/// The group whose options a section holds.
MemberKind GetOptionGroup(SettingsSection section);

} // namespace kestrane
