/*
 * Reads and writes a building's list of shop presets as one archive: header text, version, count,
 * then the presets one after another. Loading by path and loading from an open archive both end in
 * `Read`, which replaces the list only after the whole archive has been read. Saving writes the
 * items in the order in which `Read` takes them, so the two must change together.
 */
#include "shop/area/shop_presets.h"

#include "model/building_object.h"
#include "records/archive.h"

namespace kestrane {

namespace {

/// The least that the archive form of one preset takes: its ints and two empty texts.
constexpr int kLeastPresetBytes = 60 * static_cast<int>(sizeof(std::int32_t));

} // namespace

ShopPresetList::ShopPresetList(QString path) : path_(std::move(path)) {}

void ShopPresetList::SetBuilding(const BuildingObject& building)
{
    path_ = GetShopPresetPath(building);
}

bool ShopPresetList::Load()
{
    return LoadFile(path_);
}

bool ShopPresetList::LoadFile(const QString& path)
{
    ArchiveReader archive = ArchiveReader::FromFile(path);
    return Read(archive);
}

bool ShopPresetList::Read(ArchiveReader& archive)
{
    if (!archive.ReadHeader(kShopPresetHeader))
        return false;
    // A newer version is read as this one: only `places` came later.
    const int version = archive.ReadInt();
    const int count = archive.ReadCount(kLeastPresetBytes);
    std::vector<VyShopData> read(static_cast<std::size_t>(count));
    // The result of `Load` is not used: an incomplete preset stays in the list, and a failed
    // archive shows in `IsOk` after the loop.
    for (VyShopData& preset : read)
        preset.Load(archive, version);
    if (!archive.IsOk())
        return false;
    presets = std::move(read);
    return true;
}

bool ShopPresetList::Save() const
{
    return SaveFile(path_);
}

bool ShopPresetList::SaveFile(const QString& path) const
{
    ArchiveWriter archive;
    archive.WriteString(kShopPresetHeader);
    archive.WriteInt(kShopPresetVersion);
    archive.WriteInt(static_cast<int>(presets.size()));
    for (const VyShopData& preset : presets)
        preset.Store(archive);
    // With an empty path nothing is written and the result is false.
    return !path.isEmpty() && archive.SaveToFile(path);
}

QString GetShopPresetPath(const BuildingObject& building)
{
    return building.GetDataFilePath(kShopPresetFileName);
}

} // namespace kestrane
