/*
 * Makes HTTP requests in two ways. `HttpClient` blocks its caller: each call builds a request and
 * a network manager of its own, then `Finish` runs a nested event loop until the reply ends or
 * time runs out, and turns it into an `HttpResponse`. `HttpFireAndForget` returns at once and lets
 * the application's event loop carry its requests, keeping them in a shared state so that they can
 * be dropped together.
 */
#include "platform/network/http_client.h"

#include <QEventLoop>
#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

QNetworkRequest MakeRequest(const QUrl& url, const HttpSettings& settings)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(settings.timeoutMilliseconds);
    // Follows redirects, but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (url.scheme() == u"https"_s && !settings.caFile.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        // Adds to the default authorities instead of replacing them, so publicly certified servers
        // still pass.
        tls.addCaCertificates(QSslCertificate::fromPath(settings.caFile, QSsl::Pem));
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        request.setSslConfiguration(tls);
    }
    return request;
}

HttpFailure ClassifyError(QNetworkReply::NetworkError error, bool timedOut)
{
    // Qt reports an aborted request as cancelled, so that error counts as a time-out here.
    if (timedOut || error == QNetworkReply::TimeoutError || error == QNetworkReply::OperationCanceledError)
        return HttpFailure::TimedOut;
    if (error == QNetworkReply::SslHandshakeFailedError)
        return HttpFailure::Certificate;
    // These are Qt's error numbers, not HTTP codes: a 404 arrives as `ContentNotFoundError`, 203,
    // which lies in this range.
    if (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownServerError)
        return HttpFailure::Status;
    return HttpFailure::Unreachable;
}

/// Waits for the reply, without user input, and no longer than the time-out (with a margin over the
/// transfer time-out, which only counts idle time).
HttpResponse Finish(QNetworkReply* reply, const HttpSettings& settings)
{
    // Deletes the reply on return, while the caller's network manager still exists.
    std::unique_ptr<QNetworkReply> owned(reply);
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    bool timedOut = false;
    // Aborting makes the reply emit `finished`, which ends the loop below; the flag tells this end
    // from an ordinary one.
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Counts from the start, so a reply that keeps trickling in is cut off as well.
    deadline.start(settings.timeoutMilliseconds);
    // A reply already finished would not emit the signal again to end the loop. Timers and other
    // sockets still run during the wait, so code called from them can re-enter the caller.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    HttpResponse response;
    // Becomes 0 when no HTTP answer came. The body is read before the error check, so an error
    // page's text reaches the caller too.
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->isOpen())
        response.body = reply->readAll();
    response.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    if (timedOut || reply->error() != QNetworkReply::NoError) {
        response.failure = ClassifyError(reply->error(), timedOut);
        response.error = timedOut ? u"서버가 제때 응답하지 않았습니다."_s : reply->errorString();
    } else if (response.status < 200 || response.status >= 300) {
        // Catches codes that Qt does not treat as errors, such as 304.
        response.failure = HttpFailure::Status;
        response.error = u"HTTP %1"_s.arg(response.status);
    }
    return response;
}

} // namespace

HttpClient::HttpClient(HttpSettings settings) : settings_(std::move(settings)) {}

HttpResponse HttpClient::Get(const QUrl& url) const
{
    QNetworkAccessManager network;
    return Finish(network.get(MakeRequest(url, settings_)), settings_);
}

HttpResponse HttpClient::PostForm(const QUrl& url, std::span<const HttpFormField> fields) const
{
    QNetworkAccessManager network;
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const HttpFormField& field : fields) {
        QHttpPart part;
        QString disposition = u"form-data; name=\"%1\""_s.arg(QString::fromLatin1(field.name));
        // A file name makes the part an upload of raw bytes; without one it is a plain form value.
        if (!field.fileName.isEmpty()) {
            QString name = field.fileName;
            // A quote or line break would end the quoted name or the header early, so `a"b.txt` is
            // sent as `ab.txt`.
            name.remove(u'"').remove(u'\r').remove(u'\n');
            disposition += u"; filename=\"%1\""_s.arg(name);
            part.setHeader(QNetworkRequest::ContentTypeHeader, u"application/octet-stream"_s);
        }
        part.setHeader(QNetworkRequest::ContentDispositionHeader, disposition);
        part.setBody(field.value);
        form->append(part);
    }
    QNetworkReply* reply = network.post(MakeRequest(url, settings_), form);
    // The form is read while it is being sent, so it must live as long as the reply; as its child
    // it is deleted with it.
    form->setParent(reply);
    return Finish(reply, settings_);
}

struct HttpFireAndForget::State {
    HttpSettings settings;
    QNetworkAccessManager manager;
    QList<QPointer<QNetworkReply>> pending;
};

HttpFireAndForget::HttpFireAndForget(HttpSettings settings) : state_(std::make_unique<State>())
{
    state_->settings = std::move(settings);
}

HttpFireAndForget::~HttpFireAndForget()
{
    // Must come before the state goes, since the handlers connected in `Send` hold a plain pointer
    // to it.
    DropPending();
}

void HttpFireAndForget::Send(const QUrl& url)
{
    QNetworkRequest request = MakeRequest(url, state_->settings);
    // Has the request go to the server even if a cache could answer it.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = state_->manager.get(request);
    state_->pending.append(reply);
    State* state = state_.get();
    QObject::connect(reply, &QNetworkReply::finished, reply, [state, reply] {
        state->pending.removeAll(reply);
        // Deferred because the reply is still emitting its own signal.
        reply->deleteLater();
    });
}

void HttpFireAndForget::DropPending()
{
    // The list is emptied first, so the loop walks a copy that nothing else changes.
    const QList<QPointer<QNetworkReply>> pending = std::exchange(state_->pending, {});
    for (const QPointer<QNetworkReply>& reply : pending) {
        if (!reply)
            continue;
        // `abort` emits `finished`; disconnecting first keeps the handler from `Send` out, which
        // is why the deletion is repeated here.
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
    }
}

std::optional<QString> HttpGetText(const QUrl& url, const HttpSettings& settings)
{
    const HttpResponse response = HttpClient(settings).Get(url);
    if (!response.IsOk())
        return std::nullopt;
    // Decoded as UTF-8 whatever charset the server names. An empty body gives an empty text, not
    // nothing.
    return QString::fromUtf8(response.body);
}

} // namespace kestrane
