/*
 * Carries out the interactive steps on loaded rebar tags: merging, asking for a scale or a bar
 * value, recolouring, retyping segment lengths and rebuilding after mirroring. Each step works on
 * a TagEditor that LoadTags has filled with records, texts and a bar to edit. The scale and value
 * questions only store the answer in the editor, and a preview or ApplyToTags puts it into the
 * drawing later. Merging draws the new tag first and erases the replaced ones afterwards, so a
 * failed draw leaves the old tags standing.
 */
#include "tags/tag_editor.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/point_input.h"
#include "cadlink/read_requests.h"
#include "cadlink/window_requests.h"
#include "geometry/angles.h"
#include "rebar/bar_context.h"
#include "rebar/bar_table.h"
#include "rebar/shape_catalogue.h"
#include "rebar/steel_grade.h"
#include "settings/drawing/drawing_environment.h"
#include "tags/tag_group_filter.h"
#include "tags/tag_layout.h"
#include "tags/tag_placement.h"

namespace kestrane {

namespace {

constexpr double kDefaultScaleInput = 100;
constexpr int kLargestSpacing = 5000;
constexpr int kLargestCount = 9999;
constexpr int kLargestPlaces = 999;
constexpr int kLargestAddition = 1000;
constexpr NumberRule kSpacingRule = Between(1, kLargestSpacing, true);
constexpr NumberRule kCountRule = Between(1, kLargestCount, true);
constexpr NumberRule kPlacesRule = Between(1, kLargestPlaces, true);
/// Bars or places taken away as well as added; 0 changes nothing and is refused after.
constexpr NumberRule kAdditionRule = Between(1 - kLargestAddition, kLargestAddition - 1, true);
/// 0 stands for the colour of the bar's size.
constexpr NumberRule kColorRule = number_rules::kNotNegative;

const QString kScalePrompt =
    QStringLiteral("\n>> 축척(또는 배율)을 입력하십시오. [축척=100,150,200,.. or 배율=0.5,1.5 ..] : ");
const QString kGradePrompt = QStringLiteral("\n>> 강종을 입력하십시오. [300,400,..] : ");
const QString kPlacesPrompt = QStringLiteral("\n>> 개소를 입력하십시오. : ");
const QString kAddCountPrompt = QStringLiteral("\n>> 추가할 수량을 입력하십시오. : ");
const QString kAddPlacesPrompt = QStringLiteral("\n>> 추가할 개소를 입력하십시오. : ");
const QString kColorPrompt = QStringLiteral("\n>> 변경할 색상을 입력하십시오. <Enter=Auto> : ");
const QString kLengthPrompt = QStringLiteral("\n>> %1 길이 값 [%2] : ");

/// Each bar of the tags once, the equal ones counted together, in the order met.
UcRebarArray CollectMergedBars(UcEntPtrArray& refs, EntIdList& handles, EntIdList& groups)
{
    UcRebarArray bars;
    const auto add = [&bars](UcRebar bar) {
        // The shape is fitted before the search, so that bars are compared in fitted form. An
        // equal bar only raises the count: 4 and then 6 leave one entry of 10.
        GetShapeCatalogue().FitShapeToBar(bar);
        if (const auto same = bars.FindSame(bar, SameBarMode::Diameter))
            bars[*same].count += bar.count;
        else
            bars.Add(std::move(bar));
    };
    for (const UcEnt& ref : refs) {
        bool accepted = false;
        if (GetRebarTagKind(ref) == TagKind::Single) {
            UcSRebarTag single;
            if ((accepted = single.ReadXData(ref)))
                add(single.bar);
        } else if (GetRebarTagKind(ref) == TagKind::Multi) {
            UcMRebarTag multi;
            if ((accepted = multi.ReadFromEntity(ref))) {
                // Sets are multiplied out while places stay a multiplier: a bar counted 3 in a tag
                // of 2 sets at 4 places is added as 6 with multiplier 4. A place count of 0
                // becomes 1.
                for (UcRebar bar : multi.bars.bars) {
                    bar.count *= multi.GetSetCount();
                    bar.SetMultiplier(std::max(multi.GetPlaces(), 1));
                    add(bar);
                }
            }
        }
        if (!accepted)
            continue;
        // A grouped tag is listed by its group and a lone one by its handle, because
        // MergeLoadedTags erases the two in different ways.
        if (ref.firstRelated.IsNone())
            handles.Add(ref.handle);
        else
            groups.Add(ref.firstRelated);
    }
    return bars;
}

} // namespace

// Draws one group tag with the bars of `refs` at the place of `text`. It erases nothing itself:
// the replaced tags are appended to `handles` and `groups` only after the draw succeeds, so on
// failure both lists stay as they came.
bool TagEditor::MergeTags(UcEntPtrArray& refs, const UcTagText& text, const TagRecord& record, EntIdList& handles,
                          EntIdList& groups)
{
    if (refs.IsEmpty())
        return false;
    if (refs.GetCount() == 1 && GetRebarTagKind(refs[0]) == TagKind::Multi) {
        ApplyToTags(TagApplyMode::Cancel);
        return false;
    }
    UcPoint start = text.textStart;
    UcPoint end = text.textEnd;
    start.z = end.z = 0;
    tagAngle = GetAngle(start, end);
    const bool boxAtBase = IsSamePoint(text.boxStart, text.basePoint);
    tagPoints[0] = GetPolarPoint(boxAtBase ? start : text.boxStart, tagAngle, text.circleRadius);
    tagPoints[0].z = 0;
    tagPoints[1] = tagPoints[2] = tagPoints[0];
    tagScale = static_cast<int>(text.scale);

    EntIdList merged;
    EntIdList mergedGroups;
    UcRebarArray bars = CollectMergedBars(refs, merged, mergedGroups);
    multiTag.bars.bars.RemoveAll();
    multiTag.bars.count = 1;
    multiTag.bars.multiplier = 1;
    // A lone bar hands its count and places to the group: 6 bars at 4 places give a group count of
    // 6 and a multiplier of 4, and the bar itself is left with 1.
    if (bars.GetCount() == 1) {
        multiTag.bars.count = bars[0].count;
        multiTag.bars.multiplier = std::max(bars[0].GetMultiplier(), 1);
        bars[0].count = 1;
    } else {
        // Several bars share the group's multiplier of 1, so their places go into the counts: 5
        // bars at 3 places become 15. A negative multiplier code is not multiplied in.
        for (UcRebar& bar : bars) {
            if (bar.head.multiplierCode >= 0)
                bar.count *= std::max(bar.GetMultiplier(), 1);
            bar.SetMultiplier(1);
        }
    }
    const auto differs = [&bars](const UcRebar& bar) { return !(bar.barSize == bars[0].barSize); };
    if (bars.IsEmpty() || std::ranges::any_of(bars, differs)) {
        MessageBox(link, GetMessageText(Message::BarInfoDiffers));
        ApplyToTags(TagApplyMode::Cancel);
        return false;
    }
    multiTag.bars.bars = std::move(bars);
    multiTag.bars.FactorCommonCount();
    multiTag.bars.bars.MergeSameBars();
    options.tagShape = 0;
    TagInfo layout(LayoutOption::Full, true);
    UcEntList drawn;
    UcEntPtrArray copy = record.ents;
    drawn.TakeAll(copy);
    // The leader side comes from the tag as drawn. A side other than 0 switches the tag shape on,
    // so it must be known before the objects are built.
    layout.ReadFromEntities(drawn, 0);
    const double height = multiTag.maker.GetTextHeight();
    const int side = layout.GetLeaderSide(tagAngle, GetDistance(start, end), height);
    if (side != 0)
        options.tagShape = 1;
    singleTag.maker.Clear();
    multiTag.maker.Clear();
    groupMode = true;
    QoEntMake& built = BuildTagObjects(true);
    if (side != 0)
        AlignTagShapes(built, multiTag.textLength, side);
    // The merged tag is drawn for good; the tags it replaces go only once it stands.
    if (!DrawEntList(link, built)) {
        ReportNotDrawn();
        return false;
    }
    handles.Append(std::move(merged));
    groups.Append(std::move(mergedGroups));
    return true;
}

// With `intoFirst` all loaded tags become one at the first tag's place; otherwise each single tag
// becomes a group tag of its own, and group tags stay as they are. The replaced tags are erased
// together after the last merge.
void TagEditor::MergeLoadedTags(bool intoFirst)
{
    EntIdList handles;
    EntIdList groups;
    if (intoFirst && !tagTexts.empty() && !tagRecords.empty()) {
        MergeTags(tagEnts, *tagTexts.front(), tagRecords.front(), handles, groups);
    } else {
        for (std::size_t i = 0; i < tagRecords.size() && i < tagTexts.size(); ++i) {
            UcEntPtrArray one;
            one.Add(*tagRecords[i].tag);
            MergeTags(one, *tagTexts[i], tagRecords[i], handles, groups);
        }
    }
    if (!handles.IsEmpty())
        EraseEnts(link, handles);
    if (!groups.IsEmpty())
        EraseEnts(link, EntSet::Groups(groups), {.scope = EraseScope::Groups});
    previewMarker = UcEntId();
}

// One number serves as a scale or as a factor, and GetScaleFor tells them apart by size. The
// untruncated value is therefore kept in tagFactor: 1.5 as a factor takes a tag of scale 100 to
// 150. Cancelling changes nothing.
bool TagEditor::AskTagScale()
{
    const auto value = InputDouble(link, kScalePrompt, kDefaultScaleInput, number_rules::kScale);
    if (!value || *value <= 0)
        return false;
    layoutState = TagLayoutState::NewScale;
    tagFactor = *value;
    tagScale = static_cast<int>(*value);
    scaleSource = TagScaleSource::Typed;
    return true;
}

// Stores the value chosen by `kind` in the single tag's bar and, when given, in `change`. A
// cancelled or refused answer returns false before anything is stored. Additions go to the options
// instead of the bar, since they are relative to what each tag already has. An unknown kind
// returns true and changes nothing.
bool TagEditor::AskTagValue(int kind, UcRebar* change)
{
    UcRebar& bar = singleTag.bar;
    const auto ask = [this](const QString& prompt, int proposed, const NumberRule& rule) {
        return InputInt(link, prompt, proposed, rule);
    };
    switch (kind) {
    case 1: {
        const auto value = ask(kGradePrompt, 400, number_rules::kAboveZero);
        const int grade = value ? ParseSteelGrade(u"SD"_qs + QString::number(*value)) : 0;
        if (grade == 0)
            return false;
        bar.barSize.grade = grade;
        if (change)
            change->barSize.grade = grade;
        break;
    }
    case 2: {
        const auto value = ask(GetPromptText(Message::EnterBarSize) + u" [10,13,16,19..] : "_qs, 10, number_rules::kLength);
        const std::vector<int> diameters = GetBarTable().GetDiameters();
        if (!value || std::ranges::find(diameters, *value) == diameters.end())
            return false;
        bar.barSize.diameter = *value;
        if (change)
            change->barSize.diameter = *value;
        break;
    }
    case 3: {
        const auto value = ask(GetPromptText(Message::EnterBarSpacing) + u" [100,200,300..] : "_qs, 100, kSpacingRule);
        if (!value)
            return false;
        bar.spacing = *value;
        options.showSpacing = static_cast<int>(TextState::Shown);
        if (change)
            change->spacing = *value;
        break;
    }
    case 4: {
        const auto value = ask(GetPromptText(Message::EnterQuantity) + u" : "_qs, 1, kCountRule);
        if (!value)
            return false;
        bar.count = *value;
        if (change)
            change->count = *value;
        break;
    }
    case 5: {
        const auto value = ask(kPlacesPrompt, 1, kPlacesRule);
        if (!value)
            return false;
        bar.SetMultiplier(*value);
        if (change)
            change->SetMultiplier(*value);
        break;
    }
    case 6:
    case 7: {
        const auto value = ask(kind == 6 ? kAddCountPrompt : kAddPlacesPrompt, 1, kAdditionRule);
        if (!value || *value == 0)
            return false;
        if (kind == 6) {
            options.addCount = *value;
            if (change)
                change->count += *value;
        } else {
            options.addPlaces = *value;
            if (change)
                AddPlaces(*change, *value);
        }
        break;
    }
    default:
        return true;
    }
    // ApplyToTags lays the edit bar over several tags, so it must follow the value just stored.
    editBar = bar;
    return true;
}

// Recolours the loaded tags in place, without rebuilding them. For 0 each tag takes the colour of
// its own bar size, a group tag that of its first bar; one that cannot be read is passed over.
void TagEditor::ChangeTagColor()
{
    const auto value = InputInt(link, kColorPrompt, 0, kColorRule);
    // Done before the answer is looked at, so cancelling also removes the highlight.
    HighlightEnts(link, EntSet(tagEnts.GetHandles()), HighlightMode::Off);
    if (!value)
        return;
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    for (const TagRecord& record : tagRecords) {
        int color = *value;
        if (color == 0) {
            if (record.kind == TagKind::Multi) {
                UcMRebarTag multi;
                if (!multi.ReadFromEntity(*record.tag) || multi.bars.bars.IsEmpty())
                    continue;
                color = environment.GetBarColor(multi.bars.bars[0].barSize);
            } else {
                UcSRebarTag single;
                if (!single.ReadXData(*record.tag))
                    continue;
                color = environment.GetBarColor(single.bar.barSize);
            }
        }
        EntIdList refs;
        for (const UcEnt& ent : record.ents) {
            if (ent.kind == EntKind::Insert && !ent.handle.IsNone())
                refs.Add(ent.handle);
        }
        if (refs.IsEmpty())
            refs.Add(record.tag->handle);
        ChangeEntProps(link, refs, {.color = color});
    }
}

bool TagEditor::EditShapeLengths()
{
    UcRebar* bar = &singleTag.bar;
    if (groupMode) {
        if (multiTag.bars.bars.GetCount() != 1)
            return false;
        bar = &multiTag.bars.bars[0];
    }
    if (bar->shapeCode == kShapeNone || bar->segments.IsEmpty()) {
        previewMarker = UcEntId();
        return false;
    }
    const XShapeCode* shape = GetShapeCatalogue().FindByCode(bar->shapeCode);
    const int letters = shape ? shape->CountLabelsOfKind(DimensionKind::Length) : bar->segments.GetCount();
    // Answers go into a copy, so cancelling at B leaves A unchanged too. A 0 ends the questions:
    // lengths 300, 500, 0, 200 ask for A and B only.
    UcArrayTemplate<int> values = bar->segments;
    for (int i = 0; i < letters && i < values.GetCount() && values[i] != 0; ++i) {
        const auto value = InputInt(link, kLengthPrompt.arg(QChar(u'A' + i)).arg(values[i]), values[i],
                                    number_rules::kLength);
        if (!value)
            return false;
        values[i] = *value;
    }
    bar->segments = values;
    // With several tags each bar is read anew from the drawing, and its changes come from editBar.
    if (!groupMode)
        editBar = *bar;
    ApplyToTags(TagApplyMode::Apply);
    previewMarker = UcEntId();
    return true;
}

// Hides the one loaded tag during editing; ApplyToOneTag shows it again on cancelling or a failed
// draw. A grouped tag is hidden with its whole group, a detached one by itself.
void TagEditor::HidePickedTag()
{
    if (tagRecords.size() != 1 || shapeFilter != -1)
        return;
    const UcEnt& tag = *tagRecords.front().tag;
    if (!tag.firstRelated.IsNone() && !IsDetachedFromTagGroup(tag))
        ShowEnts(link, EntSet::Group(tag.firstRelated), ShowMode::Hide);
    else
        ShowEnts(link, UcEntId(tag.handle), ShowMode::Hide);
}

bool RestoreMirroredTags(UcCadLink& link, UcEntPtrArray& ents)
{
    UcEntPtrArray kept;
    // Walking backwards and inserting at the front keeps the tags in their original order.
    for (int i = ents.GetCount() - 1; i >= 0; --i) {
        UcEnt ent = ents[i];
        if (GetTagGroupCode(ent) != TagGroup::None) {
            UcMRebarTag multi;
            if (multi.ReadFromEntity(ent) && multi.bars.bars.IsPlusGroup())
                continue;
            ent.color = kDetachedTagColor;
        }
        // Without its group link each tag is loaded and replaced by itself, so the rest of its old
        // group is not erased with it.
        ent.firstRelated = UcEntId();
        kept.InsertAt(0, std::move(ent));
    }
    ents.RemoveAll();
    TagEditor editor(link);
    if (!editor.LoadTags(kept, tag_load::kAll))
        return false;
    editor.options.tagShape = 0;
    return editor.ApplyToTags(TagApplyMode::Apply);
}

// Merging needs at least two picked tags. The several-tags mode makes LoadTags read the tag texts,
// and the first of them places the merged tag.
void TagMergeCommand(UcCadLink& link)
{
    UserSelection picked = SelectEnts(link, GetPromptText(Message::SelectRebarTag), {EntKind::Insert},
                                      {.application = kTagApplication, .onlyWithXData = true});
    if (picked.ents.GetCount() < 2)
        return;
    TagEditor editor(link);
    ExcludeTagGroupMembers(link, picked.ents, false);
    if (editor.LoadTags(picked.ents, tag_load::kAllAsSeveral))
        editor.MergeLoadedTags(true);
}

} // namespace kestrane
