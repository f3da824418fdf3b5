// The bar list that the main program hands to the nesting program, of any content, read and parsed.
#include "nesting/import_source.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kestrane::fuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = kestrane::fuzz::WriteInput(data, size, QStringLiteral(".dat"));
    std::vector<kestrane::WovImportSource> sheets = kestrane::ReadExchange(path);
    if (std::optional<kestrane::WovImportSource> whole = kestrane::ReadBarList(path)) {
        whole->ParseRows(whole->map);
        whole->SplitLinesAt(u'\t');
        whole->ParseRows(whole->map);
    }
    for (kestrane::WovImportSource& sheet : sheets)
        sheet.ParseRows(sheet.map);
    return 0;
}
