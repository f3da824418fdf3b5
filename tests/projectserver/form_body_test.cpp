#include "projectserver/form_body.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane::projectserver::test {
namespace {

constexpr QByteArrayView kUrlencoded = "application/x-www-form-urlencoded";
constexpr qsizetype kPiece = 4096;

/// The fields that a body fed in pieces leaves, of a page that reads NON and DATA.
QMap<QString, QByteArray> ReadFields(QByteArrayView contentType, const QByteArray& body)
{
    const PageLimits limits{1 << 30, {"NON", "DATA"}, {}, {}};
    QMap<QString, QByteArray> fields;
    FormBody form(contentType, limits, fields);
    for (qsizetype at = 0; at < body.size(); at += kPiece)
        EXPECT_FALSE(form.Feed(QByteArrayView(body).sliced(at, std::min(kPiece, body.size() - at)),
                               at + kPiece >= body.size())
                         .failed);
    return fields;
}

TEST(FormBody, AnUrlencodedFormHoldsOnlyTheFieldsItsPageReads)
{
    // Many fields of other names, and pieces that part a name, a value and a percent sign.
    QByteArray body;
    for (int i = 0; i < 100'000; ++i)
        body += "a" + QByteArray::number(i) + "=" + QByteArray(i % 7, 'v') + "&a&";
    body +=
        "NON=s%20e&DA" + QByteArray(kPiece, '&') + "DATA=" + QByteArray(kPiece - 3, '.') + "%41%2b+b&D%41TA";
    const QMap<QString, QByteArray> fields = ReadFields(kUrlencoded, body);
    EXPECT_EQ(fields.keys(), (QStringList{u"DATA"_s, u"NON"_s}));
    EXPECT_EQ(fields.value(u"NON"_s), "s e");
    EXPECT_EQ(fields.value(u"DATA"_s), "") << "the last of a field sent twice, without its '='";
    const QMap<QString, QByteArray> once =
        ReadFields(kUrlencoded, "DATA=" + QByteArray(kPiece - 3, '.') + "%41%2b+b");
    EXPECT_EQ(once.value(u"DATA"_s), QByteArray(kPiece - 3, '.') + "A+ b");
}

TEST(FormBody, AMultipartFormHoldsOnlyTheFieldsItsPageReads)
{
    QByteArray body;
    for (int i = 0; i < 1000; ++i)
        body += "--B\r\nContent-Disposition: form-data; name=\"x" + QByteArray::number(i) + "\"\r\n\r\n" +
                QByteArray(1000, 'x') + "\r\n";
    body += "--B\r\nContent-Disposition: form-data; name=\"DATA\"\r\n\r\n{}\r\n--B--\r\n";
    const QMap<QString, QByteArray> fields = ReadFields("multipart/form-data; boundary=B", body);
    EXPECT_EQ(fields.keys(), QStringList{u"DATA"_s});
    EXPECT_EQ(fields.value(u"DATA"_s), "{}");
}

} // namespace
} // namespace kestrane::projectserver::test
