/// The two commands that join the bending schedules to the nesting program: one hands the chosen drawn
/// schedules over and starts it, the other draws the table that it sends back.
#pragma once

#include "barlist/bar_list.h"
#include "platform/messenger.h"

namespace kestrane {

class CommandTable;

enum class NestingCommand : int {
    ExportToNesting = 407,
    DrawNestingResult = 408,
};

enum class NestingExport {
    Started,
    /// An item's total length or weight does not fit its field.
    Overflow,
    FileNotWritten,
    ProgramNotStarted,
};

/// Writes the nesting file of `lists` for the nesting program that sits in `host`, and starts `program`.
NestingExport ExportToNesting(std::span<const UcBarList* const> lists, EndpointToken host,
                              const QString& program);

class UcCadLink;

/// Draws the table that the nesting program left in the exchange file, where the user places it.
/// False when the file cannot be read or the placement is cancelled.
bool DrawNestingResult(UcCadLink& link);

void RegisterNestingCommands(CommandTable& table);

} // namespace kestrane
