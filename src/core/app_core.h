/// The one core object of the main program: the open site and its buildings, the link to the drawing host,
/// the drawing environment and bar table, the registry of modeless windows, and the settings file.
/// Every part of the program reaches it through `theCore`.
#pragma once

#include "cadlink/cad_link.h"
#include "core/commands.h"
#include "core/core_windows.h"
#include "core/tool_settings.h"
#include "model/building_record.h"
#include "model/model_services.h"
#include "model/project_object.h"
#include "platform/prompts.h"
#include "records/ent_text.h"
#include "rebar/bar_context.h"
#include "server/keep_alive.h"
#include "server/site_server_data.h"
#include "server/upload_marker.h"
#include "settings/drawing/drawing_environment.h"
#include "widgets/application_services.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace kestrane {

class KtGLPart;
class KtGLView;
class MemberEditor;
class ModelParts;
class UcEntList;

/// How the program was started: the `$` token of its command line.
enum class RunMode : int {
    /// A core that only reads or writes settings, with no drawing environment.
    Temporary = -1,
    StandAlone = 1,
    FromPlugin = 2,
};

/// Where a modeless window is shown.
enum class Placement : int {
    InProgram = 0,
    OverCad = 1,
    InCommandWindow = 2,
};

/// How `CloseModelessDialog` closes: below `Park` it destroys, from it on it hides and keeps the window.
/// With a remainder of `BringCadForward` the host comes to the front afterwards.
inline constexpr int kCloseAndPark = 100;
inline constexpr int kBringCadForward = 1;

/// The CAD programs the plug-in knows, as the settings file stores them.
enum class CadKind : int { AutoCad = 0, GstarCad = 1, ZwCad = 2, Cadian = 3, BricsCad = 4 };

/// What the settings file keeps beside the site data's values.
struct CoreSettings {
    CadKind cadKind = CadKind::AutoCad;
    /// Design standards offered besides KS: bit 1 BS, 2 ASTM, 4 JIS, 8 TCVN.
    int offeredStandards = 0;
    int functionKey1 = 0;
    int functionKey2 = 0;
    int updateSwitch = 1;
};

/// The launcher of the drawing host's side, from the program folder, with its one argument.
/// A building of a site as the upload list offers it.
struct SiteBuilding {
    QString name;
    QString classText;
    QString folder;
};

struct LauncherCommand {
    QString program;
    QStringList arguments;
};

class CAppCore final : public ApplicationServices, public ModelServices {
public:
    CAppCore(RunMode runMode, int serverIndex);
    ~CAppCore() override;
    CAppCore(const CAppCore&) = delete;
    CAppCore& operator=(const CAppCore&) = delete;

    ProjectObject project;
    SiteServerData siteData;
    CoreSettings settings;
    WorkspaceHooks workspace;
    /// The screen's pixels per inch as a percentage of 96.
    int screenScale = 100;
    /// The background of the command window, list pages and previews.
    static constexpr unsigned kPanelColor = 0xABABAB;

    int GetServerIndex() const { return serverIndex_; }
    bool IsStandAlone() const { return runMode_ == RunMode::StandAlone; }
    bool IsNotPluginStarted() const { return runMode_ != RunMode::FromPlugin; }
    UcCadLink& GetLink() { return link_; }
    BarContext& GetBars() { return bars_; }
    /// Null for a temporary core.
    DrawingEnvironment* GetDrawingEnvironment() { return environment_.get(); }

    /// Operators always; others while their company exists and has fewer than ten teams.
    bool CanAddTeam() const;
    /// Operators always; others while their company exists and allows more worker accounts (USR_NUM 0 for
    /// no limit).
    bool CanAddWorker() const;

    /// After a successful login. False when the program must stop.
    bool Initialize(QWidget* parent);
    /// Sends the keep-alive of the server session every period, from one period on; a running one stops
    /// first.
    KeepAlive* StartKeepAlive(int periodMilliseconds = kKeepAlivePeriodMilliseconds);
    /// Stops the keep-alive and drops an answer still under way; nothing when none runs.
    void StopKeepAlive();
    KeepAlive* GetKeepAlive() const { return keepAlive_.get(); }
    /// The error box of a file that the program needs and cannot read.
    void ReportUnreadableFile(const QString& path, QWidget* owner = nullptr) const;

    // Folders.

    QString GetProgramPath() const { return programFolder_; }
    QString GetSupportPath() const;
    /// The image folder, or a file in it.
    QString GetImagePath(const QString& file = {}) const;
    QString MakeProgramPath(const QString& file) const;
    /// The program that a function key starts beside this one.
    QString GetSiblingProgramPath() const;
    void SetSettingsFolder(const QString& folder) { settingsFolder_ = folder; }
    /// Where the program's own files are looked for; the program file's folder unless set.
    void SetProgramFolder(const QString& folder) { programFolder_ = folder; }

    // The settings file.

    /// The user's settings file; in the user's config folder until another settings folder is set.
    QString GetSettingsFilePath() const;
    /// The settings folder, the settings, and a work folder that exists.
    bool PrepareSettings();
    /// False, and nothing changed, when the file cannot be read. `allDbSections` also takes a parked
    /// server address.
    bool ReadSettings(bool allDbSections = false);
    /// Keeps a server address written into the file by hand. False when the file cannot be written.
    bool WriteSettings() const;
    /// The update switch of the copy beside the program; untouched when there is none.
    void ReadProgramFolderSettings(int& updateSwitch) const;
    /// The outside programs' places that the copy beside the program names; empty ones when none.
    ToolSettings ReadToolSettings() const;
    /// The servers and keys that the copy beside the program names, with the servers of the user's own copy in
    /// the places they take; none when there is none.
    ServerDeployment ReadDeployment() const;
    /// Keeps the server that the user added or changed in the login window in place `index` of the user's
    /// settings; an unset one removes the user's own. False when the file cannot be written.
    bool WriteOwnServer(int index, const ServerHost& server);
    /// 0 without a work folder; else 1, after telling the user when it lies on no local disk.
    int CheckWorkFolderDrive() const;
    bool IsStandardEnabled(int standard) const;
    void SetStandardEnabled(int standard, bool on);

    // Windows.

    /// The window that modeless dialogs take as their parent.
    QWidget* GetDialogParent() const;
    void SetMainWindow(QWidget* window) { mainWindow_ = window; }
    CommandWindow* GetCommandWindow() const { return commandWindow_.get(); }
    void SetCommandWindow(std::unique_ptr<CommandWindow> window);
    /// Remembers the classification, writes the settings and destroys the window.
    void CloseCommandWindow();
    void EnableCommandWindow(bool enable);
    /// Shows the floor in the command window, as an editor opened on it does.
    void SetCommandWindowFloor(int floor);
    /// Shows `text` after the delay, when the current step has ended; "$^$" in front asks for the
    /// information icon.
    void PostDeferredMessage(const QString& text, int delayMs = 100);
    /// Runs the numbered command after the delay as the user's choice runs it, through the dispatcher: its
    /// needs are checked, and it runs in the host's command context when it needs that. Nothing runs when
    /// `target`, the window that asked and the command's parent, has gone first.
    void PostCadRequestLater(QWidget* target, int command, int param, int delayMs);
    /// The re-arm of a command that adds one member after another: after the delay, `step` becomes the
    /// host command's armed step (`UcCadLink::DeferCommand`), so that Enter in the host runs it again, and
    /// the host takes the keyboard back. It never runs by itself, and nothing is armed when `owner`, the
    /// page that re-arms, has gone first.
    void PostCadRequestEndLater(QObject* owner, std::function<void()> step, int delayMs = kRearmDelayMs);
    static constexpr int kRearmDelayMs = 200;
    /// Whether a step that the core posted for later (a message, a command, a re-arm, the drawing's relink)
    /// has yet to run, so that whoever waits for the program to come to rest knows it has not.
    bool HasDeferredSteps() const { return deferredSteps_ > 0; }
    /// The dispatcher, which the shell installs; without one a posted command runs nowhere.
    void SetCommandRunner(std::function<void(const CommandCall&)> runner)
    {
        commandRunner_ = std::move(runner);
    }

    // The registry of modeless windows; ids stored negative are suspended.

    void RegisterModeless(QWidget* window, int id);
    void UnregisterModeless(int id);
    int FindModelessIndex(int id) const;
    QWidget* FindModelessDialog(int id) const;
    int CountActiveModeless() const;
    void SetModelessSuspended(int id);
    bool IsModelessSuspended(int id) const;
    /// Newest first; 0 destroys all.
    void DestroyModelessDialogs(int id);
    bool ParkModeless(QWidget* window, int id) override;
    QWidget* FindParkedModeless(int id) override;
    void DestroyParkedDialogs();
    /// Registers and shows the window, one per id: a second one of an open id is deleted and the open one
    /// answered. Null when it needs the host and the host does not answer.
    QWidget* OpenModelessDialog(QWidget* dialog, int id, Placement placement, bool show = true,
                                QWidget* owner = nullptr);
    void CloseModelessDialog(int id, int how = 0);
    /// A tool window is open, or the command window or the workspace is disabled.
    bool IsUiBlocked() const;

    // The member editors.

    QWidget* GetActiveMemberWindow() const;
    /// Drops the open site's buildings, closing first the member manager and the member editors, which
    /// work on one of them.
    void ClearBuildings();
    /// While `owner` lives, the entities double-clicked in the drawing go to `receiver` instead of opening
    /// their members; a null owner gives them back.
    void SetDoubleClickReceiver(QObject* owner, std::function<void(const UcEntList&)> receiver);
    /// False when no receiver took them.
    bool OfferDoubleClick(const UcEntList& picked);
    int GetEditingMode() const;
    bool IsEditing() const { return GetEditingMode() != 0; }
    UcPoint GetEditorBasePoint() const;
    void EnableActiveEditor(bool enable);
    /// Passes a dialog's notice to the open member editor.
    void NotifyActiveEditor(int value);
    /// The open member window of the current editing mode; null without one.
    MemberEditor* FindActiveEditor() const;
    void RefreshActiveEditor(int flag);
    void RefreshMemberManager();
    /// The one 3-D model view of the program: null until a window shows it, and again once that window
    /// has gone.
    KtGLView* GetModelView() const;
    void SetModelView(KtGLView* view);
    /// Builds the model view again after the model changed: it shows the current floor's members as they
    /// are now, fitted to the view. Nothing while there is none.
    void RefreshModelView();
    /// Draws it again as it stands; nothing while there is none.
    void InvalidateModelView();
    /// The workspace's page in view refreshed (`WorkspaceHooks`); nothing without a workspace.
    void RefreshWorkspace(bool reset);
    /// Makes the workspace show a tab or its empty page; nothing without a workspace.
    void ShowWorkspacePage(int page, int option);
    /// The member's body in the model view built again from its `Build3D(which)`, or with `preview` its
    /// highlight beside the body. Null while there is no view.
    KtGLPart* Update3DPart(const QoObject& member, int which = QoObject::kWholeSolid, bool preview = false);
    /// Shows or hides the member's part of a slot (`kBodySlot`, `kPreviewSlot`), or all of them.
    void SetVisible3D(const QoObject& member, std::optional<int> slot, bool visible);
    /// 1 draws the member's body as selected, 0 plain.
    void SetPartsState(const QoObject& member, int state);
    void Remove3DParts(const QoObject& member);
    ModelParts& GetModelParts() { return *modelParts_; }
    /// The upload list takes the item of a marker just written.
    void AddUploadFile(const QString& markerPath);
    /// The upload list reads the markers on disk again.
    void RefreshUploadList();

    // Sites, buildings and floors.

    /// Works without the server: server index 100. False when the work folder cannot be had.
    bool LoginLocal();
    /// After a login on the server of that index: the sites the user may see, and the last one opened
    /// again. False when the work folder cannot be had.
    bool LoginServer(int serverIndex);
    /// Makes the site current and lists its buildings; the last building and floor of the site become
    /// current again. False for none.
    bool OpenSite(SiteRow* site);
    /// Loads a building that is not loaded yet. False when its file cannot be read, which the user is told.
    bool SelectBuilding(BuildingObject* building);
    /// Loads the floor's file when needed. False for a floor the building lacks, or an unreadable file.
    bool SelectFloor(int floor);
    /// The folder of a building key below the site folder: "[p]name" for each of the four levels.
    QString GetBuildingFolder(const SiteRow& site, const QString& key) const;

    /// Every `Building.dbf` below the site folder becomes a building, unless the site lists its rows.
    /// Folders that cannot be one are named to the user once.
    void BuildBuildingListFromFolders(SiteRow& site);
    // The site's buildings on the project server.

    /// The BUILDING row, the building's classification and floor rows, the site's level names and the
    /// building's file; the building takes the server's ID.
    bool RegisterBuildingOnServer(SiteRow& site, BuildingObject& building,
                                  const BuildingFloorSchedule& schedule);
    bool UploadBuildingFile(const SiteRow& site, const BuildingObject& building);
    /// The building's file from the server where this computer has none yet.
    bool FetchBuildingFile(const SiteRow& site, const QString& key);
    /// The building's rows take its new key, and its folder in the store its new name.
    bool MoveBuildingOnServer(const SiteRow& site, const BuildingObject& building, const QString& oldKey,
                              const QString& oldFolder);
    /// After the server's in-use check, which only the server's forced-delete accounts skip (`force`);
    /// message 78 while it holds drawings under the building. A forced deletion leaves the store's folder
    /// unless `foldersNow`.
    std::optional<Message> DeleteBuildingOnServer(const SiteRow& site, const BuildingObject& building,
                                                  bool force = false, bool foldersNow = true);

    /// After a classification folder took a new name: each building's folder as its key names it now.
    void RefreshBuildingFolders();
    /// The command window shows the current building again, as after its file was replaced.
    void RefreshCommandPalette();
    /// A building for each building row of the site, loaded from its folder where its file is there.
    void AddBuildingsOfRows(const SiteRow& site);
    /// Null, with the folder in `skipped`, when the path does not have four level folders "[n]name".
    BuildingObject* CreateBuildingFromPath(SiteRow& site, const QString& path, QString* skipped = nullptr);
    /// Mode 0 adds it as it stands, 100 loads or else saves it, any other saves it.
    BuildingObject* AddBuildingFromRecord(const BuildingRecord& record, int mode);
    /// A new building of the current site with default settings. Null, with the reason, when its level
    /// names cannot be folders or it exists.
    BuildingObject* CreateBuilding(BuildingRecord record, QString* error = nullptr);
    /// Applies a changed record: a new name moves the building's whole folder. 0 unless it is current.
    FileResult ApplyBuildingRecord(const BuildingRecord& record);
    bool MoveBuildingFiles(BuildingObject& building, const QString& newKey);
    /// Removes the building with its folder; on the server too, where `refused` says why it was not. A
    /// forced-delete account may leave the folders for later.
    bool DeleteBuilding(BuildingObject* building, std::optional<Message>* refused = nullptr,
                        FolderRemoval folders = FolderRemoval::Now);

    // Exchange of building and floor files.

    bool ImportBuildingDb(QWidget* caller);
    bool ExportBuildingZip(QWidget* caller);
    bool ImportBuildingZip(QWidget* caller);
    bool ImportFloorDb(QWidget* caller);
    /// Keeps a copy of the floor's file, or with 0 of the building's, in the drawing.
    bool LinkDrawingToFloor(int floor);
    /// Takes the drawing's copy back, only after it reads.
    bool LoadDbFromDrawing(int floor);
    void ImportBuildingDbFromDrawing(QWidget* caller);
    /// Drops the rebar objects of every floor of every building.
    bool ClearAllRebarObjects();

    // The site's info file.

    /// Mode -999 deletes the file; mode 0 leaves it when its shape set is current; 100 leaves out the
    /// project's values; `kWriteSiteInfoAlways` writes it whole.
    bool WriteSiteInfo(const SiteRow* site, int mode);
    static constexpr int kWriteSiteInfoAlways = 1;
    bool ReadSiteInfo(SiteRow* site);
    /// After the site's shape set or depth changed: the file takes them and keeps its other values.
    bool UpdateSiteInfo(const SiteRow& site);
    bool ReadProjectInfo();
    /// -1 when the folder has no file.
    int ReadInfoShapeCode(const QString& folder) const;
    /// The current building's server id when written, else 0.
    int WriteBuildingKeyFile() const;
    /// The building option value and first-upload flag that the info file keeps for the project.
    int buildingOption = 0;
    int firstUploadDone = 0;

    // Names of the current building, with the defaults when none is open.

    QString GetFloorName(int floor, bool full) const;
    QStringList GetFloorNames(bool withRoof) const;
    int GetFloorNumber(QStringView name) const;
    QString FormatFloorListText(const QString& list, bool fullNames) const;
    QString NormalizeFloorListText(const QString& list) const { return FormatFloorListText(list, false); }
    QString GetTagStyleBitmap(int style) const;
    QString GetCommandNameText(int command) const;
    QString GetCadExeName() const;
    /// False, and the kind left, for a name of no host the plug-in knows.
    bool SetCadKindFromName(QStringView name);
    /// Binds the link, and on success takes the host's kind from the name that its plug-in reports, which
    /// then outranks the settings file's.
    bool BindCadLink(EndpointToken cadMainWnd, BindMode mode);
    /// The file name of the drawing host's program, as the settings name it.
    QString GetHostProgramName() const;
    /// The main window of a running host that shows a drawing, with `needPalette` only one that holds the
    /// plug-in's palette pane; None when there is none.
    EndpointToken FindCadMainWindow(bool needPalette) const;

    // Updates from the server's patch folder.

    /// "patch" in the user's data folder: the list, the unpacked files and their installer.
    QString GetPatchFolder() const;
    /// A file of the server's patch folder by its name, or an address as it stands.
    QUrl GetPatchAddress(const QString& fileOrAddress);
    /// Action 0 installs, 1 only checks, 2 checks with a fresh list; request 0 is the automatic update, 1 a
    /// request, 2 one that also replaces the plug-in, 100 more a roll-back. 1 or 2 when an installer was
    /// started (2 with the plug-in), 0 when nothing was to do, below 0 when it failed: -9 for a list that its
    /// signature does not verify, -10 for one older than the program or plug-in installed.
    int RunUpdate(const QString& programPath, int action, int request, EndpointToken cadWindow);
    /// Before the login: 1 or 2 when an update was started and the program must end, else 0.
    int CheckUpdateAtStart(const QString& programPath, EndpointToken cadWindow);
    /// After asking (request 0 or 100), the update with the plug-in, or the roll-back.
    int UpdateOnRequest(int request, QWidget* parent = nullptr);
    /// After the login: 0, having told the user, when the plug-in is older than the update list says.
    int CheckPluginVersion(QWidget* parent = nullptr);
    /// Downloads under a temporary name, then renames; false when nothing came.
    bool DownloadFile(const QUrl& address, const QString& path);
    LauncherCommand MakeLauncherCommand(const QString& argument) const;
    bool StartLauncher(const QString& argument) const;
    /// "#<window>_qtv " in the private folder, which tells the host's side where the program comes back;
    /// nothing for our host (kind 1), when skipped or without a window.
    bool WriteRestartMarker(EndpointToken cadWindow, bool skip);
    /// The launcher installs the plug-in into the running host; without one the user is told.
    void InstallPlugin(QWidget* parent);
    /// This user's running hosts that show a drawing.
    int CountOpenCadInstances() const;
    /// The hosts of this user with a window on this desktop, drawing or not.
    int CountHostsWithWindow() const;

    // ApplicationServices
    QWidget* MainWindow() override;
    QString CfgFilePath(const QString& name) override;
    QPixmap LoadPicture(const QString& name) override;
    /// The mark drawn at the top left of the administration's pages, read once; null when it is missing.
    const QPixmap& GetPagePicture();
    QColor PanelColor() override;
    bool IsInCadContext() override;
    void RequestCadContext(std::function<void()> step) override;
    /// The host's frame when `window` stands over the host, lies in the palette docked into the host's pane,
    /// or is a box kept in front of the host's window.
    std::optional<QRect> CadWindowAround(const QWidget* window) override;
    qint64 CadNativeWindow() override;
    /// Ties a window placed over the drawing host to the host's window.
    void KeepInFrontOfCad(QWidget& window);
    void EnableCadWindow() override;
    void OpenModeless(QWidget* window, int id) override;
    void CloseModeless(int id) override;
    void SetOpenOptionSheet(COptionMainDlg* sheet) override;

    // ModelServices
    void AfterBuildingSaved(BuildingObject& building) override;
    void AfterFloorSaved(FloorObject& floor) override;
    void BeforeFloorLoaded(BuildingObject& building, int floor) override;
    /// Sends the floor's file to the site's store and writes its FLOOR row.
    bool UploadFloorFile(const SiteRow& site, BuildingObject& building, int floor);
    /// The buildings of a site in its order, its rows read again when they are old.
    std::vector<SiteBuilding> ListSiteBuildings(SiteRow& site);
    /// The building's file and those of its floors that exist.
    std::vector<UploadItem> ListBuildingUploadItems(const SiteRow& site, const SiteBuilding& building);
    /// How the upload of an item ended: `StoreLater` where another worker's later save of the floor went up
    /// after this one was marked, which it must not replace; `NotAllowed` for a guest or a subcontractor,
    /// whose files the server never takes.
    enum class ItemUpload { Done, Failed, StoreLater, NotAllowed };
    /// Sends the file of the item, the building file as the user's copy whatever its age, a floor's only
    /// when the site lists the floor and the store holds no later save of it; its marker goes on success.
    ItemUpload UploadItemToServer(const UploadItem& item);
    /// Shows the message over the program's windows, or keeps it while they are not up yet.
    void ShowOverProgram(MessagePrompt message);
    /// Keeps the messages over the program's windows until `ShowHeldMessages`, as while the login opens the
    /// last floor before the windows are made.
    void HoldMessages();
    /// Shows the messages kept since `HoldMessages`, over the program's windows, and keeps no more.
    void ShowHeldMessages();
    /// Tells the user that a floor's save that waited did not go up, as another worker saved the floor later,
    /// and that the next read of the floor keeps it beside that worker's.
    void SayFloorLaterOnServer(int floor);
    /// Tells the user that the floor was saved here only, and why; a floor that did not reach the server
    /// waits to go up once it answers again.
    void SayFloorKeptHere(const UploadItem& item, bool uploadTried);
    /// Tells the user where a save made here alone was kept: one that the store's later file of the floor
    /// replaced, one of the user's that another login's read set aside, or another account's, named by its
    /// login, which the store's file, if any, replaced.
    void SayFloorSaveKept(int floor, const QString& keptPath, const QString& owner, bool storeFloorRead);
    /// While floors wait for a server that did not answer, offers them to it again every so often (the
    /// setting "SvRetry") and sends them once it answers.
    void RetryWaitingUploads();

    /// Keeps the current building and floor as the settings' last classification.
    void RememberClassification();

private:
    /// Installs the package at the address if it is signed and its SHA-256 is the one the list gives.
    int InstallPackage(const QUrl& address, const QByteArray& sha256, const QString& patchFolder,
                       bool withPlugin, EndpointToken cadWindow);
    /// The launcher unloads the plug-in where the host is of another kind; false when hosts stay open
    /// and the user gives up.
    bool UnloadPluginForUpdate(EndpointToken cadWindow);
    void StartInstaller(const QString& installer);
    void EndSiblingPrograms();
    bool BelongsToCad(const QWidget* window);
    bool MakeCurrent(BuildingObject* building);
    void RefreshAfterBuildingsChanged();
    QString GetInfoFilePath(const SiteRow& site) const;

    RunMode runMode_;
    int serverIndex_;
    QString programFolder_;
    QString settingsFolder_;
    BarContext bars_;
    SettingsContext settingsContext_;
    std::unique_ptr<DrawingEnvironment> environment_;
    DrawingEnvironment* previousEnvironment_ = nullptr;
    TextMeasurer previousMeasurer_;
    UcCadLink link_;
    QPointer<QWidget> mainWindow_;
    std::unique_ptr<CommandWindow> commandWindow_;
    std::unique_ptr<KeepAlive> keepAlive_;
    /// The saved floors that did not reach the server.
    std::vector<UploadItem> waitingUploads_;
    std::vector<MessagePrompt> heldMessages_;
    bool holdingMessages_ = false;
    QPointer<QObject> openSettingsWindow_;
    std::vector<QPointer<QWidget>> registry_;
    std::vector<int> registryIds_;
    std::vector<QPointer<QWidget>> parked_;
    std::vector<int> parkedIds_;
    QPointer<QWidget> cadOwner_;
    /// The kind that the bound host reported.
    std::optional<CadKind> hostKind_;
    QPointer<QObject> doubleClickOwner_;
    std::unique_ptr<ModelParts> modelParts_;
    std::function<void(const UcEntList&)> doubleClickReceiver_;
    std::function<void(const CommandCall&)> commandRunner_;
    ProjectObject* previousProject_ = nullptr;
    ApplicationServices* previousServices_ = nullptr;
    ModelServices* previousModelServices_ = nullptr;
    QPixmap pagePicture_;
    bool pagePictureRead_ = false;
    /// Runs `step` after the delay, counted among the deferred steps until it starts.
    void Defer(int delayMs, std::function<void()> step);

    /// What the core defers lives no longer than the core.
    QObject deferrals_;
    int deferredSteps_ = 0;
};

/// The program's core from its construction to its destruction; null otherwise.
inline CAppCore* theCore = nullptr;

/// The open member editor's base point: a position in the drawing less this is where the editor keeps its
/// members. The origin without a core or an editor.
UcPoint GetEditorBasePoint();

} // namespace kestrane
