#include "records/archive.h"

#include "platform/code_page.h"
#include "platform/safe_file.h"
#include "records/plain_bytes.h"

#include <QDir>
#include <QFileInfo>

namespace kestrane {
namespace {

/// These stand in the place of a length that needs the next wider field.
constexpr std::uint8_t kLongerThanByte = 0xFF;
constexpr std::uint16_t kLongerThanWord = 0xFFFF;
/// The mark of a UTF-16 string has the form of this 16-bit length, which no string may use.
constexpr std::uint16_t kWideMarkWord = 0xFFFE;
constexpr QByteArrayView kWideMark = "\xFF\xFE\xFF";

} // namespace

void ArchiveWriter::WriteInt(int value)
{
    bytes_.append(BytesOf(value));
}

void ArchiveWriter::WriteInt16(std::int16_t value)
{
    bytes_.append(BytesOf(value));
}

void ArchiveWriter::WriteChar(QChar value)
{
    bytes_.append(BytesOf(value));
}

void ArchiveWriter::WriteDouble(double value)
{
    bytes_.append(BytesOf(value));
}

void ArchiveWriter::WriteStringLength(qsizetype length)
{
    if (length < kLongerThanByte) {
        bytes_.append(static_cast<char>(length));
    } else if (length < kWideMarkWord) {
        bytes_.append(BytesOf(kLongerThanByte)).append(BytesOf(static_cast<std::uint16_t>(length)));
    } else {
        bytes_.append(BytesOf(kLongerThanByte)).append(BytesOf(kLongerThanWord));
        bytes_.append(BytesOf(static_cast<std::uint32_t>(length)));
    }
}

void ArchiveWriter::WriteString(QStringView text)
{
    bytes_.append(kWideMark);
    WriteStringLength(text.size());
    bytes_.append(BytesOfAll(std::span(text.data(), text.size())));
}

void ArchiveWriter::WriteNarrowString(QStringView text)
{
    if (!FitsCp949(text))
        return WriteString(text);
    const QByteArray narrow = ToCp949(text);
    WriteStringLength(narrow.size());
    bytes_.append(narrow);
}

void ArchiveWriter::WriteIntArray(std::span<const int> values)
{
    WriteInt(static_cast<int>(values.size()));
    bytes_.append(BytesOfAll(values));
}

void ArchiveWriter::WriteStringArray(std::span<const QString> texts)
{
    WriteInt(static_cast<int>(texts.size()));
    for (const QString& text : texts)
        WriteString(text);
}

bool ArchiveWriter::SaveToFile(const QString& path) const
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) && WriteFileSafely(path, bytes_);
}

ArchiveReader ArchiveReader::FromFile(const QString& path)
{
    const std::optional<QByteArray> bytes = ReadWholeFile(path);
    ArchiveReader reader(bytes.value_or(QByteArray()));
    reader.ok_ = bytes.has_value();
    return reader;
}

QByteArrayView ArchiveReader::Take(qsizetype size)
{
    ok_ = ok_ && size <= GetBytesLeft();
    if (!ok_)
        return {};
    return QByteArrayView(bytes_).sliced(std::exchange(position_, position_ + size), size);
}

template <class T>
T ArchiveReader::TakeValue()
{
    const QByteArrayView bytes = Take(sizeof(T));
    return bytes.isEmpty() ? T() : ValueFrom<T>(bytes);
}

int ArchiveReader::ReadInt()
{
    return TakeValue<std::int32_t>();
}

std::int16_t ArchiveReader::ReadInt16()
{
    return TakeValue<std::int16_t>();
}

QChar ArchiveReader::ReadChar()
{
    return TakeValue<QChar>();
}

double ArchiveReader::ReadDouble()
{
    return TakeValue<double>();
}

qsizetype ArchiveReader::ReadStringLength()
{
    if (const auto byte = TakeValue<std::uint8_t>(); byte != kLongerThanByte)
        return byte;
    if (const auto word = TakeValue<std::uint16_t>(); word != kLongerThanWord)
        return word;
    return TakeValue<std::uint32_t>();
}

QString ArchiveReader::ReadString()
{
    if (!QByteArrayView(bytes_).sliced(position_).startsWith(kWideMark))
        return FromCp949(Take(ReadStringLength()));
    Take(kWideMark.size());
    const QByteArrayView units = Take(ReadStringLength() * 2);
    QString text(units.size() / 2, Qt::Uninitialized);
    std::ranges::copy(units, reinterpret_cast<char*>(text.data()));
    return text;
}

UcArrayTemplate<int> ArchiveReader::ReadIntArray()
{
    std::vector<int> values(ReadCount());
    std::ranges::generate(values, [this] { return ReadInt(); });
    return values;
}

UcArrayTemplate<QString> ArchiveReader::ReadStringArray()
{
    UcArrayTemplate<QString> texts;
    for (int left = ReadCount(1); left > 0 && ok_; --left)
        texts.Add(ReadString());
    return texts;
}

bool ArchiveReader::ReadHeader(QStringView expected)
{
    if (ReadString() != expected)
        Fail();
    return ok_;
}

int ArchiveReader::ReadCount(int bytesEach)
{
    const int count = ReadInt();
    if (count < 0 || qsizetype{count} * bytesEach > GetBytesLeft())
        Fail();
    return ok_ ? count : 0;
}

} // namespace kestrane
