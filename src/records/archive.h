/// The untyped binary form of the dialogs' settings files, presets and the shape catalogue.
///
/// Values follow each other without marks, little-endian. An array is a 32-bit count and its
/// elements. A string is its length (a byte; 0xFF and 16 bits; or 0xFF, 0xFFFF and 32 bits) and its
/// characters: UTF-16 when the bytes FF FE FF come first, else code page 949.
#pragma once

#include "base/array.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <span>
#include <type_traits>

namespace kestrane {

class ArchiveWriter {
public:
    void WriteInt(int value);
    void WriteInt16(std::int16_t value);
    void WriteChar(QChar value);
    void WriteDouble(double value);
    void WriteString(QStringView text);
    /// In code page 949, unless that would lose a character.
    void WriteNarrowString(QStringView text);
    void WriteIntArray(std::span<const int> values);
    void WriteStringArray(std::span<const QString> texts);

    /// Each value in turn; enums and bools go as 32-bit ints.
    template <class... Values>
    void Write(const Values&... values)
    {
        (WriteValue(values), ...);
    }

    const QByteArray& GetBytes() const { return bytes_; }
    /// Creates missing folders. On failure the old file is as it was.
    [[nodiscard]] bool SaveToFile(const QString& path) const;

private:
    void WriteStringLength(qsizetype length);
    void WriteValue(int value) { WriteInt(value); }
    void WriteValue(double value) { WriteDouble(value); }
    void WriteValue(QStringView text) { WriteString(text); }
    template <class Enum>
    requires std::is_enum_v<Enum>
    void WriteValue(Enum value) { WriteInt(static_cast<int>(value)); }

    QByteArray bytes_;
};

/// A failure sticks: once the bytes have run out every read gives zero or empty. So a reader takes
/// all its fields and asks `IsOk` once at the end.
class ArchiveReader {
public:
    explicit ArchiveReader(QByteArray bytes) : bytes_(std::move(bytes)) {}
    /// A file that cannot be read gives a reader that has failed already.
    static ArchiveReader FromFile(const QString& path);

    bool IsOk() const { return ok_; }
    /// For a reader that finds a value it cannot accept.
    void Fail() { ok_ = false; }
    qsizetype GetBytesLeft() const { return bytes_.size() - position_; }

    int ReadInt();
    bool ReadBool() { return ReadInt() != 0; }
    std::int16_t ReadInt16();
    QChar ReadChar();
    double ReadDouble();
    QString ReadString();
    UcArrayTemplate<int> ReadIntArray();
    UcArrayTemplate<QString> ReadStringArray();

    /// Reads the string with which a file begins, and fails unless it is `expected`.
    bool ReadHeader(QStringView expected);

    /// The count of a list whose elements take at least `bytesEach` bytes. A negative one, or one
    /// that the bytes left cannot hold, fails and gives 0.
    int ReadCount(int bytesEach = sizeof(std::int32_t));

    /// Each field in turn; enums and bools come from 32-bit ints. From a failure on, the fields
    /// keep their values.
    template <class... Fields>
    void Read(Fields&... fields)
    {
        (ReadField(fields), ...);
    }

private:
    template <class Field>
    void ReadField(Field& field)
    {
        Field value{};
        if constexpr (std::is_same_v<Field, QString>) {
            value = ReadString();
        } else if constexpr (std::is_same_v<Field, double>) {
            value = ReadDouble();
        } else {
            static_assert(std::is_same_v<Field, int> || std::is_same_v<Field, bool> || std::is_enum_v<Field>);
            value = static_cast<Field>(ReadInt());
        }
        if (ok_)
            field = std::move(value);
    }

    QByteArrayView Take(qsizetype size);
    template <class T>
    T TakeValue();
    qsizetype ReadStringLength();

    QByteArray bytes_;
    qsizetype position_ = 0;
    bool ok_ = true;
};

} // namespace kestrane
