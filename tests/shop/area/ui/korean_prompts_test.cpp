// On a Korean system the command line asks in Korean, also where a prompt takes a number or is made of
// the caller's words and the options that apply.
#include "cadlink/face_input.h"
#include "cadlink/view_requests.h"
#include "platform/program_language.h"
#include "platform/user_folders.h"
#include "shop/area/drawn_area_groups.h"
#include "shop/area/ui/tag_group_edit_commands.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

class KoreanPrompts : public testing::Test {
protected:
    KoreanPrompts()
    {
        EXPECT_TRUE(korean_.load(GetDataFolder() + u"/translations/kestrane_ko.qm"_s));
        QCoreApplication::installTranslator(&korean_);
    }
    ~KoreanPrompts() override { QCoreApplication::removeTranslator(&korean_); }

    /// The prompts as the command line shows them, which are English where one is still left.
    QStringList ShownPrompts() const
    {
        QStringList shown;
        for (const QString& message : cad.user.Messages())
            shown << TranslateLines(kPromptContext, message).split(u'\n', Qt::SkipEmptyParts);
        return shown;
    }

    /// The lines in which the user reads no Korean.
    QStringList EnglishPrompts() const
    {
        static const QRegularExpression hangul(u"[\uAC00-\uD7A3]"_s);
        QStringList english;
        for (const QString& line : ShownPrompts()) {
            if (!line.contains(hangul))
                english << line;
        }
        return english;
    }

    TestBuilding building;
    test::TestCad cad;

private:
    QTranslator korean_;
};

TEST_F(KoreanPrompts, AnOutlineAsksInKoreanWithTheCallersKeywordsAndEveryOption)
{
    // The keyword of the caller, points, a line, an arc, and Enter for the end.
    cad.user.Type(u"p"_s).Click({0, 0}).Click({1000, 0}).Type(u"a"_s).Click({1500, 500}).Click({1000, 1000});
    cad.user.Enter();
    const std::optional<BoundaryReply> reply = cad.FromCommand(
        [&] { return InputBoundary(cad.link, {.prompt = u"\n>> 외곽선을 지정하십시오."_s, .keywords = {u"R:사각형"_s}}); });
    ASSERT_TRUE(reply);
    EXPECT_GE(reply->points.GetCount(), 3) << "two corners and the arc between";
    const QStringList shown = ShownPrompts();
    ASSERT_GE(shown.size(), 5);
    EXPECT_EQ(shown[0], u">> 폴리라인을 선택하십시오 [H:해치 선택/P:점 입력/R:사각형] : "_s);
    EXPECT_TRUE(shown.contains(u">> 호의 끝점을 입력하십시오 : "_s)) << qPrintable(shown.join(u" | "));
    EXPECT_TRUE(EnglishPrompts().isEmpty()) << qPrintable(EnglishPrompts().join(u" | "));
}

TEST_F(KoreanPrompts, TheQuestionsThatAddTheirOptionsToTheCallersTextAskInKorean)
{
    const struct {
        const char* name;
        std::function<void(UcCadLink&)> ask;
        QString shown;
    } cases[] = {
        {"a wait that offers Escape after the caller's line",
         [](UcCadLink& link) { WaitForEnter(link, u"\n>> 철근을 확인하십시오."_s, true); },
         u">> 철근을 확인하십시오.>> 계속하려면 Enter를 누르십시오. <Esc : 취소> :"_s},
        {"a wait without a text of its own", [](UcCadLink& link) { WaitForEnter(link, {}, true); },
         u">> 계속하려면 Enter를 누르십시오. <Esc : 취소> :"_s},
        {"a wait whose English text the program gave",
         [](UcCadLink& link) { WaitForEnter(link, u"\n>> Enter to continue."_s, false); },
         u">> 계속하려면 Enter를 누르십시오.>> 계속하려면 Enter를 누르십시오."_s},
        {"a face with the two-point option", [](UcCadLink& link) { PickFaceSegment(link); },
         u">> 면을 선택하십시오 :  [+Control 키=두 점 / P=두 점] : "_s},
    };
    for (const auto& test : cases) {
        test::TestCad fresh;
        fresh.user.Escape();
        fresh.InCommand([&] { test.ask(fresh.link); });
        QStringList shown;
        for (const QString& message : fresh.user.Messages())
            shown << TranslateLines(kPromptContext, message).split(u'\n', Qt::SkipEmptyParts);
        EXPECT_EQ(shown, QStringList{test.shown}) << test.name;
    }
}

TEST_F(KoreanPrompts, TheZigzagOfTagLinesOffersItsFactorInTheSentence)
{
    ASSERT_TRUE(test::DrawRectangle(cad, 0, 200, 5160, 0));
    cad.user.Click({-5000, -5000}).Click({20000, 20000}).Enter().Enter();
    cad.InCommand([&] { MoveTagLinesCommand(cad.link, 3); });
    const QStringList shown = ShownPrompts();
    ASSERT_FALSE(shown.isEmpty());
    // The factor offered is the last one given, in this program's run.
    const QRegularExpression factorPrompt(u"^>> 이동 계수를 지정하십시오 <\\d+(\\.\\d+)?> :$"_s);
    EXPECT_TRUE(factorPrompt.match(shown.back()).hasMatch()) << qPrintable(shown.join(u" | "));
    EXPECT_TRUE(EnglishPrompts().isEmpty()) << qPrintable(EnglishPrompts().join(u" | "));
}

} // namespace
} // namespace kestrane
