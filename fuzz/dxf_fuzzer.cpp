// A drawing file of any content is read, and what was read is written again, each with a progress
// that must keep its word.
#include "host/dxf/drawing_file.h"
#include "support/drawing_progress_check.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kestrane::fuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    kestrane::fuzz::DrawingProgressCheck reading;
    const drafter::LoadedDrawing loaded = drafter::ParseDrawing(content, QStringLiteral("fuzz.dxf"), reading.Progress());
    if (!loaded.database)
        return 0;
    reading.CheckFinished();
    kestrane::fuzz::DrawingProgressCheck writing;
    (void)drafter::FormatDrawing(*loaded.database, writing.Progress());
    writing.CheckFinished();
    return 0;
}
