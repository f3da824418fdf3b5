/*
 * Hatches, numbers and names girders on a plan, and puts member-list drawings beside a sheet.
 * Marks are first collected as records in an entity maker; DrawRebarNumbers and
 * InsertPendingMemberDrawings then send theirs to the drawing through the link. DrawRebarNumbers
 * extends its girders by GetLinkedGirders and calls DrawGirderKeyMark for each, which takes the
 * point the hatch answers with and shifts it clear of number circles already in the page's maker.
 * The order of records matters: a hatch and its outline must come directly before the number that
 * takes them into its group.
 */
#include "members/girder/girder_plan_marks.h"

#include "base/messages.h"
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/ent_set.h"
#include "cadlink/point_input.h"
#include "cadlink/view_requests.h"
#include "drafting/label_spacing.h"
#include "geometry/dbl_line.h"
#include "geometry/plane.h"
#include "geometry/polygon.h"
#include "geometry/polygon_booleans.h"
#include "geometry/tolerances.h"
#include "members/girder/girder_chain.h"
#include "members/girder/member_drawing_insert.h"
#include "members/girder/rb_girder.h"
#include "model/object_edit_state.h"
#include "model/pour_area.h"
#include "schedule/girder_type.h"
#include "shop/member/shop_draw_page.h"
#include "tags/tag_xdata.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// How far inside an end of the girder it is tested for lying in another member.
constexpr double kEndProbe = 100;
constexpr double kRegionTolerance = tolerance::kJoin;
constexpr double kClosedTolerance = tolerance::kDrawing;
const QString kKeyHatchPattern = u"ANSI37"_s;
constexpr double kSmallestPlanHatchScale = 1000;
constexpr double kNumberGapSizes = 2;
constexpr double kNameOffsetHeights = 1.05;
constexpr int kNameColor = 7;
constexpr int kNumberPrompt = 68;
const QString kNumberBarTitle = u"[보 배근도]"_s;
const QStringList kNumberBarItems{u"1. 배근번호 작도"_s, u"2. 배근번호 삭제"_s};
const QStringList kNumberKeywords{u"1."_s, u"2."_s};
constexpr int kDrawNumbers = 1;
constexpr int kDeleteNumbers = 2;
/// The last hatch and its outline join the number's group.
constexpr int kHatchEntsBeforeNumber = 2;
/// Member drawings kept apart from the sheets stand this far over them, at their own height.
constexpr double kApartRise = 5500;
/// In circle radii: the room left between two girders' numbers on a plan.
constexpr double kNumberGap = 0.25;

UcPoint Middle(const UcPoint& a, const UcPoint& b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
}

// A negative distance gives a point behind `from`, on the side away from `towards`.
UcPoint Along(const UcPoint& from, const UcPoint& towards, double distance)
{
    return GetPointTowards(towards, from, distance);
}

/// The last group of the maker starts `earlier` records sooner.
void WidenLastGroup(QoEntMake& maker, int earlier)
{
    std::vector<UcEntGroup> groups = maker.GetGroups();
    if (groups.empty())
        return;
    // A group that starts at record 6 starts at 4 when widened by 2; the start does not go below
    // 0.
    groups.back().first = std::max(0, groups.back().first - earlier);
    maker.SetGroups(std::move(groups));
}

/// Lengthens an end that stands inside one member, a column say, over the support there.
void ReachOverSupports(UcDblLineArray& lines, const RbGirder& girder)
{
    if (lines.IsEmpty())
        return;
    UcDblLine& first = lines[0];
    if (first.HasStraightFaces()) {
        const UcCurve face = first.GetSide(DblLineSide::First);
        const UcCurve other = first.GetSide(DblLineSide::Second);
        // Tested 100 in from the middle of the end, since a point on the end itself would lie on
        // the member's boundary.
        const UcPoint probe = Along(Middle(face.start, other.start), face.end, kEndProbe);
        if (IsInsideOneRegion(probe, kRegionTolerance))
            first.ExtendFaces(girder.spans.GetEndLength(0), 0);
    }
    // With a single member this is the same line as the first; the call above lengthened only its
    // start, so both ends can still be treated separately.
    UcDblLine& last = lines[lines.GetCount() - 1];
    if (last.HasStraightFaces()) {
        const UcCurve face = last.GetSide(DblLineSide::First);
        const UcCurve other = last.GetSide(DblLineSide::Second);
        const UcPoint probe = Along(Middle(face.end, other.end), face.start, kEndProbe);
        if (IsInsideOneRegion(probe, kRegionTolerance))
            last.ExtendFaces(0, girder.spans.GetEndLength(kLastSpan));
    }
}

/// The centre line of the girder's first member, from its start.
LineSegment GetFirstCentreLine(const UcDblLine& first)
{
    const UcCurve face = first.GetSide(DblLineSide::First);
    const UcCurve other = first.GetSide(DblLineSide::Second);
    return {Middle(face.start, other.start), Middle(face.end, other.end)};
}

/// Where the girders' numbers already on the page stand.
std::vector<UcPoint> FindNumberCircles(const QoEntMake& maker)
{
    std::vector<UcPoint> centres;
    for (const UcEnt& ent : maker) {
        // Only circles tagged as shop numbers count; other circles on the page do not push a
        // number away.
        const std::optional<CircleInfo> circle =
            ent.kind == EntKind::Circle && ent.HasXData(kTagApplication, kShopNumberKey) ? ReadCircle(ent)
                                                                                          : std::nullopt;
        if (circle)
            centres.push_back(circle->center);
    }
    return centres;
}

/// Girders that start at one support put their numbers close together before it: a number that would
/// cover one drawn before moves on back along its girder's line until it stands clear.
UcPoint MoveNumberClear(const ShopDrawPage& page, const RbGirder& girder, const UcPoint& at)
{
    const UcDblLineArray lines = GetChainDblLines(girder.GetGirders());
    if (lines.IsEmpty())
        return at;
    const LineSegment centre = GetFirstCentreLine(lines[0]);
    const double length = GetDistance(centre.start, centre.end);
    // Without a length there is no direction to move in, and the division below would fail.
    if (length <= 0)
        return at;
    const UcPoint back = (centre.start - centre.end) / length;
    // Centres stay 2.5 times the product of scale, text size and circle factor apart: 500 for a
    // product of 200.
    const double apart = 2 * page.scale * page.numberTextSize * kBarNumberCircleFactor * (1 + kNumberGap);
    // Sees only what the maker holds so far, so the girders drawn first keep their places and
    // later ones give way.
    return MoveClearOfMarks(at, back, apart, FindNumberCircles(page.maker));
}

double ReadingAngle(const UcPoint& a, const UcPoint& b)
{
    // The result of atan2 lies between -180 and 180 degrees: 135 becomes 315, which reads like
    // -45, and -120 becomes 60. The half degree of play treats nearly vertical lines alike: 90.3
    // stays and -89.7 becomes 90.3, so both read upwards.
    double degrees = std::atan2(b.y - a.y, b.x - a.x) * 180 / std::numbers::pi;
    // Text that would read upside down turns round.
    if (degrees > 90.5 || degrees <= -89.5)
        degrees += 180;
    return degrees;
}

} // namespace

bool IsInsideOneRegion(const UcPoint& p, double tolerance)
{
    const MemberList* region = GetEditState().currentMembers;
    // Without a list there is nothing to test against, so ends reach over their supports.
    if (!region)
        return true;
    int inside = 0;
    for (const QoObject* member : *region)
        inside += member && member->ContainsPoint(p, tolerance) ? 1 : 0;
    // A point in the overlap of two members fails as much as one outside them all; null entries
    // are not counted.
    return inside == 1;
}

UcPoint DrawGirderKeyHatch(ShopDrawPage& page, const RbGirder& girder, std::optional<double> planScale)
{
    const QoGirderPtrArray members = girder.GetGirders();
    UcDblLineArray lines = GetChainDblLines(members);
    if (lines.IsEmpty())
        return {};
    // Taken before the ends are lengthened, so that the number's place is measured from the
    // member's own start and not from the far side of the support.
    const LineSegment centre = GetFirstCentreLine(lines[0]);
    ReachOverSupports(lines, girder);
    const PointList outline = lines.GetOutline();
    std::vector<PointList> pieces;
    // An outline that is not closed cannot clip, and the girder is then hatched whole. Clipping
    // may cut the girder into several pieces, each with its own hatch and outline.
    if (page.pourArea && IsClosedPolyline(page.pourArea->outline.points, kClosedTolerance))
        pieces = IntersectPolygons(outline, page.pourArea->outline.points);
    else
        pieces.push_back(outline);
    page.maker.SetLayer(EntClass::DimensionLine);
    // A positive adjustOption overrides both other scales. Without it a plan scale of 200 gives
    // 1000 and one of 1500 stays, while without a plan scale the page's own scale and frame factor
    // decide.
    double hatchScale = page.adjustOption > 0 ? page.adjustOption : page.scale * page.frameFactor;
    if (planScale && page.adjustOption <= 0)
        hatchScale = std::max(*planScale, kSmallestPlanHatchScale);
    for (const PointList& piece : pieces) {
        // Hatch first, outline second, one pair for each piece: DrawGirderKeyMark counts back over
        // these two records.
        page.maker.AddHatch(piece, kKeyHatchPattern, hatchScale, 0, page.spliceOption);
        page.maker.AddPolyline(piece, true, page.spliceOption);
    }
    // The negative distance leads away from the member: text size 3 at scale 50 puts the number
    // 300 before the start.
    return Along(centre.start, centre.end, -kNumberGapSizes * page.numberTextSize * page.scale);
}

void DrawGirderKeyMark(ShopDrawPage& page, const RbGirder& girder, int number, std::optional<double> planScale)
{
    // The hatch is drawn while this argument is evaluated, so its records are in the maker before
    // the number's.
    UcPoint at = MoveNumberClear(page, girder, DrawGirderKeyHatch(page, girder, planScale));
    page.AddBarNumber(at, number, kBarNumberCircleFactor, 1);
    // Has to follow AddBarNumber directly, while the number's group is still the last one.
    WidenLastGroup(page.maker, kHatchEntsBeforeNumber);
}

std::vector<const RbGirder*> GetLinkedGirders(const RbGirder& girder)
{
    // Starting with the girder itself keeps it from being added again if its own list names it.
    // Only its direct entries are followed, not the lists of its twins.
    std::vector<const RbGirder*> linked{&girder};
    for (const RbObject* object : girder.identical) {
        // The cast gives null for null entries and for objects other than girders, and both are
        // passed over.
        const auto* twin = dynamic_cast<const RbGirder*>(object);
        if (twin && std::ranges::find(linked, twin) == linked.end())
            linked.push_back(twin);
    }
    return linked;
}

void RbGirder::DrawMemberNames(bool withSize, QoEntMake& maker) const
{
    maker.SetLayer(EntClass::CenterLine, 0, 0);
    maker.current.color = kNameColor;
    const double a = maker.GetTextHeight();
    for (const QoGirder* member : GetGirders()) {
        const MbGirderType* type = member ? member->FindMemberType() : nullptr;
        const UcDblLine* faces = member ? member->GetDblLine() : nullptr;
        // A member without a type or faces gets no name, even when the size is not asked for.
        if (!type || !faces)
            continue;
        const QString text = withSize ? u"%1 (%2)"_s.arg(member->GetName(), type->GetSizeText()) : member->GetName();
        const UcCurve second = faces->GetSide(DblLineSide::Second);
        const UcCurve first = faces->GetSide(DblLineSide::First);
        const double length = second.GetLength();
        // The two points lie one text height either side of the face's middle and give the text
        // its direction, on a curved face as well.
        UcPoint p = second.GetPointAtLength(length / 2 - a);
        UcPoint q = second.GetPointAtLength(length / 2 + a);
        // Directed so that the member lies on its right; the name then goes to its left, outside.
        if (GetPointSide(p, q, first.GetMidPoint()) != LineSide::Right)
            std::swap(p, q);
        // The text is centred on the moved segment: at height 300 it stands 315 off the face,
        // which leaves about 165 between them. The swap above settles the side, and ReadingAngle
        // afterwards turns the text upright without moving it.
        const LineSegment moved = OffsetSegment(p, q, kNameOffsetHeights * a);
        maker.AddText(text, Middle(moved.start, moved.end), a / maker.scale, kMiddleCenter,
                      ReadingAngle(moved.start, moved.end));
    }
}

bool DrawRebarNumbers(UcCadLink& link, std::span<const NumberedGirder> girders, ShopDrawPage& page)
{
    ShowCommandBar(link, kNumberBarTitle, kNumberBarItems, kDrawNumbers);
    while (true) {
        // Either keyword leads back to this prompt; only a picked point or a reply with neither
        // ends the loop.
        const PointReply reply =
            GetPointKeywords(link, {.prompt = GetMessageText(kNumberPrompt + kPromptFormOffset)}, kNumberKeywords);
        if (reply.keyword == kDeleteNumbers) {
            // The bar is closed while numbers are deleted and shown again for the next choice.
            CloseCommandBar(link);
            ShopDrawPage::DeleteShopNumbers(link);
            ShowCommandBar(link, kNumberBarTitle, kNumberBarItems, kDrawNumbers);
            continue;
        }
        if (reply.keyword == kDrawNumbers) {
            ShowCommandBar(link, kNumberBarTitle, kNumberBarItems, kDrawNumbers);
            continue;
        }
        CloseCommandBar(link);
        // The bar is already closed here, so cancelling leaves none behind.
        if (!reply.point)
            return false;
        page.Reset();
        // Shared by all girders of the call: one that is linked to two numbered girders is drawn
        // once, under the number that comes first.
        std::set<const RbGirder*> marked;
        for (const auto& [girder, number] : girders)
            for (const RbGirder* linked : GetLinkedGirders(*girder))
                if (marked.insert(linked).second)
                    DrawGirderKeyMark(page, *linked, number);
        // Moved only when all marks are in, because MoveNumberClear compares places in the
        // girders' own coordinates. The picked point is where their origin comes to lie.
        page.maker.Move(*reply.point);
        const bool drawn = DrawEntListWithEnv(link, page.maker).has_value();
        page.maker.Clear();
        WaitForEnter(link);
        return drawn;
    }
}

void InsertPendingMemberDrawings(UcCadLink& link, ShopDrawPage& page, const UcPoint& sheetPoint,
                                  const SheetGrid& frame, double growth)
{
    // The list is emptied before the option is looked at, so objects do not pile up while member
    // drawings are switched off.
    const UcArrayTemplate<RbObject*> pending = std::exchange(page.pendingObjects, {});
    if (page.lineWidthStep == kNoMemberDrawings)
        return;
    double height = std::trunc(kMemberDrawingHeight * growth);
    UcPoint at{sheetPoint.x + frame.sideMargin, sheetPoint.y - frame.topMargin, 0};
    // Set apart, the drawings ignore the growth and the frame's margins and are placed from the
    // sheet point alone.
    if (page.lineWidthStep == kMemberDrawingsApart) {
        height = kMemberDrawingHeight;
        at = {sheetPoint.x, sheetPoint.y + kApartRise, 0};
    }
    QoEntMake drawings;
    QStringList paths;
    // The call without a member places the title drawing and comes before those of the members.
    InsertMemberDrawing(link, nullptr, drawings, at, height, paths);
    // What follows the sheet marker shifts by the change in height. If the usual height were 1000,
    // a growth of 1.5 would give 1500 and a shift of -500. Drawings set apart have the usual
    // height and cause no shift.
    if (height != kMemberDrawingHeight && !page.sheetMarker.IsNone())
        MoveEnts(link, EntSet::After(page.sheetMarker), {0, kMemberDrawingHeight - height, 0});
    // One set for all pending girders, so members that share a name get a single drawing, even
    // across girders.
    std::set<QString> names;
    for (const RbObject* object : pending)
        if (const auto* girder = dynamic_cast<const RbGirder*>(object))
            for (const QoGirder* member : girder->GetGirders())
                if (member && names.insert(member->GetName()).second)
                    InsertMemberDrawing(link, member, drawings, at, height, paths);
    if (!drawings.IsEmpty())
        DrawEntList(link, drawings);
}

} // namespace kestrane
