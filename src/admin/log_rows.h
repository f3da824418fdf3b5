/// The rows of the log viewer: an account's logins (WORKERLOG) or its drawing work (DWGLOG) over a period of
/// days, as the list shows them, and the note that a login row keeps.
#pragma once

#include "server/site_server_data.h"

#include <QStringList>

#include <vector>

namespace kestrane {

enum class LogKind : int { Login = 0, DrawingWork = 1 };

struct LogRow {
    /// The WORKERLOG or DWGLOG row's ID.
    int id = 0;
    /// The shown cells from "DATE" on ("No." is the row's number).
    QStringList cells;
    /// A wrong password or the lock that it began, not a login.
    bool refused = false;
};

/// "(전체기간)" when either bound is 0 or less, else "(%s~%s)" of the two days.
QString FormatPeriodText(UnixTime start, UnixTime end);

/// The account's logins within the days, in ID order: date, addresses, login and logout time, note; a wrong
/// password reads "로그인 실패" and a lock "로그인 잠김" in place of the times. Nothing when the server did
/// not answer.
std::optional<std::vector<LogRow>> ReadLoginLog(const SiteServerData& data, int accountId, UnixTime start,
                                                UnixTime end);
/// The account's drawing work within the days: time, addresses, the drawing's site and file, and the work
/// state's name (with '*' for a state above 100). A drawing that cannot be read leaves its cells empty.
std::optional<std::vector<LogRow>> ReadDrawingWorkLog(const SiteServerData& data, int accountId,
                                                      UnixTime start, UnixTime end);
/// The text of a DWGLOG state: the name of the state modulo 100, with '*' for a state above 100.
QString FormatLogStateText(int state);

/// Reads the login row from the server and writes it back with the note.
bool WriteLoginNote(const SiteServerData& data, int logId, const QString& note);

} // namespace kestrane
