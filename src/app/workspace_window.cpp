#include "app/workspace_window.h"

#include "app/workspace_trees.h"
#include "barlist/ui/total_sum_views.h"
#include "core/app_core.h"
#include "model/building_object.h"
#include "rebar/bar_context.h"
#include "widgets/forms/layout.h"

#include "widgets/gl/gl_view.h"

#include <QCloseEvent>
#include <QSplitter>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace kestrane {

WorkspaceWindow::WorkspaceWindow(CAppCore& core, QWidget* palette, QWidget* parent)
    : QMainWindow(parent), core_(core), tabs_(new QTabWidget),
      modelTree_(new CWsModelTreeCtrl(core.siteData, core.project)),
      modelView_(new KtGLView), drawingTree_(new CWsDwgTreeCtrl(core.siteData, core.project)), totals_(new CTotalSumTab({
          .data = &core.siteData,
          .site = [&core] { return core.siteData.GetCurrentSite(); },
          .floorName = [&core](int floor) { return core.GetFloorName(floor, true); },
          .catalogue = &GetShapeCatalogue(),
          .mainWindow = [this] { return static_cast<QWidget*>(this); },
      }))
{
    setObjectName(u"workspace"_s);
    setWindowTitle(u"Kestrane"_s);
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
    tabs_->addTab(drawingTree_, u"도면 작업"_s);
    tabs_->addTab(totals_, u"총물량 집계"_s);
    // Showing the page counts the totals of the date view afresh.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index != static_cast<int>(Tab::Totals))
            return;
        totals_->SelectPage(CTotalSumTab::DatePage);
        totals_->SyncWithSiteTree(std::nullopt);
    });
    setCentralWidget(Panel(Row({palette, Grow(tabs_)})));
    resize(960, 560);
    // The view is the core's model view while the workspace stands.
    core_.SetModelView(modelView_);
    // The tree's folders on the server take the core's buildings along.
    drawingTree_->SetHooks({
        .deleteBuilding = [this](const QString& code) -> std::optional<Message> {
            BuildingObject* building = core_.project.FindBuildingByPath(code);
            std::optional<Message> refused;
            if (building && !core_.DeleteBuilding(building, &refused))
                return refused.value_or(Message::CannotDeleteWithItems);
            return std::nullopt;
        },
        .foldersRenamed = [this] { core_.RefreshBuildingFolders(); },
        .buildingCommand = [this](SiteTreeCommand, const QString&) { emit BuildingCommandChosen(); },
    });
    RefreshTrees();
}

WorkspaceWindow::~WorkspaceWindow() = default;

void WorkspaceWindow::RefreshTrees()
{
    modelTree_->Reset();
    drawingTree_->Reset();
    core_.RefreshModelView();
}

void WorkspaceWindow::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    emit Closed();
}

} // namespace kestrane
