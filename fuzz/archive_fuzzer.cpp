// An untyped settings file of any content is read value by value: the first byte picks the sequence. A
// first byte of 255 reads the rest as a file of shop presets, 254 as an area drawing's settings file, 253
// as the file of its alternate arrangement, 252 as the trim's settings file and 251 as the mat's.
#include "records/archive.h"
#include "shop/area/area_trim.h"
#include "shop/area/mat_rect.h"
#include "shop/area/shop_presets.h"
#include "shop/area/shop_rect.h"
#include "support/fuzz_support.h"

namespace {

constexpr std::uint8_t kShopPresetScript = 255;
constexpr std::uint8_t kAreaSettingsScript = 254;
constexpr std::uint8_t kAreaTwinScript = 253;
constexpr std::uint8_t kTrimSettingsScript = 252;
constexpr std::uint8_t kMatSettingsScript = 251;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kestrane::fuzz::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    kestrane::ArchiveReader reader(
        QByteArray(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1)));
    if (data[0] == kShopPresetScript) {
        kestrane::ShopPresetList presets;
        presets.Read(reader);
        return 0;
    }
    if (data[0] == kAreaSettingsScript || data[0] == kAreaTwinScript) {
        kestrane::VyShopRect area;
        if (data[0] == kAreaSettingsScript)
            area.ReadSettings(reader, QStringLiteral("SHOPRECT_2"));
        else
            area.ReadTwinSettings(reader);
        return 0;
    }
    if (data[0] == kTrimSettingsScript) {
        kestrane::ReadTrimSettings(reader);
        return 0;
    }
    if (data[0] == kMatSettingsScript) {
        kestrane::VyShopMatRect mat;
        mat.ReadMatSettings(reader);
        return 0;
    }
    unsigned script = data[0];
    while (reader.IsOk() && reader.GetBytesLeft() > 0) {
        switch (script % 8) {
        case 0:
            reader.ReadInt();
            break;
        case 1:
            reader.ReadInt16();
            break;
        case 2:
            reader.ReadChar();
            break;
        case 3:
            reader.ReadDouble();
            break;
        case 4:
            reader.ReadString();
            break;
        case 5:
            reader.ReadIntArray();
            break;
        case 6:
            reader.ReadStringArray();
            break;
        default:
            reader.ReadCount(1 + static_cast<int>(script % 8));
            break;
        }
        script = script * 1103515245u + 12345u;
    }
    return 0;
}
