/*
 * Runs CadVirusClean against a shell script that stands in for the cleaning program. The fixture
 * writes that program and a cleaning script into a temporary directory, and the program leaves its
 * first argument in a file there. Reading that file back tells whether the program was started and
 * with what. The last argument of CadVirusClean decides the path: true asks the user and starts
 * nothing, false starts the program.
 */
#include "support/harness/slowdown.h"
#include "utilities/ui/cad_cleaning_command.h"

#include "base/messages.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

/// How long a state the test waits for may take on an idle machine.
constexpr int kStateLimitMs = 5000;

using namespace Qt::StringLiterals;

/// A cleaning script for the host and a stand-in cleaning program that records its argument.
struct CadCleaning : testing::Test {
    test::TestCad cad;
    ScriptedPrompts prompts;
    QTemporaryDir home;
    // The paths are built from home, so home has to be declared above tools: members are
    // initialised in declaration order.
    CleaningTools tools{.script = home.filePath(u"cadvirusclear.lkx"_s),
                        .program = home.filePath(u"cleaner"_s),
                        .hostWindow = 4711};

    CadCleaning()
    {
        Write(tools.script, "(princ)\n");
        Write(tools.program, u"#!/bin/sh\necho \"$1\" > '%1'\n"_s.arg(home.filePath(u"ran"_s)).toUtf8());
        // A file created by QFile is not executable by itself. Without the owner's execute bit the
        // program could not be started.
        QFile::setPermissions(tools.program, QFile::permissions(tools.program) | QFileDevice::ExeOwner);
    }
    static void Write(const QString& path, const QByteArray& text)
    {
        // A failed assertion leaves only this function, which is why it returns void; the calling
        // constructor carries on.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QString Ran() const
    {
        QFile file(home.filePath(u"ran"_s));
        // No file yet and an empty file both give an empty string. Trimming drops the newline that
        // echo adds.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    }
};

TEST_F(CadCleaning, AMissingScriptOrProgramIsNamedBeforeAnythingIsAsked)
{
    // Pointers to the two paths let one be broken at a time and put back before the next round.
    for (QString* path : {&tools.script, &tools.program}) {
        const QString kept = *path;
        *path = home.filePath(u"missing.lkx"_s);
        prompts.WillAnswer(Answer::Yes);
        EXPECT_FALSE(cad.FromCommand([&] { return CadVirusClean(cad.link, tools, true); }));
        ASSERT_FALSE(prompts.Messages().empty());
        EXPECT_EQ(prompts.Messages().back().text, u"File not found - missing.lkx"_s);
        EXPECT_EQ(prompts.Messages().back().buttons, MessageButtons::Ok);
        *path = kept;
    }
    // One message for each of the two runs. A question in either run would raise the count.
    EXPECT_EQ(prompts.Messages().size(), 2u) << "no question followed";
}

TEST_F(CadCleaning, TheQuestionOnlyAsksAndTheSecondRunCleansWithTheHostsWindow)
{
    prompts.WillAnswer(Answer::Yes);
    EXPECT_TRUE(cad.FromCommand([&] { return CadVirusClean(cad.link, tools, true); }));
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_EQ(prompts.Messages()[0].text, GetMessageText(Message::CleanCadViruses));
    // An absence can't be waited for, so a program started by mistake gets 200 ms to leave its
    // file.
    QTest::qWait(200);
    EXPECT_EQ(Ran(), QString()) << "nothing cleaned on the question";

    EXPECT_TRUE(cad.FromCommand([&] { return CadVirusClean(cad.link, tools, false); }));
    // The program runs in a process of its own, so its file is polled for and not expected at
    // once.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Ran().isEmpty(); }, test::Stretched(kStateLimitMs)));
    EXPECT_EQ(Ran(), u"#4711_&Virus"_s);

    prompts.WillAnswer(Answer::No);
    EXPECT_FALSE(cad.FromCommand([&] { return CadVirusClean(cad.link, tools, true); }));
}

} // namespace
} // namespace kestrane
