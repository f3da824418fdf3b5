/*
 * Checks the platform helpers on the real machine, from processes, modules and drives to
 * addresses, translations and message prompts. Some tests change state of the whole process. The
 * desktop test puts DISPLAY back and the catalogue test removes its translator, but Qt's own
 * Korean texts stay installed after their test, which expects them to be absent when it starts.
 */
#include "platform/files.h"
#include "platform/network/ip_address.h"
#include "platform/processes.h"
#include "platform/program_language.h"
#include "platform/qt_translations.h"
#include "platform/strings.h"
#include "platform/system_info.h"
#include "platform/user_folders.h"
#include "support/prompts/scripted_prompts.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtEndian>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace kestrane {
namespace {

TEST(Processes, ArgumentsArriveUntouchedAndAMissingProgramFails)
{
    const QTemporaryDir folder;
    // A shell would split this name at the spaces and the semicolon and expand the $(c). The file
    // gets exactly this name only if the argument is passed as it stands.
    const QString path = folder.filePath(u"a b; $(c) \"d\""_s);
    EXPECT_TRUE(RunAndWait(u"touch"_s, {path}));
    EXPECT_TRUE(FileExists(path));
    // The program runs and exits with a failure code, yet the result is true: it tells whether the
    // program ran, not how it ended.
    EXPECT_TRUE(RunAndWait(u"false"_s));
    EXPECT_FALSE(RunAndWait(folder.filePath(u"missing"_s)));
    EXPECT_FALSE(StartProgram(folder.filePath(u"missing"_s)));
}

/// A program of that file name that waits until it is ended, started on `display`.
class Sleeper {
public:
    Sleeper(const QString& program, const QByteArray& display)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DISPLAY"_s, QString::fromLatin1(display));
        process_.setProcessEnvironment(environment);
        process_.start(program, {u"600"_s});
        EXPECT_TRUE(process_.waitForStarted());
    }
    ~Sleeper()
    {
        process_.kill();
        process_.waitForFinished();
    }
    ProcessId Id() const { return process_.processId(); }

private:
    QProcess process_;
};

TEST(Processes, OnlyThoseOfThisDesktopAreFound)
{
    const QTemporaryDir folder;
    const QString program = folder.filePath(u"desk-sleeper"_s);
    // A copy under a name of its own keeps other sleeping processes on the machine out of the
    // search.
    ASSERT_TRUE(QFile::copy(u"/bin/sleep"_s, program));
    QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
    const QByteArray saved = qgetenv("DISPLAY");
    // A shared pointer calls its deleter even for a null pointer, so the variable is put back
    // however the test ends. It is declared before the sleepers and therefore runs after they are
    // gone.
    const std::shared_ptr<void> restore(nullptr, [&saved](void*) { qputenv("DISPLAY", saved); });
    qputenv("DISPLAY", ":4711");
    const Sleeper here(program, ":4711");
    const Sleeper sameScreenless(program, ":4711.0");
    const Sleeper elsewhere(program, ":4712");

    std::vector<ProcessId> ours{here.Id(), sameScreenless.Id()};
    // Process ids can wrap around, so the order of starting need not be the ascending order
    // compared here.
    std::ranges::sort(ours);
    const std::vector<ProcessId> found = FindProcessesByName(u"desk-sleeper"_s, true);
    EXPECT_EQ(found, ours)
        << "the same display with its screen named is this desktop; another display is not";
    EXPECT_EQ(FindProcessesOfProgram(program), found);
    // With false, a part of the name in another case is enough; the sleeper on the other display
    // is still not counted.
    EXPECT_EQ(CountProcesses(u"DESK-SLEEP"_s, false), 2);
}

TEST(Modules, AreFoundByAnAddressInThem)
{
    // Static, so that its address lies in the program's image and not on the stack.
    static const int inProgram = 0;
    EXPECT_EQ(GetModulePath(), QCoreApplication::applicationFilePath());
    EXPECT_EQ(GetModulePath(&inProgram), GetModulePath());
    // The version text is stored inside Qt's core library, so its address leads there.
    EXPECT_TRUE(GetModulePath(qVersion()).contains(u"Qt6Core"));
}

TEST(IpAddress, TheLastFourPartsCount)
{
    const quint32 address = qToBigEndian<quint32>(0x0A000001);
    EXPECT_EQ(ParseIPv4Parts(u"10. 0. 0. 1"_s), address);
    // Of five parts the first is dropped; three parts, as in the next line, are too few and give
    // 0.
    EXPECT_EQ(ParseIPv4Parts(u"x.10.0.0.1"_s), address);
    EXPECT_EQ(ParseIPv4Parts(u"10.0.1"_s), 0U);
    EXPECT_EQ(ParseIPv4(u"10.0.0.256"_s), kNoIPv4Address);
}

TEST(SystemInfo, WhatOnlyARegistryKnowsIsNotPresentAndDrivesAreTheMountedVolumes)
{
    EXPECT_EQ(ReadRegistryString(RegistryRoot::Classes, u".dxf"_s, {}), std::nullopt);
    EXPECT_EQ(ReadRegistryDword(RegistryRoot::LocalMachine, u"SOFTWARE"_s, u"x"_s), std::nullopt);
    EXPECT_EQ(GetOpenCommand(u".dxf"_s), std::nullopt);
    // Without a version to go by, programs start without elevation.
    EXPECT_EQ(GetWindowsVersionClass(), WindowsVersionClass::None);

    const QStringList drives = ListLogicalDrives();
    ASSERT_TRUE(drives.contains(u"/"_s));
    EXPECT_GT(GetDriveFreeMB(static_cast<int>(drives.indexOf(u"/"_s))), 0);
    // An index one past the last drive, and a negative one below, get an answer instead of reading
    // outside the list.
    EXPECT_EQ(GetDriveTypeByIndex(static_cast<int>(drives.size())), DriveType::NoRoot);
    EXPECT_EQ(GetDriveFreeMB(-1), 0);
}

TEST(QtTranslations, QtsOwnDialogsSpeakKorean)
{
    // One Hangul character is enough, so the test does not depend on the exact wording of Qt's
    // translation.
    const auto isKorean = [](const char* context, const char* text) {
        const QString translated = QCoreApplication::translate(context, text);
        return std::ranges::any_of(translated, [](QChar c) { return c.script() == QChar::Script_Hangul; });
    };
    EXPECT_FALSE(isKorean("QFileDialog", "File &name:"));
    ASSERT_TRUE(InstallQtTranslations());
    EXPECT_TRUE(InstallQtTranslations()) << "a second call keeps the one installed";
    EXPECT_TRUE(isKorean("QFileDialog", "File &name:"));
    EXPECT_TRUE(isKorean("QColorDialog", "Select Color"));
    EXPECT_TRUE(isKorean("QPlatformTheme", "Cancel"));
}

TEST(Language, ThePromptsCatalogueTranslatesEachLineBetweenItsMarks)
{
    QTranslator korean;
    ASSERT_TRUE(korean.load(GetDataFolder() + u"/translations/kestrane_ko.qm"_s));
    QCoreApplication::installTranslator(&korean);
    // Line breaks and the >> marks come back in place, and each line is looked up by itself. Text
    // without an entry, such as the line already in Korean or the bare line breaks, comes back
    // unchanged.
    const struct {
        QString written;
        QString shown;
    } cases[] = {
        {u"\n>> Input base point."_s, u"\n>> 기준점을 입력하십시오."_s},
        {u">> Enter to continue. <Esc : Cancel> :"_s, u">> 계속하려면 Enter를 누르십시오. <Esc : 취소> :"_s},
        {u"\n>> Select polyline [H:select hatch/P:input points] : "_s,
         u"\n>> 폴리라인을 선택하십시오 [H:해치 선택/P:점 입력] : "_s},
        {u"Select text : \n>> Select hatch :"_s, u"문자를 선택하십시오 : \n>> 해치를 선택하십시오 :"_s},
        {u"\n>> 철근을 선택하십시오 : "_s, u"\n>> 철근을 선택하십시오 : "_s},
        {u"\n\n"_s, u"\n\n"_s},
    };
    for (const auto& [written, shown] : cases)
        EXPECT_EQ(TranslateLines("Prompt", written), shown) << written.toStdString();
    QCoreApplication::removeTranslator(&korean);
    EXPECT_EQ(TranslateLines("Prompt", u"\n>> Input base point."_s), u"\n>> Input base point."_s);
}

TEST(Prompts, AStyleNumberRoundTripsAndUnansweredQuestionsAreDeclined)
{
    MessagePrompt question;
    // The 4 stands for the yes and no buttons and 0x20 for the question icon; the remaining 0x100
    // has to survive the round trip as well.
    question.SetStyle(0x124);
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(question.icon, MessageIcon::Question);
    EXPECT_EQ(question.Style(), 0x124);

    ScriptedPrompts script;
    script.WillAnswer(Answer::Yes);
    // A plain message is answered with Ok and does not use up the scripted Yes, which goes to the
    // first question. The second question finds none left and gets No.
    EXPECT_EQ(CurrentPrompts().ShowMessage({}), Answer::Ok);
    EXPECT_EQ(CurrentPrompts().ShowMessage(question), Answer::Yes);
    EXPECT_EQ(CurrentPrompts().ShowMessage(question), Answer::No);
}

} // namespace
} // namespace kestrane
