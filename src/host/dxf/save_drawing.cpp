// From a database to the bytes of a file.
#include <QIODevice>
#include <algorithm>
#include <vector>

#include "host/database/preserved_content.h"
#include "host/dxf/drawing_file.h"
#include "host/dxf/progress_share.h"
#include "host/dxf/scanner.h"
#include "host/dxf/table_writer.h"
#include "platform/safe_file.h"

namespace drafter {
namespace {

using namespace dxf;

/// Of the whole save, the rest being the entities: putting the head in its place, and moving the body where
/// the head has grown past the room that was left for it.
constexpr double kPlacingShare = 0.05;
/// The file is handed to the system this many bytes at a time, and the body is made in a room of that size,
/// whatever the drawing's size. Larger writes have the system keep the file in large pages, and clearing them
/// is the costliest part of a large save: a 256 MB file written 4 MiB at a time took 380 to 700 ms, 64 KiB
/// at a time about 60 ms, and 4 KiB at a time about 200 ms.
constexpr std::size_t kFilePiece = std::size_t{1} << 16;
/// A body that has to make room for its head is moved in pieces of this many bytes, a step each.
constexpr qint64 kMovedPiece = qint64{1} << 22;
/// Bytes made for each entity of a drawing formatted in memory, ample for most.
constexpr std::size_t kAmpleBytesPerEntity = 256;

QString TextVariable(const Database& database, const QString& name)
{
    const Tag* value = database.Variable(name);
    return value ? value->Text().trimmed() : QString();
}

/// Kept groups belong to the version that they were read in, so that stays where it can.
int VersionToWrite(const Database& database)
{
    const int read = TextVariable(database, u"ACADVER"_s).mid(2).toInt();
    return read <= kR12 ? kR2010 : std::max<int>(read, kR2000);
}

void WriteSection(RecordWriter& out, const QString& name, auto writeContent)
{
    out.Put(kType, "SECTION");
    out.Put(kName, name);
    writeContent();
    out.Put(kType, "ENDSEC");
}

void WriteHeader(RecordWriter& out, const Database& database, const QString& codePage, Handle seed)
{
    std::vector<NamedTags> variables = {{u"ACADVER"_s, {{1, u"AC%1"_s.arg(out.FileVersion())}}},
                                        {u"DWGCODEPAGE"_s, {{3, codePage}}},
                                        {u"HANDSEED"_s, {{kHandle, HandleText(seed)}}}};
    const std::vector<NamedTags> own = variables;
    std::ranges::copy_if(
        database.Preserved().header, std::back_inserter(variables), [&](const NamedTags& variable) {
            return !variable.tags.empty() && std::ranges::count(own, variable.name, &NamedTags::name) == 0;
        });
    for (const NamedTags& variable : variables) {
        out.Put(kVariable, QString(u'$' + variable.name));
        out.Put(variable.tags);
    }
}

void DeclareClass(RecordWriter& out, const Tags& declared, std::string_view type, std::string_view name,
                  std::string_view application)
{
    if (std::ranges::count(declared, Tag{1, FromAscii(type)}) > 0)
        return;
    out.Put(kType, "CLASS");
    out.Put(1, type);
    out.Put(2, name);
    out.Put(3, application);
    // No rights for a proxy, never a proxy, no entity.
    for (const int code : {90, 280, 281})
        out.Put(code, 0);
}

void WriteClasses(RecordWriter& out, const Database& database, const ObjectWriter& objects)
{
    constexpr std::string_view kFormatsOwn = "ObjectDBX Classes";
    const Tags& declared = database.Preserved().classes;
    out.Put(declared);
    DeclareClass(out, declared, "ACDBDICTIONARYWDFLT", "AcDbDictionaryWithDefault", kFormatsOwn);
    DeclareClass(out, declared, "ACDBPLACEHOLDER", "AcDbPlaceHolder", kFormatsOwn);
    DeclareClass(out, declared, "SORTENTSTABLE", "AcDbSortentsTable", kFormatsOwn);
    if (objects.HasByteBlocks())
        DeclareClass(out, declared, kByteBlockType, kByteBlockClass, kByteBlockApplication);
}

std::int64_t EntitiesInAllBlocks(const Database& database)
{
    std::int64_t count = 0;
    for (const Block& block : database.Blocks())
        count += static_cast<std::int64_t>(database.EntityCount(block.name));
    return count;
}

/// The sections of a file. Its head, HEADER and CLASSES, comes first, but tells the seed of the handles and
/// whether byte blocks were written, which are only known once the body has been: a head made before then
/// is the least that it can be, as the seed only rises and byte blocks, once written, stay.
class DrawingFormat {
public:
    explicit DrawingFormat(const Database& database)
        : database_(database), version_(VersionToWrite(database)),
          codec_(TextVariable(database, u"DWGCODEPAGE"_s), version_ >= kR2007), handles_(database),
          objects_(database, handles_, codec_, version_)
    {
    }

    RecordWriter Writer() { return RecordWriter(codec_, version_); }

    /// HEADER and CLASSES, as the body written so far has them.
    OutputBuffer Head()
    {
        RecordWriter head = Writer();
        WriteSection(head, u"HEADER"_s,
                     [&] { WriteHeader(head, database_, codec_.CodePage(), handles_.Seed()); });
        WriteSection(head, u"CLASSES"_s, [&] { WriteClasses(head, database_, objects_); });
        return std::move(head.Output());
    }

    /// From TABLES to the end of the file; each entity is a step of `progress`.
    void WriteBody(RecordWriter& body, ProgressShare& progress)
    {
        TableWriter tables(database_, body, objects_, handles_, progress);
        WriteSection(body, u"TABLES"_s, [&] { tables.WriteTables(); });
        WriteSection(body, u"BLOCKS"_s, [&] { tables.WriteBlocks(); });
        WriteSection(body, u"ENTITIES"_s, [&] { tables.WriteEntities(); });
        WriteSection(body, u"OBJECTS"_s, [&] {
            for (const std::string& piece : objects_.Finish())
                body.Output().Append(piece);
        });
        for (const NamedTags& section : database_.Preserved().otherSections)
            WriteSection(body, section.name, [&] { body.Put(section.tags); });
        body.Put(kType, "EOF");
    }

private:
    const Database& database_;
    int version_;
    TextCodec codec_;
    HandleAllocator handles_;
    ObjectWriter objects_;
};

bool WriteAll(QIODevice& file, std::string_view bytes)
{
    for (std::size_t done = 0; done < bytes.size(); done += kFilePiece) {
        const std::string_view piece = bytes.substr(done, kFilePiece);
        if (file.write(piece.data(), std::ssize(piece)) != std::ssize(piece))
            return false;
    }
    return true;
}

/// Moves the `size` bytes from `from` on by `shift` bytes towards the end, the last piece first.
bool MoveOn(QIODevice& file, qint64 from, qint64 size, qint64 shift, ProgressShare& progress)
{
    std::vector<char> piece(static_cast<std::size_t>(std::min(size, kMovedPiece)));
    for (qint64 end = size; end > 0;) {
        const qint64 length = std::min(end, kMovedPiece);
        end -= length;
        if (!file.seek(from + end) || file.read(piece.data(), length) != length || !file.seek(from + end + shift) ||
            !WriteAll(file, {piece.data(), static_cast<std::size_t>(length)}))
            return false;
        progress.Step();
    }
    return true;
}

/// Writes the head over the `room` bytes left for it before the `body` bytes that follow, first moving them
/// where it has grown.
bool PlaceHead(QIODevice& file, std::string_view head, qint64 room, qint64 body, ProgressShare& progress)
{
    const qint64 growth = std::ssize(head) - room;
    progress.BeginStage(kPlacingShare, growth == 0 ? 1 : body / kMovedPiece + 2);
    if (growth < 0 || (growth > 0 && !MoveOn(file, room, body, growth, progress)))
        return false;
    return file.seek(0) && WriteAll(file, head);
}

/// The head's room first, then the body through a room of its own as it is made, then the head in its place.
bool WriteDrawing(QIODevice& file, DrawingFormat& format, ProgressShare& progress)
{
    const OutputBuffer room = format.Head();
    if (!WriteAll(file, room.View()))
        return false;
    qint64 body = 0;
    RecordWriter out = format.Writer();
    out.Output().StreamTo(
        [&](std::string_view bytes) {
            body += std::ssize(bytes);
            return WriteAll(file, bytes);
        },
        kFilePiece);
    format.WriteBody(out, progress);
    return out.Output().Flush() && PlaceHead(file, format.Head().View(), std::ssize(room.View()), body, progress);
}

} // namespace

QByteArray FormatDrawing(const Database& database, const DrawingProgress& report)
{
    ProgressShare progress(report);
    progress.BeginStage(1.0, EntitiesInAllBlocks(database));
    DrawingFormat format(database);
    RecordWriter body = format.Writer();
    body.Output().Reserve(database.EntityCount() * kAmpleBytesPerEntity);
    format.WriteBody(body, progress);
    const OutputBuffer head = format.Head();
    QByteArray bytes;
    bytes.reserve(std::ssize(head.View()) + std::ssize(body.Output().View()));
    bytes.append(head.View().data(), std::ssize(head.View()))
        .append(body.Output().View().data(), std::ssize(body.Output().View()));
    progress.Finish();
    return bytes;
}

QString SaveDrawing(const Database& database, const QString& path, const DrawingProgress& report)
{
    ProgressShare progress(report);
    progress.BeginStage(1.0 - kPlacingShare, EntitiesInAllBlocks(database));
    DrawingFormat format(database);
    if (!kestrane::WriteFileSafely(path, [&](QIODevice& file) { return WriteDrawing(file, format, progress); }))
        return u"%1: 파일을 저장할 수 없습니다."_s.arg(path);
    progress.Finish();
    return {};
}

} // namespace drafter
