// The elevation set up from the wall engine's drawing of one wall: the shop drawing's tag groups read
// into pieces, which take the engine's own schedule data.
#include "base/floor_code.h"
#include "records/ent_list.h"
#include "schedule/wall_type.h"
#include "shop/wall/vy_shop_wall_elev.h"
#include "shop/wall/vy_shop_wall_horz.h"
#include "shop/wall/vy_shop_wall_vert.h"
#include "shop/wall/vy_shop_wcross.h"
#include "shop/wall/wall_vert_edits.h"
#include "tags/tag_xdata.h"

namespace kestrane {
namespace {

/// The entities of the group that holds `ent`, copied.
UcEntList CopyGroupOf(const UcEntList& ents, const UcEnt& ent)
{
    // An entity that belongs to no group gives an empty list.
    UcEntList copy;
    if (const UcEntGroup* group = ents.GetGroupRecordOf(ent)) {
        for (const UcEnt* member : ents.CollectRange(group->first, group->last))
            copy.Add(*member);
        copy.AddGroup(0);
    }
    return copy;
}

// Takes off a single leading star, so "*W1" is looked up as "W1"; a star elsewhere in the mark
// stays.
QString WithoutHiddenMark(const QString& mark)
{
    return mark.startsWith(u'*') ? mark.mid(1) : mark;
}

} // namespace

// When no piece can be made, `pieces` is left as it was; the caller detects this by comparing its
// size.
bool VyShopWallElev::AddHorizontalBarPiece(VyShopWallHorz& reader, TagRecord* group)
{
    std::unique_ptr<VyWallPiece> piece = MakeReadPiece(
        reader.dbBuildingId != VyShopWallHorz::kNotLinked, reader.floor,
        [&] { return FindWallTypeOnFloor(WithoutHiddenMark(reader.wallName), reader.floor); }, group,
        WallPieceKind::Horizontal, reader.face1, reader.face2);
    if (!piece)
        return false;
    pieces.push_back(std::move(piece));
    return true;
}

bool VyShopWallElev::SetupFromWallRebar(const WallElevationSource& source)
{
    balconyMode = source.IsBalcony();
    endWalls = source.endWalls;
    if (!source.shopEnts)
        return false;
    UcEntList& ents = *source.shopEnts;
    // Completes the piece just added, if there is one: `before` is the number of pieces ahead of
    // the attempt, so an equal size means the tag gave nothing and its group is dropped.
    const auto adopt = [&](TagRecord& group, const UcEnt& tag, std::size_t before) {
        if (pieces.size() == before)
            return false;
        sourceMarkers_.Add(tag);
        group.tag = &sourceMarkers_[sourceMarkers_.GetCount() - 1];
        VyWallPiece& piece = *pieces.back();
        piece.memberType = source.memberType;
        piece.wallBars = source.wallBars;
        // Only the address is kept, so `source` has to stay alive for as long as the pieces use
        // it.
        piece.source = &source;
        SetPieceHeights(piece);
        // The first piece adopted stands for the wall: Build takes its outline, covers and top
        // zone from it. The pieces are held by pointer, so this address survives the growth of the
        // vector.
        if (!wall)
            wall = &piece;
        return true;
    };
    for (const UcEnt* tag : ents.CollectByType(EntKind::Insert)) {
        const std::size_t before = pieces.size();
        if (IsWallVBarTagGroup(tag)) {
            VyShopWallVert reader;
            if (!reader.AddGroupOfEntity(ents, *tag) || reader.groups.empty())
                continue;
            // The record is moved to the heap before the piece is made, since the piece is handed
            // its address. Passing the owner on to lineGroups later does not change that address.
            auto group = std::make_unique<TagRecord>(std::move(reader.groups.front()));
            reader.groups.clear();
            AddVerticalBarPiece(reader, group.get());
            if (adopt(*group, *tag, before))
                lineGroups[0].push_back(std::move(group));
        } else if (GetTagGroupCode(*tag) == TagGroup::WallHorizontal) {
            VyShopWallHorz reader;
            if (!reader.AddToSelection(ents, *tag) || reader.selPaths.empty())
                continue;
            auto group = std::make_unique<TagRecord>(std::move(reader.selPaths.front()));
            reader.selPaths.clear();
            AddHorizontalBarPiece(reader, group.get());
            if (adopt(*group, *tag, before))
                lineGroups[0].push_back(std::move(group));
        } else if (VyShopWCross::IsWallCrossTagGroup(tag) || VyShopWCross::HasBarCount(*tag)) {
            // Crossing bars do not go through `adopt` and so cannot become the wall. A drawing
            // that holds nothing but crossing tags ends in the false return below.
            AddCrossingBarPiece(CopyGroupOf(ents, *tag));
        }
    }
    if (!wall)
        return false;
    floor = source.floor;
    storeyHeight = source.storeyHeight;
    fck = source.fck;
    return true;
}

} // namespace kestrane
