/*
 * Checks the alias list without a window. A CommandAliasList is built from entries, takes aliases
 * from a text file whose lines hold three numbers and an alias, and is written back as such a list
 * or as a LISP loader. Lines are matched to entries by their third number, the command. The last
 * test compares this matching with a plain search from the front over many random entries.
 */
#include "base/text_file.h"
#include "dialogs/system/command_aliases.h"
#include "settings/drawing/environment_paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

// No entry has an alias yet. A test that reads into a new palette therefore knows that every alias
// it finds came from the file.
CommandAliasList PaletteOfThree()
{
    return CommandAliasList({{10, 101, 101, u"프로젝트 관리"_s, {}},
                             {70, 710, 715, u"명령어 설정"_s, {}},
                             {70, 710, 716, u"폰트 변환"_s, {}}});
}

// Latin-1 turns each byte into one character, which suits the ASCII loader and the counting of
// line breaks. Hangul aliases would not compare equal here, so they are checked by reading the
// list back instead.
QString ReadAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromLatin1(file.readAll());
}

TEST(CommandAliases, EachWordOfAnAliasRunsItsCommandWithItsThousands)
{
    QTemporaryDir folder;
    CommandAliasList list = PaletteOfThree();
    list.Entries()[1].alias = u"ca cb"_s;
    list.Entries()[2].alias = u"ft"_s;
    const QString loader = folder.filePath(kAliasLispFileName.toString());
    ASSERT_TRUE(list.WriteLispLoader(loader));
    // Command 101 has no alias and gets no line. The two words of 715 become 1715 and 2715, while
    // the single word of 716 keeps the plain number.
    EXPECT_EQ(ReadAll(loader), u"(defun C:ca() (LkFunc 1715))\r\n(defun C:cb() (LkFunc 2715))\r\n"
                               u"(defun C:ft() (LkFunc 716))\r\n"_s);
    // The way back from the number a word runs to its command: the thousands drop off and 715 is
    // left.
    EXPECT_EQ(CommandAliasList::CommandOfNumber(2715), 715);
}

TEST(CommandAliases, TheListKeepsOnlyEntriesWithAnAliasAndReadsBackByCommandNumber)
{
    QTemporaryDir folder;
    CommandAliasList list = PaletteOfThree();
    list.Entries()[1].alias = u"명령"_s;
    const QString path = folder.filePath(kAliasFileName.toString());
    ASSERT_TRUE(list.WriteFile(path));
    // One line for three entries, since those without an alias are left out.
    EXPECT_EQ(ReadAll(path).count(u'\n'), 1);

    CommandAliasList read = PaletteOfThree();
    ASSERT_TRUE(read.ReadFile(path));
    EXPECT_EQ(read.Entries()[1].alias, u"명령"_s);
    EXPECT_TRUE(read.Entries()[0].alias.isEmpty());
}

TEST(CommandAliases, AMalformedLineEndsTheReadingAndGroupNumbersAreIgnored)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"list.cfg"_s);
    // The four faults are a field too few, a field too many, an empty alias and a command that is
    // no number.
    for (const QStringView malformed : {u"1:2:716", u"1:2:716:ft:x", u"1:2:716:ft:", u"1:2:x716:ft"}) {
        UcTextFile file;
        ASSERT_TRUE(file.OpenWrite(path));
        // The bad line stands between two good ones: "pm" before it is kept, "ca" after it is
        // never reached. The leading 99:99 matches no entry, yet 101 gets its alias, so only the
        // third number counts.
        file.WriteFormat(u"99:99:101:pm\n%s\n1:2:715:ca\n", malformed);
        ASSERT_TRUE(file.Close());

        CommandAliasList list = PaletteOfThree();
        // A malformed line still gives true with the aliases read so far. The result is false for
        // a file that is not there.
        ASSERT_TRUE(list.ReadFile(path));
        EXPECT_EQ(list.Entries()[0].alias, u"pm"_s) << malformed.toString().toStdString();
        EXPECT_TRUE(list.Entries()[1].alias.isEmpty()) << malformed.toString().toStdString();
        EXPECT_TRUE(list.Entries()[2].alias.isEmpty()) << malformed.toString().toStdString();
    }
    CommandAliasList list = PaletteOfThree();
    EXPECT_FALSE(list.ReadFile(folder.filePath(u"missing.cfg"_s)));
}

TEST(CommandAliases, ANameHoldsLettersDigitsHyphensAndUnderscoresOnly)
{
    // The empty string passes because it stands for a command without an alias. A space parts two
    // words, whereas a tab is refused below, as is the colon that parts the fields of a list line.
    for (const QString& good : {u"ca"_s, u"c-1 c_2"_s, u"명령"_s, QString()})
        EXPECT_TRUE(IsValidAlias(good)) << good.toStdString();
    for (const QString& bad : {u"x()"_s, u"a\"b"_s, u"a;b"_s, u"a:b"_s, u"a\tb"_s, u"(command"_s})
        EXPECT_FALSE(IsValidAlias(bad)) << bad.toStdString();
}

TEST(CommandAliases, AListLineWithABadNameIsPassedOverAndNamedAndTheLoaderNeverHoldsOne)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"list.cmdDef"_s);
    UcTextFile file;
    ASSERT_TRUE(file.OpenWrite(path));
    // The middle line has its four fields and a numeric command, so it is not malformed. Only its
    // name is refused, and the reading goes on to give 716 its "ft".
    file.WriteString(u"1:1:101:pm\n1:1:715:x()(command \"ERASE\")\n1:1:716:ft\n");
    ASSERT_TRUE(file.Close());

    CommandAliasList list = PaletteOfThree();
    ASSERT_TRUE(list.ReadFile(path));
    EXPECT_EQ(list.Entries()[0].alias, u"pm"_s);
    EXPECT_TRUE(list.Entries()[1].alias.isEmpty());
    EXPECT_EQ(list.Entries()[2].alias, u"ft"_s);
    EXPECT_EQ(list.RefusedAliases(), QStringList{u"x()(command \"ERASE\")"_s});

    // Entries lets an alias be set without any check, so the loader must sift the words itself.
    // "ok" still gets 1715 rather than 715, because the refused second word counts when the
    // thousands are given out.
    list.Entries()[1].alias = u"ok x()"_s;
    const QString loader = folder.filePath(kAliasLispFileName.toString());
    ASSERT_TRUE(list.WriteLispLoader(loader));
    EXPECT_FALSE(ReadAll(loader).contains(u"x()"_s));
    EXPECT_TRUE(ReadAll(loader).contains(u"(defun C:ok() (LkFunc 1715))"_s));
}

TEST(CommandAliases, TheFirstEntryOfACommandTakesItsLine)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"list.cfg"_s);
    UcTextFile file;
    ASSERT_TRUE(file.OpenWrite(path));
    file.WriteString(u"0:0:715:ca\n");
    ASSERT_TRUE(file.Close());
    // Two entries share command 715. Only the first takes the alias, and the second stays empty.
    CommandAliasList list({{70, 710, 715, u"a"_s, {}}, {80, 810, 715, u"b"_s, {}}});
    ASSERT_TRUE(list.ReadFile(path));
    EXPECT_EQ(list.Entries()[0].alias, u"ca"_s);
    EXPECT_TRUE(list.Entries()[1].alias.isEmpty());
}

// The fixed seed repeats the same input on every run with the same standard library, so a failure
// can be reproduced.
TEST(CommandAliases, EachLineFindsTheFirstEntryOfItsCommandAmongManyThatShareOrCrowdTheirNumbers)
{
    // Numbers repeated, negative, and spaced by powers of two, which crowd the same places of a table; lines
    // of listed and unlisted commands in any order.
    std::mt19937 random(5);
    const std::vector<int> numbers = {0, 1, -1, 715, 1024, 2048, 4096, 65536, 1 << 20, -(1 << 20), 2'000'000'000};
    // Draws one of three kinds with equal chance: a listed number, a multiple of 4096 up to 300
    // times either way, or a number from -2000 to 2000. The multiples of 4096 agree in their
    // lowest twelve bits, and the small range makes repeats frequent.
    const auto anyNumber = [&] {
        const int pick = std::uniform_int_distribution(0, 2)(random);
        if (pick == 0)
            return numbers[std::uniform_int_distribution<std::size_t>(0, numbers.size() - 1)(random)];
        if (pick == 1)
            return 4096 * std::uniform_int_distribution(-300, 300)(random);
        return std::uniform_int_distribution(-2000, 2000)(random);
    };
    std::vector<CommandAliasEntry> entries;
    for (int i = 0; i < 1500; ++i)
        entries.push_back({1, 1, anyNumber(), u"명령"_s, {}});
    QTemporaryDir folder;
    const QString path = folder.filePath(u"list.cfg"_s);
    UcTextFile file;
    ASSERT_TRUE(file.OpenWrite(path));
    // A second copy that is updated line by line as the file is written, and so holds the expected
    // result at the end.
    std::vector<CommandAliasEntry> expected = entries;
    for (int line = 0; line < 3000; ++line) {
        const int command = anyNumber();
        // Each line has its own alias, so a mismatch tells which line was taken.
        const QString alias = u"a%1"_s.arg(line);
        file.WriteString(u"0:0:%1:%2\n"_s.arg(command).arg(alias));
        // Finds the first entry of the command. A later line for the same command overwrites the
        // alias of an earlier one, and a command with no entry changes nothing.
        const auto first = std::ranges::find(expected, command, &CommandAliasEntry::command);
        if (first != expected.end())
            first->alias = alias;
    }
    ASSERT_TRUE(file.Close());
    CommandAliasList list(entries);
    ASSERT_TRUE(list.ReadFile(path));
    for (std::size_t i = 0; i < entries.size(); ++i)
        ASSERT_EQ(list.Entries()[i].alias, expected[i].alias) << i << " " << entries[i].command;
}

} // namespace
} // namespace kestrane
