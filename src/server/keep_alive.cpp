#include "server/keep_alive.h"

#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

/// The WORKER select whose GET form the keep-alive sends.
constexpr int kKeepAliveCommand = 161;
const QString kKeepAliveData = u"LOG_ID='test'"_s;

} // namespace

KeepAlive::KeepAlive(QUrl query, HttpSettings settings, std::function<int()> countSibling, QObject* parent)
    : QObject(parent), query_(std::move(query)), sender_(std::move(settings)),
      countSibling_(std::move(countSibling))
{
    connect(&timer_, &QTimer::timeout, this, &KeepAlive::Round);
}

KeepAlive::~KeepAlive()
{
    Stop();
}

void KeepAlive::Start(int periodMilliseconds)
{
    Stop();
    round_ = 0;
    siblings_ = 0;
    timer_.start(periodMilliseconds);
}

void KeepAlive::Stop()
{
    timer_.stop();
    sender_.DropPending();
}

QUrl KeepAlive::MakeQuery(const QUrl& agentPage, const QString& session)
{
    QUrl url = agentPage;
    QUrlQuery query;
    query.addQueryItem(u"cmd"_s, QString::number(kKeepAliveCommand));
    query.addQueryItem(u"data"_s, kKeepAliveData);
    query.addQueryItem(u"non"_s, session);
    url.setQuery(query);
    return url;
}

void KeepAlive::Round()
{
    // The first count comes in the eleventh round; until then the sibling is taken as not running.
    if (round_ == kKeepAliveCountRounds) {
        siblings_ = countSibling_ ? countSibling_() : 0;
        round_ = 0;
    }
    if (siblings_ == 0) {
        sender_.Send(query_);
        ++sent_;
    }
    ++round_;
}

} // namespace kestrane
