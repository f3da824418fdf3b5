// What the project server reads of a client's request, picked by the first byte: a request head up to its
// empty line; the fields of a query or form; or a multipart body, whose first line is the content type,
// read once whole and once in pieces of the size that the second byte gives, which must give the same
// parts, the same bytes in them and the same end.
#include "projectserver/http_message.h"
#include "support/fuzz_support.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

using namespace kestrane::projectserver;

/// A body of more parts than this is read no further: the server's forms have a few.
constexpr int kMaxParts = 64;
/// The reads that take a part's bytes ask for this much at most.
constexpr qint64 kMaxReadPiece = 4096;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void ReadHead(QByteArrayView bytes)
{
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    HttpHead head;
    const HeadError error = ParseHead(end < 0 ? bytes : bytes.first(end + 4), head);
    if (error != HeadError::None)
        return;
    Check(head.contentLength >= 0);
    Check(head.path.startsWith(u'/'));
    Check(!head.query.contains(' '));
}

void ReadFields(QByteArrayView bytes)
{
    Check(DecodeUrl(bytes, true).size() <= bytes.size());
    QMap<QString, QByteArray> fields;
    ParseUrlFields(bytes, fields);
    for (const QByteArray& value : std::as_const(fields))
        Check(value.size() <= bytes.size());
}

struct Parts {
    std::vector<std::pair<QString, QByteArray>> parts;
    bool failed = false;

    bool operator==(const Parts&) const = default;
};

/// A source that hands over at most `piece` bytes a time, as a slow client's packets arrive.
ByteSource PieceSource(QByteArrayView body, qint64 piece)
{
    return [body, piece, at = qsizetype(0)](char* data, qint64 size) mutable -> qint64 {
        const qint64 taken = std::min({size, piece, static_cast<qint64>(body.size() - at)});
        std::copy_n(body.data() + at, taken, data);
        at += taken;
        return taken;
    };
}

Parts ReadParts(const QByteArray& boundary, QByteArrayView body, qint64 piece, qint64 readPiece)
{
    MultipartReader reader(boundary, PieceSource(body, piece));
    Parts read;
    std::vector<char> buffer(static_cast<std::size_t>(readPiece));
    while (static_cast<int>(read.parts.size()) < kMaxParts && reader.NextPart()) {
        QByteArray value;
        qint64 got = 0;
        while ((got = reader.Read(buffer.data(), readPiece)) > 0) {
            Check(got <= readPiece);
            value.append(buffer.data(), got);
        }
        // What a body that does not read held is never served, and how much of it came is no matter.
        read.parts.emplace_back(reader.PartName(), got < 0 ? QByteArray() : value);
        if (got < 0)
            break;
    }
    read.failed = reader.Failed();
    qsizetype taken = 0;
    for (const auto& [name, value] : read.parts)
        taken += value.size();
    Check(taken <= body.size());
    return read;
}

void ReadMultipart(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    const qint64 piece = 1 + static_cast<unsigned char>(bytes.front()) % 17;
    bytes = bytes.sliced(1);
    const qsizetype lineEnd = bytes.indexOf('\n');
    const QByteArrayView contentType = lineEnd < 0 ? bytes : bytes.first(lineEnd);
    const QByteArrayView body = lineEnd < 0 ? QByteArrayView() : bytes.sliced(lineEnd + 1);
    const QByteArray boundary = MultipartBoundary(contentType);
    if (boundary.isEmpty())
        return;
    const Parts whole = ReadParts(boundary, body, body.size() + 1, kMaxReadPiece);
    Check(ReadParts(boundary, body, piece, 1 + piece % 5) == whole);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kestrane::fuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayView rest(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    switch (data[0] % 3) {
    case 0:
        ReadHead(rest);
        break;
    case 1:
        ReadFields(rest);
        break;
    default:
        ReadMultipart(rest);
        break;
    }
    return 0;
}
