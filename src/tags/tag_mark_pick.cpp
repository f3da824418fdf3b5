#include "tags/tag_mark_pick.h"

#include "cadlink/read_requests.h"
#include "records/ent_forms.h"
#include "tags/rebar_tag.h"
#include "tags/tag_xdata.h"

namespace kestrane {
namespace {

/// The point in the coordinates of the reference's entities as they were read: moved, not scaled or turned.
UcPoint ToReadBlock(const BlockRefEnts& block, const UcPoint& point)
{
    const UcPoint turned = RotatePoint(point, block.insertionPoint, -block.rotation);
    const UcPoint& base = block.insertionPoint;
    const double sx = block.scaleX == 0 ? 1 : block.scaleX;
    const double sy = block.scaleY == 0 ? 1 : block.scaleY;
    return {base.x + (turned.x - base.x) / sx, base.y + (turned.y - base.y) / sy, 0};
}

bool InCircle(const UcPoint& point, const UcEnt& circle)
{
    return GetDistance(circle.points[0], point) <= GetDistance(circle.points[0], circle.points[1]);
}

/// The text of the mark circle that holds the point: the text that begins inside it, or nothing.
std::optional<QString> MarkUnder(const UcEntList& ents, const UcPoint& point)
{
    for (const UcEnt& circle : ents) {
        if (circle.kind != EntKind::Circle || circle.points.GetCount() < 2 || !InCircle(point, circle))
            continue;
        for (const UcEnt& text : ents) {
            if (text.kind == EntKind::Text && !text.points.IsEmpty() && InCircle(text.points[0], circle))
                return text.text.section(kEntTextSeparator, 0, 0);
        }
    }
    return std::nullopt;
}

} // namespace

int FindClickedTagBar(UcCadLink& link, const UcEnt& tag, const UcPoint& point)
{
    UcMRebarTag multi;
    if (GetRebarTagKind(tag) != TagKind::Multi || !multi.ReadFromEntity(tag) ||
        multi.bars.bars.GetCount() < 2)
        return 0;
    const std::optional<BlockRefEnts> block = ReadBlockRefEnts(link, UcEntId(tag.handle));
    if (!block)
        return 0;
    const std::optional<QString> mark = MarkUnder(block->ents, ToReadBlock(*block, point));
    if (!mark)
        return 0;
    const UcRebarArray& bars = multi.bars.bars;
    for (int i = 0; i < bars.GetCount(); ++i) {
        QString own = bars[i].mark;
        if (own.startsWith(u'*'))
            own.remove(0, 1);
        if (own == *mark)
            return i;
    }
    return 0;
}

} // namespace kestrane
