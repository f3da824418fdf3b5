// Any text read as a decimal number. A plain text of digits, points and signs is read in place; the
// same text with a thousands comma after it must take the general way and give the same value, bit
// for bit.
#include "base/number_parse.h"
#include "support/fuzz_support.h"

#include <QString>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>

namespace {

/// Whether `ParseDouble` reads the trimmed text without a copy.
bool IsPlain(QStringView text)
{
    constexpr qsizetype kLongestPlainNumber = 64;
    return text.size() <= kLongestPlainNumber && std::ranges::all_of(text, [](QChar c) {
               return (c >= u'0' && c <= u'9') || c == u'.' || c == u'+' || c == u'-';
           });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kestrane::fuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const double value = kestrane::ParseDouble(text);
    const QString trimmed = text.trimmed();
    if (!IsPlain(trimmed))
        return 0;
    const double general = kestrane::ParseDouble(QString(trimmed + u','));
    if (std::bit_cast<std::uint64_t>(value) != std::bit_cast<std::uint64_t>(general)) {
        std::fprintf(stderr, "\"%s\" gives %.17g in place and %.17g the general way\n",
                     qPrintable(trimmed), value, general);
        std::abort();
    }
    return 0;
}
