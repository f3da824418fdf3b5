#include "utilities/ui/utility_frame.h"

#include "cadlink/view_requests.h"
#include "core/app_core.h"
#include "host/database/shapes.h"
#include "platform/strings.h"
#include "plugin/command_window.h"
#include "plugin/ui/command_bar.h"
#include "support/cad/test_cad.h"
#include "utilities/ui/utility_commands.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

TEST(UtilityCommands, ListTheirGroupWithZValueRemovalInIt)
{
    CommandTable table;
    RegisterUtilityCommands(table);
    EXPECT_EQ(table.GetGroupTitle(utility_command::kGroup), u"[도면 유틸리티]"_s);
    const Command* flatten = table.Find(utility_command::kFlatten);
    ASSERT_NE(flatten, nullptr);
    EXPECT_EQ(flatten->group, utility_command::kGroup);
    EXPECT_EQ(flatten->name, u"Z값 삭제하기"_s);
}

TEST(UtilityCommands, ThePaletteListsEachUtilityByItsName)
{
    CommandTable table;
    RegisterUtilityCommands(table);
    struct Listed {
        int number;
        const char16_t* name;
    };
    constexpr Listed kListed[] = {
        {701, u"점철근 유틸리티"}, {702, u"경계 영역복사"},   {703, u"도표 엑셀출력"},
        {704, u"폰트 일괄변환"},   {706, u"그룹요소 이동"},   {707, u"태그라인 편집"},
        {708, u"문자 계산기"},     {709, u"치수선 작도"},     {710, u"블럭해체"},
        {712, u"도면 타이틀"},     {713, u"도면 검토박스"},   {714, u"철근 색상표"},
        {715, u"명령어 설정"},     {717, u"Qtv 레이어 켜기"}, {718, u"경계 폴리라인 작도"},
        {719, u"태그정점 편집"},   {720, u"그룹해체"},        {721, u"화살표 작도"},
        {722, u"그룹요소 회전"},   {723, u"배근요소 삭제"},   {724, u"멀티스케일"},
        {725, u"문자 유틸리티"},   {729, u"Z값 삭제하기"},    {731, u"배근요소 이동"},
        {732, u"치수선 복원"},     {733, u"도면 엔티티"},     {337, u"벽체 일람박스"},
    };
    for (const Listed& listed : kListed) {
        const Command* command = table.Find(listed.number);
        ASSERT_NE(command, nullptr) << listed.number;
        EXPECT_EQ(command->group, utility_command::kGroup) << listed.number;
        EXPECT_EQ(command->name, QString::fromUtf16(listed.name)) << listed.number;
        EXPECT_TRUE(!command->offered || command->offered()) << listed.number;
    }
}

TEST(UtilityCommands, ThePaletteOffersTheOutsideProgramsOnlyWhenTheyAreThere)
{
    QTemporaryDir folder;
    CAppCore core(RunMode::StandAlone, kLocalServerIndex);
    core.SetProgramFolder(folder.path());
    CAppCore* const previous = std::exchange(theCore, &core);
    const auto place = [&](const QString& name) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    };
    QFile settings(folder.filePath(u"Kestrane.cfg"_s));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(QStringLiteral("[Tools]\r\nDwgConverter=%1\r\nCleaningScript=%2\r\n")
                       .arg(folder.filePath(u"converter"_s), folder.filePath(u"clean.lkx"_s))
                       .toUtf8());
    settings.close();
    CommandTable table;
    RegisterUtilityCommands(table);
    struct Program {
        int command;
        QStringList files;
    };
    const Program programs[] = {
        {730, {u"converter"_s}},
        {705, {u"clean.lkx"_s, u"wkz64"_s}},
        {716, {u"Pindrel64"_s}},
        {728, {u"patch/AeroAdmin"_s}},
    };
    QDir(folder.path()).mkdir(u"patch"_s);
    for (const Program& program : programs) {
        const Command* command = table.Find(program.command);
        ASSERT_NE(command, nullptr) << program.command;
        ASSERT_TRUE(command->offered) << program.command;
        EXPECT_EQ(command->group, utility_command::kGroup) << program.command;
        for (const QString& file : program.files) {
            EXPECT_FALSE(command->offered()) << program.command << " before " << file.toStdString();
            place(file);
        }
        EXPECT_TRUE(command->offered()) << program.command;
    }
    for (const int hidden : {711, 727, 336})
        EXPECT_TRUE(!table.Find(hidden) || (table.Find(hidden)->offered && !table.Find(hidden)->offered()))
            << hidden;
    theCore = previous;
}

TEST(UtilityCommands, TheBarClosesWhenTheHandlerReturns)
{
    TestCad cad;
    const Command command = MakeUtilityCommand(799, u"시험"_s, [&](const CommandCall&) {
        ShowCommandBar(cad.link, u"시험"_s, {u"1. 하나"_s});
        EXPECT_NE(cad.Plugin().CommandBar().Bar(), nullptr);
    });
    EXPECT_EQ(command.group, utility_command::kGroup);
    EXPECT_TRUE(Has(command.needs, CommandNeed::CadContext));
    cad.InCommand([&] { command.handler({799}); });
    EXPECT_EQ(cad.Plugin().CommandBar().Bar(), nullptr);
}

TEST(UtilityCommands, AKeywordMarksItsItemAndTheSelectionIsAskedAgain)
{
    TestCad cad;
    const drafter::ObjectId line = cad.Add(drafter::Line{{0, 0}, {1000, 0}});
    const NumberedItems items{u"하나"_s, u"둘"_s};
    NumberedPrompt prompt{u"시험"_s, items, 1};

    cad.user.Type(u"2."_s).Click({500, 0}).Enter();
    const UserSelection selection = cad.FromCommand(
        [&] { return SelectWithItems(cad.link, prompt, u"\n>> 고르십시오."_s, {EntKind::Any}); });
    EXPECT_EQ(prompt.current, 2);
    ASSERT_EQ(selection.ents.GetCount(), 1);
    EXPECT_EQ(ToObjectId(selection.ents[0].handle), line);

    cad.user.Escape();
    EXPECT_FALSE(cad.FromCommand(
        [&] { return SelectWithItems(cad.link, prompt, u"\n>> 고르십시오."_s, {EntKind::Any}); }));
}

TEST(UtilityCommands, TheCommandLineQuestionIsYesOnlyForAnAnswerBeginningWithY)
{
    TestCad cad;
    struct Case {
        std::function<void()> script;
        bool yes;
    };
    const std::vector<Case> cases{
        {[&] { cad.user.Enter(); }, true},
        {[&] { cad.user.Type(u"Y"_s); }, true},
        {[&] { cad.user.Type(u"n"_s); }, false},
        {[&] { cad.user.Escape(); }, false},
    };
    for (const Case& next : cases) {
        SCOPED_TRACE(&next - cases.data());
        next.script();
        EXPECT_EQ(cad.FromCommand([&] { return AskYesNoOnCommandLine(cad.link, u"\n>> 해체합니다."_s); }),
                  next.yes);
    }
    EXPECT_TRUE(cad.user.Messages().last().contains(u"해체합니다. yes/no : <y>"_s))
        << cad.user.Messages().last().toStdString();
}

} // namespace
} // namespace kestrane
