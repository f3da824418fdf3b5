/*
 * Runs the login dialog and receives the plug-in's messages at its endpoint. The entry chosen in
 * the server list decides which fields and buttons are enabled. Adding, editing or removing a
 * server only emits `ServerEdited`; the list itself changes when `SetServers` is called with a new
 * deployment. Messages go through `OnMessage` to the handler for their kind, and a handler that
 * was not given is passed over or replaced by a plain default. When a host window was given, a
 * timer watches it and leads the program to its end once the host is gone.
 */
#include "app/login_window.h"

#include "app/server_dialog.h"
#include "app/start_arguments.h"
#include "base/program_caption.h"
#include "records/nesting_link.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/message_boxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

// The answer to a message that was dealt with, as against 0 for one that was not.
constexpr qint64 kHandled = 1;
constexpr int kMinimumWidth = 360;
/// A numbered command of `LkFunc` carries its sub-number in the thousands.
constexpr int kCommandSubNumberStep = 1000;
/// How often the program looks whether the host that started it still runs.
constexpr int kHostWatchPeriodMs = 1000;

} // namespace

CAppMainDlg::CAppMainDlg(EndpointToken cadWindow, MainWindowHandlers handlers, QWidget* parent)
    : QDialog(parent), handlers_(std::move(handlers)), cadWindow_(cadWindow),
      server_(MakeList("server", {kLocalChoice})), addServer_(MakeButton("addServer", u"추가"_s)),
      editServer_(MakeButton("editServer", u"편집"_s)), removeServer_(MakeButton("removeServer", u"삭제"_s)),
      user_(MakeEdit("user", 0)), password_(MakeEdit("password", 0)),
      autoLogin_(MakeCheck("autoLogin", u"자동 로그인"_s)), login_(MakeButton("login", u"로그인"_s)),
      quit_(MakeButton("quit", u"종료"_s))
{
    setWindowTitle(kTitle);
    // The list starts with the local choice alone, so `ChosenServer` has a valid answer even
    // before `SetServers` is called.
    server_->setItemData(0, kLocalServerIndex);
    // Started from the host, the login has to stay in front of it.
    if (cadWindow != EndpointToken::None)
        setWindowFlag(Qt::WindowStaysOnTopHint);
    password_->setEchoMode(QLineEdit::Password);
    login_->setDefault(true);
    QLabel* banner = MakeLabel("banner", u"Kestrane - 철근 상세와 물량"_s);
    QFont bold = banner->font();
    bold.setBold(true);
    banner->setFont(bold);
    setMinimumWidth(kMinimumWidth);
    setLayout(Column({banner,
                      Form({{u"접속 :"_s, server_},
                            {u""_s, Row({addServer_, editServer_, removeServer_, Stretch()})},
                            {u"아이디 :"_s, user_},
                            {u"비밀번호 :"_s, password_}}),
                      autoLogin_, Row({Stretch(), login_, quit_})}));
    connect(server_, &QComboBox::currentIndexChanged, this, &CAppMainDlg::OnChoiceChanged);
    connect(login_, &QPushButton::clicked, this, &CAppMainDlg::LogIn);
    connect(addServer_, &QPushButton::clicked, this, &CAppMainDlg::AddServer);
    connect(editServer_, &QPushButton::clicked, this, &CAppMainDlg::EditServer);
    connect(removeServer_, &QPushButton::clicked, this, &CAppMainDlg::RemoveServer);
    connect(quit_, &QPushButton::clicked, this, &QDialog::reject);
    // The list was filled before its signal was connected, so the first enabling of the fields has
    // to be done by hand.
    OnChoiceChanged();

    EndpointInfo info;
    info.title = kTitle;
    info.parent = cadWindow;
    // Made after the widgets and handlers are in place, since its callback uses them.
    endpoint_ =
        std::make_unique<Endpoint>(info, [this](const PeerMessage& message) { return OnMessage(message); });
    if (cadWindow != EndpointToken::None) {
        // Stays null when the program runs alone; `WatchHost` is called only by this timer, so it
        // can use the pointer unchecked.
        hostWatch_ = new QTimer(this);
        hostWatch_->setInterval(kHostWatchPeriodMs);
        connect(hostWatch_, &QTimer::timeout, this, &CAppMainDlg::WatchHost);
        hostWatch_->start();
    }
}

// Works in stages over several ticks. The first tick that finds the host gone tells the program,
// once; later ticks wait until no session is ending and no window is visible, and then quit.
void CAppMainDlg::WatchHost()
{
    // The program's windows belong to the host's; without it the program would run on unseen.
    if (IsEndpointAlive(cadWindow_))
        return;
    if (!hostGoneTold_) {
        hostGoneTold_ = true;
        if (handlers_.hostGone)
            handlers_.hostGone();
        else
            reject();
        return;
    }
    // Not while the program ends its session: the quit would cut its logout short.
    if (handlers_.isEnding && handlers_.isEnding())
        return;
    // A window that asked before it closed held that end back; once the user has let the last window go,
    // nothing is left to keep the program.
    const QWidgetList windows = QApplication::topLevelWidgets();
    // A minimised window still counts as visible in Qt, so it keeps the program running. The timer
    // stops first so that no further tick asks for the exit again.
    if (std::ranges::none_of(windows, [](const QWidget* window) { return window->isVisible(); })) {
        hostWatch_->stop();
        QCoreApplication::exit(0);
    }
}

CAppMainDlg::~CAppMainDlg() = default;

EndpointToken CAppMainDlg::Token() const
{
    return endpoint_->Token();
}

void CAppMainDlg::ShowLogin()
{
    password_->clear();
    // With an ID already filled in, the focus goes straight to the password. Under the local
    // choice both fields are disabled and the focus is left alone.
    if (user_->isEnabled() && user_->text().isEmpty())
        user_->setFocus();
    else if (password_->isEnabled())
        password_->setFocus();
    show();
    raise();
    activateWindow();
}

void CAppMainDlg::SetServers(const ServerDeployment& deployment)
{
    deployment_ = deployment;
    // Clearing and refilling the list changes its current index; unblocked, each change would run
    // `OnChoiceChanged` on a half-filled list. It is called once by hand at the end instead.
    const QSignalBlocker quiet(server_);
    server_->clear();
    // Each entry carries its place in the deployment, not its row. With only places 0 and 2 set,
    // the rows hold 0, 2 and `kLocalServerIndex`, so rows must be looked up by their data.
    for (int index = 0; index < kServerCount; ++index) {
        const ServerHost& server = deployment.servers[static_cast<std::size_t>(index)];
        if (server.IsSet())
            server_->addItem(server.name.isEmpty() ? server.host : server.name, index);
    }
    server_->addItem(kLocalChoice, kLocalServerIndex);
    // The first server, where there is one.
    server_->setCurrentIndex(0);
    OnChoiceChanged();
}

bool CAppMainDlg::ChooseServer(int serverIndex)
{
    const int row = server_->findData(serverIndex);
    if (row < 0)
        return false;
    server_->setCurrentIndex(row);
    // Qt signals only a real change of index, so this call covers the case where the row was
    // already chosen.
    OnChoiceChanged();
    return true;
}

int CAppMainDlg::ChosenServer() const
{
    const QVariant index = server_->currentData();
    // A list without a current entry counts as the local choice.
    return index.isValid() ? index.toInt() : kLocalServerIndex;
}

void CAppMainDlg::SetLoginId(const QString& loginId)
{
    user_->setText(loginId);
}

void CAppMainDlg::SetAutoLogin(bool on)
{
    autoLogin_->setChecked(on);
}

// Brings the fields and buttons in line with the chosen entry; it has to run after every change of
// the list, the choice or `deployment_`.
void CAppMainDlg::OnChoiceChanged()
{
    // Working without a server needs no account.
    const bool local = ChosenServer() == kLocalServerIndex;
    user_->setEnabled(!local);
    password_->setEnabled(!local);
    autoLogin_->setEnabled(!local);
    const ServerHost* chosen = deployment_.Find(ChosenServer());
    editServer_->setEnabled(chosen && chosen->IsSet());
    // The deployment's servers are the program folder's: only the user's own go.
    removeServer_->setEnabled(chosen && chosen->own);
}

void CAppMainDlg::AddServer()
{
    // A new server takes the first unset place: with places 0 and 1 set and 2 free, the signal
    // carries 2.
    const auto free =
        std::ranges::find_if(deployment_.servers, [](const ServerHost& s) { return !s.IsSet(); });
    if (free == deployment_.servers.end()) {
        ShowWarning(this, kProgramCaption,
                    u"서버는 %1개까지 둘 수 있습니다. 목록의 서버 하나를 편집하십시오."_s.arg(kServerCount));
        return;
    }
    CServerDlg dialog(ServerHost{}, this);
    if (dialog.exec() == QDialog::Accepted)
        emit ServerEdited(static_cast<int>(free - deployment_.servers.begin()), dialog.Server());
}

void CAppMainDlg::EditServer()
{
    const int index = ChosenServer();
    const ServerHost* chosen = deployment_.Find(index);
    if (!chosen || !chosen->IsSet())
        return;
    // A deployment's server changed here becomes the user's own in its place.
    CServerDlg dialog(*chosen, this);
    if (dialog.exec() == QDialog::Accepted)
        emit ServerEdited(index, dialog.Server());
}

void CAppMainDlg::RemoveServer()
{
    const int index = ChosenServer();
    const ServerHost* chosen = deployment_.Find(index);
    if (!chosen || !chosen->own)
        return;
    if (AskYesNo(this, kProgramCaption, u"서버 \"%1\"을(를) 목록에서 지웁니까?"_s.arg(chosen->name)))
        emit ServerEdited(index, ServerHost{});
}

// The local choice hides the window at once. For a server the window stays up and only the request
// goes out; its outcome is left to whoever handles the signal.
void CAppMainDlg::LogIn()
{
    const int server = ChosenServer();
    if (server == kLocalServerIndex) {
        hide();
        emit LoggedIn(kLocalServerIndex);
        return;
    }
    // The ID is trimmed, while the password is passed on exactly as typed. A blank ID only moves
    // the focus; a blank password does not hold the request back.
    const QString loginId = user_->text().trimmed();
    if (loginId.isEmpty()) {
        user_->setFocus();
        return;
    }
    emit LoginRequested(server, loginId, password_->text(), autoLogin_->isChecked());
}

qint64 CAppMainDlg::OnMessage(const PeerMessage& message)
{
    switch (static_cast<ProgramMessage>(message.id)) {
    case ProgramMessage::Attach:
        if (handlers_.attach)
            handlers_.attach(static_cast<EndpointToken>(message.lParam));
        return kHandled;
    case ProgramMessage::Link:
        return OnLinkMessage(message);
    case ProgramMessage::Command:
        // One number carries both parts: 3012 gives command 12 with sub-number 3. Without the mark
        // in `wParam` no command runs, yet the message is still answered as handled.
        if (message.wParam == kValueMark && handlers_.command)
            handlers_.command(static_cast<int>(message.lParam % kCommandSubNumberStep),
                              static_cast<int>(message.lParam / kCommandSubNumberStep));
        return kHandled;
    case ProgramMessage::FunctionKey:
        if (handlers_.functionKey)
            handlers_.functionKey(static_cast<int>(message.lParam));
        return kHandled;
    case ProgramMessage::DrawingEvent:
        // The handler's own number is the answer here, not `kHandled`.
        return handlers_.drawingEvent ? handlers_.drawingEvent(static_cast<DrawingEvent>(message.lParam)) : 0;
    case ProgramMessage::CopyData:
        // The word tells the nesting program's data from any other copied data, which is left
        // unhandled.
        if (message.text != kNestingWord)
            return 0;
        // The nesting program also says so when it ends; there is nothing to draw then.
        if (message.wParam != kNestingEnded && handlers_.nestingTable)
            handlers_.nestingTable();
        return kHandled;
    case ProgramMessage::QueryLogin:
        return handlers_.isLoggedIn && handlers_.isLoggedIn() ? 1 : 0;
    case ProgramMessage::Close:
        // Without a handler the dialog is simply rejected, as with its quit button.
        if (handlers_.close)
            handlers_.close();
        else
            reject();
        return kHandled;
    default:
        return 0;
    }
}

// For a link message the kind of notice is in `lParam`.
qint64 CAppMainDlg::OnLinkMessage(const PeerMessage& message)
{
    switch (static_cast<LinkNotice>(message.lParam)) {
    case LinkNotice::CallBack:
        // Answers `kHandled` only when the handler reports that it ran something, so the sender
        // can tell an idle call back from a used one.
        return handlers_.callBack && handlers_.callBack() ? kHandled : 0;
    case LinkNotice::DoubleClick:
    case LinkNotice::RightClick:
        // Both clicks share one handler, which gets the notice itself to tell them apart.
        if (handlers_.click)
            handlers_.click(static_cast<LinkNotice>(message.lParam));
        return kHandled;
    case LinkNotice::MirrorReset:
        if (handlers_.mirroredTags)
            handlers_.mirroredTags();
        return kHandled;
    default:
        return 0;
    }
}

} // namespace kestrane
