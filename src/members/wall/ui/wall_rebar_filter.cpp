/*
 * Narrows a list of rebar objects to the walls of one thickness, picked in a popup menu. The walls
 * are gathered into a scratch array and counted by thickness, the counts become the menu's lines,
 * and the chosen line's position leads back to its entry in the counts. The list handed in is
 * rewritten only after a choice.
 */
#include "members/wall/ui/wall_rebar_filter.h"

#include "platform/program_language.h"
#include "widgets/windows/popup_menu.h"

#include <algorithm>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// The first thickness item of the menu; the title before it chooses nothing.
constexpr int kFirstThicknessId = kFirstMenuId + 1;

} // namespace

int SelectWallRebarObjects(RbWallPtrArray& out, RbObjectSpan objects)
{
    out.RemoveAll();
    for (RbObject* object : objects) {
        if (object->GetKind() == MemberKind::Wall)
            if (auto* wall = dynamic_cast<RbWall*>(object))
                out.Add(wall);
    }
    return out.GetCount();
}

std::vector<WallThicknessCount> CountWallThicknesses(const RbWallPtrArray& walls)
{
    std::vector<WallThicknessCount> counts;
    for (const RbWall* wall : walls) {
        const int thickness = wall->GetThickness();
        // The counts stay sorted, so the search finds either the entry to raise or the place to
        // insert: 200, 150, 200 ends as {150, 1}, {200, 2}.
        const auto at = std::ranges::lower_bound(counts, thickness, {}, &WallThicknessCount::thickness);
        if (at != counts.end() && at->thickness == thickness)
            ++at->count;
        else
            counts.insert(at, {thickness, 1});
    }
    return counts;
}

QStringList GetThicknessMenuItems(const std::vector<WallThicknessCount>& counts)
{
    QStringList items{PromptText(">> Filter >>>")};
    for (const WallThicknessCount& each : counts)
        items << u"벽체두께=%1 (%2)"_s.arg(each.thickness).arg(each.count);
    return items;
}

int FilterWallRebarByThickness(RbWallPtrArray& walls, QWidget* button)
{
    const std::vector<WallThicknessCount> counts = CountWallThicknesses(walls);
    // The title gives -1 here, which the range check turns down like any other id outside the
    // counts.
    const int index = ShowPopupMenu(button, GetThicknessMenuItems(counts)) - kFirstThicknessId;
    if (index < 0 || index >= static_cast<int>(counts.size()))
        return 0;
    const int chosen = counts[static_cast<std::size_t>(index)].thickness;
    // From the end, so that a removal shifts only walls already tested.
    for (int i = walls.GetCount() - 1; i >= 0; --i) {
        if (walls[i]->GetThickness() != chosen)
            walls.RemoveAt(i);
    }
    return walls.GetCount();
}

int FilterWallRebar(RbObjectList& objects, QWidget* button)
{
    RbWallPtrArray walls;
    SelectWallRebarObjects(walls, objects);
    const int kept = FilterWallRebarByThickness(walls, button);
    if (kept == 0)
        return 0;
    // Objects that are no walls leave the list here too.
    objects.RemoveAll();
    for (RbWall* wall : walls)
        objects.Add(wall);
    return kept;
}

} // namespace kestrane
