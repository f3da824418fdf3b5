/*
 * Checks how a notice code becomes text and a message box. ScriptedPrompts records each box that
 * would have been shown and supplies prepared answers, so the tests look at its message list
 * instead of a window. The first test compares formatted text alone; the others build a recorder
 * before the call they observe. The bar question also depends on the installed drawing
 * environment, which is shared state and is handed back at the end.
 */
#include "base/messages.h"
#include "core/notices.h"
#include "settings/drawing/drawing_environment.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

TEST(Notices, EachBaseCodeHasItsText)
{
    const QString unreadable = GetMessageText(14);
    // The text turns the arguments round: G1 is passed before 2F but the result ends in "(2F G1)".
    EXPECT_EQ(FormatNotice(1, u"G1"_s, u"2F"_s), u"%1 (2F G1)"_s.arg(unreadable));
    EXPECT_EQ(FormatNotice(2, u"a.dbf"_s, {}), GetMessageText(20) + u" (a.dbf)"_s);
    EXPECT_EQ(FormatNotice(3, {}, {}), FormatText(GetMessageText(28), u"등록된"_s));
    // Codes 3 and 9 share message 28 and differ only in the word put into it.
    EXPECT_EQ(FormatNotice(9, {}, u"2F"_s), FormatText(GetMessageText(28), u"[2F]"_s));
    EXPECT_EQ(FormatNotice(15, u"x"_s, {}), GetMessageText(276) + u" [x]"_s);
    EXPECT_EQ(FormatNotice(17, {}, {}), GetMessageText(367) + u" - 10000개 이상"_s);
    EXPECT_EQ(FormatNotice(kPlainNotice, u"as it is"_s, {}), u"as it is"_s);
    EXPECT_TRUE(FormatNotice(16, u"x"_s, {}).isEmpty());
}

TEST(Notices, TheCodeChoosesBetweenShowingAndDeferring)
{
    ScriptedPrompts prompts;
    ShowMessageByCode(nullptr, 9001, u"G1"_s, 1);
    ShowMessageByCode(nullptr, 16);
    // Without a core to wait for, a deferred notice shows at once, as information.
    ShowMessageByCode(nullptr, 10014);
    // An assertion that ends the test, because the lines below index three messages.
    ASSERT_EQ(prompts.Messages().size(), 3u);
    EXPECT_TRUE(prompts.Messages()[0].text.startsWith(GetMessageText(14)));
    EXPECT_EQ(prompts.Messages()[0].icon, MessageIcon::Error);
    EXPECT_EQ(prompts.Messages()[0].caption, u"Kestrane"_s);
    EXPECT_TRUE(prompts.Messages()[1].text.isEmpty()) << "a code without a text still shows its box";
    EXPECT_EQ(prompts.Messages()[2].text, GetMessageText(276));
    EXPECT_EQ(prompts.Messages()[2].icon, MessageIcon::Information);
}

TEST(Notices, TheUnregisteredBarQuestionIsAskedOnlyWhileItsOptionIsOn)
{
    DrawingEnvironment environment;
    DrawingEnvironment* previous = InstallDrawingEnvironment(&environment);
    ScriptedPrompts prompts;
    environment.SetInt(DrawingOption::AskUnknownGrade, 0);
    // With the option at 0 the question answers itself with Yes and no box appears.
    EXPECT_EQ(AskConfirmation(nullptr, Confirmation::UnregisteredBarSize), Answer::Yes);
    EXPECT_TRUE(prompts.Messages().empty());
    environment.SetInt(DrawingOption::AskUnknownGrade, 1);
    prompts.WillAnswer(Answer::No);
    EXPECT_EQ(AskConfirmation(nullptr, Confirmation::UnregisteredBarSize), Answer::No);
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, GetMessageText(16));
    InstallDrawingEnvironment(previous);
}

TEST(Notices, AnOrdinaryShapeIsNoBundle)
{
    ScriptedPrompts prompts;
    EXPECT_FALSE(WarnBundleShape(nullptr, 0));
    EXPECT_TRUE(prompts.Messages().empty());
}

} // namespace
} // namespace kestrane
