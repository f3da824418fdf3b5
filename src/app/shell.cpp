#include "app/shell.h"

#include "admin/ui/admin_commands.h"
#include "admin/ui/upload_manager.h"
#include "app/core_system_defaults.h"
#include "app/local_catalogs.h"
#include "app/login_window.h"
#include "app/palette_window.h"
#include "app/window_placed.h"
#include "app/server_catalogs.h"
#include "app/workspace_trees.h"
#include "app/workspace_window.h"
#include "barlist/drawn_tables.h"
#include "barlist/ui/bar_list_commands.h"
#include "barlist/ui/nesting_commands.h"
#include "base/messages.h"
#include "base/missing_file.h"
#include "base/names.h"
#include "base/program_caption.h"
#include "cadlink/host_requests.h"
#include "cadlink/read_requests.h"
#include "cadlink/window_requests.h"
#include "core/app_core.h"
#include "core/command_selection.h"
#include "core/continuations.h"
#include "core/follow_up_command.h"
#include "core/notices.h"
#include "core/progress_displays.h"
#include "core/system_services.h"
#include "dialogs/member-settings/page_commands.h"
#include "dialogs/object-manager/member_kind_editors.h"
#include "dialogs/object-manager/object_manager_dialog.h"
#include "dialogs/system-settings/system_default_page.h"
#include "dialogs/system-settings/system_settings_sheet.h"
#include "dialogs/system/command_alias_editor.h"
#include "dialogs/system/system_settings_dialog.h"
#include "model/floor_object.h"
#include "model/member_kinds.h"
#include "model/member_link.h"
#include "platform/end_signals.h"
#include "platform/processes.h"
#include "platform/program_language.h"
#include "platform/window_owner.h"
#include "project/ui/building_manager.h"
#include "project/ui/legacy_import_dialog.h"
#include "project/ui/project_manager.h"
#include "records/ent_list.h"
#include "server/computer_key.h"
#include "server/login_file.h"
#include "server/php_agent.h"
#include "server/table_record.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/drawing/environment_paths.h"
#include "tags/tag_editor.h"
#include "tags/tag_mark_pick.h"
#include "tags/ui/tag_commands.h"
#include "tags/ui/tag_group_commands.h"
#include "utilities/ui/utility_commands.h"
#include "widgets/application_services.h"
#include "widgets/progress/splash.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"

#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kChangedScheduleNoticeDelay = 200;
/// After the alias window has closed, before the host loads its new aliases.
constexpr std::chrono::milliseconds kAliasReloadDelay{100};
const QString kSplashPicture = u"Kestrane.bmp"_s;
/// A negative count starts the splash's range.
constexpr int kSplashSteps = -2;

constexpr int kServerWorkMode = 1;
/// A login refused while the account's session of a program that was killed or is still open elsewhere
/// holds it: its owner may end that session.
constexpr QStringView kTakeOverQuestion =
    u"이 아이디가 다른 PC 또는 끝나지 않은 프로그램에서 로그인되어 있습니다.\n"
    u"그 로그인을 끝내고 여기서 로그인하시겠습니까? 그 프로그램이 아직 서버에 올리지 않은 것은 올라가지 않습니다.";
/// Why the building manager does not open for a guest or a subcontractor.
const QString kReducedUserBuildings = u"게스트와 협력회사 계정은 빌딩을 추가하거나 바꿀 수 없습니다."_s;
/// REG_END values that an operator sets for an account's program.
constexpr int kRegEndUpdateProgram = 1;
constexpr int kRegEndUpdatePlugin = 2;
constexpr int kRegEndNoUpdates = 999;
/// What `UpdateOnRequest` takes for the program's and for the plug-in's update, neither asked again.
constexpr int kUpdateProgramRequest = 1;
constexpr int kUpdatePluginRequest = 2;
/// What the system default page's update buttons ask: the newest, or the roll-back.
constexpr int kUpdateOnRequestLatest = 0;
constexpr int kUpdateOnRequestRollBack = 100;

SystemSettings TakeSystemSettings(const CAppCore& core)
{
    const SiteSettings& s = core.siteData.settings;
    SystemSettings settings;
    settings.workFolder = s.workFolder;
    settings.cadProgram = s.cadApp;
    settings.cadKind = static_cast<int>(core.settings.cadKind);
    settings.sd60 = s.sd60;
    settings.shapeCodeSet = s.shCode;
    settings.uploadChunk = s.upRate;
    settings.uploadMode = s.upMode;
    settings.ostrelLayer = s.ostrelLay;
    settings.downloadMode = s.dnMode;
    settings.passiveFtp = s.ftpPasv != 0;
    settings.keepAliveThread = s.svThread != 0;
    return settings;
}

void GiveSystemSettings(const SystemSettings& settings, CAppCore& core)
{
    SiteSettings& s = core.siteData.settings;
    s.workFolder = settings.workFolder;
    s.cadApp = settings.cadProgram;
    core.settings.cadKind = static_cast<CadKind>(settings.cadKind);
    s.sd60 = settings.sd60;
    s.shCode = settings.shapeCodeSet;
    s.upRate = settings.uploadChunk;
    s.upMode = settings.uploadMode;
    s.ostrelLay = settings.ostrelLayer;
    s.dnMode = settings.downloadMode;
    s.ftpPasv = settings.passiveFtp ? 1 : 0;
    s.svThread = settings.keepAliveThread ? 1 : 0;
}

QString MemberEditorName(MemberKind kind)
{
    const QString name = GetMemberKindName(kind);
    return (name.isEmpty() ? u"부재 %1"_s.arg(static_cast<int>(kind)) : name) + u" 관리"_s;
}

} // namespace

KestraneShell::KestraneShell(CAppCore& core, StartArguments arguments)
    : core_(core), arguments_(arguments), sites_(std::make_unique<LocalSiteCatalog>(core)),
      buildings_(std::make_unique<LocalBuildingCatalog>(core)),
      serverSites_(std::make_unique<ServerSiteCatalog>(core)),
      serverBuildings_(std::make_unique<ServerBuildingCatalog>(core))
{
    MainWindowHandlers handlers;
    handlers.attach = [this](EndpointToken cad) { core_.BindCadLink(cad, BindMode::Quiet); };
    handlers.callBack = [this] { return core_.GetLink().RunDeferredCommand(); };
    handlers.click = [this](LinkNotice notice) { OnClickInCad(notice); };
    handlers.mirroredTags = [this] { OnMirroredTags(); };
    handlers.command = [this](int command, int sub) { RunCommand({command, sub, 0, nullptr}); };
    handlers.isLoggedIn = [this] { return loggedIn_; };
    handlers.isEnding = [this] { return ending_; };
    handlers.nestingTable = [this] {
        RunCommand({static_cast<int>(NestingCommand::DrawNestingResult), 0, 0, nullptr});
    };
    handlers.drawingEvent = [this](DrawingEvent event) { return OnDrawingEvent(event); };
    handlers.functionKey = [this](int key) { OnFunctionKey(key); };
    handlers.hostGone = [this] { EndProgram(false); };
    // Out of the message's handler: the logout asks the server, and the plug-in waits a while for the end.
    handlers.close = [this] { QTimer::singleShot(0, this, [this] { EndProgram(false); }); };
    main_ = std::make_unique<CAppMainDlg>(arguments_.cadWindow, std::move(handlers));
    core_.SetMainWindow(main_.get());
    core_.GetLink().SetOwnWnd(main_->Token());
    // The desktop's log-off and shutdown, and `kill`, end the program as its own close does, without the
    // question: nobody is there to answer it. The host is told, as after the menu's exit.
    endSignals_ = std::make_unique<EndSignalWatch>();
    connect(endSignals_.get(), &EndSignalWatch::EndRequested, this,
            [this] { QTimer::singleShot(0, this, [this] { EndProgram(true); }); });
    if (arguments_.cadWindow != EndpointToken::None)
        core_.BindCadLink(arguments_.cadWindow, BindMode::Quiet);
    connect(main_.get(), &CAppMainDlg::LoggedIn, this, &KestraneShell::OnLoggedIn);
    connect(main_.get(), &CAppMainDlg::LoginRequested, this,
            [this](int server, const QString& id, const QString& password, bool autoLogin) {
                LogInToServer(server, id, password, autoLogin);
            });
    connect(main_.get(), &CAppMainDlg::ServerEdited, this, &KestraneShell::KeepServer);
    connect(main_.get(), &QDialog::rejected, this, [this] {
        if (!loggedIn_)
            emit Finished();
    });
    RegisterCommands();
    core_.SetCommandRunner([this](const CommandCall& call) { RunCommand(call); });
    SetLegacyImportHook({[] { return FenwoldImporter().ListProjects(); },
                         [](QWidget* page, StdSettingsDB& settings, SettingsFileKind kind) {
                             return ImportLegacySettings(page, settings, static_cast<LegacyImportKind>(kind));
                         }});
}

KestraneShell::~KestraneShell()
{
    core_.SetCommandRunner({});
    for (const int number : registered_)
        GetCommandTable().Unregister(number);
    if (workspace_)
        delete workspace_.data();
}

void KestraneShell::Start()
{
    main_->SetServers(core_.ReadDeployment());
    if (const std::optional<SavedLogin> saved = ReadLoginFile(LoginFilePath())) {
        main_->SetLoginId(saved->loginId);
        main_->SetAutoLogin(!saved->token.isEmpty());
        main_->ChooseServer(saved->serverIndex);
    }
    if (arguments_.IsLocal())
        main_->ChooseServer(kLocalServerIndex);
    main_->ShowLogin();
}

void KestraneShell::KeepServer(int serverIndex, const ServerHost& server)
{
    if (!core_.WriteOwnServer(serverIndex, server)) {
        ShowMessageBoxAt(main_.get(), kProgramCaption,
                         u"설정 파일에 쓸 수 없습니다: %1"_s.arg(core_.GetSettingsFilePath()),
                         MessageIcon::Warning);
        return;
    }
    main_->SetServers(core_.ReadDeployment());
    // The server added or changed is the one to log in on; with the user's own gone, the first.
    main_->ChooseServer(serverIndex);
}

bool KestraneShell::LogInLocal()
{
    main_->hide();
    OnLoggedIn(kLocalServerIndex);
    return loggedIn_;
}

QString KestraneShell::LoginFilePath() const
{
    return GetLoginFilePath(arguments_.loginProfile, loginFolder_);
}

QString KestraneShell::ComputerKey() const
{
    return GetComputerKey(GetComputerKeyPath(loginFolder_));
}

bool KestraneShell::AskToTakeOver()
{
    return ShowMessageBoxAt(main_.get(), kProgramCaption, kTakeOverQuestion.toString(), MessageIcon::Question,
                            MessageButtons::YesNo) == Answer::Yes;
}

void KestraneShell::SayLoginFailure(Message message)
{
    ShowMessageBoxAt(main_.get(), kProgramCaption, core_.siteData.DescribeFailure(message),
                     MessageIcon::Warning);
}

bool KestraneShell::LogInToServer(int serverIndex, const QString& loginId, const QString& password,
                                  bool autoLogin)
{
    core_.PrepareSettings();
    SiteServerData& data = core_.siteData;
    data.workMode = kServerWorkMode;
    data.computerKey = ComputerKey();
    std::optional<Message> refused = data.SelectServer(serverIndex) ? data.LogIn(loginId, password, autoLogin)
                                                                    : std::optional(Message::NoInternet);
    if (refused == Message::IdInUseElsewhere && AskToTakeOver())
        refused = data.LogIn(loginId, password, autoLogin, true);
    if (refused) {
        data.workMode = kLoggedOutWorkMode;
        SayLoginFailure(*refused);
        main_->ShowLogin();
        return false;
    }
    SaveLogin(serverIndex, loginId, autoLogin);
    main_->hide();
    OnLoggedIn(serverIndex);
    return loggedIn_;
}

bool KestraneShell::LogInAutomatically()
{
    // A deployment that names no server leaves the local choice only, so the plug-in's automatic
    // login needs no question.
    if (arguments_.IsLocal() || !core_.ReadDeployment().HasServers())
        return LogInLocal();
    const std::optional<SavedLogin> saved = ReadLoginFile(LoginFilePath());
    if (!saved || saved->token.isEmpty()) {
        main_->ShowLogin();
        return false;
    }
    core_.PrepareSettings();
    SiteServerData& data = core_.siteData;
    data.workMode = kServerWorkMode;
    data.computerKey = ComputerKey();
    const auto logIn = [&](bool takeOver) { return data.LogInWithToken(saved->loginId, saved->token, takeOver); };
    std::optional<Message> refused = data.SelectServer(saved->serverIndex) ? logIn(false) : Message::NoInternet;
    if (refused == Message::IdInUseElsewhere && AskToTakeOver())
        refused = logIn(true);
    if (refused) {
        // A refused token is spent: the next automatic login asks again.
        data.workMode = kLoggedOutWorkMode;
        SaveLogin(saved->serverIndex, saved->loginId, false);
        main_->SetAutoLogin(false);
        main_->ShowLogin();
        return false;
    }
    main_->hide();
    OnLoggedIn(saved->serverIndex);
    return loggedIn_;
}

void KestraneShell::SaveLogin(int serverIndex, const QString& loginId, bool autoLogin)
{
    const QString token = autoLogin ? core_.siteData.LoginToken() : QString();
    WriteLoginFile(LoginFilePath(), {.serverIndex = serverIndex, .loginId = loginId, .token = token});
}

void KestraneShell::OnLoggedIn(int serverIndex)
{
    // Working without a server, the core has none to check at its start.
    const bool local = serverIndex == kLocalServerIndex;
    if (local)
        core_.siteData.workMode = kLocalWorkMode;
    if (!core_.Initialize(main_.get())) {
        core_.siteData.RecordLogin(0);
        core_.StopKeepAlive();
        // A program that the server no longer takes stops.
        if (core_.siteData.outdatedFlag == kProgramOutdated) {
            EndProgram(false);
            return;
        }
        core_.siteData.workMode = kLoggedOutWorkMode;
        main_->ShowLogin();
        return;
    }
    // Beside the host the drawing is the program's face; alone, the site loads behind its picture.
    std::unique_ptr<CSplash> splash;
    if (arguments_.runMode != RunMode::FromPlugin && QFileInfo::exists(core_.GetImagePath(kSplashPicture))) {
        splash = std::make_unique<CSplash>();
        if (splash->LoadBitmapFile(core_.GetImagePath(kSplashPicture)))
            splash->Show();
        splash->SetProgress(kSplashSteps);
    }
    core_.HoldMessages();
    const bool opened = local ? core_.LoginLocal() : core_.LoginServer(serverIndex);
    if (splash)
        splash->Hide();
    if (!opened) {
        core_.siteData.RecordLogin(0);
        core_.StopKeepAlive();
        main_->ShowLogin();
        core_.ShowHeldMessages();
        return;
    }
    loggedIn_ = true;
    if (!local)
        TakeRegistrationEnd();
    CreateCommandWindow();
    // The upload list is made hidden once per session; it shows itself when files wait.
    if (!local)
        CreateUploadManager(arguments_.runMode == RunMode::FromPlugin);
    if (arguments_.runMode == RunMode::FromPlugin) {
        UcCadLink& link = core_.GetLink();
        link.SendBare(LinkRequest::SessionStarted);
        palette_->DockIntoHost();
        // The plug-in counts an entity as ours by its extended data under our name, and takes double
        // clicks, right clicks and its input settings from the drawing options.
        SetNameText(link, kXDataApplication.toString());
        if (const DrawingEnvironment* environment = core_.GetDrawingEnvironment())
            SendCadVariables(link, *environment);
        link.SendBare(LinkRequest::LoggedIn);
        if (!local)
            ClaimFunctionKeys();
        LoadCommandAliases();
        core_.CheckPluginVersion(main_.get());
    }
    RefreshWindows();
    // What the login's reads had to say shows over the windows, once they stand where they stay.
    WhenWindowPlaced(*palette_->GetWidget(), *this, [this] { core_.ShowHeldMessages(); });
}

void KestraneShell::CreateCommandWindow()
{
    auto palette = std::make_unique<PaletteWindow>(core_, arguments_.cadWindow);
    palette_ = palette.get();
    CAppCommandDlg& dialog = palette_->Palette();
    connect(&dialog, &CAppCommandDlg::SiteChosen, this, &KestraneShell::OnSiteChosen);
    connect(&dialog, &CAppCommandDlg::BuildingChosen, this, &KestraneShell::OnBuildingChosen);
    connect(&dialog, &CAppCommandDlg::FloorChosen, this, &KestraneShell::OnFloorChosen);
    connect(&dialog, &CAppCommandDlg::CommandChosen, this, [this](int number) {
        RunCommand({number, 0, 0, palette_ ? palette_->GetWidget() : nullptr});
    });
    core_.SetCommandWindow(std::move(palette));

    AddMenuActions(*dialog.Menu(), palette_->GetWidget());
    if (arguments_.runMode != RunMode::FromPlugin) {
        MakeWorkspace(palette_->GetWidget());
        workspace_->show();
    }
    core_.workspace.refreshBuildingSelectors = [this] {
        if (palette_)
            palette_->RefreshLists();
    };
    core_.workspace.refreshTrees = [this] {
        if (workspace_)
            workspace_->RefreshTrees();
    };
    core_.workspace.refreshWorkspace = [this](bool reset) {
        if (workspace_)
            workspace_->RefreshWorkspace(reset);
    };
    core_.workspace.showWorkspacePage = [this](int page, int option) {
        if (workspace_)
            workspace_->ShowWorkspacePage(page, option);
    };
}

void KestraneShell::MakeWorkspace(QWidget* palette)
{
    workspace_ = new WorkspaceWindow(core_, palette);
    // Opened from the palette in the host, the window floats over the host as the program's other windows
    // do: a click into the drawing gives the host the keyboard and leaves the window in view.
    if (!palette)
        core_.KeepInFrontOfCad(*workspace_);
    QMenu* file = workspace_->menuBar()->addMenu(u"파일(&F)"_s);
    AddMenuActions(*file, workspace_);
    workspace_->AddListActions(*file, [this](int command) { RunCommand({command, 0, 0, workspace_}); });
    connect(&workspace_->ModelTree(), &CWsModelTreeCtrl::FloorChosen, this, &KestraneShell::OnFloorChosen);
    connect(&workspace_->ModelTree(), &CWsModelTreeCtrl::MemberKindChosen, this,
            &KestraneShell::OnMemberKindChosen);
    connect(workspace_, &WorkspaceWindow::BuildingCommandChosen, this,
            [this] { OpenBuildingManager(workspace_); });
    // Alone, closing the window ends the session as the menu's exit does, once the window is out of its
    // close; beside the host it only goes, and the palette opens it again.
    if (palette)
        connect(workspace_, &WorkspaceWindow::Closed, this,
                [this] { QTimer::singleShot(0, this, [this] { EndProgram(true); }); });
}

void KestraneShell::ShowWorkspaceTab(WorkspaceWindow::Tab tab)
{
    if (!loggedIn_)
        return;
    if (!workspace_) {
        MakeWorkspace(nullptr);
        workspace_->RefreshTrees();
        workspace_->RefreshWorkspace(true);
    }
    workspace_->ShowWorkspacePage(static_cast<int>(tab), WorkspaceWindow::ShowList);
    workspace_->show();
    // A main window's tie to the host reaches the window manager only once the window shows.
    if (QWindow* handle = workspace_->windowHandle(); handle && handle->transientParent())
        UpdateWindowOwner(*handle);
    workspace_->raise();
    workspace_->activateWindow();
    if (tab == WorkspaceWindow::Tab::Model)
        core_.RefreshModelView();
}

void KestraneShell::TakeRegistrationEnd()
{
    // An operator's REG_END asks this account's program for something once.
    WorkerRow& user = core_.siteData.user;
    if (user.regEnd == kRegEndNoUpdates) {
        core_.settings.updateSwitch = 0;
        core_.WriteSettings();
        return;
    }
    if (user.regEnd != kRegEndUpdateProgram && user.regEnd != kRegEndUpdatePlugin)
        return;
    const int request = user.regEnd == kRegEndUpdateProgram ? kUpdateProgramRequest : kUpdatePluginRequest;
    WorkerRow acknowledged = user;
    acknowledged.regEnd = 0;
    if (WorkerTable(core_.siteData.Agent()).Update(acknowledged))
        user.regEnd = 0;
    QTimer::singleShot(0, this, [this, request] { UpdateOnRequest(request, main_.get()); });
}

void KestraneShell::ReloadSiteData()
{
    SiteServerData& data = core_.siteData;
    if (!loggedIn_ || data.IsLocalMode())
        return;
    core_.RememberClassification();
    if (!data.ReloadUserData()) {
        WorkerTable probe(data.Agent());
        probe.ReadWorker(data.user.id);
        const Message why = GetAgentFailureMessage(probe.LastReply()).value_or(Message::NoInternet);
        SayLoginFailure(why);
        // A session that the server no longer knows ends here: the login shows.
        if (why == Message::LogInAgain)
            LogOut();
        return;
    }
    const QString site = data.GetCurrentSite() ? data.GetCurrentSite()->name : data.settings.lastSite;
    data.settings.lastSite = site;
    core_.ClearBuildings();
    data.LoadSites(kServerWorkMode);
    if (SiteRow* current = data.GetCurrentSite())
        core_.OpenSite(current);
    data.UpdateUploadRate();
    RefreshWindows();
}

void KestraneShell::AddMenuActions(QMenu& menu, QWidget* parent)
{
    menu.addAction(u"설정 ..."_s, this, [this, parent] { OpenSystemSettings(parent); });
    if (core_.siteData.IsServerMode()) {
        menu.addAction(u"서버 데이터 새로 읽기"_s, this, [this] { ReloadSiteData(); });
        menu.addAction(u"프로그램 업데이트 ..."_s, this, [this, parent] { UpdateFromMenu(parent); });
    }
    if (OffersAdministration())
        for (const int number : {admin_command::kSystemManager, admin_command::kCompanyList})
            menu.addAction(GetCommandTable().GetName(number), this, [parent, number] {
                if (const Command* command = GetCommandTable().Find(number))
                    command->handler({.number = command->number, .param1 = 0, .param2 = 0, .parent = parent});
            });
    menu.addAction(u"CAD Plugin 설치 ..."_s, this, [this, parent] { core_.InstallPlugin(parent); });
    // Both take away the window that holds the menu: they run once the menu has closed.
    menu.addAction(u"다른 사용자로 로그인 ..."_s, this,
                   [this] { QTimer::singleShot(0, this, &KestraneShell::LogOut); });
    menu.addSeparator();
    menu.addAction(LabelText("E&xit"), this, [this, parent = QPointer(parent)] {
        QTimer::singleShot(0, this, [this, parent] { ExitProgram(parent); });
    });
}

void KestraneShell::LogOut()
{
    if (!loggedIn_)
        return;
    if (arguments_.runMode == RunMode::FromPlugin)
        ShowCadPane(core_.GetLink(), false);
    if (workspace_)
        workspace_->hide();
    core_.CloseModelessDialog(CObjectManagerDlg::kDialogId);
    core_.CloseCommandWindow();
    palette_ = nullptr;
    delete workspace_.data();
    core_.workspace = {};
    core_.siteData.RecordLogin(0);
    core_.StopKeepAlive();
    core_.ClearBuildings();
    core_.siteData.ClearLists();
    core_.siteData.workMode = kLoggedOutWorkMode;
    core_.siteData.loggedIn = false;
    loggedIn_ = false;
    core_.WriteSettings();
    main_->ShowLogin();
}

void KestraneShell::ExitProgram(QWidget* parent)
{
    if (loggedIn_ && !AskYesNo(parent, kProgramCaption, GetMessageText(Message::QuitProgram)))
        return;
    EndProgram(true);
}

void KestraneShell::EndProgram(bool toldHost)
{
    // The plug-in's closes, the host's end and the user's quit can each come again while the logout below
    // waits for the server. Only the first ends the program: one that came later would hide it and quit
    // before the session has ended, and the quit ends every event loop, the logout's too.
    if (ending_)
        return;
    const QScopedValueRollback ending(ending_, true);
    core_.StopKeepAlive();
    if (loggedIn_) {
        // The plug-in ends a program that does not close soon; one that logs out it waits for.
        if (arguments_.runMode == RunMode::FromPlugin && core_.siteData.Agent().HasSession())
            core_.GetLink().PostBare(LinkRequest::LoggingOut);
        core_.siteData.RecordLogin(0);
        core_.CloseModelessDialog(CObjectManagerDlg::kDialogId);
        core_.CloseCommandWindow();
        palette_ = nullptr;
        loggedIn_ = false;
        // The plug-in hides the palette's pane and takes the program for ended.
        if (toldHost && arguments_.runMode == RunMode::FromPlugin)
            core_.GetLink().SendBare(LinkRequest::LoggedOut);
    }
    main_->hide();
    emit Finished();
}

void KestraneShell::ClaimFunctionKeys()
{
    // The plug-in keeps its keys only while it is loaded, so a new session claims them again.
    for (const int key : {core_.settings.functionKey1, core_.settings.functionKey2}) {
        if (key > 0)
            SetPluginFlag(core_.GetLink(), key, true);
    }
}

void KestraneShell::OnFunctionKey(int key)
{
    if (!loggedIn_ || key == 0)
        return;
    if (key == core_.settings.functionKey2) {
        const QString sibling = core_.GetSiblingProgramPath();
        if (!QFileInfo::exists(sibling) || !StartProgram(sibling))
            ShowMessageBoxAt(main_.get(), kProgramCaption, FileNotFoundText(sibling), MessageIcon::Warning);
        return;
    }
    // The other key shows the list of uploads, which only a server session keeps.
    if (key == core_.settings.functionKey1)
        RunCommand({admin_command::kUploadManager, 0, 0, main_.get()});
}

qint64 KestraneShell::OnDrawingEvent(DrawingEvent event)
{
    if (!loggedIn_ || (event != DrawingEvent::Activated && event != DrawingEvent::Saving))
        return 0;
    // The drawing's sheet file, and a word on the schedules whose tags changed behind them.
    const DrawingEventResult result = OnDrawingChanged();
    if (!result.notice.isEmpty())
        core_.PostDeferredMessage(result.notice, kChangedScheduleNoticeDelay);
    // A saved drawing takes a copy of its building's data along.
    return event == DrawingEvent::Saving ? core_.WriteBuildingKeyFile() : 0;
}

void KestraneShell::RefreshWindows()
{
    if (palette_)
        palette_->RefreshLists();
    if (workspace_)
        workspace_->RefreshTrees();
}

void KestraneShell::OnSiteChosen(const QString& name)
{
    // Choosing the open site again changes nothing.
    const SiteRow* open = core_.siteData.GetCurrentSite();
    if (open && open->name == name && core_.project.siteId == open->id)
        return;
    if (SiteRow* site = core_.siteData.FindSiteByName(name); site && core_.OpenSite(site))
        core_.WriteSettings();
    RefreshWindows();
}

void KestraneShell::OnBuildingChosen(const QString& name)
{
    core_.SelectBuilding(core_.project.FindBuildingByName(name));
    RefreshWindows();
}

void KestraneShell::OnFloorChosen(int floor)
{
    core_.SelectFloor(floor);
    RefreshWindows();
}

CommandSituation KestraneShell::Situation() const
{
    const BuildingObject* building = core_.project.GetCurrentBuilding();
    return {core_.siteData.GetCurrentSite() != nullptr, building != nullptr,
            building && building->GetCurrentFloor() != nullptr,
            [this] { return core_.GetLink().CheckLink(); }};
}

void KestraneShell::RunCommand(const CommandCall& call)
{
    const Command* command = GetCommandTable().Find(call.number);
    if (!command)
        return;
    if (const CommandRefusal refusal = CheckCommandNeeds(*command, Situation());
        refusal != CommandRefusal::None) {
        ShowMessageFor(call.parent, kProgramCaption, ExplainCommandRefusal(refusal), MessageIcon::Warning);
        return;
    }
    const auto run = [this, handler = command->handler, call] {
        TakeFollowUpCommand();
        {
            core_.EnableCommandWindow(false);
            const auto enableAgain = qScopeGuard([this] { core_.EnableCommandWindow(true); });
            handler(call);
        }
        RunFollowUp(TakeFollowUpCommand());
    };
    if (Has(command->needs, CommandNeed::CadContext))
        RunInCadContext(this, run);
    else
        run();
}

void KestraneShell::RunFollowUp(int number)
{
    switch (number) {
    case kFlattenDrawingCommand:
        // The window that left it has asked already.
        return RunCommand({kFlattenDrawingCommand, kFlattenAsked, 0, nullptr});
    case utility_command::kCommandAliases:
        // The host takes the new loader once the window that saved it has gone.
        LoadAliasLisp(core_.GetLink(), kAliasReloadDelay);
        return;
    default:
        return;
    }
}

void KestraneShell::Register(Command command)
{
    const int number = command.number;
    if (GetCommandTable().Register(std::move(command)))
        registered_.push_back(number);
    else
        qWarning("The shell's command %d is taken by another; the palette does not offer it.", number);
}

void KestraneShell::RegisterCommands()
{
    CommandTable& table = GetCommandTable();
    table.RegisterGroup(static_cast<int>(ShellGroup::Project), u"[프로젝트]"_s);
    table.RegisterGroup(static_cast<int>(ShellGroup::Members), u"[부재 관리]"_s);
    const int project = static_cast<int>(ShellGroup::Project);
    Register({static_cast<int>(ShellCommand::ProjectManager), u"프로젝트 관리"_s, project, CommandNeed::None,
              [this](const CommandCall& call) { OpenProjectManager(call.parent); }});
    Register({static_cast<int>(ShellCommand::BuildingManager), u"빌딩 관리"_s, project, CommandNeed::Site,
              [this](const CommandCall& call) { OpenBuildingManager(call.parent); }});
    Register({static_cast<int>(ShellCommand::DrawingRegister), u"도면 등록대장"_s, project, CommandNeed::Site,
              [this](const CommandCall&) { ShowWorkspaceTab(WorkspaceWindow::Tab::Drawings); }});
    Register({static_cast<int>(ShellCommand::ModelView), u"3D 모델 보기"_s, project, CommandNeed::Site,
              [this](const CommandCall&) { ShowWorkspaceTab(WorkspaceWindow::Tab::Model); }});
    Register({static_cast<int>(ShellCommand::SystemSettings), u"설정"_s, project, CommandNeed::None,
              [this](const CommandCall& call) { OpenSystemSettings(call.parent); }});
    Register({static_cast<int>(ShellCommand::SystemSheet), u"시스템 설정"_s, project, CommandNeed::None,
              [this](const CommandCall& call) { OpenSystemSheet(call.parent); }});
    // The menu's commands; an alias in the host reaches them too.
    Register({static_cast<int>(ShellCommand::ProgramUpdate), u"프로그램 업데이트 ..."_s, 0, CommandNeed::None,
              [this](const CommandCall& call) { UpdateFromMenu(call.parent); }});
    Register({static_cast<int>(ShellCommand::InstallPlugin), u"CAD Plugin 설치 ..."_s, 0, CommandNeed::None,
              [this](const CommandCall& call) { core_.InstallPlugin(call.parent); }});
    Register({static_cast<int>(ShellCommand::ReloadSiteData), u"서버 데이터 새로 읽기"_s, 0,
              CommandNeed::None, [this](const CommandCall&) { ReloadSiteData(); }});
    Register({static_cast<int>(ShellCommand::LogOut), u"다른 사용자로 로그인 ..."_s, 0, CommandNeed::None,
              [this](const CommandCall&) { QTimer::singleShot(0, this, &KestraneShell::LogOut); }});
    Register({static_cast<int>(ShellCommand::Exit), u"E&xit"_s, 0, CommandNeed::None,
              [this](const CommandCall& call) {
                  QTimer::singleShot(0, this,
                                     [this, parent = QPointer(call.parent)] { ExitProgram(parent); });
              }});
    // The File menu's list entries work on the list that the workspace shows.
    Register({kExportListCommand, kExportListText, 0, CommandNeed::None, [this](const CommandCall&) {
                  if (workspace_)
                      workspace_->ExportCurrentList();
              }});
    Register({kPrintListCommand, kPrintListText, 0, CommandNeed::None, [this](const CommandCall&) {
                  if (workspace_)
                      workspace_->PrintCurrentList();
              }});
    // The clicks in the drawing come as commands; the palette does not list them.
    Register({static_cast<int>(ShellCommand::DoubleClick), u"부재 편집"_s, 0, CommandNeed::Floor,
              [this](const CommandCall&) { OnClickInCad(LinkNotice::DoubleClick); }});
    Register({static_cast<int>(ShellCommand::RightClick), u"부재 메뉴"_s, 0, CommandNeed::Floor,
              [this](const CommandCall&) { OnClickInCad(LinkNotice::RightClick); }});
    // The features put the steps that it resumes into its registry.
    Register({kContinueCommand, u"축척설정"_s, 0, CommandNeed::None,
              [](const CommandCall& call) { RunContinuation(call); }});
    // The manager lists, checks, copies and deletes the members of any kind; what else it offers, the
    // kind's editor says.
    for (const MemberKind kind : GetRegisteredMemberKinds()) {
        Register({MemberEditorCommand(kind), MemberEditorName(kind), static_cast<int>(ShellGroup::Members),
                  CommandNeed::Building | CommandNeed::Floor,
                  [this, kind](const CommandCall&) { OpenMemberEditor(kind, false); }});
    }
}

void KestraneShell::OpenProjectManager(QWidget* parent)
{
    SiteCatalog& sites = core_.siteData.IsServerMode() ? static_cast<SiteCatalog&>(*serverSites_) : *sites_;
    CProjectManager manager(sites, core_.siteData.FillShapeCodeSetNames(GetShapeCodeSetNames()), parent);
    manager.exec();
    RefreshWindows();
}

void KestraneShell::OpenBuildingManager(QWidget* parent)
{
    // A reduced user reads the site only, and is told so; a site that is closed for good takes no buildings.
    const SiteServerData& data = core_.siteData;
    if (data.IsReducedUser()) {
        ShowWarning(parent, kProgramCaption, kReducedUserBuildings);
        return;
    }
    const SiteRow* site = data.GetCurrentSite();
    if (!site || (data.IsServerMode() && site->live == SiteRow::kClosedSite))
        return;
    BuildingCatalog& buildings =
        data.IsServerMode() ? static_cast<BuildingCatalog&>(*serverBuildings_) : *buildings_;
    CBuildingManager manager(buildings, parent);
    manager.exec();
    RefreshWindows();
}

void KestraneShell::OpenSystemSettings(QWidget* parent)
{
    core_.PrepareSettings();
    SystemSettingsContext context{core_.siteData.FillShapeCodeSetNames(GetShapeCodeSetNames()),
                                  QFileInfo(QApplication::applicationDirPath() + u"/Drafter"_s).filePath(),
                                  {}};
    CSetSystemDlg dialog(TakeSystemSettings(core_), context, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    GiveSystemSettings(dialog.Settings(), core_);
    if (!core_.WriteSettings())
        ShowMessageBoxAt(parent, kProgramCaption, GetMessageText(Message::DatabaseSaveFailed),
                         MessageIcon::Error);
}

void KestraneShell::OpenSystemSheet(QWidget* parent)
{
    DrawingEnvironment* environment = core_.GetDrawingEnvironment();
    if (!environment)
        return;
    environment->workFolder = core_.siteData.settings.workFolder;
    CoreSystemDefaults defaults(core_, [this] { RefreshWindows(); });
    const BarStandardSwitches standards{
        [this](BarStandard standard) { return core_.IsStandardEnabled(static_cast<int>(standard)); },
        [this](BarStandard standard, bool on) {
            core_.SetStandardEnabled(static_cast<int>(standard), on);
            core_.WriteSettings();
        }};
    const SystemSettingsRun run =
        RunSystemSettingsSheet(defaults, *environment, standards, GetCommandTable(), parent);
    if (run.aliasesApplied)
        LoadAliasLisp(core_.GetLink());
    if (run.result == CSetSysDefaultDlg::UpdateLatest)
        UpdateOnRequest(kUpdateOnRequestLatest, parent);
    else if (run.result == CSetSysDefaultDlg::UpdateRollback)
        UpdateOnRequest(kUpdateOnRequestRollBack, parent);
    else if (run.result == CSetSysDefaultDlg::UploadManager)
        RunCommand({admin_command::kUploadManager, 0, 0, parent});
}

void KestraneShell::UpdateOnRequest(int request, QWidget* parent)
{
    // A started installer replaces the program: it ends for it.
    if (core_.UpdateOnRequest(request, parent) > 0)
        QTimer::singleShot(0, this, [this] { EndProgram(true); });
}

void KestraneShell::UpdateFromMenu(QWidget* parent)
{
    if (!AskYesNo(parent, kProgramCaption, GetMessageText(Message::AskUpdateFromServer)))
        return;
    // Without the deployment's update key the core says that nothing can be installed.
    if (core_.siteData.deployment.updateKey.isEmpty()) {
        core_.UpdateOnRequest(kUpdateProgramRequest, parent);
        return;
    }
    const int result = core_.RunUpdate({}, 0, kUpdateProgramRequest, core_.GetLink().GetCadFrame());
    GetProgressDisplays().EndProgress();
    if (result == 1)
        QTimer::singleShot(0, this, [this] { EndProgram(true); });
}

void KestraneShell::OpenMemberEditor(MemberKind kind, bool viaCad)
{
    BuildingObject* building = core_.project.GetCurrentBuilding();
    if (!building || !building->GetCurrentFloor() || kind == MemberKind::None)
        return;
    if (viaCad && AskConfirmation(nullptr, Confirmation::SwitchToCad) != Answer::Yes)
        return;
    const MemberKindEditor* editor = FindMemberKindEditor(kind);
    if (editor && editor->openWindow) {
        // Asked to work in the host, or by the palette for a window that docks there, the window opens in
        // the command window beside the drawing.
        const bool docked = viaCad || editor->paletteDocksWindow;
        if (docked && !core_.GetLink().CheckLink(true))
            return;
        OpenOwnWindow(kind, nullptr, docked ? Placement::InCommandWindow : MemberWindowPlacement());
        return;
    }
    if (QWidget* open = core_.FindModelessDialog(CObjectManagerDlg::kDialogId)) {
        if (open != endedManager_) {
            open->raise();
            return;
        }
        // The last manager has ended and waits to be closed: it goes now, and this one opens.
        core_.CloseModelessDialog(CObjectManagerDlg::kDialogId);
    }
    // The core owns it once registered, and destroys it when it is closed.
    auto* manager = new CObjectManagerDlg(*building, kCurrentFloor, kind);
    const Placement placement = MemberWindowPlacement();
    if (auto* shown = qobject_cast<QDialog*>(
            core_.OpenModelessDialog(manager, CObjectManagerDlg::kDialogId, placement)))
        connect(shown, &QDialog::finished, this, [this, ended = QPointer<QDialog>(shown)] {
            endedManager_ = ended;
            // Not while the window is still ending its own run, and only the manager that ended.
            QTimer::singleShot(0, this, [this, ended] {
                if (ended && core_.FindModelessDialog(CObjectManagerDlg::kDialogId) == ended)
                    core_.CloseModelessDialog(CObjectManagerDlg::kDialogId);
            });
        });
}

bool KestraneShell::EditTagGroupOf(const UcEnt& tag)
{
    const TagGroupHandlers* handlers = FindTagGroupHandlers(GetTagGroupCode(tag));
    if (!handlers || !handlers->edit)
        return false;
    UcEntList tags;
    tags.Add(tag);
    handlers->edit(core_.GetLink(), tags, nullptr);
    return true;
}

void KestraneShell::OnClickInCad(LinkNotice notice)
{
    // The plug-in writes a double click's entities to a file and keeps a right click's for the request.
    UcPoint clicked;
    const std::optional<UcEntList> picked =
        ReadDoubleClickEnts(core_.GetLink(), notice == LinkNotice::DoubleClick, &clicked);
    if (!picked)
        return;
    // A window that asked for double clicks, such as the girder groups, takes them before any member.
    if (notice == LinkNotice::DoubleClick && core_.OfferDoubleClick(*picked))
        return;
    // A tag under the click is edited in the tag dialog, before the member it labels.
    if (notice == LinkNotice::DoubleClick) {
        for (const UcEnt& entity : *picked) {
            if (GetRebarTagKind(entity) == TagKind::None)
                continue;
            // The tag of a shop group is edited by the drawing that owns the group, which redraws it whole.
            if (EditTagGroupOf(entity))
                return;
            // A multi-bar tag opens on the bar whose mark was clicked.
            const int bar = FindClickedTagBar(core_.GetLink(), entity, clicked);
            return void(OpenTagDialogOnTag(entity, bar, nullptr));
        }
        // A drawn schedule is edited as "집계표 수정" edits the table it is given.
        if (PickScheduleForEdit(*picked))
            return RunCommand(
                {static_cast<int>(BarListCommand::EditSchedule), kWithCurrentSelection, 0, nullptr});
    }
    for (const UcEnt& entity : *picked) {
        MemberLink link;
        const MemberKind kind = ReadMemberXData(entity, &link);
        if (kind == MemberKind::None)
            continue;
        if (notice == LinkNotice::DoubleClick)
            EditClickedMember(kind, link.id);
        else
            ShowMemberMenu(kind, link.id);
        return;
    }
    if (notice == LinkNotice::RightClick && !picked->IsEmpty())
        ShowSelectionMenu(*picked);
}

void KestraneShell::OnMirroredTags()
{
    // The plug-in keeps the tags only while it waits for this notice; the question comes after it.
    std::optional<UcEntList> mirrored = ReadKeptEnts(core_.GetLink());
    if (!mirrored || mirrored->IsEmpty())
        return;
    QTimer::singleShot(0, this, [this, tags = std::make_shared<UcEntList>(std::move(*mirrored))] {
        if (!AskYesNo(nullptr, kProgramCaption, GetMessageText(Message::AskRestoreMirroredTags)))
            return;
        core_.RequestCadContext([this, tags] { RestoreMirroredTags(core_.GetLink(), *tags); });
    });
}

void KestraneShell::OnMemberKindChosen(MemberKind kind, int position)
{
    const BuildingObject* building = core_.project.GetCurrentBuilding();
    const FloorObject* floor = building ? building->GetCurrentFloor() : nullptr;
    MemberList members;
    if (floor)
        floor->GetMembersOfKind(members, kind);
    const MemberKindEditor* editor = FindMemberKindEditor(kind);
    if (position > 0 && position <= members.GetCount())
        EditClickedMember(kind, members[position - 1]->GetId(), true);
    else
        // A new item of a kind with its own window is made in the host.
        OpenMemberEditor(kind, editor && editor->openWindow);
}

Placement KestraneShell::MemberWindowPlacement() const
{
    return arguments_.runMode == RunMode::FromPlugin ? Placement::OverCad : Placement::InProgram;
}

bool KestraneShell::OpenOwnWindow(MemberKind kind, QoObject* member, Placement placement)
{
    const MemberKindEditor* editor = FindMemberKindEditor(kind);
    if (!editor || !editor->openWindow)
        return false;
    editor->openWindow(core_.project.GetCurrentBuilding()->GetCurrentFloorNo(), member, placement);
    return true;
}

void KestraneShell::EditClickedMember(MemberKind kind, MemberId id, bool fromTree)
{
    const BuildingObject* building = core_.project.GetCurrentBuilding();
    const FloorObject* floor = building ? building->GetCurrentFloor() : nullptr;
    if (!floor)
        return;
    const Placement placement = fromTree ? Placement::InProgram : MemberWindowPlacement();
    if (OpenOwnWindow(kind, floor->FindMember(id), placement))
        return;
    OpenMemberEditor(kind, false);
    CObjectManagerDlg* manager = CObjectManagerDlg::GetOpen();
    if (!manager)
        return;
    for (QoObject* member : manager->Session().GetMembers()) {
        if (member->GetId() == id)
            manager->SelectMembers(std::vector<QoObject*>{member});
    }
}

void KestraneShell::ShowMemberMenu(MemberKind kind, MemberId id)
{
    QWidget* palette = palette_ ? palette_->GetWidget() : nullptr;
    const QStringList items{u"=== Kestrane ====="_s, MemberEditorName(kind)};
    const QList<int> ids{-1, MemberEditorCommand(kind)};
    const QPoint at = GetPalettePopupPoint(palette);
    const int chosen = ShowPopupMenu(palette, items, ids, at.isNull() ? std::optional<QPoint>() : at);
    if (chosen == MemberEditorCommand(kind))
        EditClickedMember(kind, id);
}

void KestraneShell::ShowSelectionMenu(UcEntList picked)
{
    QStringList items{u"=== Kestrane ====="_s};
    QList<int> ids{kNoMenuChoice};
    for (const int number : {utility_command::kUngroup, utility_command::kDeleteRebarElements}) {
        if (!GetCommandTable().Find(number))
            continue;
        items << GetCommandName(number);
        ids << number;
    }
    if (ids.size() == 1)
        return;
    QWidget* palette = palette_ ? palette_->GetWidget() : nullptr;
    const QPoint at = GetPalettePopupPoint(palette);
    const int chosen = ShowPopupMenu(palette, items, ids, at.isNull() ? std::optional<QPoint>() : at);
    if (chosen == kNoMenuChoice || !ids.contains(chosen))
        return;
    // The command takes the selection as its own instead of asking for one. It runs once the host has
    // ended the click's command, which waits for this menu.
    SetCommandSelection(std::move(picked));
    QTimer::singleShot(0, this, [this, chosen, palette = QPointer(palette)] {
        RunCommand({chosen, kWithCurrentSelection, 0, palette});
    });
}

bool KestraneShell::LoadCommandAliases()
{
    if (!palette_)
        return false;
    CommandAliasList aliases(BuildAliasEntries(GetCommandTable()));
    if (!aliases.ReadFile(GetConfigPath(kAliasFileName)))
        return false;
    return aliases.WriteLispLoader(GetConfigPath(kAliasLispFileName)) && LoadAliasLisp(core_.GetLink());
}

} // namespace kestrane
