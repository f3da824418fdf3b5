/// What HTTP/1.1 requests and replies look like on the wire: a request's head, the fields of a query or
/// form, the parts of a multipart body read as they arrive, and the head of a reply.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>

namespace kestrane::projectserver {

/// The largest request head that the server reads.
inline constexpr qsizetype kMaxHeadBytes = 16 * 1024;

struct HttpHead {
    QByteArray method;
    /// Percent-decoded, without the query.
    QString path;
    QByteArray query;
    /// Names in lower case.
    QMap<QByteArray, QByteArray> headers;
    qint64 contentLength = 0;
    bool keepAlive = true;
    bool expectsContinue = false;

    QByteArray Header(const char* name) const { return headers.value(QByteArray(name)); }
};

/// Why a head does not read, as the status that answers it.
enum class HeadError { None, Malformed = 400, LengthRequired = 411, TooLarge = 431 };

/// Reads a head: `bytes` up to and with the empty line that ends it.
HeadError ParseHead(QByteArrayView bytes, HttpHead& head);

/// Percent-decoding; `plusIsSpace` as in forms.
QByteArray DecodeUrl(QByteArrayView text, bool plusIsSpace);
/// "a=1&b=2" into fields, each name and value decoded.
void ParseUrlFields(QByteArrayView text, QMap<QString, QByteArray>& fields);

/// Reads up to `size` bytes into `data`: how many, 0 at the end, below 0 when the bytes broke off.
using ByteSource = std::function<qint64(char* data, qint64 size)>;

/// The boundary of a "multipart/form-data" content type; empty for another type.
QByteArray MultipartBoundary(QByteArrayView contentType);

/// The parts of a multipart body, each read piece by piece as the source delivers it.
class MultipartReader {
public:
    MultipartReader(const QByteArray& boundary, ByteSource source);

    /// Moves to the next part, skipping what is left of this one; false at the end or when the body
    /// does not read (`Failed`).
    bool NextPart();
    const QString& PartName() const { return name_; }
    /// Up to `size` bytes of the part; 0 at its end, below 0 when the body does not read.
    qint64 Read(char* data, qint64 size);
    bool Failed() const { return state_ == State::Failed; }

private:
    enum class State { Preamble, Headers, Data, PartEnd, End, Failed };

    bool Fill(qsizetype wanted);
    bool ReadHeaders();
    void Consume(qsizetype bytes);
    QByteArrayView Pending() const { return QByteArrayView(pending_).sliced(start_); }
    bool Fail();

    QByteArray delimiter_;
    ByteSource source_;
    QByteArray pending_;
    qsizetype start_ = 0;
    bool exhausted_ = false;
    State state_ = State::Preamble;
    QString name_;
};

/// The status line and headers of a reply of `bodyBytes`.
QByteArray FormatReplyHead(int status, QByteArrayView contentType, qint64 bodyBytes, bool keepAlive);

} // namespace kestrane::projectserver
