/// The last step of a road: the bars of its bending schedules sent to the nesting program, cut and tabulated.
#pragma once

#include "barlist/bar_list.h"

#include <QString>

#include <span>

namespace kestrane::bench {

/// The nesting file of the lists written at `exchange`, read as the nesting program imports it, cut, and
/// laid out as its bar list and layout tables. Empty when all went well, else the part that failed.
std::string CutBars(std::span<const UcBarList* const> lists, const QString& exchange);

} // namespace kestrane::bench
