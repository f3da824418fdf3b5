/// The kinds of page of the building settings window, by their fixed numbers, and the groups of pages
/// with which the window opens.
#pragma once

namespace kestrane {

enum class SettingsPageId : int {
    Fck = 30138,
    Steel = 30102,
    Laps = 30104,
    OrderLengths = 30242,
    Covers = 30101,
    StdBars = 30109,
    Hooks = 30165,
    Lengths = 30244,

    FootingOptions = 30197,
    SlabOptions = 30241,
    ColumnOptions = 30143,
    WallOptions = 30145,
    GirderOptions = 30144,
    OtherOptions = 30146,

    FootingList = 30192,
    SlabList = 30246,
    ColumnList = 30245,
    GirderList = 30247,
    WallList = 30248,
    BalconyList = 30166,
    StairList = 30167,
    MemberDrawings = 30448,
};

/// What the window holds: every group, or one.
enum class SettingsGroup : int { All = -1, StandardTables = 1, DetailingOptions = 2, MemberLists = 3 };

} // namespace kestrane
