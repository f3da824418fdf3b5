#include "admin/ui/system_manager.h"

#include "admin/ui/disk_usage_page.h"
#include "admin/ui/team_page.h"
#include "admin/ui/team_tree_ctrl.h"
#include "base/program_caption.h"
#include "core/app_core.h"
#include "platform/program_language.h"
#include "widgets/controls/button.h"
#include "widgets/controls/button_face.h"
#include "widgets/controls/info_bar.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/framed_list_grid.h"
#include "widgets/pictures/bitmaps.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/window_tools.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScrollBar>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kBannerMargin = 5;
constexpr int kBannerFontHeight = 35;
constexpr int kTreeWidth = 186;
constexpr int kFirstTickMilliseconds = 100;
constexpr int kSettleMilliseconds = 100;
constexpr QStringView kNoCompanyForTeamText = u"팀을 추가할 회사가 없습니다. 회사를 먼저 추가하십시오.";

ButtonFaceColors ManagerFaces(const QPalette& palette)
{
    return {.fill = FromColorRef(0xD7C4BD),
            .corner = palette.color(QPalette::Button),
            .border = FromColorRef(0x82502D),
            .inner = FromColorRef(0xD2AF9B)};
}

} // namespace

CSystemManager::CSystemManager(SiteServerData& data, bool standAlone, std::function<bool()> canAddTeam,
                               QWidget* parent, std::function<bool()> canAddWorker)
    : QDialog(parent), data_(data), banner_(Make<KtInfoBar>("banner")),
      tree_(Make<CTeamTreeCtrl>("teams", data)), pages_(Make<QStackedWidget>("pages")),
      tabs_(Make<QTabBar>("tabs")), addTeam_(Make<KtButtonST>("addTeam", u"팀 추가"_s)),
      deleteTeam_(Make<KtButtonST>("deleteTeam", u"팀 삭제"_s)), close_(Make<KtButtonST>("close", u"종료"_s))
{
    setWindowTitle(u" 시스템 관리"_s);
    banner_->SetMargin(kBannerMargin);
    banner_->SetFont(u"Arial Black"_s, kBannerFontHeight);
    banner_->SetTextColor(FromColorRef(0xFAFAFA));
    banner_->SetGradient(Qt::Horizontal, FromColorRef(0x4A2F1D), Qt::white);
    banner_->SetText(LabelText("  SYSTEM MANAGER"));

    tree_->canAddTeam = std::move(canAddTeam);
    tree_->setFixedWidth(kTreeWidth);
    tabs_->setShape(QTabBar::RoundedSouth);
    tabs_->setExpanding(false);
    // The subcontractors' accounts are kept here whether the program runs by itself or docked in the CAD.
    accounts_ = new CSubViewTeam(data_, *tree_);
    accounts_->canAddWorker = std::move(canAddWorker);
    tabs_->addTab(u"팀원관리"_s);
    pages_->addWidget(accounts_);
    // The usage page is offered only when the program runs on its own.
    if (standAlone) {
        tabs_->addTab(u"사용량 조회"_s);
        usage_ = new CSubViewFDisk(data_, *tree_, theCore ? theCore->GetPagePicture() : QPixmap());
        pages_->addWidget(usage_);
    }

    faces_ = std::make_unique<ButtonFaceCache>(ManagerFaces(palette()));
    for (KtButtonST* button : {addTeam_, deleteTeam_, close_})
        faces_->ApplyTo(*button);

    setLayout(Column(
        {banner_, Grow(Row({tree_, Grow(pages_)})), Row({addTeam_, deleteTeam_, Grow(tabs_), close_})}));
    connect(tabs_, &QTabBar::currentChanged, this, &CSystemManager::ShowPage);
    connect(tree_, &CTeamTreeCtrl::SelectionNotice, this, &CSystemManager::RefreshPage);
    connect(addTeam_, &QPushButton::clicked, this, &CSystemManager::AddTeam);
    connect(deleteTeam_, &QPushButton::clicked, this, &CSystemManager::DeleteTeam);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);

    tree_->Fill();
    ShowPage(0);
}

CSystemManager::~CSystemManager() = default;

void CSystemManager::ShowPage(int index)
{
    if (index >= 0 && index < pages_->count())
        pages_->setCurrentIndex(index);
    RefreshPage();
}

void CSystemManager::RefreshPage()
{
    if (pages_->currentWidget() == accounts_)
        accounts_->Refresh();
    // The usage page shows the stored figures; only its own button has the server measure again.
    if (usage_ && pages_->currentWidget() == usage_)
        usage_->Recompute(false);
}

void CSystemManager::AddTeam()
{
    // The button adds to the first company, whatever the tree shows selected.
    if (QTreeWidgetItem* company = TreeSelectItemByPath(*tree_, u"11"))
        tree_->AddTeam(company);
    else
        ShowWarning(this, kProgramCaption, kNoCompanyForTeamText.toString());
}

void CSystemManager::DeleteTeam()
{
    if (tree_->GetLevel() == TeamTreeLevel::Team)
        tree_->DeleteTeam(TreeGetSelectedItem(*tree_));
}

void CSystemManager::showEvent(QShowEvent* event)
{
    // A manager's size and place go with the window as it maps: asked for once it shows, they can be lost
    // to the window manager, whose late answer to the map gives the window back what it had then.
    if (!shown_ && IsLargeWindowUser())
        PlaceLargeWindow();
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    QTimer::singleShot(kFirstTickMilliseconds, this, &CSystemManager::FirstShown);
}

bool CSystemManager::IsLargeWindowUser() const
{
    return data_.UserKindIs(static_cast<int>(UserKind::Manager));
}

void CSystemManager::FirstShown()
{
    tree_->setFocus();
    if (!IsLargeWindowUser()) {
        WidenToShowColumns();
        return;
    }
    resize(kManagerWindowSize);
    QCoreApplication::processEvents(QEventLoop::AllEvents, kSettleMilliseconds);
    PlaceLargeWindow();
}

void CSystemManager::PlaceLargeWindow()
{
    resize(kManagerWindowSize);
    // Centred on the window it was opened from, or on the screen without one, and never above or left of
    // the screen: a parent inside a window has its place in that window, not on the screen.
    CentreWindow(GetOwnerRect(*this), *this);
}

void CSystemManager::WidenToShowColumns()
{
    int hidden = 0;
    for (const QAbstractScrollArea* grid : {static_cast<QAbstractScrollArea*>(&accounts_->Accounts()),
                                            static_cast<QAbstractScrollArea*>(&accounts_->Works())})
        hidden = std::max(hidden, grid->horizontalScrollBar()->maximum());
    if (hidden > 0)
        resize(width() + hidden, height());
}

void OpenSystemManager(QWidget* parent)
{
    if (!theCore)
        return;
    CAppCore& core = *theCore;
    const UserKind kind = GetUserKind(core.siteData.user);
    if (kind == UserKind::Guest || kind == UserKind::Subcontractor)
        return;
    CSystemManager manager(
        core.siteData, core.IsNotPluginStarted(), [&core] { return core.CanAddTeam(); }, parent,
        [&core] { return core.CanAddWorker(); });
    manager.exec();
}

} // namespace kestrane
