// A nesting project document (".lkn") or a nesting settings file of any content.
#include "nesting/document_file.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kestrane::fuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = kestrane::fuzz::WriteInput(data, size, QStringLiteral(".lkn"));
    (void)kestrane::OpenProject(path);
    (void)kestrane::ReadSettingsFile(path);
    return 0;
}
