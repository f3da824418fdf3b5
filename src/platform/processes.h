/// Starting, finding and ending programs. Arguments travel as a list and never through a shell.
#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace kestrane {

using ProcessId = qint64;

/// Starts a program that outlives this one. Nothing when it could not be created.
std::optional<ProcessId> RunProcess(const QString& program, const QStringList& arguments = {});

/// `RunProcess` for callers that do not need the id.
bool StartProgram(const QString& program, const QStringList& arguments = {});

/// Blocks until the program has ended, however it ends. False when it could not be created.
bool RunAndWait(const QString& program, const QStringList& arguments = {});

bool TerminateProcessById(ProcessId id);

/// This user's running processes on this desktop whose program file has that name (`exact`) or one that
/// begins with it, in any letter case. A process belongs to the desktop whose display it was started on:
/// the programs of the user's other desktops are neither counted, nor ended, nor waited for.
std::vector<ProcessId> FindProcessesByName(const QString& name, bool exact);
int CountProcesses(const QString& name, bool exact);

/// This user's running processes on this desktop of that very program file.
std::vector<ProcessId> FindProcessesOfProgram(const QString& programPath);

/// Of those, the ones that show a top-level endpoint whose title holds `titlePart`, as it stands or in lower
/// case.
std::vector<ProcessId> FindProcessesByName(const QString& name, bool exact, const QString& titlePart);

/// Of those, the ones with a top-level window: one still starting is not among them.
std::vector<ProcessId> FindProcessesWithWindow(const QString& name, bool exact);

} // namespace kestrane
