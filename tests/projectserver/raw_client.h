/// A test's HTTP client on a bare socket, which sends what a test writes, as slowly as it likes, from a
/// loopback address of its choice; and the multipart forms it sends.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

namespace kestrane::projectserver::test {

inline constexpr char kBoundary[] = "b0undary";
/// Far beyond every deadline that the tests set: a read that waits this long has waited for nothing.
inline constexpr int kPatienceSeconds = 10;
/// Enough digits for any Content-Length that a test reads.
inline constexpr std::size_t kLengthDigits = 20;

/// A client's socket, from a loopback address of its choice.
class RawClient {
public:
    RawClient(int port, const char* from = "127.0.0.1")
    {
        descriptor_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in local{AF_INET, 0, {}, {}};
        ::inet_pton(AF_INET, from, &local.sin_addr);
        sockaddr_in server{AF_INET, htons(static_cast<uint16_t>(port)), {}, {}};
        ::inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        const timeval patience{kPatienceSeconds, 0};
        ::setsockopt(descriptor_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        connected_ = ::bind(descriptor_, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
                     ::connect(descriptor_, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
    }
    ~RawClient() { ::close(descriptor_); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Send(const std::string& bytes) const
    {
        return connected_ && ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
                                 static_cast<ssize_t>(bytes.size());
    }

    /// One whole reply, or what the server sent before it closed or kept silent for the patience. What came
    /// behind the reply, as a pipelined request's, waits for the next read.
    std::string Read() const
    {
        char piece[4096];
        for (;;) {
            if (const std::size_t whole = WholeReply(); whole > 0) {
                std::string reply = pending_.substr(0, whole);
                pending_.erase(0, whole);
                return reply;
            }
            const ssize_t read = ::recv(descriptor_, piece, sizeof piece, 0);
            if (read <= 0)
                return std::exchange(pending_, {});
            pending_.append(piece, static_cast<std::size_t>(read));
        }
    }

    /// What one read finds, or what an earlier read left.
    std::string ReadOnce() const
    {
        if (!pending_.empty())
            return std::exchange(pending_, {});
        char piece[4096];
        const ssize_t read = ::recv(descriptor_, piece, sizeof piece, 0);
        return read > 0 ? std::string(piece, static_cast<std::size_t>(read)) : std::string();
    }

    /// Goes away in the middle of whatever it sent.
    void Abort()
    {
        const linger now{1, 0};
        ::setsockopt(descriptor_, SOL_SOCKET, SO_LINGER, &now, sizeof now);
        ::close(descriptor_);
        descriptor_ = -1;
    }

    /// Whether the server ended the connection (rather than keeping silent for the patience).
    bool Closed() const
    {
        char byte = 0;
        return ::recv(descriptor_, &byte, 1, 0) == 0;
    }

    /// Whether the server has ended the connection by now, without waiting.
    bool ClosedAlready() const
    {
        char byte = 0;
        return ::recv(descriptor_, &byte, 1, MSG_DONTWAIT | MSG_PEEK) == 0;
    }

private:
    /// The length of the first whole reply that has come, head and body; 0 while none has.
    std::size_t WholeReply() const
    {
        const std::size_t end = pending_.find("\r\n\r\n");
        if (end == std::string::npos)
            return 0;
        const std::size_t length = pending_.find("Content-Length: ");
        if (length == std::string::npos || length > end)
            return 0;
        const std::size_t whole = end + 4 + std::stoul(pending_.substr(length + 16, kLengthDigits));
        return pending_.size() >= whole ? whole : 0;
    }

    int descriptor_ = -1;
    bool connected_ = false;
    mutable std::string pending_;
};

inline std::string Post(const std::string& path, long long length, const std::string& more = {})
{
    return "POST " + path +
           " HTTP/1.1\r\nHost: x\r\nContent-Type: multipart/form-data; boundary=" + kBoundary +
           "\r\nContent-Length: " + std::to_string(length) + "\r\n" + more + "\r\n";
}

inline std::string Part(const std::string& name, const std::string& value)
{
    return std::string("--") + kBoundary + "\r\nContent-Disposition: form-data; name=\"" + name +
           "\"\r\n\r\n" + value + "\r\n";
}

inline std::string Form(const std::vector<std::pair<std::string, std::string>>& fields)
{
    std::string body;
    for (const auto& [name, value] : fields)
        body += Part(name, value);
    return body + "--" + kBoundary + "--\r\n";
}

} // namespace kestrane::projectserver::test
