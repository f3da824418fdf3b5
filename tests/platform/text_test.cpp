#include "platform/code_page.h"
#include "platform/strings.h"
#include "platform/text_metric.h"

#include <QFontInfo>
#include <QPainterPath>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(CodePage, CarriesAllHangulAndMarksWhatItLacks)
{
    const QByteArray stored = "D10 \xC3\xB6\xB1\xD9\x8C\x63";
    EXPECT_EQ(ToCp949(u"D10 철근똠"), stored);
    EXPECT_EQ(FromCp949(stored), u"D10 철근똠"_s);
    EXPECT_EQ(ToCp949(u"a\u0E01b"), "a?b");
    EXPECT_FALSE(FitsCp949(u"\u0E01"));
    EXPECT_EQ(ToCp949(u"철\\~"), "\xC3\xB6\\~");
    EXPECT_EQ(FromCp949("\xC3\xB6\\~"), u"철\\~"_s);
}

TEST(CodePage, ACutCharacterDoesNotSpoilTheNextText)
{
    EXPECT_TRUE(FromCp949("a\xC3").startsWith(u'a'));
    EXPECT_EQ(FromCp949("\xB1\xD9"), u"근"_s);
}

TEST(TextMetric, MeasuresWhatIsPainted)
{
    EXPECT_EQ(QFontInfo(GetTextFont()).family(), u"NanumGothic"_s);
    EXPECT_NEAR(MakeTextPath(u"H"_s).boundingRect().bottom(), 1.0, 1e-6);

    const QString text = u"철근 HD13@200"_s;
    const double width = MeasureTextWidth(text, 1);
    EXPECT_NEAR(MakeTextPath(text).boundingRect().right(), width, 0.1);
    EXPECT_NEAR(MeasureTextWidth(text, 250, 0.8), width * 200, 1e-6);
}

} // namespace
} // namespace kestrane
