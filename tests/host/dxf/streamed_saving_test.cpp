// A saved file is made as it is written, through a room of a few megabytes, with its head put in place last.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

#include "host/dxf/drawing_file.h"
#include "platform/safe_file.h"
#include "support/harness/paths.h"

namespace drafter {
namespace {

/// Lines, texts and polylines, each with a record of its own, so that the entities, and the objects that are
/// written after them all at once, pass through many rooms of the stream. New handles start at `seed`; each
/// polyline claims four more as it is written, for its vertices and their end.
std::unique_ptr<Database> StreamedDrawing(int entities, std::uint64_t seed = 0x10)
{
    auto db = std::make_unique<Database>();
    db->BeginLoad(Handle{seed});
    db->EndLoad();
    db->Put(Layer{{u"철근"_s}, 3});
    for (int i = 0; i < entities; ++i) {
        const UcPoint at(i % 300 * 100.0, i / 300 * 100.0);
        const Shape shapes[] = {Line{at, at + UcPoint(60, 0)}, Text{u"주근 D%1"_s.arg(i % 40), at},
                                Polyline{.vertices = {{at}, {at + UcPoint(0, 50)}, {at + UcPoint(50, 50)}},
                                         .form = Polyline::Form::Space}};
        Entity entity{shapes[i % std::size(shapes)], {u"철근"_s}};
        entity.extension.SetRecord(u"Kestrane_Bar"_s, {{kXString, u"B%1"_s.arg(i)}, {kXReal, i * 0.5}});
        db->Append(std::move(entity));
    }
    return db;
}

/// A few of each, with a group, a handle seed that rises past four digits and a byte block, both first met
/// in the body.
std::unique_ptr<Database> KeptDrawing()
{
    auto db = StreamedDrawing(12, 0xFFF0);
    const ObjectIds ids = db->Entities();
    db->AddAnonymousGroup(ObjectIds{ids[2], ids[7]});
    db->Modify(ids[4], [](Entity& entity) {
        entity.SetXData(u"Kestrane"_s, {{kXString, u"키"_s}, {kXShort, std::int64_t{5}}});
        entity.extension.SetBytes(u"Scan"_s, QByteArray("\x01\x02\xff", 3));
    });
    return db;
}

QByteArray Saved(const Database& db, const QString& path)
{
    EXPECT_EQ(SaveDrawing(db, path), QString());
    return kestrane::ReadWholeFile(path).value_or(QByteArray());
}

QByteArray SeedOf(const QByteArray& file)
{
    constexpr QByteArrayView kSeedGroup = "$HANDSEED\n  5\n";
    const qsizetype at = file.indexOf(kSeedGroup) + kSeedGroup.size();
    return file.mid(at, file.indexOf('\n', at) - at);
}

TEST(StreamedSaving, WritesWhatTheDrawingFormatsTo)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"plan.dxf"_s);
    const auto db = StreamedDrawing(60'000, 0x10000);
    const QByteArray formatted = FormatDrawing(*db);
    ASSERT_GT(formatted.size(), 12 << 20);
    EXPECT_TRUE(Saved(*db, path) == formatted);
    const LoadedDrawing loaded = LoadDrawing(path);
    ASSERT_TRUE(loaded.database);
    EXPECT_EQ(loaded.database->EntityCount(), db->EntityCount());
    // The objects, megabytes of them, are kept in pieces until the entities are written: each record whole.
    const ObjectIds read = loaded.database->Entities();
    for (int i = 0; i < std::ssize(read); ++i) {
        const Tags* record = loaded.database->Find(read[i])->extension.FindRecord(u"Kestrane_Bar"_s);
        ASSERT_TRUE(record) << i;
        ASSERT_EQ(record->front().Text(), u"B%1"_s.arg(i));
    }
}

/// The head's room is made before the body: handles claimed while the body is written, and byte blocks first
/// met there, make the head longer, and the body then moves to make room for it.
TEST(StreamedSaving, AHeadThatGrowsWithTheBodyHasItsRoom)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"plan.dxf"_s);
    for (std::uint64_t seed = 0xFF80; seed <= 0x10000; ++seed) {
        const auto db = StreamedDrawing(3, seed);
        ASSERT_TRUE(Saved(*db, path) == FormatDrawing(*db)) << seed;
    }

    const auto large = StreamedDrawing(60'000, 0x100000 - 70'000);
    const QByteArray saved = Saved(*large, path);
    EXPECT_EQ(SeedOf(saved).size(), 6);
    EXPECT_TRUE(saved == FormatDrawing(*large));

    const auto scanned = StreamedDrawing(3);
    scanned->Modify(scanned->Entities()[1],
                    [](Entity& entity) { entity.extension.SetBytes(u"Scan"_s, QByteArray("\x01\x02", 2)); });
    const QByteArray withBytes = Saved(*scanned, path);
    EXPECT_TRUE(withBytes.contains("\nXDictObject\n"));
    EXPECT_TRUE(withBytes == FormatDrawing(*scanned));
}

TEST(StreamedSaving, WritesTheBytesThatTheKeptFileHolds)
{
    const QTemporaryDir folder;
    const QByteArray kept =
        kestrane::ReadWholeFile(kestrane::test::SourcePath(u"tests/host/dxf/data/kept_drawing.dxf"_s)).value();
    const auto db = KeptDrawing();
    EXPECT_TRUE(Saved(*db, folder.filePath(u"plan.dxf"_s)) == kept);
    EXPECT_TRUE(FormatDrawing(*db) == kept);
}

/// Written at most this many bytes, the process is told that a file is full.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    void (*signal_)(int) = nullptr;
};

TEST(StreamedSaving, AWriteThatFailsPartWayLeavesTheOldFileWhole)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"plan.dxf"_s);
    const QByteArray old = Saved(*StreamedDrawing(10), path);
    const auto db = StreamedDrawing(60'000);
    QString error;
    {
        const FileSizeLimit limit(6 << 20);
        error = SaveDrawing(*db, path);
    }
    EXPECT_EQ(error, path + u": 파일을 저장할 수 없습니다."_s);
    EXPECT_TRUE(kestrane::ReadWholeFile(path) == old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{u"plan.dxf"_s});
}

} // namespace
} // namespace drafter
