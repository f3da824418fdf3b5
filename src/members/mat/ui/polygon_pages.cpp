/*
 * Lists the pits, inner holes and tower-crane footings of the window's working mat, one row per
 * end-face range, and edits them. The shared base page fills the rows, highlights a range's run of
 * vertices, splits a range and edits end faces; the three pages on top of it supply their input
 * menus and property dialogs. A member has a bottom and a top list of ranges, and a row's range
 * index addresses both, so a split has to change them together. Splitting asks for points in the
 * host and therefore runs as a host step, with the host controls switched off while it waits.
 * Changes stay in the working copies and mark the window as modified.
 */
#include "members/mat/ui/polygon_pages.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/point_input.h"
#include "cadlink/previews.h"
#include "cadlink/region_input.h"
#include "cadlink/view_requests.h"
#include "geometry/point_list.h"
#include "geometry/segments.h"
#include "members/footing/rb_opn.h"
#include "members/footing/rb_pit.h"
#include "members/mat/end_face_split.h"
#include "members/mat/ui/attached_sheets.h"
#include "members/mat/ui/end_face_dialog.h"
#include "members/mat/ui/mat_window.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/popup_menu.h"

#include <QPushButton>
#include <QTimer>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

// Column numbers follow the order of the columns given to Build in the constructor; column 0 is
// "No".
constexpr int kMarkColumn = 1;
constexpr int kFirstColumn = 2;
constexpr int kLastColumn = 3;
constexpr int kSelectionColor = 6;
constexpr int kBeforeQuestionMs = 100;
/// The end-face dialog opens this far right of the page.
constexpr int kEndFaceDialogGap = 13;
/// The property sheets open this far from the mat window's top-right corner.
const QPoint kSheetOffset{2, 3};

// The menus hold their methods as plain integers, because the "#" entry needs a 0 that is no
// method cast from the enum.
constexpr int Method(RegionMethod method)
{
    return static_cast<int>(method);
}

/// The input methods of pits and tower-crane footings.
const PageMenu kBoxMenu{{u"2P Box영역 입력"_s, u"3P Box영역 입력"_s, u"기준면 => 상대면 선택"_s, u"#"_s,
                         u"폴리라인(폐영역) 선택"_s, u"폴리라인(폐영역) 좌표입력"_s},
                        {Method(RegionMethod::Rectangle), Method(RegionMethod::LineAndSide),
                         Method(RegionMethod::FacePair), 0, Method(RegionMethod::Boundary),
                         Method(RegionMethod::Polygon)}};

/// The distinct vertices of a closed outline.
PointSpan Vertices(const XBoundPoly& boundary)
{
    // Dropping the repeated end point makes the size equal to the number of distinct vertices,
    // which the wrap-around arithmetic on vertex numbers depends on.
    return WithoutClosingPoint(boundary.points);
}

} // namespace

// --- The polygon pages ----------------------------------------------------------------------------

PolygonMemberPage::PolygonMemberPage(CRbFootSlabDlg& window, MemberKind kind, const QString& caption,
                                     AttachedList list)
    : AttachedMemberPage(window, kind, caption, std::move(list))
{
    Build({{u"No"_s, 25}, {u"부호"_s, 45}, {u"Sp"_s, 27}, {u"Ep"_s, 27}}, true);
    // The split waits for points in the drawing, so it has to go through RunInHost; the end-face
    // dialog is opened directly from the click.
    connect(split_, &QPushButton::clicked, this, [this] { Window().RunInHost([this] { SplitRange(); }); });
    connect(endFaces_, &QPushButton::clicked, this, &PolygonMemberPage::EditEndFaces);
    connect(grid_, &GridView::CellDoubleClicked, this, [this](int row, int col) {
        if (row < grid_->GetFixedRowCount())
            return;
        // A double click on Sp or Ep edits the end faces of the range, while one on the other
        // columns opens the member's properties.
        if (col == kFirstColumn || col == kLastColumn)
            EditEndFaces();
        else
            EditProperties();
    });
}

QoPolygonMember* PolygonMemberPage::AsPolygon(QoObject* member)
{
    // Gives null for null and for a member that is no polygon, so callers test the result before
    // they use it.
    return dynamic_cast<QoPolygonMember*>(member);
}

int PolygonMemberPage::RowCount(const QoObject& member) const
{
    const auto* polygon = dynamic_cast<const QoPolygonMember*>(&member);
    // A member without ranges keeps one row, so that it can still be deleted.
    return polygon ? std::max(1, polygon->Top().GetCount()) : 1;
}

void PolygonMemberPage::WriteRow(int row, const AttachedRow& data)
{
    PutCell(row, kMarkColumn, data.member->GetName());
    const QoPolygonMember* polygon = AsPolygon(data.member);
    // The single row of a member without ranges has range 0, and 0 < 0 fails, so its Sp and Ep
    // cells are cleared rather than read from an empty list.
    const bool hasRange = polygon && data.range < polygon->Top().GetCount();
    PutCell(row, kFirstColumn,
                   hasRange ? QString::number(polygon->Top()[data.range].firstVertex) : QString());
    PutCell(row, kLastColumn,
                   hasRange ? QString::number(polygon->Top()[data.range].lastVertex) : QString());
}

void PolygonMemberPage::AddRowShape(UcEntList& list, const AttachedRow& row) const
{
    const QoPolygonMember* polygon = AsPolygon(row.member);
    // Without a bottom range to trace, the base page's shape for the row is used.
    if (!polygon || row.range >= polygon->Bottom().GetCount()) {
        AttachedMemberPage::AddRowShape(list, row);
        return;
    }
    const PointSpan vertices = Vertices(polygon->boundary);
    const int count = static_cast<int>(vertices.size());
    // Also keeps the remainders below from dividing by zero.
    if (count == 0)
        return;
    const EndFaceRange& range = polygon->Bottom()[row.range];
    // Counts the edges from the first to the last vertex, across the outline's start if need be.
    // The remainder is taken twice because C++ gives a negative one for a negative difference:
    // with 4 vertices and the range 3 to 1, -2 % 4 is -2, plus 4 is 2, so the run is 3, 0, 1.
    int length = ((range.lastVertex - range.firstVertex) % count + count) % count;
    // Equal first and last vertices mean the whole outline, not an empty run; with 4 vertices the
    // loop then adds 5 points and ends where it began.
    if (length == 0)
        length = count;
    PointList run;
    for (int i = 0; i <= length; ++i)
        run.push_back(vertices[static_cast<std::size_t>(((range.firstVertex + i) % count + count) % count)]);
    list.AddPolyline(run, false, kSelectionColor);
}

// --- Split ----------------------------------------------------------------------------------------

void PolygonMemberPage::SplitRange()
{
    UcCadLink& link = GetCadLink();
    // Splitting needs a live link and exactly one selected row; otherwise nothing happens.
    const std::vector<AttachedRow> rows = GetSelectedRows();
    if (!link.CheckLink(false) || rows.size() != 1)
        return;
    QoPolygonMember* member = AsPolygon(rows.front().member);
    const int index = rows.front().range;
    if (!member || !member->HasEndFaces() || index >= member->Bottom().GetCount())
        return;
    // A copy, so the checks after the point requests still work with the range as it was at the
    // start.
    const EndFaceRange split = member->Bottom()[index];
    const int count = member->boundary.GetEdgeCount();
    // From here on every way out has to switch the host controls on again, except when the page
    // itself has gone.
    EnableHost(false);
    const PointReply start = GetPoint(link, {.prompt = GetMessageText(Message::PickStartPoint)});
    if (!start.point) {
        EnableHost(true);
        return;
    }
    // The pick size is both the distance within which a point counts as a vertex and the base for
    // the size of the cross.
    const double tolerance = GetPickSize(link);
    OutlinePreview marker(link);
    marker.DrawCrossMarker(*start.point, kSelectionColor, 1.5 * tolerance);
    // The start has to hit a vertex of the outline that also belongs to the selected range; a
    // vertex of another range is refused like a point beside the outline.
    const std::optional<int> first = FindPointInList(Vertices(member->boundary), *start.point, tolerance);
    if (!first || !IsRangeVertex(split, *first, count)) {
        // On false the page no longer exists, so not even EnableHost may be called.
        if (OfferNewVertex(*member, *start.point, tolerance))
            EnableHost(true);
        return;
    }
    const PointReply end = GetPoint(link, {.prompt = GetMessageText(Message::PickEndPoint)});
    if (!end.point) {
        EnableHost(true);
        return;
    }
    // An end point that hits no vertex leaves the pieces empty, and so ends in the same warning as
    // a pair of vertices that yields no split.
    const std::optional<int> last = FindPointInList(Vertices(member->boundary), *end.point, tolerance);
    const std::vector<EndFaceRange> pieces =
        last ? SplitEndFaceRange(split, *first, *last, count) : std::vector<EndFaceRange>{};
    EnableHost(true);
    if (pieces.empty()) {
        Window().ShowWarning(GetMessageText(Message::InvalidPoint));
        return;
    }
    // Each list keeps its own end faces for every piece of the range.
    const int added = ReplaceEndFaceRange(member->Bottom(), index, pieces);
    // The pieces were cut from the bottom range, so the top list takes over their vertex numbers
    // with the values of its own range. It is skipped when it has no range at this index.
    if (index < member->Top().GetCount())
        ReplaceEndFaceRange(member->Top(), index, WithValuesOf(member->Top()[index], pieces));
    // The number of ranges has changed, so the rows are built anew. A false from OnSelectionChange
    // means the page has gone, and its window must not be reached through it any more.
    FillList(member, added, false);
    if (OnSelectionChange())
        Window().SetModified(true);
}

bool PolygonMemberPage::OfferNewVertex(QoPolygonMember& member, const UcPoint& point, double tolerance)
{
    // A new vertex is offered only on a segment and only while the member has a single range,
    // because the insertion resets the end-face lists and would undo an existing split.
    const bool onSegment = FindSegmentAtPoint(point, member.boundary.points, tolerance).has_value();
    if (onSegment && member.Bottom().GetCount() == 1) {
        // The page can be closed during the wait; false tells the caller to leave without touching
        // it.
        if (!Pause(kBeforeQuestionMs))
            return false;
        // Answering No, or a failed insertion, falls through to the invalid-point warning below.
        if (Window().AskYesNo(GetMessageText(Message::AskAddMiddleVertex)) &&
            member.boundary.InsertPointOnOutline(point, tolerance)) {
            // Ranges refer to vertices by number and the insertion shifts the numbers behind it,
            // so the lists are reset before the rows are rebuilt.
            ResetEndFaceLists(member.boundary);
            FillList(&member, -1, false);
            // Set before OnSelectionChange, after which the page may be gone.
            Window().SetModified(true);
            return OnSelectionChange();
        }
    }
    Window().ShowWarning(GetMessageText(Message::InvalidPoint));
    return true;
}

// --- End faces ------------------------------------------------------------------------------------

void PolygonMemberPage::EditEndFaces()
{
    const std::vector<AttachedRow> rows = GetSelectedRows();
    if (rows.empty())
        return;
    // Pages decide by DisablesWindowForSheets whether the controls go off while the dialog is
    // open; the pit page does so.
    const bool disable = DisablesWindowForSheets();
    if (disable)
        EnableHost(false);
    CRbShopEdgeDlg dialog(this);
    const QRect frame = frameGeometry();
    dialog.SetPosition(mapToGlobal(QPoint(frame.width() + kEndFaceDialogGap, 0)));
    // The first row fills the dialog and the later ones are merged into it. One row without a
    // bottom or top range, or one that fails to merge, stops the loop, and the dialog is not shown
    // at all.
    bool merged = true;
    for (std::size_t i = 0; i < rows.size() && merged; ++i) {
        const QoPolygonMember* member = AsPolygon(rows[i].member);
        merged = member && rows[i].range < member->Bottom().GetCount() &&
                 rows[i].range < member->Top().GetCount() &&
                 dialog.MergeFromBlock(member->boundary, rows[i].range, i == 0);
    }
    if (merged && dialog.exec() == QDialog::Accepted) {
        // Needs no null test: merged is still true only if every selected row passed the check
        // above.
        for (const AttachedRow& row : rows)
            dialog.ApplyToBlock(AsPolygon(row.member)->boundary, row.range);
        RewriteRows();
        Window().SetModified(true);
        OnSelectionChange();
    }
    if (disable)
        EnableHost(true);
}

// --- Pits -----------------------------------------------------------------------------------------

CRbFootSlabSub4Dlg::CRbFootSlabSub4Dlg(CRbFootSlabDlg& window)
    : PolygonMemberPage(window, MemberKind::Pit, u"피트"_s, ListOf(&QoFSlab::pits, &QoFSlab::AddPit))
{
    setObjectName(u"pitPage"_s);
    drawing_->setVisible(true);
    connect(drawing_, &QPushButton::clicked, this, &CRbFootSlabSub4Dlg::DrawPitSheet);
}

PageMenu CRbFootSlabSub4Dlg::GetAddMenu() const
{
    return kBoxMenu;
}

bool CRbFootSlabSub4Dlg::EditNewMember(QoObject& member)
{
    auto& pit = static_cast<QoPIT&>(member);
    if (!ShowPitDialog(Mat(), pit, nullptr, {}))
        return false;
    // The new pit's rebar is linked to the window's working rebar, not to the stored one, so that
    // it sees unsaved changes of the mat.
    if (auto* rebar = dynamic_cast<RbPIT*>(Mat().FindMemberRebar(&pit)))
        rebar->matLink = &Window().EditRebar();
    return true;
}

bool CRbFootSlabSub4Dlg::EditMembers(const std::vector<QoObject*>& members)
{
    // The mat window serves as anchor only when it is a window of the program; over the host the
    // sheet gets none.
    const SheetAnchor anchor{Window().IsDocked() ? nullptr : &Window(), kSheetOffset};
    // The first callback prepares the temporary pit and rebar that the dialog edits: they are
    // joined to each other and linked to the working mat rebar before the dialog opens.
    return EditThroughTemporaries<QoPIT, RbPIT>(
        Mat(), members,
        [this](QoPIT& pit, RbPIT& rebar) {
            rebar.AddMember(&pit);
            rebar.matLink = &Window().EditRebar();
        },
        [this, anchor](QoPIT& pit, RbPIT& rebar) { return ShowPitDialog(Mat(), pit, &rebar, anchor); });
}

void CRbFootSlabSub4Dlg::DrawPitSheet()
{
    const std::vector<QoObject*> selected = GetSelectedMembers();
    // With several pits selected the first one is drawn; with none, or one without pit rebar, the
    // button does nothing.
    auto* rebar = selected.empty() ? nullptr : dynamic_cast<RbPIT*>(Mat().FindMemberRebar(selected.front()));
    if (!rebar)
        return;
    rebar->matLink = &Window().EditRebar();
    // Over the host this step may run later than the click, so the link is tested inside it.
    Window().RunInHost([this, rebar] {
        UcCadLink& link = GetCadLink();
        if (!link.CheckLink(false))
            return;
        EnableHost(false);
        rebar->DrawSheetByDragging(link);
        EnableHost(true);
        Window().FocusCad();
    });
}

// --- Inner holes ----------------------------------------------------------------------------------

CRbFootSlabSub7Dlg::CRbFootSlabSub7Dlg(CRbFootSlabDlg& window)
    : PolygonMemberPage(window, MemberKind::Opening, u"내부홀"_s,
                        ListOf(&QoFSlab::openings, &QoFSlab::AddOpening))
{
    setObjectName(u"openingPage"_s);
}

PageMenu CRbFootSlabSub7Dlg::GetAddMenu() const
{
    // Labels and methods pair up by position, and the 0 holds the place of "#". A mat's holes come
    // from polylines alone, while a flat slab adds the two methods that use opposite faces.
    if (Mat().GetKind() == MemberKind::Mat)
        return {{u"폴리라인 선택"_s, u"폴리라인 좌표입력"_s},
                {Method(RegionMethod::Boundary), Method(RegionMethod::Polygon)}};
    return {{u"기준면 => 상대면 선택"_s, u"좌표입력+상대면 선택"_s, u"#"_s, u"폴리라인(폐영역) 선택"_s,
             u"폴리라인(폐영역) 좌표입력"_s},
            {Method(RegionMethod::FacePair), Method(RegionMethod::PolylineAndFace), 0,
             Method(RegionMethod::Boundary), Method(RegionMethod::Polygon)}};
}

bool CRbFootSlabSub7Dlg::EditNewMember(QoObject& member)
{
    return ShowOpeningDialog(Mat(), static_cast<QoOPN&>(member), nullptr, {});
}

bool CRbFootSlabSub7Dlg::EditMembers(const std::vector<QoObject*>& members)
{
    const SheetAnchor anchor{Window().IsDocked() ? nullptr : &Window(), kSheetOffset};
    // The bars round a hole are a flat slab's; a mat's holes show their mark only.
    const bool withBars = Mat().GetKind() != MemberKind::Mat;
    // Opening rebar needs no link to the mat, so the preparing callback is empty. For a mat the
    // dialog gets null in place of the temporary rebar.
    return EditThroughTemporaries<QoOPN, RbOPN>(
        Mat(), members, [](QoOPN&, RbOPN&) {},
        [this, anchor, withBars](QoOPN& opening, RbOPN& rebar) {
            return ShowOpeningDialog(Mat(), opening, withBars ? &rebar : nullptr, anchor);
        });
}

std::pair<UcPoint, double> CRbFootSlabSub7Dlg::GetMarkPlace(const QoObject& member, double) const
{
    // The mark stands at the centre of the extents whatever the mark height is; for an L-shaped
    // hole that point can lie outside the outline.
    return {member.GetExtents().Center(), 0};
}

// --- Tower-crane footings -------------------------------------------------------------------------

CRbFootSlabSub9Dlg::CRbFootSlabSub9Dlg(CRbFootSlabDlg& window)
    : PolygonMemberPage(window, MemberKind::TowerCraneFooting, u"타워기초"_s,
                        ListOf(&QoFSlab::towers, &QoFSlab::AddTower))
{
    setObjectName(u"towerPage"_s);
}

PageMenu CRbFootSlabSub9Dlg::GetAddMenu() const
{
    return kBoxMenu;
}

bool CRbFootSlabSub9Dlg::EditNewMember(QoObject& member)
{
    return ShowTowerDialog(Mat(), static_cast<QoTOW&>(member), {});
}

bool CRbFootSlabSub9Dlg::EditMembers(const std::vector<QoObject*>& members)
{
    // Towers are edited through one buffer without a rebar object. The first member fills it, the
    // others are merged in, and the members are written only once the dialog was accepted.
    QoTOW tower(false);
    for (std::size_t i = 0; i < members.size(); ++i)
        members[i]->CopyToEditBuffer(tower, i == 0);
    const SheetAnchor anchor{Window().IsDocked() ? nullptr : &Window(), kSheetOffset};
    if (!ShowTowerDialog(Mat(), tower, anchor))
        return false;
    for (QoObject* member : members)
        member->ApplyEditBuffer(tower);
    return true;
}

void RegisterMatPolygonPages()
{
    // The makers run once per window, so the mat and flat-slab windows never share a page object.
    RegisterMatWindowPage(MatPage::Pits, [](CRbFootSlabDlg& window) { return new CRbFootSlabSub4Dlg(window); });
    RegisterMatWindowPage(MatPage::InnerHoles,
                          [](CRbFootSlabDlg& window) { return new CRbFootSlabSub7Dlg(window); });
    RegisterMatWindowPage(MatPage::Towers, [](CRbFootSlabDlg& window) { return new CRbFootSlabSub9Dlg(window); });
}

} // namespace kestrane
