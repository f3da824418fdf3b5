/// The frame of a detailing-option page: one option group of a building, edited in a working copy and
/// written back on Apply, with the page's buttons to reset it, copy it from another building of the
/// project, and exchange it as a small tagged file.
#pragma once

#include "dialogs/member-settings/exchange_files.h"
#include "dialogs/member-settings/settings_section_page.h"
#include "platform/strings.h"
#include "settings/settings_section.h"
#include "widgets/forms/option_rows.h"

namespace kestrane {

class DetailingOptionPage : public SettingsSectionPage {
    Q_OBJECT

public:
    /// Only the option group of `section` is edited.
    DetailingOptionPage(SettingsSection section, ExchangeFileKind file, QWidget* parent = nullptr);

    /// A change raises the program's note that the settings changed.
    bool Store() override;

    /// A page whose data reaches beyond its option group resets, exports and imports the rest with it.
    virtual void ResetGroup() { ResetSection(section_); }
    void CopyGroupFrom() { CopySectionFrom(section_); }
    /// What was typed last counts, though it had not yet reached the working copy.
    virtual void ExportGroup();
    virtual void ImportGroup();

    const OptionTable& GetWorkingOptions() const { return Options(); }

protected:
    OptionTable& Options() { return *Working().FindOptions(group_); }
    const OptionTable& Options() const { return *WorkingCopy().FindOptions(group_); }
    OptionForm& Rows() { return form_; }

    void CopySections(const StdSettingsDB& from, StdSettingsDB& to) const override;
    SettingsFileKind GetFileKind() const override { return SettingsFileKind::DetailingOptions; }

    /// "초기화 (All)", "Copy From ..", "Import ..", "Export ..".
    LayoutItem CommandButtons();

private:
    SettingsSection section_;
    MemberKind group_;
    ExchangeFileKind file_;
    OptionForm form_;
};

/// The group whose options a section holds.
MemberKind GetOptionGroup(SettingsSection section);

} // namespace kestrane
