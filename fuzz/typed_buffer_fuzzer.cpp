// A typed block of any content is parsed and then read as the settings readers read it: the first byte
// picks the sequence of reads. A first byte of 255 reads the block as the record of an area drawing.
// The parsed items appended to their own buffer must come again behind them, as those of another buffer do,
// and the first item read in place from the block must be the one that parsing gives.
#include "records/link_args.h"
#include "records/typed_reader.h"
#include "shop/area/area_records.h"
#include "shop/area/shop_rect.h"
#include "support/fuzz_support.h"
#include "tags/tag_xdata.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kestrane::fuzz::SetUp();
    return 0;
}

namespace {

constexpr std::uint8_t kAreaRecordScript = 255;

void ReadAll(kestrane::TypedReader& reader, unsigned script)
{
    using kestrane::ArrayForm;
    while (reader.IsOk() && reader.GetItemsLeft() > 0) {
        switch (script % 9) {
        case 0:
            reader.ReadInt();
            break;
        case 1:
            reader.ReadDouble();
            break;
        case 2:
            reader.ReadString();
            break;
        case 3:
            reader.ReadPoint();
            break;
        case 4:
            reader.ReadHandle();
            break;
        case 5:
            reader.ReadIntArray((script & 16) ? ArrayForm::AsItems : ArrayForm::OneItem);
            break;
        case 6:
            reader.ReadDoubleArray((script & 16) ? ArrayForm::AsItems : ArrayForm::OneItem);
            break;
        case 7:
            reader.ReadPointArray((script & 16) ? ArrayForm::AsItems : ArrayForm::OneItem);
            break;
        default:
            reader.ReadCount(1 + static_cast<int>(script % 4));
            break;
        }
        script = script * 1103515245u + 12345u;
    }
}

/// Aborts unless the buffer's own items from `first` on, appended to it, give the stored form that the same
/// items of another buffer give.
void CheckAppendedToItself(const kestrane::UcTypedBuffer& parsed, int first)
{
    kestrane::UcTypedBuffer doubled = parsed;
    doubled.AppendItems(doubled, first);
    kestrane::UcTypedBuffer other;
    if (!other.Parse(parsed.Serialize()))
        std::abort();
    kestrane::UcTypedBuffer expected = parsed;
    expected.AppendItems(other, first);
    if (!doubled.Equals(expected) || doubled.Serialize() != expected.Serialize())
        std::abort();
}

/// Aborts unless the block's first text and number read in place are those of the parsed block.
void CheckFirstItemInPlace(QByteArrayView block)
{
    kestrane::UcTypedBuffer parsed;
    const bool wellFormed = parsed.Parse(block);
    const std::optional<QString> text = kestrane::UcTypedBuffer::ReadFirstString(block);
    const std::optional<int> number = kestrane::UcTypedBuffer::ReadFirstInt(block);
    if (text.has_value() != wellFormed || number.has_value() != wellFormed)
        std::abort();
    if (wellFormed &&
        (*text != parsed.GetString(0).value_or(QString()) || *number != parsed.GetInt(0).value_or(0)))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    kestrane::UcTypedBuffer buffer;
    const QByteArrayView block(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    buffer.Parse(block, data[0] & 1 ? 4096 : 0);
    CheckAppendedToItself(buffer, data[size - 1] % (buffer.GetItemCount() + 1));
    CheckFirstItemInPlace(block);
    if (data[0] == kAreaRecordScript) {
        kestrane::UcEnt marker;
        marker.SetXData(kestrane::kTagApplication, kestrane::area_key::kShopRect, buffer);
        kestrane::VyShopRect area;
        area.ReadFromEntity(&marker);
        return 0;
    }
    kestrane::UcLinkArgs args;
    buffer.ReadArgs(args);
    (void)buffer.Serialize();
    kestrane::TypedReader reader(buffer);
    ReadAll(reader, data[0]);
    return 0;
}
