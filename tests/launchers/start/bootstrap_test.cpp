/*
 * Checks how the start program reads its command line and what it does with the result: start the
 * main program, start the plug-in launcher, or hand a document to the desktop. Shell scripts in a
 * temporary folder stand in for both programs and write their arguments to files, which the tests
 * poll. The desktop is replaced by a function that collects the URLs, and the previous opener has
 * to be put back afterwards.
 */
#include "launchers/start/bootstrap.h"
#include "launchers/start/command_arguments.h"
#include "platform/shell.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

TEST(CommandArguments, JoinsWhatFollowsTheProgramWithoutQuotes)
{
    // The program's name is dropped, the rest is joined with single spaces, double quotes are
    // removed and leading blanks are cut. So a and "b c" become a b c, and a lone quote leaves
    // nothing.
    const struct {
        QStringList arguments;
        QString text;
    } cases[] = {
        {{u"Brellin"_s}, u""_s},
        {{u"Brellin"_s, u"@qtv"_s}, u"@qtv"_s},
        {{u"Brellin"_s, u"  &/x/a b.pdf"_s}, u"&/x/a b.pdf"_s},
        {{u"QoEditLauncher"_s, u"\"&start\""_s}, u"&start"_s},
        {{u"Kestrane"_s, u"a"_s, u"\"b c\""_s}, u"a b c"_s},
        {{u"Brellin"_s, u"\""_s}, u""_s},
    };
    for (const auto& [arguments, text] : cases)
        EXPECT_EQ(GetCommandArguments(arguments), text) << arguments.join(u'|').toStdString();
}

/// A program folder whose main program and launcher write down the arguments they were started with.
struct StandInFolder {
    StandInFolder()
    {
        for (const QStringView name : {kMainProgramName, kPluginLauncherName}) {
            QFile script(folder.filePath(name.toString()));
            EXPECT_TRUE(script.open(QIODevice::WriteOnly));
            // Each argument is written with a bar after it, so "-site 2" as one argument gives
            // "-site 2|", while two would give "-site|2|". Writing to a .tmp file and renaming it
            // keeps the reader, which waits for the name to appear, from seeing half a text.
            script.write(u"#!/bin/sh\nprintf '%s|' \"$@\" > \"%1.tmp\"; mv \"%1.tmp\" \"%1\"\n"_s
                             .arg(folder.filePath(name.toString() + u".args"_s))
                             .toUtf8());
            script.close();
            script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        }
    }
    /// What the program wrote, once it has run; null when it never ran.
    QString StartedWith(QStringView name, int waitMs = 5000) const
    {
        QFile file(folder.filePath(name.toString() + u".args"_s));
        for (QDeadlineTimer deadline(waitMs); !file.exists() && !deadline.hasExpired();)
            QThread::msleep(10);
        // Null means that there was no file to open, which the tests use as proof that a program
        // was not started.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir folder;
};

TEST(Bootstrap, StartsTheMainProgramOrTheLauncherByTheExactKeyword)
{
    const struct {
        QString text;
        QStringView program;
        QString arguments;
    } cases[] = {
        {u""_s, kMainProgramName, u"|"_s}, // printf of no arguments still writes its separator once
        {u"@qtv"_s, kPluginLauncherName, u"|"_s},
        {u"@QTV"_s, kMainProgramName, u"@QTV|"_s},
        {u"-site 2"_s, kMainProgramName, u"-site 2|"_s},
    };
    for (const auto& [text, program, arguments] : cases) {
        // A new folder for each case, so a file left by one case can't pass for a start in the
        // next.
        const StandInFolder programs;
        RunBootstrap(text, programs.folder.path());
        EXPECT_EQ(programs.StartedWith(program), arguments) << text.toStdString();
        // The program that should stay idle gets a short wait of its own, since its file could
        // appear late.
        const QStringView other = program == kMainProgramName ? kPluginLauncherName : kMainProgramName;
        EXPECT_TRUE(programs.StartedWith(other, 200).isNull()) << text.toStdString();
    }
}

TEST(Bootstrap, HandsADocumentToTheDesktopAndStartsNothing)
{
    QList<QUrl> opened;
    // The call returns the opener used until now, which is kept so that it can be moved back
    // before the checks.
    DesktopOpener replaced = ReplaceDesktopOpener([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    const StandInFolder programs;
    const QTemporaryDir documents;
    // The blank and the # test the way the URL is built: taken as URL text, the # would begin a
    // fragment and cut the file's name short.
    const QString pdf = documents.filePath(u"a #1.pdf"_s);
    QFile(pdf).open(QIODevice::WriteOnly);
    RunBootstrap(u"&"_s + pdf, programs.folder.path());
    // The desktop, not the start program, tells the user that a file is missing.
    RunBootstrap(u"&/x/a.pdf"_s, programs.folder.path());
    ReplaceDesktopOpener(std::move(replaced));
    EXPECT_EQ(opened, (QList<QUrl>{QUrl::fromLocalFile(pdf), QUrl::fromLocalFile(u"/x/a.pdf"_s)}));
    EXPECT_TRUE(programs.StartedWith(kMainProgramName, 300).isNull());
}

} // namespace
} // namespace kestrane
