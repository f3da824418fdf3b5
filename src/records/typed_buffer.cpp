/*
 * Keeps typed items packed one behind another in a single byte array, with a parallel list of
 * where each one begins. The writers here end in `AddItem`, which lays out type, length and bytes.
 * The typed getters go through `GetPayload`, which checks index and type, and then copy the value
 * out. `Serialize` puts the count before the same bytes; `Parse` walks such a block and adds its
 * items one by one, which rebuilds the list of starts.
 */
#include "records/typed_buffer.h"

#include "base/last_result.h"
#include "base/messages.h"
#include "geometry/point_list.h"
#include "platform/prompts.h"
#include "platform/safe_file.h"
#include "platform/strings.h"
#include "records/plain_bytes.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

namespace kestrane {
namespace {

constexpr qsizetype kCountSize = sizeof(std::int32_t);
// One byte of type and four of length, 5 in all, without padding. What follows a head may
// therefore lie unaligned.
constexpr qsizetype kItemHeadSize = sizeof(ItemType) + sizeof(std::int32_t);

// Points and handles are stored as their raw memory, so padding or another width would change the
// stored form.
static_assert(sizeof(UcPoint) == 3 * sizeof(double) && sizeof(UcEntId) == sizeof(std::int64_t));

// `item` must begin at a head with all its bytes present. The length comes back as stored and may
// be negative until `ForEachItem` has checked it.
qsizetype PayloadLength(QByteArrayView item)
{
    return ValueFrom<std::int32_t>(item.sliced(sizeof(ItemType)));
}

// The size must match exactly. `GetHandle` relies on this to tell handles of four bytes from those
// of eight.
template <class T>
std::optional<T> ValueOf(std::optional<QByteArrayView> payload)
{
    if (!payload || payload->size() != sizeof(T))
        return std::nullopt;
    return ValueFrom<T>(*payload);
}

template <class T>
std::optional<UcArrayTemplate<T>> ArrayOf(std::optional<QByteArrayView> payload)
{
    if (!payload)
        return std::nullopt;
    // Bytes behind the last whole element are dropped: 20 bytes of doubles give two values. An
    // empty payload gives an empty array, not nothing.
    std::vector<T> values(payload->size() / sizeof(T));
    if (!values.empty())
        std::memcpy(values.data(), payload->data(), values.size() * sizeof(T));
    return UcArrayTemplate<T>(std::move(values));
}

/// The text of a string payload, up to its terminator. An empty payload gives a null text.
QString TextOf(QByteArrayView payload)
{
    const qsizetype units = payload.size() / static_cast<qsizetype>(sizeof(char16_t));
    if (units == 0)
        return {};
    qsizetype length = 0;
    // The bound is tested before the unit is read, so a text without a terminator ends with its
    // payload.
    while (length < units && ValueFrom<char16_t>(payload.sliced(length * sizeof(char16_t))) != 0)
        ++length;
    QString text(length, Qt::Uninitialized);
    std::memcpy(text.data(), payload.data(), static_cast<std::size_t>(length) * sizeof(char16_t));
    return text;
}

/// Walks the items of a block in order, handing each one's type and payload to `visit`. False at the
/// first fault: a short block, a head that does not fit, or a payload longer than a `limit` other than 0.
template <class Visit>
bool ForEachItem(QByteArrayView block, qsizetype limit, Visit visit)
{
    if (block.size() < kCountSize)
        return false;
    QByteArrayView rest = block.sliced(kCountSize);
    // A count of zero or less visits nothing and succeeds. Bytes behind the last counted item are
    // ignored.
    for (int left = ValueFrom<std::int32_t>(block); left > 0; --left) {
        if (rest.size() < kItemHeadSize)
            return false;
        const qsizetype length = PayloadLength(rest);
        // With 12 bytes left, 5 are the head, so a length of 7 fits and 8 is a fault. `sliced`
        // below needs a range that has passed this test.
        if (length < 0 || (limit != 0 && length > limit) || length > rest.size() - kItemHeadSize)
            return false;
        // Items ahead of a fault have already been handed over when the walk returns false.
        visit(ValueFrom<ItemType>(rest), rest.sliced(kItemHeadSize, length));
        rest = rest.sliced(kItemHeadSize + length);
    }
    return true;
}

/// The outer nothing for a malformed block; the inner one when its first item is missing or not of `type`.
std::optional<std::optional<QByteArrayView>> FirstPayloadOf(QByteArrayView block, ItemType type)
{
    std::optional<QByteArrayView> first;
    bool seen = false;
    // The walk goes on after the first item, because a fault further back must still make the
    // whole block malformed, as it does in `Parse`.
    const bool wellFormed = ForEachItem(block, 0, [&](ItemType itemType, QByteArrayView payload) {
        // `seen` is set by the first item whatever its type, so a later item of the wanted type is
        // not taken in its place.
        if (!std::exchange(seen, true) && itemType == type)
            first = payload;
    });
    if (!wellFormed)
        return std::nullopt;
    return std::optional<std::optional<QByteArrayView>>(std::in_place, first);
}

template <class T>
void WriteAsItems(UcTypedBuffer& out, std::span<const T> values)
{
    // Three values become four items: the count 3 and then one item for each.
    out.WriteInt(static_cast<int>(values.size()));
    for (const T& value : values)
        out.Write(value);
}

} // namespace

void UcTypedBuffer::ClearItems()
{
    // Both are emptied together, since `starts_` holds offsets into `items_`.
    items_.clear();
    starts_.clear();
}

void UcTypedBuffer::AddItem(ItemType type, QByteArrayView payload)
{
    // Bytes of this buffer's own would move as it grows.
    const char* own = items_.constData();
    // `std::less` orders pointers into unrelated memory too, for which a plain `<` promises
    // nothing.
    const std::less<const char*> before;
    if (!payload.isEmpty() && !before(payload.data(), own) && before(payload.data(), own + items_.size())) {
        // The copy lies outside `items_`, so the second call goes straight on to the layout below.
        AddItem(type, payload.toByteArray());
        return;
    }
    // The item is laid out in place behind the others: one growth and three copies, where each of its
    // parts went through the general insertion.
    const qsizetype at = items_.size();
    const auto length = static_cast<std::int32_t>(payload.size());
    // In an empty buffer an int fills bytes 0 to 8: the type at 0, the length 4 at 1 to 4 and the
    // value at 5 to 8. The next item then starts at 9.
    items_.resize(at + kItemHeadSize + payload.size());
    char* out = items_.data() + at;
    std::memcpy(out, &type, sizeof(type));
    std::memcpy(out + sizeof(type), &length, sizeof(length));
    if (!payload.isEmpty())
        std::memcpy(out + kItemHeadSize, payload.data(), static_cast<std::size_t>(payload.size()));
    starts_.push_back(at);
}

void UcTypedBuffer::WriteInt(int value)
{
    AddItem(ItemType::Int, BytesOf(value));
}

void UcTypedBuffer::WriteDouble(double value)
{
    AddItem(ItemType::Double, BytesOf(value));
}

void UcTypedBuffer::WriteString(QStringView text)
{
    // A view need not end in a terminator, so the text is copied to gain one. It counts in the
    // payload: "ab" takes 6 bytes and an empty text 2.
    const std::u16string terminated(text.utf16(), text.utf16() + text.size());
    AddItem(ItemType::String, BytesOfAll(std::span(terminated.c_str(), terminated.size() + 1)));
}

void UcTypedBuffer::WritePoint(const UcPoint& point)
{
    AddItem(ItemType::Point, BytesOf(point));
}

void UcTypedBuffer::AddHandleItem(UcEntId id)
{
    AddItem(ItemType::Handle, BytesOf(id));
}

void UcTypedBuffer::AddIntArrayItem(std::span<const int> values)
{
    AddItem(ItemType::IntArray, BytesOfAll(values));
}

void UcTypedBuffer::AddDoubleArrayItem(std::span<const double> values)
{
    AddItem(ItemType::DoubleArray, BytesOfAll(values));
}

void UcTypedBuffer::AddPointArrayItem(std::span<const UcPoint> points, bool close)
{
    QByteArray payload = BytesOfAll(points).toByteArray();
    // An open square of four corners is stored as five points. Fewer than three points are stored
    // as given.
    if (close && points.size() >= 3 && !IsClosedPolyline(points))
        payload.append(BytesOf(points.front()));
    AddItem(ItemType::PointArray, payload);
}

void UcTypedBuffer::AddHandleArrayItem(std::span<const UcEntId> ids)
{
    AddItem(ItemType::HandleArray, BytesOfAll(ids));
}

void UcTypedBuffer::WriteIntArray(std::span<const int> values, ArrayForm form)
{
    // An empty list still writes one item in either form: a count of 0, or an array item without
    // bytes.
    form == ArrayForm::AsItems ? WriteAsItems(*this, values) : AddIntArrayItem(values);
}

void UcTypedBuffer::WriteDoubleArray(std::span<const double> values, ArrayForm form)
{
    form == ArrayForm::AsItems ? WriteAsItems(*this, values) : AddDoubleArrayItem(values);
}

void UcTypedBuffer::WritePointArray(std::span<const UcPoint> points, ArrayForm form)
{
    form == ArrayForm::AsItems ? WriteAsItems(*this, points) : AddPointArrayItem(points);
}

void UcTypedBuffer::AppendItems(const UcTypedBuffer& other, int first)
{
    const QByteArray source = other.items_; // It stays put even when `other` is this buffer.
    // The count is taken once, so a buffer appended to itself is doubled and the loop ends. A
    // `first` below 0 counts as 0; one past the end appends nothing.
    for (int i = std::max(first, 0), count = other.GetItemCount(); i < count; ++i) {
        const QByteArrayView item = QByteArrayView(source).sliced(other.starts_[i]);
        AddItem(ValueFrom<ItemType>(item), item.sliced(kItemHeadSize, PayloadLength(item)));
    }
}

std::optional<ItemType> UcTypedBuffer::GetItemType(int index) const
{
    if (index < 0 || index >= GetItemCount())
        return std::nullopt;
    return static_cast<ItemType>(items_[starts_[index]]);
}

// The view points into `items_`, so it holds only until the buffer next changes.
std::optional<QByteArrayView> UcTypedBuffer::GetPayload(int index, ItemType type) const
{
    // A missing item has no type and so differs from each `type` asked for; this one test covers
    // the index as well.
    if (GetItemType(index) != type)
        return std::nullopt;
    const QByteArrayView item = QByteArrayView(items_).sliced(starts_[index]);
    return item.sliced(kItemHeadSize, PayloadLength(item));
}

std::optional<int> UcTypedBuffer::GetInt(int index) const
{
    return ValueOf<int>(GetPayload(index, ItemType::Int));
}

std::optional<UcEntId> UcTypedBuffer::GetHandle(int index) const
{
    // Four bytes are read as unsigned, so a set top bit is not taken for a sign.
    const auto payload = GetPayload(index, ItemType::Handle);
    // A 32-bit program writes handles of four bytes.
    if (const auto narrow = ValueOf<std::uint32_t>(payload))
        return UcEntId(*narrow);
    return ValueOf<UcEntId>(payload);
}

std::optional<double> UcTypedBuffer::GetDouble(int index) const
{
    return ValueOf<double>(GetPayload(index, ItemType::Double));
}

std::optional<QString> UcTypedBuffer::GetString(int index) const
{
    const std::optional<QByteArrayView> payload = GetPayload(index, ItemType::String);
    return payload ? std::optional(TextOf(*payload)) : std::nullopt;
}

std::optional<UcPoint> UcTypedBuffer::GetPoint(int index) const
{
    return ValueOf<UcPoint>(GetPayload(index, ItemType::Point));
}

std::optional<UcArrayTemplate<int>> UcTypedBuffer::GetIntArray(int index) const
{
    return ArrayOf<int>(GetPayload(index, ItemType::IntArray));
}

std::optional<UcArrayTemplate<UcEntId>> UcTypedBuffer::GetHandleArray(int index) const
{
    return ArrayOf<UcEntId>(GetPayload(index, ItemType::HandleArray));
}

std::optional<UcArrayTemplate<double>> UcTypedBuffer::GetDoubleArray(int index) const
{
    return ArrayOf<double>(GetPayload(index, ItemType::DoubleArray));
}

std::optional<UcArrayTemplate<UcPoint>> UcTypedBuffer::GetPointArray(int index) const
{
    return ArrayOf<UcPoint>(GetPayload(index, ItemType::PointArray));
}

// A single int makes a block of 13 bytes: 4 for the count, 5 for the head and 4 for the value.
qsizetype UcTypedBuffer::GetBlockSize() const
{
    return kCountSize + items_.size();
}

QByteArray UcTypedBuffer::Serialize() const
{
    QByteArray block;
    block.reserve(GetBlockSize());
    return block.append(BytesOf<std::int32_t>(GetItemCount())).append(items_);
}

bool UcTypedBuffer::Parse(QByteArrayView block, qsizetype limit)
{
    // Cleared before the first check, so a block too short for its count leaves the buffer empty
    // and not as it was.
    ClearItems();
    if (block.size() < kCountSize)
        return false;
    const qsizetype room = block.size() - kCountSize;
    const int count = ValueFrom<std::int32_t>(block);
    // The items take no more room than the block, and each at least its head.
    items_.reserve(room);
    // The count is only what the block claims. A block of 104 bytes has room for at most 100 / 5 =
    // 20 items, so no more starts are reserved; a negative count reserves none.
    starts_.reserve(static_cast<std::size_t>(std::clamp<qsizetype>(count, 0, room / kItemHeadSize)));
    return ForEachItem(block, limit, [this](ItemType type, QByteArrayView payload) { AddItem(type, payload); });
}

std::optional<QString> UcTypedBuffer::ReadFirstString(QByteArrayView block)
{
    const auto payload = FirstPayloadOf(block, ItemType::String);
    if (!payload)
        return std::nullopt;
    return *payload ? TextOf(**payload) : QString();
}

std::optional<int> UcTypedBuffer::ReadFirstInt(QByteArrayView block)
{
    const auto payload = FirstPayloadOf(block, ItemType::Int);
    if (!payload)
        return std::nullopt;
    // A missing item, one of another type and an int of the wrong size all come out as 0 here.
    return ValueOf<int>(*payload).value_or(0);
}

bool UcTypedBuffer::SaveToFile(const QString& path) const
{
    // The folder comes first; when it cannot be made, nothing is written.
    return QDir().mkpath(QFileInfo(path).absolutePath()) && WriteFileSafely(path, Serialize());
}

bool UcTypedBuffer::LoadFromFile(const QString& path)
{
    // Reset so that a `kUnreadableData` left by an earlier load is not taken for this one's.
    AppLastResult = 0;
    const std::optional<QByteArray> block = ReadWholeFile(path);
    if (!block)
        return false;
    if (Parse(*block))
        return true;
    // By now the buffer holds the items ahead of the fault, and its earlier content is gone.
    AppLastResult = kUnreadableData;
    CurrentPrompts().ShowMessage({.text = u"%1 (%2)"_s.arg(GetMessageText(Message::FileReadFailed), path),
                                  .icon = MessageIcon::Error,
                                  .caption = u"Kestrane"_s});
    return false;
}

} // namespace kestrane
