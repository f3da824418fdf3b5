// The bars of a group from the pieces of a shop-bar list.
#include "rebar/rebar_group.h"
#include "rebar/shop_rebar_list.h"

namespace kestrane {
namespace {

std::optional<GroupPiece::Bend> GetFirstBend(const PieceBends& bends)
{
    return bends.IsEmpty() ? std::nullopt
                           : std::optional<GroupPiece::Bend>({bends[0].length, bends[0].angle});
}

// Takes the piece by value, because `UpdateShape` may change it and the caller's list must stay as
// it is.
GroupPiece MakeGroupPiece(UcShopRebar piece)
{
    // Has to come before the piece is copied into the result, or the group's bar would lack its
    // segments.
    if (piece.segments.IsEmpty())
        piece.UpdateShape();
    // Filled by position, so the order must follow the members of `GroupPiece`.
    return {piece,
            piece.GetStart(),
            piece.GetEnd(),
            piece.length,
            piece.startLevel,
            GetFirstBend(piece.startBends),
            GetFirstBend(piece.endBends)};
}

std::vector<GroupPiece> MakeGroupPieces(const UcShopRebarDB& list)
{
    std::vector<GroupPiece> pieces;
    for (const UcShopRebar& piece : list)
        pieces.push_back(MakeGroupPiece(piece));
    return pieces;
}

} // namespace

int UcRebarGroup::BuildFromShopList(double offset, const UcShopRebarDB& list, std::optional<double> level)
{
    // The temporary vector lives until the call returns, which is long enough for the span that
    // views it.
    return BuildFromPieces(offset, MakeGroupPieces(list), level);
}

int UcRebarGroup::AddFromShopList(const UcShopRebarDB& list, bool merge, LegOrder order)
{
    return AddFromPieces(MakeGroupPieces(list), merge, order);
}

int UcRebarGroup::AddFromShopArray(std::span<UcShopRebar* const> shopPieces, bool merge, LegOrder order)
{
    std::vector<GroupPiece> pieces;
    // Each pointer is dereferenced without a test, so none may be null.
    for (const UcShopRebar* piece : shopPieces)
        pieces.push_back(MakeGroupPiece(*piece));
    return AddFromPieces(pieces, merge, order);
}

} // namespace kestrane
