/*
 * Builds the window's commands and ties them to the open document, the result view and the partner
 * program. A command made by `MakeCommand` runs its function and then refreshes the title, so a
 * save under a new name shows there without further code. Commands that replace the project ask
 * `QuerySave` first and end in `ShowProject`, which refills the view. With a host token the
 * constructor also queues `ImportExchange`, which adds the sheets from the exchange file and goes
 * straight on to `Optimize`. `DrawAtCad` uses the same exchange path in the other direction, then
 * posts a message to the partner window.
 */
#include "nesting/ui/main_window.h"

#include "nesting/import_source.h"
#include "nesting/language.h"
#include "nesting/ui/about_dialog.h"
#include "nesting/ui/order_length_dialog.h"
#include "nesting/ui/pictures.h"
#include "nesting/ui/result_output.h"
#include "nesting/ui/result_view.h"
#include "platform/endpoint_directory.h"
#include "platform/foreign_window.h"
#include "platform/shell.h"
#include "platform/user_folders.h"
#include "records/nesting_link.h"
#include "records/program_message.h"
#include "widgets/report/printing.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/window_tools.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

namespace kestrane {
namespace {

constexpr QSize kWindowSize(1024, 670);
constexpr int kToolSize = 32;

QIcon ToolIcon(NestingPicture picture)
{
    return DrawNestingPicture(picture, kToolSize);
}

} // namespace

// `data_` is declared before `view_` in the class, so it is complete when the view is built from
// it and reads the project.
NestingWindow::NestingWindow(std::optional<EndpointToken> host)
    : hostWindow_(host), view_(new CGridView(data_))
{
    setCentralWidget(view_);
    setWindowIcon(ToolIcon(NestingPicture::Optimize));
    resize(kWindowSize);
    QToolBar* toolbar = addToolBar(Say(u"도구 모음(&T)", u"&Toolbar"));
    toolbar->setIconSize({kToolSize, kToolSize});
    AddFileCommands(*toolbar);
    AddViewAndHelpCommands(*toolbar);
    ShowProject();
    if (hostWindow_) {
        CentreOverHost();
        // The zero delay lets the constructor finish and the event loop start before the import,
        // which can open a modal dialog through `Optimize`.
        QTimer::singleShot(0, this, &NestingWindow::ImportExchange);
    }
    // The tables report on the open document, and are saved beside it unless the user says otherwise.
    replacedExportFolder_ = InstallExportFolder([this] {
        // The path is read at each call, so the folder follows the document after it is saved
        // elsewhere. A project without a path gives an empty string.
        const QString& path = data_.project.path;
        return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
    });
}

NestingWindow::~NestingWindow()
{
    // Puts back what the constructor's call returned. The function installed there captures
    // `this`, so it must not stay in place after the window is gone.
    InstallExportFolder(std::move(replacedExportFolder_));
}

void NestingWindow::closeEvent(QCloseEvent* event)
{
    // The partner is told of the end only when the close goes ahead; if `QuerySave` returns false,
    // the window stays open and nothing is sent.
    event->setAccepted(data_.QuerySave());
    if (event->isAccepted())
        SendToPartner(kNestingEnded);
}

// `name` becomes the object name, by which `AddFileCommands` finds the print command again. No
// tool tip is set, so Qt derives one from the text, and the status tip takes it over: "&Save..."
// gives "Save".
QAction* NestingWindow::MakeCommand(const char* name, const QString& text, const std::function<void()>& run,
                                    const QIcon& icon, const QKeySequence& keys)
{
    auto* action = new QAction(icon, text, this);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    action->setStatusTip(action->toolTip());
    connect(action, &QAction::triggered, this, [this, run] {
        run();
        UpdateTitle();
    });
    return action;
}

void NestingWindow::AddFileCommands(QToolBar& toolbar)
{
    const auto openFile = [this] {
        // The order matters: the file dialog appears only once `QuerySave` has agreed, and the
        // view is refilled only after a file was really opened.
        if (data_.QuerySave() && data_.OpenDialog())
            ShowProject();
    };
    QAction* open = MakeCommand("open", Say(u"열기 (&O)...", u"File &Open..."), openFile,
                                style()->standardIcon(QStyle::SP_DialogOpenButton), QKeySequence::Open);
    QAction* save = MakeCommand(
        "save", Say(u"저장 (&S)...", u"&Save..."), [this] { data_.Save(); },
        style()->standardIcon(QStyle::SP_DialogSaveButton), QKeySequence::Save);
    toolbar.addActions({open, save});
    // Must run before the menu below is filled, because it creates the action that `findChild`
    // looks up as "print". Called later, the lookup would give null.
    AddResultCommands(toolbar);

    QMenu* menu = menuBar()->addMenu(Say(u"파일(&F)", u"File (&F)"));
    menu->addActions(
        {MakeCommand(
             "new", Say(u"새 파일 (&N)", u"&New File"), [this] { NewFile(); }, {}, QKeySequence::New),
         open, save, MakeCommand("saveAs", Say(u"다른이름으로 저장 (&S)...", u"Save &As..."), [this] {
             data_.SaveAsDialog();
         })});
    menu->addSeparator();
    menu->addActions({findChild<QAction*>(u"print"_s),
                      MakeCommand("printSetup", Say(u"인쇄 설정 (&Q)...", u"Print &Setup..."),
                                  [this] { SetUpPrinter(this); })});
    menu->addSeparator();
    QMenu* recent = menu->addMenu(Say(u"최근 파일", u"Recent File"));
    recent->setObjectName(u"recentFiles"_s);
    // The list is rebuilt when the File menu opens, not the submenu. `FillRecentFiles` disables an
    // empty submenu, and a disabled one could not be opened to refresh itself.
    connect(menu, &QMenu::aboutToShow, this, [this, recent] { FillRecentFiles(*recent); });
    menu->addSeparator();
    menu->addAction(MakeCommand("exit", Say(u"종료(&X)", u"E&xit"), [this] { close(); }));
}

void NestingWindow::AddResultCommands(QToolBar& toolbar)
{
    // The grid and its title are fetched when the command runs, so it acts on the tab shown at
    // that moment.
    const auto exportGrid = [this] { ExportExcel(view_->GetCurrentGrid(), view_->GetCurrentTabText()); };
    const auto printGrid = [this] {
        PrintPreview(reports_, view_->GetCurrentGrid(), view_->GetCurrentTabText());
    };
    toolbar.addSeparator();
    toolbar.addActions(
        {MakeCommand("export", Say("Excel Export"), exportGrid, ToolIcon(NestingPicture::Workbook)),
         MakeCommand("print", Say(u"인쇄 (&P)...", u"&Print..."), printGrid,
                     ToolIcon(NestingPicture::Printer)),
         MakeCommand(
             "drawAtCad", Say("Draw at CAD"), [this] { DrawAtCad(); }, ToolIcon(NestingPicture::Drawing))});
    toolbar.addSeparator();
    toolbar.addAction(MakeCommand(
        "optimize", Say("Order Length Optimize"), [this] { Optimize(); }, ToolIcon(NestingPicture::Optimize)));
}

void NestingWindow::AddViewAndHelpCommands(QToolBar& toolbar)
{
    QMenu* view = menuBar()->addMenu(Say(u"보기(&V)", u"View (&V)"));
    view->addAction(toolbar.toggleViewAction());
    QAction* status = view->addAction(Say(u"상태 표시줄(&S)", u"&Status Bar"));
    status->setCheckable(true);
    status->setChecked(true);
    // The action is checked before this connection is made, so only later changes reach the status
    // bar. `statusBar()` creates the bar if there is none yet.
    connect(status, &QAction::toggled, statusBar(), &QWidget::setVisible);

    QAction* about = MakeCommand(
        "about", Say(u"프로그램 정보(&A)...", u"About Program (&A)..."), [this] { ShowAboutMollivar(this); },
        style()->standardIcon(QStyle::SP_MessageBoxInformation));
    toolbar.addSeparator();
    toolbar.addAction(about);
    menuBar()
        ->addMenu(Say(u"도움말(&H)", u"Help (&H)"))
        ->addActions({about, MakeCommand("manual", Say(u"프로그램 사용자 메뉴얼", u"Help Manual"),
                                         [this] { OpenManual(); })});
}

void NestingWindow::FillRecentFiles(QMenu& menu)
{
    menu.clear();
    // Qt takes a single ampersand in a menu text as a shortcut mark, so it is doubled for display:
    // "R&D" becomes "R&&D" and is shown as "R&D". The function captures the unchanged path for
    // opening.
    for (const QString& path : data_.GetRecentFiles())
        menu.addAction(QString(path).replace(u'&', u"&&"_s), this, [this, path] { OpenRecentFile(path); });
    menu.setEnabled(!menu.isEmpty());
}

void NestingWindow::ShowProject()
{
    // Called without a tab, `RefreshAll` goes back to the first tab and to all sheets.
    view_->RefreshAll();
    UpdateTitle();
}

void NestingWindow::UpdateTitle()
{
    const QString& path = data_.project.path;
    setWindowTitle(path.isEmpty() ? u"Mollivar"_s : u"Mollivar - "_s + QFileInfo(path).fileName());
}

void NestingWindow::NewFile()
{
    if (data_.QuerySave())
        data_.NewProject();
    ShowProject();
}

void NestingWindow::OpenRecentFile(const QString& path)
{
    // Checked before `QuerySave`, so a missing file costs the user no question about saving. Its
    // entry is dropped from the list.
    if (!QFileInfo::exists(path)) {
        data_.RemoveRecentFile(path);
        ShowWarning(this, {}, Say("File not found. -%1").arg(path));
    } else if (data_.QuerySave() && data_.Open(path)) {
        ShowProject();
    }
}

void NestingWindow::ImportExchange()
{
    // Needs `hostWindow_` to be set; the constructor queues this call only in that case.
    const QString path = GetNestingExchangePath(*hostWindow_);
    AddSheets(data_.project, ReadExchange(path));
    // Removed once read, so that the same sheets are not imported a second time.
    QFile::remove(path);
    ShowProject();
    Optimize();
}

void NestingWindow::Optimize()
{
    if (data_.project.combined.IsEmpty()) {
        ShowWarning(this, {}, Say("No data for optimize. (Current data is empty.)"));
        return;
    }
    // The exchange makes the offer happen once per window: the first call gets false and passes
    // true, and later calls get true and pass false. An empty project returns above and does not
    // use up the offer.
    CBarOrderLenDlg dialog(data_.project, data_.barDb, !std::exchange(hasOfferedLengths_, true), this);
    if (dialog.exec() == QDialog::Accepted)
        view_->RefreshAll(CGridView::Tab::OrderLengths);
}

void NestingWindow::DrawAtCad()
{
    // Getting past this test also proves that `hostWindow_` is set, since `FindPartnerWindow`
    // gives `None` without it. The dereference below relies on that.
    if (FindPartnerWindow() == EndpointToken::None) {
        ShowWarning(this, {}, Say("This Command is only available at CAD. (Qtv)"));
        return;
    }
    if (!AskYesNo(this, {},
                  Say(u"현재 리스트를 캐드도면에 작성합니다.", u"Draw the current view list on the CAD.")))
        return;
    // The file must be complete before the partner hears of it. If writing fails, `||` skips the
    // message, and either failure leads to the same warning.
    if (!WriteCadTable(view_->GetCurrentGrid(), view_->GetCurrentTabText(),
                       GetNestingExchangePath(*hostWindow_)) ||
        !SendToPartner(kNestingTableReady))
        ShowWarning(this, {},
                    Say(u"리스트를 캐드로 보내지 못했습니다.", u"The list could not be sent to the CAD."));
}

void NestingWindow::OpenManual()
{
    const QString path = GetDataFolder() + u"/Mollivar_Manual.pdf"_s;
    if (!QFileInfo::exists(path))
        ShowWarning(this, {}, Say("File not found. -%1").arg(path));
    else if (!OpenWithShell(path))
        ShowWarning(this, {},
                    Say(u"PDF 파일을 여는 프로그램이 없습니다.\n- %1", u"No program opens PDF files.\n- %1").arg(path));
}

void NestingWindow::CentreOverHost()
{
    // Without a frame for the host, the window keeps its default position.
    if (const std::optional<QRect> host = GetEndpointWindowFrame(*hostWindow_))
        CentreWindow(*host, *this);
}

EndpointToken NestingWindow::FindPartnerWindow() const
{
    // Covers both a missing host and a host token that is itself `None`.
    if (hostWindow_.value_or(EndpointToken::None) == EndpointToken::None)
        return EndpointToken::None;
    return FindChildByTitle(*hostWindow_, kProgramTitleSuffix.toString(), TitleMatch::EndsWith);
}

bool NestingWindow::SendToPartner(qint64 value) const
{
    // The number tells the partner what happened, such as `kNestingEnded` or `kNestingTableReady`;
    // the text is the same fixed word for both.
    PeerMessage message = MakeMessage(ProgramMessage::CopyData, value);
    message.text = kNestingWord.toString();
    return Post(FindPartnerWindow(), message);
}

} // namespace kestrane
