/// A list of self-describing items: the form of requests to the drawing host, of model and
/// settings files, and of extended data. `TypedReader` reads the items back in order.
#pragma once

#include "base/array.h"
#include "geometry/point.h"
#include "records/ent_id.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace kestrane {

enum class LinkKey : int;
struct UcLinkArgs;

enum class ItemType : std::uint8_t {
    Int = 1,
    Handle,
    Double,
    String,
    Point,
    IntArray,
    DoubleArray,
    PointArray,
    HandleArray,
};

/// How a list is stored. Writer and reader must agree.
enum class ArrayForm {
    OneItem, ///< A single array item.
    AsItems, ///< The count, then an item for each element.
};

/// The block form is a 32-bit item count and, for each item, a type byte, a 32-bit length and the
/// bytes, all little-endian.
class UcTypedBuffer {
public:
    int GetItemCount() const { return static_cast<int>(starts_.size()); }
    void ClearItems();
    /// Whether both hold the same items, byte for byte.
    bool Equals(const UcTypedBuffer& other) const { return items_ == other.items_; }

    void WriteInt(int value);
    void WriteDouble(double value);
    void WriteString(QStringView text);
    void WritePoint(const UcPoint& point);
    void AddHandleItem(UcEntId id);

    /// An item for each value in turn; enums and bools go as ints.
    template <class... Values>
    void Write(const Values&... values)
    {
        (WriteValue(values), ...);
    }

    void AddIntArrayItem(std::span<const int> values);
    void AddDoubleArrayItem(std::span<const double> values);
    /// With `close`, an open outline of three points or more ends on its first point again.
    void AddPointArrayItem(std::span<const UcPoint> points, bool close = false);
    void AddHandleArrayItem(std::span<const UcEntId> ids);

    void WriteIntArray(std::span<const int> values, ArrayForm form);
    void WriteDoubleArray(std::span<const double> values, ArrayForm form);
    void WritePointArray(std::span<const UcPoint> points, ArrayForm form);

    /// Appends the items of `other` from `first` on.
    void AppendItems(const UcTypedBuffer& other, int first = 0);

    // Reading by position gives nothing when the item is missing or of another type.
    std::optional<ItemType> GetItemType(int index) const;
    std::optional<int> GetInt(int index) const;
    std::optional<UcEntId> GetHandle(int index) const;
    std::optional<double> GetDouble(int index) const;
    std::optional<QString> GetString(int index) const;
    std::optional<UcPoint> GetPoint(int index) const;
    std::optional<UcArrayTemplate<int>> GetIntArray(int index) const;
    std::optional<UcArrayTemplate<UcEntId>> GetHandleArray(int index) const;
    std::optional<UcArrayTemplate<double>> GetDoubleArray(int index) const;
    std::optional<UcArrayTemplate<UcPoint>> GetPointArray(int index) const;

    // Requests and answers are pairs of a key item and a value item.
    void AddKeyInt(LinkKey key, int value);
    void AddKeyHandle(LinkKey key, UcEntId id);
    void AddKeyDouble(LinkKey key, double value);
    void AddKeyString(LinkKey key, QStringView text);
    void AddKeyPoint(LinkKey key, const UcPoint& point);
    void AddKeyIntList(LinkKey key, std::span<const int> values);
    void AddKeyHandleList(LinkKey key, std::span<const UcEntId> ids);
    void AddKeyDoubleList(LinkKey key, std::span<const double> values);
    void AddKeyPointList(LinkKey key, std::span<const UcPoint> points, bool close = false);

    /// Resets `args` and fills it from the pairs among the first `maxItems` items (-1: all).
    /// False at a value of the wrong type; the fields read before it stay.
    bool ReadArgs(UcLinkArgs& args, int maxItems = -1) const;
    /// The index of the value of the first pair with this key.
    std::optional<int> FindKey(LinkKey key) const;

    qsizetype GetBlockSize() const;
    QByteArray Serialize() const;
    /// Replaces the items by those of a block. False when it is malformed, or has an item longer
    /// than a `limit` other than 0; the items before the fault are then held.
    bool Parse(QByteArrayView block, qsizetype limit = 0);

    /// The first item of a block read in place, as `Parse` and `GetString(0)` or `GetInt(0)` would read it
    /// without a copy: nothing when the block is malformed, an empty text or 0 when the item is missing or
    /// of another type.
    static std::optional<QString> ReadFirstString(QByteArrayView block);
    static std::optional<int> ReadFirstInt(QByteArrayView block);

    /// Creates missing folders. On failure the old file is as it was.
    [[nodiscard]] bool SaveToFile(const QString& path) const;
    /// A file that cannot be opened fails silently. A damaged one is reported to the user and
    /// leaves `AppLastResult` at `kUnreadableData`.
    [[nodiscard]] bool LoadFromFile(const QString& path);

private:
    void WriteValue(int value) { WriteInt(value); }
    void WriteValue(double value) { WriteDouble(value); }
    void WriteValue(QStringView text) { WriteString(text); }
    void WriteValue(const UcPoint& point) { WritePoint(point); }
    void WriteValue(UcEntId id) { AddHandleItem(id); }
    template <class Enum>
    requires std::is_enum_v<Enum>
    void WriteValue(Enum value) { WriteInt(static_cast<int>(value)); }

    void AddItem(ItemType type, QByteArrayView payload);
    std::optional<QByteArrayView> GetPayload(int index, ItemType type) const;

    QByteArray items_;              ///< The block without its count.
    std::vector<qsizetype> starts_; ///< Where each item begins in `items_`.
};

} // namespace kestrane
