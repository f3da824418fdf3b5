/// A second start of Kestrane on a desktop where a host already runs: the host takes the drawings and the
/// start of the main program, as a CAD program opens a document in the copy that runs, and comes to the
/// front, so that the user never has two hosts side by side.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kestrane {

/// How a start ended, and the launcher's exit code for the start script.
enum class HostReuse : int { HandedOver = 0, NoHostRunning = 1, Refused = 2 };

/// The host's command text: each drawing opened by its absolute path, then, with `startProgram`, the main
/// program started. Nothing when a path holds a control character, which the host would take as a key.
std::optional<QString> MakeReuseCommand(const QStringList& drawings, bool startProgram);

/// Hands the drawings to the host that runs on this desktop, starts the main program in it when none runs
/// there, and brings the host to the front; a program that runs is left as the user has it. A path that
/// cannot be typed is refused, told on the standard error; a new host takes it as its argument.
HostReuse ReuseRunningHost(const QStringList& drawings);

} // namespace kestrane
