/// Derives the shapes and lengths of a column type's hoops and ties from its section and the settings.
#pragma once

#include "schedule/column_type.h"

namespace kestrane {

/// With `force`, what the user fixed is derived anew too. A type without main bars loses its items.
void BuildBarItems(MbColumnType& type, const StdSettingsDB& settings, bool force);
/// Hoops and caps are left alone.
void RefreshTieItem(MbColumnType& type, const StdSettingsDB& settings, SectionBarItem& item, bool force);

/// Answers the index of the new item, or of the same one that is there.
int AddTieItem(MbColumnType& type, const StdSettingsDB& settings, char16_t letter, int from, int to,
               int shapeCode);
// Without a position these take a free one. Nothing for a section that has no such tie.
std::optional<int> AddXTie(MbColumnType& type, const StdSettingsDB& settings, std::optional<int> from = {});
std::optional<int> AddYTie(MbColumnType& type, const StdSettingsDB& settings, std::optional<int> from = {});
std::optional<int> AddXBHoop(MbColumnType& type, const StdSettingsDB& settings, std::optional<int> from = {});
std::optional<int> AddYBHoop(MbColumnType& type, const StdSettingsDB& settings, std::optional<int> from = {});
/// One across each corner of a box, or two level and two upright chords of a circle.
void AddDiagonalTies(MbColumnType& type, const StdSettingsDB& settings,
                     std::optional<std::pair<int, int>> bars = {});

/// Gives the end zones a main hoop of their own, or takes it away.
void SplitMainHoop(MbColumnType& type, const StdSettingsDB& settings, bool split);

} // namespace kestrane
