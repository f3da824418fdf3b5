// From a database to the bytes of a file.
#include <QIODevice>
#include <algorithm>

#include "host/database/preserved_content.h"
#include "host/dxf/drawing_file.h"
#include "host/dxf/progress_share.h"
#include "host/dxf/scanner.h"
#include "host/dxf/table_writer.h"
#include "platform/safe_file.h"

namespace drafter {
namespace {

using namespace dxf;

/// Of the whole save, the rest being the entities; measured on drawings of sheets.
constexpr double kWritingShare = 0.1;
/// The file is written in pieces of this many bytes, a step each.
constexpr std::int64_t kWrittenPiece = 1 << 22;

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

/// The header comes first in the file, but is only known when the rest has been written. The entities
/// make up `share` of `progress`.
std::array<OutputBuffer, 2> FormatHeadAndBody(const Database& database, ProgressShare& progress, double share)
{
    progress.BeginStage(share, EntitiesInAllBlocks(database));
    const int version = VersionToWrite(database);
    TextCodec codec(TextVariable(database, u"DWGCODEPAGE"_s), version >= kR2007);
    HandleAllocator handles(database);
    ObjectWriter objects(database, handles, codec, version);

    RecordWriter body(codec, version);
    constexpr std::size_t kAmpleBytesPerEntity = 256;
    body.Output().Reserve(database.EntityCount() * kAmpleBytesPerEntity);
    TableWriter tables(database, body, objects, handles, progress);
    WriteSection(body, u"TABLES"_s, [&] { tables.WriteTables(); });
    WriteSection(body, u"BLOCKS"_s, [&] { tables.WriteBlocks(); });
    WriteSection(body, u"ENTITIES"_s, [&] { tables.WriteEntities(); });
    WriteSection(body, u"OBJECTS"_s, [&] { body.Output().Append(objects.Finish()); });
    for (const NamedTags& section : database.Preserved().otherSections)
        WriteSection(body, section.name, [&] { body.Put(section.tags); });
    body.Put(kType, "EOF");

    RecordWriter head(codec, version);
    WriteSection(head, u"HEADER"_s, [&] { WriteHeader(head, database, codec.CodePage(), handles.Seed()); });
    WriteSection(head, u"CLASSES"_s, [&] { WriteClasses(head, database, objects); });
    return {std::move(head.Output()), std::move(body.Output())};
}

bool WriteInPieces(QIODevice& file, std::string_view bytes, ProgressShare& progress)
{
    while (!bytes.empty()) {
        const std::string_view piece = bytes.substr(0, kWrittenPiece);
        if (file.write(piece.data(), std::ssize(piece)) != std::ssize(piece))
            return false;
        bytes.remove_prefix(piece.size());
        progress.Step();
    }
    return true;
}

} // namespace

QByteArray FormatDrawing(const Database& database, const DrawingProgress& report)
{
    ProgressShare progress(report);
    const auto [head, body] = FormatHeadAndBody(database, progress, 1.0);
    QByteArray bytes;
    bytes.reserve(std::ssize(head.View()) + std::ssize(body.View()));
    bytes.append(head.View().data(), std::ssize(head.View())).append(body.View().data(), std::ssize(body.View()));
    progress.Finish();
    return bytes;
}

QString SaveDrawing(const Database& database, const QString& path, const DrawingProgress& report)
{
    ProgressShare progress(report);
    const auto parts = FormatHeadAndBody(database, progress, 1.0 - kWritingShare);
    const std::int64_t size = std::ssize(parts[0].View()) + std::ssize(parts[1].View());
    progress.BeginStage(kWritingShare, size / kWrittenPiece + 1);
    const bool saved = kestrane::WriteFileSafely(path, [&](QIODevice& file) {
        return std::ranges::all_of(
            parts, [&](const OutputBuffer& part) { return WriteInPieces(file, part.View(), progress); });
    });
    if (!saved)
        return u"%1: 파일을 저장할 수 없습니다."_s.arg(path);
    progress.Finish();
    return {};
}

} // namespace drafter
