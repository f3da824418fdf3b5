#include "dialogs/member-settings/lists/column/column_outline_pick.h"

#include "base/messages.h"
#include "platform/strings.h"
#include "cadlink/cad_link.h"
#include "cadlink/edit_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "records/ent_forms.h"
#include "records/ent_list.h"
#include "schedule/column_drawn_section.h"
#include "widgets/windows/window_tools.h"

namespace kestrane {
namespace {

const QString kSelectPolyline = u"\n>> Select polyline : "_s;
/// Lets the host repaint the highlight before the box covers it.
constexpr int kRepaintMilliseconds = 200;

/// What a section drawing is made of: the outline's polylines, the bars' dots and the ties' lines.
const EntKinds kSectionKinds = {EntKind::Line,  EntKind::Arc,    EntKind::Circle, EntKind::Polyline,
                                EntKind::LwPolyline, EntKind::Insert, EntKind::Hatch};

/// The picked polyline, or nothing after a cancel.
std::optional<UcEnt> PickOutlinePolyline(UcCadLink& link)
{
    for (;;) {
        UserSelection picked = PickEnt(link, kSelectPolyline, {EntKind::Polyline, EntKind::LwPolyline});
        if (picked)
            return std::move(picked.ents[0]);
        if (link.WasCancelled() || !link.CheckLink())
            return std::nullopt;
    }
}

void RefuseBlocks(UcCadLink& link, const std::vector<const UcEnt*>& blocks)
{
    EntIdList ids;
    for (const UcEnt* block : blocks)
        ids.push_back(block->handle);
    HighlightEnts(link, ids, HighlightMode::On);
    const QString text = GetMessageText(Message::ExplodeBlocksFirst);
    link.Printf(text);
    // The user looks at the highlighted blocks in the host before the box says it again.
    WaitForEnter(link);
    PumpMessages(kRepaintMilliseconds);
    MessageBox(link, text);
    HighlightEnts(link, ids, HighlightMode::Off);
}

} // namespace

std::optional<PickedColumnOutline> DefineOutlineFromCad(UcCadLink& link, MbColumnType& type,
                                                        const StdSettingsDB& settings, double barSize)
{
    const std::optional<UcEnt> polyline = PickOutlinePolyline(link);
    if (!polyline)
        return std::nullopt;
    // The host sends a polyline's vertices with their bulges in z.
    PointList points = polyline->points;
    const PickedOutline cleaned = CleanPickedOutline(points);
    if (cleaned != PickedOutline::Accepted) {
        if (cleaned == PickedOutline::Unsupported)
            MessageBox(link, GetMessageText(Message::UnsupportedFormat));
        return std::nullopt;
    }
    // The host leaves block references out of what lies inside, so they are looked for over the whole box.
    const Extents box = GetExtents(points);
    const UcEntList inserts = SelectEntsInWindow(link, box.min, box.max, {EntKind::Insert}).value_or(UcEntList{});
    if (const std::vector<const UcEnt*> blocks = FindUnexplodedBlocks(inserts, barSize); !blocks.empty()) {
        RefuseBlocks(link, blocks);
        return std::nullopt;
    }
    const UcEntList ents =
        SelectEntsInsidePolyline(link, polyline->handle, kSectionKinds).value_or(UcEntList{});
    PickedColumnOutline picked{.points = std::move(points)};
    picked.barSize = SetPolygonOutline(type, settings, picked.points, ents, barSize, true);
    return picked;
}

} // namespace kestrane
