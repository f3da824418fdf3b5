// A wall horizontal-bar drawing object: its defaults, and the edit of several drawings at once.
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/wall/wall_horz_fields.h"

namespace kestrane {
namespace {

using namespace wall_horz;

// Stands in an edit buffer for a value that the picked drawings don't share, so a field holding it
// counts as left alone by the edit.
constexpr int kDiffers = VyShopWallHorzType::kDiffers;

// Once a field differs it stays so: 200, 200, 250 gives 200 and then `kDiffers`, and a later 200
// can't bring the value back.
void MergeInt(int& common, int own)
{
    if (common != own)
        common = kDiffers;
}

// With `all` set even `kDiffers` is copied, so the object can then hold the marker itself.
void TakeInt(int& own, int edited, bool all)
{
    if (all || edited != kDiffers)
        own = edited;
}

} // namespace

VyShopWallHorz::VyShopWallHorz()
{
    Reset(QString(), 1);
}

// A null `name` keeps the present wall name and a `newFloor` of 0 keeps the present floor; both
// are copied out first because the assignment below overwrites them.
void VyShopWallHorz::Reset(const QString* name, int newFloor)
{
    const QString keptName = name ? *name : wallName;
    const int keptFloor = newFloor != 0 ? newFloor : floor;
    // Only the base part is replaced here, so members outside it, such as `lengthClass`, are set
    // one by one afterwards.
    static_cast<VyShopWallHorzType&>(*this) = VyShopWallHorzType();
    wallName = keptName;
    floor = keptFloor;
    keepTagLayout = restoreTagLayout = writeXData = 1;
    lengthClass = kOnePiece;
    tagOffsetOn = 0;
    tagRow = 0;
    tagFormat = 0;
    if (const StdSettingsDB* settings = GetCurrentSettings()) {
        tagMarkSymbol = settings->Get(WallOption::WallVertBarUpperFloorOn);
        lapOffset = settings->Get(WallOption::WallDoubleAnchorJointLength);
    }
    UpdateOffsets(0);
}

// The first drawing must come with `first` set, since it fills the buffer that the later ones are
// compared with.
void VyShopWallHorz::MergeForEdit(VyShopWallHorz& buffer, bool first) const
{
    if (first) {
        static_cast<VyShopWallHorzType&>(buffer) = *this;
        buffer.lengthClass = lengthClass;
        return;
    }
    ForEachIntField([&](IntField field) { MergeInt(buffer.*field, this->*field); });
    for (auto bar : kBarFields) {
        MergeInt((buffer.*bar).grade, (this->*bar).grade);
        MergeInt((buffer.*bar).diameter, (this->*bar).diameter);
    }
    MergeInt(buffer.lengthClass, lengthClass);
    // An empty name plays the part of `kDiffers` for text; `ApplyEdit` leaves the wall's own name
    // when it finds one.
    if (buffer.wallName != wallName)
        buffer.wallName.clear();
}

// Returns 1 when nothing that the level counts depend on has changed, and 0 when the caller has to
// count again.
int VyShopWallHorz::ApplyEdit(const VyShopWallHorz& buffer, bool all)
{
    const VyShopWallHorzType before = *this;
    ForEachIntField([&](IntField field) { TakeInt(this->*field, buffer.*field, all); });
    for (auto bar : kBarFields) {
        TakeInt((this->*bar).grade, (buffer.*bar).grade, all);
        TakeInt((this->*bar).diameter, (buffer.*bar).diameter, all);
    }
    TakeInt(lengthClass, buffer.lengthClass, all);
    if (all || !buffer.wallName.isEmpty())
        wallName = buffer.wallName;

    // When both parts of the bar are still `kDiffers`, no bar was given, and copying the markers
    // with `all` must not count as a new bar.
    const bool barGiven = buffer.bar1.grade != kDiffers || buffer.bar1.diameter != kDiffers;
    const bool coversChanged = cover1 != before.cover1 || cover2 != before.cover2;
    if (coversChanged)
        UpdateLayerGap();
    if (endCode != before.endCode || (barGiven && !(bar1 == before.bar1)) || coversChanged)
        UpdateEndDims(wall_end::kBoth);

    // The second face's spacing matters only while the faces differ.
    const bool levelsKept = storeyHeight == before.storeyHeight && topDepth == before.topDepth &&
                            spacing1 == before.spacing1 && bottomOffset == before.bottomOffset &&
                            topOffset == before.topOffset && (sameFaces != 0 || spacing2 == before.spacing2);
    return levelsKept ? 1 : 0;
}

} // namespace kestrane
