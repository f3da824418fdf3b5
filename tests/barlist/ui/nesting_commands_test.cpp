// The schedules go to the nesting program, and the table that it sends back is drawn in the host.
#include "barlist/schedule_drawing.h"
#include "barlist/sheet_file.h"
#include "barlist/ui/nesting_commands.h"
#include "cadlink/pick_requests.h"
#include "core/app_core.h"
#include "core/commands.h"
#include "platform/code_page.h"
#include "platform/safe_file.h"
#include "platform/strings.h"
#include "records/nesting_link.h"
#include "support/building/test_building.h"
#include "support/cad/test_cad.h"
#include "support/prompts/scripted_prompts.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <utility>

namespace kestrane::test {
namespace {

UcRebar Straight(int length, int count)
{
    UcRebar bar({}, {kGradeSD400, 16}, kShapeStraight, count);
    bar.segments = {length};
    return bar;
}

std::unique_ptr<UcBarList> MakeSheet(std::initializer_list<UcRebar> bars)
{
    auto list = std::make_unique<UcBarList>();
    for (const UcRebar& bar : bars)
        list->AddRebar(bar, MergeMode::Like);
    list->Distribute(true);
    return list;
}

/// A stand-in for the nesting program that writes down how it was started.
QString MakeRecordingProgram(const QTemporaryDir& folder)
{
    const QString path = folder.filePath(u"nesting"_s);
    QFile script(path);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho \"$@\" > '%1.args'\n").arg(path).toUtf8());
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    return path;
}

QString WaitForText(const QString& path)
{
    for (QDeadlineTimer deadline(10000); !deadline.hasExpired(); QThread::msleep(20)) {
        if (const std::optional<QByteArray> bytes = ReadWholeFile(path); bytes && bytes->endsWith('\n'))
            return QString::fromUtf8(*bytes).trimmed();
    }
    return {};
}

TEST(NestingExport, WritesTheSchedulesAndStartsTheProgramForTheHost)
{
    TestBuilding building;
    TestCad cad;
    QTemporaryDir folder;
    const auto sheet = MakeSheet({Straight(3000, 10), Straight(5000, 10)});
    const std::vector<const UcBarList*> lists{sheet.get()};
    const EndpointToken host = cad.link.GetCadFrame();
    const QString program = MakeRecordingProgram(folder);

    ASSERT_EQ(ExportToNesting(lists, host, program), NestingExport::Started);
    const QString argument = WaitForText(program + u".args"_s);
    EXPECT_EQ(ParseNestingArgument(argument), host) << argument.toStdString();
    const QStringList lines =
        FromCp949(ReadWholeFile(GetNestingExchangePath(host)).value_or(QByteArray())).split(u"\r\n"_s);
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(u"#Kestrane;"_s));
    EXPECT_EQ(lines[2].split(u';').value(4), u"3000"_s);
    EXPECT_EQ(lines[3].split(u';').value(6), u"10"_s);
}

TEST(NestingExport, RefusesWhatCannotBeHandedOver)
{
    TestBuilding building;
    TestCad cad;
    QTemporaryDir folder;
    const EndpointToken host = cad.link.GetCadFrame();
    const auto fine = MakeSheet({Straight(3000, 10)});
    const auto huge = MakeSheet({Straight(12000, 200000)});
    const std::vector<const UcBarList*> fineLists{fine.get()};
    const std::vector<const UcBarList*> hugeLists{huge.get()};

    EXPECT_EQ(ExportToNesting(hugeLists, host, MakeRecordingProgram(folder)), NestingExport::Overflow);
    EXPECT_EQ(ExportToNesting(fineLists, host, folder.filePath(u"missing"_s)),
              NestingExport::ProgramNotStarted);
}

/// The program's core with its folder of programs, for the commands that start one from there. Made before
/// the host's link, which the commands then talk to.
struct CoreWithPrograms {
    CoreWithPrograms() { core.SetProgramFolder(programs.path()); }
    ~CoreWithPrograms() { theCore = previous; }

    QTemporaryDir programs;
    CAppCore core{RunMode::StandAlone, kLocalServerIndex};
    CAppCore* previous = std::exchange(theCore, &core);
};

// The nesting file lies in the host's private folder, which the user never chose: a file that cannot be
// written is told without a path of that folder; a program that does not start is named, as installed.
TEST(NestingExport, TheCommandTellsAFileNotWrittenWithoutItsPathAndNamesAProgramThatDidNotStart)
{
    TestBuilding building;
    CoreWithPrograms programs;
    TestCad cad;
    cad.LogIn();
    CommandTable table;
    RegisterNestingCommands(table);
    const Command* command = table.Find(static_cast<int>(NestingCommand::ExportToNesting));
    ASSERT_NE(command, nullptr);
    const auto sheet = MakeSheet({Straight(3000, 10)});
    cad.user.Click({20000, 0}).Enter();
    ASSERT_EQ(cad.FromCommand([&] { return DrawSchedule(*sheet, nullptr, {}); }), ScheduleDrawResult::Drawn);

    const QString exchange = GetNestingExchangePath(cad.link.GetCadFrame());
    const QString program = programs.core.MakeProgramPath(u"Mollivar"_s);
    struct Case {
        const char* name;
        bool blocked;
        std::string told;
    };
    const Case cases[] = {
        {"the file", true, "장대물량 파일을 쓰지 못했습니다."},
        {"the program", false, ("Mollivar를 시작하지 못했습니다.\n" + program).toStdString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(exchange);
        if (c.blocked) {
            ASSERT_TRUE(QDir().mkpath(exchange)) << "a folder where the file should be";
        }
        ScriptedPrompts prompts;
        cad.user.Type(u"ALL"_s).Enter();
        cad.InCommand([&] { command->handler({command->number, 0, 0, nullptr}); });
        EXPECT_EQ(prompts.Texts().join(u" | "_s).toStdString(), c.told);
        QDir().rmdir(exchange);
    }
}

TEST(NestingResult, TheTableLeftByTheNestingProgramIsDrawnWhereTheUserPlacesIt)
{
    TestBuilding building;
    TestCad cad;
    const QString path = GetNestingExchangePath(cad.link.GetCadFrame());
    // Widths, three title lines, then rows: a margin of 6 and columns of 30 and 40 hundredths.
    ASSERT_TRUE(WriteFileSafely(path, ToCp949(u"6;30;40\r\nTitle\r\n\r\n22;;\r\n10;SD400 D16;8,000\r\n"
                                              u"20;합계;1\\2\r\n"_s)));

    cad.user.Click({1000, 5000}).Enter();
    ASSERT_TRUE(cad.FromCommand([&] { return DrawNestingResult(cad.link); }));

    std::map<QString, UcPoint> texts;
    if (std::optional<UcEntList> drawn = GetEntDataOfKinds(cad.link, {EntKind::Text}))
        for (const UcEnt& ent : *drawn)
            texts[ent.text] = (ent.points[0] + ent.points[2]) * 0.5; // the middle of the text's box
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[u"SD400 D16"_s].x, 1000 + 1500);
    EXPECT_EQ(texts[u"SD400 D16"_s].y, 5000 - 500);
    EXPECT_EQ(texts[u"8,000"_s].x, 1000 + 3000 + 2000);
    EXPECT_EQ(texts[u"합계"_s].y, 5000 - 1000 - 1000);
    EXPECT_EQ(texts[u"1"_s].y, 5000 - 2000 + 500);
    EXPECT_EQ(texts[u"2"_s].y, 5000 - 2000 - 500);
    const std::optional<UcEntList> lines = GetEntDataOfKinds(cad.link, {EntKind::Line});
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->GetCount(), 3 + 3);
}

TEST(NestingResult, NothingIsDrawnWithoutATable)
{
    TestBuilding building;
    TestCad cad;
    QFile::remove(GetNestingExchangePath(cad.link.GetCadFrame()));
    EXPECT_FALSE(cad.FromCommand([&] { return DrawNestingResult(cad.link); }));
}

// The table lies in the host's private folder, which the user never chose: the command says that there is
// no list to draw, without a path of that folder, whether the file is missing or cannot be read.
TEST(NestingResult, TheCommandSaysWithoutAPathThatThereIsNoListToDraw)
{
    TestBuilding building;
    TestCad cad;
    CommandTable table;
    RegisterNestingCommands(table);
    const Command* command = table.Find(static_cast<int>(NestingCommand::DrawNestingResult));
    ASSERT_NE(command, nullptr);
    const QString path = GetNestingExchangePath(cad.link.GetCadFrame());
    const std::size_t drawn = cad.Db().Entities().size();
    struct Case {
        const char* name;
        bool unreadable;
    };
    for (const Case& c : {Case{"missing", false}, Case{"unreadable", true}}) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        if (c.unreadable) {
            ASSERT_TRUE(QDir().mkpath(path)) << "a folder where the file should be";
        }
        ScriptedPrompts prompts;
        cad.InCommand([&] { command->handler({command->number, 0, 0, nullptr}); });
        EXPECT_EQ(prompts.Texts().join(u" | "_s).toStdString(), "Mollivar의 리스트를 읽지 못했습니다.");
        EXPECT_EQ(cad.Db().Entities().size(), drawn);
        QDir().rmdir(path);
    }
}

} // namespace
} // namespace kestrane::test
