#include "projectserver/http_connection.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace kestrane::projectserver {

bool ConnectionRegistry::Take(const QString& address, int descriptor, int perAddress)
{
    const std::lock_guard lock(mutex_);
    int& count = byAddress_[address];
    if (count >= perAddress)
        return false;
    ++count;
    descriptors_.insert(descriptor);
    return true;
}

void ConnectionRegistry::Give(const QString& address, int descriptor)
{
    const std::lock_guard lock(mutex_);
    descriptors_.remove(descriptor);
    if (--byAddress_[address] <= 0)
        byAddress_.remove(address);
}

int ConnectionRegistry::Count()
{
    const std::lock_guard lock(mutex_);
    return static_cast<int>(descriptors_.size());
}

void ConnectionRegistry::CutAll()
{
    const std::lock_guard lock(mutex_);
    for (const int descriptor : std::as_const(descriptors_))
        ::shutdown(descriptor, SHUT_RDWR);
}

HttpConnection::HttpConnection(int descriptor, ssl_st* tls, QString peer, ConnectionRegistry& registry)
    : descriptor_(descriptor), tls_(tls), peer_(std::move(peer)), registry_(registry)
{
}

HttpConnection::~HttpConnection()
{
    ReleaseSending();
    registry_.Give(peer_, descriptor_);
    if (tls_) {
        SSL_shutdown(tls_);
        SSL_free(tls_);
    }
    ::close(descriptor_);
}

qint64 HttpConnection::Finish(int result, bool reading)
{
    if (result > 0)
        return result;
    if (tls_) {
        const int error = SSL_get_error(tls_, result);
        // TLS may need to write while reading and read while writing: the wait is for what it needs.
        if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) {
            wantsWrite_ = error == SSL_ERROR_WANT_WRITE;
            return 0;
        }
        ERR_clear_error();
        return -1;
    }
    if (result < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
        wantsWrite_ = !reading;
        return 0;
    }
    return -1;
}

qint64 HttpConnection::ReadSome(char* data, qint64 size)
{
    const int wanted = static_cast<int>(std::min<qint64>(size, 1 << 30));
    if (tls_)
        return Finish(SSL_read(tls_, data, wanted), true);
    const ssize_t read = ::recv(descriptor_, data, static_cast<size_t>(wanted), 0);
    // A read of nothing from TCP is the client's end.
    return read == 0 ? -1 : Finish(static_cast<int>(read), true);
}

qint64 HttpConnection::WriteSome(const char* data, qint64 size)
{
    const int wanted = static_cast<int>(std::min<qint64>(size, 1 << 30));
    if (tls_)
        return Finish(SSL_write(tls_, data, wanted), false);
    return Finish(static_cast<int>(::send(descriptor_, data, static_cast<size_t>(wanted), MSG_NOSIGNAL)),
                  false);
}

bool HttpConnection::Wait(Clock::time_point deadline) const
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0)
        return false;
    pollfd wait{descriptor_, WaitEvents(), 0};
    const int ready = ::poll(&wait, 1, static_cast<int>(std::min<qint64>(left, 1 << 30)));
    return ready > 0 || (ready < 0 && errno == EINTR);
}

qint64 HttpConnection::ReadUntil(char* data, qint64 size, Clock::time_point deadline)
{
    for (;;) {
        const qint64 read = ReadSome(data, size);
        if (read != 0)
            return read;
        if (!Wait(deadline))
            return -1;
    }
}

bool HttpConnection::WriteAll(QByteArrayView bytes, Clock::time_point deadline)
{
    while (!bytes.isEmpty()) {
        const qint64 written = WriteSome(bytes.data(), bytes.size());
        if (written < 0 || (written == 0 && !Wait(deadline)))
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

void HttpConnection::CountSending(std::atomic<qint64>& held)
{
    ReleaseSending();
    sendingHeld_ = &held;
    sendingCounted_ = sending.size();
    held += sendingCounted_;
}

void HttpConnection::ReleaseSending()
{
    if (sendingHeld_)
        *sendingHeld_ -= sendingCounted_;
    sendingHeld_ = nullptr;
    sendingCounted_ = 0;
}

bool HttpConnection::HoldsDecrypted() const
{
    return tls_ && SSL_pending(tls_) > 0;
}

void HttpConnection::EndWriting()
{
    if (tls_)
        SSL_shutdown(tls_);
    ::shutdown(descriptor_, SHUT_WR);
}

} // namespace kestrane::projectserver
