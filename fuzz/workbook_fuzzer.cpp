// A workbook (.xlsx or .xls, told apart by content) of any content, every sheet read.
#include "platform/workbook/workbook.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kestrane::fuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = kestrane::fuzz::WriteInput(data, size, QStringLiteral(".xlsx"));
    kestrane::KtExcelLib2 workbook;
    (void)workbook.Import(path);
    return 0;
}
