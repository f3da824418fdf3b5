#include "utilities/ui/rebar_element_commands.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/edit_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "geometry/angles.h"
#include "platform/strings.h"
#include "shop/area/area_records.h"
#include "shop/area/marker_lines.h"
#include "shop/area/shop_rect.h"
#include "shop/area/virtual_line.h"
#include "tags/tag_xdata.h"
#include "utilities/region_segments.h"
#include "utilities/remembered_modes.h"
#include "utilities/ui/utility_commands.h"
#include "utilities/ui/utility_frame.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <unordered_set>

namespace kestrane {
namespace {

const NumberedItems kItems{u"배근요소+가상선"_s, u"배근요소 only"_s, u"가상선 only"_s, u"태그그룹 선택"_s};
const QString kAnglePrompt = u"\n>> 각도를 지정하는 시작점을 입력하십시오. :"_s;
const QString kAngleSuffix = u" (각도지정)"_s;
const QString kElementsWord = u"배근요소"_s;
constexpr double kAngleTolerance = std::numbers::pi / 1800;

struct TagGroupChoice {
    int id;
    TagGroup kind;
    const char16_t* text;
    bool byAngle;
};

constexpr std::array kTagGroupChoices{
    TagGroupChoice{100, TagGroup::Area, u"BOX 영역 배근", false},
    TagGroupChoice{200, TagGroup::Spot, u"점철근 배근", false},
    TagGroupChoice{300, TagGroup::WallVertical, u"벽체 수직근", false},
    TagGroupChoice{301, TagGroup::WallVertical, u"벽체 수직근", true},
    TagGroupChoice{400, TagGroup::WallHorizontal, u"벽체 수평근", false},
    TagGroupChoice{401, TagGroup::WallHorizontal, u"벽체 수평근", true},
    TagGroupChoice{500, TagGroup::WallCrossing, u"벽체 보강근", false},
    TagGroupChoice{800, TagGroup::WallShear, u"벽체 전단보강", false},
};

QString ChoiceText(const TagGroupChoice& choice)
{
    return QString::fromUtf16(choice.text) + (choice.byAngle ? kAngleSuffix : QString());
}

/// Of any kind, as the selection offers them: the mark's value is 1.
bool CarriesVirtualLineMark(const UcEnt& ent)
{
    return ent.GetXDataInt(kTagApplication, kVirtualLineKey).value_or(0) == 1;
}

void AddOnce(EntIdList& list, UcEntId id)
{
    if (std::ranges::find(list, id) == list.end())
        list.Add(id);
}

const TagGroupChoice* ChooseTagGroup(UcCadLink& link)
{
    QStringList items;
    std::vector<int> ids;
    for (const TagGroupChoice& choice : kTagGroupChoices) {
        items.append(ChoiceText(choice));
        ids.push_back(choice.id);
    }
    const std::optional<int> chosen = ShowPopupMenu(link, items, ids);
    const auto found = std::ranges::find(kTagGroupChoices, chosen.value_or(0), &TagGroupChoice::id);
    return found == kTagGroupChoices.end() ? nullptr : &*found;
}

/// Whether the bar path that the group's selected entities draw is one line along `angle`, either way.
bool RunsAlong(const UcEntList& selection, UcEntId group, double angle)
{
    UcEntPtrArray own;
    for (const UcEnt& ent : selection)
        if (ent.firstRelated == group || ent.secondRelated == group)
            own.Add(ent, selection.GetEntLayer(ent));
    VyShopLineData data;
    if (ReadShopBarPath(own, data, false) == TagGroup::None || data.pathKind != ShopPathKind::Line ||
        data.points1.GetCount() < 2)
        return false;
    const double direction = GetAngle(data.points1[0], data.points1[data.points1.GetCount() - 1]);
    return CompareDirections(direction, angle, kAngleTolerance) != DirectionMatch::None;
}

std::optional<double> AskAngle(UcCadLink& link)
{
    const PointReply first = GetPoint(link, {.prompt = kAnglePrompt});
    if (!first.point)
        return std::nullopt;
    const PointReply second =
        GetPoint(link, {.prompt = GetPromptText(Message::PickNextPoint), .base = first.point});
    if (!second.point)
        return std::nullopt;
    return GetAngle(*first.point, *second.point);
}

UserSelection Select(UcCadLink& link)
{
    return SelectEnts(link, GetPromptText(Message::SelectEntity) + kItems.PromptKeywords(),
                      {EntKind::Circle, EntKind::Insert, EntKind::Line},
                      {.application = kTagApplication, .onlyWithXData = true});
}

/// The boundary segments of the box-region drawings among the picked entities, each group read once.
RegionSegments ReadRegionSegments(UcCadLink& link, const UcEntList& picked)
{
    RegionSegments segments;
    std::unordered_set<UcEntId> groups;
    for (const UcEnt& ent : picked) {
        if (!IsAreaTagGroup(&ent) || (!ent.firstRelated.IsNone() && !groups.insert(ent.firstRelated).second))
            continue;
        VyShopRect region;
        region.link = &link;
        UcEntPtrArray one;
        one.Add(ent, picked.GetEntLayer(ent));
        if (!region.TakeSelection(one, false))
            continue;
        segments.Add(region.startLeft, region.endLeft);
        segments.Add(region.startRight, region.endRight);
    }
    return segments;
}

/// The virtual lines that lie on those segments go with the drawings.
void AddRegionVirtualLines(UcCadLink& link, const UcEntList& picked, RebarElements& found)
{
    const RegionSegments segments = ReadRegionSegments(link, picked);
    if (segments.GetSegments().empty())
        return;
    const UcPoint slack(RegionSegments::kOnSegment, RegionSegments::kOnSegment);
    const Extents& box = segments.GetExtents();
    const std::optional<UcEntList> lines =
        SelectEntsInWindow(link, box.min - slack, box.max + slack, {EntKind::Line},
                           {.application = kTagApplication, .onlyWithXData = true});
    if (!lines)
        return;
    std::unordered_set<UcEntId> listed(found.elements.begin(), found.elements.end());
    for (const UcEnt& line : *lines) {
        if (CarriesVirtualLineMark(line) && line.points.GetCount() >= 2 && !listed.contains(line.handle) &&
            segments.HoldsLine(line.points[0], line.points[1])) {
            found.elements.Add(line.handle);
            listed.insert(line.handle);
        }
    }
}

} // namespace

RebarElements ClassifyRebarElements(const UcEntList& ents, bool elements, bool virtualLines)
{
    RebarElements out;
    for (const UcEnt& ent : ents) {
        if (elements) {
            if (!ent.firstRelated.IsNone()) {
                AddOnce(out.groups, ent.firstRelated);
                continue;
            }
            if (ent.kind == EntKind::Insert) {
                out.elements.Add(ent.handle);
                continue;
            }
        }
        if (virtualLines && CarriesVirtualLineMark(ent))
            out.elements.Add(ent.handle);
    }
    return out;
}

RebarElements ClassifyTagGroups(const UcEntList& selection, TagGroup kind, std::optional<double> angle)
{
    RebarElements out;
    for (const UcEnt& ent : selection) {
        if (GetTagGroupCode(ent) != kind || ent.firstRelated.IsNone())
            continue;
        // Each group once, in order, as the other modes take them: a group listed twice would move twice.
        if (std::ranges::find(out.groups, ent.firstRelated) != out.groups.end())
            continue;
        if (!angle || RunsAlong(selection, ent.firstRelated, *angle))
            out.groups.Add(ent.firstRelated);
    }
    return out;
}

int SelectRebarElements(UcCadLink& link, int mode, const QString& title, RebarElements& out)
{
    const TagGroupChoice* choice = nullptr;
    UserSelection selection;
    for (;;) {
        if (mode == static_cast<int>(RebarSelectMode::TagGroups) && choice) {
            ShowCommandBarItem(link, title, ChoiceText(*choice));
        } else {
            ShowCommandBar(link, title, kItems.Items(), mode);
        }
        selection = Select(link);
        if (selection.keyword == static_cast<int>(RebarSelectMode::TagGroups)) {
            choice = ChooseTagGroup(link);
            mode = choice ? selection.keyword : static_cast<int>(RebarSelectMode::ElementsAndVirtualLines);
            continue;
        }
        if (kItems.IsItem(selection.keyword)) {
            mode = selection.keyword;
            choice = nullptr;
            continue;
        }
        if (link.WasCancelled())
            return 0;
        if (selection)
            break;
        if (choice)
            choice = nullptr;
    }
    CloseCommandBar(link);
    if (mode == static_cast<int>(RebarSelectMode::TagGroups) && choice) {
        std::optional<double> angle;
        if (choice->byAngle && !(angle = AskAngle(link)))
            return 0;
        out = ClassifyTagGroups(selection.ents, choice->kind, angle);
        return mode;
    }
    const bool elements = mode != static_cast<int>(RebarSelectMode::VirtualLinesOnly);
    const bool virtualLines = mode != static_cast<int>(RebarSelectMode::ElementsOnly);
    out = ClassifyRebarElements(selection.ents, elements, virtualLines);
    return mode;
}

void DeleteRebarElements(UcCadLink& link, int param, const QString& title)
{
    // What the user had selected in the drawing before the command is deleted after a question.
    if (const std::optional<UcEntList> picked = ReadKeptEnts(link); picked && !picked->IsEmpty())
        return DeleteSelectedRebarElements(link, *picked);
    const int command = utility_command::kDeleteRebarElements;
    RebarElements found;
    const int mode = SelectRebarElements(link, kItems.Start(param, GetRememberedMode(command)), title, found);
    if (mode == 0)
        return;
    RememberMode(command, mode);
    EraseEnts(link, found.elements);
    EraseEnts(link, EntSet::Groups(found.groups));
}

void MoveRebarElements(UcCadLink& link, int param, const QString& title)
{
    const int command = utility_command::kMoveRebarElements;
    RebarElements found;
    const int mode = SelectRebarElements(link, kItems.Start(param, GetRememberedMode(command)), title, found);
    if (mode == 0)
        return;
    RememberMode(command, mode);
    HighlightEnts(link, found.elements);
    HighlightEnts(link, EntSet::Groups(found.groups));
    const PointReply base = GetPoint(link, {.prompt = GetPromptText(Message::PickBasePoint)});
    const PointReply to =
        base.point ? GetPoint(link, {.prompt = GetPromptText(Message::PickNextPoint), .base = base.point})
                   : PointReply{};
    HighlightEnts(link, found.elements, HighlightMode::Off);
    HighlightEnts(link, EntSet::Groups(found.groups), HighlightMode::Off);
    if (!to.point)
        return;
    MoveEnts(link, found.elements, *to.point - *base.point);
    MoveEnts(link, EntSet::Groups(found.groups), *to.point - *base.point);
}

void DeleteSelectedRebarElements(UcCadLink& link, const UcEntList& picked)
{
    RebarElements found = ClassifyRebarElements(picked, true, false);
    AddRegionVirtualLines(link, picked, found);
    HighlightEnts(link, EntSet::Groups(found.groups));
    if (AskYesNo(link, FormatMessageText(Message::DeleteNamed, kElementsWord))) {
        EraseEnts(link, found.elements);
        EraseEnts(link, EntSet::Groups(found.groups));
        return;
    }
    HighlightEnts(link, EntSet::Groups(found.groups), HighlightMode::Off);
}

} // namespace kestrane
