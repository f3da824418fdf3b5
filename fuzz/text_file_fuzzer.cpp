// A text file of any content is read, and what was read is written again in two pieces, split where the
// first byte says: the file must hold the text in code page 949 with each line feed as CR LF.
#include "base/text_file.h"
#include "platform/code_page.h"
#include "support/fuzz_support.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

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
    const std::optional<QString> text = kestrane::ReadTextFile(path);
    if (!text)
        return 0;
    const qsizetype split = data[0] % (text->size() + 1);
    kestrane::UcTextFile file;
    if (!file.OpenWrite(path) || !file.WriteString(QStringView(*text).first(split)) ||
        !file.WriteString(QStringView(*text).sliced(split)) || !file.Close())
        return 0;
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly))
        return 0;
    if (written.readAll() != kestrane::ToCp949(*text).replace('\n', "\r\n")) {
        std::fprintf(stderr, "the text read was written otherwise than in code page 949 with CR LF\n");
        std::abort();
    }
    return 0;
}
