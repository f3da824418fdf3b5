#include "shop/area/ui/tag_group_edit_commands.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "core/commands.h"
#include "geometry/segments.h"
#include "platform/program_language.h"
#include "shop/area/area_group_commands.h"
#include "shop/area/shop_rect.h"
#include "shop/area/ui/area_commands.h"
#include "tags/tag_xdata.h"
#include "tags/ui/tag_group_commands.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace kestrane {

namespace {

/// The tag shape with which groups are drawn again as they were.
constexpr int kRedrawAsStored = 1;
/// The axes of groups along one line move apart by this many text heights; kept in hundredths.
constexpr int kStartZigzagHundredths = 125;
constexpr int kHundredths = 100;
int lastZigzagHundredths = kStartZigzagHundredths;

const QString kTopLabel = QStringLiteral("상부");
const QString kBottomLabel = QStringLiteral("하부");
const QString kMoveTitle = QStringLiteral("[중심선 이동]");
const QStringList kMoveItems{QStringLiteral("1. 개별선택 이동"), QStringLiteral("2. 중앙으로 이동"),
                             QStringLiteral("3. 지그재그 이동")};
const QStringList kMergeItems{QStringLiteral("1. 동일배근 기준"), QStringLiteral("2. 배근선택 기준")};

const QString kExtendTitle = QStringLiteral("[ Extend 1 ]");
const QString kExtendToPointTitle = QStringLiteral("[ Extend 2 ]");
const QStringList kExtendItems{QStringLiteral("1. 태그위치 정렬"), QStringLiteral("2. 태그위치 고정")};
constexpr int kProposedDiameter = 13;

enum class ExtendChoice : int { Align = 1, KeepLayout = 2 };
int lastExtendChoice = static_cast<int>(ExtendChoice::Align);
int lastExtendToPointChoice = static_cast<int>(ExtendChoice::Align);

enum class MoveChoice : int { ToPoint = 1, Center = 2, Zigzag = 3 };
enum class MergeChoice : int { SameBars = 1, FirstBars = 2 };

/// Each menu keeps its last choice while the program runs.
int lastMoveChoice = static_cast<int>(MoveChoice::Center);
int lastMergeChoice = static_cast<int>(MergeChoice::SameBars);
int lastTopOffset = 0;

/// Only the area drawings are edited in place by these commands; other codes are refused and told.
bool AreAreaGroups(UcCadLink& link, const UcEntPtrArray& tags)
{
    if (tags.IsEmpty())
        return false;
    if (GetTagGroupCode(tags[0]) == TagGroup::Area)
        return true;
    HighlightEnts(link, EntSet(tags.GetHandles()), HighlightMode::Off);
    MessageBox(link, GetMessageText(Message::TagGroupUnsupported));
    return false;
}

/// The area object that carries the groups through an edit.
struct ScratchArea {
    explicit ScratchArea(UcCadLink& link) { area.link = &link; }
    VyShopRect area;
};

std::optional<int> AskOffset(UcCadLink& link, const QString& label, int proposed)
{
    const QString prompt = FormatText(GetPromptText(Message::EnterOffset), label + u' ') +
                           QStringLiteral(" <%1> : ").arg(proposed);
    return InputInt(link, prompt, proposed, number_rules::kOffset);
}

/// The stagger factor, offered as the last one given; nothing for a cancel.
std::optional<double> AskZigzagFactor(UcCadLink& link)
{
    const double proposed = double(lastZigzagHundredths) / kHundredths;
    const QString prompt =
        PromptText("\n>> Specify move factor <%1> :")
            .arg(QString::number(proposed, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$"))));
    const std::optional<double> factor = InputDouble(link, prompt, proposed);
    if (factor)
        lastZigzagHundredths = int(std::floor(*factor * kHundredths + 1e-6));
    return factor;
}

/// The menu item chosen by keyword, or the tags; `choice` follows the keywords answered.
TagGroupSelection PickWithChoice(UcCadLink& link, const QString& title, const QStringList& items, int first,
                                 int& choice, TagGroupPick pick)
{
    for (;;) {
        ShowCommandBar(link, title, items, choice - first + 1);
        TagGroupSelection picked = SelectTagGroups(link, pick);
        if (picked.keyword > kTagGroupKeywordBase) {
            choice = picked.keyword - kTagGroupKeywordBase;
            continue;
        }
        CloseCommandBar(link);
        return picked;
    }
}

} // namespace

void EditTagGroupsCommand(UcCadLink& link, QWidget* parent)
{
    TagGroupSelection picked = SelectTagGroups(link, {.several = true, .barPolylines = true});
    if (!picked)
        return;
    const TagGroupHandlers* handlers =
        FindTagGroupOperation(link, picked.tags, [](const TagGroupHandlers& h) { return bool(h.edit); });
    if (handlers)
        handlers->edit(link, picked.tags, parent);
}

void DragTagGroupRangeCommand(UcCadLink& link)
{
    TagGroupSelection picked = SelectTagGroups(link, {.barPolylines = true});
    if (!picked || !AreAreaGroups(link, picked.tags))
        return;
    ScratchArea scratch(link);
    DragRangeLines(scratch.area, picked.tags);
}

void OffsetTagGroupCommand(UcCadLink& link)
{
    TagGroupSelection picked = SelectTagGroups(link, {.barPolylines = true});
    if (!picked || !AreAreaGroups(link, picked.tags))
        return;
    const std::optional<int> top = AskOffset(link, kTopLabel, std::max(lastTopOffset, 0));
    if (!top) {
        HighlightEnts(link, EntSet(picked.tags.GetHandles()), HighlightMode::Off);
        return;
    }
    lastTopOffset = *top;
    const std::optional<int> bottom = AskOffset(link, kBottomLabel, *top);
    if (!bottom) {
        HighlightEnts(link, EntSet(picked.tags.GetHandles()), HighlightMode::Off);
        return;
    }
    ScratchArea scratch(link);
    OffsetRangeLines(scratch.area, picked.tags, *top, *bottom);
}

void MoveTagLinesCommand(UcCadLink& link, int choice)
{
    constexpr int kFirstItem = static_cast<int>(MoveChoice::ToPoint);
    int current =
        choice >= kFirstItem && choice <= static_cast<int>(MoveChoice::Zigzag) ? choice : lastMoveChoice;
    TagGroupSelection picked =
        PickWithChoice(link, kMoveTitle, kMoveItems, kFirstItem, current,
                       {.keywords = QStringLiteral(" |1. 2. 3."), .several = true, .barPolylines = true});
    lastMoveChoice = current;
    if (!picked || !AreAreaGroups(link, picked.tags))
        return;
    ScratchArea scratch(link);
    switch (static_cast<MoveChoice>(current)) {
    case MoveChoice::ToPoint:
        MoveTagLineToPoint(scratch.area, picked.tags);
        break;
    case MoveChoice::Center:
        CenterTagLines(scratch.area, picked.tags);
        break;
    case MoveChoice::Zigzag:
        if (const std::optional<double> factor = AskZigzagFactor(link))
            ZigzagTagLines(scratch.area, picked.tags, *factor);
        else
            HighlightEnts(link, EntSet(picked.tags.GetHandles()), HighlightMode::Off);
        break;
    }
}

void MergeTagGroupsCommand(UcCadLink& link)
{
    int current = lastMergeChoice;
    TagGroupSelection first =
        PickWithChoice(link, GetCommandName(area_command::kMergeTagGroups), kMergeItems, 1, current,
                       {.prompt = GetPromptText(Message::SelectFirstTagGroup),
                        .keywords = QStringLiteral(" |1. 2."),
                        .barPolylines = true});
    lastMergeChoice = current;
    if (!first || !AreAreaGroups(link, first.tags))
        return;
    HighlightEnts(link, EntSet(first.tags.GetHandles()));
    TagGroupSelection second =
        SelectTagGroups(link, {.prompt = GetPromptText(Message::SelectSecondTagGroup), .barPolylines = true});
    if (!second || !AreAreaGroups(link, second.tags)) {
        HighlightEnts(link, EntSet(first.tags.GetHandles()), HighlightMode::Off);
        return;
    }
    ScratchArea scratch(link);
    const EntIdList both = [&] {
        EntIdList ids;
        for (const UcEnt& tag : first.tags)
            ids.push_back(tag.handle);
        for (const UcEnt& tag : second.tags)
            ids.push_back(tag.handle);
        return ids;
    }();
    if (!MergeGroups(scratch.area, first.tags, second.tags,
                     current == static_cast<int>(MergeChoice::FirstBars))) {
        MessageBox(link, QStringLiteral("Fail"));
        HighlightEnts(link, EntSet(both), HighlightMode::Off);
    }
}

namespace {

/// The boundary lines and polylines; asked again while none is usable, nothing for a cancel.
std::optional<UcEntList> SelectBoundaries(UcCadLink& link, int& choice)
{
    const QString text = GetPromptText(Message::SelectBoundaryPolyline);
    for (;;) {
        ShowCommandBar(link, kExtendTitle, kExtendItems, choice);
        UserSelection picked = SelectEnts(link, text + QStringLiteral(" |1. 2."),
                                          {EntKind::Line, EntKind::Polyline, EntKind::LwPolyline});
        if (picked.keyword > 0) {
            choice = picked.keyword;
            continue;
        }
        if (!picked)
            return std::nullopt;
        picked.ents.DeleteIf([](const UcEnt& ent) { return ent.points.GetCount() < 2; });
        if (!picked.ents.IsEmpty())
            return std::move(picked.ents);
        MessageBox(link,
                   GetMessageText(Message::SelectBoundaryPolyline).trimmed().remove(QStringLiteral(">> ")));
    }
}

} // namespace

namespace {

enum class ExtendKeyword : int { Fence = 1, Diameter = 2 };

/// Where the fence first crosses the bar line.
std::optional<UcPoint> FindFenceCrossing(PointSpan fence, PointSpan bar)
{
    for (std::size_t f = 0; f + 1 < fence.size(); ++f) {
        for (std::size_t b = 0; b + 1 < bar.size(); ++b) {
            if (const std::optional<UcPoint> at =
                    GetLineIntersection(fence[f], fence[f + 1], bar[b], bar[b + 1], LineExtent::Segments))
                return at;
        }
    }
    return std::nullopt;
}

/// The groups whose bar lines a fence drawn by the user crosses, each extended on the side of its crossing.
void AddFencedGroups(UcCadLink& link, UcEntList& tags, PointList& points)
{
    const std::optional<PolylineReply> fence = InputPolyline(link, {.snap = kNoObjectSnap});
    if (!fence || fence->points.GetCount() < 2)
        return;
    const std::optional<UcEntList> crossed =
        SelectEntsOnFence(link, fence->points, {EntKind::Polyline, EntKind::LwPolyline});
    if (!crossed)
        return;
    EntIdList added;
    for (const UcEnt& bar : *crossed) {
        if (bar.firstRelated.IsNone())
            continue;
        const std::optional<UcPoint> at = FindFenceCrossing(fence->points, bar.points);
        const std::optional<UcEntList> group =
            at ? ReadGroupEnts(link, bar.firstRelated,
                               {.application = kTagApplication, .onlyWithXData = true}, {EntKind::Insert})
               : std::nullopt;
        if (!group)
            continue;
        for (const UcEnt& tag : *group) {
            if (GetTagGroupCode(tag) == TagGroup::None || tags.FindByHandle(tag.handle))
                continue;
            tags.Add(tag, group->GetEntLayer(tag));
            points.Add(*at);
            added.Add(tag.handle);
        }
    }
    if (!added.IsEmpty())
        HighlightEnts(link, EntSet(added));
}

} // namespace

void ExtendToBoundariesCommand(UcCadLink& link)
{
    int choice = lastExtendChoice;
    const std::optional<UcEntList> boundaries = SelectBoundaries(link, choice);
    lastExtendChoice = choice;
    if (!boundaries) {
        CloseCommandBar(link);
        return;
    }
    TagGroupExtension how{.keepLayout = choice == static_cast<int>(ExtendChoice::KeepLayout)};
    UcEntList tags;
    PointList points;
    const TagGroupPick pick{.prompt = PromptText("%1 [f=fence, s=select dia] : ")
                                          .arg(GetPromptText(Message::PickBarLineExtension)),
                            .keywords = QStringLiteral(" |f s"),
                            .barPolylines = true};
    for (;;) {
        TagGroupSelection picked = SelectTagGroups(link, pick);
        if (picked.keyword == kTagGroupKeywordBase + static_cast<int>(ExtendKeyword::Fence)) {
            AddFencedGroups(link, tags, points);
            continue;
        }
        if (picked.keyword == kTagGroupKeywordBase + static_cast<int>(ExtendKeyword::Diameter)) {
            const std::optional<int> diameter = InputInt(
                link, GetPromptText(Message::EnterBarSize) + QStringLiteral(" [10,13,16,19..] <13> : "),
                kProposedDiameter, number_rules::kLength);
            if (diameter)
                how.diameter = *diameter;
            continue;
        }
        if (!picked)
            break;
        for (const UcEnt& tag : picked.tags) {
            if (!tags.FindByHandle(tag.handle)) {
                tags.Add(tag, picked.tags.GetEntLayer(tag));
                points.Add(link.lastPickPoint);
            }
        }
        HighlightEnts(link, EntSet(picked.tags.GetHandles()));
    }
    CloseCommandBar(link);
    if (tags.IsEmpty() || link.WasCancelled()) {
        HighlightEnts(link, EntSet(tags.GetHandles()), HighlightMode::Off);
        return;
    }
    const TagGroupHandlers* handlers = FindTagGroupOperation(
        link, tags, [](const TagGroupHandlers& h) { return bool(h.extendToBoundaries); });
    if (handlers && !handlers->extendToBoundaries(link, tags, *boundaries, points, how))
        HighlightEnts(link, EntSet(tags.GetHandles()), HighlightMode::Off);
}

void ExtendToPointCommand(UcCadLink& link)
{
    int choice = lastExtendToPointChoice;
    TagGroupSelection picked = PickWithChoice(link, kExtendToPointTitle, kExtendItems, 1, choice,
                                              {.keywords = QStringLiteral(" |1. 2."), .barPolylines = true});
    lastExtendToPointChoice = choice;
    if (!picked)
        return;
    const UcPoint pick = link.lastPickPoint;
    const TagGroupHandlers* handlers = FindTagGroupOperation(
        link, picked.tags, [](const TagGroupHandlers& h) { return bool(h.extendToPoint); });
    if (handlers)
        handlers->extendToPoint(link, picked.tags, pick,
                                {.keepLayout = choice == static_cast<int>(ExtendChoice::KeepLayout)});
}

void MirrorTagGroupsCommand(UcCadLink& link)
{
    TagGroupSelection picked = SelectTagGroups(link, {.several = true, .barPolylines = true});
    if (!picked)
        return;
    const TagGroupHandlers* handlers =
        FindTagGroupOperation(link, picked.tags, [](const TagGroupHandlers& h) { return bool(h.mirror); });
    if (!handlers)
        return;
    const std::optional<LineSegment> axis =
        GetTwoPoints(link, {.prompt = GetPromptText(Message::PickStartPoint)});
    if (!axis) {
        HighlightEnts(link, EntSet(picked.tags.GetHandles()), HighlightMode::Off);
        return;
    }
    handlers->mirror(link, picked.tags, axis->start, axis->end);
}

void RedrawTagGroupsCommand(UcCadLink& link)
{
    TagGroupSelection picked = SelectTagGroups(link, {.several = true, .barPolylines = true});
    if (!picked)
        return;
    const TagGroupHandlers* handlers =
        FindTagGroupOperation(link, picked.tags, [](const TagGroupHandlers& h) { return bool(h.redraw); });
    if (!handlers)
        return;
    UcEntList out;
    UcArrayTemplate<UcEntId> handles;
    if (!handlers->redraw(link, picked.tags, kRedrawAsStored, out, handles) || out.IsEmpty())
        return;
    // The old groups go only once their new drawing stands.
    if (!DrawEntList(link, out)) {
        MessageBox(link, GetMessageText(Message::CannotPerform));
        return;
    }
    EraseEnts(link, EntSet::Groups(handles));
}

} // namespace kestrane
