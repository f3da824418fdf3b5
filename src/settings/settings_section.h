/// The sections of a building's settings: the units that are reset, stored and copied.
#pragma once

namespace kestrane {

// These numbers stand in building files ahead of the section data, so an existing one must not
// change or be reused. The range tests below also rest on them, which is why a new section needs a
// number outside the runs it does not belong to.
enum class SettingsSection : int {
    // A selector for reading and writing, not a section with data.
    All = -1,
    Floors = 0,
    Fck = 1,
    Laps = 2,
    Steel = 3,
    GradeLetters = 4,
    OrderLengths = 5,
    Rounding = 6,
    Covers = 7,
    StdBarTypes = 8,
    LengthTables = 9,
    WallHorzUBars = 10,
    WallVertUBars = 11,
    OpeningBars = 12,
    OpeningDiagonalBars = 13,
    FootingDowels = 14,
    SlabAnchors = 15,

    FootingOptions = 16,
    SlabOptions = 17,
    ColumnOptions = 18,
    WallOptions = 19,
    GirderOptions = 20,
    BalconyOptions = 40,
    OtherOptions = 21,

    MatTypes = 22,
    IsolatedFootingTypes = 23,
    StripFootingTypes = 24,
    PitTypes = 25,
    FurtherFootingTypes = 26,
    SlabTypes = 27,
    ColumnTypes = 28,
    GirderTypes = 29,
    LintelTypes = 30,
    WallTypes = 31,
    BasementWallTypes = 32,
    BalconyTypes = 33,
    StairTypes = 34,

    FootingScan = 35,
    ColumnScan = 36,
    GirderScan = 37,
    WallScan = 38,
    SlabScan = 39,
};

constexpr bool IsMemberList(SettingsSection section)
{
    return section >= SettingsSection::MatTypes && section <= SettingsSection::StairTypes;
}

// Covers 35 to 39, so `BalconyOptions` at 40 stays out. Scan sections are stored only when all
// sections are written together.
constexpr bool IsScanSection(SettingsSection section)
{
    return section >= SettingsSection::FootingScan && section <= SettingsSection::SlabScan;
}

} // namespace kestrane
