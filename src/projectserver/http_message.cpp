#include "projectserver/http_message.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace kestrane::projectserver {

namespace {

/// A part's headers are a few lines; more is no form of ours.
constexpr qsizetype kMaxPartHeadBytes = 8 * 1024;
/// Bytes already read are dropped from the front once there are this many of them.
constexpr qsizetype kCompactBytes = 64 * 1024;
/// The longest boundary that a form may name (RFC 2046); each search for a longer one would cost its
/// length at every byte of the body.
constexpr qsizetype kMaxBoundaryBytes = 70;

constexpr QByteArrayView kLineEnd = "\r\n";
constexpr QByteArrayView kPartHeadEnd = "\r\n\r\n";
constexpr QByteArrayView kClosing = "--";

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

/// Decodes `text` into `out`, which may be the same bytes: how many it wrote.
qsizetype DecodeInto(const char* text, qsizetype size, char* out, bool plusIsSpace)
{
    qsizetype written = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = text[i];
        if (c == '%' && i + 2 < size && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out[written++] = static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out[written++] = plusIsSpace && c == '+' ? ' ' : c;
        }
    }
    return written;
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

QByteArray DecodeUrl(QByteArrayView text, bool plusIsSpace)
{
    QByteArray decoded(text.size(), Qt::Uninitialized);
    decoded.truncate(DecodeInto(text.data(), text.size(), decoded.data(), plusIsSpace));
    return decoded;
}

void DecodeUrlInPlace(QByteArray& text, bool plusIsSpace)
{
    text.truncate(DecodeInto(text.constData(), text.size(), text.data(), plusIsSpace));
}

void ParseUrlFields(QByteArrayView text, QMap<QString, QByteArray>& fields)
{
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype end = text.indexOf('&', start);
        if (end < 0)
            end = text.size();
        const QByteArrayView pair = text.sliced(start, end - start);
        start = end + 1;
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
    const QByteArray boundary = HeaderParameter(contentType, "boundary").toUtf8();
    return boundary.size() <= kMaxBoundaryBytes ? boundary : QByteArray();
}

MultipartReader::MultipartReader(const QByteArray& boundary) : delimiter_("\r\n--" + boundary)
{
    // The first boundary may open the body, without the line end before it.
    pending_ = kLineEnd.toByteArray();
}

void MultipartReader::Feed(QByteArrayView bytes, bool last)
{
    if (start_ >= kCompactBytes || start_ == pending_.size()) {
        pending_.remove(0, start_);
        start_ = 0;
    }
    pending_.append(bytes);
    last_ = last_ || last;
    data_ = {};
}

MultipartReader::Step MultipartReader::Next()
{
    data_ = {};
    for (;;) {
        switch (state_) {
        case State::Preamble:
            if (const Step step = Preamble(); step != Step::PartEnd)
                return step;
            break;
        case State::PartEnd:
            if (const Step step = AfterDelimiter(); step != Step::PartEnd)
                return step;
            break;
        case State::Headers:
            return Headers();
        case State::Data:
            return PartData();
        case State::End:
            return Step::End;
        case State::Failed:
            return Step::Failed;
        }
    }
}

MultipartReader::Step MultipartReader::Fail()
{
    state_ = State::Failed;
    return Step::Failed;
}

MultipartReader::Step MultipartReader::Preamble()
{
    // Anything before the first boundary is no part.
    const qsizetype found = Pending().indexOf(delimiter_);
    if (found < 0) {
        if (last_)
            return Fail();
        Consume(std::max<qsizetype>(0, Pending().size() - delimiter_.size() + 1));
        return Step::NeedBytes;
    }
    Consume(found + delimiter_.size());
    state_ = State::PartEnd;
    return Step::PartEnd;
}

MultipartReader::Step MultipartReader::AfterDelimiter()
{
    if (Pending().size() < kLineEnd.size())
        return last_ ? Fail() : Step::NeedBytes;
    if (Pending().startsWith(kClosing)) {
        state_ = State::End;
        return Step::End;
    }
    if (!Pending().startsWith(kLineEnd))
        return Fail();
    Consume(kLineEnd.size());
    state_ = State::Headers;
    return Step::PartEnd;
}

MultipartReader::Step MultipartReader::Headers()
{
    const qsizetype end = Pending().indexOf(kPartHeadEnd);
    // However the bytes arrived, a longer head is refused alike.
    if (end > kMaxPartHeadBytes || (end < 0 && Pending().size() > kMaxPartHeadBytes + kPartHeadEnd.size()))
        return Fail();
    if (end < 0)
        return last_ ? Fail() : Step::NeedBytes;
    name_.clear();
    for (const QByteArrayView line : QByteArray(Pending().first(end).toByteArray()).split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.first(colon).trimmed().compare("content-disposition", Qt::CaseInsensitive) == 0)
            name_ = HeaderParameter(line.sliced(colon + 1).trimmed(), "name");
    }
    Consume(end + kPartHeadEnd.size());
    state_ = State::Data;
    return Step::PartStart;
}

MultipartReader::Step MultipartReader::PartData()
{
    const qsizetype found = Pending().indexOf(delimiter_);
    if (found == 0) {
        Consume(delimiter_.size());
        state_ = State::PartEnd;
        return Step::PartEnd;
    }
    if (found < 0 && last_)
        return Fail();
    // Bytes that may begin the delimiter wait for the bytes after them.
    const qsizetype available = found > 0 ? found : Pending().size() - delimiter_.size() + 1;
    if (available <= 0)
        return Step::NeedBytes;
    data_ = Pending().first(available);
    Consume(available);
    return Step::Data;
}

} // namespace kestrane::projectserver
