// An entity exchange file of any content: as an entity list, each record read in every form that the
// program reads picked entities in, the list appended behind another's block, then drawn as the plug-in
// draws it and read back from the drawing as the plug-in answers a pick or a copy; or, when the first
// byte is odd, as a file of handles and extended data, or, when its second bit is set, as the records
// that the tag converter leaves.
#include "base/text_file.h"
#include "plugin/cad/entity_list_writer.h"
#include "records/ent_file.h"
#include "support/fuzz_support.h"
#include "support/record_forms.h"
#include "utilities/converted_tags.h"

namespace {

using namespace kestrane;

void ReadEntities(UcEntList& list)
{
    for (const UcEnt& ent : list) {
        (void)list.GetPolylineInfo(ent);
        (void)list.GetTextInfo(ent);
        (void)list.GetHatchInfo(ent);
        (void)list.GetInsertInfo(ent);
        fuzz::ReadRecordForms(ent);
    }
    UcEntList gathered;
    UcEntPtrArray blockEnts;
    gathered.AddBlockDef({0, 0, 0}, QStringLiteral("MARK"), blockEnts);
    gathered.Append(list);
    for (const UcEnt& ent : gathered)
        (void)gathered.GetBlockDef(ent);
    drafter::Database drawn;
    EntityListWriter(drawn).DrawList(gathered);
    fuzz::ReadDrawingRecords(drawn);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kestrane::fuzz::SetUp(kestrane::fuzz::Application::WithFonts);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QString path = kestrane::fuzz::WriteInput(data + 1, size - 1, QStringLiteral(".txt"));
    kestrane::UcTextFile file;
    if (!file.OpenRead(path))
        return 0;
    if (data[0] & 1) {
        (void)kestrane::ReadEntXDataFile(file);
    } else if (data[0] & 2) {
        while (const std::optional<kestrane::ConvertedRecord> record = kestrane::ReadConvertedRecord(file))
            (void)kestrane::HasConvertedTags(record->kind);
    } else {
        kestrane::UcEntList list;
        if (list.ReadFile(file))
            ReadEntities(list);
    }
    return 0;
}
