/// The built-in defaults of `StdSettingsDB`.
#include "platform/strings.h"
#include "settings/option_defaults.h"
#include "settings/section_members.h"
#include "settings/settings_context.h"

namespace kestrane {
namespace {

// The nominal diameters of the bars that a new building allows.
constexpr double kThinnestUsualBar = 6;
// The upper bound is exclusive: a nominal diameter of 33.9 is still usual, 34 is not.
constexpr double kFirstUnusualBar = 34;

constexpr int kFineRounding = 10;
// Groups not listed here keep the step of 100 with which the rounding table is constructed.
constexpr RoundingGroup kFinelyRoundedGroups[] = {
    RoundingGroup::WallHorizontal, RoundingGroup::WallVertical, RoundingGroup::BasementWallHorizontal,
    RoundingGroup::BasementWallVertical, RoundingGroup::ParapetVertical};

void FillSteel(StdSettingsDB& settings, BarStandard standard)
{
    const UcBarLapDB bars(standard);
    for (const UC_BARDATA& row : bars.GetRows()) {
        // A bar outside the range gets a unit weight but no steel row, so `AssignSteelGrade` finds
        // no grade for it in a freshly reset table.
        if (row.nominalDiameter >= kThinnestUsualBar && row.nominalDiameter < kFirstUnusualBar)
            settings.steelTable.AddSorted({.grade = kGradeSD400, .diameter = row.bar});
        settings.unitWeights.SetWeight(row.bar, GetBarTable().GetUnitWeight(row.bar));
    }
    if (standard != BarStandard::KS)
        settings.steelTable.SetNominalNotes();
    if (IsWireMeshEdition()) {
        for (const WireSize& wire : UcBarLapDB::GetWireSizes())
            settings.unitWeights.SetWeight(wire.code, wire.unitWeight);
    }
}

void FillGradeLetters(GradeLetterTable& letters)
{
    // Under the other standards the letters stay as the blank table has them.
    if (BarContext::Current().GetStandard() != BarStandard::ASTM)
        return;
    letters.SetLetter(kGradeSD300, u"#"_s);
    letters.SetLetter(kGradeSD400, u"H#"_s);
    letters.SetLetter(kGradeSD500, u"S#"_s);
}

/// Adds what a reset section has beyond a newly constructed one.
void FillSection(StdSettingsDB& settings, SettingsSection section, BarStandard standard)
{
    switch (section) {
    case SettingsSection::Steel:
        FillSteel(settings, standard);
        break;
    case SettingsSection::GradeLetters:
        FillGradeLetters(settings.gradeLetters);
        break;
    case SettingsSection::Rounding:
        for (const RoundingGroup group : kFinelyRoundedGroups)
            settings.rounding.SetValue(static_cast<int>(group), kFineRounding);
        break;
    case SettingsSection::StdBarTypes:
        settings.stdBarTypes = StdBarTypeTable::BuiltIn();
        break;
    // Any section without a case of its own ends here. A group that has no defaults adds nothing,
    // because `AddMissingOptions` then never enters its loop.
    default:
        settings.AddMissingOptions(GetOptionGroup(section));
    }
}

} // namespace

void StdSettingsDB::ResetSection(SettingsSection section, std::optional<BarStandard> standard)
{
    // The constructor only sets the schedules and resets nothing, so building this inside a reset
    // does not recurse.
    const StdSettingsDB blank;
    for (const SettingsSection each : ListAllSections()) {
        // Schedules and scan options are skipped even when their section is named, so such a call
        // changes nothing.
        if ((section != SettingsSection::All && section != each) || IsMemberList(each) || IsScanSection(each))
            continue;
        // The blank state has to be copied in before the fill, which only adds to or overwrites
        // parts of what it finds.
        VisitSectionMembers(each, [&](auto member) { this->*member = blank.*member; });
        FillSection(*this, each, standard.value_or(BarContext::Current().GetStandard()));
    }
}

void StdSettingsDB::ResetOptionGroup(std::optional<MemberKind> group)
{
    for (const MemberKind each : kOptionGroups) {
        if (!group || *group == each) {
            // Clearing first makes every default land in an empty table. The pointer is used
            // unchecked, so each entry of `kOptionGroups` needs a case in `FindOptions`.
            FindOptions(each)->Clear();
            AddMissingOptions(each);
        }
    }
}

void StdSettingsDB::AddMissingOptions(MemberKind group)
{
    // A group that has defaults must also have a table, as the result of `FindOptions` is not
    // tested.
    for (const OptionDefault& option : GetOptionDefaults(group))
        FindOptions(group)->AddInt(option.key, option.GetValue());
}

} // namespace kestrane
