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

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

/// What an empty list says: what the user chooses or makes before it lists anything, short enough for the
/// palette's width.
const QString kNoLocalSite = u"현장 없음: 프로젝트 관리"_s;
const QString kNoServerSite = u"이 계정에 열린 현장 없음"_s;
const QString kChooseSite = u"현장을 고르십시오"_s;
const QString kChooseSiteFirst = u"현장을 먼저 고르십시오"_s;
const QString kNoBuilding = u"빌딩 없음: 빌딩 관리"_s;
const QString kChooseBuilding = u"빌딩을 고르십시오"_s;
const QString kChooseBuildingFirst = u"빌딩을 먼저 고르십시오"_s;
const QString kNoFloor = u"작업할 층 없음"_s;
const QString kChooseFloor = u"층을 고르십시오"_s;

} // namespace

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
    const QStringList buildings = choosable ? core_.project.GetBuildingNames() : QStringList();
    const QString noBuilding = !site                 ? kChooseSiteFirst
                               : !choosable          ? QString()
                               : buildings.isEmpty() ? kNoBuilding
                                                     : kChooseBuilding;
    palette_->SetBuildings(buildings, building ? building->GetName() : QString(), noBuilding);
    std::vector<PaletteFloor> floors;
    if (building) {
        for (const int floor : ListWorkedFloors(*building))
            floors.push_back({floor, building->GetFloorName(floor, true)});
    }
    const QString noFloor = !building        ? (site ? kChooseBuildingFirst : kChooseSiteFirst)
                            : floors.empty() ? kNoFloor
                                             : kChooseFloor;
    palette_->SetFloors(floors, building ? building->GetCurrentFloorNo() : 0, noFloor);
}

QString PaletteWindow::NoSiteText() const
{
    return core_.siteData.IsLocalMode() ? kNoLocalSite : kNoServerSite;
}

void PaletteWindow::RefreshLists()
{
    QStringList sites;
    for (const SiteRow* site : core_.siteData.GetSelectorSites())
        sites << site->name;
    const SiteRow* current = core_.siteData.GetCurrentSite();
    // A site remembered from a session of the other kind, or one no longer listed, opens nothing: the user
    // chooses one of these.
    palette_->SetSites(sites, current ? current->name : QString(),
                       sites.isEmpty() ? NoSiteText() : kChooseSite);
    RefreshBuilding();
}

void PaletteWindow::SetFloor(int)
{
    RefreshBuilding();
}

} // namespace kestrane
