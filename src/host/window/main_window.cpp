/*
 * Assembles the window from tabs, command bars, canvas, command line and status bar, and links
 * them with the editor. A click on the canvas goes to the open prompt if there is one and
 * otherwise to the editor, while closing a tab or the window only starts a command on the command
 * line. The editor reports back through DocumentActivated and StateChanged, which bring the tabs
 * in line with its document list, so the tabs hold no state of their own. The editor learns of the
 * window once the widgets are laid out and must let go of it before they are destroyed.
 */
#include "host/window/main_window.h"

#include "host/editor/document.h"
#include "host/editor/editor.h"
#include "host/window/color_dialog.h"
#include "host/window/command_line.h"
#include "host/window/drawing_view.h"
#include "host/window/menus.h"
#include "host/window/status_bar.h"
#include "platform/program_language.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDockWidget>
#include <QGuiApplication>
#include <QInputMethod>
#include <QMessageBox>
#include <QScreen>
#include <QSplitter>
#include <QTabBar>

namespace drafter {
namespace {

constexpr QSize kInitialSize(1400, 900);
constexpr int kCommandLineHeight = 110;
/// The handle between a docked palette and the drawing, wide enough to grab.
constexpr auto kPaneHandleStyle = "QMainWindow::separator { width: 8px; height: 8px; }";

// The bits of SHORTCUTMENU: without a selection, and with one.
constexpr int kDefaultMenu = 1;
constexpr int kEditMenu = 2;

// A modified "a.dxf" gives "a.dxf*". The tabs and the window title both use this, so they agree.
QString TitleOf(const Document& document)
{
    return document.FileName() + (document.Db().IsModified() ? u"*"_s : QString());
}

} // namespace

// The widgets start without a parent and get one in LayOut. view_ is declared before input_, which
// takes a reference to it.
MainWindow::MainWindow(Editor& editor)
    : editor_(editor), tabs_(new QTabBar), commandBars_(new QVBoxLayout), view_(new DrawingView(editor)),
      commandLine_(new CommandLine(editor)), status_(new StatusBar(editor)), input_(editor, *view_)
{
    LayOut();
    ConnectControls();
    editor_.SetWindows(this);
    editor_.SetInputSource(&input_);
    editor_.AddListener(*this);
    // Shows the drawing that is current by now; there may be none, which DocumentActivated accepts
    // as null.
    DocumentActivated(editor_.Docs().Current());
    commandLine_->setFocus();
}

MainWindow::~MainWindow()
{
    // Their windows are children of this one.
    editor_.Plugins().UnloadAll();
    // The editor lets go of the window before input_ is destroyed with the other members. The
    // child widgets die later still, in the base class destructor, where StatusBar takes itself
    // off the editor's listeners; the editor has to be alive even then.
    editor_.RemoveListener(*this);
    editor_.SetInputSource(nullptr);
    editor_.SetWindows(nullptr);
}

void MainWindow::LayOut()
{
    tabs_->setDocumentMode(true);
    tabs_->setExpanding(false);
    tabs_->setTabsClosable(true);
    tabs_->setFocusPolicy(Qt::NoFocus);
    // Focus given to the canvas lands on the command line, so typing goes on there after a click
    // in the drawing.
    view_->setFocusProxy(commandLine_);

    auto* drawing = new QWidget;
    auto* column = new QVBoxLayout(drawing);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(tabs_);
    column->addLayout(commandBars_);
    column->addWidget(view_, 1);

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(drawing);
    splitter->addWidget(commandLine_);
    // Only the upper pane stretches, so a taller window gives its extra height to the drawing and
    // not to the command line.
    splitter->setStretchFactor(0, 1);
    splitter->setSizes({kInitialSize.height(), kCommandLineHeight});
    setCentralWidget(splitter);
    setStyleSheet(QString::fromLatin1(kPaneHandleStyle));
    setStatusBar(status_);
    // QMainWindow would otherwise answer a right click with its own menu for showing and hiding
    // the docked palettes.
    setContextMenuPolicy(Qt::NoContextMenu);
    FillMenuBar(*menuBar(), *commandLine_);
    resize(kInitialSize);
    // On a screen too small for it, at a large scale among others, the window opens filling the screen:
    // its lower part, the command line and the palette's foot, would stand below the screen's edge.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Sizes are in logical pixels: a 1920x1080 screen at 150 percent offers at most 1280x720,
    // which cannot contain 1400x900, so the window is maximized. Without a primary screen it keeps
    // its initial size.
    if (screen && !QRect(QPoint(), screen->availableSize()).contains(QRect(QPoint(), kInitialSize)))
        setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::ConnectControls()
{
    connect(view_, &DrawingView::Clicked, this, &MainWindow::OnClick);
    connect(view_, &DrawingView::RightClicked, this, &MainWindow::OnRightClick);
    connect(view_, &DrawingView::DoubleClicked, this,
            [this](const UcPoint& point) { editor_.DoubleClick(point); });
    connect(view_, &DrawingView::Aimed, status_, &StatusBar::ShowPoint);
    connect(tabs_, &QTabBar::currentChanged, this, &MainWindow::ActivateTab);
    // CLOSE carries no name of a drawing, so the tab's drawing is made current before the command
    // starts.
    connect(tabs_, &QTabBar::tabCloseRequested, this, [this](int index) {
        ActivateTab(index);
        commandLine_->Start(u"CLOSE"_s);
    });
}

// Null while the canvas has no scene, so callers must be ready for that.
QWidget* MainWindow::View()
{
    return view_->CurrentScene() != nullptr ? view_ : nullptr;
}

// The window owns the palette, which stays hidden until the caller shows it. QMainWindow tells
// docks apart by object name when it saves its layout, so titles should be unique.
QDockWidget* MainWindow::AddPalette(const QString& title)
{
    auto* dock = new QDockWidget(title, this);
    dock->setObjectName(title);
    dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    addDockWidget(Qt::LeftDockWidgetArea, dock);
    dock->hide();
    return dock;
}

// Adding the bar to the layout makes it a child of the drawing's pane. A widget added to a parent
// that is already visible stays hidden until it is shown, hence the explicit call.
void MainWindow::AddCommandBar(QWidget* bar)
{
    commandBars_->addWidget(bar);
    bar->show();
}

void MainWindow::TakeFocus()
{
    commandLine_->TakeKeyboard();
}

void MainWindow::ResetInputMethod()
{
    QGuiApplication::inputMethod()->reset();
}

// Blocks in a modal dialog; a cancelled dialog gives no value, which is distinct from any index.
std::optional<int> MainWindow::ChooseColor(int initialIndex)
{
    ColorDialog dialog(initialIndex, this);
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.ColorIndex()) : std::nullopt;
}

void MainWindow::Alert(const QString& message)
{
    QMessageBox::information(this, QGuiApplication::applicationName(),
                             kestrane::TranslateLines(kestrane::kMessageContext, message));
}

// Until the editor has quit, the event is refused and QUIT is started in its place, so the
// window's close button takes the same path as the menu item.
void MainWindow::closeEvent(QCloseEvent* event)
{
    event->setAccepted(editor_.HasQuit());
    if (!editor_.HasQuit()) {
        commandLine_->Start(u"QUIT"_s);
    }
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // No shortcuts, since a plug-in may claim these keys first.
    event->setAccepted(status_->HandleKey(event->key()));
}

// Null means that no drawing is current; the canvas then gets no scene.
void MainWindow::DocumentActivated(Document* document)
{
    ShowDocuments();
    view_->SetScene(document != nullptr ? &document->View() : nullptr);
    view_->Track();
}

void MainWindow::StateChanged()
{
    ShowDocuments();
    view_->Track();
}

// Matches tabs to documents by index alone. When A, B, C becomes A, C, the first tab is removed,
// which leaves B, C, and the loop then relabels these as A, C; it does not matter which tab goes.
void MainWindow::ShowDocuments()
{
    // Adding, removing and selecting tabs emit currentChanged, which would run ActivateTab and
    // from there this method again.
    const QSignalBlocker quiet(tabs_);
    const std::vector<Document*> documents = editor_.Docs().All();
    while (tabs_->count() > std::ssize(documents)) {
        tabs_->removeTab(0);
    }
    for (int i = 0; i < std::ssize(documents); ++i) {
        // QTabBar takes a single ampersand as a shortcut mark, so "R&D.dxf" is passed as
        // "R&&D.dxf". The comparison below works on this escaped form too.
        const QString label = TitleOf(*documents[i]).replace(u'&', u"&&"_s);
        if (i == tabs_->count()) {
            tabs_->addTab(label);
        } else if (tabs_->tabText(i) != label) {
            tabs_->setTabText(i, label);
        }
        tabs_->setTabToolTip(i, documents[i]->Path());
        if (documents[i] == editor_.Docs().Current()) {
            tabs_->setCurrentIndex(i);
        }
    }
    // A command must end in the drawing in which it began.
    tabs_->setEnabled(editor_.OpenPrompt() == nullptr);
    const Document* current = editor_.Docs().Current();
    setWindowTitle(current != nullptr ? TitleOf(*current) + u" - Drafter"_s : u"Drafter"_s);
}

// The index is -1 when the tab bar has no current tab. If the switch is refused because the editor
// is busy, ShowDocuments puts the highlight back on the drawing that is really current.
void MainWindow::ActivateTab(int index)
{
    const std::vector<Document*> documents = editor_.Docs().All();
    if (!editor_.IsBusy() && index >= 0 && index < std::ssize(documents)) {
        editor_.Docs().Activate(*documents[index]);
    }
    ShowDocuments();
}

// With a prompt open the point is its answer and is delivered at once. Otherwise the call is
// queued and holds its own copy of the point, since the reference is gone by the time it runs.
void MainWindow::OnClick(const UcPoint& point)
{
    if (editor_.OpenPrompt() != nullptr) {
        input_.Deliver({InputEvent::Kind::Click, {}, point});
        return;
    }
    // The click may open a prompt, which must not wait inside the mouse event.
    QMetaObject::invokeMethod(
        this, [this, point] { editor_.Click(point); }, Qt::QueuedConnection);
}

// The order matters: an open prompt is answered first, then listeners such as plug-ins get the
// click, and only what they leave over reaches the menu. An editor that is still busy after the
// first step ends the handling.
void MainWindow::OnRightClick(const UcPoint& point)
{
    if (editor_.OpenPrompt() != nullptr) {
        commandLine_->Submit();
    }
    if (editor_.IsBusy()) {
        return;
    }
    editor_.Notify([&](EditorListener& listener) { listener.RightClicked(point); });
    // Queued text means that a listener has already acted on the click. The check for a current
    // drawing comes after the listeners, since they may have changed it, and before Doc() is used.
    if (editor_.HasQueuedText() || editor_.Docs().Current() == nullptr) {
        return;
    }
    const bool hasSelection = !editor_.Doc().Selection().empty();
    // With the variable at 2, a selection gives 2 & 2 and opens the menu; without one, 2 & 1 is 0
    // and the click submits the command line instead.
    if ((editor_.Variables().Int(variable::kShortcutMenu) & (hasSelection ? kEditMenu : kDefaultMenu)) != 0) {
        ShowShortcutMenu(QCursor::pos(), *commandLine_, editor_.LastCommand(), hasSelection);
    } else {
        commandLine_->Submit();
    }
}

} // namespace drafter
