// A drawing file of any content is read, and what was read is written again, each with a progress
// that must keep its word; its entities are read as the plug-in hands them to the main program, and each
// record as the main program reads it; read in pieces on several threads, it must be the drawing that one
// thread reads.
#include "host/dxf/drawing_file.h"
#include "support/drawing_progress_check.h"
#include "support/fuzz_support.h"
#include "support/record_forms.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr drafter::ReadingPlan kOneThread{1};
constexpr drafter::ReadingPlan kSmallPieces{3, 16};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kestrane::fuzz::SetUp(kestrane::fuzz::Application::WithFonts);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    kestrane::fuzz::DrawingProgressCheck reading;
    const drafter::LoadedDrawing loaded =
        drafter::ParseDrawing(content, QStringLiteral("fuzz.dxf"), reading.Progress(), kOneThread);
    // Pieces of a few bytes end on every kind of record that the input holds.
    const drafter::LoadedDrawing inPieces =
        drafter::ParseDrawing(content, QStringLiteral("fuzz.dxf"), {}, kSmallPieces);
    if (inPieces.error != loaded.error || inPieces.warnings != loaded.warnings ||
        (loaded.database &&
         drafter::FormatDrawing(*inPieces.database) != drafter::FormatDrawing(*loaded.database))) {
        std::fprintf(stderr, "the drawing read in pieces on several threads is not the one read on one\n");
        std::abort();
    }
    if (!loaded.database)
        return 0;
    reading.CheckFinished();
    kestrane::fuzz::ReadDrawingRecords(*loaded.database);
    kestrane::fuzz::DrawingProgressCheck writing;
    (void)drafter::FormatDrawing(*loaded.database, writing.Progress());
    writing.CheckFinished();
    return 0;
}
