/// What the building manager needs of the buildings of the open site. Each answer that can fail gives the
/// user's words for the failure, empty on success.
#pragma once

#include "project/ui/building_dialog.h"

namespace kestrane {

struct BuildingEntry {
    QString name;
    /// The classification levels above the building, joined by '/'.
    QString classPath;
    int floorCount = 0;
};

class BuildingCatalog {
public:
    virtual ~BuildingCatalog() = default;

    virtual std::vector<BuildingEntry> ListBuildings() = 0;
    /// What the building dialog offers; the names taken leave out `name`.
    virtual BuildingDialogChoices GetChoices(const QString& name) = 0;
    virtual BuildingRecord GetRecord(const QString& name) = 0;
    virtual QString AddBuilding(const BuildingRecord& record) = 0;
    /// A new name or classification moves the building's folder with everything in it.
    virtual QString UpdateBuilding(const QString& name, const BuildingRecord& record) = 0;
    /// Why the building may not be deleted, asked before the deletion is; empty when it may.
    virtual QString RefuseDeletion(const QString&) { return {}; }
    virtual QString DeleteBuilding(const QString& name) = 0;
    /// False when it could not be opened, after the user was told why.
    virtual bool OpenBuilding(const QString& name) = 0;
    virtual QString CurrentBuilding() const = 0;
    /// Fewer than the most a site may hold.
    virtual bool CanAddBuilding() const = 0;
    /// The buildings may be opened but not changed, as by a guest or a subcontractor of the site.
    virtual bool IsReadOnly() const { return false; }
};

} // namespace kestrane
