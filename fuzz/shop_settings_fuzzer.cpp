// A settings file of the wall, slab and member shop drawings' dialogs and pages, of any content, read as its
// dialog reads it when it opens: the first byte picks the file. A four-edge slab's shop options that read are
// written again and must read again.
#include "members/slab/rb_4slab.h"
#include "records/archive.h"
#include "shop/member/fslab_shop_options.h"
#include "shop/member/shop_draw_page.h"
#include "shop/slab/chair_grid.h"
#include "shop/slab/opening_bars.h"
#include "shop/slab/zone_bands.h"
#include "shop/wall/shear_storey_values.h"
#include "shop/wall/spot_shape.h"
#include "shop/wall/vy_shop_spot.h"
#include "shop/wall/vy_shop_wall_horz.h"
#include "shop/wall/vy_shop_wall_sadd.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "shop/wall/vy_shop_wcross.h"
#include "shop/wall/wcross_counts.h"
#include "support/fuzz_site.h"
#include "support/fuzz_support.h"

#include <array>
#include <cstdlib>
#include <functional>

namespace {

using namespace kestrane;

// Serves the shops whose LoadSettings takes a tag beside the path. The Shop is local, so its
// fields start fresh for each input.
template <class Shop>
void LoadShop(const QString& path, const QString& tag)
{
    Shop shop;
    (void)shop.LoadSettings(path, tag);
}

void LoadSideBars(const QString& path)
{
    VyShopWallSAdd set;
    (void)set.LoadSettings(path);
}

void LoadStoreyValues(const QString& path)
{
    ShearStoreyValues values;
    (void)values.LoadSettings(path);
}

void LoadShape(const QString& path)
{
    ArchiveReader archive = ArchiveReader::FromFile(path);
    // Takes one integer off the front, so that the shape's Load starts at the value behind it;
    // without this read the shape would take that integer for its own.
    archive.ReadInt();
    SpotShape shape;
    shape.Load(archive);
}

void LoadFlatSlabOptions(const QString& path)
{
    FSlabShopOptions options;
    (void)options.Read(path);
}

void LoadMemberShopOptions(const QString& path)
{
    ShopDrawPage page;
    // Load takes no argument, so the path has to be in the page before the call.
    page.settingsPath = path;
    (void)page.Load();
}

void LoadSlabShopInfo(const QString& path)
{
    Rb4Slab slab;
    if (!slab.ReadShopInfo(path))
        return;
    // The write goes over the input file itself. The second read uses a new Rb4Slab, so values
    // left from the first cannot help it, and a failure of either step aborts.
    if (!slab.WriteShopInfo(path) || !Rb4Slab().ReadShopInfo(path))
        std::abort();
}

// The loader is a template argument, which leaves a plain function of one path that can stand in
// kReaders.
template <class Settings, bool (*Load)(const QString&, Settings&)>
void LoadSlab(const QString& path)
{
    Settings settings;
    (void)Load(path, settings);
}

// The first byte modulo 14 is the index, so moving or inserting an entry sends existing inputs to
// another reader: byte 21 gives 7, LoadShape. The size must match the entries, as a std::function
// without an initialiser is empty and throws when called.
const std::array<std::function<void(const QString&)>, 14> kReaders{
    [](const QString& path) { LoadShop<VyShopSpot>(path, kSpotBarSettingsTag); },
    [](const QString& path) { LoadShop<VyShopWallVert>(path, kWallVBarSettingsTag); },
    [](const QString& path) { LoadShop<VyShopWallHorz>(path, QStringLiteral("WALL_HBAR_2")); },
    [](const QString& path) { LoadShop<VyShopWCross>(path, kWallCrossSettingsTag); },
    LoadSideBars,
    LoadStoreyValues,
    [](const QString& path) { (void)ReadCountList(path); },
    LoadShape,
    LoadFlatSlabOptions,
    LoadSlab<ChairSettings, LoadChairSettings>,
    LoadSlab<OpeningBarSettings, LoadOpeningBarSettings>,
    LoadSlab<ZoneBandSettings, LoadZoneBandSettings>,
    LoadMemberShopOptions,
    LoadSlabShopInfo,
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SetUp();
    // Static, because the site's destructor puts the previous project back; a plain local would do
    // so before the first input ran.
    static fuzz::FuzzSite site;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    kReaders[data[0] % kReaders.size()](fuzz::WriteInput(data + 1, size - 1, QStringLiteral(".cfg")));
    return 0;
}
