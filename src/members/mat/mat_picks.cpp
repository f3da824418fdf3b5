/*
 * Turns a pick in the host into positions in a caller's list, through a selection of polylines or
 * through one point. The caller's rules do the matching, so nothing here depends on what the items
 * are. The result of either picker passes through one confirmation step if the mode asks for it,
 * and a refusal empties the list.
 */
#include "members/mat/mat_picks.h"

#include "base/messages.h"
#include "cadlink/edit_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/previews.h"
#include "cadlink/view_requests.h"
#include "model/member_link.h"
#include "records/ent.h"

#include <algorithm>

namespace kestrane {

namespace {

struct Picked {
    std::vector<int> items;
    // Runs parallel to `items` after a selection and stays empty after a point pick, which is how
    // `Confirm` chooses between recolouring and a preview.
    EntIdList handles;
    std::optional<UcPoint> point;
};

Picked PickBySelection(UcCadLink& link, const MatPickRules& rules)
{
    Picked picked;
    const ReadOptions options{.application = kXDataApplication.toString(), .onlyWithXData = true};
    const UserSelection selection = SelectEnts(link, GetMessageText(Message::SelectObjects),
                                               {EntKind::LwPolyline, EntKind::Polyline}, options);
    for (const UcEnt& entity : selection.ents) {
        const std::optional<int> item = rules.fromEntity(entity);
        if (!item || std::ranges::find(picked.items, *item) != picked.items.end())
            continue;
        picked.items.push_back(*item);
        picked.handles.push_back(entity.handle);
    }
    return picked;
}

Picked PickByPoint(UcCadLink& link, const MatPickRules& rules)
{
    Picked picked;
    const PointReply reply = GetPoint(link, {.prompt = GetMessageText(Message::PickPoint)});
    if (!reply.point)
        return picked;
    if (const std::optional<int> item = rules.atPoint(*reply.point))
        picked.items.push_back(*item);
    return picked;
}

/// Shows what was picked and waits for Enter; Escape gives it up.
bool Confirm(UcCadLink& link, const Picked& picked, const MatPickRules& rules)
{
    OutlinePreview preview(link);
    if (!picked.handles.IsEmpty())
        ChangeEntProps(link, picked.handles, {.color = kPreviewColor, .width = -1});
    else
        preview.DrawPreview(rules.outlineOf(picked.items.front()));
    return WaitForEnter(link, {}, true);
}

} // namespace

std::vector<int> PickMatItems(UcCadLink& link, MatPickMode mode, const MatPickRules& rules)
{
    Picked picked = mode.BySelection() ? PickBySelection(link, rules) : PickByPoint(link, rules);
    // Mode 101 selects and confirms, 100 takes one point and confirms, and 1 selects without
    // confirming. The test for an empty list must come before `Confirm`, which reads the first
    // item.
    if (mode.Confirmed() && !picked.items.empty() && !Confirm(link, picked, rules))
        picked.items.clear();
    return picked.items;
}

} // namespace kestrane
