// The files in which each area kind keeps the options last confirmed in its dialog, and the alternate
// arrangement its own. Each is read whole into a scratch copy or not at all.
#include "model/building_object.h"
#include "model/project_object.h"
#include "records/archive.h"
#include "shop/area/area_records.h"
#include "shop/area/shop_rect.h"

#include <array>

namespace kestrane {

namespace {

/// The options of the settings file before its preset, with the last version that lacks each.
struct SettingsItem {
    // A null pointer reserves a place in the file: 0 is written there, and whatever is read back
    // is dropped. The table's order is the file's order for writer and reader alike, so a new
    // option goes at the end with the current version as its limit.
    int VyShopRect::*field;
    int lackedUpTo;
};

// clang-format off
constexpr std::array kSettingsItems{
    SettingsItem{&VyShopRect::presetIndex, 0},
    SettingsItem{nullptr, 0}, // always 0
    SettingsItem{&VyShopRect::tagGroup, 1},
    SettingsItem{&VyShopRect::hook45, 3},
    SettingsItem{&VyShopRect::staggerLap, 4},
    SettingsItem{&VyShopRect::ztType, 5},
    SettingsItem{&VyShopRect::round10, 6},
    SettingsItem{&VyShopRect::rowVirtualLines, 9},
    SettingsItem{&VyShopRect::rowOption, 10},
    SettingsItem{&VyShopRect::virtualLine, 12},
};
// clang-format on

// What older files meant.
constexpr int kOldSplitVersion = 7;
constexpr int kOldMergeVersion = 8;
constexpr int kOldMergeDelta = 500;
constexpr int kOldMergeN = 5;
constexpr int kShortTagNameVersion = 12;
/// The first twin file that holds `secondLikeMain`.
constexpr int kTwinLikeMainVersion = 2;

// Gives an empty path when no building is current, which the twin methods take as failure.
QString GetBuildingCfgPath(const QString& name)
{
    const BuildingObject* building = GetCurrentBuilding();
    return building ? building->GetCfgFilePath(name) : QString();
}

} // namespace

// Writes header, version, the table's options and then the preset part; ReadSettings takes them in
// exactly this order. A change to the sequence needs a higher kAreaSettingsVersion, or existing
// files would be read out of step.
bool VyShopRect::WriteSettings(const QString& path, const QString& header) const
{
    if (path.isEmpty())
        return false;
    ArchiveWriter archive;
    archive.WriteString(header);
    archive.WriteInt(kAreaSettingsVersion);
    for (const SettingsItem& item : kSettingsItems)
        archive.WriteInt(item.field ? this->*item.field : 0);
    Store(archive);
    return archive.SaveToFile(path);
}

bool VyShopRect::ReadSettings(const QString& path, const QString& header)
{
    if (path.isEmpty())
        return false;
    ArchiveReader archive = ArchiveReader::FromFile(path);
    return ReadSettings(archive, header);
}

// Everything is read into locals and a copy first, and the object is touched only once the archive
// reports no error. A wrong header or a truncated file therefore leaves the current options in
// place.
bool VyShopRect::ReadSettings(ArchiveReader& archive, const QString& header)
{
    if (!archive.ReadHeader(header))
        return false;
    const int version = archive.ReadInt();
    std::array<int, kSettingsItems.size()> values{};
    for (std::size_t i = 0; i < kSettingsItems.size(); ++i) {
        const SettingsItem& item = kSettingsItems[i];
        const int own = item.field ? this->*item.field : 0;
        // An option the file is too old to hold keeps its present value, and nothing is consumed
        // for it. A version 9 file supplies the entries up to round10, while rowVirtualLines,
        // rowOption and virtualLine stay as they are.
        values[i] = version > item.lackedUpTo ? archive.ReadInt() : own;
    }
    // The copy starts from the present preset, so a field that Load does not set keeps its value
    // when the copy is assigned back.
    VyShopData preset = *this;
    const bool complete = preset.Load(archive, version);
    if (!archive.IsOk())
        return false;

    // The preset part first: the options before it are fields of the same part.
    static_cast<VyShopData&>(*this) = preset;
    for (std::size_t i = 0; i < kSettingsItems.size(); ++i) {
        if (kSettingsItems[i].field)
            this->*kSettingsItems[i].field = values[i];
    }
    // These conversions follow the assignments above, which would otherwise overwrite them.
    if (version <= kOldSplitVersion && lapSplitMode == shop_lap_split::kSplit)
        lapSplitMode = shop_lap_split::kSplitKeepingLap;
    // For files up to version 8 the two merge values are fixed at 500 and 5, whatever the preset
    // part held.
    if (version <= kOldMergeVersion) {
        mergeDelta = kOldMergeDelta;
        mergeN = kOldMergeN;
    }
    if (version < kShortTagNameVersion && shortTag != 0)
        tagMemberName = 0;
    return complete;
}

bool VyShopRect::WriteTwinSettings(const QString& name) const
{
    const QString path = GetBuildingCfgPath(name);
    if (path.isEmpty())
        return false;
    ArchiveWriter archive;
    archive.WriteString(kTwinSettingsHeader);
    archive.WriteInt(kTwinSettingsVersion);
    archive.WriteInt(alternate);
    archive.WriteInt(secondSize.grade);
    archive.WriteInt(secondSize.diameter);
    archive.WriteInt(secondLap);
    archive.WriteInt(secondLikeMain);
    return archive.SaveToFile(path);
}

bool VyShopRect::ReadTwinSettings(const QString& name)
{
    const QString path = GetBuildingCfgPath(name);
    if (path.isEmpty())
        return false;
    ArchiveReader archive = ArchiveReader::FromFile(path);
    return ReadTwinSettings(archive);
}

// A version 1 file ends after the lap, so secondLikeMain then keeps its present value. As in
// ReadSettings, members are set only after the whole file has been read without error.
bool VyShopRect::ReadTwinSettings(ArchiveReader& archive)
{
    if (!archive.ReadHeader(kTwinSettingsHeader))
        return false;
    const int version = archive.ReadInt();
    const int readAlternate = archive.ReadInt();
    const int grade = archive.ReadInt();
    const int diameter = archive.ReadInt();
    const int lap = archive.ReadInt();
    const int likeMain = version >= kTwinLikeMainVersion ? archive.ReadInt() : secondLikeMain;
    if (!archive.IsOk())
        return false;
    // The writer stores `alternate` as it stands, possibly as one of the layer values; any
    // non-zero number comes back as plain kOn.
    alternate = readAlternate != 0 ? shop_alternate::kOn : shop_alternate::kOff;
    secondSize.grade = grade;
    secondSize.diameter = diameter;
    secondLap = lap;
    secondLikeMain = likeMain;
    return true;
}

} // namespace kestrane
