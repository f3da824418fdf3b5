// A drawing file of any content is read, and what was read is written again.
#include "host/dxf/drawing_file.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kestrane::fuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const drafter::LoadedDrawing loaded = drafter::ParseDrawing(content, QStringLiteral("fuzz.dxf"));
    if (loaded.database)
        (void)drafter::FormatDrawing(*loaded.database);
    return 0;
}
