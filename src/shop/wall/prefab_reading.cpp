// The prefabricated wall read from the drawing: the picked vertical-bar groups and the crossing groups
// around them become wall pieces with the positions of their bars.
#include "base/floor_code.h"
#include "base/messages.h"
#include "base/name_text.h"
#include "cadlink/cad_link.h"
#include "cadlink/pick_requests.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "geometry/bar_count.h"
#include "geometry/plane.h"
#include "geometry/point_sets.h"
#include "geometry/rounding.h"
#include "schedule/wall_type.h"
#include "settings/cover_table.h"
#include "settings/std_settings_db.h"
#include "shop/wall/vy_prefab_wall.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "shop/wall/vy_shop_wcross.h"
#include "shop/wall/wall_shop_settings.h"
#include "tags/tag_xdata.h"

#include <algorithm>
#include <cmath>

namespace kestrane {
namespace {

const QString kCommandTitle = QStringLiteral("선조립 제작도");
const QString kSelectItem = QStringLiteral("수직근 선택");
const QString kRejectedMessage = QStringLiteral("%d개의 부재가 제외되었습니다.");

/// Groups found through their tag; count-bar groups found through their polyline are not pieces.
constexpr int kTagFoundGroup = 1;
/// The progress advances once every this many groups.
constexpr int kProgressStride = 3;
/// Without an entry, the horizontal spacing that the covers are measured in.
constexpr int kDefaultHorizontalSpacing = 200;
/// A bar dot whose distance from face 1 differs by more than this from the first dot's lies on face 2.
constexpr double kFaceSwitchDistance = 10;
/// Crossing bar dots farther than this from a row are not its bars.
constexpr double kRowReach = 50;
constexpr double kPositionRounding = 0.05;
// Tight tolerance for dots the reader has just drawn itself; those taken from the drawing's own
// groups get the wider one below.
constexpr double kSymbolTolerance = 1e-6;
constexpr double kCrossingSymbolTolerance = 0.1;

/// A bar's dot is a polyline of two arcs that ends where it starts; its point lies between its first two
/// vertices.
std::optional<UcPoint> GetBarSymbolPoint(const UcEnt& ent, double tolerance)
{
    if (!IsPolylineKind(ent.kind) || ent.points.GetCount() != 3)
        return std::nullopt;
    const UcPoint& first = ent.points[0];
    const UcPoint& third = ent.points[2];
    // Only x and y must close. A difference in height does not rule a dot out, and the height is
    // dropped from the result as well.
    if (std::abs(first.x - third.x) > tolerance || std::abs(first.y - third.y) > tolerance)
        return std::nullopt;
    // The two arcs are taken as halves of a circle, so the middle of the first two vertices is its
    // centre: (0, 0) and (20, 0) give (10, 0).
    UcPoint middle = GetMidPoint(first, ent.points[1]);
    middle.z = 0;
    return middle;
}

int ToPosition(double length)
{
    return RoundToInt(length, kPositionRounding);
}

/// One step of the reading progress, every third group; false when the user cancelled. Without a progress
/// nothing is stepped and nothing cancels.
bool StepReading(PrefabProgress* progress, std::size_t index)
{
    // Steps at indices 0, 3, 6 and so on, by three at a time. Seven groups therefore advance the
    // progress by 9, slightly past their number.
    if (!progress || index % kProgressStride != 0)
        return true;
    return progress->Step(kProgressStride);
}

// Two option values mean a whole or half spacing; other values are the cover itself. The half is
// an integer division, so a spacing of 125 gives 62.
int ResolveCover(int option, int spacing)
{
    if (option == kOneSpacing)
        return spacing;
    if (option == kHalfSpacing)
        return spacing / 2;
    return option;
}

} // namespace

// A second diameter of 0 means there is none, and one equal to the first changes nothing, so both
// count as uniform.
bool IsUniformWallRebar(const MbWallRebar& entry)
{
    const bool vertAlt = entry.vertInnerDia2 == 0 || entry.vertInnerDia2 == entry.vertInnerDia;
    const bool horzAlt = entry.horzInnerDia2 == 0 || entry.horzInnerDia2 == entry.horzInnerDia;
    return entry.IsVertUniform() && vertAlt && entry.IsHorzUniform() && horzAlt;
}

// A given count wins over the spacing. Otherwise the levels are counted over the clear height,
// with the inner spacing for the first face, the outer one for the second, and 200 where the entry
// has none.
int CountHorizontalLevels(const MbWallRebar& entry, bool firstFace, int clearHeight)
{
    if (entry.horzCount > 0)
        return entry.horzCount;
    const int spacing = firstFace ? entry.horzInnerSpacing : entry.horzOuterSpacing;
    return GetBarCountBetween(clearHeight, spacing > 0 ? spacing : kDefaultHorizontalSpacing, true, true);
}

// Modules are built only after a successful reading. The command bar is closed before the pick is
// checked, so it also goes away when the user cancels, and the rejected count is shown whether or
// not the building succeeded.
bool VyPrefabWall::SelectAndBuild(UcCadLink& link)
{
    if (!link.CheckLink())
        return false;
    ShowCommandBarItem(link, kCommandTitle, kSelectItem);
    UserSelection picked = SelectEnts(link, GetMessageText(Message::SelectTagGroup), {EntKind::Insert},
                                      {.application = kTagApplication, .onlyWithXData = true});
    CloseCommandBar(link);
    if (!picked)
        return false;
    const bool built = ReadTagGroups(link, picked.ents, true) && BuildModules();
    ShowRejectedCount(link);
    return built;
}

void VyPrefabWall::ShowRejectedCount(UcCadLink& link) const
{
    if (rejectedCount != 0)
        MessageBox(link, FormatText(kRejectedMessage, rejectedCount), MessageIcon::Warning);
}

// Moves the picked groups into this wall, turns them into pieces and then adds the crossings
// around them. It succeeds if at least one wall piece was made and the user did not cancel;
// crossings alone are not enough.
bool VyPrefabWall::ReadTagGroups(UcCadLink& link, UcEntList& selection, bool withProgress)
{
    // Without a progress the reading steps below do nothing and cannot cancel.
    PrefabProgress* open = withProgress ? progress : nullptr;
    VyShopWallVert reader;
    if (!reader.ReadSelection(link, selection, false))
        return false;
    std::vector<UcEntList> neighbours;
    UcArrayTemplate<UcEntId> handles;
    UcArrayTemplate<int> kinds;
    std::vector<UcEntList> otherWalls;
    reader.FindNeighbourGroups(link, neighbours, handles, kinds, otherWalls);
    const BoxIndex nearby = IndexCrossingGroups(neighbours);

    VyShopLineDataArray& walls = lineGroups[0];
    // Earlier groups may already stand in the list, so the reading starts at the first one added
    // now.
    const std::size_t firstNew = walls.size();
    for (std::size_t i = 0; i < reader.groups.size(); ++i) {
        // Each record gets its own place on the heap, because pieces keep pointers to it while the
        // list grows.
        walls.push_back(std::make_unique<TagRecord>(std::move(reader.groups[i])));
        AddGroupMarker(0, reader.selectedMarkers[static_cast<int>(i)], *walls.back());
    }
    reader.groups.clear();
    reader.selectedMarkers.RemoveAll();

    // One unit for each new wall group and each neighbour, and two for the steps BuildModules
    // makes at the end.
    if (open)
        open->Begin(static_cast<int>(walls.size() - firstNew + neighbours.size()) + 2);
    ClearPieces();
    int count = 0;
    for (std::size_t i = firstNew; i < walls.size(); ++i) {
        TagRecord* group = walls[i].get();
        // One reader serves all groups in turn, so a piece must take what it needs before the next
        // group is read. Groups without a building in the schedule, or whose schedule data does
        // not load, give no piece.
        if (reader.ReadFromGroup(group->tag, group) && reader.scheduleBuildingId != 0 &&
            reader.LoadFromSchedule(true) != 0) {
            CollectCrossingGroups(reader, neighbours, handles, kinds, &nearby);
            if (AddVerticalBarPiece(reader, group))
                ++count;
        }
        if (!StepReading(open, i - firstNew)) {
            // A count of 0 stands for cancelling as well as for finding nothing; it skips the
            // crossings and leads to the common failure exit.
            count = 0;
            break;
        }
    }
    if (count > 0) {
        // The reader still holds the values of the last group it read, and these are taken for the
        // whole wall.
        storeyHeight = reader.storeyHeight;
        fck = reader.fck;
    }
    // The crossings come after the walls because their heights depend on the floor, which the
    // walls set. A crossing that cannot be read is passed over without affecting the result.
    for (std::size_t i = 0; count > 0 && i < neighbours.size(); ++i) {
        if (kinds[static_cast<int>(i)] == kTagFoundGroup)
            AddCrossingBarPiece(neighbours[i]);
        if (!StepReading(open, i))
            count = 0;
    }
    // On success the progress stays open, as BuildModules goes on stepping it and ends it. On
    // failure it must be ended here.
    if (count > 0)
        return true;
    if (open)
        open->End();
    return false;
}

// Makes a piece from its two faces, or returns null if the wall does not belong. A wall not linked
// to the schedule skips these checks and gets neither a type nor an entry.
std::unique_ptr<VyWallPiece> VyPrefabWall::MakeReadPiece(bool linked, int pieceFloor,
                                                         const std::function<const MbWallType*()>& findType,
                                                         TagRecord* group, WallPieceKind kind,
                                                         const UcCurve& face1, const UcCurve& face2)
{
    const MbWallType* type = nullptr;
    const MbWallRebar* entry = nullptr;
    if (linked) {
        if (pieceFloor == kFoundationFloor)
            return nullptr;
        type = findType();
        if (!type)
            return nullptr;
        // A floor of 0 means that none is set yet, so the first wall with a type sets it. With
        // walls on floors 3, 3 and 4, the wall takes floor 3 and the last one is left out.
        if (floor == 0)
            floor = pieceFloor;
        else if (pieceFloor != floor)
            return nullptr;
        entry = type->FindRebarForFloor(pieceFloor, true);
        if (!entry)
            return nullptr;
        // Of the reasons for leaving a wall out, this one alone is counted for the message to the
        // user.
        if (!IsUniformWallRebar(*entry)) {
            ++rejectedCount;
            return nullptr;
        }
    }
    auto piece = std::make_unique<VyWallPiece>();
    piece->group = group;
    piece->memberType = type;
    piece->wallBars = entry;
    piece->kind = kind;
    piece->outline.SetFaces(face1, face2);
    piece->outline.Normalize();
    // Must come after the entry and the floor are set, since the covers depend on the entry's
    // spacing and the top zone on the floor.
    SetPieceHeights(*piece);
    return piece;
}

// Gets the bar positions by letting the reader draw its bars and finding the dots in the result,
// so the pieces agree with what the reader draws.
bool VyPrefabWall::AddVerticalBarPiece(VyShopWallVert& reader, TagRecord* group)
{
    std::unique_ptr<VyWallPiece> piece = MakeReadPiece(
        reader.scheduleBuildingId != 0, reader.floor, [&reader] { return reader.GetMemberType(); }, group,
        WallPieceKind::Vertical, reader.face1, reader.face2);
    if (!piece)
        return false;

    reader.scale = scale;
    // The maker is emptied first, so that dots of the previous group are not taken for this one's.
    reader.maker.Clear();
    reader.MakeDrawing(0);
    const UcCurve& face = piece->outline.first;
    std::optional<double> reference;
    bool onSecondFace = false;
    for (const UcEnt& ent : reader.maker) {
        const std::optional<UcPoint> symbol = GetBarSymbolPoint(ent, kSymbolTolerance);
        if (!symbol)
            continue;
        // Dots of both faces are projected onto face 1, so positions on face 2 are measured from
        // the same start.
        const UcPoint foot = face.GetClosestPoint(*symbol, 1);
        const double distance = GetDistance(*symbol, foot);
        // The first distance other than 0 becomes the reference; dots before it count for face 1.
        if (!reference && distance != 0)
            reference = distance;
        // The switch to face 2 is final, which relies on the dots of face 1 being drawn first.
        // With a first dot 40 from face 1, one at 45 stays there, while one at 160 differs by 120
        // and starts face 2.
        if (reference && std::abs(distance - *reference) > kFaceSwitchDistance)
            onSecondFace = true;
        piece->barPositions[onSecondFace ? 1 : 0].Add(ToPosition(face.GetDistanceAlong(foot)));
    }
    pieces.push_back(std::move(piece));
    return true;
}

// Turns a neighbour group into a crossing piece, with its dots shared out among the four sides.
// Returns false, adding nothing, when the marker is missing, there are fewer than two dots, or the
// group cannot be read.
bool VyPrefabWall::AddCrossingBarPiece(const UcEntList& groupEnts)
{
    const UcEnt* marker = nullptr;
    std::vector<const UcEnt*> circles;
    PointList symbols;
    for (const UcEnt& ent : groupEnts) {
        if (ent.kind == EntKind::Insert)
            marker = &ent;
        else if (ent.kind == EntKind::Circle)
            circles.push_back(&ent);
        else if (const auto symbol = GetBarSymbolPoint(ent, kCrossingSymbolTolerance))
            symbols.Add(*symbol);
    }
    if (!marker || symbols.GetCount() < 2)
        return false;

    VyShopWCross reader;
    // The record gets copies of the circles and the marker, so it does not depend on the neighbour
    // list, which ends with the reading.
    auto group = std::make_unique<TagRecord>();
    for (const UcEnt* circle : circles)
        group->ents.Add(*circle);
    group->ents.Add(*marker);
    if (ReadShopBarPath(group->ents, *group, !VyShopWCross::HasBarCount(*marker)) == TagGroup::None)
        return false;
    // The marker is looked up anew in the record after the bar path has been read, because the
    // pointer kept from here on must lead into the record's own entities.
    UcEnt* ownMarker = &group->ents[group->ents.GetCount() - 1];
    for (UcEnt& ent : group->ents) {
        if (ent.kind == EntKind::Insert)
            ownMarker = &ent;
    }
    if (!reader.ReadFromGroup(ownMarker, group.get()))
        return false;

    auto piece = std::make_unique<VyWallPiece>();
    piece->kind = WallPieceKind::Crossing;
    // For end bars the outline is spanned between the sides the reader gives for them, not between
    // its faces.
    if (reader.IsEndBars()) {
        UcCurve atB;
        UcCurve atA;
        reader.GetEndOutlineSides(atB, atA);
        piece->outline.SetFaces(atB, atA);
    } else {
        piece->outline.SetFaces(reader.face1, reader.face2);
    }
    piece->outline.Normalize();
    SetPieceHeights(*piece);
    // The rows are filled independently, so a corner dot within 50 of a face and of an end row is
    // a bar of both. GetJointPoints can then find it from either side.
    for (int row = 0; row < kPieceRowCount; ++row) {
        const UcCurve curve = piece->GetRowCurve(row);
        PointList feet;
        for (const UcPoint& p : symbols) {
            const UcPoint foot = curve.GetClosestPoint(p, 1);
            if (GetDistance(p, foot) <= kRowReach)
                feet.Add(foot);
        }
        // The dots come in the order of the drawing; sorting from the row's start makes the
        // positions ascend.
        SortPointsByDistance(feet, curve.start);
        for (const UcPoint& foot : feet)
            piece->barPositions[static_cast<std::size_t>(row)].Add(ToPosition(curve.GetDistanceAlong(foot)));
    }
    group->tag = ownMarker;
    // The piece borrows the record, and lineGroups[1] owns it. The plain pointer has to be taken
    // before the record is moved there.
    piece->group = group.get();
    lineGroups[1].push_back(std::move(group));
    pieces.push_back(std::move(piece));
    return true;
}

// Reads the piece's entry and the wall's floor, so both must be set before the call. Covers given
// in spacings use the inner horizontal spacing, or 200 without one.
void VyPrefabWall::SetPieceHeights(VyWallPiece& piece) const
{
    const int spacing = piece.wallBars && piece.wallBars->horzInnerSpacing > 0
                            ? piece.wallBars->horzInnerSpacing
                            : kDefaultHorizontalSpacing;
    const StdSettingsDB& settings = GetWallShopSettings();
    piece.bottomCover = ResolveCover(settings.Get(WallOption::WallHorzBarBottomClearance), spacing);
    piece.topCover = ResolveCover(settings.Get(WallOption::WallHorzBarTopClearance), spacing);
    const int above = GetFloorAbove(floor);
    // The deeper of beam and slab on the floor above sets the top zone: a beam of 600 over a slab
    // of 200 gives 600.
    piece.topZone = std::max(settings.GetBeamDepth(above), settings.GetSlabThickness(above));
    piece.faceCover1 = piece.faceCover2 = settings.covers[Cover::WallS1];
}

} // namespace kestrane
