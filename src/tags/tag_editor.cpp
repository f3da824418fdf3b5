/*
 * Loads drawn rebar tags into an editor, previews changes to them and replaces them in the
 * drawing. LoadTags fills the records, the texts and the bar to edit; PlaceFromText derives the
 * angle and points from a tag's text, and BuildTagObjects turns the editor's state into drawable
 * objects. One tag is applied through the preview path, several are rebuilt one by one into a
 * common list and drawn together. In both cases the old tags are erased only after the new ones
 * are drawn. The preview marker, shared by these steps, tells where temporary entities begin.
 */
#include "tags/tag_editor.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/group_requests.h"
#include "cadlink/read_requests.h"
#include "cadlink/window_requests.h"
#include "geometry/angles.h"
#include "geometry/collinear.h"
#include "geometry/segments.h"
#include "platform/prompts.h"
#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"
#include "settings/drawing/drawing_environment.h"
#include "tags/tag_group_filter.h"
#include "tags/tag_layout.h"
#include "tags/tag_leaders.h"
#include "tags/tag_placement.h"

#include <unordered_set>

namespace kestrane {

namespace {

constexpr double kBandTolerance = 0.1;
constexpr double kCollinearTolerance = 2;
// A new tag whose first two points lie closer than this is built at an angle, without using the
// points as a leader.
constexpr double kSameBaseTolerance = 10;
constexpr int kPlusStyle = -5;
constexpr int kTagStyle = 4;
constexpr double kDefaultWidth = -1;
/// A tag's drawn leader has more points than this; cut to its ring around the bar point it has nine.
constexpr int kDrawnLeaderPoints = 12;
constexpr int kLeaderRingPoints = 9;
constexpr int kThreePointLeader = 3;
/// A "+" tag is drawn ten times smaller than its scale says.
constexpr double kPlusScaleFactor = 10;

bool IsPlusText(const QString& text)
{
    return text == u"+" || text == u"*+";
}

UcPoint Flat(UcPoint p)
{
    p.z = 0;
    return p;
}

// Keeps the first appearance of each handle in order and leaves out entities without one.
EntIdList DistinctHandles(const UcEntPtrArray& ents)
{
    EntIdList handles;
    std::unordered_set<UcEntId> seen;
    for (const UcEnt& ent : ents) {
        if (!ent.handle.IsNone() && seen.insert(ent.handle).second)
            handles.Add(ent.handle);
    }
    return handles;
}

// Reads into a temporary, so the tags held by the editor do not change.
bool IsReadableTag(const UcEnt& tag)
{
    if (GetRebarTagKind(tag) == TagKind::Multi)
        return UcMRebarTag().ReadFromEntity(tag);
    return UcSRebarTag().ReadXData(tag);
}

} // namespace

TagEditor::TagEditor(UcCadLink& cadLink) : link(cadLink)
{
    tagScale = GetDrawingEnvironment().GetTagScale() > 0 ? GetDrawingEnvironment().GetTagScale() : 100;
}

// Erases a preview that was neither applied nor dropped. Only the temporary layer is touched, and
// a cleared marker means there is nothing to remove.
TagEditor::~TagEditor()
{
    if (!previewMarker.IsNone())
        EraseEntsAfter(link, previewMarker, EraseOptions{.layers = kTemporaryLayer});
}

// The scale for a tag now drawn at `own`. Loaded scales and a factor of 0, which stands for mixed
// scales, keep the tag's own. A typed number below kSmallestTagScale multiplies it, so 1.5 takes
// 100 to 150; a larger one replaces it. The result is cut to a whole number.
int TagEditor::GetScaleFor(double own) const
{
    if (scaleSource == TagScaleSource::Loaded || tagFactor == 0)
        return static_cast<int>(own);
    const bool factor = scaleSource == TagScaleSource::Typed && tagFactor < kSmallestTagScale;
    return static_cast<int>(factor ? own * tagFactor : tagFactor);
}

void TagEditor::SetSingleBar(const UcRebar& bar, const TagEditOptions* record)
{
    groupMode = false;
    editBar = bar;
    singleTag.bar = bar;
    if (record)
        options = *record;
}

// The caller must fill multiTag.bars first, because the edit bar is taken from its first bar. An
// empty group leaves the edit bar as it was.
void TagEditor::SetBarGroup(const TagEditOptions* record)
{
    groupMode = true;
    if (record)
        options = *record;
    options.groupMode = 1;
    if (!multiTag.bars.bars.IsEmpty())
        editBar = multiTag.bars.bars[0];
}

// Sets the angle, the three tag points and alignedText from a drawn text, and reports whether it
// is a plus text. All three points end up equal, as a placed tag is rebuilt at an angle. A plus
// text keeps its origin without any shift.
TagEditor::PlacedTag TagEditor::PlaceFromText(const UcTagText& text, bool multi)
{
    const UcPoint base = Flat(text.basePoint);
    const UcPoint boxStart = Flat(text.boxStart);
    const UcPoint start = Flat(text.textStart);
    const UcPoint end = Flat(text.textEnd);
    const bool boxAtBase = IsSamePoint(boxStart, base);
    tagAngle = GetAngle(start, end);
    tagPoints[0] = boxAtBase ? start : boxStart;
    if (IsPlusText(text.text)) {
        tagPoints[1] = tagPoints[2] = tagPoints[0];
        alignedText = false;
        return {true};
    }
    // Text that would read upside down is turned by half a circle and placed from its other end:
    // 200 degrees becomes 20. The old layout belongs to the unturned text, so it is not restored.
    if (IsAngleReadReversed(tagAngle)) {
        tagAngle = std::fmod(tagAngle + kPi, kTwoPi);
        tagPoints[0] = boxAtBase ? end : GetPolarPoint(end, tagAngle, text.circleRadius);
        restoreLayout = false;
    }
    // Group tags move forward by the radius and single tags back. After a turn with the box away
    // from the base, a single tag thus lands on the text end and a group tag two radii past it.
    tagPoints[0] = GetPolarPoint(tagPoints[0], tagAngle, multi ? text.circleRadius : -text.circleRadius);
    tagPoints[1] = tagPoints[2] = tagPoints[0];
    alignedText = IsProjectionOnSegment(boxStart, start, end, kBandTolerance) ||
                  IsProjectionOnSegment(Flat(text.circleCentre), start, end, kBandTolerance);
    // A box start in line with the text overrules the test above, so this check has to come
    // second.
    if (IsCollinear3P(boxStart, start, end, kCollinearTolerance))
        alignedText = false;
    return {false};
}

// Takes the tags that match `mode` out of `ents`, which is left empty, and prepares them for
// editing. A mode of kRowBase or below names a row to start on: kRowBase is row 0, one less is row
// 1. Other modes, apart from kAllAsSeveral, serve as the shape filter. False means there is
// nothing to edit.
bool TagEditor::LoadTags(UcEntPtrArray& ents, int mode)
{
    shapeFilter = mode;
    skippedTags = 0;
    int initialRow = -1;
    if (mode == tag_load::kAllAsSeveral) {
        allMode = true;
        shapeFilter = -1;
    } else if (mode < tag_load::kRowBase + 1) {
        initialRow = tag_load::kRowBase - mode;
        shapeFilter = -1;
    }
    // The records point into tagEnts, so they are dropped before it is refilled. For the same
    // reason tagEnts must not be changed while records are in use.
    tagRecords.clear();
    EntIdList unhighlight;
    std::vector<UcEnt*> dropped;
    std::vector<TagKind> kinds;
    UcEntPtrArray kept;
    for (int i = 0; i < ents.GetCount(); ++i) {
        const UcEnt& ent = ents[i];
        if (IsTagOfShapeCode(ent, shapeFilter) == TagKind::None || IsTemporaryTag(ent)) {
            if (!ent.firstRelated.IsNone())
                unhighlight.Add(ent.firstRelated);
            continue;
        }
        kept.Add(ent, ents.GetEntLayer(ent));
    }
    ents.RemoveAll();
    tagEnts.TakeAll(kept);
    for (UcEnt& ent : tagEnts) {
        TagRecord record{.kind = GetRebarTagKind(ent), .tag = &ent};
        // A tag standing alone is itself the drawn content of its record. The copy loses its group
        // link, while the entity in tagEnts keeps it for the later choice between erasing a tag
        // and erasing a group.
        if (IsDetachedFromTagGroup(ent) || ent.firstRelated.IsNone()) {
            UcEnt alone = ent;
            alone.firstRelated = UcEntId();
            record.ents.Add(std::move(alone));
        }
        kinds.push_back(record.kind);
        tagRecords.push_back(std::move(record));
    }
    const EntRefs markers = tagEnts.CollectFrom(0);
    FetchEntitiesAtMarkers(link, markers, tagRecords);
    if (!unhighlight.IsEmpty())
        HighlightEnts(link, EntSet::Groups(unhighlight), HighlightMode::Off);
    if (tagRecords.empty())
        return false;

    allMulti = std::ranges::all_of(kinds, [](TagKind kind) { return kind == TagKind::Multi; });
    const EntIdList handles = DistinctHandles(tagEnts);
    HighlightEnts(link, handles, HighlightMode::On);

    // A single tag also takes this path when a shape filter is set or the several-tags mode was
    // asked for.
    if (tagRecords.size() > 1 || shapeFilter > 0 || allMode) {
        TagEditOptions record;
        record.showMemberName = record.showMark = record.showSpacing = 0;
        record.initialRow = -1;
        UcRebar merged;
        CollectTagBars(tagEnts, shapeFilter, merged, record, true);
        if (record.tagShape != 0) {
            // Becomes 1 when all tags show a shape, 0 when none does and "unchanged" when they
            // differ. Only the last two replace the collected option; 1 leaves it as
            // CollectTagBars gave it.
            std::optional<int> common;
            for (const TagRecord& tag : tagRecords) {
                const int has = HasShapeMarker(tag.ents) ? 1 : 0;
                common = !common || *common == has ? has : kTagOptionUnchanged;
            }
            if (common && *common != 1)
                record.tagShape = *common;
        }
        SetSingleBar(merged, &record);
        scaleSource = TagScaleSource::Loaded;
        tagFactor = kTagOptionUnchanged;
        tagTexts.clear();
        std::vector<const UcEnt*> refs;
        for (const TagRecord& tag : tagRecords)
            refs.push_back(tag.tag);
        ReadTagTexts(link, refs, true, tagTexts);
        // tagFactor ends as the common scale, or as 0 when scales differ or no text was read: 100,
        // 100, 150 gives 0, and later tags cannot raise it again.
        for (const auto& text : tagTexts) {
            const double scale = IsPlusText(text->text) ? text->scale * kPlusScaleFactor : text->scale;
            if (tagFactor == kTagOptionUnchanged)
                tagFactor = scale;
            else if (scale != tagFactor)
                tagFactor = 0;
        }
        if (tagFactor == kTagOptionUnchanged)
            tagFactor = 0;
        return true;
    }

    TagRecord& only = tagRecords.front();
    const bool multi = only.kind == TagKind::Multi;
    // A tag that does not read is left as it stands, rather than edited from what the editor last held.
    if (!IsReadableTag(*only.tag)) {
        LeaveUnreadableTags(1);
        return false;
    }
    const int hasShape = HasShapeMarker(only.ents) ? 1 : 0;
    auto text = std::make_unique<UcTagText>();
    if (ReadTagTextFromCad(link, *only.tag, false, *text)) {
        const PlacedTag placed = PlaceFromText(*text, multi);
        tagScale = static_cast<int>(placed.plus ? text->scale * kPlusScaleFactor : text->scale);
        tagTexts.clear();
        tagTexts.push_back(std::move(text));
    }
    TagEditOptions record;
    record.showMemberName = record.showMark = record.showSpacing = 0;
    record.initialRow = -1;
    if (multi) {
        multiTag.ReadFromEntity(*only.tag);
        multiTag.GetOptions(record, true);
        // A group tag without a drawn shape marker loads as having no shape, whatever its data
        // says.
        record.tagShape = hasShape * multiTag.tagShape;
        record.initialRow = initialRow;
        SetBarGroup(&record);
        // With the first mark hidden, a tag also counts as aligned when its text start falls
        // between the box start and the text end.
        if (!alignedText && GetFirstMarkState(multiTag.bars.bars) == TextState::Hidden && !tagTexts.empty()) {
            const UcTagText& placedText = *tagTexts.front();
            alignedText = IsProjectionOnSegment(Flat(placedText.textStart), Flat(placedText.boxStart),
                                                Flat(placedText.textEnd), kBandTolerance);
        }
    } else {
        UcRebar merged;
        const CollectedTag collected = CollectTagBar(*only.tag, shapeFilter, merged, record, true, true);
        record.tagShape = hasShape;
        singleTag.headVersion = collected.headVersion;
        SetSingleBar(merged, &record);
    }
    return true;
}

// Builds the single or the group tag, as groupMode says, from the current scale, options, points
// and angle. The result is the editor's own maker, so it must be used before that maker is cleared
// or built again. Shape grouping follows the drawing's setting for final tags only.
QoEntMake& TagEditor::BuildTagObjects(bool final)
{
    const int groupFlag = final ? GetDrawingEnvironment().GetInt(DrawingOption::GroupTagShapes) : 0;
    const TagState state = final ? TagState::Final : TagState::Preview;
    if (groupMode) {
        multiTag.maker.SetScale(tagScale);
        multiTag.ApplyOptions(options);
        multiTag.makeGroup = groupFlag;
        multiTag.tagState = state;
        const int style = multiTag.bars.bars.IsPlusGroup() ? kPlusStyle : kTagStyle;
        multiTag.BuildAtAngle(tagPoints[0], tagAngle, style, alignedText ? 1 : 0);
        if (options.tagShape == 6)
            AlignTagShapes(multiTag.maker, multiTag.textLength, tag_position::kAfter);
        return multiTag.maker;
    }
    singleTag.maker.SetScale(tagScale);
    singleTag.ApplyOptions(options);
    singleTag.makeGroup = groupFlag;
    singleTag.tagState = state;
    // Loaded tags are rebuilt at their angle; only a new tag with its points apart is drawn from
    // all three points.
    if (!tagRecords.empty() || IsSamePoint(tagPoints[0], tagPoints[1], kSameBaseTolerance))
        singleTag.BuildAtAngle(tagPoints[0], tagAngle, kTagStyle, kDefaultWidth);
    else
        singleTag.BuildEntities(tagPoints[0], tagPoints[1], tagPoints[2], kTagStyle, kDefaultWidth);
    return singleTag.maker;
}

bool TagEditor::ReadPreviewEntities()
{
    layoutEnts.RemoveAll();
    if (previewMarker.IsNone())
        return false;
    auto ents = ReadEntsAfter(link, previewMarker, kTagApplication);
    if (!ents || ents->IsEmpty())
        return false;
    layoutEnts.TakeAll(*ents);
    return true;
}

// Draws the current state in place of the previous preview, or for good when `final` is set. It
// fails without a link or before an angle is known. Hand-made layout is carried over from the
// earlier preview or, failing that, from the one loaded tag.
bool TagEditor::PreviewTags(bool final)
{
    singleTag.maker.Clear();
    multiTag.maker.Clear();
    if (!link.CheckLink() || tagAngle == kNoTagAngle)
        return false;
    // The marker is taken once, before the first preview, and then kept, so that each preview
    // replaces the one before instead of adding to it.
    const bool hadMarker = !previewMarker.IsNone();
    if (!hadMarker)
        previewMarker = GetLastEnt(link).value_or(kNullEntity);

    LayoutOption option =
        layoutState == TagLayoutState::Renew ? LayoutOption::RefsAndCircles : LayoutOption::Full;
    if (alignedText && options.showMark == static_cast<int>(TextState::Shown))
        option = LayoutOption::RefsAndCircles;
    TagInfo layout(option, hadMarker || !tagRecords.empty());
    UcEntList layoutList;
    if (ReadPreviewEntities()) {
        layoutList.TakeAll(layoutEnts);
    } else if (tagRecords.size() == 1) {
        UcEntPtrArray copy = tagRecords.front().ents;
        layoutList.TakeAll(copy);
    }
    layout.ReadFromEntities(layoutList, 0);

    QoEntMake& built = BuildTagObjects(final);
    const double height = built.GetTextHeight();
    const double textLength = groupMode ? multiTag.textLength : singleTag.textLength;
    const int side =
        layoutState == TagLayoutState::NewScale ? layout.GetLeaderSide(tagAngle, textLength, height) : 0;
    if (!final)
        built.SetLayerAll(kTemporaryLayer);
    if (restoreLayout && layout.IsValid() && !built.IsEmpty()) {
        // After a scale change the shapes are first aligned to the leader's side, and the old
        // anchors are then left out so that they do not undo it.
        if (side != 0) {
            AlignTagShapes(built, textLength, side);
            layout.option = LayoutOption::ForgetAnchors;
        }
        layout.RestoreLayout(built, GetTagTextAngle(built));
    }
    (groupMode ? multiTag.textLength : singleTag.textLength) = GetTagTextLength(built, textLength);
    const auto marker = ReplaceEntList(link, built, previewMarker, kTemporaryLayer);
    // Both settings hold for one drawing only; a new scale, a renewal or a turned text must be
    // asked for again.
    layoutState = TagLayoutState::Keep;
    restoreLayout = true;
    return marker.has_value();
}

// The list is filled from a copy, so the record keeps its entities for later use.
UcEntList TagEditor::DrawnTagEnts(const TagRecord& record) const
{
    UcEntList list;
    UcEntPtrArray copy = record.ents;
    list.TakeAll(copy);
    return list;
}

// Rebuilds one loaded tag with the edit applied and appends it to `output`. Nothing is drawn or
// erased here: the lists only note what ApplyToTags has to remove once everything is drawn. False
// leaves the tag as it stands.
bool TagEditor::RebuildPicked(std::size_t index, UcEntList& output, EntIdList& erase, EntIdList& eraseGroups,
                              EntIdList& ungroup)
{
    const TagRecord& record = tagRecords[index];
    const UcEnt& tag = *record.tag;
    if (index >= tagTexts.size() || !tagTexts[index])
        return false;
    const UcTagText& text = *tagTexts[index];
    const int savedShape = options.tagShape;
    const UcRebar savedBar = editBar;
    const int shapeMode =
        options.tagShape == kTagOptionUnchanged ? (HasShapeMarker(record.ents) ? 1 : 0) : options.tagShape;
    const bool multi = record.kind == TagKind::Multi;
    PlaceFromText(text, multi);
    tagScale = GetScaleFor(text.scale);
    // Scales are compared as whole numbers: 100 with a factor of 1.5 gives 150 and counts as new.
    // A later Renew overrides this, and then no leader side is worked out.
    TagLayoutState code =
        tagScale != static_cast<int>(text.scale) ? TagLayoutState::NewScale : TagLayoutState::Keep;
    const int editPlaces = editBar.head.multiplierCode;

    // A tag that does not read is left as it stands, rather than drawn again from another tag's data.
    if (multi) {
        UcMRebarTag read;
        if (!read.ReadFromEntity(tag))
            return false;
        multiTag.bars = read.bars;
        multiTag.shortTag = read.shortTag;
        multiTag.headVersion = read.headVersion;
        multiTag.lengthMode = read.lengthMode;
        multiTag.ztType = read.ztType;
        if (options.tagShape == kTagOptionUnchanged)
            multiTag.tagShape = read.tagShape;
        else if (options.tagShape != read.tagShape)
            code = TagLayoutState::Renew;
        // Compared before the edit is applied, while the group still holds the places it was drawn
        // with. Places that differ among the loaded tags do not count as a change.
        if (editPlaces != kBarValueDiffers && editBar.GetMultiplier() != multiTag.GetPlaces())
            code = TagLayoutState::Renew;
        // With one tag to match, only its shape is taken over and the edit bar is not applied. A
        // group of several bars keeps its shapes but is still laid out anew.
        if (shapeMatchSource.GetCount() == 1 && !multiTag.bars.bars.IsEmpty()) {
            if (multiTag.bars.bars.GetCount() == 1)
                CopyTagBarShape(shapeMatchSource[0], multiTag.bars.bars[0]);
            code = TagLayoutState::Renew;
        } else {
            ApplyEditBar(multiTag, shapeFilter, editBar, options);
            if (!alignedText && GetFirstMarkState(multiTag.bars.bars) == TextState::Hidden)
                alignedText = IsProjectionOnSegment(Flat(text.textStart), Flat(text.boxStart),
                                                    Flat(text.textEnd), kBandTolerance);
        }
        groupMode = true;
    } else {
        options.tagShape = shapeMode;
        UcSRebarTag read;
        if (!read.ReadXData(tag))
            return false;
        GetShapeCatalogue().FitShapeToBar(read.bar);
        if (editPlaces != kBarValueDiffers && editBar.GetMultiplier() != read.bar.GetMultiplier())
            code = TagLayoutState::Renew;
        singleTag.headVersion = read.headVersion;
        singleTag.bar = read.bar;
        if (shapeMatchSource.GetCount() == 1) {
            CopyTagBarShape(shapeMatchSource[0], singleTag.bar);
            code = TagLayoutState::Renew;
        } else {
            singleTag.bar.ApplyEdit(editBar);
            singleTag.ApplyOptions(options);
            // Added after the edit, so it counts on top of an edited value: 4 with 2 added gives
            // 6. Taking 5 from 2 stops at 0.
            singleTag.bar.count = std::max(singleTag.bar.count + options.addCount, 0);
            AddPlaces(singleTag.bar, options.addPlaces);
        }
        groupMode = false;
    }

    // A grouped tag goes with its whole group. A detached one is erased alone, and the group of
    // its drawn entities is noted for dissolving.
    if (!tag.firstRelated.IsNone() && !IsDetachedFromTagGroup(tag)) {
        eraseGroups.Add(tag.firstRelated);
    } else {
        erase.Add(tag.handle);
        if (IsDetachedFromTagGroup(tag) && !record.ents.IsEmpty() && !record.ents[0].firstRelated.IsNone())
            ungroup.Add(record.ents[0].firstRelated);
    }

    LayoutOption option = code == TagLayoutState::Renew ? LayoutOption::RefsAndCircles : LayoutOption::Full;
    if (alignedText && options.showMark == static_cast<int>(TextState::Shown))
        option = LayoutOption::RefsAndCircles;
    TagInfo layout(option, true);
    UcEntList drawn = DrawnTagEnts(record);
    layout.ReadFromEntities(drawn, 0);
    QoEntMake& built = BuildTagObjects(true);
    const double textLength = groupMode ? multiTag.textLength : singleTag.textLength;
    const int side = code == TagLayoutState::NewScale
                         ? layout.GetLeaderSide(tagAngle, textLength, built.GetTextHeight())
                         : 0;
    if (restoreLayout && layout.IsValid() && !built.IsEmpty()) {
        if (side != 0) {
            AlignTagShapes(built, textLength, side);
            layout.option = LayoutOption::ForgetAnchors;
        }
        layout.RestoreLayout(built, GetTagTextAngle(built));
    }
    output.Append(built);
    options.tagShape = savedShape;
    editBar = savedBar;
    // A turned text may have switched this off; the next tag must start with it on.
    restoreLayout = true;
    return true;
}

// The order matters: the highlight is removed while tagEnts still holds the handles, and the
// records are cleared before the entities they point to.
void TagEditor::LeaveUnreadableTags(int count)
{
    skippedTags = count;
    MessageBox(link, FormatMessageText(Message::CountTagsSkipped, count));
    Unhighlight();
    tagRecords.clear();
    tagTexts.clear();
    tagEnts.RemoveAll();
}

void TagEditor::ReportNotDrawn()
{
    // A host that could not draw may not show the box either; then the program tells it.
    const MessagePrompt prompt{GetMessageText(Message::TagConversionFailed), MessageIcon::Warning};
    if (!CadMessageBox(link, prompt))
        CurrentPrompts().ShowMessage(prompt);
}

void TagEditor::Unhighlight()
{
    EntIdList handles = DistinctHandles(tagEnts);
    EntIdList groups;
    for (const UcEnt& ent : tagEnts) {
        if (!ent.firstRelated.IsNone())
            groups.Add(ent.firstRelated);
    }
    HighlightEnts(link, handles, HighlightMode::Off);
    if (!groups.IsEmpty())
        HighlightEnts(link, EntSet::Groups(groups), HighlightMode::Off);
}

// Applies or cancels the edit of the one loaded tag, drawing what singleTag or multiTag now holds.
// Cancelling, like a failed draw, shows the old tag again, since HidePickedTag may have hidden it.
bool TagEditor::ApplyToOneTag(TagApplyMode mode, UcEntPtrArray* out)
{
    const TagRecord& record = tagRecords.front();
    const UcEnt& tag = *record.tag;
    const bool grouped = !tag.firstRelated.IsNone() && !IsDetachedFromTagGroup(tag);
    const EntSet old = grouped ? EntSet::Group(tag.firstRelated) : EntSet(UcEntId(tag.handle));
    if (mode == TagApplyMode::Cancel) {
        ShowEnts(link, old, ShowMode::Show);
        return true;
    }
    if (IsDetachedFromTagGroup(tag) && !record.ents.IsEmpty() && !record.ents[0].firstRelated.IsNone())
        UngroupEnt(link, record.ents[0].firstRelated);
    // The linked leader is looked up while the old tag still exists, and tied to the new entities
    // before the old tag is erased.
    UcEntList leader;
    const bool hasLeader = PickTagOfXLineList(link, tag, leader);
    const UcEntId marker = GetLastEnt(link).value_or(kNullEntity);
    if (!PreviewTags(true)) {
        ShowEnts(link, old, ShowMode::Show);
        ReportNotDrawn();
        return false;
    }
    const auto drawn = GetEntsAfter(link, marker);
    if (out) {
        if (auto ents = ReadEntsAfter(link, marker, kTagApplication))
            out->TakeAll(*ents);
    }
    if (hasLeader && drawn) {
        UcEntList partners;
        partners.Add(leader[0], leader.GetEntLayer(leader[0]));
        LinkTagXLinesByHandles(link, *drawn, &partners);
    }
    EraseEnts(link, old, {.scope = grouped ? EraseScope::Groups : EraseScope::Entities});
    // Forgetting the marker ends the preview: the next one starts from a new marker instead of
    // replacing the tag just drawn.
    previewMarker = UcEntId();
    return true;
}

// Writes the edit to the drawing and, when `out` is given, reads the new tags back into it. One
// tag without a shape filter goes to ApplyToOneTag, unless ApplyEach is asked for. Otherwise each
// tag is read again, changed through the edit bar and drawn with the others in one request.
bool TagEditor::ApplyToTags(TagApplyMode mode, UcEntPtrArray* out)
{
    if (tagRecords.size() == 1 && shapeFilter <= 0 && mode != TagApplyMode::ApplyEach)
        return ApplyToOneTag(mode, out);
    if (mode == TagApplyMode::Cancel) {
        Unhighlight();
        return true;
    }
    UcEntList output;
    EntIdList erase;
    EntIdList eraseGroups;
    EntIdList ungroup;
    skippedTags = 0;
    for (std::size_t i = 0; i < tagRecords.size(); ++i) {
        if (!RebuildPicked(i, output, erase, eraseGroups, ungroup))
            ++skippedTags;
    }
    // A tag that could not be read stays as it is drawn; the user must know it did not change.
    if (skippedTags > 0)
        MessageBox(link, FormatMessageText(Message::CountTagsSkipped, skippedTags));
    // With nothing to draw, the result is true only if no tag was skipped, as when no tags are
    // loaded.
    if (output.IsEmpty()) {
        Unhighlight();
        return skippedTags == 0;
    }
    // The old tags go only once the new ones stand in the drawing, so that no bar is lost on the way.
    const UcEntId marker = GetLastEnt(link).value_or(kNullEntity);
    if (!DrawEntList(link, output)) {
        Unhighlight();
        ReportNotDrawn();
        return false;
    }
    EraseEnts(link, erase);
    if (!eraseGroups.IsEmpty())
        EraseEnts(link, EntSet::Groups(eraseGroups), {.scope = EraseScope::Groups});
    if (!ungroup.IsEmpty()) {
        HighlightEnts(link, EntSet::Groups(ungroup), HighlightMode::Off);
        UngroupEnts(link, ungroup);
    }
    if (out) {
        if (auto ents = ReadEntsAfter(link, marker, kTagApplication))
            out->TakeAll(*ents);
    }
    previewMarker = UcEntId();
    return true;
}

// Gives `bar` the shape code and the UcBarGeo part of the tag's bar and leaves its other fields
// alone. A group tag serves as a source only with exactly one bar; on false `bar` is unchanged.
bool TagEditor::CopyTagBarShape(const UcEnt& tag, UcRebar& bar) const
{
    const auto copy = [&bar](const UcRebar& from) {
        bar.shapeCode = from.shapeCode;
        static_cast<UcBarGeo&>(bar) = static_cast<const UcBarGeo&>(from);
        return true;
    };
    if (GetRebarTagKind(tag) == TagKind::Single) {
        UcSRebarTag single;
        return single.ReadXData(tag) && copy(single.bar);
    }
    UcMRebarTag multi;
    return multi.ReadFromEntity(tag) && multi.bars.bars.GetCount() == 1 && copy(multi.bars.bars[0]);
}

// Turns a drawn tag, whose reference must be the first entity of `list`, into new tag objects in
// `out`. The leader comes first, rebuilt from the block's outlines, then the tag itself. It draws
// nothing and returns false for a tag outside the shape filter or without readable text.
bool TagEditor::ConvertDrawnTag(UcEntList& list, UcEntList& out)
{
    if (list.IsEmpty() || IsTagOfShapeCode(list[0], shapeFilter) == TagKind::None)
        return false;
    UcEnt& ref = list[0];
    UcTagText text;
    if (!text.ReadFromEntity(list, ref))
        return false;
    const bool multi = GetRebarTagKind(ref) == TagKind::Multi;

    if (const UcEntBlockDef* definition = list.GetBlockDef(ref);
        definition && !definition->ents.IsEmpty() &&
        (definition->ents[0].kind == EntKind::Polyline || definition->ents[0].kind == EntKind::LwPolyline)) {
        PointList barPoints;
        UcPoint textPoint;
        UcPoint direction;
        // A drawn leader runs from the text to the ring around its bar point; cut to that ring, it gives the
        // bar point as the other rings do.
        PointList first = definition->ents[0].points;
        // The text point and direction are read before the cut, which removes the ends. Of 13
        // points the first two are dropped and the next nine kept, so indices 2 to 10 remain as
        // the ring.
        if (first.GetCount() > kDrawnLeaderPoints) {
            textPoint = first[0];
            direction = first.GetLast();
            first.RemoveAt(0);
            first.RemoveAt(0);
            first.Truncate(kLeaderRingPoints);
        } else if (first.GetCount() == kThreePointLeader) {
            barPoints.Add(first[0]);
            textPoint = first[1];
            direction = first[2];
        }
        // Each nine-point outline counts as a ring, and the middle of its extents is a bar point.
        // The first outline is judged in its cut form.
        for (int i = 0; i < definition->ents.GetCount(); ++i) {
            const UcEnt& ent = definition->ents[i];
            const PointList& points = i == 0 ? first : ent.points;
            if ((ent.kind == EntKind::Polyline || ent.kind == EntKind::LwPolyline) &&
                points.GetCount() == kLeaderRingPoints) {
                const Extents extents = GetExtents(points);
                barPoints.Add(GetMidPoint(extents.min, extents.max));
            }
        }
        singleTag.maker.Clear();
        if (!barPoints.IsEmpty())
            singleTag.maker.AddTagText(barPoints, textPoint, direction, {}, 1, 4);
        out.Append(singleTag.maker);
    }

    const UcPoint base = Flat(text.basePoint);
    const bool boxAtBase = IsSamePoint(Flat(text.boxStart), base);
    tagAngle = GetAngle(Flat(text.textStart), Flat(text.textEnd));
    tagPoints[0] = boxAtBase ? Flat(text.textStart) : Flat(text.boxStart);
    if (!IsPlusText(text.text)) {
        alignedText = IsProjectionOnSegment(Flat(text.boxStart), Flat(text.textStart), Flat(text.textEnd),
                                            kBandTolerance) &&
                      !IsCollinear3P(Flat(text.boxStart), Flat(text.textStart), Flat(text.textEnd),
                                     kCollinearTolerance);
        const double arc = GetDrawingEnvironment().GetTagArcSizeFactor();
        // An aligned group tag starts a quarter radius before the text, divided by the arc factor:
        // radius 200 gives 50 at factor 1 and 25 at 2. A factor of 0 or less counts as 1, which
        // avoids dividing by zero. Single tags step back one radius, or two when the box is at the
        // base.
        if (multi)
            tagPoints[0] = alignedText ? GetPolarPoint(Flat(text.textStart), tagAngle,
                                                       -(text.circleRadius * 0.25 / (arc > 0 ? arc : 1)))
                                       : GetPolarPoint(tagPoints[0], tagAngle, text.circleRadius);
        else
            tagPoints[0] = GetPolarPoint(tagPoints[0], tagAngle, -(boxAtBase ? 2 : 1) * text.circleRadius);
        tagScale = static_cast<int>(text.scale);
    } else {
        tagScale = static_cast<int>(text.scale * 13);
        alignedText = false;
    }
    tagPoints[1] = tagPoints[2] = tagPoints[0];

    TagEditOptions record{};
    record.showMemberName = record.showMark = record.showSpacing = 0;
    if (multi) {
        multiTag.ReadFromEntity(ref);
        multiTag.GetOptions(record, true);
        record.tagShape = 0;
        // The mark is shown only when the drawn box stands away from the base point.
        record.showMark = boxAtBase ? 0 : 1;
        SetBarGroup(&record);
    } else {
        UcRebar merged;
        CollectTagBar(ref, shapeFilter, merged, record, true, true);
        record.tagShape = 0;
        record.showMark = boxAtBase ? 0 : 1;
        SetSingleBar(merged, &record);
    }
    out.Append(BuildTagObjects(true));
    previewMarker = UcEntId();
    return true;
}

} // namespace kestrane
