/*
 * Edits one mat or flat slab, with its rebar, attached members and pour areas, on working copies.
 * LoadObject fills editMat_ and editRebar_ from the floor, the pages change them, and Commit
 * writes them back and saves the floor. Steps that need the drawing are queued through RunInHost
 * and run when the host calls back. In a drawing, marker_ parts what was there from what the
 * window drew after it, which EraseTemporary relies on. SetModified keeps the buttons in step with
 * the unsaved state.
 */
#include "members/mat/ui/mat_window.h"

#include "base/messages.h"
#include "base/names.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/host_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "cadlink/xdata_requests.h"
#include "core/model_parts.h"
#include "core/notices.h"
#include "geometry/extents.h"
#include "geometry/point_list.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/member_link.h"
#include "model/project_object.h"
#include "platform/program_language.h"
#include "records/ent.h"
#include "records/link_modes.h"
#include "widgets/application_services.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <unordered_map>
#include <unordered_set>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

/// An outline that moves less than this is the same outline.
constexpr double kSameOutlineTolerance = 0.1;
/// The mat's outline in the drawing: blue, as wide as the pick size.
constexpr int kBoundaryColor = 5;

// The positions of the items in the main and the bottom tab bar, so they have to follow the order
// in which BuildControls adds the texts.
constexpr int kDesignTab = 0;
constexpr int kRebarTab = 1;
constexpr int kPourTab = 2;
constexpr int kSlabItem = 0;
constexpr int kAttachedItem = 1;

/// The margins of the panel docked in the command window and the gap between its buttons, in pixels.
constexpr int kDockedMargin = 3;
/// The tabs of the docked panel keep little room round their texts.
const QString kNarrowTabStyle = u"QTabBar::tab { padding: 3px 4px; }"_s;
constexpr int kButtonSpacing = 2;
const QString kCancelText = u"취소"_s;
const QString kCloseText = u"종료"_s;

/// The ids of the object menu's items.
enum ObjectMenuChoice : int { NewObject = 1, DeleteCurrent = 2, ClearAll = 3 };

/// The pages of the attached-member tab, in the order of its items.
constexpr std::array kAttachedPages{MatPage::IsoFootings, MatPage::StripFootings, MatPage::Pits,
                                    MatPage::Towers};
constexpr std::array kFlatSlabPages{MatPage::Regions, MatPage::RebarAreas, MatPage::InnerHoles,
                                    MatPage::PourAreas};
/// The order in which `Reload` refreshes the pages.
constexpr std::array kRefreshOrder{MatPage::Regions,    MatPage::RebarAreas,  MatPage::PourAreas,
                                   MatPage::Pits,       MatPage::IsoFootings, MatPage::StripFootings,
                                   MatPage::InnerHoles, MatPage::ChairAreas,  MatPage::Towers};

// Built at the first call, so registering pages does not depend on the order in which static
// objects are initialized.
std::unordered_map<MatPage, MatPageMaker>& PageMakers()
{
    static std::unordered_map<MatPage, MatPageMaker> makers;
    return makers;
}

FloorObject* CurrentFloor()
{
    BuildingObject* building = GetCurrentBuilding();
    return building ? building->GetCurrentFloor() : nullptr;
}

// A flat slab takes just the pages of kFlatSlabPages; for a mat every page passes, and those
// without a maker drop out in MakePages.
bool ShowsPage(MemberKind kind, MatPage page)
{
    return kind != MemberKind::FlatSlab || std::ranges::find(kFlatSlabPages, page) != kFlatSlabPages.end();
}

/// The inner holes of a mat are reached only in a building that is not a main building.
bool MatHasInnerHoles()
{
    const BuildingObject* building = GetCurrentBuilding();
    return building && !building->IsMainBuilding();
}

QTabBar* MakeTabs(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* tabs = new QTabBar(parent);
    tabs->setObjectName(name);
    for (const QString& text : items)
        tabs->addTab(text);
    QSizePolicy keepPlace = tabs->sizePolicy();
    // UpdateTabs hides and shows these bars; a hidden one leaves its room to the page area.
    keepPlace.setRetainSizeWhenHidden(false);
    tabs->setSizePolicy(keepPlace);
    return tabs;
}

QToolButton* MakeToolButton(QWidget* parent, const QString& name, const QString& text,
                            QStyle::StandardPixmap icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    if (icon != QStyle::SP_CustomBase)
        button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(text.isEmpty() || icon == QStyle::SP_CustomBase
                                   ? Qt::ToolButtonTextOnly
                                   : Qt::ToolButtonTextBesideIcon);
    if (text.isEmpty())
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return button;
}

/// Removes a mat of the floor with its rebar object and the floor's members attached to it.
bool RemoveMatFromFloor(FloorObject& floor, MemberId id)
{
    auto* mat = dynamic_cast<QoFSlab*>(floor.FindMember(id));
    if (!mat)
        return false;
    // A copy of the mat gathers the attached members, deletes them and passes that on to the
    // floor. This goes before RemoveMember, because the stored mat is what the copy is made from.
    QoFSlab attached(false, mat->GetKind());
    attached.CopyFrom(*mat);
    attached.ImportAttachedMembers();
    attached.DeleteAttachedMembers();
    attached.SyncAttachedToFloor();
    floor.RemoveMember(mat);
    return true;
}

} // namespace

void RegisterMatWindowPage(MatPage page, MatPageMaker maker)
{
    // A second maker for the same page takes the place of the first.
    PageMakers()[page] = std::move(maker);
}

const MatPageMaker* FindMatWindowPage(MatPage page)
{
    const auto found = PageMakers().find(page);
    return found == PageMakers().end() ? nullptr : &found->second;
}

// --- Opening and closing --------------------------------------------------------------------------

int CRbFootSlabDlg::GetDialogId(MemberKind kind)
{
    return static_cast<int>(kind == MemberKind::FlatSlab ? DialogId::FlatSlabWindow : DialogId::MatWindow);
}

CRbFootSlabDlg* CRbFootSlabDlg::GetOpen(MemberKind kind)
{
    return theCore ? dynamic_cast<CRbFootSlabDlg*>(theCore->FindModelessDialog(GetDialogId(kind))) : nullptr;
}

// Keeps one window for each kind, closing the one that is open before the new one is made. Gives
// null without a core, without a current floor or when the core does not open the window.
CRbFootSlabDlg* CRbFootSlabDlg::Open(MemberKind kind, RbFSlab* rebar, Placement placement)
{
    if (!theCore)
        return nullptr;
    FloorObject* floor = CurrentFloor();
    if (!floor) {
        theCore->EnableCommandWindow(true);
        return nullptr;
    }
    // Without a given rebar object the window starts on the floor's first mat of the kind. If
    // there is none, rebar stays null and LoadObject begins a new mat.
    if (!rebar) {
        MemberList mats;
        floor->GetMembersOfKind(mats, kind);
        if (!mats.IsEmpty())
            rebar = dynamic_cast<RbFSlab*>(mats[0]->FindRbObject());
    }
    CloseWindow(kind);
    auto* window = new CRbFootSlabDlg(kind, rebar, placement);
    auto* shown =
        dynamic_cast<CRbFootSlabDlg*>(theCore->OpenModelessDialog(window, GetDialogId(kind), placement));
    if (!shown)
        return nullptr;
    theCore->SetCommandWindowFloor(floor->GetNumber());
    // Its buttons come on once it has read the drawing: a click before would act on a window still empty.
    shown->setEnabled(false);
    // One request of the host for both: a second one would take the place of the first while it waits.
    shown->RunInHost([shown] {
        shown->Reload();
        shown->UpdateTabs(MatPage::Regions, nullptr);
    });
    return shown;
}

void CRbFootSlabDlg::CloseWindow(MemberKind kind)
{
    if (!theCore)
        return;
    theCore->CloseModelessDialog(GetDialogId(kind), 0);
    if (CommandWindow* commands = theCore->GetCommandWindow())
        commands->RefreshLists();
}

CRbFootSlabDlg::CRbFootSlabDlg(MemberKind kind, RbFSlab* rebar, Placement placement, QWidget* parent)
    : QDialog(parent), kind_(kind), placement_(placement), hosted_(this, placement != Placement::InProgram),
      editMat_(true, kind), editRebar_(kind)
{
    setObjectName(IsFlatSlab() ? u"flatSlabWindow"_s : u"matWindow"_s);
    setWindowTitle(GetMemberKindName(kind));
    if (IsDocked()) {
        UcCadLink& link = GetCadLink();
        SendDrawingEnv(link);
        // The drawing that the window works on, so that a save into another one is refused.
        link.PingCad();
        cadView_ = link.GetCadViewWnd();
    }
    BuildControls();
    // The solid's plates show the selection of the areas page that is current.
    editMat_.plateSource = [this](int what, UcPolySet& polylines) {
        const MatPage current = GetCurrentPage();
        MatWindowPage* page = GetPage(current);
        return page && (current == MatPage::RebarAreas || current == MatPage::ChairAreas) &&
               page->FillPlates(what, polylines);
    };
    // The order counts: CopyFloorPourAreas reads the floor's number from editMat_, and the pages
    // are made when the controls exist and the working copies are filled. SetModified closes the
    // setup by putting the buttons in their unchanged state.
    LoadObject(rebar);
    CopyFloorPourAreas();
    MakePages();
    SetModified(false);
}

CRbFootSlabDlg::~CRbFootSlabDlg()
{
    editMat_.DeleteAttachedMembers();
    // The model view shows the floor's mats as they are stored, whatever the window did with its copy.
    if (!IsDocked() && theCore)
        theCore->RefreshModelView();
    if (IsDocked() && CheckSameDrawing(false))
        EraseLayer(GetCadLink(), kTemporaryLayer);
}

// Pour areas belong to the floor and not to the mat, so they have a copy of their own, which
// Commit writes back as a whole. If the floor is not found the copy stays empty.
void CRbFootSlabDlg::CopyFloorPourAreas()
{
    editPourAreas_ = {};
    const BuildingObject* building = GetCurrentBuilding();
    const FloorObject* floor = building ? building->FindFloor(editMat_.GetFloor()) : nullptr;
    if (floor)
        editPourAreas_ = floor->pourAreas;
}

// --- Controls -------------------------------------------------------------------------------------

void CRbFootSlabDlg::FitTabsToPanel()
{
    // Every tab stays in sight and at hand in the palette's width, its text shortened if need be, where
    // arrows would hide some.
    for (QTabBar* tabs : {mainTabs_, bottomTabs_, attachedTabs_, rebarTabs_}) {
        // A flat slab is built without the attached and rebar bars.
        if (!tabs)
            continue;
        tabs->setUsesScrollButtons(false);
        tabs->setExpanding(true);
        tabs->setElideMode(Qt::ElideRight);
        tabs->setStyleSheet(kNarrowTabStyle);
    }
}

void CRbFootSlabDlg::BuildControls()
{
    mainTabs_ = MakeTabs(this, u"mainTabs"_s, {u"부재설계"_s, u"철근배근"_s, u"타설영역"_s});
    if (IsFlatSlab()) {
        bottomTabs_ = MakeTabs(this, u"bottomTabs"_s, {u"FLAT 슬라브"_s, u"내부홀"_s});
    } else {
        QStringList items{u"기초 슬라브"_s, u"부속부재"_s};
        // Stands last, at index 2 of a mat's bar: GetCurrentPage tests for that number and
        // ShowPage goes to the last item.
        if (MatHasInnerHoles())
            items << u"내부홀"_s;
        bottomTabs_ = MakeTabs(this, u"bottomTabs"_s, items);
        attachedTabs_ = MakeTabs(this, u"attachedTabs"_s, {u"독립기초"_s, u"줄기초"_s, u"피트"_s, u"타워"_s});
        rebarTabs_ = MakeTabs(this, u"rebarTabs"_s, {u"주근배근"_s, u"우마철근"_s});
    }
    bottomTabs_->setShape(QTabBar::RoundedSouth);

    objectList_ = new QComboBox(this);
    objectList_->setObjectName(u"objectList"_s);
    objectMenu_ = MakeToolButton(this, u"objectMenu"_s, LabelText("Set"), QStyle::SP_FileDialogDetailedView);
    zoom_ = MakeToolButton(this, u"zoomAll"_s, {}, QStyle::SP_FileDialogContentsView);
    zoom_->setToolTip(u"전체부재 Zoom All"_s);
    zoom_->setVisible(IsDocked());
    if (!IsFlatSlab())
        checkBoundary_ = MakeToolButton(this, u"checkBoundary"_s, u"경계확인"_s, QStyle::SP_CustomBase);

    apply_ = new QPushButton(u"적용 (&A)"_s, this);
    apply_->setObjectName(u"apply"_s);
    editInCad_ = MakeToolButton(this, u"editInCad"_s, LabelText("Edit in CAD"), QStyle::SP_ArrowBack);
    ok_ = new QPushButton(u"확인"_s, this);
    ok_->setObjectName(u"ok"_s);
    cancel_ = new QPushButton(kCloseText, this);
    cancel_->setObjectName(u"cancel"_s);
    // In a dialog, Enter presses an auto-default button; with this off, Enter in a field does not
    // set off Apply, OK or Cancel.
    for (QPushButton* button : {apply_, ok_, cancel_})
        button->setAutoDefault(false);

    pageArea_ = new QWidget(this);
    pageArea_->setObjectName(u"pageArea"_s);
    auto* pages = new QGridLayout(pageArea_);
    pages->setContentsMargins(0, 0, 0, 0);

    auto* objects = new QHBoxLayout;
    // The buttons keep to the right on the pages that show no object list.
    objects->addStretch(0);
    objects->addWidget(objectList_, 1);
    objects->addWidget(objectMenu_);
    if (checkBoundary_)
        objects->addWidget(checkBoundary_);
    // Beside the object list, so that the main tabs keep the whole width of a narrow panel.
    objects->addWidget(zoom_);
    auto* top = new QHBoxLayout;
    top->addWidget(mainTabs_, 1);
    // Docked in the command window, the panel has the palette's width only: Apply stands above OK and
    // Cancel there.
    const bool narrow = placement_ == Placement::InCommandWindow;
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(kButtonSpacing);
    auto* applyRow = new QHBoxLayout;
    // Unless the panel is narrow both names stand for the same layout, so the calls below build
    // one row: Apply, Edit in CAD, OK, Cancel. Narrow, OK and Cancel get the second row. The same
    // layout must not be added twice, hence the test before addLayout(closeRow).
    auto* closeRow = narrow ? new QHBoxLayout : applyRow;
    for (QHBoxLayout* row : {applyRow, closeRow})
        row->setSpacing(kButtonSpacing);
    applyRow->addWidget(apply_);
    applyRow->addWidget(editInCad_);
    applyRow->addStretch();
    if (!narrow)
        closeRow->addWidget(ok_);
    closeRow->addStretch();
    if (narrow)
        closeRow->addWidget(ok_);
    closeRow->addWidget(cancel_);
    buttons->addLayout(applyRow);
    if (narrow)
        buttons->addLayout(closeRow);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    if (attachedTabs_)
        layout->addWidget(attachedTabs_);
    if (rebarTabs_)
        layout->addWidget(rebarTabs_);
    layout->addLayout(objects);
    layout->addWidget(pageArea_, 1);
    layout->addWidget(bottomTabs_);
    layout->addLayout(buttons);
    if (narrow)
        layout->setContentsMargins(kDockedMargin, kDockedMargin, kDockedMargin, kDockedMargin);

    // Apply's place shows "Edit in CAD" in a window of the program until the next change.
    editInCad_->setVisible(!IsDocked());
    apply_->setVisible(IsDocked());

    if (narrow)
        FitTabsToPanel();
    for (QTabBar* tabs : {mainTabs_, bottomTabs_, attachedTabs_, rebarTabs_}) {
        // The bar that changed goes along with the step, because UpdateTabs lets it decide when
        // the main and the bottom bar do not fit together.
        if (tabs)
            connect(tabs, &QTabBar::currentChanged, this,
                    [this, tabs] { RunInHost([this, tabs] { UpdateTabs(std::nullopt, tabs); }); });
    }
    connect(objectList_, &QComboBox::activated, this, &CRbFootSlabDlg::ChangeObject);
    connect(objectMenu_, &QToolButton::clicked, this, &CRbFootSlabDlg::ShowObjectMenu);
    connect(zoom_, &QToolButton::clicked, this, &CRbFootSlabDlg::ZoomToMat);
    if (checkBoundary_)
        connect(checkBoundary_, &QToolButton::clicked, this, &CRbFootSlabDlg::CheckBoundary);
    connect(apply_, &QPushButton::clicked, this, &CRbFootSlabDlg::Apply);
    connect(ok_, &QPushButton::clicked, this, &CRbFootSlabDlg::accept);
    connect(cancel_, &QPushButton::clicked, this, &CRbFootSlabDlg::reject);
    connect(editInCad_, &QToolButton::clicked, this, &CRbFootSlabDlg::EditInCad);
}

void CRbFootSlabDlg::MakePages()
{
    // Relies on the grid layout that BuildControls gave the page area. All pages lie in the same
    // cell, and UpdateTabs tells each whether it is the one to show.
    auto* grid = static_cast<QGridLayout*>(pageArea_->layout());
    QSize area(0, 0);
    for (int index = 0; index < kMatPageCount; ++index) {
        const auto page = static_cast<MatPage>(index);
        const MatPageMaker* maker = FindMatWindowPage(page);
        // The place of a page that is left out stays null in pages_, so whoever reads it has to
        // test.
        if (!maker || !ShowsPage(kind_, page))
            continue;
        MatWindowPage* made = (*maker)(*this);
        made->setParent(pageArea_);
        // Docked, a page gives its side margins to its lists, as the panel's own edge stands beside it: the
        // palette's width has no room to spare for a flat slab's tree root such as "FLAT 슬라브 (BFF)".
        if (placement_ == Placement::InCommandWindow && made->layout()) {
            const QMargins margins = made->layout()->contentsMargins();
            made->layout()->setContentsMargins(0, margins.top(), 0, margins.bottom());
        }
        made->hide();
        grid->addWidget(made, 0, 0);
        pages_[static_cast<std::size_t>(index)] = made;
        // Grows to the largest width and the largest height among the pages, which may come from
        // two different ones.
        area = area.expandedTo(made->sizeHint());
    }
    // The pages share one area, which keeps its size from tab to tab; docked in the command window, the
    // panel has the palette's width, and each page asks only its own least room while it shows.
    if (placement_ != Placement::InCommandWindow)
        pageArea_->setMinimumSize(area);
}

// Null for a page that the kind does not show or that has no maker.
MatWindowPage* CRbFootSlabDlg::GetPage(MatPage page) const
{
    return pages_[static_cast<std::size_t>(page)];
}

// --- Pages and tabs -------------------------------------------------------------------------------

MatPage CRbFootSlabDlg::GetCurrentPage() const
{
    // The page follows from the tab positions alone and is not stored anywhere. On a mat, the
    // design tab with the bottom bar at 1 and the attached bar at 2 gives Pits; the rebar tab with
    // the bottom bar at 0 gives RebarAreas or ChairAreas by the rebar bar.
    const int main = mainTabs_->currentIndex();
    const int bottom = bottomTabs_->currentIndex();
    if (IsFlatSlab()) {
        if (main == kDesignTab)
            return bottom == kSlabItem ? MatPage::Regions : MatPage::InnerHoles;
        return main == kRebarTab ? MatPage::RebarAreas : MatPage::PourAreas;
    }
    if (main == kPourTab)
        return MatPage::PourAreas;
    // A bar without a current tab has index -1, which ends here as the regions page.
    if (main != kDesignTab && main != kRebarTab)
        return MatPage::Regions;
    if (bottom == kAttachedItem) {
        const int attached = attachedTabs_->currentIndex();
        return attached >= 0 && attached < static_cast<int>(kAttachedPages.size())
                   ? kAttachedPages[static_cast<std::size_t>(attached)]
                   : MatPage::Regions;
    }
    if (bottom == 2)
        return MatPage::InnerHoles;
    if (main == kRebarTab && bottom == kSlabItem)
        return rebarTabs_->currentIndex() == 0 ? MatPage::RebarAreas : MatPage::ChairAreas;
    return MatPage::Regions;
}

// Moves the tabs to where GetCurrentPage would find the page, then lets UpdateTabs show it.
// Without a page the tabs stay and the display alone is renewed.
void CRbFootSlabDlg::ShowPage(std::optional<MatPage> page)
{
    if (page) {
        const QSignalBlocker mainBlock(mainTabs_);
        const QSignalBlocker bottomBlock(bottomTabs_);
        switch (*page) {
        case MatPage::Regions:
            mainTabs_->setCurrentIndex(kDesignTab);
            bottomTabs_->setCurrentIndex(kSlabItem);
            break;
        // Needs attachedTabs_, which a flat slab does not have, so these four pages may be asked
        // for on a mat only.
        case MatPage::IsoFootings:
        case MatPage::StripFootings:
        case MatPage::Pits:
        case MatPage::Towers:
            mainTabs_->setCurrentIndex(kDesignTab);
            bottomTabs_->setCurrentIndex(kAttachedItem);
            attachedTabs_->setCurrentIndex(
                static_cast<int>(std::ranges::find(kAttachedPages, *page) - kAttachedPages.begin()));
            break;
        case MatPage::RebarAreas:
        case MatPage::ChairAreas:
            mainTabs_->setCurrentIndex(kRebarTab);
            // A flat slab has one rebar page and no bar to choose it with, so for it the main tab
            // is enough.
            if (rebarTabs_) {
                bottomTabs_->setCurrentIndex(kSlabItem);
                rebarTabs_->setCurrentIndex(*page == MatPage::RebarAreas ? 0 : 1);
            }
            break;
        case MatPage::PourAreas:
            mainTabs_->setCurrentIndex(kPourTab);
            break;
        case MatPage::InnerHoles:
            mainTabs_->setCurrentIndex(kDesignTab);
            bottomTabs_->setCurrentIndex(bottomTabs_->count() - 1);
            break;
        }
    }
    UpdateTabs(page, nullptr);
}

// Brings the two main bars into agreement, shows the bars that belong to them and then the one
// page. The bar that the user moved wins: going to the rebar tab pulls the bottom bar back to the
// slab, choosing the attached members pulls the main bar back to design.
void CRbFootSlabDlg::UpdateTabs(std::optional<MatPage> page, const QTabBar* notifying)
{
    // Blocked because setting an index below would otherwise send currentChanged and queue another
    // UpdateTabs.
    const QSignalBlocker mainBlock(mainTabs_);
    const QSignalBlocker bottomBlock(bottomTabs_);
    // Has to be read before setVisible changes it. isHidden tells of a bar that was hidden on
    // purpose, where isVisible would also be false as long as the window itself is not on the
    // screen.
    const bool bottomWasHidden = bottomTabs_->isHidden();
    int main = mainTabs_->currentIndex();
    if (IsFlatSlab()) {
        if (bottomWasHidden && main == kDesignTab)
            bottomTabs_->setCurrentIndex(kSlabItem);
        bottomTabs_->setVisible(main == kDesignTab);
    } else {
        int bottom = bottomTabs_->currentIndex();
        // The rebar pages lie under the mat's own item, the attached members' under member design.
        if (notifying == mainTabs_ && main == kRebarTab) {
            bottomTabs_->setCurrentIndex(kSlabItem);
            bottom = kSlabItem;
        } else if (notifying == bottomTabs_ && bottom == kAttachedItem) {
            mainTabs_->setCurrentIndex(kDesignTab);
            main = kDesignTab;
        }
        bottomTabs_->setVisible(main == kDesignTab);
        attachedTabs_->setVisible((main == kDesignTab || main == kRebarTab) && bottom == kAttachedItem);
        rebarTabs_->setVisible(main == kRebarTab && bottom == kSlabItem);
        if (bottomWasHidden && main == kDesignTab)
            bottomTabs_->setCurrentIndex(kSlabItem);
    }
    // A page that the caller names goes before what the tabs say.
    const MatPage shown = page ? *page : GetCurrentPage();
    // What the last page drew goes before the next one draws. Until Reload has set marker_ this
    // does nothing.
    EraseTemporary();
    for (int index = 0; index < kMatPageCount; ++index) {
        if (MatWindowPage* each = pages_[static_cast<std::size_t>(index)])
            each->ShowPage(static_cast<MatPage>(index) == shown);
    }
    objectList_->setVisible(shown == MatPage::Regions);
    objectMenu_->setVisible(shown == MatPage::Regions);
    if (checkBoundary_)
        checkBoundary_->setVisible(shown == MatPage::RebarAreas || shown == MatPage::ChairAreas);
    if (shown == MatPage::Regions)
        if (MatWindowPage* regions = GetPage(MatPage::Regions))
            regions->RedrawSelection(1);
}

// --- Services -------------------------------------------------------------------------------------

void CRbFootSlabDlg::SetModified(bool modified)
{
    // Runs for every change, also when the window is modified already, so the model view follows
    // each edit and not just the first.
    if (modified)
        UpdateModelPart();
    modified_ = modified;
    // Edit in CAD gives its place back to Apply on each call, for false as well as true; whoever
    // wants it shown has to do that afterwards.
    editInCad_->hide();
    apply_->show();
    apply_->setEnabled(modified);
    ok_->setEnabled(modified);
    cancel_->setText(modified ? kCancelText : kCloseText);
}

// Switches the window's direct children but leaves the page area out, and then the current page by
// itself; the pages that are not current keep their state.
void CRbFootSlabDlg::EnableEditing(bool enable)
{
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != pageArea_)
            child->setEnabled(enable);
    }
    if (MatWindowPage* page = GetPage(GetCurrentPage()))
        page->setEnabled(enable);
    if (!enable)
        return;
    // The loop has just turned on all the buttons, whatever their state should be; SetModified and
    // the page's UpdateButtons set them right again.
    SetModified(modified_);
    if (MatWindowPage* page = GetPage(GetCurrentPage()))
        page->UpdateButtons();
}

// Fills the object list and refreshes the pages from the working copies. In a drawing the first
// call also takes over the mat's outline and sets marker_, for which it needs the host; later
// calls find the marker and refresh at once.
void CRbFootSlabDlg::Reload()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setEnabled(false);
    // Both ways through Reload end in this function, which undoes the wait cursor and the
    // disabling. Override cursors stack up, so each one set needs exactly one restore.
    const auto finish = [this] {
        FillObjectList();
        SelectCurrentObject();
        for (const MatPage page : kRefreshOrder) {
            if (MatWindowPage* each = GetPage(page))
                each->Refresh();
        }
        SetModified(modified_);
        setEnabled(true);
        QApplication::restoreOverrideCursor();
    };
    if (!IsDocked() || marker_) {
        finish();
        return;
    }
    RunInHost([this, finish] {
        // The order counts: the outline left by an earlier window is read and erased, then the
        // temporary layer is cleared, and then the last remaining entity becomes the marker. All
        // that comes after it was drawn since. If no last entity is found there is no marker, and
        // EraseTemporary leaves the drawing alone.
        AdoptMatEntity();
        UcCadLink& link = GetCadLink();
        EraseLayer(link, kTemporaryLayer);
        if (const std::optional<UcEntId> last = GetLastEnt(link))
            marker_ = *last;
        finish();
    });
}

void CRbFootSlabDlg::FillObjectList()
{
    // Item 0 is the new object and item i + 1 belongs to objects_[i]. ChangeObject counts back the
    // same way, so list and items must be filled together.
    objects_.RemoveAll();
    const BuildingObject* building = GetCurrentBuilding();
    if (const FloorObject* floor = building ? building->FindFloor(editMat_.GetFloor()) : nullptr)
        floor->GetMembersOfKind(objects_, kind_);
    const QSignalBlocker block(objectList_);
    objectList_->clear();
    objectList_->addItem(LabelText(" New Object"));
    for (int i = 0; i < static_cast<int>(objects_.size()); ++i)
        objectList_->addItem(LabelText(" Object #%1").arg(i + 1));
}

void CRbFootSlabDlg::SelectCurrentObject()
{
    // Compares ids, as editMat_ is a copy and not the stored object. The third mat of the list
    // gives item 3; a mat that is not in the list, such as a new one, gives item 0.
    const auto found = std::ranges::find_if(
        objects_, [this](const QoObject* object) { return object->GetId() == editMat_.GetId(); });
    const QSignalBlocker block(objectList_);
    objectList_->setCurrentIndex(found == objects_.end() ? 0
                                                         : static_cast<int>(found - objects_.begin()) + 1);
}

void CRbFootSlabDlg::AdoptMatEntity()
{
    // Looks for the polyline that WriteMatLink left with this mat's id when a window closed. The
    // first one that matches is followed and erased, and the search ends; without a match the mat
    // stays as it is stored.
    UcCadLink& link = GetCadLink();
    const std::optional<UcEntList> ents = GetEntDataOfKinds(
        link, {EntKind::Polyline, EntKind::LwPolyline}, {.application = kXDataApplication.toString()}, kEtcLayer);
    if (!ents)
        return;
    for (const UcEnt& entity : *ents) {
        const std::optional<MemberLink> linked = ReadMemberXDataRecord(entity, kind_);
        if (!linked || linked->id != editMat_.GetId())
            continue;
        // The outline was moved in the drawing since the window last closed: the mat follows it.
        if (const std::optional<UcPoint> offset = editMat_.FollowEntity(entity, {}))
            editRebar_.TranslateAreas(*offset);
        // The window draws for itself while it is open; on closing, WriteMatLink draws an outline
        // again if the mat has no entity.
        EraseEnt(link, entity.handle);
        return;
    }
}

void CRbFootSlabDlg::LoadObject(RbFSlab* rebar)
{
    // Comes first, while origMat_ and editMat_ still hold the mat that is being left: it tells
    // from them what to put back in the model view.
    RestoreModelPart();
    editMat_.DeleteAttachedMembers();
    origRebar_ = rebar;
    origMat_ = rebar ? rebar->GetMat() : nullptr;
    if (origMat_) {
        editMat_.CopyFrom(*origMat_);
        // After the assignment the working rebar has to be tied to the working mat, or its members
        // would be those of the stored one.
        editRebar_ = *rebar;
        editRebar_.SetMembers(&editMat_);
    } else {
        // A mat that is not stored yet: nothing of it goes into the floor before a commit.
        origRebar_ = nullptr;
        editMat_.CopyFrom(QoFSlab(true, kind_));
        editMat_.SetFloor(kCurrentFloor);
        editRebar_ = RbFSlab(kind_);
        editRebar_.SetMembers(&editMat_);
    }
    // Ids left from another mat would do harm in UpdateModelPart, which hides each floor member of
    // this list that the working copy does not hold.
    editMat_.importedIds.clear();
    editMat_.ImportAttachedMembers();
    UpdateModelPart();
}

void CRbFootSlabDlg::UpdateModelPart()
{
    if (IsDocked() || !theCore)
        return;
    // The working copy has the stored mat's id, so its body takes the stored one's place.
    if (origMat_)
        theCore->SetVisible3D(*origMat_, std::nullopt, false);
    theCore->Update3DPart(editMat_);
    // So do the attached members' copies, each in the place of the floor's member of its id; one that the
    // window took away shows no longer.
    std::unordered_set<MemberId> held;
    for (const QoObject* member : editMat_.GetAttachedMembers()) {
        theCore->Update3DPart(*member);
        held.insert(member->GetId());
    }
    const FloorObject* floor = CurrentFloor();
    // With 4 and 5 imported and just 4 still held, the floor's member 5 is hidden.
    // RestoreModelPart goes through the same ids to show them again.
    for (const MemberId id : editMat_.importedIds)
        if (const QoObject* stored = floor && !held.contains(id) ? floor->FindMember(id) : nullptr)
            theCore->SetVisible3D(*stored, std::nullopt, false);
}

// The reverse of UpdateModelPart: the stored mat is built and shown from the floor's data and its
// preview slot hidden, while a mat that was not stored loses its parts.
void CRbFootSlabDlg::RestoreModelPart()
{
    if (IsDocked() || !theCore)
        return;
    if (origMat_) {
        theCore->Update3DPart(*origMat_);
        theCore->SetVisible3D(*origMat_, std::nullopt, true);
        theCore->SetVisible3D(*origMat_, kPreviewSlot, false);
    } else {
        theCore->Remove3DParts(editMat_);
    }
    // The attached members as the floor stores them, and none that only the window had.
    const FloorObject* floor = CurrentFloor();
    for (const QoObject* member : editMat_.GetAttachedMembers())
        if (!floor || !floor->FindMember(member->GetId()))
            theCore->Remove3DParts(*member);
    for (const MemberId id : editMat_.importedIds)
        if (const QoObject* stored = floor ? floor->FindMember(id) : nullptr) {
            theCore->Update3DPart(*stored);
            theCore->SetVisible3D(*stored, std::nullopt, true);
        }
}

// Points in the model view matter to a window of the program alone; in a drawing they are dropped.
void CRbFootSlabDlg::PickInModelView(QPoint point, bool doubleClick)
{
    if (IsDocked())
        return;
    if (MatWindowPage* page = GetPage(GetCurrentPage()))
        page->PickInModelView(point, doubleClick);
}

// Writes the working copies to the floor in a fixed order: the mat, its attached members, the
// rebar, the pour areas, then the save. A mat without regions or a floor that is not found ends it
// before anything is written.
MatCommit CRbFootSlabDlg::Commit()
{
    if (editMat_.GetRegionCount() == 0)
        return MatCommit::NoRegions;
    BuildingObject* building = GetCurrentBuilding();
    FloorObject* floor = building ? building->FindFloor(editMat_.GetFloor()) : nullptr;
    if (!floor)
        return MatCommit::SaveFailed;
    if (origMat_) {
        origMat_->CopyFrom(editMat_);
    } else {
        // The floor gets an object of its own and editMat_ stays the working copy. origMat_ then
        // points to the floor's object, so the next commit updates it and does not add a second
        // mat.
        auto made = std::make_unique<QoFSlab>(false, kind_);
        made->CopyFrom(editMat_);
        origMat_ = static_cast<QoFSlab*>(floor->AddMember(std::move(made)));
    }
    editMat_.SyncAttachedToFloor();
    if (!origRebar_)
        origRebar_ = dynamic_cast<RbFSlab*>(floor->AddRbObjectFor(origMat_));
    if (origRebar_) {
        *origRebar_ = editRebar_;
        // The assignment took over the values of the working rebar, which belongs to editMat_. It
        // has to be tied to the stored mat again, as the working copy ends with the window.
        origRebar_->SetMembers(origMat_);
        if (!IsFlatSlab())
            origRebar_->ClearGeometry();
    }
    floor->pourAreas = editPourAreas_;
    building->MarkCurrentFloorChanged();
    // A failed save leaves the edits in the floor, unsaved: the window stays modified and open.
    if (!floor->SaveWithNotice())
        return MatCommit::SaveFailed;
    SetModified(false);
    return MatCommit::Saved;
}

bool CRbFootSlabDlg::CheckSameDrawing(bool warn)
{
    return hosted_.CheckSameDrawing(cadView_, warn);
}

// Erases what came after marker_ on the system layers, and does nothing outside a drawing or
// before the marker is set.
void CRbFootSlabDlg::EraseTemporary()
{
    if (!IsDocked() || !marker_)
        return;
    EraseEntsAfter(GetCadLink(), *marker_, {.layers = kSystemLayers});
    // The outline may be among the erased entities. A handle kept here would make WriteMatLink
    // write to an entity that is gone instead of drawing a new one.
    editMat_.SetEntityHandle({});
}

void CRbFootSlabDlg::DrawBoundary()
{
    if (!IsDocked())
        return;
    const std::optional<UcEntId> drawn =
        DrawPolyline(GetCadLink(), editMat_.outline.points, true, kBoundaryColor, kPickSizeWidth, kEtcLayer);
    // If drawing fails the handle becomes empty, which is what WriteMatLink tests before it goes
    // on.
    editMat_.SetEntityHandle(drawn.value_or(UcEntId{}));
}

// Leaves the mat's id on its outline in the drawing, where AdoptMatEntity finds it when a window
// opens again. A missing outline is drawn first; if that fails, nothing is written.
void CRbFootSlabDlg::WriteMatLink()
{
    if (editMat_.GetEntityHandle().IsNone())
        DrawBoundary();
    if (editMat_.GetEntityHandle().IsNone())
        return;
    // This record is not drawn. The mat writes its link into it, and the values under the mat's
    // key are then copied to the real outline.
    UcEnt record;
    editMat_.AttachLinkTo(record);
    const QString key = editMat_.GetXDataKey();
    if (const std::optional<UcTypedBuffer> values = record.GetXData(kXDataApplication, key))
        SetXData(GetCadLink(), editMat_.GetEntityHandle(), kXDataApplication.toString(), key, *values);
}

void CRbFootSlabDlg::MoveMat()
{
    if (!IsDocked())
        return;
    UcCadLink& link = GetCadLink();
    if (!link.CheckLink(false))
        return;
    if (editMat_.GetRegionCount() > 0) {
        // Editing is off during both picks and comes on again however they end. If the base point
        // is not given, the second point is not asked for.
        EnableEditing(false);
        const PointReply base = GetPoint(link, {.prompt = GetMessageText(Message::PickBasePoint)});
        const PointReply target =
            base.point ? GetPoint(link, {.prompt = GetMessageText(Message::PickPoint), .base = base.point})
                       : PointReply{};
        EnableEditing(true);
        if (base.point && target.point) {
            SetModified(true);
            // From a base point (100, 50) to a target (130, 90) everything moves by (30, 40). The
            // mat, the rebar areas and the entities already drawn each need the same offset, or
            // they would no longer lie over one another.
            const UcPoint offset = *target.point - *base.point;
            editMat_.Translate(offset);
            editRebar_.TranslateAreas(offset);
            // What the window drew shows the mat where it now is.
            if (marker_)
                if (const std::optional<EntIdList> moved = GetEntsAfter(link, *marker_);
                    moved && !moved->IsEmpty())
                    MoveEnts(link, *moved, offset);
            return;
        }
    }
    FocusCad();
}

Answer CRbFootSlabDlg::AskYesNoCancel(const QString& text)
{
    return hosted_.AskYesNoCancel(text);
}

bool CRbFootSlabDlg::AskYesNo(const QString& text)
{
    return hosted_.AskYesNo(text);
}

void CRbFootSlabDlg::ShowWarning(const QString& text)
{
    hosted_.ShowWarning(text);
}

void CRbFootSlabDlg::FocusCad()
{
    hosted_.FocusCad();
}

// Queues the step and asks the host to call back.
void CRbFootSlabDlg::RunInHost(std::function<void()> step)
{
    // The host keeps one waiting request, so a later one may take the place of an earlier one.
    // With the steps in a list of their own, the call that does come runs all of them in order,
    // and a call that finds the list empty does nothing.
    hostSteps_.push_back(std::move(step));
    hosted_.RunInHost([this] { RunHostSteps(); });
}

// The list is taken out whole before the loop. A step that calls RunInHost therefore adds to a
// fresh list and not to the one being walked, whose iterators would not survive a push_back that
// grows it.
void CRbFootSlabDlg::RunHostSteps()
{
    // A step may ask for more: those wait for the next call back, or run at once in the host's context.
    for (std::function<void()>& step : std::exchange(hostSteps_, {}))
        step();
}

void CRbFootSlabDlg::RedrawSelection(int flag)
{
    // The page is looked up when the step runs, so it is the one current at that moment.
    RunInHost([this, flag] {
        if (MatWindowPage* page = GetPage(GetCurrentPage()))
            page->RedrawSelection(flag);
    });
}

// --- Buttons --------------------------------------------------------------------------------------

bool CRbFootSlabDlg::CommitForButton()
{
    if (!CheckSameDrawing(true))
        return false;
    // Neither button takes a click while the commit runs; a success leaves it to SetModified in
    // Commit to set them, a failure to the call below.
    ok_->setEnabled(false);
    apply_->setEnabled(false);
    const MatCommit result = Commit();
    if (result == MatCommit::Saved)
        return true;
    // A failed save was told by the floor; only a mat without regions is left to tell.
    if (result == MatCommit::NoRegions)
        ShowWarning(GetMessageText(Message::CannotSaveWithoutMembers));
    // A failed save counts as modified even if nothing had been changed before, so Apply and OK
    // stay on for another try. Missing regions keep the former state.
    SetModified(modified_ || result == MatCommit::SaveFailed);
    return false;
}

void CRbFootSlabDlg::Apply()
{
    if (!CommitForButton())
        return;
    RunInHost([this] { FinishApply(); });
}

void CRbFootSlabDlg::FinishApply()
{
    // A mat that was new until now enters the list by this refill, and the selection by id needs
    // it there.
    FillObjectList();
    SelectCurrentObject();
    SetModified(false);
    EnableEditing(true);
    // Has to come last: SetModified, which EnableEditing calls once more, hides Edit in CAD and
    // shows Apply.
    hosted_.ShowApplied(apply_, editInCad_);
}

// Commits first, so a failure leaves the window open with its edits. After that, a docked window
// writes the mat's link and ties the drawing to the floor, while a window of the program refreshes
// the model view.
void CRbFootSlabDlg::accept()
{
    if (!CommitForButton())
        return;
    RunInHost([this] {
        if (IsDocked()) {
            if (editMat_.GetRegionCount() > 0)
                WriteMatLink();
            if (theCore)
                theCore->LinkDrawingToFloor(kCurrentFloor);
        } else if (theCore) {
            theCore->RefreshModelView();
        }
        Close();
    });
}

// If another drawing has come to the front, the user must agree before the window is given up.
void CRbFootSlabDlg::reject()
{
    if (!CheckSameDrawing(false) && !AskYesNo(GetMessageText(Message::AskQuitOtherDrawing)))
        return;
    RunInHost([this] { FinishCancel(); });
}

void CRbFootSlabDlg::FinishCancel()
{
    // Asks about unsaved changes while the window's own drawing is at hand. In another drawing
    // nothing could be saved, as CommitForButton refuses there, and reject has asked already.
    if (modified_ && CheckSameDrawing(false)) {
        const Answer answer = AskYesNoCancel(GetMessageText(Message::AskSaveChanges));
        if (answer == Answer::Cancel)
            return;
        if (answer == Answer::Yes) {
            // OK runs from the event loop after this host step has ended, and queues a step of its
            // own for closing.
            QTimer::singleShot(0, this, &CRbFootSlabDlg::accept);
            return;
        }
        // A new mat left unsaved leaves no link in the drawing.
        if (!origMat_)
            editMat_.regions.RemoveAll();
    }
    if (IsDocked() && CheckSameDrawing(false)) {
        // The edits are given up, but the drawing may still show the edited outline. If a point
        // differs by more than the tolerance, that entity is erased and the stored outline put
        // back, so that WriteMatLink draws and links the stored one.
        if (origMat_ &&
            !IsSamePointList(origMat_->outline.points, editMat_.outline.points, kSameOutlineTolerance)) {
            if (!editMat_.GetEntityHandle().IsNone())
                EraseEnt(GetCadLink(), editMat_.GetEntityHandle());
            editMat_.outline.points = origMat_->outline.points;
            editMat_.SetEntityHandle({});
        }
        // Skipped for a mat without regions, which is also how the new mat emptied above gets by
        // without a link.
        if (editMat_.GetRegionCount() > 0)
            WriteMatLink();
    } else if (!IsDocked() && theCore) {
        theCore->RefreshModelView();
    }
    Close();
}

void CRbFootSlabDlg::Close()
{
    // The view and the marker are dropped in that case, which turns EraseTemporary into a call
    // without effect.
    if (!CheckSameDrawing(false)) {
        // Another drawing: nothing of the window's can be erased there.
        cadView_ = EndpointToken::None;
        marker_.reset();
    }
    // Not while the window still runs its own handler.
    // Only this window: one of the kind opened before then stays.
    QTimer::singleShot(0, this, [kind = kind_] { CloseWindow(kind); });
}

// The window's close button goes the way of Cancel, with the same questions. The event is ignored
// because Close does the closing later, or not at all if the user stays.
void CRbFootSlabDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
    reject();
}

void CRbFootSlabDlg::ZoomToMat()
{
    RunInHost([this] {
        UcCadLink& link = GetCadLink();
        link.CheckLink(true);
        // Takes in everything drawn after the marker and not the mat's outline alone. Without a
        // marker or an extent the view stays and the CAD just gets the focus.
        const std::optional<Extents> box = marker_ ? GetExtentsAfter(link, *marker_) : std::nullopt;
        if (box)
            hosted_.ZoomTo(box->min, box->max);
        else
            FocusCad();
    });
}

void CRbFootSlabDlg::CheckBoundary()
{
    RunInHost([this] {
        setEnabled(false);
        // DrawBoundary puts a new handle in place of the old, so an outline still there goes first
        // and two do not lie on each other.
        if (!editMat_.GetEntityHandle().IsNone())
            EraseTemporary();
        DrawBoundary();
        // The outline stays until Enter is given in the drawing; the window is disabled for that
        // time and takes no clicks.
        WaitForEnter(GetCadLink());
        EraseTemporary();
        setEnabled(true);
    });
}

// --- Objects --------------------------------------------------------------------------------------

void CRbFootSlabDlg::ChangeObject(int index)
{
    // The list shows the chosen item already when this runs. Every way out that stays on the
    // present mat therefore calls SelectCurrentObject to set it back.
    if (!CheckSameDrawing(true)) {
        SelectCurrentObject();
        return;
    }
    RunInHost([this, index] {
        if (modified_) {
            const Answer answer = AskYesNoCancel(GetMessageText(Message::AskSaveChanges));
            if (answer == Answer::Cancel) {
                SelectCurrentObject();
                return;
            }
            if (answer == Answer::Yes) {
                // A failed commit stays on the current mat, with its edits.
                if (Commit() != MatCommit::Saved) {
                    SelectCurrentObject();
                    return;
                }
                if (theCore)
                    theCore->LinkDrawingToFloor(kCurrentFloor);
            }
            // The edits are saved or given up by now. Without this, Reload would pass the old
            // state on to the newly loaded mat, as it ends with SetModified(modified_).
            SetModified(false);
        }
        // Item 0 starts a new mat and item 2 loads objects_[1]. In both cases the old mat's
        // drawing goes before its working copy is replaced, and Reload refreshes the pages from
        // the new one.
        if (index == 0) {
            EraseTemporary();
            LoadObject(nullptr);
            Reload();
        } else if (index - 1 < static_cast<int>(objects_.size())) {
            EraseTemporary();
            LoadObject(dynamic_cast<RbFSlab*>(objects_[static_cast<std::size_t>(index - 1)]->FindRbObject()));
            Reload();
        } else {
            SelectCurrentObject();
        }
        FocusCad();
    });
}

void CRbFootSlabDlg::ShowObjectMenu()
{
    if (!CheckSameDrawing(true))
        return;
    // A negative id marks an item that cannot be chosen. New and Delete need a stored rebar
    // object, so on a mat not yet saved both are off; Clear All needs at least one mat in the
    // list.
    const int disabledWithoutRebar = origRebar_ ? 1 : -1;
    const QStringList items{LabelText("=== Object ==="), LabelText("New Object"),
                            LabelText("Delete Current Object"), u"#"_s, LabelText("Clear All")};
    const QList<int> ids{-kFirstMenuId, disabledWithoutRebar * NewObject,
                         disabledWithoutRebar * DeleteCurrent, 0, objects_.empty() ? -ClearAll : ClearAll};
    const int choice =
        ShowPopupMenu(this, items, ids, objectMenu_->mapToGlobal(objectMenu_->rect().bottomLeft()));
    if (choice <= 0)
        return;
    RunInHost([this, choice] { RunObjectMenu(choice); });
}

void CRbFootSlabDlg::RunObjectMenu(int choice)
{
    switch (choice) {
    case NewObject:
        if (modified_) {
            const Answer answer = AskYesNoCancel(GetMessageText(Message::AskSaveChanges));
            if (answer == Answer::Cancel)
                return;
            if (answer == Answer::Yes) {
                // A failed save leaves the present mat in the window with its edits instead of
                // starting a new one.
                if (Commit() != MatCommit::Saved)
                    return;
                if (theCore)
                    theCore->LinkDrawingToFloor(kCurrentFloor);
            }
        }
        StartNewObject();
        return;
    case DeleteCurrent:
        DeleteCurrentObject();
        return;
    case ClearAll:
        ClearAllObjects();
        return;
    default:
        FocusCad();
    }
}

void CRbFootSlabDlg::StartNewObject()
{
    // Goes first, because Reload ends by setting the buttons from modified_, and the new mat has
    // no changes yet.
    SetModified(false);
    EraseTemporary();
    LoadObject(nullptr);
    Reload();
    FocusCad();
}

void CRbFootSlabDlg::DeleteCurrentObject()
{
    ShowPage(MatPage::Regions);
    if (!AskYesNo(GetMessageText(Message::DeleteCurrentMember)))
        return;
    BuildingObject* building = GetCurrentBuilding();
    FloorObject* floor = building ? building->FindFloor(editMat_.GetFloor()) : nullptr;
    // A mat that was not saved is not found in the floor; then nothing is deleted and the window
    // keeps its copy.
    if (!floor || !RemoveMatFromFloor(*floor, editMat_.GetId())) {
        FocusCad();
        return;
    }
    // The stored mat has left the floor. Both pointers have to go before StartNewObject, since
    // LoadObject starts with RestoreModelPart, which would follow origMat_.
    origMat_ = nullptr;
    origRebar_ = nullptr;
    RemoveAttachedFromFloor();
    StartNewObject();
}

void CRbFootSlabDlg::ClearAllObjects()
{
    ShowPage(MatPage::Regions);
    if (!AskYesNo(GetMessageText(Message::DeleteAllData)))
        return;
    BuildingObject* building = GetCurrentBuilding();
    FloorObject* floor = building ? building->FindFloor(editMat_.GetFloor()) : nullptr;
    // The id is read before the mat is removed. objects_ keeps its pointers to the removed mats
    // until Reload fills it again, so nothing on the way there may follow them.
    for (int i = objects_.GetCount() - 1; floor && i >= 0; --i) {
        const MemberId id = objects_[i]->GetId();
        if (id == editMat_.GetId()) {
            origMat_ = nullptr;
            origRebar_ = nullptr;
        }
        RemoveMatFromFloor(*floor, id);
    }
    RemoveAttachedFromFloor();
    StartNewObject();
}

void CRbFootSlabDlg::RemoveAttachedFromFloor()
{
    // Both delete commands come through here, and this is where they save the floor. The working
    // copy's own attached members are deleted first, so the floor does not keep them; the drawing
    // is linked again after a save that succeeds.
    editMat_.DeleteAttachedMembers();
    editMat_.SyncAttachedToFloor();
    // The floor has lost the mats already; a save that fails says so, where it passed in silence.
    FloorObject* floor = CurrentFloor();
    if (floor && floor->SaveWithNotice() && theCore)
        theCore->LinkDrawingToFloor(kCurrentFloor);
}

void CRbFootSlabDlg::EditInCad()
{
    if (AskConfirmation(this, Confirmation::SwitchToCad) != Answer::Yes)
        return;
    FloorObject* floor = CurrentFloor();
    // The rebar object is looked up in the floor again for the stored mat. Without a saved mat
    // there is nothing to hand to the next window, and without a link to the CAD no place to open
    // it.
    auto* rebar = floor && origMat_ ? dynamic_cast<RbFSlab*>(floor->FindRbObject(origMat_)) : nullptr;
    if (!rebar || !GetCadLink().CheckLink(true))
        return;
    // Hidden now and closed later. The timer's function holds the kind and the rebar object but
    // not this window, which is closed before the next one is made.
    hide();
    // Opening closes this window, which must not happen inside its own handler.
    QTimer::singleShot(0, [kind = kind_, rebar] { Open(kind, rebar, Placement::OverCad); });
}

} // namespace kestrane
