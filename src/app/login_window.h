/// The program's main window: the login, and afterwards, hidden, the owner of the session and the window
/// through which the plug-in reaches the program (its endpoint's title ends with "[Kestrane]").
#pragma once

#include "platform/messenger.h"
#include "records/program_message.h"
#include "server/server_hosts.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class QTimer;

namespace kestrane {

/// What the plug-in and the host tell the program, one handler for each.
struct MainWindowHandlers {
    /// The host's main window, when the plug-in hands it over.
    std::function<void(EndpointToken)> attach;
    /// The host calls back in its command context.
    /// False when nothing was left to run.
    std::function<bool()> callBack;
    /// A double or a right click on one of the program's entities.
    std::function<void(LinkNotice)> click;
    /// The host has tags that a mirror turned round; they wait in the plug-in's kept list.
    std::function<void()> mirroredTags;
    /// A numbered command, from an alias typed in the host.
    std::function<void(int command, int subNumber)> command;
    std::function<void(int key)> functionKey;
    /// A save is answered with the number of the building whose data the drawing keeps a copy of, or 0.
    std::function<qint64(DrawingEvent)> drawingEvent;
    /// Whether a user is logged in, as the plug-in asks.
    std::function<bool()> isLoggedIn;
    /// Whether the program is ending its session: nothing may quit it before that is done.
    std::function<bool()> isEnding;
    /// The nesting program has left a table to draw.
    std::function<void()> nestingTable;
    /// The host that started the program has ended without closing it.
    std::function<void()> hostGone;
    /// The plug-in closes the program, as when the host ends: the session ends with it.
    std::function<void()> close;
};

class CAppMainDlg : public QDialog {
    Q_OBJECT

public:
    /// The title by which the plug-in finds the program.
    static inline const QString kTitle = QStringLiteral("Kestrane ") + kProgramTitleSuffix.toString();

    /// `cadWindow` is the host's main window, or None when the program runs alone.
    CAppMainDlg(EndpointToken cadWindow, MainWindowHandlers handlers, QWidget* parent = nullptr);
    ~CAppMainDlg() override;

    EndpointToken Token() const;

    /// The choice of the login box that works without a server.
    static inline const QString kLocalChoice = QStringLiteral("로컬 작업 (서버 없음)");

    /// Shows the login again after a log-out, with the password box empty.
    void ShowLogin();

    /// Lists the servers that the deployment names, by name, before the local choice.
    void SetServers(const ServerDeployment& deployment);
    /// Chooses the server of that index, or with `kLocalServerIndex` the local choice; false when the list
    /// has no such entry.
    bool ChooseServer(int serverIndex);
    int ChosenServer() const;
    void SetLoginId(const QString& loginId);
    void SetAutoLogin(bool on);

    /// The servers listed, as the last `SetServers` gave them.
    const ServerDeployment& Servers() const { return deployment_; }

signals:
    /// The user added or changed the server of that place, or removed his own (an unset `server`).
    void ServerEdited(int serverIndex, const ServerHost& server);
    /// The user chose to work without a server.
    void LoggedIn(int serverIndex);
    /// The user asks to log in on a server with the typed ID and password.
    void LoginRequested(int serverIndex, const QString& loginId, const QString& password, bool autoLogin);

private:
    qint64 OnMessage(const PeerMessage& message);
    qint64 OnLinkMessage(const PeerMessage& message);
    void LogIn();
    void OnChoiceChanged();
    void AddServer();
    void EditServer();
    void RemoveServer();

    void WatchHost();

    MainWindowHandlers handlers_;
    EndpointToken cadWindow_;
    QTimer* hostWatch_ = nullptr;
    /// The host is gone and the program was told to end.
    bool hostGoneTold_ = false;
    std::unique_ptr<Endpoint> endpoint_;
    ServerDeployment deployment_;
    QComboBox* server_;
    QPushButton* addServer_;
    QPushButton* editServer_;
    QPushButton* removeServer_;
    QLineEdit* user_;
    QLineEdit* password_;
    QCheckBox* autoLogin_;
    QPushButton* login_;
    QPushButton* quit_;
};

} // namespace kestrane
