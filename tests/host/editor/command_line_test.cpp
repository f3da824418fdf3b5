/*
 * Types text at an editor's command line and checks through `log` which commands ran, in what
 * order and with which answers. The test commands MARK and ASK write to that log, and errors
 * gather in `failures`. Text given to Type goes in at once, while the answers lined up on `user`
 * wait until a prompt asks, so they must be lined up before the text that starts the command.
 */
#include "host/editor/prompts.h"
#include "platform/code_page.h"
#include "support/harness/paths.h"
#include "support/host/test_host.h"

#include <QTemporaryFile>

namespace drafter::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
const QString kEsc(QChar{kEscape});

struct CommandLine : ::testing::Test, TestHost {
    CommandLine()
    {
        editor.Commands().Add({u"MARK"_s, [this](Editor&) { log << u"mark"_s; }});
        // ASK prompts twice and logs "-" for a prompt that ends without a number, so one run shows
        // which input reached which prompt. What `queuedByAsk` holds is queued before the first
        // prompt opens.
        editor.Commands().Add({u"ASK"_s, [this](Editor&) {
                                   if (queuedByAsk) {
                                       editor.Queue(*queuedByAsk);
                                   }
                                   for (int i = 0; i < 2; ++i) {
                                       const Reply<int> reply = AskInteger(editor, u"n:"_s);
                                       log << (reply ? QString::number(reply.value) : u"-"_s);
                                   }
                               }});
    }

    std::optional<QString> queuedByAsk;
    QStringList log;
};

TEST_F(CommandLine, BlanksAndLineFeedsAreEnterAndEnterRepeats)
{
    // The blank after "_ask" runs it, "\r\n" ends the 1 as a single Enter, and the second blank
    // after "mark" is an Enter at an empty line, which repeats MARK. "mar" has no ending yet and
    // stays until "k " completes it.
    Type(u"_ask 1\r\n2 mark  mar"_s);
    EXPECT_THAT(log, ElementsAre(u"1", u"2", u"mark", u"mark"));
    Type(u"k "_s);
    EXPECT_EQ(log.size(), 5);
    EXPECT_TRUE(failures.isEmpty());
}

TEST_F(CommandLine, AQueuedCommandWaitsButAnExpressionRunsAtThePrompt)
{
    // The expression runs while ASK waits at its first prompt, so "mark" is logged before 1. The
    // word after it is no answer to the prompt and runs as a command once ASK has ended.
    queuedByAsk = u"(c:mark) mark "_s;
    user.Type(u"1"_s).Type(u"2"_s);
    Type(u"ask "_s);
    EXPECT_THAT(log, ElementsAre(u"mark", u"1", u"2", u"mark"));
}

TEST_F(CommandLine, TextFeedsAnOpenPromptButNotWhatFollowsEscape)
{
    user.Do([&] { editor.Queue(u"7 "_s); }).Type(u"8"_s);
    Type(u"ask "_s);
    // Escape cancels the first prompt, logged as "-". The second prompt does not take "mark " but
    // the 9 from the user, and MARK runs after ASK.
    user.Do([&] { editor.Queue(kEsc + u"mark "_s); }).Type(u"9"_s);
    Type(u"ask "_s);
    EXPECT_THAT(log, ElementsAre(u"7", u"8", u"-", u"9", u"mark"));
}

TEST_F(CommandLine, ExecuteUsesOnlyItsOwnAnswersAndTellsHowTheCommandEnded)
{
    user.Type(u"5"_s);
    EXPECT_EQ(editor.Execute(u"ask"_s, {u"1"_s, u"2"_s}), CommandOutcome::Ended);
    // One answer for two prompts: the second finds none and the command is cancelled, although the
    // user has a 5 lined up. That 5 must still be there afterwards.
    EXPECT_EQ(editor.Execute(u"ask"_s, {u"3"_s}), CommandOutcome::Cancelled);
    EXPECT_FALSE(user.IsSpent());
    editor.Commands().Add({u"BAD"_s, [](Editor&) { throw CommandError(u"고장"_s); }});
    EXPECT_EQ(editor.Execute(u"bad"_s), CommandOutcome::Failed);
    EXPECT_THAT(failures, ElementsAre(u"고장"));
    EXPECT_FALSE(editor.IsBusy());
}

TEST_F(CommandLine, AnAliasFileDefinesCommandsThatKeepTheSelection)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    // The file is written in code page 949, so the alias 보 can be found only if the loader decodes
    // it as such.
    file.write(kestrane::ToCp949(u"; 단축\r\n(defun C:보() (LkFunc 1715))\r\n(defun C:L() (LkFunc 2))\r\n"));
    file.close();
    editor.Expressions().Define(u"LkFunc"_s, [&](std::span<const LispValue> values) {
        log << QString::number(*values[0].As<int>());
        return LispValue{};
    });
    const ObjectId line = Add(Line{{0, 0}, {1, 1}});
    editor.Doc().SetPreviousSelection({line});

    // Since c:보 is not defined yet, the file is loaded. The previous selection then becomes the
    // current one, and both aliases run without clearing it; only Escape does.
    Type(
        u"(if (not c:보) (load \"%1\")) (princ) (sssetfirst nil (ssget \"p\")) 보 l "_s.arg(file.fileName()));
    EXPECT_THAT(log, ElementsAre(u"1715", u"2"));
    EXPECT_THAT(editor.Doc().Selection(), ElementsAre(line));
    Type(kEsc);
    EXPECT_TRUE(editor.Doc().Selection().empty());
}

TEST_F(CommandLine, BrokenExpressionsFailAndRunNothing)
{
    for (const QString& text :
         {u"(load mark \n"_s, u"(nosuch 1) "_s, u"(load \"/no/file\") "_s, u"(defun C:R() (c:r)) r "_s,
          QString(QString(500, u'(') + QString(500, u')'))}) {
        // Cleared for each text, since every one must fail exactly once, whether by an open
        // parenthesis, an unknown function, an absent file, endless recursion or deep nesting.
        failures.clear();
        Type(text);
        EXPECT_EQ(failures.size(), 1) << text.toStdString();
    }
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(CommandLine, VariablesAreCheckedAndDescribeTheView)
{
    SystemVariables& variables = editor.Variables();
    EXPECT_TRUE(variables.Set(u"osmode"_s, 16417));
    // Each refusal has its own ground: a text for an integer, a value out of range, a variable
    // that cannot be set, an unknown name. The 16417 set before must survive.
    EXPECT_FALSE(variables.Set(u"OSMODE"_s, u"1"_s));
    EXPECT_FALSE(variables.Set(u"CURSORSIZE"_s, 0));
    EXPECT_FALSE(variables.Set(u"VIEWSIZE"_s, 1.0));
    EXPECT_FALSE(variables.Set(u"NOSUCH"_s, 1));
    EXPECT_EQ(variables.Int(u"OSMODE"_s), 16417);

    // The window is 1000 high, and 2x halves that to 500 about the same centre, (50, 500).
    Type(u"(command \"zoom\" \"0.0000,0.0000\" \"100.0000,1000.0000\")\nzoom 2x "_s);
    EXPECT_EQ(variables.GetAs<double>(u"VIEWSIZE"_s), 500.0);
    EXPECT_EQ(variables.GetAs<UcPoint>(u"VIEWCTR"_s), UcPoint(50, 500));
    Type(u"close "_s);
    EXPECT_FALSE(variables.Get(u"DWGNAME"_s));
}

TEST_F(CommandLine, ADrawingThatWasRepairedOnReadingSaysSoWhenItOpens)
{
    editor.Docs().Open(kestrane::test::SourcePath(u"tests/host/dxf/data/early_header_end.dxf"_s));
    EXPECT_THAT(printed.toStdString(),
                HasSubstr("\n경고: " + kestrane::test::SourcePath(u"tests/host/dxf/data/"_s).toStdString() +
                          "early_header_end.dxf, 34행: HEADER 섹션이 일찍 끝나, 그 뒤에 적힌 헤더 변수를 헤더로 "
                          "읽어 고쳤습니다."));
    EXPECT_EQ(editor.Doc().Db().EntityCount(), 3U);
}

} // namespace
} // namespace drafter::test
