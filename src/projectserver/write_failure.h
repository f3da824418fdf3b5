/// A write to the server's files that failed: the log tells what it was and why, and the client learns of a
/// full disk in words of its own rather than as a failure of the server.
#pragma once

#include "records/server_protocol.h"

#include <QFileDevice>

#include <system_error>

namespace kestrane::projectserver {

/// Logs that `what` failed, with its cause; NoSpace for a full disk or a full quota, else Internal.
protocol::Answer FailedWrite(const QString& what, const std::error_code& cause);
/// The same for a file that did not open, take its bytes or flush them.
protocol::Answer FailedWrite(const QString& what, const QFileDevice& file);

/// Logs a write that the server refused, what it was and the answer's cause; its own failures, logged where
/// they happened, are not logged again.
void LogRefusedWrite(const QString& what, const protocol::Answer& answer);

/// Makes the folder and those above it; the failure, logged and answered, when it cannot.
std::optional<protocol::Answer> MakeFolders(const QString& path);

} // namespace kestrane::projectserver
