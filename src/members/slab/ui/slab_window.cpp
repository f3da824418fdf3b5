/*
 * Runs the slab window, which edits private copies of one slab, its reinforcement object and the
 * floor's pour areas, and writes them back to the floor in CommitToFloor. Open settles unsaved
 * edits of an open window, closes it, and builds a new one that loads the copies, makes its pages
 * and then refreshes them. The tab bars decide which page is active, and SetModified keeps the
 * buttons in step with unsaved edits. Apply and OK commit, while reject asks first when there are
 * edits. Temporary drawing in the host is found again by layer and by a marker entity, and a
 * window that closes itself does so from a zero timer.
 */
#include "members/slab/ui/slab_window.h"

#include "base/messages.h"
#include "base/names.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/face_input.h"
#include "cadlink/host_requests.h"
#include "cadlink/previews.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "core/notices.h"
#include "dialogs/object-manager/temporary_members.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "members/slab/ui/slab_pour_drawing.h"
#include "members/slab/ui/slab_window_icons.h"
#include "model/building_object.h"
#include "model/floor_object.h"
#include "model/project_object.h"
#include "platform/program_language.h"
#include "records/link_modes.h"
#include "widgets/application_services.h"
#include "widgets/windows/message_boxes.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <unordered_map>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

/// An outline counts as closed within this.
constexpr double kClosedTolerance = 0.1;
// These indexes follow the order in which BuildControls adds the upper tabs; changing one without
// the other makes GetActivePage report the wrong page.
constexpr int kMemberPageTab = 0;
constexpr int kRegionTab = 1;
constexpr int kPourTab = 2;

const QString kCancelText = u"취소"_s;
const QString kCloseText = u"종료"_s;

// The map is a static inside the function, so it exists by the first registration, even one made
// while other static objects are being initialised.
std::unordered_map<SlabPage, SlabPageMaker>& PageMakers()
{
    static std::unordered_map<SlabPage, SlabPageMaker> makers;
    return makers;
}

// Null when there is no current building or the building has no current floor; callers test for it
// before use.
FloorObject* CurrentFloor()
{
    BuildingObject* building = GetCurrentBuilding();
    return building ? building->GetCurrentFloor() : nullptr;
}

/// The polygon between a face and the point on the face opposite it: A, B, B + d, A + d.
PointList BandToFace(const LineSegment& face, const UcPoint& opposite)
{
    // The offset d is square to the face, whatever point was picked along the opposite one. For a
    // face from (0,0) to (4,0) and a pick at (1,3), the foot is (1,0), d is (0,3), and the band is
    // (0,0), (4,0), (4,3), (0,3).
    const UcPoint foot = ProjectPointOnLine(opposite, face.start, face.end);
    const UcPoint d = opposite - foot;
    PointList band;
    for (const UcPoint& p : {face.start, face.end, face.end + d, face.start + d})
        band.Add(p);
    return band;
}

} // namespace

// A second maker for the same page replaces the first. Windows that are already open keep their
// pages, because makers are looked up only in MakePages.
void RegisterSlabWindowPage(SlabPage page, SlabPageMaker maker)
{
    PageMakers()[page] = std::move(maker);
}

// Null when no maker is registered. The pointer stays valid while further pages are registered,
// since adding to an unordered_map does not move its elements.
const SlabPageMaker* FindSlabWindowPage(SlabPage page)
{
    const auto found = PageMakers().find(page);
    return found == PageMakers().end() ? nullptr : &found->second;
}

// --- Opening and closing --------------------------------------------------------------------------

CRb4SlabDlg* CRb4SlabDlg::GetOpen()
{
    // The cast also gives null when the dialog registered under this id is of another class.
    return theCore ? dynamic_cast<CRb4SlabDlg*>(theCore->FindModelessDialog(kDialogId)) : nullptr;
}

// Returns null when there is no core or floor, when the user cancels, when saving the old window's
// edits fails, or when the dialog could not be opened.
CRb4SlabDlg* CRb4SlabDlg::Open(Rb4Slab* rebar, Placement placement)
{
    FloorObject* floor = CurrentFloor();
    if (!theCore)
        return nullptr;
    if (!floor) {
        theCore->EnableCommandWindow(true);
        return nullptr;
    }
    // Without a given object, the window takes the one of the floor's first four-edge slab. It
    // stays null on a floor without slabs, and the window then starts with a new, unstored slab.
    if (!rebar) {
        MemberList slabs;
        floor->GetMembersOfKind(slabs, MemberKind::FourEdgeSlab);
        if (!slabs.IsEmpty())
            rebar = dynamic_cast<Rb4Slab*>(slabs[0]->FindRbObject());
    }
    // Edits of the open window are not dropped unasked.
    if (CRb4SlabDlg* open = GetOpen(); open && open->IsModified()) {
        // Yes saves and goes on, No drops the edits with the old window, and Cancel leaves that
        // window as it is. A failed save also leaves it open, so the edits are not lost.
        const Answer answer = open->AskYesNoCancel(GetMessageText(Message::AskSaveChanges));
        if (answer == Answer::Cancel)
            return nullptr;
        if (answer == Answer::Yes && !open->CommitToFloor()) {
            open->ShowWarning(GetMessageText(Message::DatabaseSaveFailed));
            return nullptr;
        }
    }
    // The old window must go before the new one is opened, because both are registered under the
    // same dialog id.
    CloseWindow();
    auto* window = new CRb4SlabDlg(rebar, placement);
    auto* shown = dynamic_cast<CRb4SlabDlg*>(theCore->OpenModelessDialog(window, kDialogId, placement));
    if (!shown)
        return nullptr;
    theCore->SetCommandWindowFloor(floor->GetNumber());
    // Its buttons come on once it has read the drawing: a click before would act on a window still empty.
    shown->setEnabled(false);
    // RefreshAll enables the window again as its last step, which ends the disabled state set just
    // before.
    shown->RefreshAll();
    return shown;
}

void CRb4SlabDlg::CloseWindow()
{
    if (!theCore)
        return;
    // The command window's lists are refreshed after the dialog is closed; CloseWindow also runs
    // when no slab window is open, and then still refreshes them.
    theCore->CloseModelessDialog(kDialogId, 0);
    if (CommandWindow* commands = theCore->GetCommandWindow())
        commands->RefreshLists();
}

CRb4SlabDlg::CRb4SlabDlg(Rb4Slab* rebar, Placement placement, QWidget* parent)
    : QDialog(parent), editSlab_(true), placement_(placement),
      hosted_(this, placement != Placement::InProgram)
{
    setObjectName(u"slabWindow"_s);
    setWindowTitle(GetMemberKindName(MemberKind::FourEdgeSlab));
    if (IsOverCad()) {
        UcCadLink& link = GetCadLink();
        SendDrawingEnv(link);
        // The drawing that the window works on, so that a save into another one is refused.
        link.PingCad();
        cadView_ = link.GetCadViewWnd();
    }
    // The order matters. MakePages needs the page area from BuildControls and hands this window to
    // the page makers, so the copies are loaded before it. The pour areas come after the slab,
    // because their floor is read from the slab copy. ShowPage uses the pages, and the final
    // SetModified(false) starts the window without unsaved edits.
    BuildControls();
    LoadRebarObject(rebar);
    CopyFloorPourAreas();
    MakePages();
    ShowPage(SlabPage::Member);
    SetModified(false);
}

CRb4SlabDlg::~CRb4SlabDlg()
{
    // The model view shows the floor's slabs as they are stored, whatever the window did with its copy.
    if (!IsOverCad() && theCore)
        theCore->RefreshModelView();
    // Entities are erased only while the host still shows the drawing the window was opened on.
    // After Close both members are already empty, so this serves windows destroyed by another
    // path, such as Open replacing them.
    if (IsOverCad() && CheckDrawing(false)) {
        UcCadLink& link = GetCadLink();
        if (supportMembers_)
            supportMembers_->Erase(link);
        if (tempMarker_)
            EraseEntsAfter(link, *tempMarker_, {.layers = kTemporaryLayer});
    }
}

// Pour areas belong to the floor and not to the slab, so they are copied separately and edited as
// a copy until CommitToFloor. With no such floor the copy keeps its initial state.
void CRb4SlabDlg::CopyFloorPourAreas()
{
    const BuildingObject* building = GetCurrentBuilding();
    const FloorObject* floor = building ? building->FindFloor(editSlab_.GetFloor()) : nullptr;
    if (floor)
        editPourAreas_ = floor->pourAreas;
}

// --- Controls -------------------------------------------------------------------------------------

void CRb4SlabDlg::BuildControls()
{
    upperTabs_ = new QTabBar(this);
    upperTabs_->setObjectName(u"upperTabs"_s);
    for (const QString& text : {u"부재설계"_s, u"영역관리"_s, u"타설영역"_s})
        upperTabs_->addTab(text);
    lowerTabs_ = new QTabBar(this);
    lowerTabs_->setObjectName(u"lowerTabs"_s);
    lowerTabs_->setShape(QTabBar::RoundedSouth);
    // Its place stays while it is hidden, so that the buttons below do not move from tab to tab.
    QSizePolicy keepPlace = lowerTabs_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    lowerTabs_->setSizePolicy(keepPlace);
    for (const QString& text : {u"영역설정"_s, u"레벨설정"_s})
        lowerTabs_->addTab(text);
    zoom_ = new QToolButton(this);
    zoom_->setObjectName(u"zoomAll"_s);
    zoom_->setIcon(MakeZoomAllIcon());
    zoom_->setToolTip(u"전체부재 Zoom All"_s);
    zoom_->setVisible(IsOverCad());
    apply_ = new QPushButton(u"적용 (&A)"_s, this);
    apply_->setObjectName(u"apply"_s);
    editInCad_ = new QToolButton(this);
    editInCad_->setObjectName(u"editInCad"_s);
    editInCad_->setIcon(MakeEditInCadIcon());
    editInCad_->setText(LabelText("Edit in CAD"));
    editInCad_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    editInCad_->setToolTip(LabelText("Edit in CAD"));
    ok_ = new QPushButton(u"확인"_s, this);
    ok_->setObjectName(u"ok"_s);
    cancel_ = new QPushButton(kCloseText, this);
    cancel_->setObjectName(u"cancel"_s);
    // Push buttons in a QDialog are auto-default, so Enter in an input field would press one of
    // them and could save or close the window.
    ok_->setAutoDefault(false);
    apply_->setAutoDefault(false);
    cancel_->setAutoDefault(false);

    pageArea_ = new QWidget(this);
    pageArea_->setObjectName(u"pageArea"_s);
    auto* pages = new QGridLayout(pageArea_);
    pages->setContentsMargins(0, 0, 0, 0);

    auto* top = new QHBoxLayout;
    top->addWidget(upperTabs_, 1);
    top->addWidget(zoom_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(apply_);
    buttons->addWidget(editInCad_);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addStretch();
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(pageArea_, 1);
    layout->addWidget(lowerTabs_);
    layout->addLayout(buttons);

    // Apply's place shows "Edit in CAD" in a window of the program until the next change.
    editInCad_->setVisible(!IsOverCad());
    apply_->setVisible(IsOverCad());

    // Connected after the tabs are added: QTabBar emits currentChanged for its first tab, and
    // OnTabChanged would then reach pages that do not exist yet.
    connect(upperTabs_, &QTabBar::currentChanged, this, &CRb4SlabDlg::OnTabChanged);
    connect(lowerTabs_, &QTabBar::currentChanged, this, &CRb4SlabDlg::OnTabChanged);
    connect(apply_, &QPushButton::clicked, this, &CRb4SlabDlg::Apply);
    connect(ok_, &QPushButton::clicked, this, &CRb4SlabDlg::accept);
    connect(cancel_, &QPushButton::clicked, this, &CRb4SlabDlg::reject);
    connect(zoom_, &QToolButton::clicked, this, &CRb4SlabDlg::ZoomToSlab);
    connect(editInCad_, &QToolButton::clicked, this, &CRb4SlabDlg::EditInCad);
}

// All pages lie in the same grid cell and ShowPage decides which one is visible. A page without a
// registered maker leaves a null entry in pages_, so loops over pages_ and callers of GetPage must
// test for null.
void CRb4SlabDlg::MakePages()
{
    // The cast relies on BuildControls having given the page area a QGridLayout.
    auto* grid = static_cast<QGridLayout*>(pageArea_->layout());
    for (const SlabPage page : {SlabPage::Member, SlabPage::Regions, SlabPage::Levels}) {
        const SlabPageMaker* maker = FindSlabWindowPage(page);
        if (!maker)
            continue;
        SlabWindowPage* made = (*maker)(*this);
        // The maker receives only the window, so the parent is set here; the page area then owns
        // the page and deletes it.
        made->setParent(pageArea_);
        grid->addWidget(made, 0, 0);
        pages_[static_cast<std::size_t>(page)] = made;
    }
    pourPage_ = new PourAreaPage(*this, pageArea_);
    pourPage_->setObjectName(u"pourAreaPage"_s);
    grid->addWidget(pourPage_, 0, 0);
    // The pages share one area, which keeps its size from tab to tab.
    QSize area = pourPage_->sizeHint();
    // Width and height grow independently: hints of 400 by 500 and 600 by 300 give a minimum of
    // 600 by 500.
    for (const SlabWindowPage* page : pages_) {
        if (page)
            area = area.expandedTo(page->sizeHint());
    }
    pageArea_->setMinimumSize(area);
}

// The pour-area page is kept in pourPage_ and is not among pages_, so asking for it gives null, as
// does a page that was not registered.
SlabWindowPage* CRb4SlabDlg::GetPage(SlabPage page) const
{
    return page == SlabPage::PourAreas ? nullptr : pages_[static_cast<std::size_t>(page)];
}

void CRb4SlabDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    SetModified(modified_);
}

// --- Services -------------------------------------------------------------------------------------

void CRb4SlabDlg::SetModified(bool modified)
{
    if (modified)
        UpdateModelPart();
    modified_ = modified;
    // "Edit in CAD" works on the stored slab, so it gives way to Apply as soon as there are edits.
    // Clearing the state does not bring it back here; FinishApply passes both buttons to
    // ShowApplied.
    if (modified) {
        editInCad_->hide();
        apply_->show();
    }
    apply_->setEnabled(modified);
    ok_->setEnabled(modified);
    cancel_->setText(modified ? kCancelText : kCloseText);
}

bool CRb4SlabDlg::CheckDrawing(bool warn)
{
    return hosted_.CheckSameDrawing(cadView_, warn);
}

// Redraws and refills everything without touching the edits. The temporary layer is cleared before
// the pages refresh, since clearing it later would remove what they have just drawn on it.
void CRb4SlabDlg::RefreshAll()
{
    RunInHost([this] {
        setEnabled(false);
        if (IsOverCad()) {
            UcCadLink& link = GetCadLink();
            EraseLayer(link, kTemporaryLayer);
            // The marker is the last entity from before the window's own temporary drawing, so
            // whatever follows it on the temporary layer can be erased. It is taken once and kept
            // on later refreshes; a newer one would leave earlier drawing out of reach.
            if (!tempMarker_)
                if (const std::optional<UcEntId> last = GetLastEnt(link))
                    tempMarker_ = *last;
            DrawSupportMembers();
        }
        for (SlabWindowPage* page : pages_) {
            if (page)
                page->Refresh();
        }
        pourPage_->Refresh();
        if (SlabWindowPage* member = GetPage(SlabPage::Member))
            member->UpdateButtons();
        // Refreshing must not change whether there are unsaved edits, so the buttons are set again
        // from the state that was there.
        SetModified(modified_);
        setEnabled(true);
    });
}

// Draws the current floor's girders and columns for orientation while the slab is edited. They are
// held in supportMembers_, through which they are erased later.
void CRb4SlabDlg::DrawSupportMembers()
{
    const FloorObject* floor = CurrentFloor();
    if (!floor)
        return;
    MemberList members;
    floor->GetMembersOfKind(members, MemberKind::Girder);
    MemberList columns;
    floor->GetMembersOfKind(columns, MemberKind::Column);
    for (QoObject* column : columns)
        members.push_back(column);
    // The erase of the temporary layer took the last ones with it.
    supportMembers_ = std::make_unique<TemporaryMembers>();
    supportMembers_->Draw(GetCadLink(), members);
}

// Does nothing in a window of the program or before a marker exists. The marker itself is kept, so
// the window can draw and erase again.
void CRb4SlabDlg::EraseTemporary()
{
    if (!IsOverCad() || !tempMarker_)
        return;
    UcCadLink& link = GetCadLink();
    EraseEntsAfter(link, *tempMarker_, {.layers = kTemporaryLayer});
    if (supportMembers_)
        supportMembers_->Erase(link);
}

// Sets both the originals, which CommitToFloor overwrites, and the copies, which the pages edit.
// Only the first member of the object is taken.
void CRb4SlabDlg::LoadRebarObject(Rb4Slab* rebar)
{
    origRebar_ = rebar;
    origSlab_ = nullptr;
    if (rebar && !rebar->GetTypedMembers().IsEmpty()) {
        origSlab_ = rebar->GetMember(0);
        editSlab_ = *origSlab_;
        // The regions are copied in a step of their own after the assignment, as in CommitToFloor;
        // keep the two together in both places.
        editSlab_.CopyRegionsFrom(origSlab_);
        editRebar_ = *rebar;
        // The reinforcement copy has to work on the slab copy, or edits would be measured against
        // the stored slab.
        editRebar_.SetMembers(&editSlab_);
        editSlab_.SetMarked(0);
        editSlab_.ResetHandles();
        UpdateModelPart();
        return;
    }
    // A slab that is not stored yet: nothing of it goes into the floor before a commit.
    origRebar_ = nullptr;
    editSlab_ = Qo4Slab(true);
    editSlab_.SetFloor(kCurrentFloor);
    editRebar_ = Rb4Slab();
    editRebar_.SetMembers(&editSlab_);
    UpdateModelPart();
}

// Does nothing over the host, where the slab is shown in the drawing and not in the model view.
void CRb4SlabDlg::UpdateModelPart()
{
    if (IsOverCad() || !theCore)
        return;
    // The copy has the stored slab's id, so its body takes the stored one's place.
    if (origSlab_)
        ShowModelParts(*origSlab_, false);
    theCore->Update3DPart(editSlab_);
}

void CRb4SlabDlg::ShowModelParts(const Qo4Slab& slab, bool show)
{
    if (theCore)
        theCore->SetVisible3D(slab, std::nullopt, show);
}

// Writes the copies into the current floor and saves it. Returns false without touching anything
// if there is no floor, and false after writing if the save fails. The originals are then already
// set, so a second attempt overwrites the same slab and does not add another.
bool CRb4SlabDlg::CommitToFloor()
{
    BuildingObject* building = GetCurrentBuilding();
    FloorObject* floor = building ? building->GetCurrentFloor() : nullptr;
    if (!floor)
        return false;
    // A new slab that is empty and has no own fck value is not added to the floor. The pour areas
    // are saved even then.
    const bool stores = origSlab_ || !editSlab_.IsEmpty() || editSlab_.GetOwnFck() != 0;
    if (stores) {
        if (!origSlab_) {
            auto made = std::make_unique<Qo4Slab>(true);
            const MemberId id = made->GetId();
            *made = editSlab_;
            // The assignment also brought over the copy's id, so the new slab gets its own back.
            // The copy then takes that same id, because UpdateModelPart counts on both having one.
            made->SetId(id);
            origSlab_ = static_cast<Qo4Slab*>(floor->AddMember(std::move(made)));
            editSlab_.SetId(id);
        } else {
            *origSlab_ = editSlab_;
        }
        origSlab_->CopyRegionsFrom(&editSlab_);
        if (!origRebar_)
            origRebar_ = dynamic_cast<Rb4Slab*>(floor->AddRbObjectFor(origSlab_));
        if (origRebar_) {
            *origRebar_ = editRebar_;
            // The bars and geometry that came with the copy are cleared, and the stored object is
            // pointed at the stored slab. Left on the window's copy, it would refer to a slab that
            // ends with the window.
            origRebar_->ClearBars();
            origRebar_->SetMembers(origSlab_);
            origRebar_->ClearGeometry();
        }
    }
    floor->pourAreas = editPourAreas_;
    building->MarkCurrentFloorChanged();
    // A failed save leaves the edits in the floor, unsaved: the window stays modified.
    const bool saved = building->SaveCurrentFloor().IsOk();
    if (saved)
        SetModified(false);
    return saved;
}

// The tab bars are the only record of the active page. The lower bar counts only while the region
// tab is chosen; its index is ignored elsewhere.
SlabPage CRb4SlabDlg::GetActivePage() const
{
    switch (upperTabs_->currentIndex()) {
    case kRegionTab:
        return lowerTabs_->currentIndex() == 1 ? SlabPage::Levels : SlabPage::Regions;
    case kPourTab:
        return SlabPage::PourAreas;
    default:
        return SlabPage::Member;
    }
}

// With a page given, the tabs are set to it; without one, the user has already changed the tabs
// and the pages follow them.
void CRb4SlabDlg::ShowPage(std::optional<SlabPage> wanted)
{
    // Read before the visibility changes below, since it tells whether the region tab is being
    // entered or was already showing.
    const bool lowerWasHidden = lowerTabs_->isHidden();
    if (wanted) {
        // The signals are blocked because setting a tab would otherwise call OnTabChanged and run
        // this method again from within itself.
        const QSignalBlocker upper(upperTabs_);
        const QSignalBlocker lower(lowerTabs_);
        switch (*wanted) {
        case SlabPage::Member:
            upperTabs_->setCurrentIndex(kMemberPageTab);
            break;
        case SlabPage::Regions:
        case SlabPage::Levels:
            upperTabs_->setCurrentIndex(kRegionTab);
            lowerTabs_->setCurrentIndex(*wanted == SlabPage::Levels ? 1 : 0);
            break;
        case SlabPage::PourAreas:
            upperTabs_->setCurrentIndex(kPourTab);
            break;
        }
    } else if (lowerWasHidden && upperTabs_->currentIndex() == kRegionTab) {
        const QSignalBlocker lower(lowerTabs_);
        // Coming from another upper tab, the region tab starts on its first lower page, not on the
        // one last used.
        lowerTabs_->setCurrentIndex(0);
    }
    const SlabPage page = GetActivePage();
    lowerTabs_->setVisible(upperTabs_->currentIndex() == kRegionTab);
    // Hidden is what the page was told, whether or not the window shows yet.
    if (page != SlabPage::PourAreas && !pourPage_->isHidden())
        pourPage_->ShowPage(false);
    // Moving between the region and level pages keeps the highlight, because both work on the same
    // regions; leaving the pair removes it.
    if (page != SlabPage::Regions && page != SlabPage::Levels)
        if (SlabWindowPage* regions = GetPage(SlabPage::Regions))
            regions->DropHighlight();
    for (const SlabPage each : {SlabPage::Member, SlabPage::Regions, SlabPage::Levels}) {
        SlabWindowPage* shown = GetPage(each);
        // Calls a page only if its state must change: the active page while it is hidden (true ==
        // true), or another page while it is not hidden (false == false). A page already in the
        // right state is not told again and does not redraw.
        if (shown && (each == page) == shown->isHidden())
            shown->ShowPage(each == page);
    }
    if (page == SlabPage::PourAreas)
        pourPage_->ShowPage(true);
    else
        pourPage_->setVisible(false);
}

void CRb4SlabDlg::OnTabChanged()
{
    // The page that is shown draws in the host.
    RunInHost([this] { ShowPage(); });
}

// Passes the selection from the active page to the other of the two region pages. The region page
// takes it without display, so the highlight in the host is left to the active page.
void CRb4SlabDlg::SyncRegionSelection(const CSlabRegionPtrArray& regions)
{
    const SlabPage page = GetActivePage();
    if (page == SlabPage::Regions) {
        if (SlabWindowPage* levels = GetPage(SlabPage::Levels))
            levels->SelectRegions(regions);
    } else if (page == SlabPage::Levels) {
        if (SlabWindowPage* list = GetPage(SlabPage::Regions))
            list->SelectRegions(regions);
    }
}

Answer CRb4SlabDlg::AskYesNoCancel(const QString& text)
{
    return hosted_.AskYesNoCancel(text);
}

bool CRb4SlabDlg::AskYesNo(const QString& text)
{
    return hosted_.AskYesNo(text);
}

void CRb4SlabDlg::ShowWarning(const QString& text)
{
    hosted_.ShowWarning(text);
}

void CRb4SlabDlg::ShowError(const QString& text)
{
    hosted_.ShowError(text);
}

// Returns false and leaves the polygon unchanged when the user gives no usable outline or does not
// confirm. Mode 0 asks for a path, any other value for a polygon.
bool CRb4SlabDlg::PickOutline(OutlineInput method, XBoundPoly& polygon, bool confirm, int mode,
                              int cursorMode)
{
    (void)cursorMode;
    UcCadLink& link = GetCadLink();
    const OutlineMode outlineMode = mode == 0 ? OutlineMode::Path : OutlineMode::Polygon;
    std::optional<PointList> points;
    switch (method) {
    case OutlineInput::Polyline:
        if (const std::optional<PolylineReply> reply = InputPolyline(link, {.mode = outlineMode}))
            points = reply->points;
        break;
    case OutlineInput::Boundary:
        if (const std::optional<BoundaryReply> reply = InputBoundary(link, {.mode = outlineMode});
            reply && !reply->points.IsEmpty())
            points = reply->points;
        break;
    // Two picked faces give a finished band, so this way returns at once, without preview or
    // confirmation.
    case OutlineInput::BetweenFaces: {
        const FaceReply face = PickFaceSegment(link, GetMessageText(Message::SelectBaseFace));
        if (!face.HasSegment())
            return false;
        const PointReply opposite = PickFace(link, face.segment, GetMessageText(Message::SelectOppositeFace));
        if (!opposite.point)
            return false;
        polygon.InitFromPoints(BandToFace(face.segment, *opposite.point));
        return true;
    }
    }
    // Covers both a cancelled input and an outline of fewer than three points, which encloses no
    // area.
    if (!points || points->GetCount() < 3)
        return false;
    // Declared at this level so that the preview object lives while the user is asked to confirm.
    OutlinePreview preview(link);
    preview.DrawPreviewColor(*points, kPreviewColor);
    if (confirm && !WaitForEnter(link, {}, true))
        return false;
    polygon.InitFromPoints(*points);
    return true;
}

// Disables the tabs, the buttons and the active page, for example while a command waits for input.
// Only the page active at the time of the call is switched, so the tab must be the same when
// editing is enabled again.
void CRb4SlabDlg::EnableEditing(bool enable)
{
    for (QWidget* control :
         {static_cast<QWidget*>(upperTabs_), static_cast<QWidget*>(lowerTabs_), static_cast<QWidget*>(zoom_),
          static_cast<QWidget*>(editInCad_), static_cast<QWidget*>(cancel_)})
        control->setEnabled(enable);
    const SlabPage page = GetActivePage();
    if (page == SlabPage::PourAreas)
        pourPage_->setEnabled(enable);
    else if (SlabWindowPage* shown = GetPage(page))
        shown->setEnabled(enable);
    if (!enable) {
        apply_->setEnabled(false);
        ok_->setEnabled(false);
        return;
    }
    // Apply and OK come back only if there are edits, so they are restored from the state and not
    // simply enabled.
    SetModified(modified_);
    if (SlabWindowPage* member = GetPage(SlabPage::Member))
        member->UpdateButtons();
}

void CRb4SlabDlg::FocusCad()
{
    hosted_.FocusCad();
}

// Must be called after the regions are drawn: the drawing's last entity at that moment becomes the
// pour page's display marker.
void CRb4SlabDlg::NoteRegionsDrawn()
{
    if (!IsOverCad())
        return;
    if (const std::optional<UcEntId> last = GetLastEnt(GetCadLink()))
        pourPage_->SetDisplayMarker(*last);
}

void CRb4SlabDlg::ForwardToPourPage(int value)
{
    if (GetActivePage() == SlabPage::PourAreas)
        pourPage_->RequestDisplay(value != 0);
}

void CRb4SlabDlg::RunInHost(std::function<void()> step)
{
    hosted_.RunInHost(std::move(step));
}

// --- MemberEditor and the pour-area page's host ---------------------------------------------------

int CRb4SlabDlg::GetEditingMode() const
{
    return static_cast<int>(MemberKind::FourEdgeSlab);
}

void CRb4SlabDlg::RedrawSelection(int flag)
{
    (void)flag;
    RunInHost([this] {
        const SlabPage page = GetActivePage();
        if (page == SlabPage::PourAreas)
            pourPage_->RequestDisplay(true);
        else if (SlabWindowPage* shown = GetPage(page))
            shown->RedrawSelection();
    });
}

// An empty text means that nothing is missing and the rebar can be drawn.
QString CRb4SlabDlg::GetMissingForDrawing() const
{
    return editSlab_.IsEmpty() ? GetMessageText(Message::NoMembersRegistered) : QString();
}

void CRb4SlabDlg::DrawRebar(PointSpan target, int pourIndex)
{
    (void)target;
    // An index without a pour area gives a null area, and the context then carries -1 in place of
    // the index.
    const PourArea* area = editPourAreas_.GetArea(pourIndex);
    const MemberCommandContext context{.link = GetCadLink(),
                                       .parent = this,
                                       .floor = editSlab_.GetFloor(),
                                       .pourArea = area,
                                       .pourAreaIndex = area ? pourIndex : -1};
    if (DrawSlabRebarForPour(context, editRebar_))
        SetModified(true);
}

// --- Buttons --------------------------------------------------------------------------------------

bool CRb4SlabDlg::CommitForButton()
{
    if (!CheckDrawing(true))
        return false;
    apply_->setEnabled(false);
    if (CommitToFloor())
        return true;
    ShowError(GetMessageText(Message::DatabaseSaveFailed));
    SetModified(modified_);
    return false;
}

void CRb4SlabDlg::Apply()
{
    if (!CommitForButton())
        return;
    RunInHost([this] { FinishApply(); });
}

// Runs after a successful commit, so the pages can update themselves from a slab that is stored by
// now.
void CRb4SlabDlg::FinishApply()
{
    SetModified(false);
    for (SlabWindowPage* page : pages_) {
        if (page)
            page->OnCommitted();
    }
    pourPage_->UpdateButtons();
    hosted_.ShowApplied(apply_, editInCad_);
}

// QDialog's own accept is not called; the window ends through Close, which first erases the
// temporary drawing. If the commit fails, the window stays open with its edits.
void CRb4SlabDlg::accept()
{
    if (!CommitForButton())
        return;
    RunInHost([this] {
        if (theCore) {
            if (IsOverCad())
                theCore->LinkDrawingToFloor(kCurrentFloor);
            else
                theCore->RefreshModelView();
        }
        Close();
    });
}

// Reached from the cancel button, from Esc and from closeEvent, so the question about unsaved
// edits is asked on each of these ways out.
void CRb4SlabDlg::reject()
{
    if (!CheckDrawing(false)) {
        // Another drawing: nothing of the window's can be erased there, and nothing saved.
        if (!AskYesNo(GetMessageText(Message::AskQuitOtherDrawing)))
            return;
        // With the marker and support members gone, the destructor has nothing left to erase in
        // the other drawing.
        cadView_ = EndpointToken::None;
        tempMarker_.reset();
        supportMembers_.reset();
        // Only this window: one opened before then stays.
    QTimer::singleShot(0, this, &CRb4SlabDlg::CloseWindow);
        return;
    }
    RunInHost([this] {
        if (modified_) {
            const Answer answer = AskYesNoCancel(GetMessageText(Message::AskSaveChanges));
            if (answer == Answer::Cancel)
                return;
            if (answer == Answer::Yes) {
                // accept starts a host step of its own, so it is queued to run after this one has
                // returned.
                QTimer::singleShot(0, this, &CRb4SlabDlg::accept);
                return;
            }
        }
        if (!IsOverCad() && theCore)
            theCore->RefreshModelView();
        Close();
    });
}

// Erases first, because EraseTemporary needs the marker and support members that are reset after
// it. The timer is bound to this window, so it does not fire if the window is destroyed earlier.
void CRb4SlabDlg::Close()
{
    EraseTemporary();
    supportMembers_.reset();
    tempMarker_.reset();
    // Not while the window still runs its own handler.
    // Only this window: one opened before then stays.
    QTimer::singleShot(0, this, &CRb4SlabDlg::CloseWindow);
}

// The event is refused because reject may still ask the user or be cancelled; the window is closed
// later through CloseWindow.
void CRb4SlabDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
    reject();
}

void CRb4SlabDlg::ZoomToSlab()
{
    RunInHost([this] {
        UcPoint min;
        UcPoint max;
        // On the pour tab the view goes to the pour boundary, but only if that outline is closed;
        // an open one falls back to the slab's extents.
        if (GetActivePage() == SlabPage::PourAreas &&
            IsClosedPolyline(editPourAreas_.boundary.points, kClosedTolerance)) {
            const Extents box = GetExtents(editPourAreas_.boundary.points);
            min = box.min;
            max = box.max;
        } else if (!editSlab_.IsEmpty()) {
            editSlab_.GetExtents(min, max);
        }
        hosted_.ZoomTo(min, max);
    });
}

// Moves editing of the stored slab from the program's window to one over the host. It needs a slab
// that is in the floor and a working link, and otherwise leaves this window open.
void CRb4SlabDlg::EditInCad()
{
    if (AskConfirmation(this, Confirmation::SwitchToCad) != Answer::Yes)
        return;
    FloorObject* floor = CurrentFloor();
    auto* rebar = floor && origSlab_ ? dynamic_cast<Rb4Slab*>(floor->FindRbObject(origSlab_)) : nullptr;
    if (!rebar || !GetCadLink().CheckLink(true))
        return;
    hide();
    // Opening closes this window, which must not happen inside its own handler.
    QTimer::singleShot(0, [rebar] { Open(rebar, Placement::OverCad); });
}

} // namespace kestrane
