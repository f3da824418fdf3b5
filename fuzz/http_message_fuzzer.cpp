// What the project server reads of a client's request besides its head, picked by the first byte: the
// fields of a query; or a multipart body, whose first line is the content type, fed once whole and once in
// pieces of the size that the second byte gives, which must give the same parts, the same bytes in them
// and the same end.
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

void Check(bool condition)
{
    if (!condition)
        std::abort();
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

Parts ReadParts(const QByteArray& boundary, QByteArrayView body, qsizetype piece)
{
    MultipartReader reader(boundary);
    Parts read;
    bool ended = false;
    for (qsizetype at = 0; !ended && at <= body.size(); at += piece) {
        reader.Feed(body.sliced(at, std::min(piece, body.size() - at)), at + piece >= body.size());
        for (bool more = true; more && !ended;) {
            switch (reader.Next()) {
            case MultipartReader::Step::PartStart:
                // A body of more parts than the server's forms have is read no further.
                ended = static_cast<int>(read.parts.size()) == kMaxParts;
                if (!ended)
                    read.parts.emplace_back(reader.PartName(), QByteArray());
                break;
            case MultipartReader::Step::Data:
                Check(!read.parts.empty());
                read.parts.back().second.append(reader.Data());
                break;
            case MultipartReader::Step::PartEnd:
                break;
            case MultipartReader::Step::NeedBytes:
                more = false;
                break;
            case MultipartReader::Step::Failed:
                read.failed = true;
                ended = true;
                break;
            case MultipartReader::Step::End:
                ended = true;
                break;
            }
        }
    }
    // What a body that does not read held is never served, and how much of it came is no matter.
    if (read.failed && !read.parts.empty())
        read.parts.back().second.clear();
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
    const Parts whole = ReadParts(boundary, body, body.size() + 1);
    Check(ReadParts(boundary, body, piece) == whole);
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
    if (data[0] % 2 == 0)
        ReadFields(rest);
    else
        ReadMultipart(rest);
    return 0;
}
