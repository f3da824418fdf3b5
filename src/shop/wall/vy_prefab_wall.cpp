// The prefabricated wall's lists, the readers of its pieces' drawings and the queries on them.
#include "shop/wall/vy_prefab_wall.h"

#include "geometry/extents.h"
#include "geometry/polygon.h"
#include "geometry/polyline.h"
#include "rebar/rebar.h"
#include "shop/wall/vy_shop_wall_horz.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "shop/wall/vy_shop_wcross.h"

#include <algorithm>

namespace kestrane {
namespace {

/// The division of a piece's outline when points are tested against it: its vertices, and arcs finely.
constexpr double kDividedOutlineSpacing = -1000;
/// How far from a wall's face a crossing's row of bars may stand.
constexpr double kCrossingRowReach = 2;

// A point on the border counts as contained, since only a clear Outside is refused.
bool ContainsPoint(PointSpan outline, const UcPoint& p, double tolerance)
{
    return TestPointInPolygon(p, outline, tolerance) != PointLocation::Outside;
}

} // namespace

VyPrefabWall::VyPrefabWall() = default;

VyPrefabWall::~VyPrefabWall()
{
    ClearPieces();
}

// The modules are left alone although they point at pieces by raw pointer, so no module's `piece`
// may be followed after this.
void VyPrefabWall::ClearPieces()
{
    while (!pieces.empty())
        pieces.pop_back();
    InvalidatePieceIndex();
}

// Matches by address and destroys the module, so the caller's pointer is dead once this returns
// true. A module that is not in the list changes nothing.
bool VyPrefabWall::DeleteModule(const VyPrefabModule* module)
{
    const auto found = std::ranges::find_if(modules, [module](const auto& m) { return m.get() == module; });
    if (found == modules.end())
        return false;
    if (indexingModules_) {
        // The id is the slot in `moduleById_`. The slot is set to null and not erased, because
        // erasing it would shift the ids of the modules filed after it.
        const auto id = std::ranges::find(moduleById_, module);
        if (id != moduleById_.end()) {
            moduleIndex_.Remove(static_cast<int>(id - moduleById_.begin()));
            *id = nullptr;
        }
    }
    modules.erase(found);
    return true;
}

// Starts from an empty index, so ids run from 0 in list order. While the index is on, a module
// that is not filed in it cannot be found by FindModulesNear.
void VyPrefabWall::StartModuleIndex()
{
    indexingModules_ = true;
    moduleIndex_ = DynamicBoxIndex();
    moduleById_.clear();
    for (const auto& module : modules) {
        moduleIndex_.Set(static_cast<int>(moduleById_.size()), GetExtents(module->faces.GetOutlinePoints()));
        moduleById_.push_back(module.get());
    }
}

// From here FindModulesNear answers with the whole list again.
void VyPrefabWall::StopModuleIndex()
{
    indexingModules_ = false;
    moduleIndex_ = DynamicBoxIndex();
    moduleById_.clear();
}

// Gives candidates only: every module without the index, those with overlapping boxes with it. The
// caller must still test the real outline, as FindModuleAt does.
std::vector<VyPrefabModule*> VyPrefabWall::FindModulesNear(const Extents& box, double tolerance) const
{
    std::vector<VyPrefabModule*> out;
    if (!indexingModules_) {
        for (const auto& module : modules)
            out.push_back(module.get());
        return out;
    }
    for (const int id : moduleIndex_.FindOverlapping(box, tolerance)) {
        // A null slot belongs to a deleted module.
        if (VyPrefabModule* module = moduleById_[static_cast<std::size_t>(id)])
            out.push_back(module);
    }
    return out;
}

int VyPrefabWall::IndexOfModule(const VyPrefabModule* module) const
{
    for (std::size_t i = 0; i < modules.size(); ++i) {
        if (modules[i].get() == module)
            return static_cast<int>(i);
    }
    return -1;
}

void VyPrefabWall::AddGroupMarker(int list, const UcEnt& marker, TagRecord& group)
{
    UcEntPtrArray& owned = markers_[static_cast<std::size_t>(list)];
    owned.Add(marker);
    // Points at the element held in `markers_`, not at the caller's `marker`, so the tag does not
    // depend on how long the caller's entity lives.
    group.tag = &owned[owned.GetCount() - 1];
}

// Takes the first Insert entity of each group as its marker. A group without one adds nothing, so
// the result can be shorter than the group lists and must not be matched to them by index.
UcArrayTemplate<UcEntId> VyPrefabWall::CollectMarkerHandles(int which) const
{
    UcArrayTemplate<UcEntId> out;
    for (int list = 0; list < 2; ++list) {
        if (which != -1 && which != list)
            continue;
        for (const auto& group : lineGroups[static_cast<std::size_t>(list)]) {
            for (const UcEnt& ent : group->ents) {
                if (ent.kind == EntKind::Insert) {
                    out.Add(ent.handle);
                    break;
                }
            }
        }
    }
    return out;
}

bool VyPrefabWall::ReadVerticalBars(const VyWallPiece* piece, VyShopWallVert& reader) const
{
    if (!piece || !piece->group || !piece->group->tag)
        return false;
    const bool read = reader.ReadFromGroup(piece->group->tag, piece->group);
    // Set after the read, so that the wall's scale holds whatever the read has left there.
    reader.scale = scale;
    return read;
}

bool VyPrefabWall::ReadHorizontalBars(const VyWallPiece* piece, VyShopWallHorz& reader) const
{
    if (!piece || !piece->group || !piece->group->tag)
        return false;
    return reader.ReadFromTag(piece->group->tag, piece->group);
}

bool VyPrefabWall::ReadCrossingBars(const VyWallPiece* piece, VyShopWCross& reader) const
{
    if (!piece || !piece->group || !piece->group->tag)
        return false;
    return reader.ReadFromGroup(piece->group->tag, piece->group);
}

// Needed whenever a piece is replaced or its outline changes while the number of pieces stays the
// same, because GetPieceIndex notices by itself only a changed count.
void VyPrefabWall::InvalidatePieceIndex() const
{
    pieceIndex_.reset();
    pieceOutlines_.clear();
}

// Built on first use and kept. The id of a box is the piece's position in both `pieces` and
// `pieceOutlines_`, so the lookups can use one id for either list.
const DynamicBoxIndex& VyPrefabWall::GetPieceIndex() const
{
    if (!pieceIndex_ || pieceOutlines_.size() != pieces.size()) {
        pieceOutlines_.clear();
        // Filed in cells of their own size: the walls of a plan often share their span in one direction,
        // which a tree packed by the boxes' centres cannot tell apart.
        pieceIndex_ = std::make_unique<DynamicBoxIndex>();
        for (const auto& piece : pieces) {
            pieceOutlines_.push_back(piece->outline.GetDividedOutline(kDividedOutlineSpacing));
            pieceIndex_->Set(static_cast<int>(pieceOutlines_.size()) - 1, GetExtents(pieceOutlines_.back()));
        }
    }
    return *pieceIndex_;
}

// The box search is only a coarse filter; the piece's middle point then decides. `out` is not
// cleared, so with two entries already in it and three found the answer is 5.
int VyPrefabWall::CollectCrossingPieces(PointSpan outline, std::vector<VyWallPiece*>& out) const
{
    const DynamicBoxIndex& index = GetPieceIndex();
    for (const int i : index.FindOverlapping(GetExtents(outline), 1)) {
        VyWallPiece* piece = pieces[static_cast<std::size_t>(i)].get();
        if (piece->IsCrossing() && ContainsPoint(outline, piece->outline.GetMidPoint(), 0.1))
            out.push_back(piece);
    }
    return static_cast<int>(out.size());
}

std::vector<FaceCrossing> VyPrefabWall::ReadFaceCrossings(const UcDblLine& wall) const
{
    std::vector<VyWallPiece*> pieces;
    CollectCrossingPieces(wall.GetDividedOutline(kDividedOutlineSpacing), pieces);
    std::vector<FaceCrossing> crossings;
    for (VyWallPiece* piece : pieces) {
        FaceCrossing crossing{.piece = piece, .bars = std::make_unique<VyShopWCross>()};
        // A crossing whose bars do not read is dropped, whereas one with no row at the face stays
        // in the list with row -1.
        if (!ReadCrossingBars(piece, *crossing.bars))
            continue;
        UcRebar item;
        crossing.bars->FillRebar(item, 1, 0);
        crossing.barLength = item.GetSegment(1);
        // The crossing's middle is brought onto the wall's first face, and the row whose curve
        // passes within 2 mm of that foot is the one standing there.
        const UcPoint foot = wall.first.GetClosestPoint(piece->outline.GetMidPoint(), 1);
        crossing.row = piece->FindRowOfPoint(foot, kCrossingRowReach);
        crossings.push_back(std::move(crossing));
    }
    return crossings;
}

void VyPrefabWall::AddCrossingRowLines(QoEntMake& maker, const FaceCrossing& crossing, const UcDblLine& wall,
                                       const UcPoint& foot)
{
    if (crossing.row < 0)
        return;
    for (const UcPoint& p : crossing.piece->GetRowBarPoints(crossing.row)) {
        // The distance from the start of the first face in plan becomes x in the elevation. A bar
        // 600 from the start, with `foot` at (1000, 0) and a bar length of 450, gives a line from
        // (1600, 0) to (1600, 450).
        const double x = GetDistance(wall.first.start, p);
        maker.AddLine(foot + UcPoint(x, 0), foot + UcPoint(x, crossing.barLength));
    }
}

// Where modules touch or overlap within the tolerance, the first candidate that contains the point
// wins.
VyPrefabModule* VyPrefabWall::FindModuleAt(const UcPoint& p, double tolerance) const
{
    for (VyPrefabModule* module : FindModulesNear(Extents{p, p}, tolerance)) {
        if (ContainsPoint(module->faces.GetDividedOutline(kDividedOutlineSpacing), p, tolerance))
            return module;
    }
    return nullptr;
}

// Goes through the full list and does not use the module index. `except` lets a module's own point
// be tested against the others; null tests against all of them.
bool VyPrefabWall::IsInsideModule(const UcPoint& p, const VyPrefabModule* except) const
{
    for (const auto& module : modules) {
        if (module.get() != except &&
            ContainsPoint(module->faces.GetDividedOutline(kDividedOutlineSpacing), p, 1))
            return true;
    }
    return false;
}

VyWallPiece* VyPrefabWall::FindPieceAt(bool crossing, const UcPoint& p, double tolerance) const
{
    const DynamicBoxIndex& index = GetPieceIndex();
    for (const int i : index.FindOverlapping(Extents{p, p}, tolerance)) {
        VyWallPiece* piece = pieces[static_cast<std::size_t>(i)].get();
        // The cached outline has the same division as the one its box was made from, so it need
        // not be divided again for each query.
        if (piece->IsCrossing() == crossing &&
            ContainsPoint(pieceOutlines_[static_cast<std::size_t>(i)], p, tolerance))
            return piece;
    }
    return nullptr;
}

bool VyPrefabWall::GetPiecesExtents(UcPoint& min, UcPoint& max) const
{
    Extents box;
    for (const auto& piece : pieces) {
        // The bulges are passed along so that an arc's extents count, not just its end points.
        const BulgePolyline outline = piece->outline.GetOutline();
        const Extents own = GetPolylineExtents(outline.points, outline.bulges);
        UpdateExtents(box, own.min);
        UpdateExtents(box, own.max);
    }
    // Without any extents `min` and `max` keep the caller's values.
    if (box.IsEmpty())
        return false;
    min = box.min;
    max = box.max;
    return true;
}

// Tests a square around the label, not its circle: with a radius of 150 and a tolerance of 10, a
// point 155 right and 155 up still hits. A radius of zero means the label is not drawn yet, and
// such a module is passed over.
VyPrefabModule* VyPrefabWall::FindModuleByLabel(const UcPoint& p, double tolerance) const
{
    for (const auto& module : modules) {
        const UcPoint& c = module->labelCircle;
        const double reach = c.z + tolerance;
        if (c.z > 0 && std::abs(p.x - c.x) <= reach && std::abs(p.y - c.y) <= reach)
            return module.get();
    }
    return nullptr;
}

// Gives 0 for an empty list as well as for one without numbers.
int VyPrefabWall::GetMaxModuleNumber() const
{
    int largest = 0;
    for (const auto& module : modules)
        largest = std::max(largest, module->number);
    return largest;
}

// For numbers 3, 0, 0, mode 3 gives 3, 4, 5 and mode -1 gives 1, 2, 3. Existing numbers are not
// checked for duplicates, so a positive mode should be at least the largest number in use. Mode 0
// clears, so it cannot be used to number the rest from 1.
void VyPrefabWall::NumberModules(int mode)
{
    int next = mode == -1 ? 1 : mode + 1;
    for (const auto& module : modules) {
        if (mode == 0)
            module->number = 0;
        else if (mode == -1 || module->number == 0)
            module->number = next++;
    }
}

void VyPrefabWall::SortModulesByNumber()
{
    // Modules without a number come first, and equal numbers keep their list order. Positions
    // taken earlier from IndexOfModule no longer hold afterwards.
    std::ranges::stable_sort(modules, {}, [](const auto& m) { return m->number; });
}

const UcCurve& GetLabelledFace(const VyPrefabModule& module)
{
    return module.side == 1 ? module.faces.second : module.faces.first;
}

UcDblLine GetModuleDrawnFaces(const VyPrefabModule& module)
{
    // Works on a copy, so the module keeps its faces at the full wall outline. Without a piece
    // there are no covers, and the faces are returned as they are.
    UcDblLine faces = module.faces;
    if (module.piece)
        faces.OffsetFaces(-module.piece->faceCover1, -module.piece->faceCover2);
    return faces;
}

} // namespace kestrane
