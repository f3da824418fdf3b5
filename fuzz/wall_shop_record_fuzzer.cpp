// The record of a drawn wall shop drawing, of any content, read back as a damaged drawing would give it: the
// first byte picks the drawing (spot bars, vertical, horizontal, side or crossing bars), the rest is the
// typed block of its marker's extended data. A record that reads is written again.
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "shop/wall/vy_shop_spot.h"
#include "shop/wall/vy_shop_wall_horz.h"
#include "shop/wall/vy_shop_wall_sadd.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "shop/wall/vy_shop_wcross.h"
#include "support/fuzz_site.h"
#include "support/fuzz_support.h"

#include <array>

namespace {

using namespace kestrane;

template <class Shop>
void Read(const UcTypedBuffer& record)
{
    Shop shop;
    TypedReader reader(record);
    if (!shop.ReadRecord(reader))
        return;
    UcTypedBuffer written;
    shop.WriteRecord(written);
}

constexpr std::array kReaders{&Read<VyShopSpot>, &Read<VyShopWallVert>, &Read<VyShopWallHorz>,
                              &Read<VyShopWallSAdd>, &Read<VyShopWCross>};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SetUp();
    static fuzz::FuzzSite site;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    UcTypedBuffer record;
    if (!record.Parse(QByteArrayView(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1))))
        return 0;
    kReaders[data[0] % kReaders.size()](record);
    return 0;
}
