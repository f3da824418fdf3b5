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
    const auto isAscii = [](char c) { return static_cast<uchar>(c) < kFirstNonAscii; };
    if (std::ranges::all_of(bytes, isAscii))
        return QString::fromLatin1(bytes);
    // A file of numbers with a few texts in Korean: its runs of lines in ASCII alone are their own text.
    // A line feed is never part of a character of two bytes, so the decoder sees each of its lines whole.
    QString text;
    text.reserve(bytes.size());
    const auto appendRun = [&text](QByteArrayView run, bool ascii) {
        if (ascii)
            text.append(QLatin1StringView(run));
        else
            text.append(ThreadConverter<QStringDecoder>().decode(run));
    };
    qsizetype runStart = 0;
    bool runIsAscii = true;
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype feed = bytes.sliced(at).indexOf('\n');
        const qsizetype end = feed < 0 ? bytes.size() : at + feed + 1;
        const bool ascii = std::ranges::all_of(bytes.sliced(at, end - at), isAscii);
        if (ascii != runIsAscii) {
            appendRun(bytes.sliced(runStart, at - runStart), runIsAscii);
            runStart = at;
            runIsAscii = ascii;
        }
        at = end;
    }
    appendRun(bytes.sliced(runStart), runIsAscii);
    return text;
}

bool FitsCp949(QStringView text)
{
    return IsAscii(text) || FromCp949(ToCp949(text)) == text;
}

} // namespace kestrane
