/*
 * Edits one option group of the settings in the page's working copy and passes it between the
 * controls, the building and exchange files. The group follows from the section handed to the
 * constructor, and the page reaches its table through Options(). The command buttons lead to
 * reset, copy, import and export, while Store() writes back through the base class and then
 * announces a change.
 */
#include "dialogs/rebar-settings/detailing_option_page.h"

#include "dialogs/member-settings/page_commands.h"
#include "platform/program_language.h"
#include "settings/settings_changed.h"

#include <QPushButton>

namespace kestrane {

// A section without a case of its own gets MemberKind::Any instead of an error.
MemberKind GetOptionGroup(SettingsSection section)
{
    switch (section) {
    case SettingsSection::FootingOptions:
        return MemberKind::Mat;
    case SettingsSection::SlabOptions:
        return MemberKind::Slab;
    case SettingsSection::ColumnOptions:
        return MemberKind::Column;
    case SettingsSection::WallOptions:
        return MemberKind::Wall;
    case SettingsSection::GirderOptions:
        return MemberKind::Girder;
    case SettingsSection::BalconyOptions:
        return MemberKind::Balcony;
    default:
        return MemberKind::Any;
    }
}

// The form gets a function that turns an option's integer key into its binding, so a row of the
// form needs nothing but the key.
DetailingOptionPage::DetailingOptionPage(SettingsSection section, ExchangeFileKind file, QWidget* parent)
    : SettingsSectionPage(parent), section_(section), group_(GetOptionGroup(section)), file_(file),
      form_(*this, [this](int key) { return Binder::Option(key); })
{
    // Options() dereferences what FindOptions() returns for group_, so the working copy has to be
    // set up before the next line uses it.
    Working().ResetSection();
    UseOptions(Options());
}

bool DetailingOptionPage::Store()
{
    // Taken before the base class stores, as storing may clear the modified state that decides
    // about the announcement.
    const bool changed = IsModified();
    if (!SettingsSectionPage::Store())
        return false;
    if (changed && Building())
        RaiseSettingsChanged();
    return true;
}

void DetailingOptionPage::ExportGroup()
{
    StoreControls();
    ExportPageFile(this, file_, [this](UcTypedBuffer& out) { Options().Write(out); });
}

void DetailingOptionPage::ImportGroup()
{
    // The version is ignored because the table is read the same way for each. Fail() passes an
    // unreadable table on to the import as an error.
    const auto read = [](TypedReader& in, int /*version*/, OptionTable& into) {
        if (!into.Read(in))
            in.Fail();
    };
    if (ImportPageFile<OptionTable>(this, file_, Options(), read))
        TakeChange();
}

void DetailingOptionPage::CopySections(const StdSettingsDB& from, StdSettingsDB& to) const
{
    // Just this page's group is copied; other groups in `to` keep their values. A group absent on
    // either side, or the same table on both, leaves everything as it is.
    const OptionTable* source = from.FindOptions(group_);
    OptionTable* target = to.FindOptions(group_);
    if (source && target && source != target)
        *target = *source;
}

LayoutItem DetailingOptionPage::CommandButtons()
{
    QPushButton* reset = MakeButton("resetAll", u"초기화 (All)"_s);
    QPushButton* copy = MakeButton("copyFrom", LabelText("Copy From .."));
    QPushButton* import = MakeButton("importFile", LabelText("Import .."));
    QPushButton* exportFile = MakeButton("exportFile", LabelText("Export .."));
    // Reset, import and export are virtual, so these connections run the override of a derived
    // page.
    connect(reset, &QPushButton::clicked, this, &DetailingOptionPage::ResetGroup);
    connect(copy, &QPushButton::clicked, this, &DetailingOptionPage::CopyGroupFrom);
    connect(import, &QPushButton::clicked, this, &DetailingOptionPage::ImportGroup);
    connect(exportFile, &QPushButton::clicked, this, &DetailingOptionPage::ExportGroup);
    return Row({reset, copy, Stretch(), import, exportFile});
}

} // namespace kestrane
