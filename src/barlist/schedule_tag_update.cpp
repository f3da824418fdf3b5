/*
 * Brings the rebar tags of a drawing into line with the rows of a schedule. UpdateTags drives the
 * work: RewriteTags sorts the tags named by the rows into changed in place, rebuilt or listed for
 * erasing, RelinkRows sends the in-place changes and takes over new handles, and ReplaceTags draws
 * the rebuilt tags before the old ones go. These steps share member lists that RewriteTags clears
 * and fills, so it has to run first. PlaceNewTags then builds tags for rows that refer to none,
 * and ShowRowTags follows the stored links from a row back to its tags.
 */
#include "barlist/schedule_tag_update.h"

#include "barlist/table_record_keys.h"
#include "barlist/tag_source.h"
#include "base/messages.h"
#include "base/program_caption.h"
#include "base/text_file.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/group_requests.h"
#include "cadlink/host_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "cadlink/xdata_requests.h"
#include "platform/prompts.h"
#include "platform/strings.h"
#include "rebar/bar_context.h"
#include "rebar/bar_list_text.h"
#include "rebar/shape_catalogue.h"
#include "settings/drawing/drawing_environment.h"
#include "tags/rebar_tag.h"
#include "tags/tag_change_list.h"

#include <set>
#include <unordered_map>
#include <unordered_set>

namespace kestrane {
namespace {

// A row with this member name clears the name on its tags: KeptOfBar stores an empty name, which
// RestoreTo writes as one space.
const QString kNoMemberName = u"*None"_s;
const QString kPlusMark = u"+"_s;
constexpr int kGreyColor = 8;
// Multiplied by a tag's text height to get the drop to the next tag: a height of 3 puts the next
// one 7.5 lower.
constexpr double kNewTagStep = 2.5;
constexpr int kNewTagStyle = 4;

/// The coupler arrangement as the schedule counts it: -1, 0 plain, 1 welded, 2 half welded.
int CouplerKindOf(const UcRebar& bar)
{
    // Tested first because SetCouplerKind with -1 leaves barKind alone, so a bar in this mode may
    // still carry a coupler kind.
    if (bar.head.uBarMode == UBarMode::CouplerTypeDiffers)
        return -1;
    if (bar.head.barKind == BarKind::WeldedCoupler)
        return 1;
    return bar.head.barKind == BarKind::PlainAndWeldedCoupler ? 2 : 0;
}

// Inverse of CouplerKindOf for -1, 0, 1 and 2. The kinds from 0 up also put the mode back to
// ordinary, since a mode left at CouplerTypeDiffers would hide the new kind. Kind 0 resets barKind
// just when it was one of the two coupler kinds, so a bar of some other kind keeps it.
void SetCouplerKind(UcRebar& bar, int kind)
{
    if (kind == -1) {
        bar.head.uBarMode = UBarMode::CouplerTypeDiffers;
        return;
    }
    if (kind == 1)
        bar.head.barKind = BarKind::WeldedCoupler;
    else if (kind == 2)
        bar.head.barKind = BarKind::PlainAndWeldedCoupler;
    else if (bar.head.barKind == BarKind::WeldedCoupler || bar.head.barKind == BarKind::PlainAndWeldedCoupler)
        bar.head.barKind = BarKind::Ordinary;
    bar.head.uBarMode = UBarMode::Ordinary;
}

/// The tag's bar follows the row's coupler arrangement; true when it had another.
bool FollowCouplerKind(UcRebar& bar, const UcRebar& item)
{
    if (!IsShapeFamilyC(bar.shapeCode))
        return false;
    const int wanted = CouplerKindOf(item);
    if (CouplerKindOf(bar) == wanted)
        return false;
    SetCouplerKind(bar, wanted);
    return true;
}

/// What a tag's bar keeps of itself when it takes a row's data.
struct KeptOfBar {
    QString memberName;
    QString mark;
    TextState markState;
    TextState nameState;
    int count;
    int spacing;
    UcBarHead head;
    int multiplier;

    // Has to be built before TakeRow, which assigns the whole row over the bar; what is not saved
    // here is lost.
    KeptOfBar(const UcRebar& bar, const UcRebar& item)
        : memberName(item.memberName == kNoMemberName ? QString() : bar.memberName), mark(bar.mark),
          markState(bar.GetMarkState()), nameState(bar.GetNameState()), count(bar.count),
          spacing(bar.spacing), head(bar.head), multiplier(bar.GetMultiplier())
    {
    }

    void RestoreTo(UcRebar& bar) const
    {
        bar.memberName = memberName.isEmpty() ? u" "_s : memberName;
        bar.spacing = spacing;
        bar.head = head;
    }

    /// Keeps the flag digit of the code.
    int MultiplierCode() const
    {
        // Passed through as it is, because the formula below would turn -1 into -20 or -19.
        if (multiplier == -1)
            return -1;
        // The tens hold the multiplier less one, the last digit the flag: a multiplier of 3 with
        // an old code ending in 1 gives (3 - 1) * 10 + 1 = 21.
        return (multiplier - 1) * 10 + (head.multiplierCode % 10 == 1 ? 1 : 0);
    }
};

std::span<const std::pair<UcRebar*, int>> BarsOf(const std::unordered_map<UcEntId, UcBarList::TaggedBars>& index,
                                                 UcEntId tag)
{
    const auto found = index.find(tag);
    return found == index.end() ? std::span<const std::pair<UcRebar*, int>>() : found->second;
}

/// The tag's bar takes the row's values, keeping what it keeps.
bool TakeRow(UcRebar& bar, const UcRebar& item, const KeptOfBar& kept, bool keepCount)
{
    // The comparison uses a copy fitted to its shape and comes before the assignment; afterwards
    // the bar would hold the row's own geometry and no difference would show. The result helps
    // decide between a change in place and a redraw.
    UcRebar fitted = bar;
    GetShapeCatalogue().FitShapeToBar(fitted, 0, LegOrder::BuiltIn);
    const bool changed = !fitted.IsSameBar(item, SameBarMode::Geometry);
    bar = item;
    bar.keyPairs.RemoveAll();
    kept.RestoreTo(bar);
    if (keepCount)
        bar.count = kept.count;
    if (kept.mark == kPlusMark)
        bar.mark = kPlusMark;
    return changed;
}

} // namespace

void SetTagHandlesText(UcEnt& entity, const QString& text)
{
    entity.SetXDataString(kTableApplication, kTagHandlesKey, text);
}

// BuildTagHandlesText expects the row's mark in this text and replaces it with the handle texts of
// the row's tags.
std::optional<QString> GetTagHandlesText(const UcEnt& entity)
{
    return entity.GetXDataString(kTableApplication, kTagHandlesKey);
}

// A missing text, an empty text and a failed lookup all give an empty list, so callers need one
// test and cannot tell the cases apart.
EntIdList ReadTagHandles(const UcEnt& entity)
{
    const std::optional<QString> text = GetTagHandlesText(entity);
    if (!text || text->isEmpty())
        return {};
    return GetEntsByHandleTexts(GetCadLink(), *text).value_or(EntIdList());
}

QString GetTableLinkText(const UcRebar& item)
{
    return item.barListText;
}

ScheduleTagUpdate::ScheduleTagUpdate(ScheduleTableMaker& maker, UcBarList& list, UcBarList* removed)
    : maker_(maker), list_(list), removed_(removed)
{
}

// Runs before any tag is rewritten. One coded tag is enough to mark its group: codes 0, 5 and 0 in
// one group leave the entry true.
void ScheduleTagUpdate::IndexTagGroups()
{
    groupHasCode_.clear();
    for (const UcEnt& tag : list_.selection)
        if (!tag.firstRelated.IsNone())
            groupHasCode_[tag.firstRelated.handle] |= ReadTagGroupCode(tag) != 0;
}

// A tag with code 0 still counts when another selected tag of its group has a code, which is what
// the map adds to the test of the tag itself.
bool ScheduleTagUpdate::IsInTagGroup(const UcEnt& tag) const
{
    if (tag.firstRelated.IsNone())
        return false;
    if (ReadTagGroupCode(tag) != 0)
        return true;
    const auto group = groupHasCode_.find(tag.firstRelated.handle);
    return group != groupHasCode_.end() && group->second;
}

// Takes the other selected tags out of the group, so that a later Redraw of one of them lists its
// own handle and not the whole group. The tag passed in keeps its link.
void ScheduleTagUpdate::DissolveTagGroup(const UcEnt& tag)
{
    const UcEntId group = tag.firstRelated;
    groupHasCode_.erase(group.handle);
    for (UcEnt& other : list_.selection) {
        if (&other == &tag || other.firstRelated != group)
            continue;
        other.RemoveXData(kTagApplication, tag_key::kTagGroup);
        other.firstRelated = UcEntId();
    }
}

// Only fills the lists; EraseReplacedTags does the erasing. A grouped tag goes by its own handle,
// and its old shapes are either erased or kept for recolouring. A tag without a group also goes by
// its handle, while in the last case the group as a whole is listed.
void ScheduleTagUpdate::EraseReplaced(const UcEnt& tag, bool grouped, const EntIdList& oldShapes,
                                      bool keepShapes)
{
    if (grouped) {
        erase_.push_back(tag.handle);
        std::vector<UcEntId>& shapes = keepShapes ? recolor_ : erase_;
        shapes.insert(shapes.end(), oldShapes.begin(), oldShapes.end());
    } else if (tag.firstRelated.IsNone()) {
        erase_.push_back(tag.handle);
    } else {
        groupErase_.push_back(tag.firstRelated);
    }
}

template <class DrawnTag>
void ScheduleTagUpdate::KeepInPlace(DrawnTag& read, UcEnt& tag, TagChangeList& changes)
{
    read.WriteXData(tag);
    read.AddSummary(tag, changes);
    ++result_.changedInPlace;
}

// Membership is read once, before DissolveTagGroup drops the group's map entry. Old shapes are
// requested just for grouped tags, as EraseReplaced ignores them otherwise. When the rebuild fails
// nothing is listed for erasing, so the old tag is not removed without a successor.
template <class DrawnTag>
void ScheduleTagUpdate::Redraw(DrawnTag& read, const UcEnt& tag, UcEntList& rebuilt)
{
    const bool grouped = IsInTagGroup(tag);
    if (grouped)
        DissolveTagGroup(tag);
    EntIdList oldShapes;
    if (!read.RebuildFromDrawnTag(GetCadLink(), tag, grouped ? &oldShapes : nullptr))
        return;
    EraseReplaced(tag, grouped, oldShapes, read.tagShape == 0);
    rebuilt.Append(read.maker);
    ++result_.rebuilt;
}

void ScheduleTagUpdate::RewriteSingleTag(UcEnt& tag, const UcRebar& item, UcEntList& rebuilt,
                                         TagChangeList& changes)
{
    UcSRebarTag read(maker_);
    if (!read.ReadXData(tag))
        return;
    UcRebar& bar = read.bar;
    const KeptOfBar kept(bar, item);
    const bool mergeOn = list_.settings.mergeMode != MergeMode::Separate;
    bool changed = TakeRow(bar, item, kept, false);
    // Set after TakeRow, whose assignment of the row would overwrite it.
    bar.lengthMode = list_.settings.hookRemoval ? BarLengthMode::MainLeg : BarLengthMode::Full;
    // The call stands left of || so that it runs even when changed is already true; the other way
    // round the old coupler kind could stay.
    changed = FollowCouplerKind(bar, item) || changed;
    // With merging on, the tag holds on to its own count, mark visibility and multiplier: a tag of
    // 4 bars stays at 4 when its row says 12. Without merging it takes the row's count.
    if (mergeOn) {
        bar.count = kept.count;
        bar.ShowMark(kept.markState != TextState::Hidden);
        bar.head.multiplierCode = kept.MultiplierCode();
    }
    if (kept.mark == kPlusMark)
        bar.mark = kPlusMark;
    SetBarListText(tag, GetTableLinkText(item));

    if (changed)
        Redraw(read, tag, rebuilt);
    else
        KeepInPlace(read, tag, changes);
}

// Updates the bars by their index in the tag, then removes the deleted ones, then decides for the
// tag as a whole. Removal has to follow the updates, because the indexes in both maps count
// positions in the full array.
void ScheduleTagUpdate::RewriteMultiTag(UcEnt& tag, UcEntList& rebuilt, TagChangeList& changes)
{
    UcMRebarTag read(maker_);
    if (!read.ReadFromEntity(tag))
        return;
    UcRebarArray& bars = read.bars.bars;
    const bool mergeOn = list_.settings.mergeMode != MergeMode::Separate;
    int changes_count = 0;
    QString tableLink;
    for (const auto& [item, index] : BarsOf(barsOfTag_, tag.handle)) {
        if (index < 0 || index >= bars.GetCount())
            continue;
        // The tag carries one link, so the first row with a non-empty text provides it for the
        // whole tag.
        if (tableLink.isEmpty())
            tableLink = GetTableLinkText(*item);
        UcRebar& bar = bars[index];
        const KeptOfBar kept(bar, *item);
        bool changed = TakeRow(bar, *item, kept, true);
        if (kept.nameState == TextState::Hidden)
            bar.ShowMemberName(false);
        if (kept.mark != kPlusMark)
            bar.ShowMark(kept.markState != TextState::Hidden);
        // With merging on, the multiplier is kept bar by bar. Otherwise it belongs to the tag as a
        // whole, unless the tag counts from its bars, and the last row with a positive multiplier
        // sets it.
        if (mergeOn)
            bar.head.multiplierCode = kept.MultiplierCode();
        else if (item->GetMultiplier() > 0 && !read.CountsFromBars())
            read.bars.multiplier = item->GetMultiplier();
        changed = FollowCouplerKind(bar, *item) || changed;
        changes_count += changed ? 1 : 0;
    }

    // The bars the user deleted leave the tag in the same rebuild, from the highest index down.
    std::set<int, std::greater<>> removedIndexes;
    // The set drops duplicates and runs downward, so the indexes still to come stay valid. With 1
    // and 3 to remove, 3 goes first; taking 1 first would move the bar at 3 to 2.
    if (removed_)
        for (const auto& [item, index] : BarsOf(removedBarsOfTag_, tag.handle))
            if (index >= 0 && index < bars.GetCount())
                removedIndexes.insert(index);
    for (const int index : removedIndexes)
        bars.RemoveAt(index);

    read.lengthMode = list_.settings.hookRemoval ? BarLengthMode::MainLeg : BarLengthMode::Full;
    SetBarListText(tag, tableLink);
    // A removal counts as a change even when no remaining bar differs, since the tag has to be
    // drawn with fewer bars.
    if (changes_count == 0 && removedIndexes.empty()) {
        KeepInPlace(read, tag, changes);
    } else if (bars.IsEmpty()) {
        // Nothing is left to tag.
        EraseReplaced(tag, false, {}, false);
        ++result_.erased;
    } else {
        Redraw(read, tag, rebuilt);
    }
}

// Single tags are rewritten as their row comes up. Multi tags are gathered and rewritten at the
// end, because one of them can hold bars of several rows and of removed ones.
void ScheduleTagUpdate::RewriteTags(UcEntList& rebuilt, TagChangeList& changes)
{
    erase_.clear();
    groupErase_.clear();
    recolor_.clear();
    newTags_.clear();
    IndexTagGroups();
    barsOfTag_ = list_.IndexBarsByTag();
    removedBarsOfTag_.clear();
    if (removed_)
        removedBarsOfTag_ = removed_->IndexBarsByTag();
    std::vector<UcEntId> multiTags;
    // Rejects repeats while the vector keeps the order of first mention: a multi tag named by
    // three rows is rewritten once.
    std::unordered_set<std::int64_t> listed;
    const auto listMulti = [&](UcEntId tag) {
        if (listed.insert(tag.handle).second)
            multiTags.push_back(tag);
    };
    for (UcRebar* item : list_.GetItems()) {
        const std::vector<TagReference> references = GetTagReferences(*item);
        // Having no reference at all is what earns a row a new tag; a row whose tags are merely
        // absent from the selection gets none.
        if (references.empty())
            newTags_.push_back(item);
        for (const TagReference& reference : references) {
            UcEnt* tag = list_.selection.FindByHandle(reference.tag);
            if (!tag)
                continue;
            if (reference.kind == TagReferenceKind::Single)
                RewriteSingleTag(*tag, *item, rebuilt, changes);
            else
                listMulti(reference.tag);
        }
    }
    if (removed_) {
        for (UcRebar* item : removed_->GetItems()) {
            for (const TagReference& reference : GetTagReferences(*item)) {
                const UcEnt* tag = list_.selection.FindByHandle(reference.tag);
                if (!tag)
                    continue;
                if (reference.kind == TagReferenceKind::Single) {
                    erase_.push_back(tag->handle);
                    ++result_.erased;
                } else {
                    listMulti(reference.tag);
                }
            }
        }
    }

    const std::unique_ptr<Progress> progress =
        list_.settings.progressWindow
            ? CurrentPrompts().BeginProgress(u"집계표 작도"_s, static_cast<int>(multiTags.size()))
            : nullptr;
    if (progress)
        progress->SetText(GetMessageText(Message::UpdatingTagMarks));
    for (const UcEntId handle : multiTags) {
        if (UcEnt* tag = list_.selection.FindByHandle(handle))
            RewriteMultiTag(*tag, rebuilt, changes);
        // Stopping here leaves the remaining multi tags as they are, while UpdateTags still sends
        // and draws what was gathered so far.
        if (progress && !progress->Step())
            break;
    }
}

bool ScheduleTagUpdate::ReplaceTags(UcEntList& rebuilt)
{
    // A tag is erased only once the one that replaces it stands in the drawing.
    if (!rebuilt.IsEmpty() && !DrawEntList(GetCadLink(), rebuilt))
        return false;
    // Reached also when nothing was rebuilt, since tags of removed bars still have to go. After a
    // failed draw the early return leaves the erase lists unused.
    rebuilt.RemoveAll();
    EraseReplacedTags();
    return true;
}

void ScheduleTagUpdate::EraseReplacedTags()
{
    UcCadLink& link = GetCadLink();
    if (!erase_.empty())
        EraseEnts(link, EntSet(EntIdSpan(erase_)));
    // These handles name groups, so each one stands for the members of its group and not for a
    // single entity.
    if (!groupErase_.empty())
        EraseEnts(link, EntSet(EntIdSpan(groupErase_), EntSet::Meaning::Groups));
    // Shapes kept from a grouped tag leave their group and turn grey instead of being erased.
    if (!recolor_.empty()) {
        RemoveFromGroup(link, recolor_, false, true);
        ChangeEntProps(link, EntSet(EntIdSpan(recolor_)), {kGreyColor});
    }
}

// Tags without an entry in textOf are skipped, and a row left with none keeps its text. Two tags
// with the texts 1A and 1B give the link 1A;1B.
void BuildTagHandlesText(const UcRebar& item, const std::unordered_map<std::int64_t, UcEntId>& newOfOld,
                         const std::unordered_map<std::int64_t, QString>& textOf, UcEntPtrArray& rowTexts)
{
    // A reference names a tag by its old handle, or already by its new one.
    QStringList linked;
    for (const TagReference& reference : GetTagReferences(item)) {
        const auto renamed = newOfOld.find(reference.tag.handle);
        const UcEntId handle = renamed != newOfOld.end() ? renamed->second : reference.tag;
        if (const auto text = textOf.find(handle.handle); text != textOf.end())
            linked << text->second;
    }
    if (linked.isEmpty())
        return;
    for (UcEnt& row : rowTexts) {
        // Once linked, a row normally no longer holds the mark, so a second item with the same
        // mark goes on to the next row that does.
        if (GetTagHandlesText(row) == item.mark) {
            SetTagHandlesText(row, linked.join(u';'));
            return;
        }
    }
}

bool ScheduleTagUpdate::RelinkRows(TagChangeList& changes, UcEntPtrArray& rowTexts)
{
    UcCadLink& link = GetCadLink();
    if (changes.IsEmpty())
        return true;
    if (!changes.Send(link, list_.settings.tagUpdate == TagUpdate::RenumberAndColorArrows)) {
        result_.changeRequestFailed = true;
        return false;
    }
    if (changes.replacements.empty())
        return true;

    // Each row learns the new handles of its tags, in the order of its references.
    std::unordered_map<std::int64_t, UcEntId> newOfOld;
    for (const TagReplacement& pair : changes.replacements)
        newOfOld[pair.oldHandle.handle] = pair.newHandle;
    EntIdList newHandles;
    for (const TagReplacement& pair : changes.replacements)
        newHandles.Add(pair.newHandle);
    const std::optional<QStringList> texts = GetHandleTexts(link, newHandles);
    std::unordered_map<std::int64_t, QString> textOf;
    // Handles and texts pair up by position, up to the shorter list. Without texts no row is
    // linked, yet the selected tags below still get their new handles.
    for (int i = 0; texts && i < newHandles.GetCount() && i < texts->size(); ++i)
        textOf[newHandles[i].handle] = (*texts)[i];

    for (UcRebar* item : list_.GetItems())
        BuildTagHandlesText(*item, newOfOld, textOf, rowTexts);
    for (UcEnt& tag : list_.selection)
        if (const auto renamed = newOfOld.find(tag.handle.handle); renamed != newOfOld.end())
            tag.handle = renamed->second;
    return true;
}

// A failed step does not stop the update but sets a flag in the result, and the messages wait
// until the reactor is on again.
TagUpdateResult ScheduleTagUpdate::UpdateTags(UcEntList& newTags, UcEntPtrArray& rowTexts)
{
    result_ = {};
    // Direct input goes on whatever the settings and even with an empty selection, so that its
    // rows can still reach PlaceNewTags.
    if (!list_.directInput && (!list_.settings.IsTagUpdateOn() || list_.selection.IsEmpty()))
        return result_;
    UcCadLink& link = GetCadLink();
    WatchTagEnts(link, list_.selection.GetHandles());
    // Stays at 0 until the old tags have been replaced. Code added before the call with 1 must not
    // return early, or the mode would not be set back.
    SetTagReactorMode(link, 0);
    TagChangeList changes;
    UcEntList rebuilt;
    RewriteTags(rebuilt, changes);
    RelinkRows(changes, rowTexts);
    std::vector<UcEnt*> rows;
    for (UcEnt& row : rowTexts)
        rows.push_back(&row);
    // Runs even when RelinkRows failed. The pointers refer into rowTexts, which must not grow
    // between collecting them and this call.
    WriteEntXData(link, std::span<UcEnt* const>(rows));
    // Still with the reactor off, so that replacing the tags does not mark the new table as changed.
    result_.redrawFailed = !ReplaceTags(rebuilt);
    SetTagReactorMode(link, 1);
    if (result_.changeRequestFailed)
        CurrentPrompts().ShowMessage(
            {u"태그의 부호를 갱신하지 못했습니다. 해당 태그는 변경되지 않았습니다."_s, MessageIcon::Warning,
             MessageButtons::Ok, kProgramCaption});
    if (result_.redrawFailed)
        CurrentPrompts().ShowMessage(
            {u"바뀐 태그를 다시 작도하지 못했습니다. 기존 태그는 그대로 남아 있습니다."_s,
             MessageIcon::Warning, MessageButtons::Ok, kProgramCaption});
    PlaceNewTags(newTags);
    return result_;
}

// Works on the rows that RewriteTags collected. If the user gives no point, no tag is made.
void ScheduleTagUpdate::PlaceNewTags(UcEntList& out)
{
    if (newTags_.empty())
        return;
    UcCadLink& link = GetCadLink();
    CurrentPrompts().ShowMessage(
        {GetMessageText(Message::PlaceNewTags), MessageIcon::Warning, MessageButtons::Ok, kProgramCaption});
    PointRequest request;
    request.prompt = u"\n>> Input base point for new tag : "_s;
    const PointReply reply = GetPoint(link, request);
    if (!reply.point)
        return;
    UcPoint point = *reply.point;
    for (const UcRebar* item : newTags_) {
        QoEntMake settings;
        settings.SetScale(GetDrawingEnvironment().GetTagScale());
        UcSRebarTag tag(*item, settings);
        tag.tagState = TagState::BySize;
        tag.BuildFromPoint(point, kNewTagStyle, -1);
        out.Append(tag.maker);
        point.y -= kNewTagStep * tag.maker.GetTextHeight();
    }
}

// Ends when no point comes back. A pick that finds no linked text or no tags asks again without
// moving on to the next colour.
void ShowRowTags()
{
    UcCadLink& link = GetCadLink();
    // Static, so that the colours go on from one call to the next: 1 to 7, then 1 again.
    static int leaderColor = 1;
    constexpr int kLastLeaderColor = 7;
    for (;;) {
        PointRequest request;
        request.prompt = GetPromptText(Message::SelectTagMark);
        const PointReply reply = GetPoint(link, request);
        if (!reply.point)
            return;
        // With PICKSTYLE 0 a pick takes the text alone and not the group it belongs to. It is set
        // to 1 before the result is tested, so a failed selection does not leave it at 0.
        SetCadVarInt(link, u"PICKSTYLE"_s, 0);
        std::optional<UcEntList> texts =
            SelectEntsAtPoint(link, *reply.point, {EntKind::Text}, GetPickSize(link), {kTableApplication});
        SetCadVarInt(link, u"PICKSTYLE"_s, 1);
        if (!texts)
            continue;
        // Points into texts, which has to live until the leaders are made.
        const UcEnt* row = nullptr;
        for (const UcEnt& text : *texts)
            if (GetTagHandlesText(text)) {
                row = &text;
                break;
            }
        if (!row)
            continue;
        const EntIdList tags = ReadTagHandles(*row);
        if (tags.IsEmpty())
            continue;
        const std::optional<UcEntList> read = ReadEnts(link, tags);
        if (!read)
            continue;
        // A line ends midway between points 1 and 2 of a tag, so a tag with fewer than three
        // points gets none.
        UcEntList leaders;
        for (const UcEnt& tag : *read)
            if (tag.points.GetCount() > 2)
                leaders.AddLine(row->points[0], GetMidPoint(tag.points[1], tag.points[2]), leaderColor);
        DrawEntList(link, leaders);
        leaderColor = leaderColor >= kLastLeaderColor ? 1 : leaderColor + 1;
    }
}

} // namespace kestrane
