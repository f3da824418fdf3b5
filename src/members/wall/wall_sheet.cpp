/*
 * Draws the walls of a page into the host drawing frame by frame, and offers the menu choice that
 * decides which kinds are drawn. DrawWallSheet leads: CollectSheetWalls narrows the page to the
 * walls to draw and gathers their extents, the scale follows from those, the user places the
 * sheet, PrepareSheetArea reads the plan, and DrawSheetCell fills one frame at a time. The page
 * carries the shared state: its maker holds a frame's entities until they are sent, and its
 * extents stay in member coordinates, which lie basePoint away from drawing coordinates.
 * WallSheetIndex stores positions in the page's takenPoints, so it is built after that list is
 * emptied.
 */
#include "members/wall/wall_sheet.h"

#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/read_requests.h"
#include "drafting/title_sheet.h"
#include "geometry/crossings.h"
#include "geometry/extents.h"
#include "geometry/polygon.h"
#include "members/wall/count_bar_marks.h"
#include "members/wall/rb_wall.h"
#include "model/member_link.h"
#include "model/pour_area.h"
#include "platform/prompts.h"
#include "rebar/rebar.h"
#include "records/link_modes.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/option_keys.h"
#include "shop/member/shop_draw_page.h"
#include "shop/wall/changed_tags.h"
#include "shop/wall/vy_shop_spot.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "shop/wall/vy_shop_wcross.h"
#include "shop/wall/wall_shop_settings.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

namespace kestrane {

namespace {

const QString kProgressTitle = QStringLiteral("벽 배근도");
constexpr double kClipTolerance = 10;
constexpr double kClipStep = -1000;
constexpr double kClosedTolerance = 0.1;
// The usable part of the frame in paper millimetres: 841 - 80 - 60 leaves 701 across, and below
// 594 - 40 leaves 554 down. DrawWallSheet divides the extents by these to find the scale.
constexpr double kDrawableWidth = kWallFrameWidth - 80 - 2 * 30;
constexpr double kDrawableHeight = kWallFrameHeight - 2 * 20;
constexpr double kSideMargin = 30;
constexpr double kTopMargin = 20;
constexpr double kUnclippedGrowth = 1.35;
constexpr double kTextHeightsAround = 4;
constexpr int kTopLeft = 7;
constexpr int kNumberPages = 1;
constexpr int kPumpMs = 100;
constexpr int kSentPumpMs = 200;
/// The text height of the page's maker is that of this layer code.
constexpr EntClass kTextLayer = EntClass::DimensionLine;
constexpr double kMarkCell = 10;
constexpr double kTableTextHeights = 2;
const QString kMenuTitle = QStringLiteral("=== Kestrane =====");

void Pump(int ms)
{
    // The time is an upper limit, not a wait: the call returns early once no events are left.
    // Event handlers run in the middle of the drawing work here, so page state that was changed
    // for a moment has to be put back before pumping.
    QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
}

RbWall* AsWall(RbObject* object)
{
    // Null for an object of another class and for a null pointer, so callers need one test for
    // both.
    return dynamic_cast<RbWall*>(object);
}

const PointList* GetClipRegion(const ShopDrawPage& page)
{
    // An open outline counts as no region at all. The pointer returned leads into the page's pour
    // area and holds only as long as that area stays in place.
    if (!page.pourArea || !IsClosedPolyline(page.pourArea->outline.points, kClosedTolerance))
        return nullptr;
    return &page.pourArea->outline.points;
}

/// The wall's plan outline, its faces clipped by the region where they cross it.
Extents GetSheetExtents(RbWall& wall, const PointList* region, bool crosses)
{
    Extents box;
    bool first = true;
    for (const UcCurve* face : {&wall.wallLines.first, &wall.wallLines.second}) {
        const PointList points = face->ToOffsetPoints();
        std::vector<PointList> parts;
        if (crosses && region)
            parts = ClipPolylineByPolygon(*region, points);
        else
            parts.push_back(points);
        for (const PointList& part : parts)
            for (const UcPoint& p : part) {
                // The first point replaces the box instead of widening it; otherwise the default
                // corners would stretch it.
                if (first)
                    box = Extents{p, p};
                else
                    UpdateExtents(box, p);
                first = false;
            }
    }
    return box;
}

} // namespace

// The index of a page's walls.

std::size_t WallSheetIndex::CellHash::operator()(const std::pair<long long, long long>& c) const noexcept
{
    // Two cells with the same hash cost only time, since the map still compares the pairs
    // themselves.
    return std::hash<long long>()(c.first * 73856093LL ^ c.second * 19349663LL);
}

WallSheetIndex::WallSheetIndex(ShopDrawPage& page) : page_(page)
{
    for (RbObject* object : page.rebarObjects) {
        RbWall* wall = AsWall(object);
        if (!wall)
            continue;
        // A member can be picked by several walls, so the pickers are kept in a multimap. Holders
        // are kept in a plain map, where emplace leaves an entry alone: the first wall of the page
        // that lists a member stays its holder.
        for (const MemberId& id : wall->pickedWalls)
            pickers_.emplace(id, wall);
        for (const MemberId& id : wall->GetMemberIds())
            holders_.emplace(id, wall);
    }
    for (int i = 0; i < page.takenPoints.GetCount(); ++i)
        marks_.emplace(CellOf(page.takenPoints[i]), i);
}

bool WallSheetIndex::IsPickedByOther(const RbWall& wall) const
{
    for (const MemberId& id : wall.GetMemberIds()) {
        const auto [from, to] = pickers_.equal_range(id);
        // The wall's own picks are passed over; only an entry of a different wall counts.
        if (std::any_of(from, to, [&](const auto& entry) { return entry.second != &wall; }))
            return true;
    }
    return false;
}

RbWall* WallSheetIndex::FindHolder(const MemberId& id) const
{
    const auto found = holders_.find(id);
    return found == holders_.end() ? nullptr : found->second;
}

WallSheetIndex::Cell WallSheetIndex::CellOf(const UcPoint& p) const
{
    // Floor keeps the cells equally wide across zero: x = 3 falls in cell 0 and x = -3 in cell -1,
    // where a plain cast would put both in cell 0.
    return {static_cast<long long>(std::floor(p.x / kMarkCell)),
            static_cast<long long>(std::floor(p.y / kMarkCell))};
}

bool WallSheetIndex::IsMarkTaken(const UcPoint& p, double tolerance) const
{
    const Cell c = CellOf(p);
    // The reach is rounded up so that no mark within the tolerance is missed: 25 over cells of 10
    // gives 3, so seven by seven cells are searched. A tolerance of 0 searches the point's own
    // cell only.
    const long long reach = static_cast<long long>(std::ceil(tolerance / kMarkCell));
    for (long long dx = -reach; dx <= reach; ++dx)
        for (long long dy = -reach; dy <= reach; ++dy) {
            const auto [from, to] = marks_.equal_range({c.first + dx, c.second + dy});
            for (auto it = from; it != to; ++it) {
                const UcPoint& taken = page_.takenPoints[it->second];
                // The cells only narrow the search; the true distance decides, a mark exactly at
                // the tolerance included. Points with a z other than 0 are passed over, which is
                // why AddMark stores z as 0.
                if (taken.z == 0 && std::hypot(taken.x - p.x, taken.y - p.y) <= tolerance)
                    return true;
            }
        }
    return false;
}

void WallSheetIndex::AddMark(const UcPoint& p)
{
    page_.takenPoints.Add({p.x, p.y, 0});
    // The list and the grid must grow together: the grid stores the position of the point just
    // added. Removing or reordering takenPoints while the index lives would make these positions
    // point at other marks.
    marks_.emplace(CellOf(p), page_.takenPoints.GetCount() - 1);
}

int GetWallTagKey(const ShopDrawPage& page)
{
    // Index 3 gives key 3, and index 258 gives 2.
    return page.pourAreaIndex == -1 ? WallTagPlacement::kNoPourArea : page.pourAreaIndex & 0xff;
}

void LoadWallTagOptions(ShopDrawPage& page, const RbWall& wall)
{
    page.SetTagDefaults();
    page.pageOption = 1;
    // The list is chosen by the last digit of the sub-kind, so 1 and 11 read the same saved
    // places.
    const WallTagPlacementList places = wall.GetSavedTagPlaces(page.drawingSubKind % 10, GetWallTagKey(page));
    if (places.IsEmpty())
        return;
    const WallTagPlacement& first = places[0];
    page.tagMemberName = first.tagMemberName;
    page.tagMark = first.tagMark;
    page.tagShape = first.tagShape;
    page.shortTag = first.shortTag;
    page.fitOption = first.fitOption;
    page.lineWidthStep = first.lineWidthStep;
}

WallDrawingMenu GetWallDrawingMenu(const ShopDrawPage& page)
{
    using namespace drawing_kind;
    const std::span<RbObject* const> objects(page.rebarObjects.begin(), page.rebarObjects.end());
    // Texts and ids are matched by position, so each text added below needs its id at the same
    // place.
    WallDrawingMenu menu{{kMenuTitle}, {0}};
    if (AnyWallIsSpecial(objects) != 0) {
        menu.items << QStringLiteral("평면 배근도") << QStringLiteral("입면 배근도");
        menu.ids << kPlan << kElevation;
        return menu;
    }
    menu.items << QStringLiteral("수평근 배근도") << QStringLiteral("수직근 배근도")
               << QStringLiteral("상부 Dowel 배근도");
    // Horizontal bars are disabled on the foundation floor, and dowels unless some wall has a
    // dowel zone; the vertical bars stay enabled.
    menu.ids << (page.floorNo == kFoundationFloor ? -kHorizontalBars : kHorizontalBars)
             << kColumnOrVerticalBars << (AnyWallHasDowelZone(objects) ? kTopDowels : -kTopDowels);
    return menu;
}

bool ApplyWallDrawingChoice(ShopDrawPage& page, int chosen)
{
    using namespace drawing_kind;
    // Cleared before the switch, so a refused choice leaves no kind from an earlier one. The
    // negative id of a disabled item matches no case and ends in the default.
    page.drawingKinds = 0;
    switch (chosen) {
    case kHorizontalBars:
    case kColumnOrVerticalBars:
    case kTopDowels:
        page.drawingKinds = chosen;
        page.drawingSubKind = chosen == kHorizontalBars ? wall_sheet_kind::kHorizontal
                              : chosen == kTopDowels    ? wall_sheet_kind::kDowels
                                                        : wall_sheet_kind::kVertical;
        return true;
    case kPlan:
    // These two leave drawingSubKind as it was.
    case kElevation:
        page.drawingKinds = chosen;
        return true;
    default:
        return false;
    }
}

bool CollectSheetWalls(ShopDrawPage& page, std::vector<int>& groups, int& maxFck)
{
    const PointList* region = GetClipRegion(page);
    UcArrayTemplate<RbObject*> kept;
    std::set<int> listed;
    bool first = true;
    for (RbObject* object : page.rebarObjects) {
        RbWall* wall = AsWall(object);
        if (!wall)
            continue;
        // The path is needed for the location test that follows, so it is built here for a wall
        // that has none yet.
        if (wall->wallPath.IsEmpty())
            wall->RebuildGeometry();
        // With 0 the wall is left out, with 1 its faces are clipped by the region for the extents,
        // and with another result they count in full.
        const int r = page.LocatePolyline(wall->wallPath, kClipTolerance, kClipStep);
        if (r == 0)
            continue;
        // Walls with openings are drawn here like the others: no page draws them apart.
        kept.Add(wall);
        maxFck = std::max(maxFck, wall->GetFck());
        // The set sorts the groups and drops repeats: walls of groups 3, 1, 3 give the columns 1,
        // 3.
        listed.insert(wall->group);
        const Extents box = GetSheetExtents(*wall, region, r == 1);
        page.AddExtents({box.min.x, box.min.y, 0}, {box.max.x, box.max.y, 0}, first);
        first = false;
    }
    // With nothing kept, the page's objects and extents are still untouched.
    if (kept.IsEmpty())
        return false;
    if (region) {
        // The whole region belongs to the sheet area, even where no wall reaches its edge.
        const Extents box = GetExtents(*region);
        page.AddExtents({box.min.x, box.min.y, 0}, {box.max.x, box.max.y, 0}, false);
    }
    // From here on the page holds only the kept walls, so the later loops, the index and the
    // progress count see the same set.
    page.rebarObjects = kept;
    groups.assign(listed.begin(), listed.end());
    return true;
}

bool PrepareSheetArea(UcCadLink& link, ShopDrawPage& page, const UcPoint& basePoint, UcEntList& background)
{
    const QString except =
        kEtcLayer + u'\n' + GetDrawingEnvironment().GetEntLayerName(EntClass::MemberBars, MemberKind::Wall);
    // The area is looked for in the drawing, where the members stand at the base point.
    const PourArea* clip = page.pourArea;
    PourArea moved;
    if (clip) {
        // The shift is made on a copy, leaving the caller's area as it is. With the base point at
        // (1000, 0), a corner at (200, 0) is looked for at (1200, 0).
        moved = *clip;
        for (UcPoint& p : moved.outline.points)
            p = p + basePoint;
        page.pourArea = &moved;
    }
    const UcPoint low = page.extentsMin;
    const UcPoint high = page.extentsMax;
    page.extentsMin = low + basePoint;
    page.extentsMax = high + basePoint;
    UcEntList read;
    const bool grouped = page.GroupDrawing(link, read, except);
    // Put back before the result is tested, so both ways out restore the page. The copy dies with
    // this function, and DrawSheetCell needs the extents in member coordinates.
    page.pourArea = clip;
    page.extentsMin = low;
    page.extentsMax = high;
    if (!grouped)
        return false;
    Pump(kPumpMs);
    // The members and the temporary marks are no part of the plan, and count-bar dots are drawn again.
    std::unordered_set<const UcEnt*> dropped;
    // Entities are only noted here and deleted in one go below, so the pointers and the list
    // handed to the tests stay valid. The set takes an entity once even if several tests name it.
    for (const UcEnt& ent : read)
        if (IsMemberOrTemporaryMark(read, ent))
            dropped.insert(&ent);
    for (RbObject* object : page.rebarObjects)
        if (const RbWall* wall = AsWall(object))
            for (const QoObject* member : wall->GetMembers())
                if (const auto* qoWall = dynamic_cast<const QoWall*>(member))
                    for (const UcEnt* dot : FindDotsAtCountBars(*qoWall, read))
                        dropped.insert(dot);
    std::vector<UcEnt*> gone;
    for (UcEnt& ent : read)
        if (dropped.contains(&ent))
            gone.push_back(&ent);
    read.DeleteEntities(gone);
    // Assigned only on success; on failure the caller's list keeps what it had.
    background = std::move(read);
    return true;
}

void AddGroupBarTables(ShopDrawPage& page, int group, const UcPoint& at)
{
    std::vector<UcRebar> widthItems;
    std::vector<UcRebar> supportItems;
    for (RbObject* object : page.rebarObjects)
        if (RbWall* wall = AsWall(object); wall && wall->group == group)
            wall->AddAddedBarItems(widthItems, supportItems);
    // A group without added bars gets no table.
    if (widthItems.empty() && supportItems.empty())
        return;
    const double h = page.GetTextHeight();
    // The sorts are stable, so bars of equal diameter keep the order of the walls. Width bars come
    // before supports, each sorted apart: 13, 10 and then 16, 10 give 10, 13, 10, 16.
    std::ranges::stable_sort(widthItems, {}, [](const UcRebar& bar) { return bar.barSize.diameter; });
    std::ranges::stable_sort(supportItems, {}, [](const UcRebar& bar) { return bar.barSize.diameter; });
    UcPoint where{at.x + kTableTextHeights * h, at.y - page.sheet.sheetHeight, 0};
    std::vector<UcRebar> all = widthItems;
    all.insert(all.end(), supportItems.begin(), supportItems.end());
    page.AddBarLegend(all, where);
}

namespace {

/// The records of the groups whose tags the horizontal and vertical bar objects do not colour themselves:
/// the end, crossing, counted and extension groups and the outline face bars of the vertical bars, and
/// the dowels.
QStringList ChangeCheckedKeys(int kind)
{
    if (kind == wall_sheet_kind::kVertical)
        return {kWallCrossKey, kWallVBarKey};
    if (kind == wall_sheet_kind::kDowels)
        return {kSpotBarKey};
    return {};
}

/// With the floor changes marked, the drawn tags of the cell's changed bars take the change colour.
void ColorChangedGroupTags(UcCadLink& link, const ShopDrawPage& page, int kind, UcEntId marker)
{
    const int colour = GetWallOption(WallOption::WallChangeMarkColor);
    // Needs both a positive colour and the page's request to mark floor changes.
    if (colour <= 0 || page.startNumber != kMarkFloorChanges)
        return;
    const std::optional<EntIdList> drawn = GetEntsAfter(link, marker);
    if (!drawn)
        return;
    for (const QString& key : ChangeCheckedKeys(kind))
        ColorChangedTags(link, *drawn, key, colour);
}

} // namespace

SheetCellOutcome DrawSheetCell(UcCadLink& link, ShopDrawPage& page, int kind, int group, const UcPoint& at,
                               const WallSheetCells& cells)
{
    page.Reset();
    // Copied before any wall is drawn, so that DedupCrossingTags can tell marks of earlier frames
    // from those this frame adds.
    const PointList earlier = page.takenPoints;
    // The last entity before the frame: whatever comes after it is erased if the frame is given
    // up.
    const std::optional<UcEntId> before = GetLastEnt(link);
    if (!page.DrawA1Sheet(link, at, sheet_kind::kWall, cells.maxFck, page.fitFactor, kNumberPages)) {
        if (before)
            EraseEntsAfter(link, *before, {.purge = true});
        return SheetCellOutcome::NoTitleSheet;
    }
    Pump(kPumpMs);
    for (RbObject* object : page.rebarObjects) {
        RbWall* wall = AsWall(object);
        if (!wall || wall->group != group)
            continue;
        // Where this wall's entities begin in the maker, which already holds those of the group's
        // earlier walls. If they made 40, the saved places are applied from position 40.
        const int c = page.maker.GetCount();
        // Has to come before DrawRebar, because the switches are shared by the page and would
        // otherwise still be those of the wall before.
        LoadWallTagOptions(page, *wall);
        wall->DrawRebar(page, kind, cells.index);
        wall->ApplySavedTagPlaces(page.maker, c, kind, GetWallTagKey(page));
        if (cells.progress && !cells.progress->Step()) {
            // The bars are not sent yet, so clearing the maker is enough for them; only the title
            // sheet has to be erased from the drawing.
            page.maker.Clear();
            if (before)
                EraseEntsAfter(link, *before, {.purge = true});
            return SheetCellOutcome::Stopped;
        }
    }
    if (kind == wall_sheet_kind::kVertical)
        DedupCrossingTags(page, earlier);
    const UcPoint centre = GetFirstCellCentre(page.sheet, at);
    const UcPoint middle{(page.extentsMin.x + page.extentsMax.x) / 2,
                         (page.extentsMin.y + page.extentsMax.y) / 2, 0};
    // Brings the middle of the extents to the centre of the frame: from (5000, 2000) to (30000,
    // 10000) is a move by (25000, 8000).
    page.maker.Move(centre - middle);
    Pump(kPumpMs);
    // Done after the move, because the tables are placed from `at`, which is already a drawing
    // position.
    if (kind == wall_sheet_kind::kHorizontal)
        AddGroupBarTables(page, group, at);
    if (cells.background && !cells.background->IsEmpty()) {
        // The plan goes beneath the bars.
        UcEntList plan = *cells.background;
        // The plan was read in drawing coordinates, so its middle lies basePoint further on. With
        // a base point of (1000, 0) the move above becomes (24000, 8000), and plan and bars meet
        // at the same centre. A copy is moved because the later frames need the plan where it was
        // read.
        plan.Move(centre - (middle + cells.basePoint));
        plan.Append(page.maker);
        page.maker.Append(plan);
    }
    const std::optional<UcEntId> marker = DrawEntList(link, page.maker);
    Pump(kSentPumpMs);
    if (marker) {
        // Takes away this frame's temporary marks, among them the crossings DedupCrossingTags set
        // aside, before the tags are coloured.
        EraseEntsAfter(link, *marker, {.layers = kTemporaryLayer});
        ColorChangedGroupTags(link, page, kind, *marker);
    }
    page.maker.Clear();
    return SheetCellOutcome::Drawn;
}

bool DrawWallSheet(UcCadLink& link, ShopDrawPage& page, const UcPoint& basePoint)
{
    std::vector<int> groups;
    int maxFck = 0;
    // Every frame stands in a title sheet: without its template none is begun, and the user is told once.
    if (!CollectSheetWalls(page, groups, maxFck) || !CheckTitleSheetTemplate(link))
        return false;
    page.Reset();
    const double h = page.maker.GetTextHeight();
    const double dx = page.extentsMax.x - page.extentsMin.x;
    const double dy = page.extentsMax.y - page.extentsMin.y;
    const bool clipped = GetClipRegion(page) != nullptr;
    // Without a clip region room is added around the walls for what is drawn beside them. With dx
    // = 10000 and h = 250, (13500 + 1000) / 701 gives about 20.7; clipped, the same dx gives about
    // 14.3.
    const double fx =
        clipped ? dx / kDrawableWidth : (kUnclippedGrowth * dx + kTextHeightsAround * h) / kDrawableWidth;
    const double fy =
        clipped ? dy / kDrawableHeight : (kUnclippedGrowth * dy + kTextHeightsAround * h) / kDrawableHeight;
    // The larger factor wins, so that the drawing fits in both directions.
    page.fitFactor = std::max(fx, fy);
    page.sheet = ScaleSheetGrid(GetA1SheetGrid(1, 1, 1), page.fitFactor);
    const PointReply placed = DragBox(link, page.sheet.sheetWidth, page.sheet.sheetHeight, kTopLeft);
    // Nothing has been drawn yet, so giving up the placement needs no undoing.
    if (!placed.point)
        return false;
    page.origin = *placed.point;
    // Taken before the first frame, so that a failed title sheet can undo the whole sheet and not
    // just its own frame.
    const std::optional<UcEntId> start = GetLastEnt(link);
    SendDrawingEnv(link);
    Pump(kPumpMs);
    UcEntList background;
    // The result is not needed: without a plan the background stays empty, and DrawSheetCell then
    // draws the bars alone.
    PrepareSheetArea(link, page, basePoint, background);
    Pump(kPumpMs);
    std::vector<int> kinds;
    if (page.IsDrawingSelected(drawing_kind::kHorizontalBars))
        kinds.push_back(wall_sheet_kind::kHorizontal);
    if (page.IsDrawingSelected(drawing_kind::kColumnOrVerticalBars))
        kinds.push_back(wall_sheet_kind::kVertical);
    if (page.IsDrawingSelected(drawing_kind::kTopDowels))
        kinds.push_back(wall_sheet_kind::kDowels);
    // Emptied before the index is built, since the index stores positions in this list. The marks
    // then gather over all frames of the sheet.
    page.takenPoints.RemoveAll();
    page.pageOption = 1;
    WallSheetIndex index(page);
    const int walls = static_cast<int>(
        std::ranges::count_if(page.rebarObjects, [](RbObject* object) { return AsWall(object) != nullptr; }));
    // Each wall belongs to one group and is drawn once for each kind, so 12 walls and 2 kinds make
    // 24 steps, however many groups there are.
    const std::unique_ptr<Progress> progress =
        CurrentPrompts().BeginProgress(kProgressTitle, walls * static_cast<int>(kinds.size()));
    const WallSheetCells cells{.background = &background,
                               .basePoint = basePoint,
                               .maxFck = maxFck,
                               .index = &index,
                               .progress = progress.get()};
    const double gap = kWallFrameGap * page.sheet.sheetWidth;
    UcPoint at = page.origin;
    for (const int kind : kinds) {
        for (const int group : groups) {
            const SheetCellOutcome outcome = DrawSheetCell(link, page, kind, group, at, cells);
            // A frame without its title sheet is no frame: the drawing goes back to what it was.
            if (outcome == SheetCellOutcome::NoTitleSheet && start)
                EraseEntsAfter(link, *start, {.purge = true});
            // A stop also ends the sheet, but the frames finished before it stay in the drawing.
            if (outcome != SheetCellOutcome::Drawn) {
                page.Reset();
                return false;
            }
            // With a width of 20000 the gap is 1000, so the frames of a row start at 0, 21000 and
            // 42000 from the origin.
            at.x += page.sheet.sheetWidth + gap;
        }
        // The next kind starts again at the left edge, one frame height and one gap lower.
        at = {page.origin.x, at.y - page.sheet.sheetHeight - gap, 0};
    }
    Pump(kPumpMs);
    page.Reset();
    return true;
}

} // namespace kestrane
