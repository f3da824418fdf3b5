/// The account that a request comes from, as its session names it.
#pragma once

#include "records/server_protocol.h"

#include <cstdlib>

namespace kestrane::projectserver {

/// The user kinds of NUM: |NUM| modulo 100.
enum class Kind : int {
    Member = 0,
    Leader = 1,
    Manager = 2,
    Supervisor = 3,
    Admin = 4,
    Guest = 5,
    Subcontractor = 6
};

/// A team ID on a manager that marks the manager as a worker too.
inline constexpr int kManagerAndWorkerTeam = -999;

inline Kind KindOfNum(qint64 num)
{
    return static_cast<Kind>(std::llabs(num) % 100);
}

struct Caller {
    qint64 id = 0;
    qint64 num = 0;
    qint64 company = 0;
    qint64 team = 0;
    qint64 sessionId = 0;

    Kind GetKind() const { return KindOfNum(num); }
    bool IsOperator() const { return GetKind() == Kind::Supervisor || GetKind() == Kind::Admin; }
    bool IsReduced() const { return GetKind() == Kind::Guest || GetKind() == Kind::Subcontractor; }
    /// Members, leaders and managers: the workers of a company.
    bool IsWorker() const { return GetKind() <= Kind::Manager; }
    /// A negative NUM confines a member or leader to its own team; such an account edits no lists.
    bool CanEdit() const { return !(num < 0 && GetKind() <= Kind::Leader); }

    static Caller FromRow(const protocol::Row& worker);
};

inline Caller Caller::FromRow(const protocol::Row& worker)
{
    using protocol::RowInteger;
    return {RowInteger(worker, u"ID"), RowInteger(worker, u"NUM"), RowInteger(worker, u"SECT_ID"),
            RowInteger(worker, u"TEAM_ID"), 0};
}

} // namespace kestrane::projectserver
