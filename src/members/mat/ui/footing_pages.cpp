/*
 * Lists the isolated and strip footings of a mat, checks them against the building's member
 * schedules and recolours them in the drawing. FootingListPage does the shared work, and the two
 * derived pages supply their add menus, their sheets and the angle of their marks. Failed footings
 * go to a check window that is opened with the page as its owner. Work on the drawing runs in
 * steps handed to RunInHost, and the sheets and inputs stand between EnableHost(false) and
 * EnableHost(true).
 */
#include "members/mat/ui/footing_pages.h"

#include "base/messages.h"
#include "base/number_format.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/read_requests.h"
#include "cadlink/region_input.h"
#include "cadlink/text_picks.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "core/notices.h"
#include "geometry/extents.h"
#include "geometry/plane.h"
#include "geometry/polyline.h"
#include "members/footing/rb_iso.h"
#include "members/footing/rb_lnf.h"
#include "members/mat/ui/attached_sheets.h"
#include "members/mat/ui/mat_window.h"
#include "model/building_object.h"
#include "model/member_scan_report.h"
#include "model/member_scan_telling.h"
#include "model/project_object.h"
#include "platform/program_language.h"
#include "records/link_modes.h"
#include "schedule/member_schedules.h"
#include "settings/drawing/draw_category.h"
#include "settings/drawing/drawing_environment.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/popup_menu.h"

#include <QPushButton>
#include <QTimer>

#include <numbers>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

constexpr int kMarkColumn = 1;
constexpr int kThicknessColumn = 2;
constexpr int kSelectionColor = 6;
/// The notice that the member schedule lacks the kind.
constexpr int kNoTypesNotice = 3;
/// The drawing-environment colour of a member that failed its check.
constexpr auto kFailedColorKind = static_cast<MemberKind>(100);
constexpr int kPassedOutlineWidth = 100;
constexpr int kAfterSelectionMs = 200;
/// A strip footing of this many points or more has no one direction for its mark.
constexpr int kStraightStripPoints = 7;
const QString kMenuTitle = u"=== Kestrane ====="_s;
const QString kToolSuffix = u" .."_s;

// Region methods go into the add menus as plain ids, in the same list as kAutoScan, so no method
// offered there may have the value 100.
constexpr int Method(RegionMethod method)
{
    return static_cast<int>(method);
}

/// From the environment that the members are drawn with, so that a check recolours them as drawing them would.
int EntColor(EntClass entClass, MemberKind kind)
{
    return GetDrawingEnvironment().GetEntColor(entClass, kind);
}

/// Recolours the members' entities; the colour goes to the host as its negative.
void Recolour(UcCadLink& link, const std::vector<QoObject*>& members, int color)
{
    EntIdList handles;
    for (const QoObject* member : members) {
        // A footing without an entity in the drawing is passed over, and when none is left no
        // request is sent.
        if (!member->GetEntityHandle().IsNone())
            handles.push_back(member->GetEntityHandle());
    }
    if (!handles.IsEmpty())
        ChangeEntProps(link, handles, {.color = -color});
}

} // namespace

// --- The footing pages ----------------------------------------------------------------------------

FootingListPage::FootingListPage(CRbFootSlabDlg& window, MemberKind kind, const QString& caption,
                                 AttachedList list)
    : AttachedMemberPage(window, kind, caption, std::move(list))
{
    Build({{u"No"_s, 25}, {u"부호"_s, 50}, {u"Thk."_s, 100}}, false);
    grid_->StretchColumnToFit(kThicknessColumn);
    // Takes away whatever was connected from this signal to the page before, since an inherited
    // handler would otherwise run beside ShowRowMenu.
    disconnect(grid_, &GridView::CellRightClicked, this, nullptr);
    connect(grid_, &GridView::CellRightClicked, this, &FootingListPage::ShowRowMenu);
    connect(grid_, &GridView::CellDoubleClicked, this, [this](int row) {
        // A double click on a fixed heading row opens nothing.
        if (row >= grid_->GetFixedRowCount())
            EditProperties();
    });
}

void FootingListPage::WriteRow(int row, const AttachedRow& data)
{
    PutCell(row, kMarkColumn, data.member->GetName());
    PutCell(row, kThicknessColumn, FormatDouble(data.member->GetHeight()));
}

// True as soon as the building's schedule list for this page holds one type whose own kind matches
// as well. No current building, an empty list or a list of other kinds shows the notice and gives
// false.
bool FootingListPage::CanAdd() const
{
    const BuildingObject* building = GetCurrentBuilding();
    const bool isolated = GetMemberKind() == MemberKind::IsolatedFooting;
    const FootingKind wanted = isolated ? FootingKind::Isolated : FootingKind::Strip;
    if (building) {
        const MemberSchedules& schedules = GetSchedules(building->settings);
        const MbFootList& types = isolated ? schedules.isolatedFootings : schedules.stripFootings;
        if (std::ranges::any_of(types, [wanted](const MbFootType& type) { return type.kind == wanted; }))
            return true;
    }
    ShowMessageByCode(&Window(), kNoTypesNotice);
    return false;
}

// Texts and ids run in parallel, with "#" standing against id 0. An id is negated when its item is
// not available: without footings that goes for the four check and mark items, and ZoomSelected
// stays positive for exactly one selected row.
PageMenu FootingListPage::GetToolsMenu() const
{
    const bool hasMembers = !GetMembers().empty();
    const bool one = GetSelectedRows().size() == 1;
    const auto enabled = [hasMembers](int id) { return hasMembers ? id : -id; };
    return {{u"전체부재 DB검증"_s + kToolSuffix, u"선택부재 DB검증"_s + kToolSuffix, u"#"_s,
             u"선택부재 부호표시"_s + kToolSuffix, u"부재부호 개별검증"_s + kToolSuffix,
             u"선택부재 Zoom"_s + kToolSuffix},
            {enabled(CheckAll), enabled(CheckPicked), 0, enabled(ShowMarks), enabled(CheckMarks),
             one ? ZoomSelected : -ZoomSelected}};
}

// ShowMarks and ZoomSelected have no case here, so they do nothing if they arrive.
void FootingListPage::RunOwnTool(int id)
{
    switch (id) {
    case CheckAll:
        SelectMembers({});
        CheckMembers(GetMembers());
        break;
    case CheckPicked: {
        SelectMembers({});
        const std::vector<QoObject*> picked = PickMembers(1);
        // The footings just picked become the selection before the check, so the list shows which
        // ones the result speaks of.
        SelectMembers(picked);
        CheckMembers(picked);
        break;
    }
    case CheckMarks:
        CheckMarksInHost();
        break;
    default:
        break;
    }
}

// The direction of the outline's first edge in radians: from (0, 0) to (0, 5) it is pi / 2. An
// outline of fewer than two points gives 0.
double FootingListPage::MarkAngle(const QoObject& member) const
{
    const BulgePolyline outline = member.GetOutline();
    if (outline.points.GetCount() < 2)
        return 0;
    const UcPoint& a = outline.points[0];
    const UcPoint& b = outline.points[1];
    return std::atan2(b.y - a.y, b.x - a.x);
}

// Sets the mark beside the outline's first edge. The centre of the box is projected on that edge's
// line and moved 1.25 text heights at right angles to the mark. For an edge from (0, 0) to (10,
// 0), a centre at (5, 2) and a height of 4, the foot is (5, 0) and the mark goes to (5, -5).
// Without an edge the centre itself is taken.
std::pair<UcPoint, double> FootingListPage::GetMarkPlace(const QoObject& member, double height) const
{
    const BulgePolyline outline = member.GetOutline();
    const Extents box = GetPolylineExtents(outline.points, outline.bulges);
    const double angle = MarkAngle(member);
    if (outline.points.GetCount() < 2)
        return {box.Center(), angle};
    const UcPoint foot = ProjectPointOnLine(box.Center(), outline.points[0], outline.points[1]);
    // MarkAngle is virtual: where a strip footing of many points gives 0, the mark moves straight
    // down, whichever way the first edge runs.
    const double down = angle - std::numbers::pi / 2;
    return {{foot.x + 1.25 * height * std::cos(down), foot.y + 1.25 * height * std::sin(down), 0}, angle};
}

// --- The checks -----------------------------------------------------------------------------------

void FootingListPage::CheckMembers(const std::vector<QoObject*>& members)
{
    // The flag of each footing takes the result of this run whether or not a drawing is there; the
    // colours need a docked window and a working link.
    std::vector<QoObject*> passed;
    MemberList failed;
    for (QoObject* member : members) {
        const bool ok = member->CheckMemberDB(MemberCheckMode::WithSize).passed;
        member->SetFlag(MemberFlag::ScheduleChecked, ok);
        if (ok)
            passed.push_back(member);
        else
            failed.push_back(member);
    }
    UcCadLink& link = GetCadLink();
    if (Window().IsDocked() && link.CheckLink(false)) {
        Recolour(link, passed, EntColor(EntClass::Member, GetMemberKind()));
        Recolour(link, std::vector<QoObject*>(failed.begin(), failed.end()),
                 EntColor(EntClass::Member, kFailedColorKind));
    }
    // A failure marks the window as modified and opens the check window instead of a message. When
    // all pass the user just reads Ok, and an empty list says nothing.
    if (!failed.IsEmpty()) {
        Window().SetModified(true);
        CObjectXDBChkDlg::Open(failed, *this);
        return;
    }
    if (!members.empty())
        Window().ShowWarning(u"Ok."_s);
}

// Repeats two inputs until one of them ends: a footing, then the text that should name it. It
// passes if its name equals the text and the schedule check passes too, so a footing named F1
// fails against the text F2 even when its sizes agree.
void FootingListPage::CheckMarksInHost()
{
    UcCadLink& link = GetCadLink();
    // Taken before the loop draws anything, because the clean-up erases what comes after this
    // entity on the temporary layer. Without a marker that erasing is left out.
    const std::optional<UcEntId> marker = GetLastEnt(link);
    SendDrawingEnv(link);
    const int failColor = EntColor(EntClass::Member, kFailedColorKind);
    SelectMembers({});
    EntIdList texts;
    for (;;) {
        const std::vector<QoObject*> picked = PickMembers(0);
        if (picked.size() != 1) {
            // A pick of no footing, or of several, is asked again as long as the input itself
            // ended normally; any other status leaves the loop.
            if (link.lastInputStatus != LinkInputStatus::Normal)
                break;
            continue;
        }
        QoObject* member = picked.front();
        // The footing joins those selected in earlier rounds, so the selection grows to show all
        // that were gone through.
        const std::vector<QoObject*> selected = [&] {
            std::vector<QoObject*> all = GetSelectedMembers();
            all.push_back(member);
            return all;
        }();
        SelectMembers(selected);
        EnableHost(false);
        // Emptied first, since an entity left from the pick of the footing would pass for the
        // text's own. If it is still empty after the input, no text in the drawing was picked and
        // the loop ends.
        link.lastPickedEntity = {};
        const std::optional<QString> text = InputText(link, QString());
        if (!text || link.lastPickedEntity.IsNone())
            break;
        texts.push_back(link.lastPickedEntity);
        HighlightEnts(link, link.lastPickedEntity);
        const bool ok = member->GetName() == *text && member->CheckMemberDB(MemberCheckMode::WithSize).passed;
        const BulgePolyline outline = member->GetOutline();
        if (ok) {
            UcEntList shape;
            shape.AddPolylineBulge(outline.points, outline.bulges, true, kSelectionColor, kPassedOutlineWidth);
            DrawEntList(link, shape);
        } else {
            Recolour(link, {member}, failColor);
            Window().EraseTemporary();
            DrawHatch(link, {.boundary = outline.points, .bulges = outline.bulges, .pattern = u"SOLID"_s},
                      failColor, kTemporaryLayer);
            Window().SetModified(true);
        }
    }
    if (marker)
        EraseEntsAfter(link, *marker, {.layers = kTemporaryLayer});
    // Each text was highlighted when it was picked; all are put back together here, which every
    // break of the loop reaches.
    if (!texts.IsEmpty())
        HighlightEnts(link, texts, HighlightMode::Off);
    EnableHost(true);
}

// Works on the rows already selected: CheckPicked checks them at once, whereas the same id in the
// tools menu lets the user pick footings first.
void FootingListPage::ShowRowMenu()
{
    const bool selected = !GetSelectedRows().empty();
    const bool one = GetSelectedRows().size() == 1;
    const int choice = ShowPopupMenu(
        this, {kMenuTitle, u"선택부재 DB검증"_s + kToolSuffix, u"선택부재 Zoom"_s + kToolSuffix},
        {0, selected ? CheckPicked : -CheckPicked, one ? ZoomSelected : -ZoomSelected});
    if (choice == CheckPicked)
        CheckMembers(GetSelectedMembers());
    else if (choice == ZoomSelected)
        Window().RunInHost([this] { ZoomToMembers(GetSelectedMembers()); });
    Window().FocusCad();
}

// The check window is looked up when the host runs the step, so one that was closed in the
// meantime is simply not drawn.
void FootingListPage::OnDbCheckDrawRequest()
{
    Window().RunInHost([] {
        if (const CObjectXDBChkDlg* window = CObjectXDBChkDlg::GetOpen())
            window->DrawReport(GetCadLink());
    });
}

// The check window may still list footings that this page has since lost. They are sorted out by
// comparing pointers with the page's present members, without following them. Zooming needs
// exactly one footing left, while the selection takes all that are left, even none.
void FootingListPage::OnDbCheckMembers(bool zoom, const MemberList& members)
{
    const std::vector<QoObject*> own = GetMembers();
    std::vector<QoObject*> kept;
    for (QoObject* member : members) {
        if (std::ranges::find(own, member) != own.end())
            kept.push_back(member);
    }
    Window().RunInHost([this, zoom, kept] {
        if (zoom && kept.size() == 1)
            ZoomToMembers(kept);
        SelectMembers(kept);
    });
}

// --- Isolated footings ----------------------------------------------------------------------------

CRbFootSlabSub5Dlg::CRbFootSlabSub5Dlg(CRbFootSlabDlg& window)
    : FootingListPage(window, MemberKind::IsolatedFooting, u"독립기초"_s,
                      ListOf(&QoFSlab::isoFootings, &QoFSlab::AddIsoFooting))
{
    setObjectName(u"isoFootingPage"_s);
}

PageMenu CRbFootSlabSub5Dlg::GetAddMenu() const
{
    return {{LabelText("Auto &Scan ..."), u"#"_s, u"2P Box영역 입력"_s, u"3P Box영역 입력"_s, u"기준면 => 상대면 선택"_s,
             u"#"_s, u"폴리라인 선택"_s, u"폴리라인 좌표입력"_s},
            {kAutoScan, 0, Method(RegionMethod::Rectangle), Method(RegionMethod::LineAndSide),
             Method(RegionMethod::FacePair), 0, Method(RegionMethod::Boundary), Method(RegionMethod::Polygon)}};
}

// Takes the recognition out of the add menu's choices, as it starts from a dialog of its own and
// not from a region method. Any other id gives false.
bool CRbFootSlabSub5Dlg::RunAtOnce(int choice)
{
    if (choice != kAutoScan)
        return false;
    AutoScan();
    return true;
}

// Works in two stages: the dialog fills a template footing, then a step in the host recognizes
// footings by it. A cancelled dialog turns the host on again here; an accepted one leaves that to
// the end of the step.
void CRbFootSlabSub5Dlg::AutoScan()
{
    if (!GetCadLink().CheckLink(false))
        return;
    EnableHost(false);
    // Shared with the step below, which may run after this method has returned.
    auto scanTemplate = std::make_shared<QoISO>();
    if (!ShowIsoAutoScanDialog(Mat(), *scanTemplate)) {
        EnableHost(true);
        return;
    }
    Window().RunInHost([this, scanTemplate] {
        TurnOffUnusedMarks();
        std::vector<QoISO*> found;
        // Has to exist before the recognition starts, as the report is taken from it afterwards.
        // The marks that the report names as unused are kept, so that the next run can turn off
        // their highlight.
        MemberScanListener listener;
        const int made = Mat().AutoScanIsoFootings(GetCadLink(), *scanTemplate, found);
        if (const std::optional<MemberScanReport> report = listener.Take()) {
            ShowNote(SummarizeMemberScanReport(*report), DescribeMemberScanReport(*report));
            unusedMarks_ = TellMemberScanReportInHost(GetCadLink(), *report);
        }
        // The new footings are listed, selected and shown before the window counts as modified; a
        // run that made none leaves the list and that state alone.
        if (made > 0) {
            FillList(std::vector<QoObject*>(found.begin(), found.end()));
            ShowSelection(true, true);
            if (!Pause(kAfterSelectionMs))
                return;
            Window().SetModified(true);
        }
        EnableHost(true);
    });
}

// The list is emptied even when there is no CAD frame to send to, so old handles are not sent
// again later.
void CRbFootSlabSub5Dlg::TurnOffUnusedMarks()
{
    UcCadLink& link = GetCadLink();
    if (!unusedMarks_.IsEmpty() && link.GetCadFrame() != EndpointToken::None)
        HighlightEnts(link, EntSet(unusedMarks_), HighlightMode::Off);
    unusedMarks_.RemoveAll();
}

// The cast is not checked at run time, so the member must be a QoISO.
bool CRbFootSlabSub5Dlg::EditNewMember(QoObject& member)
{
    return ShowIsoFootingDialog(Mat(), static_cast<QoISO&>(member), nullptr, &Window().EditRebar(), {});
}

bool CRbFootSlabSub5Dlg::EditMembers(const std::vector<QoObject*>& members)
{
    // Undocked, the sheet is placed from this window with the page's SheetOffset; docked, the
    // anchor names no window.
    const SheetAnchor anchor{Window().IsDocked() ? nullptr : &Window(), SheetOffset()};
    // The first function ties the rebar object to the footing it is edited with, the second shows
    // the sheet. The host is off just while the sheet is open and comes on again whether it was
    // accepted or not.
    return EditThroughTemporaries<QoISO, RbISO>(
        Mat(), members, [](QoISO& footing, RbISO& rebar) { rebar.SetMembers(&footing); },
        [this, anchor](QoISO& footing, RbISO& rebar) {
            EnableHost(false);
            const bool accepted = ShowIsoFootingDialog(Mat(), footing, &rebar, &Window().EditRebar(), anchor);
            EnableHost(true);
            return accepted;
        });
}

// --- Strip footings -------------------------------------------------------------------------------

CRbFootSlabSub6Dlg::CRbFootSlabSub6Dlg(CRbFootSlabDlg& window)
    : FootingListPage(window, MemberKind::StripFooting, u"줄기초"_s,
                      ListOf(&QoFSlab::stripFootings, &QoFSlab::AddStripFooting))
{
    setObjectName(u"stripFootingPage"_s);
}

PageMenu CRbFootSlabSub6Dlg::GetAddMenu() const
{
    return {{u"면 선택+상대면 선택"_s, u"좌표입력+상대면 선택"_s, u"#"_s, u"폴리라인 선택"_s, u"폴리라인 좌표입력"_s},
            {Method(RegionMethod::BoundaryAndFace), Method(RegionMethod::PolylineAndFace), 0,
             Method(RegionMethod::Boundary), Method(RegionMethod::Polygon)}};
}

// As on the other page the cast is unchecked: the member must be a QoLNF.
bool CRbFootSlabSub6Dlg::EditNewMember(QoObject& member)
{
    return ShowStripFootingDialog(Mat(), static_cast<QoLNF&>(member), nullptr, &Window().EditRebar(), {});
}

bool CRbFootSlabSub6Dlg::EditMembers(const std::vector<QoObject*>& members)
{
    const SheetAnchor anchor{Window().IsDocked() ? nullptr : &Window(), SheetOffset()};
    return EditThroughTemporaries<QoLNF, RbLNF>(
        Mat(), members, [](QoLNF& footing, RbLNF& rebar) { rebar.SetMembers(&footing); },
        [this, anchor](QoLNF& footing, RbLNF& rebar) {
            EnableHost(false);
            const bool accepted = ShowStripFootingDialog(Mat(), footing, &rebar, &Window().EditRebar(), anchor);
            EnableHost(true);
            return accepted;
        });
}

double CRbFootSlabSub6Dlg::MarkAngle(const QoObject& member) const
{
    // An outline of six points still follows its first edge; from seven points on the mark stands
    // level at angle 0.
    return member.GetOutline().points.GetCount() < kStraightStripPoints ? FootingListPage::MarkAngle(member) : 0;
}

// A mat window looks up the makers while it is being built, so this has to run before the window
// opens; one already open gains no page.
void RegisterMatFootingPages()
{
    RegisterMatWindowPage(MatPage::IsoFootings,
                          [](CRbFootSlabDlg& window) { return new CRbFootSlabSub5Dlg(window); });
    RegisterMatWindowPage(MatPage::StripFootings,
                          [](CRbFootSlabDlg& window) { return new CRbFootSlabSub6Dlg(window); });
}

} // namespace kestrane
