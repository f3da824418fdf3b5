/// The keep-alive of a server session: every period a GET of the agent page that reads a WORKER row, which
/// keeps the session and the account's CHK_TIME fresh. Nobody waits for its answer. While the sibling program
/// runs it says nothing, as that program keeps the account busy itself; its processes are counted every
/// tenth round. It runs on the UI thread's timer and never touches the model.
#pragma once

#include "platform/network/http_client.h"

#include <QObject>
#include <QTimer>
#include <QUrl>

#include <functional>

namespace kestrane {

inline constexpr int kKeepAlivePeriodMilliseconds = 15000;
/// Every this many rounds the sibling program's processes are counted again.
inline constexpr int kKeepAliveCountRounds = 10;

class KeepAlive : public QObject {
    Q_OBJECT

public:
    /// `query` is the GET to send; `countSibling` counts the sibling program's processes.
    KeepAlive(QUrl query, HttpSettings settings, std::function<int()> countSibling, QObject* parent = nullptr);
    ~KeepAlive() override;

    /// The first GET goes one period after the start.
    void Start(int periodMilliseconds = kKeepAlivePeriodMilliseconds);
    /// Stops the timer and drops an answer still under way.
    void Stop();
    bool IsRunning() const { return timer_.isActive(); }
    int SentCount() const { return sent_; }

    /// The query of a session: "<agent page>?cmd=161&data=LOG_ID='test'&non=<session>".
    static QUrl MakeQuery(const QUrl& agentPage, const QString& session);

private:
    void Round();

    QUrl query_;
    HttpFireAndForget sender_;
    std::function<int()> countSibling_;
    QTimer timer_;
    int round_ = 0;
    int siblings_ = 0;
    int sent_ = 0;
};

} // namespace kestrane
