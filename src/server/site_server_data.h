/// The site data of the program: who is logged in, how the program works (alone in local mode, or against
/// the project server), the sites the user may see and the current one, and the settings kept with them.
/// In local mode a site is a folder of the work folder marked by its `Project.dbf`.
#pragma once

#include "base/message_id.h"
#include "base/path_text.h"
#include "server/admin_rows.h"
#include "server/php_agent.h"
#include "server/server_hosts.h"
#include "server/site_row.h"
#include "server/worker_row.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace kestrane {

struct DrawingSelection;
struct DwgItem;

/// The server index of the command line that asks for working without the server.
inline constexpr int kLocalServerIndex = 100;
/// Work modes: whatever is a multiple of 100 works without the server.
inline constexpr int kLocalWorkMode = 100;
inline constexpr int kLoggedOutWorkMode = 3;

/// Uploads that a failed server check switched off until the program ends; still stored as on.
inline constexpr int kUploadSuspended = -999;
inline constexpr int kUploadRetrySeconds = 15;
/// The outdated flag's value when the server takes no program file as old as this one.
inline constexpr int kProgramOutdated = -999;
/// Bytes of an upload chunk per step of UPRate (10 = one megabyte).
inline constexpr qint64 kUploadRateStep = 1024 * 1024 / 10;

/// The settings file's values that the site data keeps; see `CAppCore::ReadSettings` for their keys.
/// Whether a deleted building's folders go with it or are left to be deleted by hand later.
enum class FolderRemoval { Now, Later };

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
    /// SvRetry: every so many seconds, saved floors that the server did not answer for are offered to it
    /// again; 0 leaves them to the upload manager.
    int uploadRetrySeconds = kUploadRetrySeconds;
    int sd60 = 0;
    int shCode = 0;
    int upRate = 10;
    int upMode = 0;
    int dnMode = 0;
    QString ostrelLay = QStringLiteral("Tvo");
    int ftpPasv = 0;
    /// The [DB] override of the current server's host; empty for the deployment's.
    QString serverHost;
    QString agentPage = QStringLiteral("/WkzDbAgent.php");
    /// The database that the server must hold (PDB).
    QString databaseName = QStringLiteral("kestrane");
    /// PEM certificates trusted for https:// besides the system's.
    QString caFile;
    int requestTimeoutMilliseconds = kDefaultHttpTimeoutMilliseconds;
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
    /// Which of the two servers the requests go to (0 or 1); `kLocalServerIndex` without one.
    int serverIndex = kLocalServerIndex;
    /// `kProgramOutdated` once the server check found the program file too old.
    int outdatedFlag = 0;
    /// This computer's key (`GetComputerKey`), which every login gives: a session that a program of this
    /// computer left behind does not hold the account against it. Empty: no session is known as this one's.
    QString computerKey;
    /// The accounts of the user's company (operators: all), read at login, without the guests.
    WorkerList workers;
    /// The firm's companies and teams, the company's guest accounts and customer companies, read at login
    /// (`LoadAdminLists`); each list changes only after the server has accepted the change.
    std::vector<CompanyRow> companies;
    TeamList teams;
    WorkerList guests;
    CustomerCompanyList customerCompanies;
    /// The company that the administration works on: the user's for all but operators, 0 for operators.
    int currentCompanyId = 0;
    /// The server lets this account delete a building that still holds drawings.
    bool forcedDeleteUser = false;
    /// The servers and keys of the program folder's settings.
    ServerDeployment deployment;
    /// The EXT of the user's company: `kAllShapeCodeSets` offers every shape-code set.
    qint64 companyExt = 0;
    static constexpr qint64 kAllShapeCodeSets = 1;

    bool IsLocalMode() const { return workMode % 100 == 0; }
    /// Working against the server: not local, and a guest or a loaded worker list.
    bool IsServerMode() const;
    bool IsReducedUser() const;
    bool IsSubcontractor() const;

    /// Reads the sites of the work folder and makes the last site current, when it is among them.
    bool LoadSites(int mode);
    void ClearLists();
    std::vector<SiteRow*> GetSites() const;
    /// Those the user may see; with the active-only filter, only live ones.
    std::vector<SiteRow*> GetVisibleSites() const;
    /// What the site selectors list: a subcontractor the sites that name him, a guest his one site, working
    /// alone the visible sites, anyone else the visible sites that are live.
    std::vector<SiteRow*> GetSelectorSites() const;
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
    /// A path of the site's folder as the store names it, relative to the site.
    QString GetSiteRelativePath(const SiteRow& site, const QString& path) const;

    /// Makes the site's folder and project file. Null, with the reason, for a name that cannot be a
    /// folder or that another site has.
    SiteRow* AddLocalSite(const NewSite& site, QString* error = nullptr);
    /// Writes the site's project file safely.
    bool SaveSite(const SiteRow& site) const;
    /// Deletes the site's folder with everything in it; only a folder of the work folder that holds a
    /// project file.
    bool DeleteLocalSite(SiteRow* site, QString* error = nullptr);

    /// The agent of the current server, addressed from the settings (`ConfigureAgent`).
    PhpAgent& Agent() { return agent_; }
    const PhpAgent& Agent() const { return agent_; }
    /// The text of `message`, a failure of a step that asked the server, with the server's reason beneath it
    /// when the latest request was refused or not answered.
    QString DescribeFailure(Message message) const;
    /// Makes the server of that index current (0 or 1) and addresses the agent to it; false for an index that
    /// names no server of the deployment and no [DB] override.
    bool SelectServer(int index);
    /// The current server's host: the settings' override, else the deployment's.
    QString GetServerHost() const;
    /// Whether the current server keeps its data only for a while.
    bool IsTemporaryServer() const;
    /// Whether the current server is the sibling product's, whose accounts the program does not change.
    bool IsSiblingServer() const;

    /// Addresses the agent from the settings' server host, agent page, database name and TLS settings.
    void ConfigureAgent();
    QUrl GetAgentPageUrl() const { return agent_.GetAgentPageUrl(); }

    /// Logs in on the current server with the typed password; nothing on success, else the message that
    /// says why. With `autoLogin` the server issues a login token for a saved login file (`loginToken`).
    /// With `takeOver` the account's session in use elsewhere ends instead of holding the account; one in use
    /// on this computer never holds it.
    std::optional<Message> LogIn(const QString& loginId, const QString& password, bool autoLogin = false,
                                 bool takeOver = false);
    /// The login of a saved login file's token.
    std::optional<Message> LogInWithToken(const QString& loginId, const QString& token, bool takeOver = false);
    /// The token of the last login with `autoLogin`; empty otherwise.
    const QString& LoginToken() const { return loginToken_; }

    /// Whether the server answers as ours; sets `outdatedFlag` when it takes no program file as old as
    /// this one. Always true without a server.
    bool CheckServer();
    /// The login (1) is recorded by the login request itself; a logout (0) records LOGOUT_TIME and ends
    /// the session. Nothing without a server.
    void RecordLogin(int login);
    /// The shape-code sets offered, by code from 0: all of them working alone or for a company with every
    /// set ("All Shape"), else only set 0.
    QStringList FillShapeCodeSetNames(const QStringList& allNames) const;
    /// Reads the user's own row and the accounts of the company again.
    bool ReloadUserData();
    // The firm's lists.

    /// Reads the companies, teams, guests and customer companies that the user may read.
    bool LoadAdminLists();
    /// True for an operator, or when the user's kind is one of the arguments that are not 0.
    bool UserKindIs(int a, int b = 0, int c = 0) const;
    /// False for a confined team member or leader.
    bool CanEdit() const;
    /// False for a worker named in a work or check slot of a site he may see, a guest whose site exists and
    /// a subcontractor named in a site's slots.
    bool CanDeleteAccount(const WorkerRow& worker) const;
    /// The sites of the company (the current one for 0; all sites when that is 0 too).
    int CountSites(int companyId) const;
    /// The company that a site belongs to on the server, so that the workers it names see it: the site's
    /// own, else the user's, else (for an operator, who has none) that of the workers, checkers and team it
    /// names. Nothing when those are of another company or of two.
    std::optional<int> ChooseSiteCompany(const SiteRow& site) const;
    /// The company of the worker that a site's slot names, or of the team that a negative ID names; 0 for
    /// none.
    int GetSlotCompany(int slotId) const;
    /// The company's worker accounts (`IsWorkerAccount`), with 0 as for `CountSites`.
    int CountWorkers(int companyId) const;
    /// The quota less the usage, to the nearest megabyte; 0 beyond the quota or for no company.
    int GetFreeMB(int companyId) const;
    /// USE_MB / 100 in whole megabytes. With `measure` the server measures the company's folder first and
    /// the figure is stored; a failed measurement keeps the stored figure and sets `measurementFailed`.
    int GetUsedMB(int companyId, bool measure, bool* measurementFailed = nullptr);
    /// The list label of an account's kind: with the team's name for members and leaders, and for an
    /// operator's view of a manager with the company's name. A whole list looks its teams up in `teams`.
    QString GetWorkerKindText(const WorkerRow& worker, const TeamIndex* teams = nullptr) const;
    const CompanyRow* FindCompany(int companyId) const;

    // The drawings of the register.

    /// The site's drawings (`LoadSiteDrawings`) and those of a stage or of the site tree's selection.
    std::vector<DwgItem> drawings;
    std::vector<DwgItem> stageDrawings;
    /// Which rows `LoadDrawings` reads: delivered ones, every state, or those from the confirmation on.
    enum DrawingMode : int { kDeliveredDrawings = 1, kAllDrawings = -3, kConfirmedOnDrawings = -5 };
    /// Called every `kDrawingProgressStep` rows read.
    using DrawingProgress = std::function<void(int rows, int total)>;
    static constexpr int kDrawingProgressStep = 100;
    /// Appends the site's drawings of the mode with their size totals, and with `withRebarRows` their bar
    /// rows, by ID (descending unless `ascending`). False when the server did not answer.
    bool LoadDrawings(int siteId, int mode, bool withRebarRows, std::vector<DwgItem>& out,
                      bool ascending = false, const DrawingProgress& progress = {}) const;
    /// Reads the drawing list of the site (-1 the current one) unless it is loaded; with `force` always.
    bool LoadSiteDrawings(int siteId = -1, bool force = false, bool ascending = false);
    /// Empties the drawing list and forgets that it was loaded.
    void InvalidateDrawings();
    bool AreDrawingsLoaded() const { return drawingsLoaded_; }
    /// The loaded drawings whose state is one of `states`, in list order; the count appended.
    int SelectDrawingsByState(std::vector<const DwgItem*>& out, std::initializer_list<int> states) const;
    /// The drawing list of the current site in place of what it held: the drawings of the place that the
    /// site tree shows.
    bool LoadDrawingsOfSelection(const DrawingSelection& selection);
    /// The stage list: the current site's drawings of that state.
    bool LoadStageDrawings(int state);
    /// The building keys of the site that begin with the mask, each with its floors in order.
    struct ClassHead {
        QString key;
        std::vector<int> floors;
    };
    bool LoadClassHeads(const SiteRow& site, const QString& depthMask, std::vector<ClassHead>& out) const;
    /// The names of levels 1 to 4 that a key stands for, as deep as the site divides them, joined by "\";
    /// trailing separators removed.
    QString GetClassPathText(const SiteRow& site, const QString& key) const;

    /// The chunk size of uploads from UPRate.
    qint64 UpdateUploadRate();

    /// Told the bytes sent after each chunk; false stops the upload.
    using UploadProgress = std::function<bool(qint64 sent, qint64 total)>;
    /// Uploads a local file to a path of the site on the server, in chunks, reporting the bytes
    /// sent; the stored size (above 0) on success, 0 on failure or when the progress stopped it.
    qint64 UploadFile(int siteId, const QString& localPath, const QString& serverPath,
                      const UploadProgress& progress = {});
    /// Downloads a file of the site on the server under a temporary name, then renames it to `localPath`; the
    /// size (above 0) on success, 0 on failure.
    qint64 DownloadFile(int siteId, const QString& serverPath, const QString& localPath);
    /// Empties `folder`, unpacks the ZIP into it and waits briefly for the named file; true when it is there.
    static bool UnzipAndWait(const QString& zipPath, const QString& folder, const QString& fileName);

    // The classification folders of a site on the server: each a classification row of the site, a level name
    // at its position, a folder of the site's store and one here.

    /// The local folder of a classification code: "[p]name" for each level that the code reaches.
    QString GetItemFolderPath(const SiteRow& site, const QString& code, bool create = false) const;
    /// The server's drawings under the code; nothing when the server did not answer.
    std::optional<qint64> CountClassDrawings(const SiteRow& site, const QString& code) const;
    /// A new folder named `name` below `parentCode`: the level name takes the next free position unless the
    /// level has the name already. The new code, or the message that says why not.
    std::variant<QString, Message> AddFolder(SiteRow& site, const QString& parentCode, const QString& name);
    /// The folder of `code` takes the name, on the server and here. Message 3 for a sibling's name in any
    /// letter case.
    std::optional<Message> RenameFolder(SiteRow& site, const QString& code, const QString& name);
    /// The in-use check before a building or folder is deleted: false while the server holds drawings under
    /// the code, unless the server lets this account delete such ones. A server that does not answer leaves
    /// the check to the deletion itself, which the server refuses in the same case.
    bool CanDeleteBuilding(const SiteRow& site, const QString& code) const;
    /// The folder of `code` with all below it, after the server's in-use check (message 78).
    std::optional<Message> DeleteFolder(SiteRow& site, const QString& code);
    /// The names of the children of a code, as the tree shows them.
    QStringList GetChildNames(const SiteRow& site, const QString& code) const;

    static constexpr QStringView kProjectFileTag = u"KESTRANE_PROJECT";
    static constexpr int kProjectFileVersion = 1;

private:
    std::optional<SiteRow> ReadProjectFile(const QString& path) const;
    void SortSites();
    std::optional<Message> AcceptLogin(const AgentReply& reply);
    bool LoadServerSites();

    PhpAgent agent_;
    QString loginToken_;
    qint64 uploadChunk_ = 10 * kUploadRateStep;

    bool drawingsLoaded_ = false;
    std::vector<std::unique_ptr<SiteRow>> sites_;
    SiteRow* current_ = nullptr;
};

/// "KS", "BS", "ASTM", "JIS", "TCVN" for 0 to 4; empty otherwise.
QString GetBarStandardName(int code);

} // namespace kestrane
