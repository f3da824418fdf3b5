/*
 * Models one span of a continuous girder as a link to a plan member plus the span's own stirrup,
 * layout and junction data. Sizes and bar counts are not held here: they are looked up from the
 * girder type by mark and floor on demand, and fall back to zero or empty when no type is found.
 * Stirrup and layout values start from the girder standards and can afterwards be changed through
 * an edit buffer that gathers several spans. The same state goes to and from a typed stream whose
 * items have no names, so the writing and reading methods must keep one common order. Reading
 * restores the member's id but not the pointer, so geometry stays empty until the span is linked
 * again.
 */
#include "members/girder/girder_span.h"

#include "base/mixed_value.h"
#include "geometry/bar_count.h"
#include "members/girder/girder_standards.h"
#include "members/girder/qo_girder.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"

namespace kestrane {

namespace {

constexpr int kLayoutLikeStirrups = 1;
constexpr int kLayoutOneInTwo = 2;
constexpr int kLayoutDefaultSpacing = 200;
/// From here on a layout is a spacing in millimetres.
constexpr int kLayoutSpacingFrom = 10;

/// In their stored order: the top bars of the next span and of this one, then the bottom bars.
template <class Span>
auto GetJunctionEntries(Span& span)
{
    // Both writing and reading walk this array, so its order is the stored order and a change
    // would swap conditions between ends in existing records. The pointers lead into the span
    // passed in and are valid only as long as it is.
    return std::array{&span.top.leftwards, &span.top.rightwards, &span.bottom.leftwards,
                      &span.bottom.rightwards};
}

} // namespace

RbGirderSpan::RbGirderSpan()
{
    // There is no mark yet, so no type is found here, and a first stirrup distance set to half the
    // spacing comes out as 0.
    TakeOptions();
    top.levels.Reset(0, 0);
    bottom.levels.Reset(0, 0);
}

RbGirderSpan::RbGirderSpan(QoGirder& girder, SpanLengths lengths, int lateralOffset)
    : offset(lateralOffset), lengths_(lengths)
{
    // Linking comes first because TakeOptions may look up the girder type, which needs the mark
    // and floor set here.
    Link(girder);
    // A negative support length means that the end has no support; a length of 0 still counts as
    // supported.
    leftSupported = lengths.leftSupport >= 0;
    rightSupported = lengths.rightSupport >= 0;
    TakeOptions();
    top.levels.Reset(lengths.clear, 0);
    bottom.levels.Reset(lengths.clear, 0);
    widthFixingCount = GetWidthBarCount();
}

void RbGirderSpan::TakeOptions()
{
    const StdSettingsDB& settings = GetGirderStandards();
    // The option is kept in thousandths: 250 gives a ratio of 0.25.
    zoneRatio = settings.Get(GirderOption::GirderStirrupEndRatio) / 1000.0;
    firstStirrupDistance = settings.Get(GirderOption::GirderFirstStirrupDistance);
    // The option may hold a marker instead of a distance. It is resolved once, here: a type
    // spacing of 150 gives 75, and a later change of the type does not move the first stirrup.
    if (firstStirrupDistance == kHalfSpacing) {
        const MbGirderType* type = GetType();
        firstStirrupDistance = type ? type->GetStirrupSpacing(0, true) / 2 : 0;
    }
    capLayout = settings.Get(GirderOption::GirderCapBarMode);
    extraBarLayout = settings.Get(GirderOption::GirderExtraBarMode);
    capEndZone = settings.Get(GirderOption::GirderCapBarEnds);
    extraBarEndZone = settings.Get(GirderOption::GirderExtraBarEnds);
}

void RbGirderSpan::Link(QoGirder& girder)
{
    member = &girder;
    memberId = girder.GetId();
    floor_ = girder.GetFloor();
    mark = girder.GetName();
}

// Looked up anew on each call, so a changed type is seen at once. The result is null for an empty
// mark and may be null for an unknown one, so callers must test it.
const MbGirderType* RbGirderSpan::GetType() const
{
    return mark.isEmpty() ? nullptr : FindGirderType(mark, floor_);
}

int RbGirderSpan::GetWidth() const
{
    const MbGirderType* type = GetType();
    return type ? type->width : 0;
}

int RbGirderSpan::GetDepth() const
{
    const MbGirderType* type = GetType();
    return type ? type->depth : 0;
}

bool RbGirderSpan::IsLintel() const
{
    const MbGirderType* type = GetType();
    return type && type->IsLintel();
}

bool RbGirderSpan::IsPrecast() const
{
    const MbGirderType* type = GetType();
    return type && type->IsPrecast();
}

int RbGirderSpan::GetNrcCount() const
{
    const MbGirderType* type = GetType();
    return type ? type->nrcSlots : 0;
}

int RbGirderSpan::GetSideBarCount() const
{
    const MbGirderType* type = GetType();
    return type ? type->sideBarCount : 0;
}

int RbGirderSpan::GetWidthBarSpacing() const
{
    const MbGirderType* type = GetType();
    return type ? type->bars.GetWidthFixingSpacing() : 0;
}

int RbGirderSpan::GetWidthBarCount() const
{
    // A spacing of 0, which a span without a type also gives, yields no bars and is never passed
    // on as a divisor.
    const int spacing = GetWidthBarSpacing();
    return spacing > 0 ? GetBarCountBetween(lengths_.clear, spacing, true, true) - 1 : 0;
}

UcBarSize RbGirderSpan::GetMainBarSize() const
{
    const MbGirderType* type = GetType();
    return type ? WithGirderGrade(type->mainBar, floor_) : UcBarSize();
}

UcBarSize RbGirderSpan::GetSideBarSize() const
{
    const MbGirderType* type = GetType();
    return type ? WithGirderGrade(type->sideBar, floor_) : UcBarSize();
}

UcBarSize RbGirderSpan::GetStirrupBarSize() const
{
    const MbGirderType* type = GetType();
    return type ? WithGirderGrade(type->stirrupBar, floor_) : UcBarSize();
}

// Distances from the girder's reference line to the two faces of this span; they always add up to
// the width. With a width of 400 and an offset of 50 they are 250 and 150.
FaceOffsets RbGirderSpan::GetFaceOffsets() const
{
    const double half = GetWidth() / 2.0;
    return {offset + half, half - offset};
}

const UcDblLine* RbGirderSpan::GetDblLine() const
{
    return member ? member->GetDblLine() : nullptr;
}

UcDblLine RbGirderSpan::GetClearLine() const
{
    const UcDblLine* line = GetDblLine();
    if (!line)
        return {};
    // Works on a copy, so the member's own line keeps its length. The overruns are passed negated:
    // a positive one takes length off that end.
    UcDblLine clear = *line;
    if (leftOverrun != 0 || rightOverrun != 0)
        clear.ExtendFaces(-leftOverrun, -rightOverrun);
    return clear;
}

// Stored pieces take precedence. Without them the whole clear line is the single piece, and
// without a member the list is empty, so callers can loop over the result in each case.
UcDblLineArray RbGirderSpan::GetPieces() const
{
    if (!pieces.IsEmpty())
        return pieces;
    UcDblLineArray whole;
    if (GetDblLine())
        whole.Add(GetClearLine());
    return whole;
}

bool RbGirderSpan::IsPolylineMember() const
{
    const UcDblLine* line = GetDblLine();
    return line && line->HasPolylineFaces();
}

// Casting const away is sound because this overload is called only on a span that is itself not
// const.
SpanFace* RbGirderSpan::FindFace(GirderBarKind bars)
{
    return const_cast<SpanFace*>(std::as_const(*this).FindFace(bars));
}

const SpanFace* RbGirderSpan::FindFace(GirderBarKind bars) const
{
    switch (bars) {
    case GirderBarKind::Top:
        return &top;
    case GirderBarKind::Bottom:
        return &bottom;
    case GirderBarKind::Side:
        break;
    }
    // Side bars have no face. Callers must take null as an ordinary answer, not as an error.
    return nullptr;
}

int RbGirderSpan::GetStartLevel(GirderFace face) const
{
    const RbGirderLevelPointArray& levels = GetFace(face).levels;
    return levels.IsEmpty() ? 0 : levels.GetFirst().levelChange;
}

bool RbGirderSpan::HasInnerSteps() const
{
    return top.levels.HasSteps() || bottom.levels.HasSteps();
}

std::optional<JunctionCondition> RbGirderSpan::GetCondition(GirderBarKind bars, GirderSide side) const
{
    const SpanFace* face = FindFace(bars);
    if (!face)
        return std::nullopt;
    return face->GetEnd(side).condition;
}

int RbGirderSpan::GetAnchorage(GirderBarKind bars, GirderSide side) const
{
    const SpanFace* face = FindFace(bars);
    return face ? face->GetEnd(side).anchorage : 0;
}

QString RbGirderSpan::GetConditionText(GirderBarKind bars, GirderSide side) const
{
    const std::optional<JunctionCondition> condition = GetCondition(bars, side);
    if (!condition)
        return {};
    switch (*condition) {
    case JunctionCondition::Through:
        return QStringLiteral("통과");
    case JunctionCondition::Anchored:
        return QStringLiteral("정착:%1").arg(GetAnchorage(bars, side));
    case JunctionCondition::Hooked:
        return QStringLiteral("후크:%1").arg(GetAnchorage(bars, side));
    }
    return {};
}

// The sign of the band chooses the side and its size the width, centred on the span's offset. With
// an offset of 50, a band of 300 takes a lateral of 180 (130 away, at most 150) but not 220 (170
// away); a band of -300 does the reverse. A bar exactly on the edge counts as inside.
bool RbGirderSpan::IsInBand(GirderBarKind bars, double lateral) const
{
    const SpanFace* face = FindFace(bars);
    if (!face || face->band == 0)
        return false;
    const double distance = std::abs(lateral - offset);
    const double half = std::abs(face->band) / 2.0;
    return face->band > 0 ? distance <= half : distance > half;
}

// Each test excludes the opposite face, so a value that is neither Top nor Bottom sets both. A
// width of 0 clears the band whichever way `inside` is.
void RbGirderSpan::SetBand(GirderFace face, int width, bool inside)
{
    const int band = inside ? width : -width;
    if (face != GirderFace::Bottom)
        top.band = band;
    if (face != GirderFace::Top)
        bottom.band = band;
}

void RbGirderSpan::SetEndCodes(SpanEndCode left, SpanEndCode right)
{
    ends = SpanEnds{left, right};
}

// One number carries both the mode and its amount: up to 1 is with the stirrups, 2 to 9 is one in
// that many, and 10 or more is a spacing. The mixed marker is tested first, as the ranges would
// otherwise take it for a layout.
int RbGirderSpan::GetLayoutMode(int layout)
{
    if (layout == kMixedValue)
        return kMixedValue;
    // A layout below 1 came from older files; it is read as one with the stirrups.
    if (layout <= kLayoutLikeStirrups)
        return static_cast<int>(TiePlacement::LikeStirrups);
    return static_cast<int>(layout < kLayoutSpacingFrom ? TiePlacement::OneInN : TiePlacement::OwnSpacing);
}

namespace {

void SetLayoutMode(int& layout, TiePlacement mode)
{
    // Choosing the mode that already holds keeps the user's number: 5 stays 5 under OneInN, while
    // 200 becomes 2.
    if (RbGirderSpan::GetLayoutMode(layout) == static_cast<int>(mode))
        return;
    switch (mode) {
    case TiePlacement::LikeStirrups:
        layout = kLayoutLikeStirrups;
        break;
    case TiePlacement::OneInN:
        layout = kLayoutOneInTwo;
        break;
    case TiePlacement::OwnSpacing:
        layout = kLayoutDefaultSpacing;
        break;
    }
}

// Refuses values below 1 and leaves the old layout in place; the result tells the caller which
// happened.
bool SetLayout(int& layout, int value)
{
    if (value < 1)
        return false;
    layout = value;
    return true;
}

} // namespace

void RbGirderSpan::SetCapMode(TiePlacement mode)
{
    SetLayoutMode(capLayout, mode);
}

void RbGirderSpan::SetExtraBarMode(TiePlacement mode)
{
    SetLayoutMode(extraBarLayout, mode);
}

bool RbGirderSpan::SetCapLayout(int layout)
{
    return SetLayout(capLayout, layout);
}

bool RbGirderSpan::SetExtraBarLayout(int layout)
{
    return SetLayout(extraBarLayout, layout);
}

// Call with `first` for the first span, which overwrites the buffer, then without it for the
// others. Ratios of 0.25, 0.25 and 0.3 end as mixed, and a later 0.25 does not undo that.
void RbGirderSpan::MergeEdit(RbGirderSpan& buffer, bool first) const
{
    if (first) {
        buffer.zoneRatio = zoneRatio;
    } else if (buffer.zoneRatio != zoneRatio) {
        buffer.zoneRatio = kMixedValue;
    }
    MergeMixed(buffer.firstStirrupDistance, firstStirrupDistance, first);
    MergeMixed(buffer.capLayout, capLayout, first);
    MergeMixed(buffer.capEndZone, capEndZone, first);
    MergeMixed(buffer.extraBarLayout, extraBarLayout, first);
    MergeMixed(buffer.extraBarEndZone, extraBarEndZone, first);
}

// The reverse of MergeEdit: a field still mixed was not decided by the user, so each span keeps
// its own value there.
void RbGirderSpan::ApplyEdit(const RbGirderSpan& buffer)
{
    if (buffer.zoneRatio != kMixedValue)
        zoneRatio = buffer.zoneRatio;
    TakeUnlessMixed(firstStirrupDistance, buffer.firstStirrupDistance);
    // A layout below 1 would divide the stirrups by nothing.
    if (buffer.capLayout != kMixedValue)
        SetCapLayout(buffer.capLayout);
    TakeUnlessMixed(capEndZone, buffer.capEndZone);
    if (buffer.extraBarLayout != kMixedValue)
        SetExtraBarLayout(buffer.extraBarLayout);
    TakeUnlessMixed(extraBarEndZone, buffer.extraBarEndZone);
}

void RbGirderSpan::WriteConditions(UcTypedBuffer& out) const
{
    for (const JunctionEnd* entry : GetJunctionEntries(*this))
        out.Write(entry->condition, entry->anchorage);
    out.Write(top.band, bottom.band);
}

void RbGirderSpan::ReadConditions(TypedReader& in, int version)
{
    for (JunctionEnd* entry : GetJunctionEntries(*this))
        in.Read(entry->condition, entry->anchorage);
    // Version 1 records hold no bands. Clearing them first keeps values from an earlier use of
    // this object from surviving the read.
    top.band = bottom.band = 0;
    if (version > 1)
        in.Read(top.band, bottom.band);
}

void RbGirderSpan::WriteFace(UcTypedBuffer& out, const SpanFace& face)
{
    out.WriteInt(face.levels.GetCount());
    for (const RbGirderLevelPoint& point : face.levels)
        point.Write(out);
    face.step.Write(out);
}

void RbGirderSpan::ReadFace(TypedReader& in, SpanFace& face)
{
    constexpr int kItemsPerPoint = 5;
    const int count = in.ReadCount(kItemsPerPoint);
    // The old points go before any new one is read, so a failed read leaves the face with only the
    // points read so far.
    face.levels.RemoveAll();
    face.levels.SetCapacity(count);
    for (int i = 0; i < count && in.IsOk(); ++i) {
        RbGirderLevelPoint point;
        point.Read(in);
        // A point cut short by the end of the stream is dropped, not added half filled.
        if (in.IsOk())
            face.levels.Add(point);
    }
    face.step.Read(in);
}

namespace {

double GetCentreBulge(const UcDblLine& line)
{
    return line.HasArcFaces() ? line.GetCenterCurve().GetBulge() : 0.0;
}

/// The tens the left end, the units the right.
constexpr int kEndCodeDigits = 10;

int PackEnds(const std::optional<SpanEnds>& ends)
{
    // Left 2 and right 3 pack to 23, which unpacks as 23 / 10 = 2 and 23 % 10 = 3. This holds only
    // while the right code stays below 10. Ends that were never set are stored as the mixed
    // marker.
    return ends ? static_cast<int>(ends->left) * kEndCodeDigits + static_cast<int>(ends->right) : kMixedValue;
}

std::optional<SpanEnds> UnpackEnds(int packed)
{
    if (packed == kMixedValue)
        return std::nullopt;
    return SpanEnds{static_cast<SpanEndCode>(packed / kEndCodeDigits),
                    static_cast<SpanEndCode>(packed % kEndCodeDigits)};
}

} // namespace

void RbGirderSpan::Write(UcTypedBuffer& out, bool withMember) const
{
    // The version leads because ReadConditions depends on it; an added item needs a higher version
    // and a matching branch in Read.
    out.Write(kVersion, QStringView(mark));
    out.Write(levelStart, levelEnd, lengths_.leftSupport, lengths_.rightSupport, int(leftSupported),
              int(rightSupported), lengths_.clear, offset);
    out.WriteDouble(zoneRatio);
    out.Write(firstStirrupDistance, capLayout, extraBarLayout, capEndZone, extraBarEndZone, widthFixingCount,
              PackEnds(ends));
    out.WriteInt(pieces.GetCount());
    if (withMember) {
        // A low part of 0 stands for no member, and the high part is then left out; Read makes the
        // same test.
        out.WriteInt(memberId.low);
        if (memberId.low != 0)
            out.WriteInt(memberId.high);
    }
    WriteConditions(out);

    UcArrayTemplate<double> bulges;
    const UcDblLine* line = GetDblLine();
    // The span's own line always takes the first place, with 0 if it is straight or has no member,
    // so piece i is found at i + 1.
    bulges.Add(line ? GetCentreBulge(*line) : 0.0);
    for (const UcDblLine& piece : pieces)
        bulges.Add(GetCentreBulge(piece));
    out.WriteDoubleArray(bulges, ArrayForm::AsItems);

    WriteFace(out, top);
    WriteFace(out, bottom);
}

void RbGirderSpan::Read(TypedReader& in)
{
    const int version = in.ReadInt();
    mark = in.ReadString();
    int left = 0;
    int right = 0;
    in.Read(levelStart, levelEnd, lengths_.leftSupport, lengths_.rightSupport, left, right, lengths_.clear,
            offset);
    leftSupported = left != 0;
    rightSupported = right != 0;
    zoneRatio = in.ReadDouble();
    int packedEnds = 0;
    in.Read(firstStirrupDistance, capLayout, extraBarLayout, capEndZone, extraBarEndZone, widthFixingCount,
            packedEnds);
    ends = UnpackEnds(packedEnds);
    // Only room is made for the pieces; a count that the stream could not have held is not believed.
    const int pieceCount = std::clamp(in.ReadInt(), 0, in.GetItemsLeft());
    pieces.RemoveAll();
    pieces.SetCapacity(pieceCount);
    // The old pointer would belong to another record. Link sets it again, and also the floor,
    // which is not stored and on which type lookups depend.
    member = nullptr;
    memberId = {};
    memberId.low = in.ReadInt();
    if (memberId.low != 0)
        memberId.high = in.ReadInt();
    ReadConditions(in, version);
    // The bulges are only kept here, in the order in which Write put them; no line is rebuilt from
    // them.
    spare = in.ReadDoubleArray(ArrayForm::AsItems);
    // Leaves the faces as they were, though the fields above are already overwritten. Callers must
    // check the reader before they use the span.
    if (!in.IsOk())
        return;
    ReadFace(in, top);
    if (in.IsOk())
        ReadFace(in, bottom);
}

} // namespace kestrane
