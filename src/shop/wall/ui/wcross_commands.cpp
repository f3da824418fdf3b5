/*
 * Runs the wall bar menu and turns each pick into geometry or bar points in cross_. RunCommandMenu
 * loops until a pick settles one item, then hands over by route. A box, a set of points or an end
 * line goes through RunMenuItem, and outlined dots through ReadDotsAndText, both before the dialog
 * is shown. The tag of a counted vertical-bar group is converted and drawn at once without the
 * dialog, and the remaining items are posted as commands of their own. The last item is kept in
 * rememberedItem between runs, and the geometry has to be in cross_ before InitForKind is called.
 */
#include "shop/wall/ui/wcross_bar_dialog.h"

#include "base/message_id.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/member_input.h"
#include "cadlink/pick_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/read_requests.h"
#include "cadlink/text_picks.h"
#include "cadlink/view_requests.h"
#include "core/app_core.h"
#include "geometry/plane.h"
#include "records/link_modes.h"
#include "settings/std_settings_db.h"
#include "shop/wall/ui/wall_shop_commands.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "shop/wall/wall_shop_settings.h"
#include "shop/wall/wall_vert_edits.h"
#include "tags/tag_text.h"
#include "widgets/windows/message_boxes.h"

namespace kestrane {

namespace {

// The position of a text plus one is its item number, so the order must follow the item constants
// of the dialog. The number before the first space is cut off where an item's name alone is shown.
const QStringList kMenuItems = {u"1. 교차 보강근 BOX"_qs, u"2. 교차 보강근 3/4P"_qs, u"3. 단부 보강근 2P"_qs,
                                u"4. 개수 보강근"_qs,     u"5. 철근정보 표기"_qs,    u"6. Dummy 보강근"_qs,
                                u"7. 규격별 선택수정"_qs};
// These keep the order of the menu texts, because the keyword number that comes back from a pick
// is used directly as the next item.
const QStringList kMenuKeywords = {u"1."_qs, u"2."_qs, u"3."_qs, u"4."_qs, u"5."_qs, u"6."_qs, u"7."_qs};
const QString kCommandTitle = QStringLiteral("[벽체 보강근]");
/// Dots smaller than this across are no bars.
constexpr double kLeastDotSpan = 5;
constexpr int kDotPreviewColor = 6;
/// The dots of a crossing group follow the wall's own, numbered from this in z.
constexpr double kCrossingDotMark = 100;
/// The bar-information command takes the picked point in its parameter's place.
constexpr int kRunAtOnce = 0;

/// The item of the previous run, which the menu offers first.
int rememberedItem = CShopWallCrossBarDlg::kBoxItem;

/// The kind that each geometry item makes.
constexpr int KindOfItem(int item)
{
    switch (item) {
    case CShopWallCrossBarDlg::kBoxItem:
        return static_cast<int>(WallCrossKind::Box);
    case CShopWallCrossBarDlg::kPointsItem:
        return static_cast<int>(WallCrossKind::ThreeOrFourPoints);
    case CShopWallCrossBarDlg::kEndLineItem:
        return static_cast<int>(WallCrossKind::EndBars);
    default:
        return static_cast<int>(WallCrossKind::CountBars);
    }
}

/// The centres of the dots inside a picked outline; nothing when a block reference lies among them.
std::optional<PointList> CollectDots(const UcEntList& ents)
{
    // An empty list means no usable dots and the menu asks again without a word, while nullopt
    // means a block was found and brings a warning.
    PointList dots;
    for (const UcEnt& ent : ents) {
        if (ent.kind == EntKind::Insert)
            return std::nullopt;
        const Extents box = GetExtents(ent.points);
        // Both sides must be within the limit for a shape to drop out: one of 4 by 4 is skipped,
        // one of 4 by 12 is kept.
        if (box.Width() <= kLeastDotSpan && box.Height() <= kLeastDotSpan)
            continue;
        if (auto centre = ent.GetCenterSize()) {
            // Height is flattened to zero, since z serves as a group number when crossing dots are
            // added to a wall's own.
            centre->z = 0;
            dots.Add(*centre);
        }
    }
    return dots;
}

void PostCommand(QWidget* target, int command)
{
    if (theCore)
        theCore->PostCadRequestLater(target, command, kRunAtOnce, 0);
}

} // namespace

void CShopWallCrossBarDlg::SetBox(const CrossingBox& box)
{
    cross_.face1 = UcCurve(box.a, box.b);
    cross_.face2 = UcCurve(box.c, box.d);
    SnapCurvePairToMarks(GetLink(), cross_.face1, cross_.face2);
}

bool CShopWallCrossBarDlg::PickBox(const UcPoint& start)
{
    // The point that answered the menu is already the first corner, so only the opposite one is
    // still asked for.
    const std::optional<LineSegment> corners =
        GetRegionCorners(GetLink(), {.snap = kSnapEndAndIntersection, .base = start});
    if (!corners)
        return false;
    SetBox(BoxFromCorners(corners->start, corners->end));
    return true;
}

bool CShopWallCrossBarDlg::PickPoints(const UcPoint& start)
{
    UcCadLink& link = GetLink();
    const std::optional<LineSegment> ab = GetTwoPoints(
        link,
        {.prompt = GetMessageText(Message::PickEndPoint), .snap = kSnapEndAndIntersection, .base = start});
    if (!ab)
        return false;
    // Each further pick is based on the point before it, here B, and the fourth on the third.
    const PointReply third = GetPoint(link, {.snap = kSnapEndAndIntersection, .base = ab->end});
    if (!third.point)
        return false;
    const PointReply fourth = GetPoint(link, {.snap = kSnapEndAndIntersection, .base = third.point});
    // Enter alone leaves the box square to A-B; Escape ends the command.
    if (!fourth.point && link.WasCancelled())
        return false;
    SetBox(BoxFromPoints(ab->start, ab->end, *third.point, fourth.point));
    return true;
}

bool CShopWallCrossBarDlg::PickEndLine(const UcPoint& start)
{
    const std::optional<SidedLine> picked = PickSidedLine(start);
    if (!picked)
        return false;
    const LineSegment& line = picked->line;
    // The wall lies on the right of its end line.
    cross_.face1 = picked->side < 0 ? UcCurve(line.end, line.start) : UcCurve(line.start, line.end);
    // The snapping works on a pair of curves and an end line has just one, so a copy stands in as
    // the second. Both faces are then set to the snapped first one, which keeps them identical.
    UcCurve same = cross_.face1;
    SnapCurvePairToMarks(GetLink(), cross_.face1, same);
    cross_.face2 = cross_.face1;
    return true;
}

bool CShopWallCrossBarDlg::ReadDotsAndText(const PointList& dots, UcEntId region)
{
    UcCadLink& link = GetLink();
    HighlightEnts(link, EntSet(EntIdList{region}));
    // The dots are drawn as a temporary preview before the text pick, so that the user sees which
    // bars the text has to match.
    UcEntList preview;
    for (UcPoint dot : dots) {
        dot.z = 0;
        preview.AddDot(dot, cross_.dotSize, kDotPreviewColor);
    }
    const std::optional<UcEntId> marker = ReplaceEntList(link, preview, UcEntId(), kTemporaryLayer);
    // Must run on each way out once the preview is drawn, or the highlight and the temporary dots
    // stay in the drawing. The marker is empty when the preview could not be drawn, and then
    // nothing is erased.
    const auto finish = [&] {
        HighlightEnts(link, EntSet(EntIdList{region}), HighlightMode::Off);
        if (marker)
            EraseEntsAfter(link, *marker);
    };
    std::optional<PickedBarText> text;
    // Repeats until the count in the text equals the number of dots: with 12 dots, a text for 10
    // bars is passed over and the user picks again. Only a pick that gives no text leaves without
    // bars.
    for (;;) {
        text = PickBarText(link);
        if (!text) {
            finish();
            return false;
        }
        if (text->count == dots.GetCount())
            break;
    }
    // The defaults come first, so that they cannot overwrite the kind, bar and points set after
    // them.
    cross_.SetDefaults();
    cross_.kind = static_cast<int>(WallCrossKind::CountBars);
    cross_.bar = text->size;
    GetWallShopSettings().NormalizeBarSize(cross_.bar, MemberKind::Any, 0);
    const bool set = cross_.SetCountBarsFromPoints(dots, text->rotation);
    finish();
    return set;
}

bool CShopWallCrossBarDlg::RunCommandMenu(int param)
{
    UcCadLink& link = GetLink();
    if (!link.CheckLink())
        return false;
    // Tested before the clamp below, which would turn 100 into item 7.
    if (param == kEditSelected)
        return EditSelection();
    // A parameter below 1 takes the item of the previous run, and one above the menu is held at
    // the last item: 0 gives the remembered item, 3 gives 3, and 9 gives 7.
    int item = std::clamp(param >= kBoxItem ? param : rememberedItem, kBoxItem, kBySizeItem);
    // The loop fills just one of these routes: start for the box, points and end line, counted for
    // a tag to convert, or dots with region for an outline.
    std::optional<UcPoint> start;
    std::optional<VyShopWallVert> counted;
    PointList dots;
    UcEntId region;
    const QString keywords = u"|"_qs + kMenuKeywords.join(u' ');
    // Items 6 and 7 need no pick, so they end the loop, or skip it when the command starts with
    // them. Each turn shows the menu bar again, which also restores it after PickCountedWall has
    // closed it.
    while (item <= kBarInfoItem) {
        ShowCommandBar(link, kCommandTitle, kMenuItems, item);
        int keyword = 0;
        if (item == kCountBarsItem) {
            const UserSelection picked = PickEnt(link, GetMessageText(Message::SelectGroupPolygon) + keywords,
                                                 {EntKind::LwPolyline, EntKind::Polyline, EntKind::Insert});
            keyword = picked.keyword;
            if (picked && picked.ents[0].kind == EntKind::Insert) {
                counted.emplace();
                if (PickCountedWall(picked.ents[0], *counted))
                    break;
                // Emptied again because a filled counted is what later selects the conversion; a
                // group that was refused or did not fit must not reach it.
                counted.reset();
                continue;
            }
            if (picked && picked.ents[0].kind != EntKind::Insert) {
                region = picked.ents[0].handle;
                const std::optional<UcEntList> inside = SelectEntsInsidePolyline(
                    link, region, {EntKind::LwPolyline, EntKind::Polyline, EntKind::Circle, EntKind::Insert});
                const std::optional<PointList> found = inside ? CollectDots(*inside) : std::nullopt;
                if (inside && !found)
                    ShowWarning(this, kProgramCaption, GetMessageText(Message::BlockSpotBarsUnsupported));
                // At least two dots are needed. With one, none or a block inside the outline, the
                // user picks again under the same item.
                if (found && found->GetCount() > 1) {
                    dots = *found;
                    break;
                }
                continue;
            }
            // A pick that hits nothing is not a cancel: it falls through with keyword 0 and the
            // same item is asked again. Only a cancelled pick ends the command here.
            if (!picked && keyword == 0 && link.WasCancelled()) {
                rememberedItem = item;
                CloseCommandBar(link);
                return false;
            }
        } else {
            const PointReply reply =
                GetPointKeywords(link,
                                 {.prompt = GetMessageText(Message::PickStartPoint) + keywords,
                                  .snap = item == kBarInfoItem ? 97 : kSnapEndAndIntersection},
                                 kMenuKeywords);
            if (!reply) {
                rememberedItem = item;
                CloseCommandBar(link);
                return false;
            }
            keyword = reply.keyword;
            // For this item the point merely starts another command, so it is not kept as geometry
            // and the menu ends without showing the dialog.
            if (reply.point && item == kBarInfoItem) {
                CloseCommandBar(link);
                rememberedItem = kBarInfoItem;
                PostCommand(this, wall_shop_command::kBarInformation);
                return false;
            }
            if (reply.point) {
                start = reply.point;
                break;
            }
        }
        // A keyword changes the item and the loop goes round: answering "3." while the box is
        // offered makes the next prompt ask for an end line. Keyword 0 leaves the item as it was.
        if (keyword > 0)
            item = keyword;
    }
    CloseCommandBar(link);
    if (item == kDummyItem || item == kBySizeItem) {
        // Remembering 6 or 7 would make the next run skip the menu and start that command again at
        // once, so the box is offered instead.
        rememberedItem = kBoxItem;
        ShowCommandBarItem(link, kCommandTitle, kMenuItems[item - 1].section(u' ', 1));
        PostCommand(this, item == kDummyItem ? wall_shop_command::kWallCrossDummy
                                             : wall_shop_command::kSelectBySize);
        return false;
    }
    rememberedItem = item;
    if (counted) {
        // The conversion draws its result itself, so the dialog stays closed and false is returned
        // even on success. After a failure the picked group is still there and only its highlight
        // is removed.
        if (!ConvertFromVerticalBars(*counted))
            HighlightEnts(link, EntSet(counted->selectedMarkers.GetHandles()), HighlightMode::Off);
        return false;
    }
    // RunMenuItem refuses the count item without asking for anything, which lets the second half
    // take it. For the other items a false is a pick that failed, and the item test stops the
    // second half from running.
    return RunMenuItem(item, start.value_or(UcPoint())) || (item == kCountBarsItem && [&] {
               if (!ReadDotsAndText(dots, region))
                   return false;
               InitForKind(KindOfItem(item));
               SendDrawingEnv(link);
               ShowOverCad();
               return true;
           }());
}

bool CShopWallCrossBarDlg::RunMenuItem(int item, const UcPoint& start)
{
    bool taken = false;
    switch (item) {
    case kBoxItem:
        taken = PickBox(start);
        break;
    case kPointsItem:
        taken = PickPoints(start);
        break;
    case kEndLineItem:
        taken = PickEndLine(start);
        break;
    default:
        return false;
    }
    if (!taken)
        return false;
    // The order matters: the geometry is complete before the defaults for its kind are set, and
    // the dialog opens last on the finished object.
    InitForKind(KindOfItem(item));
    SendDrawingEnv(GetLink());
    ShowOverCad();
    return true;
}

bool CShopWallCrossBarDlg::PickCountedWall(const UcEnt& tag, VyShopWallVert& vert)
{
    UcCadLink& link = GetLink();
    std::optional<UcEntList> read = ReadEnts(link, EntIdList{tag.handle}, kTagApplication);
    if (!read || !vert.ReadSelection(link, *read, true))
        return false;
    // One group read: the object holds its values.
    const bool counted =
        vert.groups.size() == 1 && vert.byCount == 1 && FindWallTypeOnFloor(vert.mark, vert.floor) != nullptr;
    // The group qualifies only when it is alone, is laid by count and has a mark known on its
    // floor. Otherwise the user is not asked to confirm.
    if (counted) {
        CloseCommandBar(link);
        if (WaitForEnter(link, GetMessageText(Message::ChangeToCountedBars), true))
            return true;
    }
    // Reached both when the group does not fit and when Enter is refused; the highlight goes off
    // and the menu asks for another pick.
    HighlightEnts(link, EntSet(vert.selectedMarkers.GetHandles()), HighlightMode::Off);
    return false;
}

bool CShopWallCrossBarDlg::ConvertFromVerticalBars(VyShopWallVert& vert)
{
    UcCadLink& link = GetLink();
    if (vert.groups.empty() || !vert.ReadFromGroup(&vert.selectedMarkers[0], &vert.groups[0]))
        return false;
    // The dots carry no data of their own, so the whole group is read.
    const UcEntId group = vert.selectedMarkers[0].firstRelated;
    const std::optional<UcEntList> members =
        group.IsNone() ? std::nullopt : ReadGroupEnts(link, group, {.application = kTagApplication});
    if (!members)
        return false;
    PointList points;
    // Points into members, which therefore has to stay alive until the erase at the end. The first
    // block of the group is taken as the wall's tag and later ones are ignored.
    const UcEnt* wallTag = nullptr;
    for (const UcEnt& ent : *members) {
        if (ent.kind == EntKind::Insert) {
            wallTag = wallTag ? wallTag : &ent;
            continue;
        }
        if (ent.kind != EntKind::LwPolyline && ent.kind != EntKind::Polyline)
            continue;
        const Extents box = GetExtents(ent.points);
        if (box.Width() <= kLeastDotSpan && box.Height() <= kLeastDotSpan)
            continue;
        if (auto centre = ent.GetCenterSize()) {
            centre->z = 0;
            points.Add(*centre);
        }
    }
    // Everything up to the drawing only reads, so leaving here or at a later failed read keeps the
    // wall's group in the drawing untouched.
    if (points.IsEmpty() || !wallTag)
        return false;
    // Must come before the loop over crossingDots and before crossingTagList is used for the
    // erase.
    vert.FindCrossingGroups(link);
    for (int j = 0; j < vert.crossingDots.GetCount(); ++j) {
        for (UcPoint dot : vert.crossingDots[j]) {
            // Here z is a label and not a height: the wall's own dots stay at 0, the first
            // crossing group gets 100, the third 102.
            dot.z = kCrossingDotMark + j;
            points.Add(dot);
        }
    }
    UcTagText geometry;
    if (!ReadTagTextFromCad(link, *wallTag, false, geometry))
        return false;
    cross_.SetDefaults();
    cross_.kind = static_cast<int>(WallCrossKind::CountBars);
    cross_.bar = vert.bar;
    // The line of the old tag's text is set after the defaults, which would otherwise replace it,
    // and its angle goes along with the points.
    cross_.face2 = UcCurve(geometry.textStart, geometry.textEnd);
    if (!cross_.SetCountBarsFromPoints(points, geometry.angle))
        return false;
    cross_.dbLink = 1;
    cross_.mark = vert.mark;
    cross_.storeyHeight = vert.storeyHeight;
    cross_.floor = vert.floor;
    cross_.fck = vert.fck;
    cross_.tagMark = vert.tagMark;
    cross_.shortTag = vert.shortTag;
    cross_.tagShape = vert.tagShape;
    cross_.tagMemberName = vert.tagMemberName;
    cross_.lapAdd = vert.lapAdd;
    cross_.shortBarAdjust = vert.shortBarAdjust;
    cross_.shape = vert.shape;
    cross_.cover = vert.cover;
    cross_.ResetItems();
    SendDrawingEnv(link);
    cross_.Rebuild(link, true, false);
    // The new bars are drawn before the old groups are erased, so a failed drawing leaves the wall
    // as it was.
    if (!DrawEntList(link, cross_.maker)) {
        ShowWarning(this, kProgramCaption, kDrawFailedText);
        return false;
    }
    cross_.markerHandle = UcEntId();
    EntIdList tags;
    for (const UcEnt& tag : vert.crossingTagList)
        tags.Add(tag.handle);
    tags.Add(wallTag->handle);
    // The count bars take the place of the whole groups, their dots and marker lines with their tags.
    EraseEnts(link, EntSet(tags), {.scope = EraseScope::OwningGroupsOrEntities});
    return true;
}

} // namespace kestrane
