// The integer and real prompts of the host's command line, answered by a user who types a wrong number
// first: it is refused on the command line, naming the field and its range, and asked for again.
#include "cadlink/point_input.h"
#include "platform/user_folders.h"
#include "support/cad/test_cad.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;
using namespace test;

// The field's name in a refusal is taken from the prompt itself, so the wording up to the request
// matters and not just the value offered.
const QString kDepthPrompt = u"\n>> 피트 깊이를 입력하십시오. <Enter=1500> : "_s;
const QString kScalePrompt = u"\n>> 축척을 입력하십시오 <1> : "_s;

TEST(NumberPrompts, AnIntegerPromptRefusesWhatTheFieldCannotBeAndAsksAgain)
{
    TestCad cad;
    // Zero is typed as well as a negative number because the range of a depth excludes its lower
    // bound. Both are refused, so the message is counted twice before 1200 is accepted.
    cad.user.Type(u"-1500"_s).Type(u"0"_s).Type(u"1200"_s);
    const std::optional<int> depth =
        cad.FromCommand([&] { return InputInt(cad.link, kDepthPrompt, 1500, number_rules::kDepth); });
    EXPECT_EQ(depth, 1200);
    EXPECT_EQ(cad.printed.count(u"피트 깊이: 0보다 크고 100000 이하인 정수를 입력하십시오."_s), 2)
        << cad.printed.toStdString();
    EXPECT_TRUE(cad.user.IsSpent());
}

TEST(NumberPrompts, ARealPromptRefusesWhatTheFieldCannotBeAndAsksAgain)
{
    TestCad cad;
    cad.user.Type(u"-2"_s).Type(u"2.5"_s);
    const std::optional<double> scale =
        cad.FromCommand([&] { return InputDouble(cad.link, kScalePrompt, 1, number_rules::kScale); });
    EXPECT_EQ(scale, 2.5);
    EXPECT_TRUE(cad.printed.contains(u"축척: 0보다 큰 수를 입력하십시오."_s)) << cad.printed.toStdString();
}

TEST(NumberPrompts, AnEscapeAfterARefusalCancelsAndALevelMayBeBelowZero)
{
    TestCad cad;
    cad.user.Type(u"-3"_s).Escape();
    // Escape after a refusal gives no value at all; the 10 offered for Enter is not used in its
    // place.
    EXPECT_FALSE(cad.FromCommand([&] {
        return InputInt(cad.link, u"\n>> 1번째 계단의 단수를 입력하십시오. <Enter=10> : "_s, 10,
                        Between(2, 20, true));
    }));
    EXPECT_TRUE(cad.printed.contains(u"1번째 계단의 단수: 2~20 사이의 정수를 입력하십시오."_s));

    cad.user.Type(u"-300"_s);
    // The level rule allows negative values, so -300 is taken at the first attempt, where the
    // depth rule refuses -1500.
    EXPECT_EQ(cad.FromCommand([&] {
        return InputInt(cad.link, u"\n>> 계단참의 바닥 높이를 입력하십시오. : "_s, 0, number_rules::kLevel);
    }),
              -300);
}

TEST(NumberPrompts, LettersAreRefusedAsANumberOutOfRangeIsAtEveryKindOfPrompt)
{
    // Each row holds a prompt, its rule, the inputs to refuse, the answer to accept with its
    // value, and the expected refusal. Rows with a whole-number rule also list a fraction or a
    // number out of range, since both must give the same message as letters.
    const struct {
        QString prompt;
        NumberRule rule;
        QStringList refused;
        QString answer;
        double value;
        QString refusal;
    } cases[] = {
        {u"\n>> 1번째 계단의 단수를 입력하십시오. <Enter=10> : "_s,
         Between(2, 20, true),
         {u"abc"_s, u"-3"_s, u"2.5"_s},
         u"12"_s,
         12,
         u"1번째 계단의 단수: 2~20 사이의 정수를 입력하십시오."_s},
        {u"\n>> 시작번호를 입력하십시오.  <1> : "_s,
         number_rules::kAnyWhole,
         {u"abc"_s, u"1.5"_s},
         u"-4"_s,
         -4,
         u"시작번호: 정수를 입력하십시오."_s},
        {kScalePrompt,
         number_rules::kScale,
         {u"abc"_s, u"-2"_s},
         u"2.5"_s,
         2.5,
         u"축척: 0보다 큰 수를 입력하십시오."_s},
        {u"\n>> 계단참의 바닥 높이를 입력하십시오. : "_s,
         number_rules::kLevel,
         {u"abc"_s, u"150000"_s},
         u"-300.5"_s,
         -300.5,
         u"계단참의 바닥 높이: -100000~100000 사이의 수를 입력하십시오."_s},
        {u"\n>> 연장 길이를 입력하십시오 <300> : "_s,
         number_rules::kLength,
         {u"abc"_s, u"0"_s},
         u"450"_s,
         450,
         u"연장 길이: 0보다 크고 100000 이하인 수를 입력하십시오."_s},
        {u"\n>> Specify justify (1~9) <5> :"_s,
         Between(1, 9, true),
         {u"abc"_s, u"0"_s},
         u"5"_s,
         5,
         u"Specify justify: 1~9 사이의 정수를 입력하십시오."_s},
    };
    for (const auto& [prompt, rule, refused, answer, value, refusal] : cases) {
        // A new host for each row starts with empty output, so refusals printed for an earlier row
        // are not counted.
        TestCad cad;
        for (const QString& text : refused)
            cad.user.Type(text);
        cad.user.Type(answer);
        // InputDouble serves the whole-number rules too, so it is the rule that turns 2.5 or 1.5
        // away. The default of 1 differs from every answer in the table, so falling back to it
        // would be noticed.
        EXPECT_EQ(cad.FromCommand([&] { return InputDouble(cad.link, prompt, 1, rule); }), value)
            << prompt.toStdString();
        // One refusal is expected for each wrong input, neither skipped nor repeated.
        EXPECT_EQ(cad.printed.count(refusal), refused.size()) << cad.printed.toStdString();
        // Letters have to reach the link's own check. If the host rejected them first, its message
        // would name neither the field nor the range.
        EXPECT_TRUE(cad.failures.isEmpty())
            << "the host refuses nothing on its own: " << cad.failures.join(u' ').toStdString();
        EXPECT_TRUE(cad.user.IsSpent());
    }
}

TEST(NumberPrompts, AChoiceAmongListedValuesRefusesAnyOtherAndAsksAgain)
{
    TestCad cad;
    const QString prompt = u"\n>> 변경할 대상의 벽체두께를 선택하십시오. : <200, 250> "_s;
    // Being a number is not enough: 300 is refused like the letters because it is not in the list,
    // which makes three refusals before 250.
    cad.user.Type(u"abc"_s).Type(u"300"_s).Type(u"-1"_s).Type(u"250"_s);
    EXPECT_EQ(cad.FromCommand([&] { return InputChoice(cad.link, prompt, {200, 250}); }), 250);
    EXPECT_EQ(cad.printed.count(u"변경할 대상의 벽체두께: 200, 250 중 하나를 입력하십시오."_s), 3)
        << cad.printed.toStdString();
    EXPECT_TRUE(cad.user.IsSpent());

    cad.user.Escape();
    EXPECT_FALSE(cad.FromCommand([&] { return InputChoice(cad.link, prompt, {200, 250}); }));
    // No input is queued for this call, so a list with a single value must return it without
    // prompting.
    EXPECT_EQ(cad.FromCommand([&] { return InputChoice(cad.link, prompt, {200}); }), 200)
        << "one is not asked";
}

TEST(NumberPrompts, TheFieldIsNamedByThePromptBeforeItsQuestion)
{
    // The name starts after the leading marks and ends where the request begins, and the Korean
    // object particle attached to the noun is dropped as well.
    EXPECT_EQ(PromptFieldName(kDepthPrompt), u"피트 깊이"_s);
    EXPECT_EQ(PromptFieldName(u"\n>> 상부층 보춤 : <600> : "_s), u"상부층 보춤"_s);
    // A colon or a bracketed offer also ends the name, so the text in angle brackets does not
    // become part of it.
    EXPECT_EQ(PromptFieldName(u"\n>> 두께값을 입력하세요 : <Enter=현제값, 0=실선> : "_s), u"두께값"_s);
    EXPECT_EQ(PromptFieldName(u"\n>> A 길이 값 [300] : "_s), u"A 길이 값"_s) << "without the value offered";
}

TEST(NumberPrompts, AKoreanSystemNamesTheFieldOfAnEnglishPromptInKorean)
{
    QTranslator korean;
    // Loading is asserted before the translator is installed, so a failure here leaves nothing
    // behind for other tests.
    ASSERT_TRUE(korean.load(GetDataFolder() + u"/translations/kestrane_ko.qm"_s));
    QCoreApplication::installTranslator(&korean);
    // The first two prompts are English and get a Korean field name from the translation. The
    // third is already Korean and keeps the name it has.
    const struct {
        QString prompt, refusal;
        NumberRule rule;
    } cases[] = {
        {u"\n>> Specify Add number <Enter: +1> :"_s, u"더할 번호: 0보다 큰 정수를 입력하십시오."_s,
         number_rules::kCount},
        {u"\n>> Specify justify (1~9) <5> :"_s, u"정렬 위치: 1~9 사이의 정수를 입력하십시오."_s,
         Between(1, 9, true)},
        {u"\n>> 이동 계수를 지정하십시오 <0.5> :"_s, u"이동 계수: 0보다 큰 수를 입력하십시오."_s,
         number_rules::kScale},
    };
    for (const auto& [prompt, refusal, rule] : cases) {
        TestCad cad;
        // Both inputs break each of the three rules, so every row prints two refusals, and the
        // Escape then ends the prompt without a value.
        cad.user.Type(u"abc"_s).Type(u"-1"_s).Escape();
        EXPECT_FALSE(cad.FromCommand([&] { return InputDouble(cad.link, prompt, 1, rule); }));
        EXPECT_EQ(cad.printed.count(refusal), 2) << cad.printed.toStdString();
    }
    // The translator applies to the whole application, so it is removed before the last check,
    // which expects the English name for the same prompt as in the first row.
    QCoreApplication::removeTranslator(&korean);
    EXPECT_EQ(PromptFieldName(u"\n>> Specify Add number <Enter: +1> :"_s), u"Specify Add number"_s)
        << "as written where the system is not Korean";
}

} // namespace
} // namespace kestrane
