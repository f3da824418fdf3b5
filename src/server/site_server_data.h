/// The site data of the program: who is logged in, how the program works (alone in local mode, or against
/// the project server), the sites the user may see and the current one, and the settings kept with them.
/// In local mode a site is a folder of the work folder marked by its `Project.dbf`.
#pragma once

#include "base/path_text.h"
#include "server/site_row.h"

#include <memory>
#include <optional>

namespace kestrane {

/// The server index of the command line that asks for working without the server.
inline constexpr int kLocalServerIndex = 100;
/// Work modes: whatever is a multiple of 100 works without the server.
inline constexpr int kLocalWorkMode = 100;
inline constexpr int kLoggedOutWorkMode = 3;

/// Uploads that a failed server check switched off until the program ends; still stored as on.
inline constexpr int kUploadSuspended = -999;

/// The user kinds that see only part of the program.
enum class UserKind : int { Member = 0, Leader = 1, Manager = 2, Supervisor = 3, Admin = 4, Guest = 5, Subcontractor = 6 };

struct WorkerRow {
    int id = 0;
    int kind = 0;
    int siteId = 0;
    /// Three digits, each a permission.
    QString permission = QStringLiteral("000");
    QString name;
    QString loginId;
};

/// The settings file's values that the site data keeps; see `CAppCore::ReadSettings` for their keys.
struct SiteSettings {
    QString workFolder;
    QString lastSite;
    QString lastClassPath;
    int lastClassNumber = 0;
    bool activeOnly = false;
    QString cadApp;
    int autoRef = 1;
    int svUpload = 1;
    int svThread = 0;
    int sd60 = 0;
    int shCode = 0;
    int upRate = 10;
    int upMode = 0;
    int dnMode = 0;
    QString ostrelLay = QStringLiteral("Tvo");
    int ftpPasv = 0;
    QString serverHost;
    QString agentPage = QStringLiteral("/WkzDbAgent.php");
    /// 0 where the system has no such class.
    int windowsVersion = 0;
};

/// What a new local site is made with.
struct NewSite {
    QString name;
    int classHead = 1;
    int rebarCode = 0;
    int shapeCode = 0;
};

class SiteServerData {
public:
    SiteServerData();
    ~SiteServerData();
    SiteServerData(const SiteServerData&) = delete;
    SiteServerData& operator=(const SiteServerData&) = delete;

    SiteSettings settings;
    WorkerRow user;
    bool loggedIn = false;
    int workMode = kLoggedOutWorkMode;

    bool IsLocalMode() const { return workMode % 100 == 0; }
    /// This program speaks to no server yet: every mode but local is refused at login.
    bool IsServerMode() const { return false; }
    bool IsReducedUser() const;
    bool IsSubcontractor() const;

    /// Reads the sites of the work folder and makes the last site current, when it is among them.
    bool LoadSites(int mode);
    void ClearLists();
    std::vector<SiteRow*> GetSites() const;
    /// Those the user may see; with the active-only filter, only live ones.
    std::vector<SiteRow*> GetVisibleSites() const;
    SiteRow* GetCurrentSite(bool reload = false);
    const SiteRow* GetCurrentSite() const { return current_; }
    /// Null makes none current; false for a site not of the list.
    bool SetCurrentSite(SiteRow* site);
    SiteRow* FindSite(int id) const;
    SiteRow* FindSiteByName(const QString& name) const;
    int GetCurrentSiteBarStandard() const;

    /// The site's folder in the work folder.
    QString GetSiteFolder(const SiteRow& site) const;
    QString GetProjectFilePath(const SiteRow& site) const;

    /// Makes the site's folder and project file. Null, with the reason, for a name that cannot be a
    /// folder or that another site has.
    SiteRow* AddLocalSite(const NewSite& site, QString* error = nullptr);
    /// Writes the site's project file safely.
    bool SaveSite(const SiteRow& site) const;
    /// Deletes the site's folder with everything in it; only a folder of the work folder that holds a
    /// project file.
    bool DeleteLocalSite(SiteRow* site, QString* error = nullptr);

    /// The server's answer; always true without a server.
    bool CheckServer() { return IsLocalMode(); }
    /// Records a login (1) or logout (0) on the server; nothing without one.
    void RecordLogin(int) {}

    static constexpr QStringView kProjectFileTag = u"KESTRANE_PROJECT";
    static constexpr int kProjectFileVersion = 1;

private:
    std::optional<SiteRow> ReadProjectFile(const QString& path) const;
    void SortSites();

    std::vector<std::unique_ptr<SiteRow>> sites_;
    SiteRow* current_ = nullptr;
};

/// "KS", "BS", "ASTM", "JIS", "TCVN" for 0 to 4; empty otherwise.
QString GetBarStandardName(int code);

} // namespace kestrane
