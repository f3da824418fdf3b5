/*
 * Takes a wall from a picked tag group, collects the openings entered in it and derives the zones
 * that its bars are laid in. PickTagGroup comes first: it sets the wall and storey height that the
 * other steps measure against, and without a wall points are refused and outlines come back empty.
 * Openings are stored as distances along the wall from the start of its first face and as heights,
 * and are turned back into plan outlines when needed. The zones are worked out afresh on each
 * call, so they follow changes to the openings.
 */
#include "shop/wall/vy_shop_wall_elev.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "geometry/rounding.h"
#include "geometry/segments.h"
#include "records/link_modes.h"
#include "settings/cover_table.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "tags/tag_xdata.h"

namespace kestrane {
namespace {

const QString kCommandTitle = QStringLiteral("입면 배근도");
const QString kSelectItem = QStringLiteral("수직근 선택");
// The question and the value proposed for it, which for the sill ends in "<1000>".
const QString kProposedPrompt = QStringLiteral("%1 <%2>");
const QString kVerticalTagPrompt =
    QStringLiteral("\n>> 벽체 수직근의 태그그룹이 아닙니다. 수직근 태그그룹을 선택하십시오.");
/// A vertical-bar group that reads no wall of the member schedule, such as the plan sheet's of the wall rebar
/// window, has no elevation to draw.
const QString kScheduledTagPrompt = QStringLiteral(
    "\n>> 부재일람표의 벽체로 그린 벽체 수직근의 태그그룹이 아닙니다. 그 태그그룹을 선택하십시오.");
/// The wall cover that the horizontal bars keep from the wall's ends when no building is open.
constexpr int kDefaultEndCover = 40;
constexpr int kHighlightColor = 6;
constexpr double kHighlightWidth = 10.0;
/// An opening's point may lie this far off the face.
constexpr double kOnFaceTolerance = 1;
// Used when deciding which of two picked points lies nearer the start of the face.
constexpr double kBandTolerance = 0.1;
constexpr double kDistanceRounding = 0.05;

int BuildingEndCover()
{
    const StdSettingsDB* settings = GetCurrentSettings();
    return settings ? settings->covers[Cover::WallS2] : kDefaultEndCover;
}

bool IsOnWall(const VyWallPiece& wall, const UcPoint& p)
{
    return wall.outline.first.IsPointOnCurve(p, kOnFaceTolerance) ||
           wall.outline.second.IsPointOnCurve(p, kOnFaceTolerance);
}

bool HoldsVerticalBarTag(const UcEntPtrArray& tags)
{
    // One vertical-bar tag among the picked entities is enough.
    return std::ranges::any_of(
        tags, [](const UcEnt& tag) { return GetTagGroupCode(tag) == TagGroup::WallVertical; });
}

PointList OutlineOf(const UcDblLine& line)
{
    return line.GetDividedOutline();
}

} // namespace

// The cover is read once, at construction; settings opened or changed later do not alter it.
VyShopWallElev::VyShopWallElev() : endCover(BuildingEndCover()) {}

bool VyShopWallElev::PickTagGroup(UcCadLink& link)
{
    ShowCommandBarItem(link, kCommandTitle, kSelectItem);
    QString prompt = GetMessageText(Message::SelectTagGroup);
    // Declared outside the loop because the floor, storey height and fck of the accepted group are
    // copied from it afterwards.
    VyShopWallVert reader;
    for (;;) {
        UserSelection picked =
            PickEnt(link, prompt, {EntKind::Insert}, {.application = kTagApplication, .onlyWithXData = true});
        if (!picked) {
            CloseCommandBar(link);
            return false;
        }
        // A tag of another kind, a horizontal-bar one most often, has no vertical bars to draw; one of a wall
        // that the schedule does not hold has no elevation. Either is told, and asked again. Read without a
        // progress: nothing can cancel it.
        const bool vertical = HoldsVerticalBarTag(picked.ents);
        // The order of the tests matters: the tags are read only for a vertical-bar group, and the
        // first piece is touched only once there is one.
        if (vertical && ReadTagGroups(link, picked.ents, false) && !pieces.empty() &&
            ReadVerticalBars(pieces.front().get(), reader))
            break;
        if (vertical)
            ShowRejectedCount(link);
        // The reason for the refusal becomes the prompt of the next round, so the user sees it
        // while picking again.
        prompt = vertical ? kScheduledTagPrompt : kVerticalTagPrompt;
        // The selection that the host kept would come back at once.
        if (picked.keptCount > 0)
            FreeKeptSelection(link);
    }
    CloseCommandBar(link);
    // Points into the pieces held by this object, so it must be set again whenever they are
    // rebuilt.
    wall = pieces.front().get();
    floor = reader.floor;
    storeyHeight = reader.storeyHeight;
    fck = reader.fck;

    // Taken before the outline is drawn, since everything after this entity is erased once the
    // user has answered.
    temporaryMarker = GetLastEnt(link);
    DrawPolyline(link, OutlineOf(wall->outline), true, kHighlightColor, kHighlightWidth, kTemporaryLayer);
    const bool confirmed = WaitForEnter(link, {}, true);
    if (temporaryMarker)
        EraseEntsAfter(link, *temporaryMarker);
    return confirmed;
}

void VyShopWallElev::AddOpening(int left, int width, int bottom, int height)
{
    // Stored as edges, not sizes: left 500, width 900, bottom 1000 and height 1200 become 500,
    // 1400, 1000 and 2200.
    openings.Add({left, left + width, bottom, bottom + height});
}

bool VyShopWallElev::AddOpeningFromPoints(UcPoint a, UcPoint b, int bottom, int height)
{
    if (!wall || !IsOnWall(*wall, a) || !IsOnWall(*wall, b))
        return false;
    const UcCurve& face = wall->outline.first;
    // If b falls between the start of the face and a, the points were picked backwards. With a at
    // 2400 and b at 1500 they are swapped, giving a left of 1500 and a width of 900.
    if (IsProjectionOnSegment(b, face.start, a, kBandTolerance))
        std::swap(a, b);
    // The points may lie on either face; moving both onto the first one measures every opening
    // from the same start.
    a = face.GetClosestPoint(a, kOnFaceTolerance);
    b = face.GetClosestPoint(b, kOnFaceTolerance);
    AddOpening(GetRoundedDistance(face.start, a, kDistanceRounding),
               GetRoundedDistance(a, b, kDistanceRounding), bottom, height);
    return true;
}

std::optional<UcDblLine> VyShopWallElev::GetOpeningOutline(int index) const
{
    // With an empty list the index stays -1 and the range test below rejects it.
    if (index == -1)
        index = openings.GetCount() - 1;
    if (!wall || index < 0 || index >= openings.GetCount())
        return std::nullopt;
    const WallOpening& opening = openings[index];
    const auto part = [&](const UcCurve& face) {
        UcCurve segment;
        // Both faces are cut at the same two lengths, each counted from its own start.
        segment.start = face.GetPointAtLength(opening.left);
        segment.end = face.GetPointAtLength(opening.right);
        return segment;
    };
    UcDblLine outline;
    outline.SetFaces(part(wall->outline.first), part(wall->outline.second));
    return outline;
}

void VyShopWallElev::HighlightOpenings(UcCadLink& link, const std::vector<int>& numbers) const
{
    UcEntList list;
    list.current.layer = kTemporaryLayer;
    for (const int number : numbers) {
        // Numbers count from 1: a 0 would turn into -1, which stands for the last opening. Numbers
        // past the end are skipped.
        if (const std::optional<UcDblLine> outline = GetOpeningOutline(number - 1))
            list.AddPolyline(OutlineOf(*outline), true, kHighlightColor, kHighlightWidth);
    }
    if (!list.IsEmpty())
        DrawEntList(link, list);
}

bool VyShopWallElev::PickOpening(UcCadLink& link)
{
    const std::optional<LineSegment> points = GetTwoPoints(link);
    if (!points)
        return false;
    // The opening is added with the proposed sill and height before the user is asked, so that it
    // can be highlighted during the questions and remains if they are broken off.
    if (!AddOpeningFromPoints(points->start, points->end, kProposedSill, kProposedOpeningHeight))
        return false;
    // The opening just added is the last, so the count is its 1-based number.
    HighlightOpenings(link, {openings.GetCount()});
    const std::optional<int> sill =
        InputInt(link, kProposedPrompt.arg(GetMessageText(Message::EnterSillHeight)).arg(kProposedSill),
                 kProposedSill, number_rules::kNotNegative);
    if (!sill)
        return true;
    const std::optional<int> height = InputInt(
        link, kProposedPrompt.arg(GetMessageText(Message::EnterOpeningHeight)).arg(kProposedOpeningHeight),
        kProposedOpeningHeight, number_rules::kLength);
    if (!height)
        return true;
    // Both answers are stored together: stopping at the height also drops a sill already typed. A
    // sill of 900 and a height of 1200 give a top of 2100.
    WallOpening& added = openings[openings.GetCount() - 1];
    added.bottom = *sill;
    added.top = *sill + *height;
    return true;
}

double VyShopWallElev::GetWallLength() const
{
    return wall ? wall->outline.GetLength() : 0;
}

double VyShopWallElev::GetClearHeight() const
{
    // A storey of 3000 with a top zone of 200 leaves 2800; without a wall the full storey height
    // is returned.
    return storeyHeight - (wall ? wall->topZone : 0);
}

std::vector<ElevationZone> VyShopWallElev::GetVerticalZones() const
{
    // Without a wall the length passed on is 0.
    return LayVerticalZones(GetWallLength(), GetClearHeight(), openings);
}

std::vector<ElevationZone> VyShopWallElev::GetHorizontalZones() const
{
    return LayHorizontalZones(GetWallLength(), GetClearHeight(), openings);
}

} // namespace kestrane
