/*
 * Takes a settings database through its stored forms and checks that good data comes back equal
 * and refused data changes nothing. MakeDefault and MakeEdited supply the two states, Stored and
 * ReadInto carry one into the other through a typed buffer, and WithHead and ForTruncations turn a
 * good buffer into a bad one. Whole databases are compared by their stored buffers, so a
 * difference that is not written is not seen. The exchange tests go through real files in a
 * temporary folder, with queued answers standing in for the file prompts.
 */
#include "base/last_result.h"
#include "base/messages.h"
#include "platform/strings.h"
#include "records/typed_reader.h"
#include "settings/section_members.h"
#include "settings/settings_exchange.h"
#include "support/building/test_building.h"
#include "support/prompts/scripted_prompts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using enum MemberKind;
using enum SettingsFileKind;

/// Schedules whose types are plain numbers.
struct NumberLists : ScheduleLists {
    // A section without an entry is written as an empty array, so a fresh object can be stored
    // without filling the map first.
    std::map<SettingsSection, UcArrayTemplate<int>> lists;

    // Copying the object copies the map, so later changes to the clone leave the source alone.
    std::unique_ptr<ScheduleLists> Clone() const override { return std::make_unique<NumberLists>(*this); }
    void WriteList(SettingsSection section, UcTypedBuffer& out) const override
    {
        out.WriteIntArray(lists.contains(section) ? lists.at(section) : UcArrayTemplate<int>(),
                          ArrayForm::AsItems);
    }
    void ReadList(SettingsSection section, TypedReader& in) override
    {
        lists[section] = in.ReadIntArray(ArrayForm::AsItems);
    }
    void RebuildBarItems(const StdSettingsDB&) override {}
    bool HasMemberType(MemberKind, const std::optional<QString>&, int) const override { return false; }
    QString GetTypeMarkList(MemberKind, int) const override { return {}; }
};

StdSettingsDB MakeDefault()
{
    StdSettingsDB db(std::make_unique<NumberLists>());
    db.ResetSection();
    return db;
}

/// Every section differs from its default.
StdSettingsDB MakeEdited()
{
    // Each list holds the number of its own section. A list read back into the wrong section
    // therefore gives a different buffer.
    auto types = std::make_unique<NumberLists>();
    for (const SettingsSection section : ListSections(SettingsSection::MatTypes, SettingsSection::StairTypes))
        types->lists[section] = {static_cast<int>(section)};
    StdSettingsDB db(std::move(types));
    db.ResetSection();
    db.name = u"101동"_s;
    db.floorTable.Add({FloorSet::FromText(u"1~3"), 2900, 210, 700, u"기준층"_s});
    db.fckTable.Add({FloorSet::FromText(u"1,3~5"), Wall, 30, u"비고"_s});
    db.fckTable.defaultFck = 27;
    db.lapTables.SetRow(Girder, LapPosition::General, {{400, 27, 22}, {1100, 900, 1600, -1250, 550}});
    db.steelTable.AddSorted({FloorSet::All(), 51, 25, Column, u"내진"_s});
    db.unitWeights.SetWeight(10, 0.6);
    db.gradeLetters.SetLetter(51, u"*"_s);
    db.stdBarTypes.SetRow({Girder, 'M', 4, 3414});
    db.lengthTables.SetValue(HookKind::Tie90, 10, 110);
    db.slabLetters.AddStandardRow(8)->letter = u'가';
    // One running number feeds the covers and then the tables visited below, so no two of them
    // share a value and a swap shows. The 17 covers take 1001 to 1017, and the tables go on from
    // 1018.
    int next = 1000;
    for (int& cover : db.covers.values)
        cover = ++next;
    for (const SettingsSection section : ListAllSections()) {
        // The branch is chosen by the type of the member at compile time. A member of any other
        // type passes through untouched, so a new kind of table needs its own branch here or a
        // line above to differ from its default.
        VisitSectionMembers(section, [&]<class Table>(Table StdSettingsDB::*member) {
            if constexpr (std::is_same_v<Table, BarSizeTable>)
                (db.*member).Set(13, ++next);
            else if constexpr (std::is_same_v<Table, OptionTable>)
                (db.*member).SetInt(1, ++next);
            else if constexpr (std::is_same_v<Table, MemberScanOptions>)
                (db.*member).searchRange = ++next;
        });
    }
    db.SetGirderWidthBarCounts({true, 3, 5});
    return db;
}

UcTypedBuffer Stored(const StdSettingsDB& db)
{
    UcTypedBuffer out;
    db.Write(out);
    return out;
}

bool ReadInto(StdSettingsDB& db, const UcTypedBuffer& buffer)
{
    // The reader is made anew for each call, so one buffer can be read many times from its start.
    TypedReader in(buffer);
    return db.Read(in);
}

// Puts `head` in place of the first item and keeps the rest. The type of `head` decides the type
// of the item written, a number or a text.
UcTypedBuffer WithHead(const auto& head, const UcTypedBuffer& buffer)
{
    UcTypedBuffer out;
    out.Write(head);
    out.AppendItems(buffer, 1);
    return out;
}

/// Calls `check` with the buffer cut short after every few items, and before the last.
void ForTruncations(const UcTypedBuffer& whole, auto check)
{
    const QByteArray block = whole.Serialize();
    constexpr int kStride = 61;
    // Cuts by bytes, not by items: a block of 200 bytes would be tried at 199, 138, 77 and 16.
    // Parse has to report each cut, and `check` then gets whatever the buffer holds after that.
    for (qsizetype size = block.size() - 1; size > 0; size -= kStride) {
        UcTypedBuffer cut;
        ASSERT_FALSE(cut.Parse(block.left(size)));
        check(cut);
    }
}

TEST(OptionStream, KeepsTheOptionsThatAFileLacks)
{
    OptionTable table;
    for (const int key : {1, 5, 7})
        table.AddInt(key, key * 10);
    EXPECT_FALSE(table.SetInt(9, 1));
    UcTypedBuffer file;
    // The count comes first, then key, type and value for each option. Key 5 replaces the table's
    // 50 with 1, key 7 comes with another type than the table's, and key 8 has a type number that
    // is not one of those written back below.
    file.Write(3, 5, 1, 1, 7, 2, 0.25, 8, 9, u"text"_s);
    TypedReader in(file);
    ASSERT_TRUE(table.Read(in));

    UcTypedBuffer written, expected;
    table.Write(written);
    // Five options come back: the three from the file, then 7 and 1 as the table had them. The
    // integer 70 stays beside the 0.25 under the same key, and the text is written with type 3
    // instead of 9.
    expected.Write(5, 5, 1, 1, 7, 2, 0.25, 8, 3, u"text"_s, 7, 1, 70, 1, 1, 10);
    EXPECT_TRUE(written.Equals(expected));
}

TEST(OptionStream, AStoredCountBeyondTheItemsKeepsWhatWasRead)
{
    OptionTable table;
    table.AddInt(1, 10);
    UcTypedBuffer file;
    // The count promises two billion options but only one follows. The read has to fail at the end
    // of the items, and unlike a read of the whole database it keeps the option it already took.
    file.Write(2'000'000'000, 5, 1, 50);
    TypedReader in(file);
    EXPECT_FALSE(table.Read(in));
    EXPECT_EQ(table.GetInt(5), 50);
    EXPECT_EQ(table.GetInt(1), 10);
}

TEST(SettingsStream, EverySectionReadsBackEqual)
{
    const StdSettingsDB edited = MakeEdited();
    StdSettingsDB read = MakeDefault();
    ASSERT_TRUE(ReadInto(read, Stored(edited)));
    for (const SettingsSection section : ListAllSections())
        VisitSectionMembers(
            section, [&](auto member) { EXPECT_TRUE(read.*member == edited.*member) << int(section); });
    // Also covers what the member comparison may not reach, such as the name and the schedule
    // lists.
    EXPECT_TRUE(Stored(read).Equals(Stored(edited)));
    // The edited lap row holds this value as -1250, and the lookup has to give it without the
    // sign.
    EXPECT_EQ(read.GetBarLapLength(Girder, {40, 22}, 27), 1250);
}

TEST(SettingsStream, OneSectionHasItsFixedForm)
{
    UcTypedBuffer written, expected;
    MakeDefault().Write(written, SettingsSection::Covers);
    // Version, name and a 0 form the head. The second 7 is the section, the 17 covers follow, and
    // -999 closes the stream.
    expected.Write(7, QString(), 0, 7, 50, 80, 80, 40, 40, 40, 35, 40, 40, 50, 20, 40, 30, 40, 40, 40, 150,
                   -999);
    EXPECT_TRUE(written.Equals(expected));
}

TEST(SettingsStream, ARefusedStreamChangesNothing)
{
    const UcTypedBuffer edited = Stored(MakeEdited());
    StdSettingsDB live = MakeDefault();
    // Moves the database away from its defaults, so that a failed read which reset it would not
    // pass for one that changed nothing.
    live.covers[Cover::Column] = 45;
    const UcTypedBuffer before = Stored(live);

    EXPECT_FALSE(ReadInto(live, WithHead(21, edited)));
    EXPECT_EQ(AppLastResult, kUnreadableData);
    {
        // The braces keep the other standard in force for this one read only; the buffer was
        // written outside it.
        const BarContext otherSite(BarStandard::JIS);
        EXPECT_FALSE(ReadInto(live, edited));
    }
    UcTypedBuffer hugeCount;
    hugeCount.Write(7, QString(), 0, SettingsSection::Steel, 2'000'000'000, -999);
    EXPECT_FALSE(ReadInto(live, hugeCount));
    ForTruncations(edited, [&](const UcTypedBuffer& cut) { EXPECT_FALSE(ReadInto(live, cut)); });
    // One comparison at the end is enough for all the refusals above, since `before` was taken
    // ahead of the first.
    EXPECT_TRUE(Stored(live).Equals(before));

    // This database was given no schedule lists, so there is nothing to take the list sections.
    StdSettingsDB withoutLists;
    EXPECT_FALSE(ReadInto(withoutLists, edited));
}

TEST(SettingsStream, OlderVersionsAreUpgraded)
{
    UcTypedBuffer old;
    old.Write(1, QString(), 0, SettingsSection::Covers, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14);
    // The 77 after the single slab option has to be consumed as well, or the wall section behind
    // it would not be found.
    old.Write(SettingsSection::SlabOptions, 1, 23, 1, 200, 77);
    old.Write(SettingsSection::WallOptions, 2, 13, 1, 1, 35, 1, 120, -999);
    StdSettingsDB db = MakeEdited();
    ASSERT_TRUE(ReadInto(db, old));
    // The old stream has 14 covers. They fill every place but the fourth and the last two, which
    // get 150, 40 and 40: the defaults, not the edited values the database held before.
    EXPECT_EQ(db.covers.values, (std::array{1, 2, 3, 150, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 40, 40}));
    EXPECT_EQ(db.Get(SlabOption::SlabTolerance1), 250);
    EXPECT_FALSE(db.IsOn(WallOption::WallScheduleShowUBar));
    EXPECT_FALSE(db.IsOn(OtherOption::EqualizeSeparatedBars));
    EXPECT_EQ(db.Get(WallOption::WallLegacyBendLength), 0);
    // The 120 stored among the old wall options arrives as an offset for diameter 13, while the
    // legacy option itself reads 0.
    EXPECT_EQ(db.GetVerticalEndBendOffset(13), 120);
}

TEST(SettingsExchange, TheThreeFilesCarryAllButFloorsAndScanOptions)
{
    const QTemporaryDir folder;
    ScriptedPrompts prompts;
    const StdSettingsDB source = MakeEdited();
    StdSettingsDB target = MakeDefault();
    for (const SettingsFileKind kind : {StandardTables, DetailingOptions, MemberLists}) {
        // Two answers are queued, one for the export and one for the import. Both name the same
        // path, so the import reads what was just written.
        prompts.WillChoose(folder.filePath(u"file"_s));
        prompts.WillChoose(folder.filePath(u"file"_s));
        ASSERT_TRUE(ExportSettings(source, {kind, u"현장"_s, u"101동"_s}));
        ASSERT_TRUE(ImportSettings(target, {kind}));
        EXPECT_EQ(target.GetGirderWidthBarCounts().middle, 5);
    }
    EXPECT_EQ(prompts.FilePrompts().front().fileName, u"현장_101동.lkf");
    EXPECT_TRUE(target.floorTable.IsEmpty());
    // The name, the floors and the scan options are not carried by the files, so they are copied
    // by hand. Whatever still differs afterwards was lost on the way.
    target.name = source.name;
    for (const SettingsSection section : ListAllSections()) {
        if (section == SettingsSection::Floors || IsScanSection(section))
            VisitSectionMembers(section, [&](auto member) { target.*member = source.*member; });
    }
    EXPECT_TRUE(Stored(target).Equals(Stored(source)));
}

TEST(SettingsExchange, ABadFileIsRefusedAndChangesNothing)
{
    StdSettingsDB live = MakeDefault();
    for (const SettingsFileKind kind : {StandardTables, DetailingOptions, MemberLists}) {
        ForTruncations(WriteSettingsExchange(MakeEdited(), kind), [&](const UcTypedBuffer& cut) {
            EXPECT_NE(ReadSettingsExchange(cut, kind, live), ExchangeResult::Read);
        });
    }

    const QTemporaryDir folder;
    const QString newer = folder.filePath(u"newer.lkf"_s);
    ASSERT_TRUE(
        WithHead(u"STDSET_V25"_s, WriteSettingsExchange(MakeEdited(), StandardTables)).SaveToFile(newer));
    ScriptedPrompts prompts;
    for (const auto& [path, kind] : {std::pair{newer, StandardTables},
                                     {newer, MemberLists},
                                     {folder.filePath(u"gone"_s), MemberLists}}) {
        prompts.WillChoose(path);
        EXPECT_FALSE(ImportSettings(live, {kind}));
    }
    // This path treats an existing file as a folder, so nothing can be saved there.
    prompts.WillChoose(newer + u"/below-a-file.lkf"_s);
    EXPECT_FALSE(ExportSettings(live, {}));
    // Four calls fail but three texts are expected: one of the failed imports shows no message,
    // and only its return value tells.
    EXPECT_EQ(prompts.Texts(), (QStringList{GetMessageText(Message::DatabaseOfNewerVersion),
                                            GetMessageText(Message::FileReadFailed),
                                            GetMessageText(Message::DatabaseSaveFailed)}));
    EXPECT_TRUE(Stored(live).Equals(Stored(MakeDefault())));
}

} // namespace

} // namespace kestrane
