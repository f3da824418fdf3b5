#include "server/worker_row.h"

#include "base/time_text.h"

#include <QtEndian>

#include <array>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kKindModulus = 100;

/// By kind; a subcontractor is a partner company's login, not a guest.
const std::array<QString, 7> kUserKindNames = {u"팀원"_s,  u"팀장"_s,  u"관리자"_s, u"Supervisor"_s,
                                               u"Admin"_s, u"Guest"_s, u"협력사"_s};

QString FormatAddress(std::int64_t value)
{
    // The server keeps the four bytes in network order.
    const quint32 address = qFromBigEndian(static_cast<quint32>(value));
    return u"%1.%2.%3.%4"_s.arg(address >> 24 & 0xFF)
        .arg(address >> 16 & 0xFF)
        .arg(address >> 8 & 0xFF)
        .arg(address & 0xFF);
}

} // namespace

bool IsOperator(const WorkerRow& worker)
{
    const UserKind kind = GetUserKind(worker);
    return kind == UserKind::Supervisor || kind == UserKind::Admin;
}

bool IsWorkerAccount(const WorkerRow& worker)
{
    const UserKind kind = GetUserKind(worker);
    return kind == UserKind::Member || kind == UserKind::Leader ||
           (kind == UserKind::Manager && worker.teamId == kManagerWorkerTeam);
}

int ReplaceUserKind(int num, UserKind kind)
{
    const int magnitude = num < 0 ? -num : num;
    const int replaced = magnitude / kKindModulus * kKindModulus + static_cast<int>(kind);
    return num < 0 ? -replaced : replaced;
}

QString GetUserKindName(UserKind kind)
{
    const int index = static_cast<int>(kind);
    return index >= 0 && index < static_cast<int>(kUserKindNames.size()) ? kUserKindNames[index] : u"Guest"_s;
}

QString FormatAddressPair(std::int64_t ip1, std::int64_t ip2)
{
    return u"%1 (%2)"_s.arg(FormatAddress(ip1), FormatAddress(ip2));
}

QString GetLoginStatusText(const WorkerRow& worker, std::int64_t now)
{
    if (worker.ip1 == 0 || worker.ip2 == 0)
        return {};
    if (now - worker.checkTime < kInUseSeconds)
        return FormatAddressPair(worker.ip1, worker.ip2);
    return FormatTimeText(worker.checkTime, TimeFormat::DateTime);
}

} // namespace kestrane
