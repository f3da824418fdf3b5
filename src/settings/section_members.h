/// Which member of `StdSettingsDB` holds each section, for the code that treats sections alike.
#pragma once

#include "settings/std_settings_db.h"

namespace kestrane {

/// The kind of member whose options the section holds, or `MemberKind::None`.
constexpr MemberKind GetOptionGroup(SettingsSection section)
{
    using enum SettingsSection;
    constexpr std::pair<SettingsSection, MemberKind> kGroups[] = {
        {FootingOptions, MemberKind::Mat},   {SlabOptions, MemberKind::Slab},
        {ColumnOptions, MemberKind::Column}, {WallOptions, MemberKind::Wall},
        {GirderOptions, MemberKind::Girder}, {BalconyOptions, MemberKind::Balcony},
        {OtherOptions, MemberKind::Any},
    };
    for (const auto& [held, group] : kGroups) {
        if (held == section)
            return group;
    }
    return MemberKind::None;
}

/// Calls `visit` with a pointer to each member of the section, in stored order. The schedule lists
/// themselves are no members; an unknown section has none.
template <class Visitor>
void VisitSectionMembers(SettingsSection section, Visitor visit)
{
    using enum SettingsSection;
    using DB = StdSettingsDB;
    // clang-format off
    switch (section) {
    case Floors: return visit(&DB::floorTable);
    case Fck: return visit(&DB::fckTable);
    case Laps: return visit(&DB::lapTables);
    case Steel: visit(&DB::steelTable); return visit(&DB::unitWeights);
    case GradeLetters: return visit(&DB::gradeLetters);
    case OrderLengths: return visit(&DB::orderLengths);
    case Rounding: return visit(&DB::rounding);
    case Covers: return visit(&DB::covers);
    case StdBarTypes: return visit(&DB::stdBarTypes);
    case LengthTables: return visit(&DB::lengthTables);
    case WallHorzUBars: return visit(&DB::wallHorzUBarLengths);
    case WallVertUBars: return visit(&DB::wallVertUBarLengths);
    case OpeningBars: return visit(&DB::openingBarLengths);
    case OpeningDiagonalBars: return visit(&DB::openingDiagonalLengths);
    case FootingDowels: return visit(&DB::footingDowelLengths);
    case SlabAnchors: return visit(&DB::slabAnchorLengths);
    case FootingOptions: return visit(&DB::footingOptions);
    case SlabOptions: return visit(&DB::slabOptions);
    case ColumnOptions: return visit(&DB::columnOptions);
    case WallOptions: return visit(&DB::wallOptions);
    case GirderOptions: return visit(&DB::girderOptions);
    case BalconyOptions: return visit(&DB::balconyOptions);
    case OtherOptions: return visit(&DB::otherOptions);
    case SlabTypes: return visit(&DB::slabLetters);
    case FootingScan: return visit(&DB::footingScan);
    case ColumnScan: return visit(&DB::columnScan);
    case GirderScan: return visit(&DB::girderScan);
    case WallScan: return visit(&DB::wallScan);
    case SlabScan: return visit(&DB::slabScan);
    default: return;
    }
    // clang-format on
}

/// The sections from `first` to `last`, by their numbers.
inline std::vector<SettingsSection> ListSections(SettingsSection first, SettingsSection last)
{
    std::vector<SettingsSection> sections;
    for (int number = static_cast<int>(first); number <= static_cast<int>(last); ++number)
        sections.push_back(static_cast<SettingsSection>(number));
    return sections;
}

/// In stored order.
inline std::vector<SettingsSection> ListAllSections()
{
    auto sections = ListSections(SettingsSection::Floors, SettingsSection::SlabScan);
    sections.insert(std::ranges::find(sections, SettingsSection::OtherOptions),
                    SettingsSection::BalconyOptions);
    return sections;
}

} // namespace kestrane
