/// The schedule and total-quantity commands of the palette.
#pragma once

namespace kestrane {

class CommandTable;
class UcEntList;

enum class BarListCommand : int {
    ScheduleBar = 400,
    DrawSchedule = 401,
    EditSchedule = 402,
    TotalSchedule = 403,
    WallAddedBars = 404,
    WallUBars = 405,
    Couplers = 406,
    TotalQuantity = 409,
    RowLeaders = 410,
};

/// The palette group that lists them.
inline constexpr int kBarListCommandGroup = 19;

void RegisterBarListCommands(CommandTable& table);

/// When one of the records picked in the drawing belongs to a drawn schedule (its marker or a row's mark),
/// that record becomes the current selection and the answer is true: the schedule's edit is then to run
/// on it, with `kWithCurrentSelection`.
bool PickScheduleForEdit(const UcEntList& picked);

} // namespace kestrane
