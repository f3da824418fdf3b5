/// The marks of welded couplers on a bar's shape picture: a closed rectangle 2.5 e long and e wide around
/// each welded coupler's sleeve, e being one and a half times the sleeve's width.
#pragma once

#include <optional>

namespace kestrane {

class UcEntList;
struct UcBarHead;

enum class CouplerMarkMode : int {
    TypesDiffer = -1,   ///< A record of bars whose couplers differ: every coupler is marked.
    Welded = 1,         ///< Every coupler of the bar is welded.
    PlainAndWelded = 2, ///< The bar's last coupler is welded, one before it plain.
};

/// Of a bar whose head carries welded couplers or differing ones; nothing for plain couplers.
std::optional<CouplerMarkMode> CouplerMarkModeOf(const UcBarHead& head);

/// Marks the couplers of the shape drawn into `list` from `start` on: its first open polyline is the bar,
/// and a closed one around an end of it is that end's sleeve. The marks take the bar's colour.
void AddCouplerMarks(UcEntList& list, int start, CouplerMarkMode mode);

} // namespace kestrane
