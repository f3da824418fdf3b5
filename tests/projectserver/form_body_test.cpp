/*
 * Checks that a form body, fed to FormBody in pieces of at most 4096 bytes, leaves just the fields
 * its page reads, and that a field's length limit can depend on the fields read before it.
 * ReadFields does the feeding and hands back the filled map; the tests run it over an urlencoded
 * and a multipart body, each many pieces long.
 */
#include "projectserver/form_body.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace kestrane::projectserver::test {
namespace {

constexpr QByteArrayView kUrlencoded = "application/x-www-form-urlencoded";
constexpr qsizetype kPiece = 4096;

/// The fields that a body fed in pieces leaves, of a page that reads NON and DATA, and DATA after NON only
/// up to 8 bytes; nothing when a field is longer than that.
std::optional<QMap<QString, QByteArray>> ReadFields(QByteArrayView contentType, const QByteArray& body)
{
    // -1 leaves the field without a limit of its own. The answer hangs on what `before` already
    // holds, so the order of the fields matters.
    const auto dataBytes = [](const QMap<QString, QByteArray>& before, const QByteArray& name) -> qint64 {
        return name == "DATA" && before.contains(u"NON"_s) ? 8 : -1;
    };
    const PageLimits limits{1 << 30, {"NON", "DATA"}, {}, {}, dataBytes};
    QMap<QString, QByteArray> fields;
    FormBody form(contentType, limits, fields);
    // The last piece must carry the end flag: a body of 4097 bytes goes in as 4096 bytes without
    // it, then 1 byte with it.
    for (qsizetype at = 0; at < body.size(); at += kPiece) {
        const FormBody::Fed fed = form.Feed(
            QByteArrayView(body).sliced(at, std::min(kPiece, body.size() - at)), at + kPiece >= body.size());
        EXPECT_FALSE(fed.failed);
        if (fed.tooLong)
            return std::nullopt;
    }
    return fields;
}

TEST(FormBody, AnUrlencodedFormHoldsOnlyTheFieldsItsPageReads)
{
    // Many fields of other names, and pieces that part a name, a value and a percent sign.
    QByteArray body;
    for (int i = 0; i < 100'000; ++i)
        body += "a" + QByteArray::number(i) + "=" + QByteArray(i % 7, 'v') + "&a&";
    // The value alone is longer than a piece, so it has to be joined from at least two. Decoded,
    // %41 is A, %2b is a plus sign and a bare plus is a space, which gives "A+ b".
    body += "DATA=" + QByteArray(kPiece - 3, '.') + "%41%2b+b&NON=s%20e&DA" + QByteArray(kPiece, '&');
    const QMap<QString, QByteArray> fields = ReadFields(kUrlencoded, body).value();
    EXPECT_EQ(fields.keys(), (QStringList{u"DATA"_s, u"NON"_s}));
    EXPECT_EQ(fields.value(u"NON"_s), "s e");
    EXPECT_EQ(fields.value(u"DATA"_s), QByteArray(kPiece - 3, '.') + "A+ b") << "across pieces, before NON";
    // The name decodes to DATA and has no equals sign, so its empty value replaces the long one.
    EXPECT_EQ(ReadFields(kUrlencoded, body + "D%41TA")->value(u"DATA"_s), "")
        << "the last of a field sent twice";
    EXPECT_FALSE(ReadFields(kUrlencoded, body + "DATA=123456789")) << "longer than it may be after NON";
    EXPECT_EQ(ReadFields(kUrlencoded, body + "DATA=12345678")->value(u"DATA"_s), "12345678");
}

TEST(FormBody, AMultipartFormHoldsOnlyTheFieldsItsPageReads)
{
    QByteArray body;
    for (int i = 0; i < 1000; ++i)
        body += "--B\r\nContent-Disposition: form-data; name=\"x" + QByteArray::number(i) + "\"\r\n\r\n" +
                QByteArray(1000, 'x') + "\r\n";
    const QByteArray data = "--B\r\nContent-Disposition: form-data; name=\"DATA\"\r\n\r\n";
    const QMap<QString, QByteArray> fields =
        ReadFields("multipart/form-data; boundary=B", body + data + "{}\r\n--B--\r\n").value();
    EXPECT_EQ(fields.keys(), QStringList{u"DATA"_s});
    EXPECT_EQ(fields.value(u"DATA"_s), "{}");
    // With NON first, the 8 byte limit holds for DATA, and 4096 bytes break it.
    const QByteArray non = "--B\r\nContent-Disposition: form-data; name=\"NON\"\r\n\r\ns\r\n";
    EXPECT_FALSE(ReadFields("multipart/form-data; boundary=B",
                            body + non + data + QByteArray(kPiece, 'd') + "\r\n--B--\r\n"))
        << "DATA longer than it may be after NON";
}

} // namespace
} // namespace kestrane::projectserver::test
