/// A small HTTP client for the project server: a GET or a multipart POST that waits for its answer in a
/// local event loop that takes no user input, always within a time-out, so that a dead server cannot hang
/// the program. https:// addresses verify the server's certificate against the system's store and, where
/// the settings name one, a CA file; verification is never switched off. Bodies are never logged.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>
#include <span>

namespace kestrane {

inline constexpr int kDefaultHttpTimeoutMilliseconds = 15000;

struct HttpSettings {
    int timeoutMilliseconds = kDefaultHttpTimeoutMilliseconds;
    /// PEM certificates trusted besides the system's; empty for the system's only.
    QString caFile;
};

/// Why a request got no usable answer.
enum class HttpFailure : int {
    None,
    Unreachable, ///< no connection: no server, a refused port, a failed name look-up
    TimedOut,
    Certificate, ///< the server's certificate was not trusted
    Status,      ///< an answer other than 2xx
};

struct HttpResponse {
    HttpFailure failure = HttpFailure::None;
    int status = 0;
    QByteArray body;
    QByteArray contentType;
    /// What went wrong, for the user; never holds the request's body.
    QString error;

    bool IsOk() const { return failure == HttpFailure::None; }
    /// Whether the server was reached at all.
    bool Reached() const { return failure == HttpFailure::None || failure == HttpFailure::Status; }
};

/// A field of a multipart form; a file part names its file.
struct HttpFormField {
    QByteArray name;
    QByteArray value;
    QString fileName;
};

class HttpClient {
public:
    explicit HttpClient(HttpSettings settings = {});

    const HttpSettings& Settings() const { return settings_; }
    void SetSettings(const HttpSettings& settings) { settings_ = settings; }

    HttpResponse Get(const QUrl& url) const;
    HttpResponse PostForm(const QUrl& url, std::span<const HttpFormField> fields) const;

private:
    HttpSettings settings_;
};

/// GETs that nobody waits for: each is sent and its answer thrown away; `DropPending` forgets those still
/// under way at once.
class HttpFireAndForget {
public:
    explicit HttpFireAndForget(HttpSettings settings = {});
    ~HttpFireAndForget();
    HttpFireAndForget(const HttpFireAndForget&) = delete;
    HttpFireAndForget& operator=(const HttpFireAndForget&) = delete;

    void Send(const QUrl& url);
    void DropPending();

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// The plain GET of a page: its body as UTF-8 text, or nothing when the page gave no good answer.
std::optional<QString> HttpGetText(const QUrl& url, const HttpSettings& settings = {});

} // namespace kestrane
