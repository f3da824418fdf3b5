// From a database to the bytes of a file.
#include <QIODevice>
#include <algorithm>

#include "host/database/preserved_content.h"
#include "host/dxf/drawing_file.h"
#include "host/dxf/scanner.h"
#include "host/dxf/table_writer.h"
#include "platform/safe_file.h"

namespace drafter {
namespace {

using namespace dxf;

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

/// The header comes first in the file, but is only known when the rest has been written.
std::array<std::string, 2> FormatHeadAndBody(const Database& database)
{
    const int version = VersionToWrite(database);
    TextCodec codec(TextVariable(database, u"DWGCODEPAGE"_s), version >= kR2007);
    HandleAllocator handles(database);
    ObjectWriter objects(database, handles, codec, version);

    RecordWriter body(codec, version);
    constexpr std::size_t kAmpleBytesPerEntity = 256;
    body.Output().reserve(database.EntityCount() * kAmpleBytesPerEntity);
    TableWriter tables(database, body, objects, handles);
    WriteSection(body, u"TABLES"_s, [&] { tables.WriteTables(); });
    WriteSection(body, u"BLOCKS"_s, [&] { tables.WriteBlocks(); });
    WriteSection(body, u"ENTITIES"_s, [&] { tables.WriteEntities(); });
    WriteSection(body, u"OBJECTS"_s, [&] { body.Output() += objects.Finish(); });
    for (const NamedTags& section : database.Preserved().otherSections)
        WriteSection(body, section.name, [&] { body.Put(section.tags); });
    body.Put(kType, "EOF");

    RecordWriter head(codec, version);
    WriteSection(head, u"HEADER"_s, [&] { WriteHeader(head, database, codec.CodePage(), handles.Seed()); });
    WriteSection(head, u"CLASSES"_s, [&] { WriteClasses(head, database, objects); });
    return {std::move(head.Output()), std::move(body.Output())};
}

} // namespace

QByteArray FormatDrawing(const Database& database)
{
    const auto [head, body] = FormatHeadAndBody(database);
    return QByteArray::fromStdString(head).append(body.data(), std::ssize(body));
}

QString SaveDrawing(const Database& database, const QString& path)
{
    const auto parts = FormatHeadAndBody(database);
    const bool saved = kestrane::WriteFileSafely(path, [&](QIODevice& file) {
        return std::ranges::all_of(parts, [&](const std::string& part) {
            return file.write(part.data(), std::ssize(part)) == std::ssize(part);
        });
    });
    return saved ? QString() : u"%1: 파일을 저장할 수 없습니다."_s.arg(path);
}

} // namespace drafter
