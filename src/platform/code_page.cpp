#include "platform/code_page.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace kestrane {
namespace {

/// Not "cp949": under that name the converter has an older table that lacks most Hangul syllables and
/// turns the backslash into a won sign.
constexpr char kCodePageName[] = "windows-949-2000";
constexpr char16_t kFirstNonAscii = 0x80;

/// Opening a converter costs far more than converting a line, so each thread keeps its own.
template <typename Converter>
Converter& ThreadConverter()
{
    thread_local Converter converter(kCodePageName, QStringConverter::Flag::Stateless);
    if (!converter.isValid())
        qFatal("This Qt build has no converter for code page 949.");
    converter.resetState();
    return converter;
}

bool IsAscii(QStringView text)
{
    return std::ranges::all_of(text, [](QChar c) { return c.unicode() < kFirstNonAscii; });
}

} // namespace

QByteArray ToCp949(QStringView text)
{
    if (IsAscii(text))
        return text.toLatin1();
    return ThreadConverter<QStringEncoder>().encode(text);
}

QString FromCp949(QByteArrayView bytes)
{
    if (std::ranges::all_of(bytes, [](char c) { return static_cast<uchar>(c) < kFirstNonAscii; }))
        return QString::fromLatin1(bytes);
    return ThreadConverter<QStringDecoder>().decode(bytes);
}

bool FitsCp949(QStringView text)
{
    return IsAscii(text) || FromCp949(ToCp949(text)) == text;
}

} // namespace kestrane
