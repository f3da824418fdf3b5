/// An account of the project server as the program keeps it (a WORKER row, never with a password), and
/// what its NUM tells: the user kind, |NUM| modulo 100, and whether a negative NUM confines it to its team.
#pragma once

#include <QString>

#include <cstdint>

namespace kestrane {

/// The user kinds that see only part of the program.
enum class UserKind : int {
    Member = 0,
    Leader = 1,
    Manager = 2,
    Supervisor = 3,
    Admin = 4,
    Guest = 5,
    Subcontractor = 6
};

/// A WORKER row as the server answers it: never with a password.
struct WorkerRow {
    int id = 0;
    /// NUM as stored: the kind is |NUM| modulo 100; a negative NUM confines the account to its team.
    int kind = 0;
    /// A guest's site (its TEAM_ID).
    int siteId = 0;
    /// A reduced user's RESERVE: three digits, each a permission.
    QString permission = QStringLiteral("000");
    QString name;
    QString loginId;
    int teamId = 0;
    int companyId = 0;
    /// 0 for an account that has left.
    int userMode = 1;
    int regEnd = 0;
    std::int64_t ip1 = 0;
    std::int64_t ip2 = 0;
    std::int64_t checkTime = 0;
    QString email;
    QString reserve;
    /// A guest's affiliation text.
    QString affiliation;
    /// Whether the stored password met the password rule when it was set.
    bool passwordValid = true;
};

/// The TEAM_ID of a manager who also works.
inline constexpr int kManagerWorkerTeam = -999;
/// An account of another computer counts as in use while it made a request less than this ago.
inline constexpr std::int64_t kInUseSeconds = 5 * 60;

/// |NUM| modulo 100.
inline UserKind GetUserKind(int num)
{
    return static_cast<UserKind>((num < 0 ? -num : num) % 100);
}
inline UserKind GetUserKind(const WorkerRow& worker)
{
    return GetUserKind(worker.kind);
}
/// Supervisors and Admins: the server's operators.
bool IsOperator(const WorkerRow& worker);
/// A negative NUM keeps the account to its own team.
inline bool IsConfined(const WorkerRow& worker)
{
    return worker.kind < 0;
}
/// Team members, team leaders and managers who also work (TEAM_ID `kManagerWorkerTeam`).
bool IsWorkerAccount(const WorkerRow& worker);
/// NUM with the kind replaced: its sign and its hundreds are kept.
int ReplaceUserKind(int num, UserKind kind);

/// "팀원", "팀장", "관리자", "Supervisor", "Admin" for kinds 0-4, "Guest" for 5 and more.
QString GetUserKindName(UserKind kind);
/// Empty without both addresses; "%s (%s)" of the addresses while the last check is less than five minutes
/// old at `now`; else the check time as "%Y-%m-%d %H:%M:%S".
QString GetLoginStatusText(const WorkerRow& worker, std::int64_t now);
/// "%s (%s)" of the two addresses, dotted.
QString FormatAddressPair(std::int64_t ip1, std::int64_t ip2);

} // namespace kestrane
