#include "app/workspace_window.h"

#include "app/workspace_trees.h"
#include "core/app_core.h"
#include "model/building_object.h"
#include "widgets/forms/layout.h"

#include <QCloseEvent>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace kestrane {

WorkspaceWindow::WorkspaceWindow(CAppCore& core, QWidget* palette, QWidget* parent)
    : QMainWindow(parent), core_(core), tabs_(new QTabWidget),
      modelTree_(new CWsModelTreeCtrl(core.siteData, core.project)),
      drawingTree_(new CWsDwgTreeCtrl(core.siteData, core.project))
{
    setObjectName(u"workspace"_s);
    setWindowTitle(u"Kestrane"_s);
    tabs_->setObjectName(u"workspaceTabs"_s);
    tabs_->addTab(modelTree_, u"모델 영역"_s);
    tabs_->addTab(drawingTree_, u"도면 작업"_s);
    setCentralWidget(Panel(Row({palette, Grow(tabs_)})));
    resize(640, 520);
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

void WorkspaceWindow::RefreshTrees()
{
    modelTree_->Reset();
    drawingTree_->Reset();
}

void WorkspaceWindow::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    emit Closed();
}

} // namespace kestrane
