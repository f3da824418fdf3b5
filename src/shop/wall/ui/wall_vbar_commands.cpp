/*
 * Runs the vertical-bar dialog's work in the drawing: the command menu that leads to a new wall or
 * to the edit of picked groups, and two operations on the open dialog, cutting the wall in two and
 * moving one of its ends. The menu settles an item and perhaps a start point, then either posts
 * another command or picks the wall's faces, asks for its mark and shows the dialog. These steps
 * share the wall object `wall_`, which is filled before the dialog appears. The two operations
 * check the controls outside a host command and do their picking and drawing inside one.
 */
#include "shop/wall/ui/wall_vbar_dialog.h"

#include "base/message_id.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/face_input.h"
#include "cadlink/member_input.h"
#include "cadlink/pick_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/previews.h"
#include "cadlink/read_requests.h"
#include "cadlink/text_picks.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "core/app_core.h"
#include "core/building_lookup.h"
#include "core/command_selection.h"
#include "core/notices.h"
#include "geometry/dbl_line.h"
#include "geometry/plane.h"
#include "geometry/rounding.h"
#include "geometry/segments.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "records/link_modes.h"
#include "schedule/member_schedules.h"
#include "schedule/wall_type.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/wall/schedule_building.h"
#include "shop/wall/shop_group_selection.h"
#include "shop/wall/ui/wall_shop_commands.h"
#include "shop/wall/wall_vert_edits.h"
#include "tags/tag_xdata.h"
#include "widgets/windows/message_boxes.h"

#include <numbers>

namespace kestrane {

namespace {

// The order is part of the logic: item n of the menu is entry n - 1 here, and the text after the
// first space is shown alone as a title. `kMenuKeywords` runs parallel to it.
const QStringList kMenuItems = {u"1. 수직근 2P"_qs,      u"2. 수직근 3P/4P"_qs,  u"3. 층 변경"_qs,
                                u"4. Mirror 복사"_qs,    u"5. Poly/Arc 벽체"_qs, u"6. 수직근 타입변경"_qs,
                                u"7. 규격별 선택수정"_qs};
const QStringList kMenuKeywords = {u"1."_qs, u"2."_qs, u"3."_qs, u"4."_qs, u"5."_qs, u"6."_qs, u"7."_qs};
const QString kCommandTitle = QStringLiteral("[벽체 수직근]");
const QString kFacePrompt = QStringLiteral("\n>> Select face <Ctrl Key:4P input> :");
const QString kCutLinePrompt = QStringLiteral("\n>> Select Line or Pline :");
// The last resort for the proposed mark, when neither an earlier mark nor the schedule offers one.
const QString kDefaultMark = QStringLiteral("W1");
/// Notice codes with a building's name: the building is not known, or named.
constexpr int kBuildingMismatchNotice = 14;
constexpr int kOtherBuildingNotice = 15;
constexpr int kMemberNotice = 1;
/// The cross line of an end extension reaches this far to each side of the picked point.
constexpr double kCrossLineReach = 100;
constexpr double kCutTolerance = 0.1;
/// The first entities of a group are its four marker circles.
constexpr int kFirstDotIndex = 4;
constexpr int kMaxCountedGroups = 3;

/// The item of the previous run, which the menu offers first.
int rememberedItem = CShopWallVBarDlg::kTwoCornersItem;

// Does nothing when the core object doesn't exist.
void PostCommand(QWidget* target, int command, int param)
{
    if (theCore)
        theCore->PostCadRequestLater(target, command, param, 0);
}

RegionMethod MethodOfItem(int item)
{
    switch (item) {
    case CShopWallVBarDlg::kFacePointsItem:
        return RegionMethod::FourPoints;
    case CShopWallVBarDlg::kBoundaryItem:
        return RegionMethod::BoundaryAndFace;
    default:
        return RegionMethod::Rectangle;
    }
}

// Cutting and extending treat a face as one line from its start to its end, which holds for
// neither arcs nor polylines.
bool IsStraight(const UcCurve& face)
{
    return !face.IsArc() && !face.IsPolyline();
}

} // namespace

bool CShopWallVBarDlg::RunCommandMenu(int param)
{
    UcCadLink& link = GetLink();
    if (!link.CheckLink())
        return false;
    // Handled before the menu, since an edit takes its groups from the command selection and needs
    // no item.
    if (param == kEditSelected)
        return StartEditSelection();
    if (GetDrawingEnvironment().GetBool(DrawingOption::WallDbCheck))
        wall_.scheduleBuildingId = CurrentBuildingId();
    // A `param` from `kTwoCornersItem` upwards names the item directly and a smaller one falls
    // back to the remembered item. The clamp keeps the index into `kMenuItems` valid: a value
    // above `kBySizeItem` is cut down to it.
    int item = std::clamp(param >= kTwoCornersItem ? param : rememberedItem, kTwoCornersItem, kBySizeItem);
    ShowCommandBar(link, kCommandTitle, kMenuItems, item);
    std::optional<UcPoint> start;
    // Only the items up to `kFacePointsItem` begin with a start point. A keyword typed instead of
    // a point switches the item and asks again, or leaves the loop with `start` empty if the new
    // item lies beyond them. Opening with such an item skips the loop altogether.
    while (item <= kFacePointsItem) {
        const PointReply reply = GetPointKeywords(
            link, {.prompt = GetMessageText(Message::PickStartPoint), .snap = kSnapEndAndIntersection},
            kMenuKeywords);
        if (!reply) {
            // Cancelling still remembers the item, so one switched to by keyword is offered first
            // next time.
            rememberedItem = item;
            CloseCommandBar(link);
            return false;
        }
        if (reply.point) {
            start = reply.point;
            break;
        }
        item = reply.keyword;
    }
    CloseCommandBar(link);
    // Items 3 to 7 are offered again only when asked for.
    rememberedItem = item <= kFacePointsItem ? item : kTwoCornersItem;
    // Drops the number from the entry: item 4, "4. Mirror 복사", is shown as "Mirror 복사".
    if (item > kFacePointsItem)
        ShowCommandBarItem(link, kCommandTitle, kMenuItems[item - 1].section(u' ', 1));
    return RunMenuItem(item, start);
}

// True only when a new drawing has opened the dialog. The items that post another command return
// false, so `Open` discards this dialog and the posted command does the work.
bool CShopWallVBarDlg::RunMenuItem(int item, const std::optional<UcPoint>& start)
{
    UcCadLink& link = GetLink();
    switch (item) {
    case kFloorChangeItem:
        PostCommand(this, wall_shop_command::kWallFloorChange, 1);
        break;
    case kMirrorItem:
        PostCommand(this, wall_shop_command::kWallMirror, 1);
        break;
    case kShapeTypeItem:
        PostCommand(this, wall_shop_command::kChangeShapeType, wall_shop_command::kSelectGroups);
        break;
    case kBySizeItem:
        PostCommand(this, wall_shop_command::kSelectBySize, 0);
        break;
    default: {
        PointRequest request{.snap = kSnapEndAndIntersection};
        // The boundary item arrives without a start point, and the request then keeps its default
        // base.
        if (start)
            request.base = *start;
        if (item == kFacePointsItem)
            request.prompt = kFacePrompt;
        const std::optional<UcDblLine> faces = PickRegion(link, MethodOfItem(item), request);
        return faces && StartNewDrawing(*faces);
    }
    }
    wall_.markerHandle = UcEntId();
    return false;
}

// Completes the wall before the dialog is shown: floor, mark, faces, schedule data, then the
// groups that cross it. Returning false at any point means that no dialog appears.
bool CShopWallVBarDlg::StartNewDrawing(UcDblLine faces)
{
    UcCadLink& link = GetLink();
    SendDrawingEnv(link);
    SnapDblLineToMarks(link, faces);
    OutlinePreview outline(link);
    outline.DrawPreview(faces.GetDividedOutline(kPickedOutlineSpacing));
    // The floor must be known first, as both the proposed mark and the schedule lookup depend on
    // it.
    if (const BuildingView* building = GetCurrentBuildingView())
        wall_.floor = building->GetCurrentFloorNo();
    // The proposal is the last mark used, else the first of the floor's marks: a list "W2, W3"
    // proposes W2.
    QString proposal = wall_.lastMark;
    if (proposal.isEmpty()) {
        if (const StdSettingsDB* settings = GetCurrentSettings())
            proposal = settings->GetTypeMarkList(MemberKind::Wall, wall_.floor).section(u',', 0, 0).trimmed();
    }
    if (proposal.isEmpty())
        proposal = kDefaultMark;
    std::optional<QString> mark = InputText(link, proposal);
    if (!mark)
        return false;
    if (IsLinked()) {
        // The cast cuts off a fraction, so the lookup gets whole units: 200.7 becomes 200.
        const int thickness = static_cast<int>(faces.GetWidth(true));
        if (const auto found = FindWallMarkOnFloor(*mark, wall_.floor, thickness)) {
            mark = *found;
        } else {
            // An unknown mark doesn't stop the drawing. The user is told, and the building id of 0
            // makes the wall one without a schedule link.
            ShowMessageByCode(nullptr, -kMemberNotice, *mark, wall_.floor);
            wall_.scheduleBuildingId = 0;
        }
    }
    wall_.lastMark = *mark;
    wall_.mark = *mark;
    wall_.SetFaces(faces);
    wall_.side = -1;
    // Asked again because the lookup above may just have dropped the link. Mark, floor and faces
    // are in place by now.
    if (IsLinked()) {
        wall_.SetFloorData();
        wall_.LoadFromSchedule(floorChanged_ != 0);
    }
    outline.ErasePreview();
    // Fills `crossingDots`, which the count check below reads.
    wall_.FindCrossingGroups(link);
    wall_.SetGroupGaps();
    if (wall_.byCount == 1 && IsLinked()) {
        const int groups = wall_.crossingDots.GetCount();
        // Up to two crossing groups go on, and three do only if groups close both ends of the
        // wall. Four or more, or three with an open end, end the command without a dialog.
        if (groups > kMaxCountedGroups ||
            (groups == kMaxCountedGroups && !(wall_.startHasGroup && wall_.endHasGroup)))
            return false;
        wall_.SubtractCrossingBarsFromCount();
    }
    ShowOverCad();
    return true;
}

// A group without a link passes, as does one of this building whose mark exists on its floor. With
// `tell` false the check is silent, so that a whole selection can be tested first and one problem
// told afterwards.
bool CShopWallVBarDlg::CheckGroupLink(const VyShopWallVert& group, bool tell)
{
    const int current = CurrentBuildingId();
    const int id = group.scheduleBuildingId;
    if (id == 0)
        return true;
    if (IsOwnLink(id, current)) {
        if (FindWallTypeOnFloor(group.mark, group.floor))
            return true;
        if (tell)
            ShowMessageByCode(this, kMemberNotice, group.mark, group.floor);
        return false;
    }
    if (tell) {
        // A building that isn't found and one without a name both get the notice without a name.
        const BuildingObject* building = FindBuildingById(id);
        const QString name = building ? building->GetName() : QString();
        if (name.isEmpty())
            ShowMessageByCode(this, kBuildingMismatchNotice);
        else
            ShowMessageByCode(this, kOtherBuildingNotice, name);
        MessageBox(GetLink(), GetMessageText(Message::FloorChangeUpdatesBuildingCode));
    }
    return false;
}

bool CShopWallVBarDlg::StartEditSelection()
{
    UcCadLink& link = GetLink();
    UcEntList picked = TakeCommandSelection();
    if (!wall_.ReadSelection(link, picked, true)) {
        TellNoGroupRead();
        return false;
    }
    const int count = static_cast<int>(wall_.groups.size());
    // The count becomes the edit mode: 1 is edited with a preview, while 2 or more are edited
    // together.
    SetEditMode(count);
    bool problem = false;
    VyShopWallVert scratch;
    const VyShopWallVert* problemGroup = nullptr;
    std::vector<std::unique_ptr<VyShopWallVert>> read;
    for (const UcEnt& marker : wall_.selectedMarkers) {
        auto group = std::make_unique<VyShopWallVert>();
        // Remembers the first group that fails the link check; one that can't be read is not
        // counted as a problem.
        if (group->ReadFromEntity(marker) && !CheckGroupLink(*group, false) && !problemGroup) {
            problem = true;
            problemGroup = group.get();
        }
        // `problemGroup` points into this list and is used after the loop, even after the dialog
        // is shown. The objects are held by pointer, so they don't move when the list grows.
        read.push_back(std::move(group));
    }
    if (problem) {
        // A single group with a bad link is still edited, but without its schedule. Several are
        // refused: the problem is told, the selection is regenerated as for a cancel and no dialog
        // opens.
        wall_.scheduleBuildingId = 0;
        if (count >= 2) {
            CheckGroupLink(*problemGroup, true);
            wall_.RegenerateSelection(link, static_cast<int>(RegenerateMode::Cancel), nullptr);
            return false;
        }
    }
    if (count == 1)
        wall_.FindCrossingGroups(link);
    SendDrawingEnv(link);
    // Taken before the dialog draws anything, so that what comes after this entity can be told
    // apart as the preview.
    if (const auto last = GetLastEnt(link))
        wall_.markerHandle = *last;
    if (count == 1)
        wall_.HideSelectedGroup(link);
    ShowOverCad();
    // Told after the dialog is up, as the message has it for its parent.
    if (problem)
        CheckGroupLink(*problemGroup, true);
    return true;
}

// Replaces the wall by two, cut where a picked line crosses its centre line. Outside a host
// command it reads and checks the controls and asks for the split step; the rest needs the command
// context, since it picks and draws. Until the gaps at the cut are known `wall_` is left alone, so
// giving up earlier just shows the dialog again.
void CShopWallVBarDlg::OnSplitInTwo()
{
    UcCadLink& link = GetLink();
    if (!link.inCadCommand) {
        ReadControls(nullptr);
        if (!IsStraight(wall_.face1) || !CheckBeforeOk())
            return;
        RunInCad(kSplitStep);
        return;
    }
    UcDblLine faces;
    faces.SetFaces(wall_.face1, wall_.face2);
    faces.Normalize();
    const UcCurve centre = faces.GetCenterCurve();
    hide();
    const auto showAgain = [&] {
        show();
        GiveFocusToCad(link);
    };
    std::optional<UcPoint> crossing;
    // A picked line that misses the centre line is asked for again; cancelling the pick ends the
    // split.
    while (!crossing) {
        const UserSelection picked =
            PickEnt(link, kCutLinePrompt, {EntKind::Line, EntKind::LwPolyline, EntKind::Polyline});
        if (!picked) {
            showAgain();
            return;
        }
        const UcEnt& ent = picked.ents[0];
        if (const auto hit = FindPolylineIntersection(centre.start, centre.end, ent.points, kCutTolerance))
            crossing = hit->point;
    }
    // The cut runs square across the wall even if the picked line is slanted: only its crossing
    // with the centre line counts, and that point is projected onto each face.
    const UcPoint cut1 = faces.first.GetClosestPoint(*crossing);
    const UcPoint cut2 = faces.second.GetClosestPoint(*crossing);
    // The neighbouring dots on either side of the cut, among the group's entities after its markers. The
    // dots carry no data of their own, so the whole group is read.
    const UcEntId group = wall_.selectedMarkers.IsEmpty() ? UcEntId() : wall_.selectedMarkers[0].firstRelated;
    const std::optional<UcEntList> members =
        group.IsNone() ? std::nullopt : ReadGroupEnts(link, group, {.application = kTagApplication});
    std::vector<UcPoint> dots;
    for (int i = kFirstDotIndex; members && i < members->GetCount(); ++i) {
        const UcEnt& ent = (*members)[i];
        if (ent.kind == EntKind::Insert || ent.kind == EntKind::Circle)
            continue;
        if (const auto centre = ent.GetCenterSize())
            dots.push_back({centre->x, centre->y, 0});
    }
    std::optional<std::pair<int, int>> distances;
    // Looks for the first two neighbouring dots with the cut between them. With dots at 900 and
    // 1100 and a cut at 980, the distances are 80 and 120: the first becomes the end gap of the
    // first part, the second the start gap of the other.
    for (std::size_t i = 1; i < dots.size() && !distances; ++i) {
        if (!DoSegmentsIntersect(dots[i - 1], dots[i], cut1, cut2, kCutTolerance))
            continue;
        if (const auto at = GetLineIntersection(dots[i - 1], dots[i], cut1, cut2))
            distances = std::pair{GetRoundedDistance(dots[i - 1], *at), GetRoundedDistance(*at, dots[i])};
    }
    // Without dots on both sides of the cut there are no gaps to give the parts, so the wall stays
    // whole.
    if (!distances || (distances->first == 0 && distances->second == 0)) {
        showAgain();
        return;
    }
    // The second part keeps the wall's own end: its gap and whether a group closes it.
    const int savedEndGap = wall_.endGapEnd;
    const int savedEndHasGroup = wall_.endHasGroup;
    const UcCurve savedFace1 = wall_.face1;
    const UcCurve savedFace2 = wall_.face2;
    const UcPolySet savedDots = wall_.crossingDots;
    const UcEntPtrArray savedTags = wall_.crossingTagList;
    // Rebuilds the crossing groups from the saved ones, keeping those whose box centre lies in the
    // band of the current `face1`. It must therefore run after the faces of a part are set. Dots
    // beyond the end of the tag list are added without a tag.
    const auto keepDotsInBand = [&] {
        wall_.crossingDots = UcPolySet();
        wall_.crossingTagList.RemoveAll();
        for (int i = 0; i < savedDots.GetCount(); ++i) {
            const Extents box = GetExtents(savedDots[i]);
            if (wall_.face1.IsPointInBand(box.Center(), kCutTolerance))
                wall_.AddCrossingGroup(savedDots[i], i < savedTags.GetCount() ? &savedTags[i] : nullptr);
        }
    };
    // First part, from the wall's start to the cut. No group closes the new end, so its gap is the
    // distance to the last dot before the cut.
    wall_.face1.SetEndPoint(cut1);
    wall_.face2.SetEndPoint(cut2);
    keepDotsInBand();
    wall_.endHasGroup = 0;
    wall_.endGapEnd = distances->first;
    wall_.keepTagLayout = 0;
    RedrawPreview(true);

    // The second part starts again from the uncut faces, because the first part has moved their
    // ends.
    wall_.face1 = savedFace1;
    wall_.face2 = savedFace2;
    wall_.face1.SetStartPoint(cut1);
    wall_.face2.SetStartPoint(cut2);
    keepDotsInBand();
    wall_.startHasGroup = 0;
    wall_.endHasGroup = savedEndHasGroup;
    wall_.endGapEnd = savedEndGap;
    wall_.endGapStart = distances->second;
    wall_.keepTagLayout = 0;
    RedrawPreview(true);
    // Calls the base class directly, passing by the dialog's own `accept`, since both parts are
    // already drawn for good. `CloseRegistered` comes last because it removes this dialog.
    QDialog::accept();
    CloseRegistered();
}

// Moves one end of the wall to a picked point, in the same two stages as the split. The result is
// only previewed and the dialog stays open.
void CShopWallVBarDlg::OnExtendEnds()
{
    UcCadLink& link = GetLink();
    if (!link.inCadCommand) {
        ReadControls(nullptr);
        if (!IsStraight(wall_.face1) || !CheckBeforeOk())
            return;
        RunInCad(kExtendStep);
        return;
    }
    UcDblLine faces;
    faces.SetFaces(wall_.face1, wall_.face2);
    faces.Normalize();
    const UcPoint middle = faces.GetMidPoint();
    // A line straight across the wall at its middle, from which the pick starts.
    const LineSegment base{faces.first.GetClosestPoint(middle), faces.second.GetClosestPoint(middle)};
    hide();
    const PointReply picked = PickFace(link, base, GetMessageText(Message::PickBasePoint));
    if (picked.point) {
        const UcPoint p = *picked.point;
        // The end nearer to the point moves: on a wall from 0 to 3000, a pick at 3400 is 400 from
        // the end and 3400 from the start, so the end goes to 3400. At equal distances it is the
        // end that moves.
        const bool atStart = GetDistance(p, faces.first.start) < GetDistance(p, faces.first.end);
        const double angle = faces.first.GetEndAngle(CurveEnd::Start);
        const UcPoint a = GetPolarPoint(p, angle - std::numbers::pi / 2, kCrossLineReach);
        const UcPoint b = GetPolarPoint(p, angle + std::numbers::pi / 2, kCrossLineReach);
        const auto first = GetLineIntersection(faces.first.start, faces.first.end, a, b);
        const auto second = GetLineIntersection(faces.second.start, faces.second.end, a, b);
        // Both faces move or neither does, so the wall keeps a square end.
        if (first && second) {
            if (atStart) {
                faces.first.SetStartPoint(*first);
                faces.second.SetStartPoint(*second);
            } else {
                faces.first.SetEndPoint(*first);
                faces.second.SetEndPoint(*second);
            }
            wall_.face1 = faces.first;
            wall_.face2 = faces.second;
            RedrawPreview(false);
        }
    }
    // Also reached when the pick was cancelled, so the hidden dialog comes back in every case.
    show();
    GiveFocusToCad(link);
}

} // namespace kestrane
