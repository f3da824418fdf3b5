// A drawing's sheet file (".rbs") of any content, read as the totals read it.
#include "rebar/dwg_rebar_list.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kestrane::fuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QString path = kestrane::fuzz::WriteInput(data + 1, size - 1, QStringLiteral(".rbs"));
    kestrane::DwgRebarList list;
    if (list.ReadQuantityFile(path, data[0] & 1))
        list.CollectSizes();
    return 0;
}
