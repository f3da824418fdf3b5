/// The sites the user may see on the project server and the buildings of the open one, as the project and
/// building managers see them. The SITE rows are the server's; the site folders here hold their files.
#pragma once

#include "app/local_catalogs.h"

namespace kestrane {

class ServerSiteCatalog final : public LocalSiteCatalog {
public:
    using LocalSiteCatalog::LocalSiteCatalog;

    QString AddSite(const SiteRecord& site) override;
    QString UpdateSite(const QString& name, const SiteRecord& site) override;
    QString DeleteSite(const QString& name) override;
    SiteServerData* ServerData() override;
    /// The sites read again from the server, the current one kept.
    void ReloadSites() override;
    /// For a guest or a subcontractor, whose changes the server refuses.
    bool IsReadOnly() const override;
};

/// The core writes the server's rows of the buildings it makes, moves and deletes.
class ServerBuildingCatalog final : public LocalBuildingCatalog {
public:
    using LocalBuildingCatalog::LocalBuildingCatalog;

    /// With the site's classification chooser, whose change is written to the site's row.
    BuildingDialogChoices GetChoices(const QString& name) override;
    /// For a guest or a subcontractor, whose changes the server refuses.
    bool IsReadOnly() const override;
    /// While the server holds drawings under the building, unless it lets this account delete such ones:
    /// such an account is first asked whether the folders go now or later.
    QString RefuseDeletion(const QString& name) override;

private:
    std::optional<std::vector<BuildingLevelChoice>> ChooseClassDepth(const QString& name, QWidget* button);
};

} // namespace kestrane
