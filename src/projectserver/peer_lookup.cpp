/*
 * Lets two servers ask each other whether a login ID is held: one function posts the question as a
 * form, the other tests the key that such a question brings. Both work only from the
 * `ServerConfig` passed in, keep no state between calls, and take an empty key to mean that no
 * other server is set up.
 */
#include "projectserver/peer_lookup.h"

#include "projectserver/account_secrets.h"
#include "projectserver/server_config.h"
#include "records/server_protocol.h"

#include <httplib.h>
#include <sodium.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace kestrane::protocol;

namespace kestrane::projectserver {

namespace {

/// A look-up waits at most this long for the other server, in seconds.
constexpr int kPeerTimeoutSeconds = 5;
constexpr int kHttpPort = 80;
constexpr int kHttpsPort = 443;
constexpr int kHttpOk = 200;

} // namespace

std::optional<bool> AskPeerHoldsLogin(const ServerConfig& config, const QString& login)
{
    const QUrl url(config.peerAgentUrl);
    const bool https = url.scheme() == u"https"_s;
    if (config.peerKey.isEmpty() || !url.isValid() || url.host().isEmpty() ||
        (!https && url.scheme() != u"http"_s))
        return std::nullopt;
    // The client is given scheme, host and port only, so the path goes to `Post` separately. A URL
    // that names no port gets its scheme's: 443 for https, 80 for http.
    const QString origin =
        u"%1://%2:%3"_s.arg(url.scheme(), url.host()).arg(url.port(https ? kHttpsPort : kHttpPort));
    httplib::Client client(origin.toStdString());
    client.set_connection_timeout(kPeerTimeoutSeconds, 0);
    client.set_read_timeout(kPeerTimeoutSeconds, 0);
    client.set_write_timeout(kPeerTimeoutSeconds, 0);
    if (https) {
        client.enable_server_certificate_verification(true);
        if (!config.peerCaFile.isEmpty())
            client.set_ca_cert_path(config.peerCaFile.toStdString());
    }
    const QByteArray data = QJsonDocument(QJsonObject{{u"LOG_ID"_s, login}}).toJson(QJsonDocument::Compact);
    const httplib::MultipartFormDataItems form = {
        {kFieldSession, config.peerKey.toStdString(), "", ""},
        {kFieldDatabase, config.peerDatabaseName.toStdString(), "", ""},
        {kFieldCommand, std::to_string(static_cast<int>(AgentCommand::PeerHoldsLogin)), "", ""},
        {kFieldData, data.toStdString(), "", ""},
    };
    const httplib::Result result = client.Post(url.path().isEmpty() ? "/" : url.path().toStdString(), form);
    // Each failure ends as no answer, which a caller must keep apart from false: false means that
    // the other server did answer, with an ID other than 1.
    if (!result || result->status != kHttpOk)
        return std::nullopt;
    const Answer answer = DecodeAnswer(QByteArray::fromStdString(result->body));
    if (!answer.IsOk())
        return std::nullopt;
    return answer.id == 1;
}

bool IsPeerKey(const ServerConfig& config, const QString& key)
{
    // Without this test an empty `key` would hash to the same text as the empty configured one and
    // match.
    if (config.peerKey.isEmpty())
        return false;
    // Hashes of equal length, compared in constant time.
    const QByteArray expected = HashToken(config.peerKey).toLatin1();
    const QByteArray given = HashToken(key).toLatin1();
    return expected.size() == given.size() && sodium_memcmp(expected.constData(), given.constData(),
                                                            static_cast<std::size_t>(expected.size())) == 0;
}

} // namespace kestrane::projectserver
