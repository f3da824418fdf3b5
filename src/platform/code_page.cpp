#include "platform/code_page.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstdint>
#include <cstring>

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

/// The first byte from `from` on that is no ASCII, else the size; eight at a time.
qsizetype FindNonAscii(QByteArrayView bytes, qsizetype from)
{
    constexpr std::uint64_t kHighBits = 0x8080'8080'8080'8080;
    constexpr qsizetype kWord = sizeof(std::uint64_t);
    const char* data = bytes.data();
    qsizetype at = from;
    for (std::uint64_t word = 0; at + kWord <= bytes.size(); at += kWord) {
        std::memcpy(&word, data + at, kWord);
        if (word & kHighBits)
            break;
    }
    for (; at < bytes.size(); ++at) {
        if (static_cast<uchar>(data[at]) >= kFirstNonAscii)
            return at;
    }
    return bytes.size();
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
    const qsizetype size = bytes.size();
    qsizetype other = FindNonAscii(bytes, 0);
    if (other == size)
        return QString::fromLatin1(bytes);
    // A file of numbers with a few texts in Korean: its runs of lines in ASCII alone are their own text.
    // A line feed is never part of a character of two bytes, so the decoder sees each of its lines whole.
    QString text;
    text.reserve(size);
    qsizetype at = 0;
    while (other < size) {
        const qsizetype lineStart = bytes.first(other).lastIndexOf('\n') + 1;
        const qsizetype runStart = std::max(lineStart, at);
        text.append(QLatin1StringView(bytes.sliced(at, runStart - at)));
        // The lines that follow with such bytes join the run.
        qsizetype runEnd = runStart;
        do {
            const qsizetype feed = bytes.indexOf('\n', other);
            runEnd = feed < 0 ? size : feed + 1;
            other = FindNonAscii(bytes, runEnd);
        } while (other < size && !bytes.sliced(runEnd, other - runEnd).contains('\n'));
        text.append(ThreadConverter<QStringDecoder>().decode(bytes.sliced(runStart, runEnd - runStart)));
        at = runEnd;
    }
    text.append(QLatin1StringView(bytes.sliced(at)));
    return text;
}

bool FitsCp949(QStringView text)
{
    return IsAscii(text) || FromCp949(ToCp949(text)) == text;
}

} // namespace kestrane
