/*
 * Builds the tabbed detail page around one wall pointer and keeps tabs, page stack and preview in
 * step. SetWall makes the pages once, fills them and draws; after that a tab click goes through
 * OnTabChange, while a page brought forward in the stack goes through FollowShownPage.
 * currentPageType_ remembers the wanted page across rebuilt tab sets, and refreshEnabled_ holds
 * the preview back while pages refill. The end marks follow a cycle of their own: drawn at the
 * first show over the CAD window, erased by Release.
 */
#include "members/wall/ui/wall_detail_page.h"

#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/read_requests.h"
#include "core/app_core.h"
#include "core/core_windows.h"
#include "core/preview_services.h"
#include "members/wall/rb_wall.h"
#include "members/wall/ui/wall_detail_pages.h"
#include "members/wall/ui/wall_detail_preview.h"
#include "members/wall/ui/wall_preview_drawing.h"
#include "members/wall/ui/wall_property_page.h"
#include "members/wall/ui/wall_rebar_info.h"
#include "members/wall/wall_list_queries.h"
#include "records/ent_list.h"
#include "records/link_modes.h"
#include "widgets/application_services.h"
#include "widgets/canvas/preview.h"
#include "widgets/controls/button.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QTabBar>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

constexpr int kPreviewHeight = 260;

/// The tabs in page order, with their texts; the pour-stage page has none.
constexpr std::pair<WallPageType, const char16_t*> kTabTexts[] = {
    {WallPageType::ElevationDesign, u"입면설계"}, {WallPageType::HorzBars, u"수평근"},
    {WallPageType::VertBars, u"수직근"},          {WallPageType::EndsAndCrossings, u"단부/교차"},
    {WallPageType::ShearBars, u"전단보강"},       {WallPageType::ConstructionBars, u"시공철근"},
    {WallPageType::RebarOptions, u"배근옵션"},
};

/// The pages in the order in which they are made and reloaded.
constexpr WallPageType kPageOrder[] = {
    WallPageType::PourStages,       WallPageType::ElevationDesign,  WallPageType::HorzBars,
    WallPageType::VertBars,         WallPageType::EndsAndCrossings, WallPageType::ShearBars,
    WallPageType::ConstructionBars, WallPageType::RebarOptions,
};

// The pour-stage and elevation pages are left out, so ReloadBarPages does not refill them.
constexpr WallPageType kBarPages[] = {WallPageType::HorzBars,         WallPageType::VertBars,
                                      WallPageType::EndsAndCrossings, WallPageType::ShearBars,
                                      WallPageType::ConstructionBars, WallPageType::RebarOptions};

QString TabText(WallPageType type)
{
    for (const auto& [each, text] : kTabTexts)
        if (each == type)
            return QString::fromUtf16(text);
    return {};
}

} // namespace

CRbWallSub2Dlg::CRbWallSub2Dlg(RbWall* wall, QWidget* parent)
    : WallRebarPage(parent), tabs_(Make<QTabBar>("tabs")), stack_(Make<QStackedWidget>("pages")),
      preview_(Make<KtDrawRect>("preview")), rebarInfo_(MakeButton("rebarInfo", u"배근정보"_s)),
      previewButton_(Make<KtButtonST>("previewButton"))
{
    // Has to come before SetWall: CreatePages looks the makers up only while pages_ is empty, so a
    // type not registered by then gets no page later.
    RegisterWallDetailPages();
    preview_->setMinimumHeight(kPreviewHeight);
    preview_->canvas.backgroundColour = kCanvasBlack;
    AttachPreviewButton(*previewButton_, *preview_);
    tabs_->setExpanding(false);
    setLayout(Column({Row({Grow(tabs_), rebarInfo_}), stack_, Grow(preview_)}));
    connect(tabs_, &QTabBar::currentChanged, this, &CRbWallSub2Dlg::OnTabChange);
    connect(stack_, &QStackedWidget::currentChanged, this, &CRbWallSub2Dlg::FollowShownPage);
    connect(rebarInfo_, &QPushButton::clicked, this, &CRbWallSub2Dlg::OnRebarInfo);
    connect(previewButton_, &QPushButton::clicked, this, &CRbWallSub2Dlg::OnPreviewButton);
    SetWall(wall);
}

CRbWallSub2Dlg::~CRbWallSub2Dlg()
{
    // The pages go before the controls that their handlers reach, and without a tab following each.
    disconnect(stack_, nullptr, this, nullptr);
    // Reverse order of making. Deleting a child widget takes it out of its Qt parent, so the stack
    // does not delete it again.
    for (auto it = std::rbegin(kPageOrder); it != std::rend(kPageOrder); ++it)
        if (const auto found = pages_.find(*it); found != pages_.end())
            delete found->second;
    pages_.clear();
}

// With null only the pointer changes: pages and tabs stay as they are, and RedrawPreview returns
// at once.
void CRbWallSub2Dlg::SetWall(RbWall* wall)
{
    wall_ = wall;
    if (!wall_)
        return;
    CreatePages();
    ReloadAll(false);
    RedrawPreview();
}

// Makes the pages on the first call only. ReloadAll calls it too, so each full reload also checks
// the tab set and puts the wall back to stage 0.
void CRbWallSub2Dlg::CreatePages()
{
    if (pages_.empty()) {
        for (const WallPageType type : kPageOrder) {
            const WallTabPageMaker* maker = FindWallTabPageMaker(type);
            // A type without a maker gets no entry in pages_. GetPage then answers null, which its
            // callers have to test.
            if (!maker)
                continue;
            WallTabPage* page = (*maker)(*this, stack_);
            pages_[type] = page;
            stack_->addWidget(page);
        }
    }
    BuildTabs(false);
    // The pour stages are worked from the first; the page has no tab of its own.
    if (wall_)
        wall_->currentTier = 0;
}

WallTabPage* CRbWallSub2Dlg::GetPage(WallPageType type) const
{
    const auto found = pages_.find(type);
    return found == pages_.end() ? nullptr : found->second;
}

// The tests run from the most special kind down, and the first match wins: a balcony wall gets its
// two tabs whatever its floor class. The order inside each set is the order of the tabs, and each
// set for a wall holds VertBars, on which the fallback in BuildTabs relies.
std::vector<WallPageType> CRbWallSub2Dlg::ChooseTabSet() const
{
    using enum WallPageType;
    if (!wall_)
        return {};
    if (wall_->IsBalcony())
        return {HorzBars, VertBars};
    if (wall_->GetFloorClass() == static_cast<int>(FloorClass::Foundation))
        return {VertBars, EndsAndCrossings, ConstructionBars};
    if (wall_->IsBasementExteriorWall())
        return {ElevationDesign, HorzBars, VertBars, ShearBars, ConstructionBars};
    return {HorzBars, VertBars, EndsAndCrossings, ShearBars, ConstructionBars, RebarOptions};
}

void CRbWallSub2Dlg::BuildTabs(bool resetSelection)
{
    if (resetSelection)
        currentPageType_ = WallPageType::None;
    const std::vector<WallPageType> set = ChooseTabSet();
    // An unchanged set keeps its tabs, so the selected tab and the shown page are not disturbed.
    if (set == tabPageTypes_ && tabs_->count() == static_cast<int>(set.size()))
        return;
    // Removing and adding tabs changes the current index. Unblocked, OnTabChange would run for
    // each passing tab and overwrite currentPageType_, which is still needed below; the page is
    // therefore shown by hand at the end.
    const QSignalBlocker blocker(tabs_);
    while (tabs_->count() > 0)
        tabs_->removeTab(0);
    tabPageTypes_.clear();
    for (const WallPageType type : set) {
        tabs_->addTab(TabText(type));
        tabPageTypes_.push_back(type);
    }
    // Example: ShearBars was shown and the wall now has the set {HorzBars, VertBars}. ShearBars is
    // not found, the type becomes VertBars and index 1 is selected.
    if (currentPageType_ == WallPageType::None ||
        std::ranges::find(tabPageTypes_, currentPageType_) == tabPageTypes_.end())
        currentPageType_ = WallPageType::VertBars;
    const auto found = std::ranges::find(tabPageTypes_, currentPageType_);
    const int index = found == tabPageTypes_.end() ? 0 : static_cast<int>(found - tabPageTypes_.begin());
    tabs_->setCurrentIndex(index);
    ShowPage(index);
}

WallPageType CRbWallSub2Dlg::GetTabPageType(int index) const
{
    if (index == -1)
        index = tabs_->currentIndex();
    // An empty tab bar has -1 as its current index, so it ends here as well.
    if (index < 0 || index >= static_cast<int>(tabPageTypes_.size()))
        return WallPageType::None;
    return tabPageTypes_[index];
}

WallPageType CRbWallSub2Dlg::GetCurrentPageType() const
{
    return GetTabPageType(-1);
}

void CRbWallSub2Dlg::ShowPage(int tabIndex)
{
    // The stack shows one page at a time; the pour-stage page only for its own type, which no tab has.
    const WallPageType type = GetTabPageType(tabIndex);
    if (WallTabPage* page = GetPage(type)) {
        stack_->setCurrentWidget(page);
        page->update();
    }
}

// Qt emits currentChanged only when the index really changes. Choosing the tab that is already
// current therefore reloads nothing, though the answer is still true.
bool CRbWallSub2Dlg::SelectPageType(WallPageType type)
{
    const auto found = std::ranges::find(tabPageTypes_, type);
    if (found == tabPageTypes_.end())
        return false;
    tabs_->setCurrentIndex(static_cast<int>(found - tabPageTypes_.begin()));
    return true;
}

void CRbWallSub2Dlg::OnTabChange(int index)
{
    // A value still being typed is committed before the page goes.
    if (auto* edit = qobject_cast<QLineEdit*>(focusWidget())) {
        emit edit->editingFinished();
        edit->clearFocus();
    }
    currentPageType_ = GetTabPageType(index);
    ShowPage(index);
    ReloadPage(currentPageType_);
    // Done whichever tab was chosen, after the reload, which passes false for keepFaceTab and so
    // puts the bar pages back to their first face.
    if (WallTabPage* vertical = GetPage(WallPageType::VertBars))
        vertical->RestoreTab();
    RedrawPreview();
}

void CRbWallSub2Dlg::FollowShownPage(int stackIndex)
{
    // A refused field brings its page forward; its tab follows without reloading it, which would write
    // over the text refused.
    for (int tab = 0; tab < static_cast<int>(tabPageTypes_.size()); ++tab) {
        // ShowPage changes the stack after the tab is already current, so its own signal is
        // skipped here; only a page brought forward by other means moves the tab.
        if (GetPage(tabPageTypes_[tab]) != stack_->widget(stackIndex) || tab == tabs_->currentIndex())
            continue;
        const QSignalBlocker blocker(tabs_);
        tabs_->setCurrentIndex(tab);
        currentPageType_ = tabPageTypes_[tab];
        RedrawPreview();
    }
}

void CRbWallSub2Dlg::ReloadPage(WallPageType type)
{
    if (WallTabPage* page = GetPage(type))
        page->Reload(false);
}

// Refills each page in the order of making. RedrawPreview does nothing while refreshEnabled_ is
// false, so a page that asks for a redraw during its reload cannot draw from half-filled pages;
// one drawing follows at the end.
void CRbWallSub2Dlg::ReloadAll(bool keepFaceTab)
{
    CreatePages();
    refreshEnabled_ = false;
    for (const WallPageType type : kPageOrder)
        if (WallTabPage* page = GetPage(type))
            page->Reload(keepFaceTab);
    refreshEnabled_ = true;
    RedrawPreview();
}

void CRbWallSub2Dlg::ReloadBarPages()
{
    refreshEnabled_ = false;
    for (const WallPageType type : kBarPages)
        if (WallTabPage* page = GetPage(type))
            page->Reload(false);
    refreshEnabled_ = true;
    BuildTabs(false);
    RedrawPreview();
}

bool CRbWallSub2Dlg::RebuildAll()
{
    if (!wall_)
        return false;
    // The zones are made before the pages reload, so that the rows are filled from the new zones.
    // Selections are raw pointers into the wall's lists, and any taken before this call must not
    // be used after it.
    wall_->RebuildZones(-1);
    ReloadBarPages();
    NotifyParentChanged();
    return true;
}

void CRbWallSub2Dlg::RedrawPreview()
{
    if (!refreshEnabled_ || !wall_)
        return;
    DrawWallDetailPreview(preview_->canvas, preview_->rect(), *wall_, *this, GetTabPageType(-1));
    preview_->update();
}

void CRbWallSub2Dlg::resizeEvent(QResizeEvent* event)
{
    WallRebarPage::resizeEvent(event);
    // The text height of the preview is worked out from its pixel size, so a resize needs a new
    // drawing and not just a repaint.
    PlacePreviewButton(*previewButton_, *preview_);
    RedrawPreview();
}

void CRbWallSub2Dlg::Shown(int subPage)
{
    WallRebarPage::Shown(subPage);
    if (!wall_)
        return;
    WallTabPage* vertical = GetPage(WallPageType::VertBars);
    if (vertical)
        vertical->SyncSameFacesCheck();
    BuildTabs(false);
    SelectPageType(currentPageType_);
    // Reloaded explicitly because SelectPageType does nothing when the tab is already current. If
    // it did change the tab, OnTabChange has reloaded the page once and this is a second, equal
    // pass.
    ReloadPage(currentPageType_);
    if (vertical)
        vertical->RestoreTab();
    RedrawPreview();
    emit ExtraButtonRequested(ExtraButton::First, !wall_->IsEditBuffer(), true);
}

bool CRbWallSub2Dlg::Check()
{
    // A height typed into a tab page that is no number it takes keeps the sheet open, with the refused
    // text still to be applied.
    if (CheckNumberFields(this))
        return true;
    NotifyParentChanged();
    return false;
}

void CRbWallSub2Dlg::OnRebarInfo()
{
    if (wall_ && !wall_->IsEditBuffer())
        ShowWallRebarInfo(window(), *wall_);
}

void CRbWallSub2Dlg::OnPreviewButton()
{
    RunPreviewButton(*this, *preview_);
}

// The end marks in the host.

void CRbWallSub2Dlg::showEvent(QShowEvent* event)
{
    WallRebarPage::showEvent(event);
    if (markersDrawn_ || !wall_ || !IsUnderCadWindow(this))
        return;
    // Set before drawing, so later shows do not draw the marks twice. Without a wall or a CAD
    // window the flag stays false and the next show tries again.
    markersDrawn_ = true;
    RunInCadContext(this, [this] { DrawEndMarkers(); });
}

// Collects the run's member walls, draws their end marks into a list on the temporary layer, moves
// the list by the editor's base point and hands it to the host. An empty list or a refused request
// leaves markerHandles_ as it was.
void CRbWallSub2Dlg::DrawEndMarkers()
{
    if (!wall_)
        return;
    QoWallPtrArray chain;
    for (int i = 0; i < wall_->GetMemberCount(); ++i)
        chain.Add(wall_->GetMember(i));
    UcEntList list;
    list.current.layer = kTemporaryLayer;
    DrawChainEndMarks(chain, list);
    if (list.IsEmpty())
        return;
    list.Move(GetEditorBasePoint());
    UcCadLink& link = GetCadLink();
    const std::optional<UcEntId> marker = ReplaceEntList(link, list, UcEntId{});
    if (!marker)
        return;
    // The marks are the entities that follow the returned one. Their handles are kept because
    // EraseEndMarkers erases only what is listed here.
    markerHandles_ = GetEntsAfter(link, *marker).value_or(EntIdList{});
    if (QWidget* sheet = window())
        sheet->activateWindow();
}

void CRbWallSub2Dlg::EraseEndMarkers()
{
    if (markerHandles_.IsEmpty())
        return;
    EraseEnts(GetCadLink(), EntSet(markerHandles_));
    // Emptied so that a second call, or Release after it, finds nothing to erase.
    markerHandles_.RemoveAll();
}

void CRbWallSub2Dlg::Release()
{
    // Tested outside the CAD context, so closing a sheet that drew no marks never enters it.
    if (markerHandles_.IsEmpty())
        return;
    RunInCadContext(this, [this] { EraseEndMarkers(); });
}

void CRbWallSub2Dlg::DrawRebar()
{
    if (wall_)
        DrawWallPreviewFromSheet(*this, *wall_, IsModified());
}

} // namespace kestrane
