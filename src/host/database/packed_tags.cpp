#include "host/database/packed_tags.h"

#include <cstring>
#include <limits>

namespace drafter {
namespace {

/// Of the whole block.
using Length = std::uint32_t;
/// Of a text or a byte block; `kLongRun` for one whose whole length follows.
using RunLength = std::uint16_t;
constexpr RunLength kLongRun = std::numeric_limits<RunLength>::max();
/// The head of a tag: the sort in the upper bits and the code below them, or `kWideCode` where the
/// whole code follows the head.
using Head = std::uint16_t;
using Sort = std::uint16_t;
constexpr int kCodeBits = 12;
constexpr Head kWideCode = (1U << kCodeBits) - 1;
/// Every field is a whole number of these, so that texts start where a character may.
constexpr std::size_t kUnit = alignof(char16_t);

/// The sorts of value as the variant numbers them, and an application's name, held once for the program.
constexpr Sort kText = 0;
constexpr Sort kInteger = 1;
constexpr Sort kReal = 2;
constexpr Sort kPoint = 3;
constexpr Sort kBytes = 4;
constexpr Sort kName = 5;
/// A whole number that fits in 32 bits, as those of extended data nearly always do.
constexpr Sort kSmallInteger = 6;
using SmallInteger = std::int32_t;
static_assert(kSmallInteger < (1U << (16 - kCodeBits)));
static_assert(std::is_trivially_copyable_v<SymbolName>);
template <Sort sort, class T>
constexpr bool kHolds = std::is_same_v<std::variant_alternative_t<sort, decltype(Tag::value)>, T>;
static_assert(kHolds<kText, QString> && kHolds<kInteger, std::int64_t> && kHolds<kReal, double> &&
              kHolds<kPoint, UcPoint> && kHolds<kBytes, QByteArray>);

std::size_t Padded(std::size_t bytes)
{
    return (bytes + kUnit - 1) / kUnit * kUnit;
}

bool FitsHead(int code)
{
    return code >= 0 && code < kWideCode;
}

/// Applications are few, and their names lead the data of every entity that has some.
bool IsName(const Tag& tag)
{
    return tag.code == kXApplication && std::holds_alternative<QString>(tag.value);
}

bool IsSmall(const Tag& tag)
{
    const auto* value = std::get_if<std::int64_t>(&tag.value);
    return value && *value >= std::numeric_limits<SmallInteger>::min() &&
           *value <= std::numeric_limits<SmallInteger>::max();
}

std::size_t RunSize(std::size_t bytes)
{
    return sizeof(RunLength) + (bytes < kLongRun ? 0 : sizeof(Length)) + Padded(bytes);
}

std::size_t TagSize(const Tag& tag)
{
    const std::size_t head = sizeof(Head) + (FitsHead(tag.code) ? 0 : sizeof(std::int32_t));
    if (IsName(tag))
        return head + sizeof(SymbolName);
    if (IsSmall(tag))
        return head + sizeof(SmallInteger);
    return head + std::visit(
                      [](const auto& value) -> std::size_t {
                          using T = std::decay_t<decltype(value)>;
                          if constexpr (std::is_same_v<T, QString>)
                              return RunSize(value.size() * sizeof(char16_t));
                          else if constexpr (std::is_same_v<T, QByteArray>)
                              return RunSize(value.size());
                          else
                              return sizeof(T);
                      },
                      tag.value);
}

/// The sort under which the value is held.
Sort SortOf(const Tag& tag)
{
    return IsName(tag) ? kName : IsSmall(tag) ? kSmallInteger : static_cast<Sort>(tag.value.index());
}

class Writer {
public:
    explicit Writer(std::byte* at) : at_(at) {}
    void Put(const void* data, std::size_t bytes)
    {
        std::memcpy(at_, data, bytes);
        at_ += bytes;
    }
    template <class T>
    void Put(const T& value)
    {
        Put(&value, sizeof(T));
    }
    void PutHead(int code, Sort sort)
    {
        const bool fits = FitsHead(code);
        Put(static_cast<Head>(sort << kCodeBits | (fits ? code : kWideCode)));
        if (!fits)
            Put(static_cast<std::int32_t>(code));
    }
    /// Its length, then its bytes, padded to a whole unit.
    void PutRun(const void* data, std::size_t bytes)
    {
        if (bytes < kLongRun) {
            Put(static_cast<RunLength>(bytes));
        } else {
            Put(kLongRun);
            Put(static_cast<Length>(bytes));
        }
        Put(data, bytes);
        std::memset(at_, 0, Padded(bytes) - bytes);
        at_ += Padded(bytes) - bytes;
    }

private:
    std::byte* at_;
};

class Reader {
public:
    Reader(const std::byte* at, std::size_t size) : at_(at), end_(at + size) {}
    bool AtEnd() const { return at_ == end_; }
    template <class T>
    T Take()
    {
        T value;
        std::memcpy(&value, at_, sizeof(T));
        at_ += sizeof(T);
        return value;
    }
    /// The bytes of a run, which stay where they are.
    std::pair<const std::byte*, std::size_t> TakeRun()
    {
        const RunLength length = Take<RunLength>();
        const std::size_t bytes = length < kLongRun ? length : Take<Length>();
        const std::byte* start = at_;
        at_ += Padded(bytes);
        return {start, bytes};
    }
    /// The code and the sort of the next tag.
    std::pair<int, Sort> TakeHead()
    {
        const Head head = Take<Head>();
        const Sort sort = head >> kCodeBits;
        const int code = head & kWideCode;
        return {code == kWideCode ? Take<std::int32_t>() : code, sort};
    }
    void SkipValue(Sort sort)
    {
        if (sort == kText || sort == kBytes)
            TakeRun();
        else
            at_ += sort == kPoint          ? sizeof(UcPoint)
                   : sort == kName         ? sizeof(SymbolName)
                   : sort == kSmallInteger ? sizeof(SmallInteger)
                                           : sizeof(std::int64_t);
    }

private:
    const std::byte* at_;
    const std::byte* end_;
};

/// Whether a tag taken holds copies of its text and bytes, or only points at those of the block.
enum class Values { Copied, Borrowed };

QString TextOf(std::pair<const std::byte*, std::size_t> run, Values values)
{
    const auto length = static_cast<qsizetype>(run.second / sizeof(char16_t));
    // Every run starts at an even place of a block that the allocator aligned.
    if (values == Values::Borrowed)
        return QString::fromRawData(reinterpret_cast<const QChar*>(run.first), length);
    QString text(length, Qt::Uninitialized);
    std::memcpy(text.data(), run.first, run.second);
    return text;
}

QByteArray BytesOf(std::pair<const std::byte*, std::size_t> run, Values values)
{
    const auto* start = reinterpret_cast<const char*>(run.first);
    const auto length = static_cast<qsizetype>(run.second);
    return values == Values::Borrowed ? QByteArray::fromRawData(start, length) : QByteArray(start, length);
}

Tag TakeTag(Reader& reader, Values values)
{
    const auto [code, sort] = reader.TakeHead();
    Tag tag{code};
    switch (sort) {
    case kName:
        tag.value = reader.Take<SymbolName>().ToString();
        break;
    case kText:
        tag.value = TextOf(reader.TakeRun(), values);
        break;
    case kInteger:
        tag.value = reader.Take<std::int64_t>();
        break;
    case kSmallInteger:
        tag.value = std::int64_t{reader.Take<SmallInteger>()};
        break;
    case kReal:
        tag.value = reader.Take<double>();
        break;
    case kPoint:
        tag.value = reader.Take<UcPoint>();
        break;
    default:
        tag.value = BytesOf(reader.TakeRun(), values);
        break;
    }
    return tag;
}

} // namespace

PackedTags::PackedTags(const Tags& tags)
{
    if (tags.empty())
        return;
    std::size_t size = 0;
    for (const Tag& tag : tags)
        size += TagSize(tag);
    bytes_ = std::make_unique_for_overwrite<std::byte[]>(sizeof(Length) + size);
    Writer writer(bytes_.get());
    writer.Put(static_cast<Length>(size));
    for (const Tag& tag : tags) {
        writer.PutHead(tag.code, SortOf(tag));
        if (IsName(tag)) {
            writer.Put(SymbolName(std::get<QString>(tag.value)));
            continue;
        }
        if (IsSmall(tag)) {
            writer.Put(static_cast<SmallInteger>(std::get<std::int64_t>(tag.value)));
            continue;
        }
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, QString>)
                    writer.PutRun(value.constData(), value.size() * sizeof(char16_t));
                else if constexpr (std::is_same_v<T, QByteArray>)
                    writer.PutRun(value.constData(), value.size());
                else
                    writer.Put(value);
            },
            tag.value);
    }
}

PackedTags::PackedTags(const PackedTags& other)
{
    if (!other.bytes_)
        return;
    const std::size_t size = sizeof(Length) + other.ByteCount();
    bytes_ = std::make_unique_for_overwrite<std::byte[]>(size);
    std::memcpy(bytes_.get(), other.bytes_.get(), size);
}

PackedTags& PackedTags::operator=(const PackedTags& other)
{
    return *this = PackedTags(other);
}

std::size_t PackedTags::ByteCount() const
{
    Length size = 0;
    if (bytes_)
        std::memcpy(&size, bytes_.get(), sizeof(Length));
    return size;
}

Tags PackedTags::Unpacked() const
{
    Tags tags;
    if (!bytes_)
        return tags;
    for (Reader reader(bytes_.get() + sizeof(Length), ByteCount()); !reader.AtEnd();)
        tags.push_back(TakeTag(reader, Values::Copied));
    return tags;
}

void PackedTags::ForEach(const std::function<void(const Tag&)>& visit) const
{
    if (!bytes_)
        return;
    for (Reader reader(bytes_.get() + sizeof(Length), ByteCount()); !reader.AtEnd();)
        visit(TakeTag(reader, Values::Borrowed));
}

void PackedTags::ForEachText(int code, const std::function<void(const QString&)>& visit) const
{
    if (!bytes_)
        return;
    for (Reader reader(bytes_.get() + sizeof(Length), ByteCount()); !reader.AtEnd();) {
        const auto [tagCode, sort] = reader.TakeHead();
        if (tagCode == code && sort == kName) {
            visit(reader.Take<SymbolName>().ToString());
            continue;
        }
        if (tagCode != code || sort != kText) {
            reader.SkipValue(sort);
            continue;
        }
        visit(TextOf(reader.TakeRun(), Values::Borrowed));
    }
}

bool PackedTags::operator==(const PackedTags& other) const
{
    // Equal lists have values of the same sorts and lengths, and so the same size; a real compares by
    // its value, not its bits.
    return ByteCount() == other.ByteCount() && (empty() || Unpacked() == other.Unpacked());
}

} // namespace drafter
