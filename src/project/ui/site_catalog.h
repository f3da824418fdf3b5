/// What the project manager needs of the sites of the work folder: listing them, and adding, changing and
/// deleting one. Each answer that can fail gives the user's words for the failure, empty on success.
#pragma once

#include "server/site_row.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace kestrane {

class SiteServerData;

struct SiteRecord {
    QString name;
    /// How many leading levels of the classification the site leaves undivided, 1 to 5.
    int classDepth = 1;
    /// A `BarStandard`.
    int barStandard = 0;
    int shapeCodeSet = 0;
    /// The server's ID; 0 for a site of the work folder that was never on a server, or a new one.
    int id = 0;
    /// A site that is not live any more is kept, and the active-only filter hides it.
    bool live = true;
    /// On the server: the company that holds the site, whose workers see it; 0 where the program takes the
    /// user's company or the named workers'.
    int companyId = 0;
    /// On the server: the customer company, the workers and checkers of the site's slots, and its
    /// subcontractors, the partner accounts of its guest slots.
    int customerId = 0;
    std::array<int, 3> workIds{};
    std::array<int, 3> checkIds{};
    std::array<int, 3> subconIds{};
    /// The site's buildings stand in its classification, whose depth then stays.
    bool hasClassRows = false;
};

class SiteCatalog {
public:
    virtual ~SiteCatalog() = default;

    virtual std::vector<SiteRecord> ListSites() = 0;
    virtual QString AddSite(const SiteRecord& site) = 0;
    virtual QString UpdateSite(const QString& name, const SiteRecord& site) = 0;
    /// With its folder and all its buildings.
    virtual QString DeleteSite(const QString& name) = 0;
    /// Makes it the current site; the project manager closes after it.
    virtual QString OpenSite(const QString& name) = 0;
    virtual QString CurrentSite() const = 0;
    /// The site data of the project server; null for the sites of the work folder.
    virtual SiteServerData* ServerData() { return nullptr; }
    /// Reads the sites again, as after a restore, the current one kept.
    virtual void ReloadSites() {}
    /// Whether the user only opens the sites, and adds, changes and deletes none.
    virtual bool IsReadOnly() const { return false; }
};

inline constexpr int kMinClassDepth = 1;
/// Asked of an operator, who belongs to no company, for a site on the server.
inline constexpr QStringView kChooseSiteCompany =
    u"현장을 둘 회사를 선택하십시오. 그 회사의 작업자만 현장을 봅니다.";

/// The site as the project manager shows it.
SiteRecord ToSiteRecord(const SiteRow& site);
/// What the site dialog changes of a site row: all but its name and ID.
void ApplySiteRecord(SiteRow& row, const SiteRecord& site);

} // namespace kestrane
