// What the bar list asks of the drawing: selections of tags and tables, and drawn tables read back.
#include "barlist/bar_list.h"

#include "barlist/table_record_keys.h"
#include "base/messages.h"
#include "base/number_format.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/edit_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "geometry/extents.h"
#include "platform/prompts.h"
#include "platform/strings.h"
#include "rebar/bar_context.h"
#include "records/ent_forms.h"

#include <unordered_set>

namespace kestrane {
namespace {

// Lifts keyword answers clear of 0 and 1, which SelectEntities uses for nothing kept and tags or
// tables kept: keyword 2 comes back as 102.
constexpr int kKeywordBase = 100;

const QString kRecollectCaption = u"집계표 수정"_s;

bool IsTableMarker(const UcEnt& ent)
{
    return ent.kind == EntKind::Solid;
}

Answer Ask(const QString& text, MessageButtons buttons, const QString& caption = kProgramCaption)
{
    return CurrentPrompts().ShowMessage({text, MessageIcon::Question, buttons, caption});
}

} // namespace

// Replaces the selection with what the user picks. The old selection goes first, so a cancelled
// pick, a keyword or an unknown type leaves it empty. The answer is 0 for nothing kept, 1 for a
// filled selection, and above 100 for a keyword.
int UcBarList::SelectEntities(const QStringList* keywords, int type)
{
    selection.RemoveAll();
    UcCadLink& link = GetCadLink();
    FreeKeptSelection(link);
    const ReadOptions withData{kTableApplication};
    UserSelection picked;
    if (type == kSelectTags) {
        QString prompt =
            FormatMessageText(Message::SelectNamedObjects, u"철근태그"_s) + u" <Enter : 직접입력>"_s;
        // The keywords follow the prompt text after a bar, parted by spaces.
        if (keywords && !keywords->isEmpty())
            prompt += u'|' + keywords->join(u' ');
        picked = SelectEnts(link, prompt, {EntKind::Insert}, withData);
    } else if (type == kSelectOne) {
        picked = PickEnt(link, FormatMessageText(Message::SelectNamedObjects, u"집계표"_s), {}, withData);
    } else if (type == kSelectTables) {
        picked = SelectEnts(link, FormatMessageText(Message::SelectNamedObjects, u"집계표"_s),
                            {EntKind::Solid}, withData);
    } else {
        return 0;
    }
    // Tested before the pick itself, so a keyword is passed on even where nothing was picked.
    if (picked.keyword > 0)
        return kKeywordBase + picked.keyword;
    if (!picked)
        return 0;
    // Picked entities without the table data are dropped silently, and if none is left the answer
    // is the same 0 as for a cancelled pick. The layer goes along because AddTags later asks the
    // selection which tags lie on the temporary layer.
    for (UcEnt& ent : picked.ents)
        if (ent.HasXData(kTableApplication))
            selection.Add(ent, picked.ents.GetEntLayer(ent));
    return selection.IsEmpty() ? 0 : 1;
}

// Rebuilds the bars from the present selection, so it relies on Clear leaving that selection
// alone. A merge mode given here stays in the settings for later calls; without one the last mode
// holds, as when KeepTagsMatching collects again.
bool UcBarList::CollectSelection(std::optional<MergeMode> mergeMode, int source)
{
    Clear();
    if (mergeMode)
        settings.mergeMode = *mergeMode;
    switch (source) {
    case kFromTags:
        // AddTags also takes out of the selection the tags that it could not use.
        return AddTags(selection, settings.mergeMode) > 0;
    case kFromTable:
        return Recollect(selection);
    case kFromTables:
        return MergeTables(selection);
    default:
        return false;
    }
}

void UcBarList::FoldTransform(Transform transform)
{
    for (const auto& item : items_) {
        if (transform == Transform::MultiplySetCount) {
            // The sign of the old multiplier is dropped: -2 in a table of 3 sets becomes 6.
            item->SetMultiplier(std::abs(item->GetMultiplier()) * settings.setCount);
        } else if (transform == Transform::FoldMultipliers) {
            // The total is taken before the code is reduced. The code then keeps only whether its
            // last digit was 1: 21 becomes 1, 12 becomes 0.
            item->count = item->GetTotalCount();
            item->head.multiplierCode = item->head.multiplierCode % 10 == 1 ? 1 : 0;
        }
    }
}

// Fills the list from one drawn table: its entities, then the record on its solid, then what only
// the drawn texts and lines tell. A table of another bar standard is refused after its record was
// read, so the list may hold bars although the answer is false.
bool UcBarList::LoadTable(UcEntId group, Transform transform, int numberingMode, bool report)
{
    selection.RemoveAll();
    tableGroup = group;
    UcCadLink& link = GetCadLink();
    std::optional<UcEntList> ents = ReadGroupEnts(link, group, {kTableApplication});
    if (!ents || ents->IsEmpty())
        return false;
    selection = std::move(*ents);

    const UcEnt* marker = selection.FindEnt(0, EntKind::Solid);
    if (!marker || !ReadTableRecord(*marker, numberingMode))
        return false;
    // Without report the refusal is silent, which MergeTables uses to skip such tables without a
    // message for each.
    const int siteStandard = static_cast<int>(BarContext::Current().GetStandard());
    if (settings.barStandard != siteStandard) {
        if (report) {
            CurrentPrompts().ShowMessage(
                {u"집계표의 철근 기준(%1)이 현장의 기준(%2)과 다릅니다."_s.arg(
                     QString::fromUtf16(GetBarStandardName(static_cast<BarStandard>(settings.barStandard))),
                     QString::fromUtf16(GetBarStandardName(static_cast<BarStandard>(siteStandard)))),
                 MessageIcon::Warning, MessageButtons::Ok, kProgramCaption});
        }
        return false;
    }
    FoldTransform(transform);
    ReadTableEntities();
    return true;
}

// Goes over the selection twice: first for the title, the column width and the frame, then for the
// table's marker text. Without a solid that has points there is no base point, and so neither a
// title nor a size is read.
void UcBarList::ReadTableEntities()
{
    const UcEnt* marker = selection.FindEnt(0, EntKind::Solid);
    const bool hasBase = marker && !marker->points.IsEmpty();
    if (hasBase)
        basePoint = marker->points[0];
    bool titleFound = false;
    Extents lines;
    for (const UcEnt& ent : selection) {
        if (ent.kind == EntKind::Text) {
            const QString text = GetRecordText(ent);
            if (text == kTableMarkerText)
                continue;
            // The first text above the base point becomes the title. Further texts above it are
            // still tried as column headings.
            if (!titleFound && hasBase && ent.points.GetCount() > 0 && ent.points[0].y > basePoint.y) {
                title = text;
                titleFound = true;
                continue;
            }
            // The width of this column is not in the table record, so the heading that was drawn
            // decides it.
            if (text == u"CODE"_s)
                settings.wideMemberColumn = true;
            else if (text == u"형번"_s)
                settings.wideMemberColumn = false;
        } else if (ent.kind == EntKind::Line) {
            // One line in this colour marks the whole table as changed, and LoadTables then leaves
            // it out.
            if (ent.color == kChangedTableColor)
                changedTable = true;
            UpdateExtents(lines, ent.points);
        }
    }
    if (!lines.IsEmpty()) {
        // The corners go in as a pair, lowest first, so the list stays readable two by two after
        // MergeTables joins several tables.
        frameCorners.push_back(lines.min);
        frameCorners.push_back(lines.max);
    }
    if (hasBase) {
        for (const UcEnt& ent : selection) {
            if (ent.kind != EntKind::Text || GetRecordText(ent) != kTableMarkerText)
                continue;
            // Here z carries a size and not a height above the plan: the fifth point's z where it
            // is positive, otherwise the height of the box round the text's points.
            const bool reported = ent.points.GetCount() > 4 && ent.points[4].z > 0;
            basePoint.z = reported ? ent.points[4].z : GetExtents(ent.points).Height();
            break;
        }
    }
    const QString standard =
        u'(' + QString::fromUtf16(GetBarStandardName(BarContext::Current().GetStandard())) + u')';
    // The name removed is the site's standard, which LoadTable has just found equal to the
    // table's. The spaces left in front go next.
    title.remove(standard);
    while (title.startsWith(u' '))
        title.remove(0, 1);
}

bool UcBarList::MergeTables(const UcEntPtrArray& markers)
{
    std::vector<UcEntId> groups;
    std::unordered_set<std::int64_t> seen;
    // Two markers of one group count as one table, and the groups keep the order in which they
    // were first met.
    for (const UcEnt& marker : markers) {
        const UcEntId group = marker.firstRelated;
        if (!group.IsNone() && seen.insert(group.handle).second)
            groups.push_back(group);
    }
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // Each table is read into a list of its own, so one that fails leaves nothing behind in
        // this list.
        UcBarList table(catalogue_);
        if (!table.LoadTable(groups[i], Transform::None, 1, false))
            continue;
        frameCorners.insert(frameCorners.end(), table.frameCorners.begin(), table.frameCorners.end());
        for (UcRebar* item : table.GetItems()) {
            // Sets count by their size, as multipliers do.
            item->SetMultiplier(std::abs(item->GetMultiplier()) * std::abs(table.settings.setCount));
            // The number is the group's place and not a count of loaded tables: if the second of
            // three fails, the marks are #0 and #2.
            item->SetMark(u'#' + QString::number(i));
            AddRebar(*item, MergeMode::Separate);
        }
    }
    return !IsEmpty();
}

// Loads the table, then asks whether to link tags. No keeps the bars from the record, Yes gathers
// them again from picked tags, and Cancel gives up.
bool UcBarList::Recollect(const UcEntPtrArray& selected)
{
    if (selected.IsEmpty())
        return false;
    const UcEntId group = selected[0].firstRelated;
    if (!LoadTable(group, Transform::None, 1, true))
        return false;
    UcCadLink& link = GetCadLink();
    const EntSet table(EntIdSpan(&group, 1), EntSet::Meaning::Groups);
    HighlightEnts(link, table);
    // Has to run on each way out below, or the table stays highlighted.
    const auto unhighlight = [&] { HighlightEnts(link, table, HighlightMode::Off); };

    const Answer linkTags =
        Ask(GetMessageText(Message::AskLinkTags), MessageButtons::YesNoCancel, kRecollectCaption);
    if (linkTags == Answer::Cancel) {
        unhighlight();
        return false;
    }
    if (linkTags == Answer::No) {
        selection.RemoveAll();
        unhighlight();
        return !IsEmpty();
    }

    // The tags are gathered apart from the loaded bars, which are still needed for the weight
    // comparison and stay in place if the user declines.
    UcBarList fresh(catalogue_);
    fresh.settings = settings;
    // The first bar's grade stands for the whole table, so bars of other grades are not taken in
    // from the tags.
    if (settings.perGradeTables && !IsEmpty())
        fresh.gradeFilter = items_.front()->barSize.grade;
    selection.RemoveAll();
    UserSelection tags =
        SelectEnts(link, u"\n>> Select rebar tag : "_s, {EntKind::Insert}, {kTableApplication});
    if (!tags) {
        unhighlight();
        return false;
    }
    selection = std::move(tags.ents);
    if (fresh.AddTags(selection, settings.mergeMode) == 0) {
        unhighlight();
        return false;
    }
    const double before = GetTotalWeight();
    const double after = fresh.GetTotalWeight();
    // The weights are compared exactly, so even a difference that the rounded figures might hide
    // brings up the question.
    if (before != after) {
        const QString question = u"총물량이 원본 집계표와 다릅니다.   (%1Kg->%2Kg)\n\n계속하겠습니까?"_s.arg(
            FormatThousands(before), FormatThousands(after));
        if (Ask(question, MessageButtons::YesNo) != Answer::Yes) {
            unhighlight();
            return false;
        }
    }
    // Held aside and put back after Clear and TakeItems, so that neither call can lose them.
    const std::vector<UcEnt> keptGroupTags = fresh.groupTags;
    const int unreadable = fresh.unreadableTags;
    Clear();
    TakeItems(fresh);
    groupTags = keptGroupTags;
    unreadableTags = unreadable;
    // The buckets hold plain pointers to the bars, so they must be filled anew once the bars have
    // been exchanged.
    Distribute(true);
    unhighlight();
    return !IsEmpty();
}

std::optional<std::pair<UcPoint, UcPoint>> UcBarList::QuerySelectionExtents() const
{
    const std::optional<Extents> box = GetEntsExtents(GetCadLink(), selection.GetHandles());
    if (!box || box->IsEmpty())
        return std::nullopt;
    return std::pair{box->min, box->max};
}

// Appends to the given lists and answers their whole size, so lists already held before the call
// are counted too.
int LoadTables(UcBarListArray& lists, const UcEntPtrArray& markers)
{
    std::unordered_set<std::int64_t> seen;
    for (const UcEnt& marker : markers) {
        if (!IsTableMarker(marker) || marker.firstRelated.IsNone() ||
            !seen.insert(marker.firstRelated.handle).second)
            continue;
        auto list = std::make_unique<UcBarList>();
        // A table whose tags changed behind it, as a schedule of them drawn again leaves the first, is left
        // out here as the totals leave it out: its bars are another table's.
        if (list->LoadTable(marker.firstRelated, UcBarList::Transform::FoldMultipliers, 1, true) &&
            !list->changedTable)
            lists.push_back(std::move(list));
    }
    return static_cast<int>(lists.size());
}

} // namespace kestrane
