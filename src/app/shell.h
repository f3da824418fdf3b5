/// The program after start-up: the login window, and after a login the palette, docked into the host or
/// in the workspace of a program that runs alone, with the commands of the shell. It wires the windows to
/// the core; the core keeps the state.
#pragma once

#include "app/start_arguments.h"
#include "app/workspace_window.h"
#include "base/message_id.h"
#include "core/commands.h"
#include "model/member_id.h"
#include "records/ent_list.h"
#include "records/link_request.h"
#include "records/program_message.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace kestrane {

class CAppCore;
class CAppMainDlg;
class EndSignalWatch;
class LocalBuildingCatalog;
class LocalSiteCatalog;
class ServerBuildingCatalog;
class ServerSiteCatalog;
class PaletteWindow;
class QoObject;
class UcEnt;

/// The commands that the shell itself registers.
enum class ShellCommand : int {
    // The building's settings have 101 to 103; these are the program menu's.
    ProjectManager = 32840,
    BuildingManager = 32841,
    SystemSettings = 32819,
    /// The window of the installation's drawing options and colours.
    SystemSheet = 32820,
    DoubleClick = 90,
    RightClick = 91,
    /// The server's rows of the sites read again.
    ReloadSiteData = 32818,
    LogOut = 32821,
    ProgramUpdate = 32851,
    InstallPlugin = 32767,
    Exit = 57665,
    /// The workspace's register of the site's drawings, and its 3-D model view of the current floor.
    DrawingRegister = 32844,
    ModelView = 32845,
};

/// The palette groups of the shell's commands. The palette lists groups by number: the project's come
/// last, below the work of the floor.
enum class ShellGroup : int { Project = 90, Members = 20 };

class KestraneShell : public QObject {
    Q_OBJECT

public:
    KestraneShell(CAppCore& core, StartArguments arguments);
    ~KestraneShell() override;

    /// Shows the login; the program ends when it closes.
    void Start();
    /// As the login window's local choice does.
    bool LogInLocal();
    /// Keeps the server that the login window added, changed or removed, and lists the servers again.
    void KeepServer(int serverIndex, const ServerHost& server);
    /// Shows the workspace's register or model view; beside the host the palette makes the window first.
    void ShowWorkspaceTab(WorkspaceWindow::Tab tab);
    /// As the login window does with the typed ID and password; false, after saying why, when the server
    /// refused or was not reached, and the login shows again.
    bool LogInToServer(int serverIndex, const QString& loginId, const QString& password, bool autoLogin);
    /// The plug-in's automatic login: locally (asked for, or with no server configured), or with the saved
    /// login's token of the profile; the login shows when there is none or the server refuses it.
    bool LogInAutomatically();
    /// Where the saved login files lie, for tests; the user's config folder by default.
    void SetLoginFolder(const QString& folder) { loginFolder_ = folder; }
    /// The update with the plug-in (0) or the roll-back (100), after asking; a started one ends the program.
    void UpdateOnRequest(int request, QWidget* parent);
    /// "프로그램 업데이트 ...": asks, and a started update ends the program.
    void UpdateFromMenu(QWidget* parent);
    /// Reads the user's rows and the sites again from the server and reopens the current building.
    void ReloadSiteData();

    CAppMainDlg& MainWindow() const { return *main_; }
    PaletteWindow* Palette() const { return palette_; }
    WorkspaceWindow* Workspace() const { return workspace_; }

    /// Runs a numbered command when what it needs is there, and tells the user what is missing otherwise.
    void RunCommand(const CommandCall& call);

    // The shell's own commands.
    void OpenProjectManager(QWidget* parent);
    void OpenBuildingManager(QWidget* parent);
    void OpenSystemSettings(QWidget* parent);
    void OpenSystemSheet(QWidget* parent);
    /// The member manager of the kind on the current floor, or the kind's own window when it has one. With
    /// `viaCad`, the user is told first that the work goes on in the host.
    void OpenMemberEditor(MemberKind kind, bool viaCad);
    void OnClickInCad(LinkNotice notice);
    void OnMirroredTags();
    /// Opens the editor of the shop drawing whose group the tag belongs to; false when none edits it.
    bool EditTagGroupOf(const UcEnt& tag);
    /// From the model tree: the kind's manager, on the member at `position` (from 1) or on all.
    void OnMemberKindChosen(MemberKind kind, int position);
    /// The member manager of the member's kind, with the member selected, or the kind's own window on it,
    /// placed as the manager is, or in the program's window for a member chosen in the model tree.
    void EditClickedMember(MemberKind kind, MemberId id, bool fromTree = false);
    /// What a right click on a member offers, beside the palette.
    void ShowMemberMenu(MemberKind kind, MemberId id);
    /// The menu of a right-clicked selection without members: the utilities that work on it.
    void ShowSelectionMenu(UcEntList picked);

    /// Ends the session so that another user can log in; the login shows again.
    void LogOut();
    /// Ends the program after asking, while a user is logged in.
    void ExitProgram(QWidget* parent);
    /// Ends the session and the program without asking; `toldHost` says the host is there to be told.
    void EndProgram(bool toldHost);

    /// Writes the host's alias loader from the alias list and has the host load it.
    bool LoadCommandAliases();

signals:
    void Finished();

private:
    void OnLoggedIn(int serverIndex);
    /// Keeps the server, the ID and, with the automatic login, the server's token for the next start.
    void SaveLogin(int serverIndex, const QString& loginId, bool autoLogin);
    QString LoginFilePath() const;
    void SayLoginFailure(Message message);
    /// The key kept beside the saved login.
    QString ComputerKey() const;
    /// Whether the user ends his session that holds the account elsewhere, and logs in here.
    bool AskToTakeOver();
    /// What an operator's REG_END asks of this program: an update, or no more update checks.
    void TakeRegistrationEnd();
    /// Has the plug-in pass on the function keys that the settings give a task.
    void ClaimFunctionKeys();
    /// False when the kind has no window of its own. Needs a current building.
    bool OpenOwnWindow(MemberKind kind, QoObject* member, Placement placement);
    /// Where the member manager and the kinds' own windows open unless the user chose otherwise.
    Placement MemberWindowPlacement() const;
    void CreateCommandWindow();
    /// The workspace window, beside `palette`, or without it (null) beside the host.
    void MakeWorkspace(QWidget* palette);
    void AddMenuActions(QMenu& menu, QWidget* parent);
    void RegisterCommands();
    /// Keeps the number, so that the shell takes its commands away when it ends.
    void Register(Command command);
    /// What a command left to follow it, once its handler has returned.
    void RunFollowUp(int number);
    void OnSiteChosen(const QString& name);
    void OnBuildingChosen(const QString& name);
    void OnFloorChosen(int floor);
    void RefreshWindows();
    qint64 OnDrawingEvent(DrawingEvent event);
    /// A function key that the settings give a task, pressed in the host.
    void OnFunctionKey(int key);
    CommandSituation Situation() const;

    CAppCore& core_;
    StartArguments arguments_;
    std::unique_ptr<CAppMainDlg> main_;
    /// The system's requests to end the program.
    std::unique_ptr<EndSignalWatch> endSignals_;
    PaletteWindow* palette_ = nullptr;
    QPointer<WorkspaceWindow> workspace_;
    std::unique_ptr<LocalSiteCatalog> sites_;
    std::unique_ptr<LocalBuildingCatalog> buildings_;
    std::unique_ptr<ServerSiteCatalog> serverSites_;
    std::unique_ptr<ServerBuildingCatalog> serverBuildings_;
    bool loggedIn_ = false;
    /// While the program ends its session and closes.
    bool ending_ = false;
    /// Where the saved login files lie; the user's config folder when empty.
    QString loginFolder_;
    std::vector<int> registered_;
    /// The member manager whose run has ended, until the core closes it.
    QPointer<QWidget> endedManager_;
};

} // namespace kestrane
