// Bytes as another program puts them on the clipboard for a metafile: read, cleaned and drawn into a box.
#include "cadlink/ent_make.h"
#include "drafting/emf_import.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kestrane::fuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kestrane::UcEmfImport import;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                     static_cast<qsizetype>(size));
    if (!import.ReadMetafile(bytes))
        return 0;
    (void)import.IsTable();
    kestrane::QoEntMake maker;
    import.DrawInto(maker, {0, 0}, {1000, 500});
    import.DrawInto(maker, {0, 0}, {0, 500});
    return 0;
}
