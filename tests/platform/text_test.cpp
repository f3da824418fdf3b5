/*
 * Checks how Qt texts print in failed assertions, how they convert to and from the Korean code
 * page 949, and how wide they are in the drawing font. Qt's own decoder serves as the reference
 * for whole files. Widths with and without a screen come from a separate program, because a
 * process keeps the Qt platform it started with.
 */
#include "platform/code_page.h"
#include "platform/strings.h"
#include "platform/text_metric.h"
#include "support/harness/paths.h"

#include <QFontInfo>
#include <QPainterPath>
#include <QProcess>
#include <QStringDecoder>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

TEST(TestOutput, QtTextsPrintAsTheirWordsInAFailedAssertion)
{
    EXPECT_EQ(testing::PrintToString(u"벽체 \"W1\"\\\n\t"_s), R"("벽체 \"W1\"\\\n\x09")");
    EXPECT_EQ(testing::PrintToString(QStringList{u"철근"_s, QString()}), R"({ "철근", "" })");
    EXPECT_EQ(testing::PrintToString(QStringList{}), "{}");
}

TEST(CodePage, CarriesAllHangulAndMarksWhatItLacks)
{
    // The last pair, 8C 63, is 똠. Its second byte is also the ASCII letter c, so bytes cannot be
    // judged one at a time.
    const QByteArray stored = "D10 \xC3\xB6\xB1\xD9\x8C\x63";
    EXPECT_EQ(ToCp949(u"D10 철근똠"), stored);
    EXPECT_EQ(FromCp949(stored), u"D10 철근똠"_s);
    EXPECT_EQ(ToCp949(u"a\u0E01b"), "a?b");
    EXPECT_FALSE(FitsCp949(u"\u0E01"));
    // The backslash must come back as itself and not as the won sign that Korean fonts often show
    // for it.
    EXPECT_EQ(ToCp949(u"철\\~"), "\xC3\xB6\\~");
    EXPECT_EQ(FromCp949("\xC3\xB6\\~"), u"철\\~"_s);
}

TEST(CodePage, ACutCharacterDoesNotSpoilTheNextText)
{
    // C3 opens a pair that never closes. A decoder that remembered it would join it to the B1 of
    // the next call.
    EXPECT_TRUE(FromCp949("a\xC3").startsWith(u'a'));
    EXPECT_EQ(FromCp949("\xB1\xD9"), u"근"_s);
}

TEST(CodePage, AFileReadsAsItsWholeTextDecodedAtOnce)
{
    // Lines of ASCII between lines in Korean, a character cut by a line end and one by the file's end,
    // and a line end after a lead byte.
    const QByteArray file = "12\r\n\xC3\xB6\xB1\xD9 D10\r\n1.5,2,0\r\nW1\r\n\xB1\r\nab\xC3\n\n"
                            "x\r\n\xC3\xB6\r\n\xC3";
    // Stateless, so a character cut off at the end of one text is not carried into the next call
    // and the decoder can be used again in the loop below.
    QStringDecoder whole("windows-949-2000", QStringConverter::Flag::Stateless);
    const QString expected = whole.decode(file);
    EXPECT_EQ(FromCp949(file), expected);
    EXPECT_TRUE(expected.contains(u"철근 D10\r\n1.5,2,0"));

    // Korean first, at every place of a long line of figures, on lines that follow each other, and last.
    const QByteArray figures = "233948.4033,1991076,0";
    // The end is included: 21 figures give 22 places, from before the first to after the last.
    for (qsizetype at = 0; at <= figures.size(); ++at) {
        const QByteArray line = figures.first(at) + "\xC3\xB6" + figures.sliced(at);
        for (const QByteArray& text :
             {line + "\r\n" + figures + "\r\n", figures + "\r\n" + line + "\r\n" + line + "\r\n" + figures,
              figures + "\n\n" + line}) {
            EXPECT_EQ(FromCp949(text), whole.decode(text)) << text.constData();
        }
    }
}

TEST(TextMetric, MeasuresWhatIsPainted)
{
    EXPECT_EQ(QFontInfo(GetTextFont()).family(), u"NanumGothic"_s);
    // At height 1 the letter stands on a baseline one unit below the origin, as y grows downwards.
    EXPECT_NEAR(MakeTextPath(u"H"_s).boundingRect().bottom(), 1.0, 1e-6);

    const QString text = u"철근 HD13@200"_s;
    const double width = MeasureTextWidth(text, 1);
    EXPECT_NEAR(MakeTextPath(text).boundingRect().right(), width, 0.1);
    // The height times the width factor is 250 * 0.8 = 200, and the width grows in proportion.
    EXPECT_NEAR(MeasureTextWidth(text, 250, 0.8), width * 200, 1e-6);
}

/// The width that the measuring program prints, on the screen that `environment` names.
double WidthMeasuredBy(const QString& program, const QStringList& arguments, const QStringList& environment)
{
    QProcess measure;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // Only the first equals sign divides name from value, and "DISPLAY=" sets an empty value.
    for (const QString& setting : environment)
        variables.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    measure.setProcessEnvironment(variables);
    measure.start(program, arguments);
    EXPECT_TRUE(measure.waitForFinished(60'000)) << program.toStdString();
    EXPECT_EQ(measure.exitCode(), 0) << measure.readAllStandardError().toStdString();
    return measure.readAllStandardOutput().trimmed().toDouble();
}

TEST(TextMetric, IsTheSameWithAndWithoutAScreen)
{
    const QString text = u"기둥 C1 HD22-12EA"_s;
    const QString measurer = test::ProgramPath(u"text_width"_s);
    const double withoutScreen = WidthMeasuredBy(measurer, {text}, {u"QT_QPA_PLATFORM=offscreen"_s});
    const double onScreen =
        WidthMeasuredBy(u"xvfb-run"_s, {u"-a"_s, measurer, text}, {u"QT_QPA_PLATFORM=xcb"_s, u"DISPLAY="_s});
    // Output that is no number would read as 0, so this keeps two failed runs from passing as
    // equal.
    EXPECT_GT(withoutScreen, 1000);
    EXPECT_DOUBLE_EQ(onScreen, withoutScreen);
    // The program prints six decimals, which sets the tolerance.
    EXPECT_NEAR(MeasureTextWidth(text, 1000), withoutScreen, 1e-6);
}

} // namespace
} // namespace kestrane
