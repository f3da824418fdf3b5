// The host's own integer and real prompts, answered first with letters and with numbers that their field
// cannot take: each is refused naming the field and the range, alike, and asked for again.
#include "host/editor/prompts.h"
#include "platform/user_folders.h"
#include "support/host/test_host.h"

#include <QCoreApplication>
#include <QTranslator>

namespace drafter::test {
namespace {

using namespace kestrane::number_rules;
using kestrane::Between;
using kestrane::NumberRule;

enum class Kind { Integer, Real };

// One question and its course: every text in `refused` is typed first and must give the message
// `refusal`, then `answer` must be taken as `value`.
struct NumberCase {
    Kind kind;
    QString message;
    NumberRule rule;
    QStringList refused;
    QString answer;
    double value;
    QString refusal;
};

// Gives both kinds of reply as a double, which holds every int exactly, so one equality check
// serves integers and reals.
double AskFor(Editor& editor, const NumberCase& asked)
{
    if (asked.kind == Kind::Integer)
        return AskInteger(editor, asked.message, {}, asked.rule).value;
    return AskReal(editor, asked.message, {}, asked.rule).value;
}

void ExpectRefusedAndAskedAgain(const NumberCase& asked)
{
    // Each case has a host of its own, so no failure or unused answer carries over to the next.
    TestHost host;
    for (const QString& text : asked.refused)
        host.user.Type(text);
    host.user.Type(asked.answer);
    EXPECT_EQ(AskFor(host.editor, asked), asked.value) << asked.message.toStdString();
    // Demands one identical message for each refused text, so a text that is accepted, or refused
    // in other words, shows up here.
    EXPECT_EQ(host.failures, QStringList(asked.refused.size(), asked.refusal)) << asked.message.toStdString();
    // Nothing may be left over: a prompt that ended too early would leave the answer unused.
    EXPECT_TRUE(host.user.IsSpent());
}

TEST(HostNumberPrompts, LettersAreRefusedAsANumberOutOfRangeIsNamingTheFieldAndAskedAgain)
{
    // The field's name in a refusal comes from the prompt itself, without its default, its colon,
    // a leading ">>" or the Korean wording that asks for input. "2.5" is refused as an integer
    // even where 2 to 20 is allowed, and "1,5" is not read as a decimal. The answer 20 shows that
    // the upper end belongs to the range.
    const NumberCase cases[] = {
        {Kind::Integer,
         u"단수 <10>:"_s,
         kAnyWhole,
         {u"abc"_s, u"2.5"_s},
         u"-3"_s,
         -3,
         u"단수: 정수를 입력하십시오."_s},
        {Kind::Integer,
         u"1번째 계단의 단수를 입력하십시오. <10>:"_s,
         Between(2, 20, true),
         {u"abc"_s, u"-3"_s, u"21"_s, u"2.5"_s},
         u"20"_s,
         20,
         u"1번째 계단의 단수: 2~20 사이의 정수를 입력하십시오."_s},
        {Kind::Real,
         u"축척 비율 지정 <1>:"_s,
         kAnyNumber,
         {u"abc"_s, u"1,5"_s},
         u"-0.5"_s,
         -0.5,
         u"축척 비율: 수를 입력하십시오."_s},
        {Kind::Real,
         u"높이 지정 <2.5>:"_s,
         kLength,
         {u"abc"_s, u"0"_s, u"-2"_s},
         u"3.5"_s,
         3.5,
         u"높이: 0보다 크고 100000 이하인 수를 입력하십시오."_s},
        {Kind::Integer,
         u"\n>> Specify Add number <Enter: +1> :"_s,
         kCount,
         {u"abc"_s, u"0"_s},
         u"2"_s,
         2,
         u"Specify Add number: 0보다 큰 정수를 입력하십시오."_s},
    };
    for (const NumberCase& asked : cases)
        ExpectRefusedAndAskedAgain(asked);
}

TEST(HostNumberPrompts, AKoreanSystemNamesTheFieldOfAnEnglishPromptInKorean)
{
    QTranslator korean;
    // Without the translations the refusals below could not match, so the test stops here if they
    // do not load.
    ASSERT_TRUE(korean.load(kestrane::GetDataFolder() + u"/translations/kestrane_ko.qm"_s));
    // Installed for the whole application, so it reaches every host made below.
    QCoreApplication::installTranslator(&korean);
    ExpectRefusedAndAskedAgain({Kind::Integer,
                                u"\n>> Specify Add number <Enter: +1> :"_s,
                                kCount,
                                {u"abc"_s, u"-1"_s},
                                u"4"_s,
                                4,
                                u"더할 번호: 0보다 큰 정수를 입력하십시오."_s});
    // The hint "(1~9)" in the prompt is not part of the field's name; the range in the refusal
    // comes from the rule.
    ExpectRefusedAndAskedAgain({Kind::Integer,
                                u"\n>> Specify justify (1~9) <5> :"_s,
                                Between(1, 9, true),
                                {u"abc"_s, u"10"_s},
                                u"9"_s,
                                9,
                                u"정렬 위치: 1~9 사이의 정수를 입력하십시오."_s});
    ExpectRefusedAndAskedAgain({Kind::Real,
                                u"\n>> Specify scale factor <2.0> :"_s,
                                kScale,
                                {u"abc"_s, u"-2"_s},
                                u"0.25"_s,
                                0.25,
                                u"축척 비율: 0보다 큰 수를 입력하십시오."_s});
    // Taken out again so that later tests in the same process get their prompts untranslated.
    QCoreApplication::removeTranslator(&korean);
}

TEST(HostNumberPrompts, EnterEscapeAndKeywordsStillEndTheQuestion)
{
    TestHost host;
    // Only "abc" is refused. The Enter that follows ends the same first question, and the escape
    // and the "u" end the other two, though none of them is a number that the rule would accept.
    host.user.Type(u"abc"_s).Enter().Escape().Type(u"u"_s);
    EXPECT_EQ(AskInteger(host.editor, u"단수:"_s, {}, kCount).status, InputStatus::Enter);
    EXPECT_EQ(AskReal(host.editor, u"높이:"_s, {}, kLength).status, InputStatus::Cancelled);
    EXPECT_EQ(AskReal(host.editor, u"높이:"_s, {u"Undo"_s}, kLength).keyword, u"Undo"_s);
    EXPECT_EQ(host.failures, QStringList{u"단수: 0보다 큰 정수를 입력하십시오."_s});
}

} // namespace
} // namespace drafter::test
