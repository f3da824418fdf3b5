/*
 * Takes groups and block references apart after a question on the command line. Both commands
 * select, highlight what would be affected, and ask; a no takes the highlighting away again.
 * Ungrouping is one request for all groups, while exploding repeats on its own results to reach
 * nested blocks.
 */
#include "utilities/ui/group_breaking_commands.h"

#include "base/messages.h"
#include "cadlink/edit_requests.h"
#include "cadlink/group_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "utilities/ui/utility_frame.h"
#include "widgets/windows/window_tools.h"

#include <algorithm>

namespace kestrane {
namespace {

constexpr int kMostExplodePasses = 10;
constexpr int kPauseBetweenPassesMs = 100;

EntIdList DistinctGroups(const UcEntList& ents)
{
    EntIdList groups;
    for (const UcEnt& ent : ents) {
        const UcEntId group = ent.firstRelated;
        // Entities without a group are skipped, and several members of one group give one entry,
        // in the order first met.
        if (!group.IsNone() && std::ranges::find(groups, group) == groups.end())
            groups.Add(group);
    }
    return groups;
}

} // namespace

void UngroupEntities(UcCadLink& link, const UcEntList& ents)
{
    const EntIdList groups = DistinctGroups(ents);
    if (!groups.IsEmpty())
        HighlightEnts(link, EntSet::Groups(groups));
    const bool yes = AskYesNoOnCommandLine(link, GetPromptText(Message::DissolveSelectedGroups));
    // Highlighting goes off while the groups still exist, as it names them by group.
    if (!groups.IsEmpty())
        HighlightEnts(link, EntSet::Groups(groups), HighlightMode::Off);
    if (yes && !groups.IsEmpty())
        UngroupEnts(link, groups);
}

void UngroupCommand(UcCadLink& link, const QString& name)
{
    ShowCommandBarItem(link, UtilityBarTitle(), name);
    const UserSelection selection = SelectEnts(link, {}, {EntKind::Insert, EntKind::Circle, EntKind::Text});
    if (selection)
        UngroupEntities(link, selection.ents);
}

int ExplodeNested(UcCadLink& link, EntIdSpan references)
{
    EntIdList next(references.begin(), references.end());
    int passes = 0;
    while (!next.IsEmpty() && passes < kMostExplodePasses) {
        const std::optional<EntIdList> out = ExplodeBlocks(link, next);
        // Counted before the result is looked at, so a failed or empty pass is included. A block
        // holding one nested block takes two passes.
        ++passes;
        if (!out || out->IsEmpty())
            break;
        next = *out;
        // Lets waiting messages through between passes; ten passes add about one second at most.
        PumpMessages(kPauseBetweenPassesMs);
    }
    return passes;
}

void ExplodeBlocksCommand(UcCadLink& link, const QString& name)
{
    ShowCommandBarItem(link, UtilityBarTitle(), name);
    const UserSelection selection = SelectEnts(link, {}, {EntKind::Insert});
    if (!selection)
        return;
    EntIdList blocks;
    for (const UcEnt& ent : selection.ents)
        blocks.Add(ent.handle);
    HighlightEnts(link, blocks);
    if (!AskYesNoOnCommandLine(link, GetPromptText(Message::ExplodeBlocks))) {
        // Needed only after a no, since a yes explodes the highlighted references.
        HighlightEnts(link, blocks, HighlightMode::Off);
        return;
    }
    ExplodeNested(link, blocks);
}

} // namespace kestrane
