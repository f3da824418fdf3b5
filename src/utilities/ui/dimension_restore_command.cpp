/*
 * Turns picked loose lines and texts back into dimensions. The selection goes to DimensionPieces,
 * each dimension it restores is added to one entity maker, and the drawn result replaces the
 * pieces that were used up. Every early return comes before DrawThenErase, so no piece is erased
 * on those paths.
 */
#include "utilities/ui/dimension_restore_command.h"

#include "base/messages.h"
#include "cadlink/draw_requests.h"
#include "cadlink/ent_make.h"
#include "cadlink/pick_requests.h"
#include "cadlink/window_requests.h"
#include "utilities/dimension_restore.h"
#include "utilities/ui/replace_drawn.h"

#include <algorithm>

namespace kestrane {
namespace {

constexpr double kMakerScale = 100;

} // namespace

void RestoreDimensions(UcCadLink& link)
{
    const UserSelection selection = SelectEnts(link, GetPromptText(Message::SelectEntity), {EntKind::Any});
    if (!selection)
        return;
    const UcEntList& ents = selection.ents;
    if (std::ranges::any_of(ents, [](const UcEnt& ent) { return ent.kind == EntKind::MText; })) {
        MessageBox(link, GetMessageText(Message::ExplodeMTextFirst));
        return;
    }
    SendDrawingEnv(link);
    QoEntMake maker;
    maker.SetScale(kMakerScale);
    maker.SetLayer(EntClass::DimensionText);
    DimensionPieces pieces(ents);
    pieces.RestoreEach([&](const RestoredDimension& dimension) {
        maker.SetScaleFromTextHeight(dimension.textHeight);
        maker.AddDimension(dimension.first, dimension.second, dimension.linePoint, dimension.text);
    });
    if (maker.IsEmpty())
        return;
    // DimensionPieces answers by position in `ents`, so the same list must serve both calls.
    // Pieces that led to no dimension are left out and stay in the drawing.
    EntIdList used;
    for (int i = 0; i < ents.GetCount(); ++i)
        if (pieces.IsUsed(i))
            used.Add(ents[i].handle);
    DrawThenErase(link, maker, used);
}

} // namespace kestrane
