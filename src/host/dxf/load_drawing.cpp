// From the bytes of a file to a database.
#include <QFile>
#include <algorithm>
#include <functional>
#include <span>

#include "host/database/threads.h"
#include "host/dxf/drawing_file.h"
#include "host/dxf/entity_pieces.h"
#include "host/dxf/nesting_check.h"
#include "host/dxf/progress_share.h"
#include "host/dxf/table_reader.h"
#include "host/dxf/text_codec.h"
#include "platform/freed_memory.h"

namespace drafter {
namespace {

using namespace dxf;

constexpr std::size_t kMostWarnings = 30;
/// Of the whole read, the rest being the records of entities; measured on drawings of sheets.
constexpr double kScanShare = 0.2;

QString Describe(const QString& name, const Problem& problem)
{
    return problem.line > 0 ? u"%1, %2행: %3"_s.arg(name, QString::number(problem.line), problem.text)
                            : u"%1: %2"_s.arg(name, problem.text);
}

/// Why the content is of a format that we do not read; empty when it may be DXF text.
QString WrongFormat(std::string_view content)
{
    if (content.starts_with("AC1") || content.starts_with("AC2"))
        return u"DWG 파일은 읽을 수 없습니다. DXF로 저장한 뒤 여십시오."_s;
    if (content.substr(0, 32).find("Binary DXF") != std::string_view::npos)
        return u"이진 DXF 파일은 읽을 수 없습니다. 텍스트 DXF로 저장한 뒤 여십시오."_s;
    return content.empty() ? u"빈 파일입니다."_s : QString();
}

/// For what must be known before any text can be decoded.
QString RawVariable(const ScannedFile& file, std::string_view name)
{
    std::vector<GroupText> groups;
    const SectionText* header = file.Find("HEADER");
    for (const RecordText& record : header ? std::span(header->records) : std::span<const RecordText>()) {
        SplitGroups(record, groups);
        // A variable's name and its value are neighbouring groups, so the value is the one right
        // after the match. Only this first value is returned, and a missing variable gives an
        // empty string.
        for (std::size_t i = 1; i < groups.size(); ++i) {
            if (groups[i - 1].code == kVariable && Trimmed(groups[i - 1].value) == name)
                return FromAscii(groups[i].value).trimmed();
        }
    }
    return {};
}

void ReadHeader(RecordReader& reader, const SectionText& section, Database& database)
{
    auto& header = database.Preserved().header;
    std::vector<NamedTags> variables;
    QSet<QString> names;
    for (const RecordText& record : section.records) {
        reader.Open(record);
        reader.ViewToEnd();
        for (Tag& tag : reader.ReadValues()) {
            // Each name opens a new variable, stored without its "$" and in upper case: "$AcadVer"
            // becomes "ACADVER". The tags up to the next name are its values; those before the
            // first name, such as the section's own name, are dropped.
            if (tag.code == kVariable)
                names.insert(variables.emplace_back(tag.Text().trimmed().mid(1).toUpper()).name);
            else if (!variables.empty())
                variables.back().tags.push_back(std::move(tag));
        }
    }
    // The units of a drawing that does not give them are unknown, not ours.
    std::ranges::copy_if(header, std::back_inserter(variables), [&](const NamedTags& own) {
        // Variables that the database already had and the file lacks are kept after those of the
        // file.
        return !names.contains(own.name) && own.name != u"INSUNITS";
    });
    header = std::move(variables);
}

Tags Verbatim(RecordReader& reader, const SectionText& section)
{
    Tags tags;
    for (const RecordText& record : section.records) {
        reader.Open(record);
        reader.ViewToEnd();
        // The first record only opens the section, and its name is taken out because the caller
        // stores or knows it. Later records get their type back as a tag of code 0, which keeps
        // them apart in the flat list.
        if (&record == &section.records.front())
            reader.Take(kName);
        else
            tags.push_back({kType, FromAscii(record.type)});
        std::ranges::move(reader.Verbatim(), std::back_inserter(tags));
    }
    return tags;
}

/// `count` of each section of entities, such as its records or the entities that they begin, in all.
std::int64_t OfEntitySections(const ScannedFile& file, const auto& count)
{
    std::int64_t sum = 0;
    for (const SectionText& section : file.sections) {
        // Sections may occur more than once, so the sum goes over all that match.
        if (section.name == "BLOCKS" || section.name == "ENTITIES")
            sum += std::invoke(count, section);
    }
    // `std::invoke` lets `count` be a member function or a data member of the section.
    return sum;
}

/// How the entities are read, with what their text needs.
struct EntitiesReading {
    RecordDecoding decoding;
    int threads = 1;
};

using enum EntityPiece::Status;

/// Appends the entities of the section, read in its pieces. Each record read is a step of `progress`.
EntityPiece::Status ReadEntities(const SectionText& section, TextPieces& text, const EntitiesReading& reading,
                                 ObjectReader& objects, Database& database, std::vector<Problem>& warnings,
                                 ProgressShare& progress)
{
    EntityPieces pieces(text, section.pieces, reading.decoding, reading.threads);
    for (EntityPiece piece; pieces.Next(piece);) {
        // Entities of earlier pieces are in the database by now; `ReadDrawing` drops the whole
        // database for any status but `Whole`.
        if (piece.status != Whole)
            return piece.status;
        // How many of the piece's warnings have been passed on along with its entities. The rest
        // are appended after the loop, so that none is lost or given twice.
        std::size_t warned = 0;
        std::int64_t stepped = 0;
        for (ReadEntity& entity : piece.entities) {
            AppendEntity(entity, kModelSpace, objects, database, piece.warnings, warned, warnings);
            progress.Step(entity.records);
            stepped += entity.records;
        }
        warnings.insert(warnings.end(), piece.warnings.begin() + static_cast<std::ptrdiff_t>(warned),
                        piece.warnings.end());
        // Records that ended up in no entity count too: of 10 records with 8 in entities, the last
        // 2 are stepped here, and the stage still adds up to its total.
        progress.Step(piece.records - stepped);
    }
    return Whole;
}

/// Each record of an entity read is a step of `progress`.
EntityPiece::Status ReadSections(const ScannedFile& file, TextPieces& text, RecordReader& reader,
                                 const EntitiesReading& reading, Database& database,
                                 std::vector<Problem>& warnings, ProgressShare& progress)
{
    // Sections are taken by name, not in the order of the file: tables first, then the blocks,
    // then the entities that may refer to both. The objects are finished only once every entity
    // has been read.
    ObjectReader objects(reader, database, file.Find("OBJECTS"));
    EntityReader entities(reader, &objects);
    TableReader tables(reader, objects, database);
    const auto forEach = [&](std::string_view name, auto read) {
        for (const SectionText& section : file.sections) {
            if (section.name == name)
                read(section);
        }
    };
    // The first record is the one that opens the section and holds no table.
    forEach("TABLES",
            [&](const SectionText& section) { tables.ReadTables(std::span(section.records).subspan(1)); });
    forEach("BLOCKS", [&](const SectionText& section) {
        tables.ReadBlocks(std::span(section.records).subspan(1), entities, progress);
    });
    tables.Finish();
    EntityPiece::Status status = Whole;
    // Once one section has failed, those after it are skipped and the first failure is what the
    // caller gets.
    forEach("ENTITIES", [&](const SectionText& section) {
        if (status == Whole)
            status = ReadEntities(section, text, reading, objects, database, warnings, progress);
    });
    if (status != Whole)
        return status;
    objects.Finish();

    // These have been dealt with above or were handed to `ObjectReader`. A section with any other
    // name is kept verbatim under its name, in the order of the file.
    constexpr std::string_view kRead[] = {"TABLES", "BLOCKS", "ENTITIES", "OBJECTS"};
    for (const SectionText& section : file.sections) {
        if (section.name == "HEADER")
            ReadHeader(reader, section, database);
        else if (section.name == "CLASSES")
            database.Preserved().classes = Verbatim(reader, section);
        else if (std::ranges::count(kRead, section.name) == 0)
            database.Preserved().otherSections.push_back(
                {FromAscii(section.name), Verbatim(reader, section)});
    }
    return Whole;
}

/// The encoding that the bytes of the text give, read again from `start` where it is wanted.
EncodingProbe ProbeEncoding(TextPieces& text, std::int64_t start, bool wanted, bool guessing)
{
    // Where the probe is not wanted, the text is not gone through a second time and the probe has
    // seen nothing, so its answers must not be used then.
    EncodingProbe probe(guessing);
    if (wanted) {
        ForEachRun(text, start, [&](std::string_view run) {
            probe.Add(run);
            return true;
        });
    }
    return probe;
}

/// The text is read from its start on.
LoadedDrawing ReadDrawing(TextPieces& text, const QString& name, const DrawingProgress& report,
                          const ReadingPlan& plan)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // The mark is three bytes that belong to no group; scanning and probing both start behind it.
    const std::int64_t start = text.Window().starts_with(kByteOrderMark) ? std::ssize(kByteOrderMark) : 0;
    text.Seek(start);
    const QString unreadable = Describe(name, {0, u"파일을 열 수 없습니다."_s});
    // An empty window may mean an empty file or a failed read, so the failure is asked for before
    // the reason is believed.
    if (const QString reason = WrongFormat(text.Window()); !reason.isEmpty())
        return {nullptr, text.Failed() ? unreadable : Describe(name, {0, reason})};

    ProgressShare progress(report);
    // Scanning is measured in bytes and fills the first fifth of the progress; the entities fill
    // the rest, measured in records.
    progress.BeginStage(kScanShare, text.Size() - start);
    const ScannedFile file = Scan(text, progress, plan.pieceBytes);
    if (text.Failed())
        return {nullptr, unreadable};
    const SectionText* entities = file.Find("ENTITIES");
    // A file that breaks off is still opened when its entities hold at least one record besides
    // the one that opens the section. With less than that, the problem becomes the error. A file
    // without a problem needs no entities at all.
    if (file.sections.empty() || (file.problem && (!entities || entities->RecordCount() < 2)))
        return {nullptr, Describe(name, file.problem.value_or(Problem{0, u"DXF 파일이 아닙니다."_s}))};
    std::vector<Problem> warnings;
    if (file.mended)
        warnings.push_back(*file.mended);
    if (file.problem)
        warnings.push_back({file.problem->line, file.problem->text + u" 그 앞까지만 읽었습니다."_s});

    // "AC1015" gives 1015. A missing or unreadable version gives 0 and is raised to the oldest
    // one, 1009.
    const int version = std::max<int>(RawVariable(file, "$ACADVER").mid(2).toInt(), kR12);
    QString codePage = RawVariable(file, "$DWGCODEPAGE");
    // Some programs write UTF-8 whatever the version.
    const EncodingProbe probe =
        ProbeEncoding(text, start, version < kR2007 || codePage.isEmpty(), codePage.isEmpty());
    // The probe is consulted only where it has read the text: it was wanted for every version
    // below 2007, and for an empty code page, which it guesses below.
    const bool utf8 = version >= kR2007 || probe.IsUtf8Text();
    if (codePage.isEmpty())
        codePage = probe.GuessCodePage();
    RecordReader reader(TextCodec(codePage, utf8), version, warnings);
    const EntitiesReading reading{{codePage, utf8, version}, plan.Threads()};

    LoadedDrawing drawing{std::make_unique<Database>()};
    drawing.database->SetThreads(plan.threads);
    // New handles start above the highest in the file, so they cannot meet one that is still to be
    // read: after 2F comes 30.
    drawing.database->BeginLoad(Handle{static_cast<std::uint64_t>(file.highestHandle) + 1},
                                OfEntitySections(file, &SectionText::entities),
                                OfEntitySections(file, &SectionText::blocks));
    progress.BeginStage(1 - kScanShare, OfEntitySections(file, &SectionText::RecordCount));
    const EntityPiece::Status status =
        ReadSections(file, text, reader, reading, *drawing.database, warnings, progress);
    // The text can also fail without a piece reporting it, so both are checked before the database
    // is used.
    if (status == Unreadable || text.Failed())
        return {nullptr, unreadable};
    if (status == Changed)
        return {nullptr, Describe(name, {0, u"읽는 동안 파일이 바뀌었습니다."_s})};
    // This has to follow `ReadSections`, which replaces the header variables. It records the code
    // page that was really used, even if it was guessed.
    drawing.database->SetVariable(u"DWGCODEPAGE"_s, {3, codePage});
    // The check follows references through the blocks, so all blocks and entities must be in
    // place. Its warnings join the others before they are counted below.
    RemoveUnsoundReferences(*drawing.database, warnings);
    drawing.database->EndLoad();
    // Threads that read pieces leave the room they freed in arenas of their own, which the caller's next
    // steps, such as building the index, would not take again.
    if (reading.threads > 1 && entities && entities->pieces.size() > 1)
        kestrane::ReturnFreedMemory();
    progress.Finish();

    // With 45 warnings, the first 30 are shown and one more line tells of the other 15.
    for (const Problem& warning : std::span(warnings).first(std::min(warnings.size(), kMostWarnings)))
        drawing.warnings << Describe(name, warning);
    if (warnings.size() > kMostWarnings)
        drawing.warnings << Describe(
            name, {0, u"그 밖에 %1건의 문제가 있습니다."_s.arg(warnings.size() - kMostWarnings)});
    return drawing;
}

} // namespace

int ReadingPlan::Threads() const
{
    // Zero or less leaves the number to the processor.
    return threads > 0 ? threads : ProcessorThreads();
}

LoadedDrawing ParseDrawing(QByteArrayView bytes, const QString& name, const DrawingProgress& progress,
                           const ReadingPlan& plan)
{
    // The text is only a view, so `bytes` must stay unchanged until this returns.
    TextPieces text(std::string_view(bytes.data(), bytes.size()));
    return ReadDrawing(text, name, progress, plan);
}

LoadedDrawing LoadDrawing(const QString& path, const DrawingProgress& progress, const ReadingPlan& plan)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {nullptr, Describe(path, {0, u"파일을 열 수 없습니다."_s})};
    // The file must stay open throughout `ReadDrawing`, which goes back to the text after the scan
    // for the encoding and the entities.
    TextPieces text(file);
    return ReadDrawing(text, path, progress, plan);
}

} // namespace drafter
