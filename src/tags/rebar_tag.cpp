/*
 * Stores rebar tags on their entities, reads them back, restyles them and closes their drawn
 * entities into a block reference carrying the record. Reading fills copies and commits them once
 * the whole record has passed, so a failed read leaves the tag as it was. Options are gathered tag
 * by tag with GetOptions, the first call having `first` set, and handed back through ApplyOptions.
 * Two codes run through the bars: a negative spacing means hidden spacing text, and a multiplier
 * code holds (places - 1) * 10 plus a flag digit. MakeBlockRef settles the pen, then builds the
 * block, then attaches the record or a temporary mark.
 */
#include "tags/rebar_tag.h"

#include "cadlink/ent_environment.h"
#include "rebar/shape_catalogue.h"
#include "records/typed_reader.h"
#include "settings/drawing/drawing_environment.h"
#include "tags/tag_change_list.h"

#include <limits>

namespace kestrane {

namespace {

/// The environment's colour of preview tags, and of tags of negative bar counts.
constexpr MemberKind kTagColorKind{7};
constexpr int kPreviewColorEntry = 0;
constexpr int kNegativeCountColorEntry = 2;
// Serves both as the pen of block references and as the colour that GetSummaryColor tests, so the
// two must stay the same value.
constexpr int kWhite = 7;
/// The colour of a single-bar tag whose bar has no count.
constexpr int kNoCountColor = 250;
/// The most places that a bar's multiplier code holds: ten codes a place, the flag in the last digit.
constexpr int kMostPlaces = std::numeric_limits<int>::max() / 10 + 1;

// Codes 1 and 21 give 1, codes 0 and 20 give 0. A negative code also gives 0, since its remainder
// is never 1.
int GetPlacesFlag(int placesCode)
{
    return placesCode % 10 == 1 ? 1 : 0;
}

// The sign carries the visibility: 150 is shown, -150 is hidden, and 0 means there is no spacing
// to show.
int GetSpacingState(int spacing)
{
    if (spacing == 0)
        return static_cast<int>(TextState::Empty);
    return static_cast<int>(spacing > 0 ? TextState::Shown : TextState::Hidden);
}

/// Keeps the value where the tags agree.
void Fold(int& field, int value, bool first)
{
    // The first tag overwrites the defaults in the record. Once two tags differ the field stays at
    // kTagOptionUnchanged, because a later real value differs from that too: 1, 0, 1 ends as
    // unchanged.
    if (first)
        field = value;
    else if (field != value)
        field = kTagOptionUnchanged;
}

// The counterpart of Fold: a field on which the tags differed leaves the tag's own value in place.
void SetIfGiven(int& field, int value)
{
    if (value != kTagOptionUnchanged)
        field = value;
}

void ApplyTextState(UcRebar& bar, int memberName, int mark)
{
    // Only Shown and Hidden act. Empty and kTagOptionUnchanged pass through both tests and leave
    // the bar as it is.
    if (memberName == static_cast<int>(TextState::Shown) || memberName == static_cast<int>(TextState::Hidden))
        bar.ShowMemberName(memberName == static_cast<int>(TextState::Shown));
    if (mark == static_cast<int>(TextState::Shown) || mark == static_cast<int>(TextState::Hidden))
        bar.ShowMark(mark == static_cast<int>(TextState::Shown));
}

void ApplySpacingState(UcRebar& bar, int state)
{
    // Spacings of 0 and -1 are special values and not distances, so their sign must not be
    // touched.
    if (state == kTagOptionUnchanged || bar.spacing == 0 || bar.spacing == -1)
        return;
    const int magnitude = std::abs(bar.spacing);
    // Working from the magnitude makes repeated calls harmless: Hidden turns both 150 and -150
    // into -150. States other than Hidden, Empty included, give the positive value.
    bar.spacing = state == static_cast<int>(TextState::Hidden) ? -magnitude : magnitude;
}

/// Where the environment keeps the colour of white tags.
int GetSummaryColor(const UcEnt& ref, int barColor)
{
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    // With the option on, a reference in a colour other than 7 keeps that colour. White
    // references, and all of them with the option off, take the bar's colour.
    if (environment.GetBool(DrawingOption::RecolorWhiteTagsOnly) && ref.color != kWhite)
        return ref.color;
    return barColor;
}

void PutOnCurrentLayer(QoEntMake& maker, UcEntPtrArray& ents)
{
    ents.SetLayerAll(maker.current.layer);
}

// The entities take the maker's current layer before the definition is made from them, so the
// caller must have settled the pen by now. Definition and reference share `point`, which keeps the
// drawing where it was built.
UcEnt* CloseIntoBlock(QoEntMake& maker, const UcPoint& point, UcEntPtrArray& ents)
{
    PutOnCurrentLayer(maker, ents);
    const UcEntBlockDef& definition = maker.AddBlockDef(point, {}, ents);
    return maker.AddBlockDefReference(definition, InsertPlacement{point, 0, 1});
}

// Sets the starting pen. For BySize the callers may replace it afterwards, so this has to run
// first.
void PrepareBlockPen(QoEntMake& maker, TagState state)
{
    maker.SetLayer(EntClass::TagText);
    maker.current.color = state == TagState::Preview
                              ? GetDrawingEnvironment().GetEntColor(EntClass::TagText, kTagColorKind,
                                                                    kPreviewColorEntry)
                              : kWhite;
}

} // namespace

void UcRebarTag::WriteHead(UcTypedBuffer& buffer) const
{
    // A head read as version 1 goes back as version 1 and without a shape id, which keeps its old
    // drawing layout. Heads of version 0 or 2 are written as version 3 with the id.
    const int version = IsOldLayout() ? kTagHeadOldLayout : kTagHeadCurrent;
    buffer.Write(version, showDetailDim, shortTag, tagShape);
    if (version == kTagHeadCurrent)
        buffer.WriteInt(shapeId);
}

void UcRebarTag::ReadHead(TypedReader& reader)
{
    // The order must match WriteHead. For versions up to 2, shapeId keeps the value it had before
    // the call.
    reader.Read(headVersion, showDetailDim, shortTag, tagShape);
    // Version 2 was never written with an id, and reads like version 1.
    if (headVersion > 2)
        shapeId = reader.ReadInt();
}

TextState GetFirstMarkState(std::span<const UcRebar> bars)
{
    return bars.empty() ? TextState::Shown : bars.front().GetMarkState();
}

void SetSpacingShown(std::span<UcRebar> bars, int show)
{
    if (show == kTagOptionUnchanged)
        return;
    for (UcRebar& bar : bars) {
        // Works like ApplySpacingState but takes a plain 0 or non-zero, not a TextState. A spacing
        // of 0 stays 0 either way.
        if (bar.spacing != -1)
            bar.spacing = show == 0 ? -std::abs(bar.spacing) : std::abs(bar.spacing);
    }
}

void AddPlaces(UcRebar& bar, int n)
{
    // Counts from at least one place and never goes below one: 2 places with n = -5 give 1. With
    // the flag set, 3 places are stored as 21.
    const int places = std::max(std::max(bar.GetMultiplier(), 1) + n, 1);
    bar.head.multiplierCode = (places - 1) * 10 + GetPlacesFlag(bar.head.multiplierCode);
}

// Single-bar tags.

UcSRebarTag::UcSRebarTag() = default;

UcSRebarTag::UcSRebarTag(const QoEntMake& settings) : maker(&settings) {}

UcSRebarTag::UcSRebarTag(const UcRebar& item) : bar(item) {}

UcSRebarTag::UcSRebarTag(const UcRebar& item, const QoEntMake& settings) : bar(item), maker(&settings) {}

void UcSRebarTag::WriteXData(UcEnt& ref) const
{
    // Version, head, bar: ReadXData takes them in this same order, so a change here needs a new
    // version and a matching branch there.
    UcTypedBuffer buffer;
    buffer.WriteInt(kSingleTagVersion);
    WriteHead(buffer);
    bar.Write(buffer);
    ref.SetXData(kTagApplication, tag_key::kSingleBar, buffer);
}

bool UcSRebarTag::ReadXData(const UcEnt& ent)
{
    if (IsTemporaryTagKey(ent, tag_key::kSingleBar))
        return false;
    const auto buffer = ent.GetXData(kTagApplication, tag_key::kSingleBar);
    if (!buffer)
        return false;
    TypedReader reader(*buffer);
    const int version = reader.ReadInt();
    // Starting from a copy of the current head keeps the fields that are not stored, such as
    // textSide and tagState, through the assignment below.
    UcRebarTag head = *this;
    head.ReadHead(reader);
    UcRebar read = bar;
    // Nothing of this tag has changed up to here, so returning false leaves it intact.
    if (!read.Read(reader) || !reader.IsOk())
        return false;
    static_cast<UcRebarTag&>(*this) = head;
    bar = std::move(read);
    // Short tags from records older than version 2 get their member name hidden. Writing the tag
    // again stores version 2, so a name shown later is not hidden by the next read.
    if (version < kSingleTagVersion && shortTag)
        bar.ShowMemberName(false);
    return true;
}

// Leaves ztType alone, as a single-bar tag has no such value.
void UcSRebarTag::GetOptions(TagTextOptions& options, bool first) const
{
    Fold(options.showDetailDim, showDetailDim, first);
    Fold(options.showMemberName, static_cast<int>(bar.GetNameState()), first);
    Fold(options.showMark, static_cast<int>(bar.GetMarkState()), first);
    Fold(options.showSpacing, GetSpacingState(bar.spacing), first);
    Fold(options.shortTag, shortTag, first);
    Fold(options.tagShape, tagShape, first);
}

void UcSRebarTag::ApplyOptions(const TagTextOptions& options)
{
    SetIfGiven(showDetailDim, options.showDetailDim);
    SetIfGiven(shortTag, options.shortTag);
    SetIfGiven(tagShape, options.tagShape);
    ApplyTextState(bar, options.showMemberName, options.showMark);
    ApplySpacingState(bar, options.showSpacing);
}

QString UcSRebarTag::GetTagText()
{
    return bar.GetTagText(showDetailDim != 0, shortTag != 0, true);
}

bool UcSRebarTag::AddSummary(const UcEnt& ref, TagChangeList& list)
{
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    // Only a negative count takes the special colour; a count of 0 is coloured by bar size, unlike
    // in MakeBlockRef.
    const int barColor = bar.count < 0 ? environment.GetEntColor(EntClass::TagText, kTagColorKind,
                                                                 kNegativeCountColorEntry)
                                       : environment.GetBarColor(bar.barSize);
    // The span views the member `bar` itself, not a copy of it.
    list.Add(ref, GetSummaryColor(ref, barColor), environment.GetTagTextLayerName(bar.barSize.diameter),
             GetTagText(), std::span<const UcRebar>(&bar, 1));
    return true;
}

UcEnt* UcSRebarTag::MakeBlockRef(const UcPoint& point, UcEntPtrArray& ents)
{
    PrepareBlockPen(maker, tagState);
    // BySize is the highest state, so Loose, Preview and Final keep the pen set above. A bar whose
    // count is 0 or negative changes only the colour and stays on the tag text layer.
    if (tagState >= TagState::BySize) {
        if (bar.count > 0)
            SetCurrentForBarSize(maker, bar.barSize);
        else
            maker.current.color = kNoCountColor;
    }
    UcEnt* ref = CloseIntoBlock(maker, point, ents);
    // A preview gets the temporary mark in place of a record, and ReadXData turns such a tag away.
    if (tagState == TagState::Preview)
        MarkTemporarySingleTag(*ref);
    else
        WriteXData(*ref);
    return ref;
}

// Multi-bar tags.

UcMRebarTag::UcMRebarTag() = default;

UcMRebarTag::UcMRebarTag(const QoEntMake& settings) : maker(&settings) {}

void UcMRebarTag::ClearAll()
{
    // Only the bars and the maker are emptied. The group's count and multiplier, the length mode
    // and the head fields keep their values.
    bars.bars.RemoveAll();
    maker.Clear();
}

void UcMRebarTag::WriteXData(UcEnt& ref)
{
    // The places are stored once, as the group's multiplier, so the bars keep just their flag
    // digit and ReadXDataRaw rebuilds the rest: 21 is written as 1 beside a multiplier of 3. This
    // changes the bars in memory too, which is why the method is not const.
    if (!CountsFromBars()) {
        for (UcRebar& bar : bars.bars)
            bar.head.multiplierCode = GetPlacesFlag(bar.head.multiplierCode);
    }
    // A tag may have changed between the two forms since it was last stored. Both keys are cleared
    // because the reader tries kMultiBarFromBars first, and a leftover there would hide the new
    // record.
    ref.RemoveXData(kTagApplication, tag_key::kMultiBar);
    ref.RemoveXData(kTagApplication, tag_key::kMultiBarFromBars);

    UcTypedBuffer buffer;
    buffer.Write(kMultiTagVersion, bars.count, bars.multiplier, static_cast<int>(lengthMode), ztType);
    WriteHead(buffer);
    buffer.WriteInt(bars.bars.GetCount());
    for (const UcRebar& bar : bars.bars)
        bar.Write(buffer);
    ref.SetXData(kTagApplication, CountsFromBars() ? tag_key::kMultiBarFromBars : tag_key::kMultiBar, buffer);
}

bool UcMRebarTag::ReadXDataRaw(const UcEnt& ent)
{
    if (IsTemporaryTagKey(ent, tag_key::kMultiBar))
        return false;
    // The key only says where the record lies; whether places are counted from the bars is decided
    // by the multiplier inside it.
    auto buffer = ent.GetXData(kTagApplication, tag_key::kMultiBarFromBars);
    if (!buffer)
        buffer = ent.GetXData(kTagApplication, tag_key::kMultiBar);
    if (!buffer)
        return false;

    TypedReader reader(*buffer);
    const int version = reader.ReadInt();
    UcRebarGroup group = bars;
    int mode = 0;
    int zt = 0;
    reader.Read(group.count, group.multiplier, mode);
    // Version 1 records have no ztType, and it becomes 0. Reading one regardless would shift all
    // the fields after it.
    if (version > 1)
        zt = reader.ReadInt();
    UcRebarTag head = *this;
    head.ReadHead(reader);
    const int count = reader.ReadCount();
    group.bars.RemoveAll();
    // Testing the reader on each pass ends the loop early when the stored count exceeds the data.
    for (int i = 0; i < count && reader.IsOk(); ++i) {
        UcRebar bar;
        if (bar.Read(reader))
            group.bars.Add(std::move(bar));
    }
    // A record cut short would lose bars from every schedule that counts this tag; places beyond what
    // the bars' codes hold come only from a damaged one.
    if (!reader.IsOk() || group.multiplier > kMostPlaces)
        return false;

    // Restores the places that WriteXData stripped: a multiplier of 3 turns flag 1 into 21. The
    // limit checked above keeps this within int, as 214748365 places give at most 2147483641. A
    // multiplier of 0 or less that is not kCountsFromBars marks the bars with kBarValueDiffers.
    if (group.multiplier != UcRebarGroup::kCountsFromBars) {
        for (UcRebar& bar : group.bars) {
            const int flag = GetPlacesFlag(bar.head.multiplierCode);
            bar.head.multiplierCode = group.multiplier > 0 ? (group.multiplier - 1) * 10 + flag : kBarValueDiffers;
        }
    }
    if (version < kMultiTagVersion && head.shortTag) {
        for (UcRebar& bar : group.bars)
            bar.ShowMemberName(false);
    }
    // All checks have passed, so the copies are committed together from here on.
    static_cast<UcRebarTag&>(*this) = head;
    bars = std::move(group);
    lengthMode = static_cast<BarLengthMode>(mode);
    ztType = zt;
    return true;
}

bool UcMRebarTag::ReadFromEntity(const UcEnt& ent)
{
    if (!ReadXDataRaw(ent))
        return false;
    // The test relies on the multiplier just read. Callers that need the bars one by one, as
    // drawn, use ReadXDataRaw.
    if (CountsFromBars())
        CompactDrawnBars();
    return true;
}

// Turns a list of drawn bars into distinct bars with their number of occurrences. Five bars, three
// of one kind and two of another, all with count 4 and 2 places, become two bars with counts 3 and
// 2, while the group gets count 4 and multiplier 2.
void UcMRebarTag::CompactDrawnBars()
{
    // One group count and multiplier can stand for the bars only if they all agree. Otherwise the
    // group stays as read and still counts from its bars.
    const UcRebarArray::SameCounts same = bars.bars.CheckSameCounts(false);
    if (bars.bars.IsEmpty() || !same.allSameCount || !same.allSameMultiplier)
        return;
    UcRebarArray distinct;
    std::vector<int> occurrences;
    for (const UcRebar& bar : bars.bars) {
        // `distinct` and `occurrences` grow together, so the index found in one is valid in the
        // other.
        const auto found = distinct.FindSame(bar, SameBarMode::Diameter);
        if (found) {
            ++occurrences[*found];
        } else {
            distinct.Add(bar);
            occurrences.push_back(1);
        }
    }
    // The bars agree in count and multiplier, so each pass sets the same group values. The bar's
    // count must be copied to the group before the occurrences replace it.
    for (int i = 0; i < distinct.GetCount(); ++i) {
        UcRebar& bar = distinct[i];
        bars.multiplier = bar.head.multiplierCode < 0 ? kBarValueDiffers : bar.GetMultiplier();
        bars.count = bar.count;
        bar.count = occurrences[i];
    }
    bars.bars = std::move(distinct);
}

void UcMRebarTag::GetOptions(TagTextOptions& options, bool first) const
{
    // The first bar speaks for the whole group, and an empty group reports its text states as
    // shown.
    const bool empty = bars.bars.IsEmpty();
    const UcRebar* bar = empty ? nullptr : &bars.bars[0];
    const int shown = static_cast<int>(TextState::Shown);
    // A group tag has no detail dimension, so it always reports 0, matching ApplyOptions.
    Fold(options.showDetailDim, 0, first);
    Fold(options.showMemberName, bar ? static_cast<int>(bar->GetNameState()) : shown, first);
    Fold(options.showMark, bar ? static_cast<int>(bar->GetMarkState()) : shown, first);
    Fold(options.showSpacing, bar ? GetSpacingState(bar->spacing) : shown, first);
    Fold(options.shortTag, shortTag, first);
    Fold(options.tagShape, tagShape, first);
    Fold(options.ztType, ztType, first);
}

void UcMRebarTag::ApplyOptions(const TagTextOptions& options)
{
    showDetailDim = 0;
    SetIfGiven(shortTag, options.shortTag);
    SetIfGiven(tagShape, options.tagShape);
    SetIfGiven(ztType, options.ztType);
    if (bars.bars.IsEmpty())
        return;
    // Where the options leave a state open, every bar follows the first.
    const UcRebar& first = bars.bars[0];
    // An open state is resolved once, before the loop: with the first bar's mark shown and the
    // second's hidden, both end up shown.
    const auto orFirst = [](int given, int own) { return given == kTagOptionUnchanged ? own : given; };
    const int memberName = orFirst(options.showMemberName, static_cast<int>(first.GetNameState()));
    const int mark = orFirst(options.showMark, static_cast<int>(first.GetMarkState()));
    const int spacing = orFirst(options.showSpacing, GetSpacingState(first.spacing));
    for (UcRebar& bar : bars.bars) {
        ApplyTextState(bar, memberName, mark);
        ApplySpacingState(bar, spacing);
    }
}

QString UcMRebarTag::GetTagText()
{
    // The group's length mode is copied onto the bars on each call, so a changed lengthMode
    // reaches the text without further steps.
    for (UcRebar& bar : bars.bars)
        bar.lengthMode = lengthMode;
    const bool withName = bars.bars.IsEmpty() || bars.bars[0].GetNameState() == TextState::Shown;
    return bars.GetGroupText(shortTag ? GroupTextForm::Short : GroupTextForm::Full, lengthMode, withName);
}

bool UcMRebarTag::AddSummary(const UcEnt& ref, TagChangeList& list)
{
    // The colour and layer come from the first bar, so an empty group queues nothing and answers
    // false.
    if (bars.bars.IsEmpty())
        return false;
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    const UcRebar& first = bars.bars[0];
    const int color = GetSummaryColor(ref, environment.GetBarColor(first.barSize));
    const QString layer = environment.GetTagTextLayerName(first.barSize.diameter);
    list.Add(ref, color, layer, GetTagText(), bars.bars);
    return true;
}

double UcMRebarTag::GetTextWidth()
{
    // The width is measured on the text at full length, whatever mode the tag is set to. The mode
    // is put back before returning.
    const BarLengthMode kept = lengthMode;
    lengthMode = BarLengthMode::Full;
    const QString text = GetTagText();
    lengthMode = kept;
    const DrawingEnvironment& environment = GetDrawingEnvironment();
    return environment.GetTextWidth(text, maker.GetTextHeight(), environment.GetTextWidthFactor(TextUse::Tag));
}

UcEnt* UcMRebarTag::MakeBlockRef(const UcPoint& point, UcEntPtrArray& ents)
{
    PrepareBlockPen(maker, tagState);
    // An empty group has no size to go by and keeps the white pen on the tag text layer. Bar
    // counts play no part here, unlike in the single-bar tag.
    if (tagState >= TagState::BySize && !bars.bars.IsEmpty())
        SetCurrentForBarSize(maker, bars.bars[0].barSize);
    UcEnt* ref = CloseIntoBlock(maker, point, ents);
    if (tagState == TagState::Preview)
        MarkTemporaryMultiTag(*ref);
    else
        WriteXData(*ref);
    // Outside Preview, WriteXData has by now cut the bars' multiplier codes to their flags, unless
    // the group counts from its bars.
    return ref;
}

TagKind IsTagOfShapeCode(const UcEnt& tag, int code)
{
    const TagKind kind = GetRebarTagKind(tag);
    // Without a code to look for, the kind is answered without reading the record.
    if (code <= 0 || kind == TagKind::None)
        return kind;
    if (kind == TagKind::Single) {
        UcSRebarTag single;
        if (!single.ReadXData(tag))
            return TagKind::None;
        // The bar is wrapped in an array of one so that both kinds go through the same shape test.
        return UcRebarArray({single.bar}).HasNormalisedShape(code) ? kind : TagKind::None;
    }
    UcMRebarTag multi;
    // A tag whose record cannot be read answers None, even though its kind was recognised above.
    if (!multi.ReadFromEntity(tag))
        return TagKind::None;
    return multi.bars.bars.HasNormalisedShape(code) ? kind : TagKind::None;
}

} // namespace kestrane
