#include "app/palette_window.h"
#include "app/worked_floors.h"

#include "base/floor_code.h"
#include "cadlink/window_requests.h"
#include "core/app_core.h"
#include "core/commands.h"
#include "model/building_object.h"
#include "records/program_message.h"
#include "widgets/trees/tree.h"

#include <QCoreApplication>
#include <QLayout>
#include <QScrollArea>
#include <QTreeWidget>

#include <algorithm>

namespace kestrane {

PaletteWindow::PaletteWindow(CAppCore& core, EndpointToken cadWindow, QWidget* parent)
    : core_(core), cadWindow_(cadWindow), palette_(new CAppCommandDlg(parent))
{
    palette_->SetCommands(GetCommandTable());
    QObject::connect(palette_, &CAppCommandDlg::TitleChanged, palette_, [this] { Publish(); });
    RefreshLists();
}

PaletteWindow::~PaletteWindow()
{
    endpoint_.reset();
    delete palette_.data();
}

void PaletteWindow::Publish()
{
    EndpointInfo info;
    info.title = palette_->TitleText();
    info.parent = cadWindow_;
    // Only a palette of its own window is docked into the host by that window. One standing in the workspace
    // stays without: a child made native inside the workspace, which composes its model view through OpenGL,
    // is no longer painted.
    info.nativeWindow = palette_->isWindow() ? static_cast<qint64>(palette_->winId()) : 0;
    info.visible = palette_->isVisible();
    info.enabled = palette_->AreCommandsEnabled();
    if (endpoint_)
        endpoint_->SetInfo(info);
    else
        endpoint_ = std::make_unique<Endpoint>(
            info, [this](const PeerMessage& message) { return OnMessage(message); });
}

qint64 PaletteWindow::OnMessage(const PeerMessage& message)
{
    // The host tells the palette whether its pane floats; the palette lays itself out the same either way.
    return message.id == static_cast<int>(ProgramMessage::DockState) ? 1 : 0;
}

bool PaletteWindow::DockIntoHost()
{
    UcCadLink& link = core_.GetLink();
    if (cadWindow_ == EndpointToken::None || GetCadPane(link) == EndpointToken::None)
        return false;
    // The host takes the window into its pane; no window manager may frame it meanwhile.
    palette_->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    Publish();
    const bool attached = AttachToCadPane(link, Token());
    palette_->show();
    QCoreApplication::processEvents();
    Publish();
    return attached && ShowCadPane(link, true);
}

QWidget* PaletteWindow::GetWidget()
{
    return palette_;
}

void PaletteWindow::EnableControls(bool enable)
{
    palette_->EnableCommands(enable);
}

void PaletteWindow::EmbedDialog(QWidget* dialog)
{
    if (!dialog)
        return;
    embedded_ = dialog;
    palette_->Tree()->hide();
    // The pane keeps the palette's width: a window wider than that scrolls in it until the user widens it.
    delete dialogArea_.data();
    dialogArea_ = new QScrollArea(palette_);
    dialogArea_->setObjectName(QLatin1StringView(kDockedWindowArea));
    dialogArea_->setFrameShape(QFrame::NoFrame);
    dialogArea_->setWidgetResizable(true);
    dialogArea_->setWidget(dialog);
    palette_->layout()->addWidget(dialogArea_);
    dialog->show();
}

void PaletteWindow::ReleaseDialog(QWidget* dialog)
{
    if (dialog && dialog == embedded_) {
        if (dialogArea_ && dialogArea_->widget() == dialog)
            dialogArea_->takeWidget();
        embedded_ = nullptr;
    }
    if (!embedded_)
        delete dialogArea_.data();
    palette_->Tree()->show();
}

void PaletteWindow::RefreshBuilding()
{
    const BuildingObject* building = core_.project.GetCurrentBuilding();
    // A site that divides none of its levels has one building, the site itself, and no choice.
    const SiteRow* site = core_.siteData.GetCurrentSite();
    const bool choosable = site && site->classHead != kMaxClassDepth;
    palette_->SetBuildings(choosable ? core_.project.GetBuildingNames() : QStringList(),
                           building ? building->GetName() : QString());
    std::vector<PaletteFloor> floors;
    if (building) {
        for (const int floor : ListWorkedFloors(*building))
            floors.push_back({floor, building->GetFloorName(floor, true)});
    }
    palette_->SetFloors(floors, building ? building->GetCurrentFloorNo() : 0);
}

void PaletteWindow::RefreshLists()
{
    QStringList sites;
    for (const SiteRow* site : core_.siteData.GetSelectorSites())
        sites << site->name;
    const SiteRow* current = core_.siteData.GetCurrentSite();
    palette_->SetSites(sites, current ? current->name : QString());
    RefreshBuilding();
}

void PaletteWindow::SetFloor(int)
{
    RefreshBuilding();
}

} // namespace kestrane
