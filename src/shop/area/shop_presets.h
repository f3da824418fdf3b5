/// The shop presets of a building: named arrangements for area shop drawings, kept in one file of the
/// building folder and exchanged as a file of the same form.
#pragma once

#include "shop/area/shop_data.h"

#include <vector>

namespace kestrane {

class ArchiveReader;
class BuildingObject;

/// The preset file in the building folder.
inline const QString kShopPresetFileName = QStringLiteral("ShopDrawPreSet.dbf");
/// The name offered for an exchange file.
inline const QString kShopPresetExchangeName = QStringLiteral("shoplist.dat");
inline const QString kShopPresetHeader = QStringLiteral("SHOP_DATA_3");
inline constexpr int kShopPresetVersion = 3;

class ShopPresetList {
public:
    /// An empty list that reads and writes `path`.
    explicit ShopPresetList(QString path = {});

    std::vector<VyShopData> presets;

    const QString& GetPath() const { return path_; }
    void SetPath(const QString& path) { path_ = path; }
    /// The building's preset file.
    void SetBuilding(const BuildingObject& building);

    /// The list's own file. False, and the list as it was, when it cannot be read whole.
    bool Load();
    bool LoadFile(const QString& path);
    /// The file's form from an archive that begins with its header.
    bool Read(ArchiveReader& archive);
    /// False when the file cannot be written; it is then as it was.
    bool Save() const;
    bool SaveFile(const QString& path) const;

private:
    QString path_;
};

/// "ShopDrawPreSet.dbf" in the building folder.
QString GetShopPresetPath(const BuildingObject& building);

} // namespace kestrane
