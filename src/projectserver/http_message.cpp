#include "projectserver/http_message.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kestrane::projectserver {

namespace {

/// A part's headers are a few lines; more is no form of ours.
constexpr qsizetype kMaxPartHeadBytes = 8 * 1024;
/// The source is asked for this much at a time.
constexpr qsizetype kFillBytes = 64 * 1024;
/// Digits enough for any body the server takes, few enough to never overflow.
constexpr qsizetype kMaxLengthDigits = 15;

constexpr QByteArrayView kLineEnd = "\r\n";

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<qint64> ReadLength(QByteArrayView text)
{
    const QByteArrayView digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > kMaxLengthDigits ||
        !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return digits.toLongLong();
}

const char* ReasonOf(int status)
{
    switch (status) {
    case 100:
        return "Continue";
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 408:
        return "Request Timeout";
    case 411:
        return "Length Required";
    case 413:
        return "Payload Too Large";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

/// A parameter of a header value such as `name="CHUNK"`, unquoted.
QString HeaderParameter(QByteArrayView value, QByteArrayView parameter)
{
    const QRegularExpression pattern(u"(?:^|;)\\s*%1=(?:\"([^\"]*)\"|([^;\\s]*))"_s.arg(
                                         QRegularExpression::escape(QString::fromLatin1(parameter))),
                                     QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(QString::fromUtf8(value));
    if (!match.hasMatch())
        return {};
    return match.capturedLength(1) > 0 ? match.captured(1) : match.captured(2);
}

} // namespace

HeadError ParseHead(QByteArrayView bytes, HttpHead& head)
{
    if (bytes.size() > kMaxHeadBytes)
        return HeadError::TooLarge;
    QList<QByteArrayView> lines;
    for (qsizetype start = 0; start < bytes.size();) {
        const qsizetype end = bytes.indexOf(kLineEnd, start);
        if (end < 0)
            break;
        lines.push_back(bytes.sliced(start, end - start));
        start = end + kLineEnd.size();
    }
    if (lines.isEmpty())
        return HeadError::Malformed;
    const QList<QByteArray> request = lines.front().toByteArray().split(' ');
    if (request.size() != 3 || !request[2].startsWith("HTTP/1.") || !request[1].startsWith('/'))
        return HeadError::Malformed;
    head.method = request[0];
    const qsizetype query = request[1].indexOf('?');
    head.path = QString::fromUtf8(DecodeUrl(request[1].left(query < 0 ? request[1].size() : query), false));
    head.query = query < 0 ? QByteArray() : request[1].mid(query + 1);
    for (const QByteArrayView line : QList(lines.begin() + 1, lines.end())) {
        if (line.isEmpty())
            continue;
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            return HeadError::Malformed;
        const QByteArray name = line.first(colon).trimmed().toByteArray().toLower();
        const QByteArray value = line.sliced(colon + 1).trimmed().toByteArray();
        if (name == "content-length" && head.headers.contains(name) && head.headers.value(name) != value)
            return HeadError::Malformed;
        head.headers.insert(name, value);
    }
    // A body is announced by its length; a chunked one could not be measured against the page's limit.
    if (head.headers.contains("transfer-encoding"))
        return HeadError::LengthRequired;
    if (head.headers.contains("content-length")) {
        const std::optional<qint64> length = ReadLength(head.Header("content-length"));
        if (!length)
            return HeadError::Malformed;
        head.contentLength = *length;
    }
    const QByteArray connection = head.Header("connection").toLower();
    head.keepAlive =
        request[2] == "HTTP/1.1" ? !connection.contains("close") : connection.contains("keep-alive");
    head.expectsContinue = head.Header("expect").toLower() == "100-continue";
    return HeadError::None;
}

QByteArray DecodeUrl(QByteArrayView text, bool plusIsSpace)
{
    QByteArray decoded;
    decoded.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            decoded.append(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
        } else {
            decoded.append(plusIsSpace && c == '+' ? ' ' : c);
        }
    }
    return decoded;
}

void ParseUrlFields(QByteArrayView text, QMap<QString, QByteArray>& fields)
{
    for (const QByteArrayView pair : QByteArray(text.toByteArray()).split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype equals = pair.indexOf('=');
        const QByteArrayView name = equals < 0 ? pair : pair.first(equals);
        const QByteArrayView value = equals < 0 ? QByteArrayView() : pair.sliced(equals + 1);
        fields.insert(QString::fromUtf8(DecodeUrl(name, true)), DecodeUrl(value, true));
    }
}

QByteArray MultipartBoundary(QByteArrayView contentType)
{
    if (!QByteArray(contentType.toByteArray()).toLower().trimmed().startsWith("multipart/form-data"))
        return {};
    return HeaderParameter(contentType, "boundary").toUtf8();
}

MultipartReader::MultipartReader(const QByteArray& boundary, ByteSource source)
    : delimiter_("\r\n--" + boundary), source_(std::move(source))
{
    // The first boundary may open the body, without the line end before it.
    pending_ = "\r\n";
}

bool MultipartReader::Fail()
{
    state_ = State::Failed;
    return false;
}

bool MultipartReader::Fill(qsizetype wanted)
{
    while (Pending().size() < wanted && !exhausted_) {
        if (start_ > kFillBytes) {
            pending_.remove(0, start_);
            start_ = 0;
        }
        const qsizetype before = pending_.size();
        pending_.resize(before + kFillBytes);
        const qint64 read = source_(pending_.data() + before, kFillBytes);
        pending_.resize(before + std::max<qint64>(read, 0));
        if (read < 0)
            return Fail();
        exhausted_ = read == 0;
    }
    return Pending().size() >= wanted;
}

void MultipartReader::Consume(qsizetype bytes)
{
    start_ += bytes;
}

bool MultipartReader::NextPart()
{
    char skipped[4096];
    while (state_ == State::Data)
        if (Read(skipped, sizeof skipped) < 0)
            return false;
    if (state_ == State::Preamble) {
        // Anything before the first boundary is no part.
        for (;;) {
            Fill(delimiter_.size() + kLineEnd.size());
            if (Failed())
                return false;
            const qsizetype found = Pending().indexOf(delimiter_);
            if (found >= 0) {
                Consume(found + delimiter_.size());
                state_ = State::PartEnd;
                break;
            }
            if (exhausted_)
                return Fail();
            Consume(std::max<qsizetype>(0, Pending().size() - delimiter_.size()));
            if (!Fill(Pending().size() + 1))
                return Fail();
        }
    }
    if (state_ == State::PartEnd) {
        if (!Fill(2))
            return Fail();
        if (Pending().startsWith("--")) {
            state_ = State::End;
            return false;
        }
        if (!Pending().startsWith(kLineEnd))
            return Fail();
        Consume(kLineEnd.size());
        state_ = State::Headers;
    }
    return state_ == State::Headers && ReadHeaders();
}

bool MultipartReader::ReadHeaders()
{
    qsizetype end = -1;
    while ((end = Pending().indexOf("\r\n\r\n")) < 0) {
        if (Pending().size() > kMaxPartHeadBytes || !Fill(Pending().size() + 1))
            return Fail();
    }
    // However the bytes arrived, a longer head is refused alike.
    if (end > kMaxPartHeadBytes)
        return Fail();
    name_.clear();
    for (const QByteArrayView line : QByteArray(Pending().first(end).toByteArray()).split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.first(colon).trimmed().compare("content-disposition", Qt::CaseInsensitive) == 0)
            name_ = HeaderParameter(line.sliced(colon + 1).trimmed(), "name");
    }
    Consume(end + 4);
    state_ = State::Data;
    return true;
}

qint64 MultipartReader::Read(char* data, qint64 size)
{
    if (state_ != State::Data)
        return state_ == State::Failed ? -1 : 0;
    Fill(delimiter_.size() + 1);
    if (Failed())
        return -1;
    const qsizetype found = Pending().indexOf(delimiter_);
    if (found == 0) {
        Consume(delimiter_.size());
        state_ = State::PartEnd;
        return 0;
    }
    if (found < 0 && exhausted_)
        return Fail(), -1;
    // Bytes that may begin the delimiter wait for the bytes after them.
    const qsizetype available = found > 0 ? found : Pending().size() - delimiter_.size() + 1;
    const qsizetype taken = std::min<qsizetype>(size, available);
    std::copy_n(Pending().data(), taken, data);
    Consume(taken);
    return taken;
}

QByteArray FormatReplyHead(int status, QByteArrayView contentType, qint64 bodyBytes, bool keepAlive)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + ReasonOf(status) + "\r\n";
    if (!contentType.isEmpty())
        head += "Content-Type: " + contentType.toByteArray() + "\r\n";
    head += "Content-Length: " + QByteArray::number(bodyBytes) + "\r\n";
    head += "Cache-Control: no-store\r\n";
    head += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    return head + "\r\n";
}

} // namespace kestrane::projectserver
