/*
 * Selects drawn tags for editing and either finishes the chosen edit on the spot or hands the tags
 * to the tag dialog. RunTagEditMenu loops over keywords and picks until a selection fits the
 * current item. Its return value steers the rest: 0 means cancelled or already done, so
 * OpenTagDialogForEdit opens nothing, and a count means the dialog should load the tags. Marker
 * entities note where temporary frames begin in the drawing, so that everything after them can be
 * erased.
 */
#include "tags/ui/tag_edit_menu.h"

#include "barlist/bar_list.h"
#include "base/messages.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "cadlink/view_requests.h"
#include "cadlink/window_requests.h"
#include "core/app_core.h"
#include "core/commands.h"
#include "tags/tag_group_filter.h"
#include "tags/tag_leaders.h"
#include "tags/ui/rebar_tag_dialog.h"

namespace kestrane {

namespace {

constexpr int kEditCommand = 344;
const QStringList kEditItems{u"1. 태그그룹 제외"_qs, u"2. 태그그룹 포함"_qs, u"3. 일반=>멀티태그"_qs,
                             u"4. 태그형상 Match"_qs, u"5. 길이값 변경"_qs, u"6. 축척 변경"_qs,
                             u"7. 중복태그 제거"_qs};
const QString kEditKeywords = QStringLiteral(" |1. 2. 3. 4. 5. 6. 7.");
const QString kSingleTagsOnly = QStringLiteral("단일태그만 지원합니다.");
// Compared only after the test for row codes in OpenTagDialogForEdit, so it must stay above
// tag_load::kRowBase.
constexpr int kRememberedChoice = -100;
constexpr int kFrameColor = 6;
constexpr int kDuplicateFrameColor = -6;

/// The process keeps the last choice; 0 marks none the first time.
int lastEditChoice = 0;

// A multi tag that cannot be read counts as having several bars, which keeps it out of the
// single-tag edits.
bool IsMultiOfSeveralBars(const UcEnt& ent)
{
    if (GetRebarTagKind(ent) != TagKind::Multi)
        return false;
    UcMRebarTag multi;
    return !multi.ReadFromEntity(ent) || multi.bars.bars.GetCount() > 1;
}

bool HasGroupedShopTag(const UcEntPtrArray& ents)
{
    return std::ranges::any_of(ents, [](const UcEnt& ent) {
        return GetTagGroupCode(ent) != TagGroup::None && !ent.firstRelated.IsNone();
    });
}

void MoveInto(UcEntPtrArray& target, UcEntList& from)
{
    target.RemoveAll();
    target.TakeAll(from);
}

// Frames the duplicates, waits for Enter, and erases them only after that confirmation.
void RemoveDuplicates(UcCadLink& link, UcEntPtrArray& ents)
{
    std::vector<UcEntId> duplicates;
    if (FindDuplicateTags(ents, duplicates, 0) == 0)
        return;
    UcEntPtrArray refs;
    EntIdList own;
    EntIdList groups;
    for (const UcEntId id : duplicates) {
        if (const UcEnt* ent = ents.FindByHandle(id)) {
            refs.Add(*ent);
            (ent->firstRelated.IsNone() ? own : groups).Add(ent->firstRelated.IsNone() ? id : ent->firstRelated);
        }
    }
    const bool temporary = theCore && theCore->settings.cadKind == CadKind::GstarCad;
    // Taken before the frames are drawn, so that erasing after it removes the frames and leaves
    // the tags.
    UcEntId marker = GetLastEnt(link).value_or(kNullEntity);
    DrawTagFrames(link, refs, {kDuplicateFrameColor, temporary, false}, &marker);
    CloseCommandBar(link);
    const bool confirmed = WaitForEnter(link, {}, true);
    // Runs before the answer is tested, so the frames disappear on a cancel as well.
    EraseEntsAfter(link, marker);
    if (!confirmed)
        return;
    EraseEnts(link, own, {.scope = EraseScope::Entities});
    EraseEnts(link, EntSet::Groups(groups), {.scope = EraseScope::Groups});
}

} // namespace

int RunTagEditMenu(CSetRebarTagDlg& dialog, UcEntPtrArray& ents, int choice)
{
    TagEditor& editor = dialog.editor;
    UcCadLink& link = editor.link;
    // Tags handed in by the caller skip the menu; `choice` then matters only for keeping tag
    // groups. The result is passed on, and 0 makes the caller give up.
    if (!ents.IsEmpty())
        return ExcludeTagGroupMembers(link, ents, choice == static_cast<int>(TagEditChoice::WithTagGroups));

    if (theCore)
        theCore->EnableCommandWindow(false);
    int current = choice >= 1 ? choice : lastEditChoice;
    const QString title = GetCommandName(kEditCommand).isEmpty() ? u"잡태그 수정"_qs : GetCommandName(kEditCommand);
    ShowCommandBar(link, title, kEditItems, current);
    const ReadOptions tagsOnly{.application = kTagApplication, .onlyWithXData = true};
    const QString prompt = GetPromptText(Message::SelectRebarTag) + kEditKeywords;
    UcEntPtrArray source;
    UcEntId frameMarker;
    for (;;) {
        // Shape matching takes two rounds: the first picks the one tag to copy from, and once
        // `source` is filled the next selects the tags to change.
        const bool pickOne = current == static_cast<int>(TagEditChoice::MatchShape) && source.IsEmpty();
        UserSelection picked = pickOne ? PickEnt(link, prompt, {EntKind::Insert}, tagsOnly)
                                       : SelectEnts(link, prompt, {EntKind::Insert}, tagsOnly);
        if (picked.keyword > 0) {
            current = picked.keyword;
            ShowCommandBar(link, title, kEditItems, current);
            continue;
        }
        if (!picked) {
            if (!frameMarker.IsNone())
                EraseEntsAfter(link, frameMarker);
            CloseCommandBar(link);
            return 0;
        }
        lastEditChoice = current;
        const bool singleOnly = current == static_cast<int>(TagEditChoice::MatchShape) ||
                                current == static_cast<int>(TagEditChoice::ChangeLengths);
        // Checked only while there is no source tag. Targets with several bars are accepted here
        // and dropped later, with a message giving their number.
        if (singleOnly && source.IsEmpty() &&
            std::ranges::any_of(picked.ents, [](const UcEnt& ent) { return IsMultiOfSeveralBars(ent); })) {
            MessageBox(link, kSingleTagsOnly);
            continue;
        }
        if (current == static_cast<int>(TagEditChoice::ChangeScale) && HasGroupedShopTag(picked.ents)) {
            MessageBox(link, GetMessageText(Message::TagGroupUnsupported));
            continue;
        }
        if (pickOne) {
            MoveInto(source, picked.ents);
            CloseCommandBar(link);
            // The last entity before the source tag is framed; the frames stay visible while the
            // targets are selected.
            frameMarker = GetLastEnt(link).value_or(kNullEntity);
            DrawTagFrames(link, source, {kFrameColor, true, false}, &frameMarker);
            continue;
        }
        MoveInto(ents, picked.ents);
        break;
    }

    // Handled before group members are excluded, since a duplicate inside a group must still be
    // found for its group to be erased.
    if (current == static_cast<int>(TagEditChoice::RemoveDuplicates)) {
        UcEntPtrArray tags;
        for (const UcEnt& ent : ents) {
            if (GetRebarTagKind(ent) != TagKind::None)
                tags.Add(ent);
        }
        if (!tags.IsEmpty())
            RemoveDuplicates(link, tags);
        CloseCommandBar(link);
        return 0;
    }
    ExcludeTagGroupMembers(link, ents, current == static_cast<int>(TagEditChoice::WithTagGroups));

    switch (static_cast<TagEditChoice>(current)) {
    case TagEditChoice::ToMultiTags:
        if (editor.LoadTags(ents, tag_load::kAllAsSeveral))
            editor.MergeLoadedTags(false);
        CloseCommandBar(link);
        return 0;
    case TagEditChoice::ChangeLengths:
        ShowCommandBarItem(link, title, u"태그길이 변경"_qs);
        // EditShapeLengths is reached only if the tags load, and when it returns false the loaded
        // tags are released through Cancel.
        if (editor.LoadTags(ents, tag_load::kAll) && !editor.EditShapeLengths())
            editor.ApplyToTags(TagApplyMode::Cancel);
        CloseCommandBar(link);
        return 0;
    case TagEditChoice::MatchShape: {
        if (!frameMarker.IsNone())
            EraseEntsAfter(link, frameMarker);
        // Targets with several bars are collected first and deleted after the loop, so the array
        // does not change while it is being walked.
        std::vector<UcEnt*> dropped;
        for (UcEnt& ent : ents) {
            if (IsMultiOfSeveralBars(ent))
                dropped.push_back(&ent);
        }
        ents.DeleteEntities(dropped);
        if (editor.LoadTags(ents, tag_load::kAllAsSeveral)) {
            // The source has to be in the editor before ApplyToTags runs, as this is how the shape
            // to match reaches it.
            editor.shapeMatchSource = source;
            editor.ApplyToTags(TagApplyMode::ApplyEach);
        }
        if (!dropped.empty())
            MessageBox(link, FormatMessageText(Message::CountTagsSkipped, static_cast<int>(dropped.size())));
        CloseCommandBar(link);
        return 0;
    }
    case TagEditChoice::ChangeScale:
        ShowCommandBarItem(link, title, u"태그축척 변경"_qs);
        if (editor.LoadTags(ents, tag_load::kAllAsSeveral))
            editor.ApplyToTags(editor.AskTagScale() ? TagApplyMode::ApplyEach : TagApplyMode::Cancel);
        CloseCommandBar(link);
        return 0;
    default:
        CloseCommandBar(link);
        // Items without a case of their own end in the dialog. If the exclusion above left no
        // tags, the count is 0 and no dialog opens.
        return ents.GetCount();
    }
}

bool OpenTagDialogForEdit(CSetRebarTagDlg& dialog, UcEntPtrArray& selection, int choice)
{
    // Translates the caller's code: -3 gives menu item 3, -100 gives 0 for the item used last, and
    // a row code gives 1. A row code comes with its tag already selected, so no menu appears.
    const int menuChoice = choice < tag_load::kRowBase + 1 ? 1 : choice == kRememberedChoice ? 0 : -choice;
    if (RunTagEditMenu(dialog, selection, menuChoice) == 0)
        return false;
    TagEditor& editor = dialog.editor;
    // Only a row code is passed through, to select that bar; other choices have done their work in
    // the menu and load with kAll.
    if (!editor.LoadTags(selection, choice < tag_load::kRowBase + 1 ? choice : tag_load::kAll))
        return false;
    if (theCore)
        theCore->OpenModelessDialog(&dialog, kTagDialogId, Placement::OverCad);
    else
        dialog.show();
    dialog.InitContents();
    SendDrawingEnv(editor.link);
    editor.PreviewTags(false);
    // Comes after the preview, and only for a single loaded tag with no shape filter set.
    if (editor.tagRecords.size() == 1 && editor.shapeFilter <= 0)
        editor.HidePickedTag();
    return true;
}

} // namespace kestrane
