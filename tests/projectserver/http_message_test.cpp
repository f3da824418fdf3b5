#include "projectserver/http_message.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrane::projectserver::test {
namespace {

/// A source that hands over at most `piece` bytes a time.
ByteSource PieceSource(const QByteArray& body, qint64 piece)
{
    return [body, piece, at = qsizetype(0)](char* data, qint64 size) mutable -> qint64 {
        const qint64 taken = std::min({size, piece, static_cast<qint64>(body.size() - at)});
        std::copy_n(body.constData() + at, taken, data);
        at += taken;
        return taken;
    };
}

TEST(MultipartReader, APartHeadBeyondItsBoundIsRefusedHoweverTheBytesArrive)
{
    const QByteArray filler(9000, 'x');
    const QByteArray body = "--B\r\nContent-Disposition: form-data; name=\"a\"\r\nX-Pad: " + filler +
                            "\r\n\r\nvalue\r\n--B--\r\n";
    for (const qint64 piece : {qint64(7), qint64(body.size())}) {
        MultipartReader reader("B", PieceSource(body, piece));
        EXPECT_FALSE(reader.NextPart()) << piece;
        EXPECT_TRUE(reader.Failed()) << piece;
    }
}

TEST(MultipartReader, AFormWithPiecesOfItsDelimiterInAValueReadsAlikeWholeAndInPieces)
{
    const QByteArray body = "--B\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nva\r\n-lue\r\n--\r\n--B\r\n"
                            "Content-Disposition: form-data; name=\"b\"\r\n\r\n\r\n--B--\r\n";
    for (const qint64 piece : {qint64(1), qint64(3), qint64(body.size())}) {
        MultipartReader reader("B", PieceSource(body, piece));
        char data[64];
        ASSERT_TRUE(reader.NextPart()) << piece;
        EXPECT_EQ(reader.PartName(), "a");
        QByteArray value;
        for (qint64 read = 0; (read = reader.Read(data, 2)) > 0;)
            value.append(data, read);
        EXPECT_EQ(value, "va\r\n-lue\r\n--") << piece;
        ASSERT_TRUE(reader.NextPart()) << piece;
        EXPECT_EQ(reader.PartName(), "b");
        EXPECT_EQ(reader.Read(data, sizeof data), 0);
        EXPECT_FALSE(reader.NextPart());
        EXPECT_FALSE(reader.Failed()) << piece;
    }
}

} // namespace
} // namespace kestrane::projectserver::test
