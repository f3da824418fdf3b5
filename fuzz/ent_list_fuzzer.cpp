// An entity exchange file of any content: as an entity list, or, when the first byte is odd, as a file of
// handles and extended data, or, when its second bit is set, as the records that the tag converter leaves.
#include "base/text_file.h"
#include "records/ent_file.h"
#include "support/fuzz_support.h"
#include "utilities/converted_tags.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kestrane::fuzz::SetUp();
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
            for (const kestrane::UcEnt& ent : list) {
                (void)list.GetPolylineInfo(ent);
                (void)list.GetTextInfo(ent);
                (void)list.GetHatchInfo(ent);
                (void)list.GetInsertInfo(ent);
            }
    }
    return 0;
}
