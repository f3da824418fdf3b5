/// One client's connection to the server, over TCP or TLS, on the thread that runs the server's I/O: its
/// requests framed by Boost.Beast, each read and write under a deadline of its own, its pages' work handed
/// to the workers once there is something to do. The connection counts against its client address's share
/// of the server's connections while it is open.
#pragma once

#include "projectserver/connection_limits.h"
#include "projectserver/http_server.h"
#include "projectserver/worker_pool.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include <functional>
#include <set>
#include <vector>

namespace kestrane::projectserver {

struct Page {
    QByteArray method;
    QString path;
    PageHandler handler;
    PageLimits limits;
    StreamOpener stream;

    bool Serves(QByteArrayView requestMethod, const QString& requestPath) const;
};

/// What every connection of a server shares; only the I/O thread touches it.
struct ServerContext {
    const HttpSettings& settings;
    const std::vector<Page>& pages;
    WorkerPool& workers;
    ConnectionLimits& limits;
    boost::asio::io_context& io;
    /// The open connections' ways to end themselves at once, for a server that stops.
    std::set<std::function<void()>*> open;
};

/// Serves an accepted socket until its client or the server ends it; `tls` is null for plain HTTP.
void ServeConnection(ServerContext& server, boost::asio::ip::tcp::socket socket, const QString& peer,
                     boost::asio::ssl::context* tls);

/// The client address of a socket, an IPv4 address mapped into IPv6 as IPv4.
QString PeerText(const boost::asio::ip::tcp::endpoint& endpoint);

} // namespace kestrane::projectserver
