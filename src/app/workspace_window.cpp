#include "app/workspace_window.h"

#include "app/drawing_list_page.h"
#include "app/drawing_register_actions.h"
#include "app/workspace_trees.h"
#include "barlist/summation_filters.h"
#include "barlist/ui/total_sum_views.h"
#include "core/app_core.h"
#include "model/building_object.h"
#include "rebar/bar_context.h"
#include "server/dwg_item.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/framed_list_grid.h"
#include "widgets/report/report_manager.h"

#include "widgets/gl/gl_view.h"

#include <QCloseEvent>
#include <QMenu>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

const QString kProgramTitle = u"Kestrane"_s;
/// The page's name, then the program's.
const QString kPageTitle = u"%1 - %2"_s;

} // namespace

WorkspaceWindow::WorkspaceWindow(CAppCore& core, QWidget* palette, QWidget* parent)
    : QMainWindow(parent), core_(core), pages_(new QStackedWidget), tabs_(new QTabWidget),
      emptyPage_(new QWidget), modelTree_(new CWsModelTreeCtrl(core.siteData, core.project)),
      modelView_(new KtGLView), drawingTree_(new CWsDwgTreeCtrl(core.siteData, core.project)),
      totals_(new CTotalSumTab({
          .data = &core.siteData,
          .site = [this] { return GetSummationSite(); },
          .floorName = [&core](int floor) { return core.GetFloorName(floor, true); },
          .catalogue = &GetShapeCatalogue(),
          .mainWindow = [this] { return static_cast<QWidget*>(this); },
          .classFilter = [this] { return GetTreeClassFilter(); },
      })),
      drawingPage_(
          new CDrawingListPage(false, [&core](int floor) { return core.GetFloorName(floor, true); })),
      stagePage_(new CDrawingListPage(true, [&core](int floor) { return core.GetFloorName(floor, true); })),
      reports_(std::make_unique<CReportManager>()),
      registerActions_(new CDrawingRegisterActions(
          core.siteData, core.GetLink(), [this] { return drawingTree_->GetSelectedPlace(); }, this))
{
    setObjectName(u"workspace"_s);
    tabs_->setObjectName(u"workspaceTabs"_s);
    modelView_->setObjectName(u"modelView"_s);
    auto* model = new QSplitter(Qt::Horizontal);
    model->setObjectName(u"modelArea"_s);
    model->addWidget(modelTree_);
    if (KtGLView::CanShow()) {
        model->addWidget(modelView_);
        model->setStretchFactor(1, 1);
    } else {
        // Even hidden, a child of the window would have it composed through OpenGL.
        unshownView_.reset(modelView_);
    }
    tabs_->addTab(model, u"모델 영역"_s);
    auto* drawings = new QSplitter(Qt::Horizontal);
    drawings->setObjectName(u"drawingArea"_s);
    drawings->addWidget(drawingTree_);
    drawings->addWidget(drawingPage_);
    drawings->setStretchFactor(1, 1);
    tabs_->addTab(drawings, u"도면 작업"_s);
    tabs_->addTab(stagePage_, u"단계별"_s);
    tabs_->addTab(totals_, u"총물량 집계"_s);
    connect(drawingTree_, &CSiteTreeCtrl::ItemChosen, this, [this] { RefreshDrawingLists(); });
    for (CDrawingListPage* page : {drawingPage_, stagePage_})
        connect(page, &CDrawingListPage::RowMenuRequested, this,
                [this, page](int index) { ShowRowMenu(*page, index); });
    connect(registerActions_, &CDrawingRegisterActions::RegisterChanged, this, [this] {
        if (tabs_->currentIndex() == static_cast<int>(Tab::Stages))
            RefreshStagePage(stagePage_->GetChosenState());
        else
            RefreshDrawingLists(true);
    });
    connect(stagePage_, &CDrawingListPage::StateChosen, this, &WorkspaceWindow::RefreshStagePage);

    // Showing the page counts the totals of the date view afresh.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index != static_cast<int>(Tab::Totals))
            return;
        totals_->SelectPage(CTotalSumTab::DatePage);
        totals_->SyncWithSiteTree(drawingTree_->GetStatusStage());
    });
    // The title names the page, so that the model view and the register are told apart among the windows.
    connect(tabs_, &QTabWidget::currentChanged, this, &WorkspaceWindow::UpdateTitle);
    connect(pages_, &QStackedWidget::currentChanged, this, &WorkspaceWindow::UpdateTitle);
    emptyPage_->setObjectName(u"emptyPage"_s);
    pages_->setObjectName(u"workspacePages"_s);
    pages_->addWidget(tabs_);
    pages_->addWidget(emptyPage_);
    // Beside the host the palette is docked there, and the window holds the pages alone.
    setCentralWidget(palette ? Panel(Row({palette, Grow(pages_)})) : Panel(Row({Grow(pages_)})));
    resize(960, 560);
    // The view is the core's model view while the workspace stands.
    core_.SetModelView(modelView_);
    // The tree's folders on the server take the core's buildings along.
    drawingTree_->SetHooks({
        .deleteBuilding = [this](const QString& code, FolderRemoval folders) -> std::optional<Message> {
            BuildingObject* building = core_.project.FindBuildingByPath(code);
            std::optional<Message> refused;
            if (building && !core_.DeleteBuilding(building, &refused, folders))
                return refused.value_or(Message::CannotDeleteWithItems);
            return std::nullopt;
        },
        .foldersRenamed = [this] { core_.RefreshBuildingFolders(); },
        .buildingCommand = [this](SiteTreeCommand, const QString&) { emit BuildingCommandChosen(); },
    });
    RefreshTrees();
    UpdateTitle();
}

WorkspaceWindow::~WorkspaceWindow() = default;

void WorkspaceWindow::RefreshTrees()
{
    modelTree_->Reset();
    drawingTree_->Reset();
    core_.RefreshModelView();
}

void WorkspaceWindow::RefreshWorkspace(bool reset)
{
    if (core_.siteData.workMode == kLoggedOutWorkMode) {
        ShowWorkspacePage(kEmptyPage, KeepList);
        return;
    }
    if (reset) {
        pages_->setCurrentWidget(tabs_);
        totals_->ResetWorkerFilters();
        totals_->DateView().Grid().ClearRows();
        totals_->MemberView().Grid().ClearRows();
    }
    const int tab = tabs_->currentIndex();
    ShowWorkspacePage(tab, KeepList);
    switch (static_cast<Tab>(tab)) {
    case Tab::Model:
        core_.RefreshModelView();
        break;
    case Tab::Drawings:
        RefreshDrawingLists();
        break;
    case Tab::Stages:
        RefreshStagePage(stagePage_->GetChosenState());
        break;
    case Tab::Totals:
        totals_->SyncWithSiteTree(drawingTree_->GetStatusStage());
        break;
    }
}

void WorkspaceWindow::ShowWorkspacePage(int page, int option)
{
    if (page == kEmptyPage) {
        pages_->setCurrentWidget(emptyPage_);
        return;
    }
    pages_->setCurrentWidget(tabs_);
    if (page < 0 || page >= tabs_->count())
        return;
    if (tabs_->currentIndex() != page)
        tabs_->setCurrentIndex(page);
    if (option != ShowList)
        return;
    if (page == static_cast<int>(Tab::Drawings))
        drawingPage_->ShowDrawings(GetActiveDrawingList());
    else if (page == static_cast<int>(Tab::Stages))
        stagePage_->ShowDrawings(core_.siteData.stageDrawings);
}

void WorkspaceWindow::UpdateTitle()
{
    const int page = GetShownPage();
    setWindowTitle(page == kEmptyPage ? kProgramTitle : kPageTitle.arg(tabs_->tabText(page), kProgramTitle));
}

int WorkspaceWindow::GetShownPage() const
{
    return pages_->currentWidget() == emptyPage_ ? kEmptyPage : tabs_->currentIndex();
}

SiteRow* WorkspaceWindow::GetSummationSite() const
{
    return drawingTree_->GetStatusStage() ? core_.siteData.GetCurrentSite(false) : drawingTree_->GetSite();
}

std::vector<ClassFilter> WorkspaceWindow::GetTreeClassFilter() const
{
    const QTreeWidgetItem* item = drawingTree_->currentItem();
    if (!item || drawingTree_->GetStatusStage(item) || drawingTree_->ClassifySelection() != 0)
        return {};
    const SiteRow* site = drawingTree_->GetSite();
    const QString code = drawingTree_->GetItemClassKey(item).code.left(kBuildingCodeLength);
    // The site itself chooses no building; an undivided level below the chosen one stands open.
    if (!site || code.size() <= site->GetClassDepthMask().size())
        return {};
    const std::array<QString, kDrawingClassColumns> classes =
        SplitClassKey(code.leftJustified(kBuildingCodeLength, u'0'));
    ClassFilter filter;
    std::copy_n(classes.begin(), filter.classes.size(), filter.classes.begin());
    return {filter};
}

void WorkspaceWindow::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    emit Closed();
}

void WorkspaceWindow::AddListActions(QMenu& menu, const std::function<void(int command)>& run)
{
    menu.addAction(kExportListText, this, [run] { run(kExportListCommand); });
    menu.addAction(kPrintListText, this, [run] { run(kPrintListCommand); });
}

void WorkspaceWindow::RefreshDrawingLists(bool reset)
{
    const SiteRow* site = core_.siteData.GetCurrentSite();
    const QString path = drawingTree_->GetItemClassKey().code;
    if (reset) {
        core_.siteData.LoadDrawingsOfSelection(drawingTree_->GetSelectedDrawings());
        ShowWorkspacePage(static_cast<int>(Tab::Drawings), ShowList);
        return;
    }
    if (const std::optional<int> stage = drawingTree_->GetStatusStage()) {
        ShowStatusStage(*stage);
        return;
    }
    if (!site || !site->AcceptsClassPath(path)) {
        ShowWorkspacePage(static_cast<int>(Tab::Drawings), KeepList);
        return;
    }
    core_.siteData.LoadDrawingsOfSelection(drawingTree_->GetSelectedDrawings());
    ShowWorkspacePage(static_cast<int>(Tab::Drawings), ShowList);
}

void WorkspaceWindow::RefreshStagePage(int state)
{
    core_.siteData.LoadStageDrawings(state);
    stagePage_->ShowDrawings(core_.siteData.stageDrawings);
}

void WorkspaceWindow::ShowStatusStage(int stage)
{
    if (stage > kDeliveredStage) {
        // Showing the page counts it for the selected item.
        if (tabs_->currentIndex() != static_cast<int>(Tab::Totals))
            tabs_->setCurrentIndex(static_cast<int>(Tab::Totals));
        else
            totals_->SyncWithSiteTree(stage);
        return;
    }
    core_.siteData.LoadStageDrawings(stage);
    ShowWorkspacePage(static_cast<int>(Tab::Drawings), ShowList);
}

bool WorkspaceWindow::ShowsStageList() const
{
    const int tab = tabs_->currentIndex();
    const std::optional<int> stage = drawingTree_->GetStatusStage();
    return tab == static_cast<int>(Tab::Stages) ||
           (tab == static_cast<int>(Tab::Drawings) && stage && *stage <= kDeliveredStage);
}

void WorkspaceWindow::ShowRowMenu(const CDrawingListPage& page, int index)
{
    const std::vector<DwgItem>& shown =
        &page == stagePage_ ? core_.siteData.stageDrawings : GetActiveDrawingList();
    const bool onDrawing = index >= 0 && index < static_cast<int>(shown.size());
    registerActions_->ShowRowMenu(onDrawing ? &shown[static_cast<std::size_t>(index)] : nullptr);
}

const std::vector<DwgItem>& WorkspaceWindow::GetActiveDrawingList() const
{
    return ShowsStageList() ? core_.siteData.stageDrawings : core_.siteData.drawings;
}

CSubGridWnd2* WorkspaceWindow::GetCurrentListGrid(QString& title)
{
    const QTreeWidgetItem* selected = drawingTree_->currentItem();
    title = selected ? selected->text(0) : QString();
    if (const std::optional<int> stage = drawingTree_->GetStatusStage())
        return *stage > kDeliveredStage ? &totals_->GetCurrentGrid() : &drawingPage_->Grid();
    switch (static_cast<Tab>(tabs_->currentIndex())) {
    case Tab::Drawings:
        title += u" FLOOR'S DRAWING"_s;
        return &drawingPage_->Grid();
    case Tab::Stages:
        return &stagePage_->Grid();
    case Tab::Totals:
        title = u"%1 (%2)"_s.arg(totals_->GetCurrentCaption(), title);
        return &totals_->GetCurrentGrid();
    default:
        return nullptr;
    }
}

bool WorkspaceWindow::ExportCurrentList(const QString& savePath)
{
    QString title;
    const CSubGridWnd2* grid = GetCurrentListGrid(title);
    return grid && reports_->ExportGridToExcel(*grid, title, 0, true, savePath);
}

bool WorkspaceWindow::PrintCurrentList()
{
    QString title;
    const CSubGridWnd2* grid = GetCurrentListGrid(title);
    return grid && reports_->PrintGridReport(*grid, title);
}

} // namespace kestrane
