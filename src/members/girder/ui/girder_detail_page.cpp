/*
 * Edits the spans of one continuous girder through a member list, tab pages and a live elevation,
 * and draws the girder's rebar into the host. LoadGirder starts it all: it fills the list, builds
 * the tabs for the first girder or resets their pages for a later one, loads the pages and draws
 * the preview. Selection and tab changes meet in selectedRows_ and view_, from which RedrawPreview
 * draws. Store writes the pages back into girder_, Applied passes it on to the rebar objects, and
 * DrawRebar does nothing while changes are pending.
 */
#include "members/girder/ui/girder_detail_page.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/view_requests.h"
#include "core/core_windows.h"
#include "core/preview_services.h"
#include "members/girder/bar_size_table.h"
#include "members/girder/girder_rebar_drawing.h"
#include "members/girder/rb_girder.h"
#include "model/object_edit_state.h"
#include "model/rb_object.h"
#include "platform/program_language.h"
#include "widgets/application_services.h"
#include "widgets/canvas/preview.h"
#include "widgets/controls/button.h"
#include "widgets/controls/list_control.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"
#include "widgets/windows/window_tools.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QComboBox>
#include <QEventLoop>
#include <QHeaderView>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>

#include <map>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

constexpr int kNumberColumnWidth = 30;
constexpr int kMarkColumnWidth = 65;
/// Of the multiple-edit buffer, whose one row stands for every girder.
/// The pour parts that the drawing menu offers one by one; later ones are drawn with all.
constexpr int kPourPartItems = 4;
// Lies above the part numbers of the menu, so AskPourPart can tell it from them and turn it into
// kAllPourSegments.
constexpr int kAllPartsItem = 999;
/// Lets the page just shown paint before the preview is drawn again.
constexpr int kShowPumpMilliseconds = 10;

// A function-local static is built on first use, so makers can be registered even while other
// static objects are still being initialised.
std::map<GirderDetailTab, GirderTabPageMaker>& TabPageMakers()
{
    static std::map<GirderDetailTab, GirderTabPageMaker> makers;
    return makers;
}

// While one of these tabs is shown, ShowPage disables the member list, because a selection of
// spans means nothing to it.
bool ConcernsWholeGirder(GirderDetailTab tab)
{
    return tab == GirderDetailTab::MainBars || tab == GirderDetailTab::SideBars;
}

/// Moves a window out of the user's way while the host takes the input, and brings it back. A modal sheet
/// that was hidden instead would end its dialog.
class SteppedAside {
public:
    // The left edge goes beyond the right edge of the whole virtual desktop, not just of the
    // primary screen, so the window does not turn up on a second monitor. The old position is kept
    // for the destructor.
    explicit SteppedAside(QWidget& window) : window_(window), place_(window.pos())
    {
        const QRect screens = QGuiApplication::primaryScreen()->virtualGeometry();
        window_.move(screens.right() + WindowFrameAround(window_).width(), place_.y());
    }
    ~SteppedAside()
    {
        window_.move(place_);
        window_.raise();
        window_.activateWindow();
    }
    SteppedAside(const SteppedAside&) = delete;
    SteppedAside& operator=(const SteppedAside&) = delete;

private:
    QWidget& window_;
    QPoint place_;
};

} // namespace

// No tab is made here. The pages come with the first LoadGirder, and until then the handlers
// return early on the null girder_.
CRbGirderSub1Dlg::CRbGirderSub1Dlg(QWidget* parent)
    : OptionPage(parent), preview_(Make<KtDrawRect>("preview")),
      previewMenu_(Make<KtButtonST>("previewMenu")), memberList_(Make<KtListCtrlExt>("memberList")),
      tabs_(Make<QTabBar>("pageTabs")), tabPages_(Make<QStackedWidget>("tabPages")),
      girderType_(MakeList("girderType", {LabelText("GIRDER"), LabelText("BEAM")}))
{
    preview_->setMinimumSize(600, 200);
    preview_->canvas.backgroundColour = kCanvasBlack;
    AttachPreviewButton(*previewMenu_, *preview_);
    memberList_->setColumnCount(2);
    memberList_->setHeaderLabels({u"No"_s, u"부호"_s});
    memberList_->setColumnWidth(0, kNumberColumnWidth);
    memberList_->setColumnWidth(1, kMarkColumnWidth);
    memberList_->header()->setDefaultAlignment(Qt::AlignCenter);
    memberList_->setRootIsDecorated(false);
    memberList_->setSelectionMode(QAbstractItemView::SingleSelection);
    memberList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    memberList_->setFixedWidth(kNumberColumnWidth + kMarkColumnWidth + 24);
    girderType_->setCurrentIndex(-1);

    setLayout(Column({Grow(preview_, 2),
                      Grow(Row({Column({Grow(Group(u"보부재 리스트"_s, memberList_)),
                                        Group(u"보타입"_s, girderType_)}),
                                Grow(Column({tabs_, Grow(tabPages_)}))}),
                           3)}));

    connect(tabs_, &QTabBar::currentChanged, this, &CRbGirderSub1Dlg::OnTabChanged);
    connect(tabPages_, &QStackedWidget::currentChanged, this, &CRbGirderSub1Dlg::FollowShownPage);
    connect(memberList_, &QTreeWidget::itemSelectionChanged, this, &CRbGirderSub1Dlg::OnSelectionChanged);
    // Qt emits activated for a choice by the user but not for setCurrentIndex, so FillMemberList
    // can show the stored type without running OnGirderTypeChosen.
    connect(girderType_, &QComboBox::activated, this, &CRbGirderSub1Dlg::OnGirderTypeChosen);
    connect(previewMenu_, &QPushButton::clicked, this, &CRbGirderSub1Dlg::ShowPreviewMenu);
}

// Tabs are built once per sheet, on the first girder loaded, so a maker must be registered before
// that; a sheet that already has tabs ignores later changes.
void CRbGirderSub1Dlg::RegisterTabPage(GirderDetailTab tab, GirderTabPageMaker maker)
{
    if (maker)
        TabPageMakers()[tab] = std::move(maker);
    else
        TabPageMakers().erase(tab);
}

void CRbGirderSub1Dlg::resizeEvent(QResizeEvent* event)
{
    OptionPage::resizeEvent(event);
    PlacePreviewButton(*previewMenu_, *preview_);
    if (girder_)
        RedrawPreview();
}

void CRbGirderSub1Dlg::Load(const std::any& data, qint64 /*extra*/)
{
    // The pointer form of any_cast yields null for a different type, so data that holds anything
    // but exactly an `RbGirder*` leaves the current girder in place.
    if (const auto* girder = std::any_cast<RbGirder*>(&data))
        LoadGirder(*girder);
}

void CRbGirderSub1Dlg::LoadGirder(RbGirder* girder)
{
    girder_ = girder;
    if (!girder_)
        return;
    // While this is false, OnSelectionChanged does not apply the stirrup page, whose controls
    // still show the previous girder and would be written into the new one.
    loaded_ = false;
    FillMemberList();
    if (tabs_->count() > 0) {
        for (GirderTabPage* page : pages_) {
            if (page)
                page->ResetPage();
        }
        tabs_->setCurrentIndex(0);
    } else {
        CreateTabs();
    }
    // The hidden pages are loaded too, because Store applies them whether or not the user ever
    // opened their tabs.
    for (GirderTabPage* page : pages_) {
        if (page)
            page->LoadPage();
    }
    ShowPage(GetCurrentTab());
    RedrawPreview();
    loaded_ = true;
}

void CRbGirderSub1Dlg::FillMemberList()
{
    // With the list silenced, OnSelectionChanged does not run for the rows added and selected
    // here, so selectedRows_ has to be read by hand below.
    const QSignalBlocker quiet(memberList_);
    memberList_->clear();
    const bool multiEdit = girder_->IsBarSizeTableCollapsed();
    const QoGirderPtrArray members = girder_->GetGirders();
    for (int i = 0; i < members.GetCount(); ++i) {
        const QString name = multiEdit ? LabelText("Girder") : members[i]->GetName();
        auto* row = new QTreeWidgetItem(memberList_, {QString::number(i + 1), name});
        row->setTextAlignment(0, Qt::AlignCenter);
        row->setTextAlignment(1, Qt::AlignCenter);
    }
    if (memberList_->topLevelItemCount() > 0) {
        memberList_->setCurrentItem(memberList_->topLevelItem(0));
        memberList_->topLevelItem(0)->setSelected(true);
    }
    selectedRows_ = memberList_->GetSelectedItems();
    const int type = girder_->isSmallGirder;
    // A stored type other than the two entries leaves the combo box blank instead of showing a
    // wrong one.
    girderType_->setCurrentIndex(type == kGirderTypeGirder || type == kGirderTypeBeam ? type : -1);
}

void CRbGirderSub1Dlg::CreateTabs()
{
    // QTabBar makes the first tab added current and signals it, which would run OnTabChanged while
    // the other pages do not exist yet.
    const QSignalBlocker quiet(tabs_);
    for (int i = 0; i < kGirderDetailTabCount; ++i) {
        const auto tab = static_cast<GirderDetailTab>(i);
        const auto maker = TabPageMakers().find(tab);
        if (maker == TabPageMakers().end())
            continue;
        GirderTabPage* page = maker->second(*this);
        page->setObjectName(u"tabPage%1"_s.arg(i));
        pages_[i] = page;
        tabPages_->addWidget(page);
        tabs_->addTab(QString::fromUtf16(kGirderDetailTabCaptions[i]));
        // The tab bar closes up over tabs without a maker, so its index is not the enum value. If
        // MainBars had no maker, index 1 would be SideBars, whose value is 2. tabOrder_ translates
        // the index, while pages_ is indexed by the enum value and holds null in the gaps.
        tabOrder_.push_back(tab);
    }
    tabs_->setCurrentIndex(0);
}

std::optional<GirderDetailTab> CRbGirderSub1Dlg::GetCurrentTab() const
{
    const int index = tabs_->currentIndex();
    if (index < 0 || index >= static_cast<int>(tabOrder_.size()))
        return std::nullopt;
    return tabOrder_[index];
}

QString CRbGirderSub1Dlg::GetCurrentTabText() const
{
    return tabs_->currentIndex() < 0 ? QString() : tabs_->tabText(tabs_->currentIndex());
}

GirderTabPage* CRbGirderSub1Dlg::GetTabPage(GirderDetailTab tab) const
{
    return pages_[static_cast<int>(tab)];
}

std::vector<RbGirderSpan*> CRbGirderSub1Dlg::GetSelectedSpans() const
{
    std::vector<RbGirderSpan*> spans;
    if (!girder_)
        return spans;
    // Rows without a span are skipped, so the result can be shorter than selectedRows_ and must
    // not be matched with it by index.
    for (int row : selectedRows_) {
        if (RbGirderSpan* span = girder_->spans.GetSpan(row))
            spans.push_back(span);
    }
    return spans;
}

void CRbGirderSub1Dlg::ShowPage(std::optional<GirderDetailTab> tab)
{
    if (!tab)
        tab = GetCurrentTab();
    if (!tab || !GetTabPage(*tab))
        return;
    tabPages_->setCurrentWidget(GetTabPage(*tab));
    // User input is left in the queue, so no click or key can change the tab or the selection in
    // the middle of the switch.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, kShowPumpMilliseconds);
    GetTabPage(*tab)->update();
    memberList_->setEnabled(!ConcernsWholeGirder(*tab));
}

void CRbGirderSub1Dlg::LoadPage(std::optional<GirderDetailTab> tab)
{
    if (!tab)
        tab = GetCurrentTab();
    if (tab && GetTabPage(*tab))
        GetTabPage(*tab)->LoadPage();
}

// The child widgets are deleted by the QWidget base class, after tabOrder_ and the other members
// here are gone; FollowShownPage must not be called by then.
CRbGirderSub1Dlg::~CRbGirderSub1Dlg()
{
    // The pages go with their stack, which no tab then follows.
    disconnect(tabPages_, nullptr, this, nullptr);
}

// When ShowPage switches the stack, the tab is already current and nothing happens here. The loop
// acts only if something else changed the page.
void CRbGirderSub1Dlg::FollowShownPage()
{
    // A refused field brings its page forward; its tab follows without loading the page again, which
    // would write over the text refused.
    for (int index = 0; index < static_cast<int>(tabOrder_.size()); ++index)
        if (GetTabPage(tabOrder_[index]) == tabPages_->currentWidget() && index != tabs_->currentIndex()) {
            const QSignalBlocker blocker(tabs_);
            tabs_->setCurrentIndex(index);
        }
}

void CRbGirderSub1Dlg::OnTabChanged()
{
    if (!girder_)
        return;
    // Taking the focus ends an edit in progress on the page being left, before LoadPage refills
    // any controls.
    setFocus();
    ShowPage();
    LoadPage();
    RedrawPreview();
    ShowPage();
}

void CRbGirderSub1Dlg::OnSelectionChanged()
{
    if (!girder_)
        return;
    const std::optional<GirderDetailTab> tab = GetCurrentTab();
    // The stirrup page keeps what it shows in the spans that were selected before.
    if (loaded_ && tab == GirderDetailTab::Stirrups && GetTabPage(*tab))
        GetTabPage(*tab)->ApplyPage();
    // Must come after ApplyPage above: pages find their spans through the host, so with the new
    // rows in place the old values would land in the newly selected spans.
    selectedRows_ = memberList_->GetSelectedItems();
    // The connection page follows the list only when a single row is selected; with several it
    // keeps what it shows, though the preview is still redrawn.
    if ((tab == GirderDetailTab::MemberInfo || tab == GirderDetailTab::Steps || tab == GirderDetailTab::Stirrups ||
         (tab == GirderDetailTab::Connections && selectedRows_.size() == 1)) &&
        GetTabPage(*tab))
        GetTabPage(*tab)->OnSpansSelected();
    RedrawPreview();
}

void CRbGirderSub1Dlg::SelectSpanRow(int row)
{
    if (QTreeWidgetItem* item = memberList_->topLevelItem(row)) {
        memberList_->setCurrentItem(item);
        item->setSelected(true);
        memberList_->setFocus();
    }
}

void CRbGirderSub1Dlg::OnGirderTypeChosen(int index)
{
    if (!girder_ || selectedRows_.empty() || index < 0)
        return;
    // Qt also emits activated when the current entry is picked again; without this test that would
    // mark an unchanged girder as modified.
    if (girder_->isSmallGirder == index)
        return;
    // The top bars of a beam, which rests on girders at both ends, are cut off by the beam's own ratio.
    girder_->SetTopCutoffRatios(index == kGirderTypeGirder);
    girder_->ClearGeometry();
    RedrawPreview();
    LoadPage();
    NotifyOptionChanged();
}

void CRbGirderSub1Dlg::RedrawPreview()
{
    if (!girder_)
        return;
    view_.tab = GetCurrentTab().value_or(GirderDetailTab::MemberInfo);
    view_.selectedSpans = selectedRows_;
    // The pour part and the highlighted joint belong to the construction joint tab; on the others
    // the whole girder is drawn with no joint marked.
    if (view_.tab != GirderDetailTab::ConstructionJoints) {
        view_.pourPart = kAllPourSegments;
        view_.highlightedJoint = -1;
    }
    DrawGirderElevationPreview(preview_->canvas, preview_->rect(), *girder_, view_);
    preview_->update();
}

void CRbGirderSub1Dlg::RefreshOptionsPage()
{
    if (GirderTabPage* page = GetTabPage(GirderDetailTab::RebarOptions))
        page->LoadPage();
}

void CRbGirderSub1Dlg::NotifyOptionChanged()
{
    // The namespace is needed: the bare name would find this method and call it without end.
    kestrane::NotifyOptionChanged();
    emit ButtonsRequested(true, true);
}

void CRbGirderSub1Dlg::Shown(int /*subPage*/)
{
    const ObjectManagerEditState& state = GetEditState();
    emit ButtonsRequested(true, state.modified);
    if (state.mode == EditContext::Creating)
        emit ExitOnlyRequested();
}

bool CRbGirderSub1Dlg::IsModified() const
{
    const ObjectManagerEditState& state = GetEditState();
    // A girder still being created never counts as modified here, even if the edit state says so.
    return state.mode != EditContext::Creating && state.modified;
}

bool CRbGirderSub1Dlg::Check()
{
    // A number typed into a tab that it cannot hold keeps the sheet open with the field in focus.
    return !girder_ || CheckNumberFields(this);
}

bool CRbGirderSub1Dlg::Store()
{
    if (!girder_)
        return true;
    // Starts after MemberInfo, so that page's ApplyPage is not called on storing.
    for (int i = static_cast<int>(GirderDetailTab::MainBars); i < kGirderDetailTabCount; ++i) {
        if (pages_[i])
            pages_[i]->ApplyPage();
    }
    girder_->ClearGeometry();
    return true;
}

void CRbGirderSub1Dlg::Applied()
{
    if (!girder_)
        return;
    ApplyToEditedRbObjects(*girder_);
    emit GirderApplied();
}

// Needs a girder, which DrawRebar has checked. Each problem found is put to the user in turn, and
// the first refusal stops the drawing.
bool CRbGirderSub1Dlg::CheckBeforeDrawing()
{
    if (!girder_->AreSpanGradesAllowed() &&
        !AskYesNo(this, kProgramCaption, GetMessageText(Message::AskBarSizesDifferFromSchedule)))
        return false;
    if (!girder_->spans.HasCompatibleJunctions()) {
        const QString text = GetMessageText(Message::AskRebarErrors) + u"\n\n"_s + GetMessageText(Message::JointError);
        if (ShowMessageBoxAt(this, kProgramCaption, text, MessageIcon::Error, MessageButtons::YesNo) != Answer::Yes)
            return false;
    }
    return true;
}

std::optional<int> CRbGirderSub1Dlg::AskPourPart()
{
    const int joints = girder_->spans.joints.GetCount();
    if (joints <= 0)
        return kAllPourSegments;
    QStringList items{LabelText("C.J. = All")};
    QList<int> ids{kAllPartsItem};
    for (int part = 1; part <= kPourPartItems; ++part) {
        // With 2 joints the ids are 999, 1, 2, 3 and -4: part 4 does not exist, and its negative
        // id is turned down below. Choosing "C.J. = 3" returns 2, as pour parts count from zero.
        items << u"C.J. = %1"_s.arg(part);
        // A girder of n joints has n + 1 pour parts.
        ids << (part <= joints + 1 ? part : -part);
    }
    const int chosen = ShowPopupMenu(this, items, ids);
    if (chosen == kNoMenuChoice || chosen <= 0)
        return std::nullopt;
    return chosen == kAllPartsItem ? kAllPourSegments : chosen - 1;
}

void CRbGirderSub1Dlg::DrawRebar()
{
    const ObjectManagerEditState& state = GetEditState();
    // CheckBeforeDrawing stands last so that its questions are not asked when the drawing is ruled
    // out anyway.
    if (!girder_ || state.modified || girder_->IsBarSizeTableCollapsed() || !CheckBeforeDrawing())
        return;
    if (state.mode == EditContext::Creating)
        emit ExitOnlyRequested();
    const std::optional<int> pourPart = AskPourPart();
    if (!pourPart)
        return;
    if (GetCadLink().inCadCommand)
        return;
    // The part is captured by value, so the call does not depend on the local variable of this
    // method.
    RunInCadContext(this, [this, part = *pourPart] { DrawPourPart(part); });
}

void CRbGirderSub1Dlg::DrawPourPart(int pourPart)
{
    QWidget* sheet = window();
    problems_.clear();
    UcCadLink& link = GetCadLink();
    bool drawn = false;
    {
        // The inner block ends the window's absence before any warning appears, so the message box
        // opens over a sheet that is back in place.
        const SteppedAside aside(*sheet);
        drawn = DrawGirderRebarAtPoint(link, *girder_, pourPart, &problems_) && WaitForEnter(link, {}, true);
    }
    if (!problems_.isEmpty())
        ShowWarning(this, kProgramCaption, problems_.join(u'\n'));
    // Reached when the drawing failed or the wait for Enter returned false. The sheet is rejected
    // from the event loop, after this method has returned, and with the sheet as context the timer
    // does not fire once it is destroyed.
    if (!drawn)
        QTimer::singleShot(0, sheet, [sheet] {
            if (auto* dialog = qobject_cast<QDialog*>(sheet))
                dialog->reject();
        });
}

void CRbGirderSub1Dlg::ShowPreviewMenu()
{
    RunPreviewButton(*this, *preview_);
}

} // namespace kestrane
