/*
 * Tests MultipartReader and MultipartBoundary on bodies and content types built by hand.
 * ReadInPieces feeds one body in steps of a chosen size and collects the parts, so each body can
 * be read both whole and in small pieces and must give the same result.
 */
#include "projectserver/http_message.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kestrane::projectserver::test {
namespace {

struct ReadForm {
    // A list and not a map, so that the order of the parts and repeated names are kept.
    std::vector<std::pair<QString, QByteArray>> parts;
    bool failed = false;
};

/// A body fed `piece` bytes at a time, as a slow client's packets arrive.
ReadForm ReadInPieces(const QByteArray& body, qsizetype piece)
{
    MultipartReader reader("B");
    ReadForm form;
    // Runs up to and including the body's size, so an empty body is still fed once, with the end
    // flag. `piece` must be above 0, or the loop would not advance.
    for (qsizetype at = 0; at <= body.size(); at += piece) {
        const QByteArrayView bytes = QByteArrayView(body).sliced(at, std::min(piece, body.size() - at));
        reader.Feed(bytes, at + piece >= body.size());
        // One feed can hold several steps, so they are drained until the reader asks for more.
        // PartStart adds the entry that the Data steps after it append to.
        for (;;) {
            const MultipartReader::Step step = reader.Next();
            if (step == MultipartReader::Step::PartStart)
                form.parts.emplace_back(reader.PartName(), QByteArray());
            else if (step == MultipartReader::Step::Data)
                form.parts.back().second.append(reader.Data());
            else if (step == MultipartReader::Step::Failed)
                return form.failed = true, form;
            else if (step == MultipartReader::Step::End)
                return form;
            else if (step == MultipartReader::Step::NeedBytes)
                break;
        }
    }
    // Reached when the reader neither ended nor failed. `failed` is then false, so a test that
    // expects a failure notices.
    return form;
}

TEST(MultipartReader, APartHeadBeyondItsBoundIsRefusedHoweverTheBytesArrive)
{
    // The form is well formed otherwise, so only the length of the head can make it fail. In
    // pieces of 7 bytes the bound must count across feeds.
    const QByteArray filler(9000, 'x');
    const QByteArray body = "--B\r\nContent-Disposition: form-data; name=\"a\"\r\nX-Pad: " + filler +
                            "\r\n\r\nvalue\r\n--B--\r\n";
    for (const qsizetype piece : {qsizetype(7), body.size()})
        EXPECT_TRUE(ReadInPieces(body, piece).failed) << piece;
}

TEST(MultipartReader, AFormWithPiecesOfItsDelimiterInAValueReadsAlikeWholeAndInPieces)
{
    // The first value holds "\r\n-" and "\r\n--", both beginnings of the delimiter "\r\n--B". The
    // line break right before the real delimiter belongs to that and not to the value; the second
    // value is empty.
    const QByteArray body =
        "--B\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nva\r\n-lue\r\n--\r\n--B\r\n"
        "Content-Disposition: form-data; name=\"b\"\r\n\r\n\r\n--B--\r\n";
    for (const qsizetype piece : {qsizetype(1), qsizetype(3), body.size()}) {
        const ReadForm form = ReadInPieces(body, piece);
        EXPECT_FALSE(form.failed) << piece;
        ASSERT_EQ(form.parts.size(), 2u) << piece;
        EXPECT_EQ(form.parts[0], std::pair(QString("a"), QByteArray("va\r\n-lue\r\n--"))) << piece;
        EXPECT_EQ(form.parts[1], std::pair(QString("b"), QByteArray())) << piece;
    }
}

TEST(MultipartReader, ABodyThatEndsBeforeItsClosingDelimiterFails)
{
    // The value runs to the end of the body, and the end flag turns the missing delimiter into a
    // failure.
    const QByteArray body = "--B\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nvalue";
    for (const qsizetype piece : {qsizetype(2), body.size()})
        EXPECT_TRUE(ReadInPieces(body, piece).failed) << piece;
}

TEST(MultipartBoundary, IsReadOnlyFromAFormTypeAndOnlyUpToItsLongestLength)
{
    // 70 characters is the most that the MIME standard allows a boundary; one more gives an empty
    // result.
    const QByteArray longest(70, 'b');
    const struct {
        QByteArray contentType;
        QByteArray boundary;
    } cases[] = {
        {"multipart/form-data; boundary=" + longest, longest},
        {"Multipart/Form-Data; boundary=\"" + longest + "\"", longest},
        // Every search for a longer one would cost its length at each byte of the body.
        {"multipart/form-data; boundary=" + longest + 'b', {}},
        {"multipart/form-data; boundary=" + QByteArray(15000, 'a'), {}},
        {"application/x-www-form-urlencoded; boundary=B", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MultipartBoundary(c.contentType), c.boundary) << c.contentType.left(40).toStdString();
}

} // namespace
} // namespace kestrane::projectserver::test
