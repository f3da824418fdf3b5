/// Reads the items of a typed buffer in the order in which they were written.
#pragma once

#include "records/typed_buffer.h"

namespace kestrane {

/// A failure sticks: after a missing or differently typed item every read gives zero or empty. So
/// a reader takes all its fields and asks `IsOk` once at the end.
class TypedReader {
public:
    explicit TypedReader(const UcTypedBuffer& buffer, int cursor = 0) : buffer_(&buffer), cursor_(cursor) {}
    explicit TypedReader(UcTypedBuffer&&, int = 0) = delete;

    bool IsOk() const { return ok_; }
    /// For a reader that finds a value it cannot accept, such as a newer version.
    void Fail() { ok_ = false; }

    const UcTypedBuffer& GetBuffer() const { return *buffer_; }
    /// The index of the next item.
    int GetCursor() const { return cursor_; }
    void SetCursor(int cursor) { cursor_ = cursor; }
    int GetItemsLeft() const;

    int ReadInt();
    bool ReadBool() { return ReadInt() != 0; }
    double ReadDouble();
    QString ReadString();
    UcPoint ReadPoint();
    UcEntId ReadHandle();

    /// An item into each field in turn; enums and bools come from ints.
    template <class... Fields>
    void Read(Fields&... fields)
    {
        (ReadField(fields), ...);
    }

    /// The count of a list whose elements take at least `itemsEach` items. One that the items left
    /// cannot hold fails; that and a negative count give 0.
    int ReadCount(int itemsEach = 1);

    UcArrayTemplate<int> ReadIntArray(ArrayForm form);
    UcArrayTemplate<double> ReadDoubleArray(ArrayForm form);
    UcArrayTemplate<UcPoint> ReadPointArray(ArrayForm form);

private:
    void ReadField(int& field) { field = ReadInt(); }
    void ReadField(bool& field) { field = ReadBool(); }
    void ReadField(double& field) { field = ReadDouble(); }
    void ReadField(QString& field) { field = ReadString(); }
    void ReadField(UcPoint& field) { field = ReadPoint(); }
    void ReadField(UcEntId& field) { field = ReadHandle(); }
    template <class Enum>
    requires std::is_enum_v<Enum>
    void ReadField(Enum& field) { field = static_cast<Enum>(ReadInt()); }

    template <class T>
    T Next(std::optional<T> (UcTypedBuffer::*get)(int) const);
    template <class T>
    UcArrayTemplate<T> ReadAsItems();

    const UcTypedBuffer* buffer_;
    int cursor_;
    bool ok_ = true;
};

} // namespace kestrane
