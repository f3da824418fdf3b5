/*
 * Writes entity lists, points and handle lists to exchange files and compares the stored bytes or
 * the values read back. Whole lists are checked in both directions, while cut or altered files
 * must be refused. The last three cases work in the folder of a live Endpoint: its token goes to
 * UseExchangeFolderOf before a path is asked for, and resetting the endpoint takes the files away.
 */
#include "records/ent_file.h"

#include "base/text_file.h"
#include "records/exchange_lines.h"

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/messenger.h"
#include "platform/safe_file.h"
#include "platform/strings.h"
#include "platform/user_folders.h"
#include "support/harness/paths.h"

#include <QDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace kestrane {
namespace {

// The list has one line and one group. The x of 1.23456 is stored as 1.2346, so a reloaded copy
// differs from this list in that coordinate.
UcEntList TaggedBar()
{
    UcEntList list;
    list.current.layer = u"철근"_s;
    UcEnt* line = list.AddLine({1.23456, 0}, {2, 3.5}, 1);
    line->numbers = {1.5, 2};
    line->firstRelated = UcEntId(77);
    // The length 3 is needed because the last byte is zero; read as a plain C string the data
    // would stop after two bytes.
    line->xdata = {{u"Kestrane"_s, u"#TAG"_s, QByteArray("\x0A\xFF\x00", 3)}};
    list.AddGroup(0, 0, u"a"_s, u"b"_s);
    return list;
}

TEST(ExchangeFile, AListKeepsItsStoredForm)
{
    // The layer name is stored with two bytes a syllable, as in the Korean code page; UTF-8 would
    // take three.
    QByteArray stored =
        "0\n1\n0,0,a,b,\n1\n18446744073709551615\n2\n:100\n1\n2\n1.2346,0,0\n2,3.5,0\n2\n1.5\n2\n"
        "\xC3\xB6\xB1\xD9\n77\n18446744073709551615\n1\nKestrane\n#TAG\n3\n0AFF00\n";
    const ScopedExchangeFile file(TaggedBar().WriteExchangeFile());
    // replace changes stored itself, so the copy written back below has CR LF line ends as well.
    EXPECT_EQ(ReadWholeFile(file.Path()), stored.replace("\n", "\r\n"));

    // A file with 0 in place of the largest 64-bit number must load too, and the entity's handle
    // is then none.
    ASSERT_TRUE(WriteFileSafely(file.Path(), stored.replace("18446744073709551615", "0")));
    UcEntList list;
    ASSERT_TRUE(LoadEntListFile(list, file.Path()));
    EXPECT_TRUE(list[0].handle.IsNone());
    EXPECT_EQ(list[0].xdata, TaggedBar()[0].xdata);
    // The stored form has no line for the extents, so loading has to work them out from the
    // points.
    EXPECT_EQ(list[0].extents.max, UcPoint(2, 3.5));
    EXPECT_EQ(list.GetEntLayer(list[0]), u"철근"_s);
}

// Loading a list and writing it again must give the same bytes, so nothing may be lost, reordered
// or formatted in another way.
TEST(ExchangeFile, TheListsOfTheBuildingWalkAreWrittenAsTheyWere)
{
    // Lists of each kind that the building's walk exchanged, as the program and the plug-in wrote them:
    // sheets with blocks, dimensions, hatches and tags, plans, tag texts in Korean and marks.
    const QDir folder(test::SourcePath(u"tests/records/data/building_walk"_s));
    const QStringList names = folder.entryList({u"*.txt"_s}, QDir::Files);
    // A missing folder gives an empty list of names, and without this count the loop would pass
    // with nothing compared.
    ASSERT_EQ(names.size(), 8);
    for (const QString& name : names) {
        const QByteArray stored = ReadWholeFile(folder.filePath(name)).value();
        UcEntList list;
        ASSERT_TRUE(LoadEntListFile(list, folder.filePath(name))) << name.toStdString();
        const ScopedExchangeFile again(list.WriteExchangeFile());
        EXPECT_TRUE(ReadWholeFile(again.Path()) == stored) << name.toStdString();
    }
}

TEST(ExchangeFile, AListWrittenRecordByRecordIsTheListWrittenWhole)
{
    // The plain lists of the walk, written as a reader makes them: one entity's records at a time, on a
    // list whose layers stay, and some layers only met later.
    const QDir folder(test::SourcePath(u"tests/records/data/building_walk"_s));
    int plain = 0;
    for (const QString& name : folder.entryList({u"*.txt"_s}, QDir::Files)) {
        UcEntList whole;
        ASSERT_TRUE(LoadEntListFile(whole, folder.filePath(name))) << name.toStdString();
        // Lists with block definitions or groups are passed over, since the loop below hands on
        // nothing but entities and their layers.
        if (!whole.GetBlockDefs().empty() || !whole.GetGroups().empty())
            continue;
        ++plain;
        EntListFileWriter writer;
        UcEntPtrArray made;
        // This layer is asked for before the first entity and used by none, yet the streamed bytes
        // must match those of the stored list.
        made.GetLayerIndex(u"unused"_s);
        for (int i = 0; i < whole.GetCount(); ++i) {
            made.Add(whole[i], whole.GetEntLayer(whole[i]));
            // Entity 0 goes over alone, 1 and 2 together, 3 alone, 4 and 5 together, so the writer
            // meets both single entities and pairs.
            if (i % 3 != 1)
                writer.Take(made);
        }
        // Takes the entity left waiting when the last index is one above a multiple of three. In
        // the other cases the array is already empty, because Take empties it.
        writer.Take(made);
        EXPECT_TRUE(made.IsEmpty());
        EXPECT_EQ(writer.GetCount(), whole.GetCount());
        const ScopedExchangeFile streamed(writer.Close());
        EXPECT_TRUE(ReadWholeFile(streamed.Path()) == ReadWholeFile(folder.filePath(name))) << name.toStdString();
    }
    // Shows that the filter above did not pass over all the lists, which would leave nothing
    // compared.
    EXPECT_EQ(plain, 5);

    // Nothing written makes no file, and a file never closed is not left behind.
    const auto filesNow = [] { return QDir(GetExchangeFolder()).entryList(QDir::Files); };
    const QStringList before = filesNow();
    EntListFileWriter none;
    UcEntPtrArray empty;
    none.Take(empty);
    EXPECT_EQ(none.GetCount(), 0);
    EXPECT_TRUE(none.Close().isEmpty());
    {
        // Close is not called here, so the writer's destructor has to clear away what it put in
        // the folder.
        EntListFileWriter dropped;
        UcEntPtrArray one;
        one.Add(UcEnt{});
        dropped.Take(one);
    }
    EXPECT_EQ(filesNow(), before);
}

TEST(ExchangeFile, AnyTextComesThroughUnchanged)
{
    // These texts hold what the format itself uses or a reader might trim: line ends, the commas
    // that part a group's fields, a control character before a percent code, and blanks at both
    // ends.
    for (const QString& text :
         {u"a\nb"_s, u"1,2, 3"_s, u"end\r"_s, u"\x10%41"_s, u"⌀13 철근\\P"_s, u" %%C "_s}) {
        UcEntList list;
        UcEntList content;
        content.AddText(text, {}, 1, 1, 0, u"style"_s);
        // The same text serves as block name, as two attribute values, as two group fields and
        // inside a text entity, so it passes through several writers in one file.
        list.AddBlockDefReference(list.AddBlockDef({1, 2}, text, content), {})->attributeValues = {text,
                                                                                                   text};
        list.AddGroup(0, 0, text, {}, text);

        const ScopedExchangeFile file(list.WriteExchangeFile());
        UcEntList read;
        ASSERT_TRUE(LoadEntListFile(read, file.Path()));
        EXPECT_EQ(read.GetGroups(), list.GetGroups());
        EXPECT_EQ(read[0].attributeValues, list[0].attributeValues);
        EXPECT_EQ(read.GetBlockDef(read[0])->name, text);
        EXPECT_EQ(ReadText(read.GetBlockDef(read[0])->ents[0]).value().text, text);
    }
}

TEST(ExchangeFile, ACutOrDamagedFileFailsAndLeavesTheList)
{
    const ScopedExchangeFile file(TaggedBar().WriteExchangeFile());
    const QByteArray whole = ReadWholeFile(file.Path()).value();
    QList<QByteArray> damaged;
    // Cuts the file after 0, 3, 6 and so on bytes, so the empty file is among the damaged ones and
    // the whole file is not.
    for (qsizetype size = 0; size < whole.size(); size += 3)
        damaged.append(whole.left(size));
    // The pairs take away a group's last comma and a point's third field, put a G among the hex
    // digits, and raise the tag's byte count and the point count far above what the file holds.
    for (const auto& [good, bad] : {std::pair{"0,0,a,b,", "0,0,a,b"},
                                    {"2,3.5,0", "2,3.5"},
                                    {"0AFF00", "0AFG00"},
                                    {"#TAG\r\n3", "#TAG\r\n2147483647"},
                                    {":100\r\n1\r\n2", ":100\r\n1\r\n2147483647"}})
        damaged.append(QByteArray(whole).replace(good, bad));

    UcEntList list;
    // The damaged files describe a line, so a circle still in last place shows that no half-read
    // entity was added before the failure.
    list.AddCircle({}, 1);
    for (const QByteArray& bytes : damaged) {
        ASSERT_TRUE(WriteFileSafely(file.Path(), bytes));
        EXPECT_FALSE(LoadEntListFile(list, file.Path())) << bytes.constData();
        EXPECT_EQ(list.GetLast()->kind, EntKind::Circle);
    }
}

TEST(ExchangeFile, ListsOfAnyLengthComeBackWholeAndAFalseCountFails)
{
    // The lengths lie at, one past and well past kListRoomAhead, where a slip at the limit would
    // show. A length of 0 stores a count with no points after it.
    for (const int count : {0, 1, kListRoomAhead, kListRoomAhead + 1, 3 * kListRoomAhead}) {
        PointList points;
        // Multiples of 1.5 and 0.25 need two decimals at most, so the points can be compared
        // exactly after the trip through text.
        for (int i = 0; i < count; ++i)
            points.Add({i * 1.5, -1.0 * i, i / 4.0});
        const ScopedExchangeFile file(
            CreateExchangeFile(u"lists"_s, [&](UcTextFile& out) { WriteExchangePoints3D(out, points); }));
        UcTextFile text;
        ASSERT_TRUE(text.OpenRead(file.Path()));
        PointList read;
        EXPECT_TRUE(ReadExchangePoints3D(text, read)) << count;
        EXPECT_EQ(read, points) << count;
    }
    // A negative count, a count far beyond the file and a count of 3 with one point after it must
    // all fail, not give a shorter list.
    for (const char* bytes : {"-1\r\n", "2147483647\r\n1,2,3\r\n", "3\r\n1,2,3\r\n"}) {
        // The empty list is written only to get a path; its content is replaced on the next line.
        const ScopedExchangeFile file(UcEntList().WriteExchangeFile());
        ASSERT_TRUE(WriteFileSafely(file.Path(), QByteArray(bytes)));
        UcTextFile text;
        ASSERT_TRUE(text.OpenRead(file.Path()));
        PointList read;
        EXPECT_FALSE(ReadExchangePoints3D(text, read)) << bytes;
    }
}

TEST(ExchangeFile, PointsTakeTheirFieldsTrimmedAndRefuseTooFew)
{
    struct Case {
        const char* line;
        bool planar;
        std::optional<UcPoint> point;
    };
    // A planar read passes over a third field and takes an empty one as 0, but it needs a comma:
    // "1," gives (1, 0) while "7" fails. A 3D read wants exactly three fields, so both two and
    // four are refused.
    for (const Case& c : {Case{"1.5, -2", true, UcPoint(1.5, -2)},
                          Case{"1,2,3", true, UcPoint(1, 2)},
                          Case{"1,", true, UcPoint(1, 0)},
                          Case{"7", true, std::nullopt},
                          Case{" 1 ,2, 3.25", false, UcPoint(1, 2, 3.25)},
                          Case{"1E+2,,-0.5", false, UcPoint(100, 0, -0.5)},
                          Case{"1,2", false, std::nullopt},
                          Case{"1,2,3,4", false, std::nullopt}}) {
        const ScopedExchangeFile file(UcEntList().WriteExchangeFile());
        ASSERT_TRUE(WriteFileSafely(file.Path(), QByteArray(c.line) + "\r\n"));
        UcTextFile text;
        ASSERT_TRUE(text.OpenRead(file.Path()));
        UcPoint point;
        const bool read = c.planar ? ReadExchangePoint2D(text, point) : ReadExchangePoint3D(text, point);
        EXPECT_EQ(read, c.point.has_value()) << c.line;
        if (c.point) {
            EXPECT_EQ(point, *c.point) << c.line;
        }
    }
}

TEST(ExchangeFile, FilesAreUniqueAndBelongToTheirHost)
{
    // The endpoint is optional so that it can be ended in mid-test, to see its files go with it.
    std::optional<Endpoint> host(std::in_place, EndpointInfo{}, nullptr);
    UseExchangeFolderOf(host->Token());
    const QString first = WriteHandleListFile(kShareFileName, std::array{UcEntId(0), UcEntId(5)});
    const QString second = WriteHandleListFile(kShareFileName, {});
    // Id 0 is written like any other, but comes back as the default UcEntId.
    EXPECT_EQ(LoadHandleListFile(first), (UcArrayTemplate{UcEntId(), UcEntId(5)}));
    // This name leads to the fixed path that MakeExchangePath gives, so another reader can find
    // the file without being told its path.
    EXPECT_EQ(WriteHandleListFile(kErasedHandlesFileName, {}), MakeExchangePath(kErasedHandlesFileName));

    const QString foreign = GetTempFolder() + u"/drawing.dxf"_s;
    ASSERT_TRUE(WriteFileSafely(foreign, "x"));
    EXPECT_FALSE(RemoveExchangeFile(foreign));
    // This path begins with the exchange folder and then climbs out of it, so comparing only the
    // start of the path would accept it.
    EXPECT_FALSE(RemoveExchangeFile(GetExchangeFolder() + u"/../../../../drawing.dxf"_s));
    EXPECT_TRUE(RemoveExchangeFile(first));
    host.reset();
    EXPECT_FALSE(FileExists(second));
}

TEST(ExchangeFile, AFolderTakenAwayIsMadeAgainForTheNextFile)
{
    std::optional<Endpoint> host(std::in_place, EndpointInfo{}, nullptr);
    UseExchangeFolderOf(host->Token());
    const QString folder = GetExchangeFolder();
    ASSERT_FALSE(WriteHandleListFile(kShareFileName, {}).isEmpty());

    // The folder goes while its host still lives, so the next write has to make it again, at the
    // same path.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    const QString again = WriteHandleListFile(kShareFileName, std::array{UcEntId(3)});
    EXPECT_EQ(QFileInfo(again).path(), folder);
    EXPECT_EQ(LoadHandleListFile(again), (UcArrayTemplate{UcEntId(3)}));
    EXPECT_TRUE(RemoveExchangeFile(again));

    host.reset();
}

TEST(ExchangeFile, AFileFoundByNameIsReadWholeOrNotAtAllWhileItIsWrittenAgain)
{
    constexpr int kLines = 20'000;
    constexpr int kWrites = 60;
    std::optional<Endpoint> host(std::in_place, EndpointInfo{}, nullptr);
    UseExchangeFolderOf(host->Token());
    std::vector<UcEntId> ids(kLines);
    // The ids run from 1 to 20,000; starting at 0 would put in an id that reads back as none.
    std::ranges::generate(ids, [n = 0]() mutable { return UcEntId(++n); });

    // The file has to exist before the reader starts, because a load that finds nothing is counted
    // as partial.
    ASSERT_FALSE(WriteHandleListFile(kErasedHandlesFileName, ids).isEmpty());

    // The other side opens the name over and over, as a reader told of the file would, while it is replaced.
    std::atomic<bool> writing = true;
    int whole = 0;
    int partial = 0;
    std::jthread reader([&] {
        while (writing) {
            const auto read = LoadHandleListFile(MakeExchangePath(kErasedHandlesFileName));
            // A load is whole only with all 20,000 ids and the right last one; a failed load and a
            // short list both count as partial.
            ++(read && read->GetCount() == kLines && read->GetLast() == ids.back() ? whole : partial);
        }
    });
    for (int i = 0; i < kWrites; ++i)
        ASSERT_FALSE(WriteHandleListFile(kErasedHandlesFileName, ids).isEmpty());
    // Clearing the flag ends the reader's loop. The two counters are plain integers written by
    // that thread, so they may be read only after the join.
    writing = false;
    reader.join();

    EXPECT_EQ(partial, 0);
    // Without this check the case would also pass if the reader never got a turn.
    EXPECT_GT(whole, 0);
    // After 61 writes the named file must be alone in the folder, so nothing used along the way
    // may stay behind.
    EXPECT_EQ(FindFilesInFolder(GetExchangeFolder(), u"*"_s), QStringList{MakeExchangePath(kErasedHandlesFileName)});
    host.reset();
}

} // namespace
} // namespace kestrane
