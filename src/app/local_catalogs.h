/// The sites of the work folder and the buildings of the open site, as the project and building managers
/// see them, over the core.
#pragma once

#include "project/ui/building_catalog.h"
#include "project/ui/site_catalog.h"
#include "server/site_server_data.h"

namespace kestrane {

class CAppCore;

class LocalSiteCatalog : public SiteCatalog {
public:
    explicit LocalSiteCatalog(CAppCore& core) : core_(core) {}

    std::vector<SiteRecord> ListSites() override;
    QString AddSite(const SiteRecord& site) override;
    QString UpdateSite(const QString& name, const SiteRecord& site) override;
    QString DeleteSite(const QString& name) override;
    QString OpenSite(const QString& name) override;
    QString CurrentSite() const override;

protected:
    CAppCore& core_;
};

class LocalBuildingCatalog : public BuildingCatalog {
public:
    explicit LocalBuildingCatalog(CAppCore& core) : core_(core) {}

    std::vector<BuildingEntry> ListBuildings() override;
    BuildingDialogChoices GetChoices(const QString& name) override;
    BuildingRecord GetRecord(const QString& name) override;
    QString AddBuilding(const BuildingRecord& record) override;
    QString UpdateBuilding(const QString& name, const BuildingRecord& record) override;
    QString DeleteBuilding(const QString& name) override;
    bool OpenBuilding(const QString& name) override;
    QString CurrentBuilding() const override;
    bool CanAddBuilding() const override;

protected:
    CAppCore& core_;
    /// What the deletion's first question chose for the folders of the building asked about.
    FolderRemoval folders_ = FolderRemoval::Now;
};

} // namespace kestrane
