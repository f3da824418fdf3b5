/*
 * Keeps a continuous girder's spans in step with its members, answers questions about them and
 * carries the multiple edit. `Refresh` ties the spans to the floor's girders and their types, then
 * renews the bar size table. In a multiple edit, `CopyToEditBuffer` folds a girder into a buffer
 * with one span and one common size row, in which differing values are marked as mixed, and
 * `ApplyEditBuffer` copies back what is not mixed. The two list the same settings, so a new
 * setting needs a line in both. Side bars are merged apart from the rest, since a girder may have
 * none.
 */
#include "members/girder/rb_girder.h"

#include "base/messages.h"
#include "base/mixed_value.h"
#include "base/state_check.h"
#include "members/girder/bar_size_table.h"
#include "members/girder/girder_standards.h"
#include "model/building_object.h"
#include "model/member_kinds.h"
#include "model/missing_type_notice.h"
#include "model/project_object.h"
#include "platform/prompts.h"
#include "rebar/rebar.h"
#include "records/typed_buffer.h"

namespace kestrane {

namespace {

constexpr char16_t kCapLetter = u'C';
constexpr char16_t kStirrupLetter = u'M';
constexpr char16_t kTieLetter = u'W';
/// A tie of this shape with four dimensions is cut to one length.
constexpr int kStraightTieShape = 2101;
constexpr int kStraightTieDimensions = 4;
constexpr std::array kYlBarShapes = {2305, 2306, 2307, 2313, 2318};

// Passes false for the first-girder flag: it is reached only when the buffer already has side
// bars, so their ends are there to compare with.
void CompareEnds(RbGirderEndAnchorage& buffer, const RbGirderEndAnchorage& mine)
{
    buffer.MergeEdit(mine, false);
}

} // namespace

RbGirder::RbGirder()
{
    barSizes = UcArrayTemplate<GirderBarSizeEntry>(0, 8);
    InitSettings(GetFck());
    SetKind(MemberKind::Girder);
}

// The spans hold plain pointers to girders that the floor owns, so they are looked up again by id
// here. A failure part way leaves the earlier spans linked and the bar size table as it was.
RefreshResult RbGirder::Refresh()
{
    const QoObject* first = GetFirstMember();
    BuildingObject* building = GetCurrentBuilding();
    // Without members or a current building there is no floor to search, and the result fails with
    // an empty message.
    FloorObject* floor = first && building ? building->FindFloor(first->GetFloor()) : nullptr;
    if (!floor)
        return RefreshResult::Failed({});
    for (RbGirderSpan& span : spans) {
        // The cast gives null both for an id that the floor lacks and for a member of another
        // kind, so both fail alike.
        auto* member = dynamic_cast<QoGirder*>(floor->FindMember(span.memberId));
        if (!member)
            return RefreshResult::Failed(GetMessageText(Message::RebarResetFailed));
        span.member = member;
        span.SetFloor(floor->GetNumber());
        if (!span.GetType())
            return RefreshResult::Failed(FormatMissingTypeNotice(floor->GetNumber(), span.mark));
    }
    // A size that the schedule changed resets its row; a row kept for another size would carry that
    // size's manual laps and hooks.
    UpdateBarSizeTable(*this);
    return {};
}

void RbGirder::ClearGeometry()
{
    ClearBars();
}

void RbGirder::ClearBars()
{
    missingMarks.clear();
    for (RbGirderSpan& span : spans)
        span.spare.RemoveAll();
}

// True only when the spans were moved to another floor. `kCurrentFloor` stands for the floor that
// the object has now.
bool RbGirder::OnFloorChanged(int oldFloor, int newFloor)
{
    if (newFloor == kCurrentFloor)
        newFloor = GetFloor();
    if (oldFloor == newFloor)
        return false;
    UpdateFloorClass(newFloor);
    // Spans and members pair up by index, so with unequal counts none is linked. The floor class
    // has been updated by then.
    if (spans.GetCount() != GetMemberCount())
        return false;
    for (int i = 0; i < spans.GetCount(); ++i) {
        spans[i].Link(*GetMember(i));
        spans[i].SetFloor(newFloor);
    }
    return true;
}

// Types are compared by address, so equal marks are not enough: both spans must find the same
// schedule entry.
bool RbGirder::IsSameArrangement(const RbGirder* other) const
{
    if (!other || other->spans.GetCount() != spans.GetCount())
        return false;
    for (int i = 0; i < spans.GetCount(); ++i) {
        const RbGirderSpan& mine = spans[i];
        const RbGirderSpan& theirs = other->spans[i];
        if (mine.GetType() != theirs.GetType() || mine.GetLengths() != theirs.GetLengths())
            return false;
    }
    // The member references are left out, since two separate girders would differ in them even
    // with identical reinforcement.
    UcTypedBuffer a;
    UcTypedBuffer b;
    Write(a, false);
    other->Write(b, false);
    return a.Equals(b);
}

// Of three spans, only span 0 can give something other than `Inner` here, and only span 2 in
// `GetFinishEndCode`.
SpanEndCode RbGirder::GetStartEndCode(int span) const
{
    return span == 0 && !spans.IsEmpty() ? spans.GetPosition(0).left : SpanEndCode::Inner;
}

SpanEndCode RbGirder::GetFinishEndCode(int span) const
{
    const int last = spans.GetCount() - 1;
    // In an empty girder `last` is -1, so without the second test a span of -1 would match and
    // read a position that does not exist.
    return span == last && last >= 0 ? spans.GetPosition(last).right : SpanEndCode::Inner;
}

UcBarSize RbGirder::GetSpanMainBarSize(int span) const
{
    const RbGirderSpan* found = spans.GetSpan(span);
    return found ? found->GetMainBarSize() : UcBarSize();
}

UcBarSize RbGirder::GetSpanSideBarSize(int span) const
{
    const RbGirderSpan* found = spans.GetSpan(span);
    return found ? found->GetSideBarSize() : UcBarSize();
}

// The zero diameter tells the common row from that of a girder which simply has one bar size.
bool RbGirder::IsBarSizeTableCollapsed() const
{
    return barSizes.GetCount() == 1 && barSizes[0].size.diameter == 0;
}

bool RbGirder::HasPolylineSpan() const
{
    return std::ranges::any_of(spans, [](const RbGirderSpan& span) { return span.IsPolylineMember(); });
}

// A span without a type counts as not allowed; a girder without spans passes.
bool RbGirder::AreSpanGradesAllowed() const
{
    const StdSettingsDB& settings = GetGirderStandards();
    return std::ranges::all_of(spans, [&](const RbGirderSpan& span) {
        const MbGirderType* type = span.GetType();
        return type && type->AreGradesAllowed(settings);
    });
}

// Clears `out` first, so a span that is missing or has no type gives 0 and an empty array, not the
// bars of an earlier call.
int RbGirder::GetSpanBarItems(int span, int zone, UcArrayTemplate<UcRebar>& out) const
{
    out.RemoveAll();
    const RbGirderSpan* found = spans.GetSpan(span);
    const MbGirderType* type = found ? found->GetType() : nullptr;
    if (!type)
        return 0;
    // A type that has lost its stirrup gets it and its cap bar made again, keeping the items of the user.
    std::optional<MbGirderType> refreshed;
    // The stirrup is made in a local copy, which leaves the schedule's type unchanged. The copy is
    // declared outside this block because `type` points into it until the end of the method.
    if (!type->bars.FindByType(kStirrupLetter)) {
        refreshed = *type;
        refreshed->UpdateStirrupItems(GetGirderStandards(), false, true);
        type = &*refreshed;
    }
    // A type with one position has the same bars in all its sections, so its fixed counts hold for
    // each; otherwise they hold for the centre alone.
    const FixedCounts counts =
        type->GetPositionCount() == 1 ? FixedCounts::EverySection : FixedCounts::CentreOnly;
    const bool precast = type->kind > MbGirderType::kPrecastOffset;
    for (UcRebar& bar : type->bars.BuildGirderRebars(counts, zone, found->GetStirrupBarSize())) {
        const auto letter = static_cast<char16_t>(bar.head.barKind);
        // Of a precast girder only the cap bars are listed; its stirrups and ties are passed over.
        if (precast && letter != kCapLetter)
            continue;
        if (letter == kTieLetter) {
            if (bar.shapeCode == kStraightTieShape && bar.segments.GetCount() == kStraightTieDimensions) {
                // Index 2 is the third dimension, and it has to be read before the array is
                // emptied. Dimensions of 80, 40, 350 and 40 leave the single length 350.
                const int length = bar.segments[2];
                bar.segments.RemoveAll();
                bar.segments.Add(length);
            }
            GetGirderStandards().CheckBarGrade(bar.barSize, MemberKind::Girder, GetFloor(), false);
        }
        out.Add(std::move(bar));
    }
    return out.GetCount();
}

// Shapes outside the list are left as they are. The sign of the leg is dropped before the
// allowance is added: with an allowance of 50, a second dimension of -300 becomes 350. A second
// call would add the allowance again.
void AddYlBarExtra(UcRebar& bar)
{
    if (std::ranges::find(kYlBarShapes, bar.shapeCode) == kYlBarShapes.end())
        return;
    // Dimensions count from 1.
    constexpr int kBody = 2;
    bar.SetSegment(kBody,
                   GetGirderOption(GirderOption::GirderYLBarExtraLength) + std::abs(bar.GetSegment(kBody)));
}

// The multiple edit.

void RbGirder::PrepareEditBuffer()
{
    // Turns the copy of the first girder into the common buffer. What belongs to the outer ends is
    // taken by value first: merging changes span 0, and `Truncate` removes the last span, after
    // which the reference `last` must not be used.
    const RbGirderSpan& first = spans[0];
    const RbGirderSpan& last = spans.GetLast();
    const SpanEndCode left = first.GetLeftEndCode();
    const SpanEndCode right = last.GetRightEndCode();
    const int leftSupport = first.GetLengths().leftSupport;
    const int rightSupport = last.GetLengths().rightSupport;
    for (int i = 1; i < spans.GetCount(); ++i)
        spans[i].MergeEdit(spans[0], false);
    // The lap is worked out while the first span stands for all of them and the members are still
    // linked.
    const int sideLap = HasSideBars(*this) ? GetSpanLapLength(*this, GirderBarKind::Side) : 0;
    // The sign of the stored lap is kept as a flag of its own and only the size is replaced: a
    // stored -1 with a worked lap of 420 gives -420, a stored 0 gives 420.
    sideLapLength = sideLapLength < 0 ? -std::abs(sideLap) : sideLap;
    spans.Truncate(1);
    // The list is copied before the members are cleared, so that the first can be put back as the
    // partner of the one span left.
    const QoGirderPtrArray members = GetGirders();
    ClearMembers();
    if (!members.IsEmpty())
        AddMember(members[0]);
    // The one span now stands for the whole girder. With a left support of 400 on the first span
    // and a right support of 600 on the last, it carries 400 and 600.
    spans[0].SetEndCodes(left, right);
    SpanLengths lengths = spans[0].GetLengths();
    lengths.leftSupport = leftSupport;
    lengths.rightSupport = rightSupport;
    spans.SetLengths(0, lengths);
}

void RbGirder::CopyToEditBuffer(RbObject& target, bool first) const
{
    RbObject::CopyToEditBuffer(target, first);
    auto* buffer = &CheckedCast<RbGirder>(target);
    if (spans.IsEmpty() || buffer->spans.IsEmpty())
        return;
    // A collapsed table marks a buffer that is already prepared, so later girders of the selection
    // skip this step and keep what has been merged.
    if (!buffer->IsBarSizeTableCollapsed())
        buffer->PrepareEditBuffer();

    for (const GirderBarSizeEntry& entry : barSizes)
        MergeBarSizeRow(*buffer, GetEffectiveRow(*this, entry));

    MergeMixed(buffer->jointStagger, jointStagger, first);
    MergeMixed(buffer->spliceMethod, spliceMethod, first);
    MergeMixed(buffer->couplerOptionA, couplerOptionA, first);
    MergeMixed(buffer->couplerOptionB, couplerOptionB, first);
    MergeMixed(buffer->isSmallGirder, isSmallGirder, first);

    // Supports are compared at the girder's outer ends only. A buffer with 400 that meets a girder
    // with 500 becomes mixed, and stays so at the next girder, since no real length equals
    // `kMixedValue`.
    RbGirderSpan& common = buffer->spans[0];
    SpanLengths lengths = common.GetLengths();
    if (lengths.leftSupport != spans[0].GetLengths().leftSupport)
        lengths.leftSupport = kMixedValue;
    if (lengths.rightSupport != spans.GetLast().GetLengths().rightSupport)
        lengths.rightSupport = kMixedValue;
    buffer->spans.SetLengths(0, lengths);
    // The two codes are compared as a pair: a difference at one end clears both, and
    // `ApplyEditBuffer` then leaves both ends of the girders alone.
    const SpanEnds ends{spans[0].GetLeftEndCode(), spans.GetLast().GetRightEndCode()};
    if (common.ends != ends)
        common.ends.reset();
    for (const RbGirderSpan& span : spans)
        span.MergeEdit(common, false);

    MergeMixed(buffer->stirrupZoneByCutoff, stirrupZoneByCutoff, first);
    MergeMixed(buffer->cjStirrupLap, cjStirrupLap, first);
    MergeMixed(buffer->cjAddedStirrups, cjAddedStirrups, first);
    MergeMixed(buffer->cjSplitMinLength, cjSplitMinLength, first);
    MergeMixed(buffer->cjSplitLaterPour, cjSplitLaterPour, first);
    MergeMixed(buffer->topEndRatio, topEndRatio, first);
    MergeMixed(buffer->topCentreRatio, topCentreRatio, first);
    MergeMixed(buffer->bottomEndRatio, bottomEndRatio, first);
    MergeMixed(buffer->bottomCentreRatio, bottomCentreRatio, first);
    MergeMixed(buffer->sameTopBottomEnds, sameTopBottomEnds, first);
    // Entries 4 and 5 belong to the side bars and are left to `MergeSideBars`.
    for (int i = 0; i < 4; ++i)
        buffer->endAnchorages[i].MergeEdit(endAnchorages[i], first);

    MergeSideBars(*buffer, first);

    for (const GirderBarKind bars : {GirderBarKind::Top, GirderBarKind::Bottom}) {
        MergeMixed(buffer->GetJointSeparation(bars).on, GetJointSeparation(bars).on, first);
        MergeMixed(buffer->GetJointSeparation(bars).length, GetJointSeparation(bars).length, first);
    }
    MergeMixed(buffer->topJointCentre, topJointCentre, first);
    MergeMixed(buffer->bottomJointCentre, bottomJointCentre, first);
    MergeMixed(buffer->keepArcs, keepArcs, first);
    MergeMixed(buffer->crossStirrupDeduct, crossStirrupDeduct, first);
}

// The lap is compared by its worked length with the stored sign, in the form that
// `PrepareEditBuffer` gives the buffer. A girder without side bars cannot make the buffer's lap
// mixed.
void RbGirder::MergeSideBars(RbGirder& buffer, bool first) const
{
    const bool mine = HasSideBars(*this);
    const int sideLap = mine ? GetSpanLapLength(*this, GirderBarKind::Side) : 0;
    const int signedLap = sideLapLength < 0 ? -std::abs(sideLap) : sideLap;
    if (!HasSideBars(buffer)) {
        if (!mine)
            return;
        // The girders merged so far had no side bars: this one's stand for them.
        buffer.sideLapLength = signedLap;
        buffer.sideOrderLength = sideOrderLength;
        buffer.sideStartLength = sideStartLength;
        buffer.sideShortAdjust = sideShortAdjust;
        buffer.endAnchorages[4] = endAnchorages[4];
        buffer.endAnchorages[5] = endAnchorages[5];
        return;
    }
    if (mine && buffer.sideLapLength != signedLap)
        buffer.sideLapLength = kMixedValue;
    MergeMixed(buffer.sideOrderLength, sideOrderLength, first);
    MergeMixed(buffer.sideStartLength, sideStartLength, first);
    MergeMixed(buffer.sideShortAdjust, sideShortAdjust, first);
    CompareEnds(buffer.endAnchorages[4], endAnchorages[4]);
    CompareEnds(buffer.endAnchorages[5], endAnchorages[5]);
}

void RbGirder::ApplyEditBuffer(const RbObject& source)
{
    RbObject::ApplyEditBuffer(source);
    const auto* buffer = &CheckedCast<const RbGirder>(source);
    if (spans.IsEmpty() || buffer->spans.IsEmpty())
        return;
    // The common row goes to all sizes of the girder. In a plain copy of a single girder the table
    // is not collapsed, and this is passed over.
    if (buffer->IsBarSizeTableCollapsed())
        ApplyBarSizeRowToAll(*this, buffer->barSizes[0].row);

    TakeUnlessMixed(jointStagger, buffer->jointStagger);
    TakeUnlessMixed(spliceMethod, buffer->spliceMethod);
    TakeUnlessMixed(couplerOptionA, buffer->couplerOptionA);
    TakeUnlessMixed(couplerOptionB, buffer->couplerOptionB);
    TakeUnlessMixed(isSmallGirder, buffer->isSmallGirder);

    const RbGirderSpan& common = buffer->spans[0];
    // Only the outer codes change; the inner side of each end span is read back and kept. In a
    // girder of one span both calls reach the same span, and the second keeps the left code just
    // set.
    if (common.ends) {
        RbGirderSpan& first = spans[0];
        first.SetEndCodes(common.GetLeftEndCode(), first.GetRightEndCode());
        RbGirderSpan& last = spans.GetLast();
        last.SetEndCodes(last.GetLeftEndCode(), common.GetRightEndCode());
    }
    if (common.GetLengths().leftSupport != kMixedValue)
        spans.SetSupportLength(0, GirderSide::Left, common.GetLengths().leftSupport);
    if (common.GetLengths().rightSupport != kMixedValue)
        spans.SetSupportLength(kLastSpan, GirderSide::Right, common.GetLengths().rightSupport);
    for (RbGirderSpan& span : spans)
        span.ApplyEdit(common);

    TakeUnlessMixed(stirrupZoneByCutoff, buffer->stirrupZoneByCutoff);
    TakeUnlessMixed(cjStirrupLap, buffer->cjStirrupLap);
    TakeUnlessMixed(cjAddedStirrups, buffer->cjAddedStirrups);
    TakeUnlessMixed(cjSplitMinLength, buffer->cjSplitMinLength);
    TakeUnlessMixed(cjSplitLaterPour, buffer->cjSplitLaterPour);
    TakeUnlessMixed(topEndRatio, buffer->topEndRatio);
    TakeUnlessMixed(topCentreRatio, buffer->topCentreRatio);
    TakeUnlessMixed(bottomEndRatio, buffer->bottomEndRatio);
    TakeUnlessMixed(bottomCentreRatio, buffer->bottomCentreRatio);
    TakeUnlessMixed(sameTopBottomEnds, buffer->sameTopBottomEnds);
    for (int i = 0; i < 4; ++i)
        endAnchorages[i].ApplyEdit(buffer->endAnchorages[i]);
    // Comes after the spans have taken their edit, because the lengths are worked from the bar
    // sizes of the end spans.
    RefillEndLengths();

    // Asked only now, after the spans have taken their edit, so the answer fits the edited girder.
    // Both must have side bars, or the buffer's side values would not describe this girder.
    if (HasSideBars(*buffer) && HasSideBars(*this)) {
        TakeUnlessMixed(sideLapLength, buffer->sideLapLength);
        TakeUnlessMixed(sideOrderLength, buffer->sideOrderLength);
        TakeUnlessMixed(sideStartLength, buffer->sideStartLength);
        TakeUnlessMixed(sideShortAdjust, buffer->sideShortAdjust);
        endAnchorages[4].ApplyEdit(buffer->endAnchorages[4]);
        endAnchorages[5].ApplyEdit(buffer->endAnchorages[5]);
        RefillSideEndLengths();
    }

    for (const GirderBarKind bars : {GirderBarKind::Top, GirderBarKind::Bottom}) {
        TakeUnlessMixed(GetJointSeparation(bars).on, buffer->GetJointSeparation(bars).on);
        TakeUnlessMixed(GetJointSeparation(bars).length, buffer->GetJointSeparation(bars).length);
    }
    TakeUnlessMixed(topJointCentre, buffer->topJointCentre);
    TakeUnlessMixed(bottomJointCentre, buffer->bottomJointCentre);
    TakeUnlessMixed(keepArcs, buffer->keepArcs);
    TakeUnlessMixed(crossStirrupDeduct, buffer->crossStirrupDeduct);
}

// A length of 0 asks for the standard length of the end's kind; any other length is kept. A
// straight bottom end with 0 takes the development length of its bar size, while one with 600
// stays at 600.
void RbGirder::RefillEndLengths()
{
    const int fck = GetFck();
    for (GirderBarKind bars : {GirderBarKind::Top, GirderBarKind::Bottom}) {
        for (GirderSide side : {GirderSide::Left, GirderSide::Right}) {
            RbGirderEndAnchorage& end = GetEndAnchorage(bars, side);
            if (end.kind == GirderEndMode::HookClearance || end.length != 0)
                continue;
            // The left end goes by the bars of the first span and the right end by those of the
            // last, which may differ in size.
            const UcBarSize size = GetSpanMainBarSize(side == GirderSide::Left ? 0 : kLastSpan);
            if (end.kind == GirderEndMode::StraightAnchorage) {
                end.length = GetGirderDevLength(bars, size, fck);
                // A top end of its own no longer matches the bottom.
                if (bars == GirderBarKind::Top)
                    sameTopBottomEnds = 0;
            } else if (end.kind == GirderEndMode::HookAnchorage) {
                end.length = GetGirderHookDevLength(size, fck);
            }
        }
    }
}

// Follows the rule of `RefillEndLengths` with the side bars' size, but leaves `sameTopBottomEnds`
// alone. A straight side end takes the development length of a bottom bar.
void RbGirder::RefillSideEndLengths()
{
    const int fck = GetFck();
    for (GirderSide side : {GirderSide::Left, GirderSide::Right}) {
        RbGirderEndAnchorage& end = GetEndAnchorage(GirderBarKind::Side, side);
        if (end.kind == GirderEndMode::HookClearance || end.length != 0)
            continue;
        const UcBarSize size = GetSpanSideBarSize(side == GirderSide::Left ? 0 : kLastSpan);
        if (end.kind == GirderEndMode::StraightAnchorage)
            end.length = GetGirderDevLength(GirderBarKind::Bottom, size, fck);
        else if (end.kind == GirderEndMode::HookAnchorage)
            end.length = GetGirderHookDevLength(size, fck);
    }
}

void RegisterGirderKind()
{
    // The false keeps the factory from asking for a new id. The kind is the same one that the
    // `RbGirder` constructor sets.
    RegisterMemberKind({MemberKind::Girder, [] { return std::make_unique<QoGirder>(false); },
                        [] { return std::make_unique<RbGirder>(); }});
}

} // namespace kestrane
