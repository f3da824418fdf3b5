/*
 * Keeps a girder's spans in order together with their running positions, and finds where a station
 * falls. Stations count from the outer face of the first support, and `starts_` holds the left
 * face of each span plus the girder's end, one entry more than there are spans. A left support of
 * 400, then 6000 clear with a support of 500, then 5000 with 400, give 400, 6900 and 12300. The
 * lookups trust these entries, so code that changes spans or lengths has to refresh them, as
 * UpdateStarts does from a given index on.
 */
#include "members/girder/span_list.h"

#include <algorithm>

namespace kestrane {

namespace {

/// The first of the ascending faces that lies `beyond` the station, or their count when none does. Spans are
/// much alike in length, so the station's share of the girder guesses the face well, and galloping out from
/// the guess brackets the answer in as many steps as the log of its distance.
template <typename Beyond>
int FindFirstFace(std::span<const double> faces, double station, Beyond beyond)
{
    // There must be at least one face, and along the faces `beyond` may change only once, from
    // false to true.
    const int count = static_cast<int>(faces.size());
    const auto isBeyond = [&](int i) { return beyond(faces[i]); };
    const double share = faces.back() > 0 ? station / faces.back() * count : 0.0;
    // Clamped before the cast, so a station far past the end guesses the last face and one at or
    // below zero the first. With ten spans totalling 60000, station 31000 gives 5.17 and so face
    // 5.
    const int guess = share > 0 ? (share < count - 1 ? static_cast<int>(share) : count - 1) : 0;

    // The answer lies in (low, high]: `low` is -1 or a face short of the station, `high` the count or a face
    // beyond it.
    int low = guess;
    int high = guess;
    if (isBeyond(guess)) {
        // `high` is known to be beyond the station on each pass while the stride doubles: from
        // face 9 the probes are 8, 6 and 2.
        for (int step = 1;; step *= 2) {
            low = high - step;
            if (low < 0 || !isBeyond(low))
                break;
            high = low;
        }
        low = std::max(low, -1);
    } else {
        // The same search upwards. The count is tested before the probe, so that no face past the
        // end is read.
        for (int step = 1;; step *= 2) {
            high = low + step;
            if (high >= count || isBeyond(high))
                break;
            low = high;
        }
        high = std::min(high, count);
    }
    // The middle lies strictly between the two bounds, so neither -1 nor the count is ever used as
    // an index.
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (isBeyond(middle) ? high : low) = middle;
    }
    return high;
}

} // namespace

RbGirderSpan* RbGirderSpanList::GetSpan(int index)
{
    // Resolving first lets callers pass `kLastSpan`; an index still out of range, as in an empty
    // list, gives null.
    index = Resolve(index);
    return IsValidIndex(index) ? &spans_[index] : nullptr;
}

const RbGirderSpan* RbGirderSpanList::GetSpan(int index) const
{
    index = Resolve(index);
    return IsValidIndex(index) ? &spans_[index] : nullptr;
}

const MbGirderType* RbGirderSpanList::GetType(int index) const
{
    const RbGirderSpan* span = GetSpan(index);
    return span ? span->GetType() : nullptr;
}

// Goes by address, not content: a copy of a span gives -1.
int RbGirderSpanList::IndexOf(const RbGirderSpan* span) const
{
    if (spans_.IsEmpty() || span < spans_.data() || span >= spans_.data() + spans_.size())
        return -1;
    return static_cast<int>(span - spans_.data());
}

int RbGirderSpanList::Append(RbGirderSpan span)
{
    const int index = spans_.Add(std::move(span));
    UpdateStarts(index);
    return index;
}

void RbGirderSpanList::InsertAt(int index, RbGirderSpan span)
{
    spans_.InsertAt(index, std::move(span));
    // Spans from this index on have shifted, while the positions before it still hold.
    UpdateStarts(index);
}

RbGirderSpan& RbGirderSpanList::AppendSpan(QoGirder& member, SpanLengths lengths, int offset)
{
    // Has to happen before the append, while the last span is still the neighbour. If that one
    // ends in a support of 500, the new span starts with 500.
    if (lengths.leftSupport == -1 && !IsEmpty())
        lengths.leftSupport = spans_.GetLast().lengths_.rightSupport;
    return spans_[Append(RbGirderSpan(member, lengths, offset))];
}

void RbGirderSpanList::Truncate(int count)
{
    // A negative count empties the list, as 0 does.
    while (GetCount() > std::max(count, 0))
        spans_.RemoveAt(GetCount() - 1);
    UpdateStarts(GetCount());
}

void RbGirderSpanList::RemoveAll()
{
    spans_.RemoveAll();
    starts_.RemoveAll();
}

void RbGirderSpanList::SetSupportLength(int index, GirderSide side, int length)
{
    // Changes this span's copy alone; the neighbour's length for a shared support keeps its value.
    SpanLengths lengths = spans_[Resolve(index)].lengths_;
    (side == GirderSide::Right ? lengths.rightSupport : lengths.leftSupport) = length;
    SetLengths(index, lengths);
}

void RbGirderSpanList::SetLengths(int index, const SpanLengths& lengths)
{
    index = Resolve(index);
    spans_[index].lengths_ = lengths;
    UpdateStarts(index);
}

void RbGirderSpanList::UpdateStarts(int from)
{
    // Drops the entries from `from` on, and the loop below refills exactly those.
    starts_.Truncate(std::max(from, 0));
    if (IsEmpty())
        return;
    // Entry i is built from span i - 1, so the loop runs one past the last index to store the
    // girder's end. For the second span this is 400 + 6000 + 500 = 6900.
    for (int i = starts_.GetCount(); i <= GetCount(); ++i) {
        if (i == 0) {
            starts_.Add(spans_[0].lengths_.leftSupport);
        } else {
            const SpanLengths& before = spans_[i - 1].lengths_;
            starts_.Add(starts_[i - 1] + before.clear + before.rightSupport);
        }
    }
}

double RbGirderSpanList::GetSpanStart(int index, bool withSupport) const
{
    index = Resolve(index);
    // Through the span, so that an index past the last one throws rather than giving the girder's end.
    const SpanLengths& lengths = spans_[index].lengths_;
    const double start = starts_[index];
    if (!withSupport)
        return start;
    // The first support begins at station 0. For a later span its own left support is taken off,
    // as in 6900 - 500 = 6400.
    return index == 0 ? 0.0 : start - lengths.leftSupport;
}

double RbGirderSpanList::GetSpanEnd(int index, bool withSupport) const
{
    index = Resolve(index);
    const SpanLengths& lengths = spans_[index].lengths_;
    const double end = starts_[index] + lengths.clear;
    return withSupport ? end + lengths.rightSupport : end;
}

double RbGirderSpanList::GetTotalLength() const
{
    return IsEmpty() ? 0.0 : GetSpanEnd(kLastSpan, true);
}

int RbGirderSpanList::GetEndLength(int index) const
{
    // Tested without resolving, because `kLastSpan` here means the support at the girder's right
    // end, while the last span's plain index gives the support on its left.
    if (index == kLastSpan)
        return IsEmpty() ? 0 : spans_.GetLast().lengths_.rightSupport;
    return IsValidIndex(index) ? spans_[index].lengths_.leftSupport : 0;
}

GirderPlace RbGirderSpanList::Locate(double station, double tolerance) const
{
    // A negative tolerance stands for the default one.
    if (tolerance < 0)
        tolerance = kLocateTolerance;
    if (std::abs(station) <= tolerance || IsEmpty())
        return {};
    // The first span whose far support face the station does not pass decides; the others cannot.
    const int low =
        FindFirstFace(GetFarFaces(), station, [&](double face) { return station < face + tolerance; });
    if (low == GetCount())
        return {};
    const double end = GetSpanEnd(low);
    const double far = GetSpanEnd(low, true);
    // The tests run outwards from the clear length, so where a support has no length the near face
    // wins over the far one. With the overview's numbers and a small tolerance, 3000 is in span 0,
    // 6400 at its near face, 6500 in its support and 6900 at its far face.
    if (station < end - tolerance)
        return {GirderPlace::InSpan, low};
    if (std::abs(station - end) < tolerance)
        return {GirderPlace::NearFace, low};
    if (std::abs(station - far) < tolerance)
        return {GirderPlace::FarFace, low};
    if (station > end && station < far)
        return {GirderPlace::InSupport, low};
    return {};
}

// A station exactly on a far face belongs to the span before it: 6900 gives 0 and 6901 gives 1.
// Past the girder's end the result is the span count, which is no valid index; an empty list gives
// 0 likewise.
int RbGirderSpanList::FindFirstSpanReaching(double station) const
{
    if (IsEmpty())
        return 0;
    return FindFirstFace(GetFarFaces(), station, [&](double face) { return station <= face; });
}

std::span<const double> RbGirderSpanList::GetFarFaces() const
{
    // Skips the first span's left face, so entry i is the far face of span i. The list must not be
    // empty, and the view does not outlast the next change to `starts_`.
    return {starts_.data() + 1, spans_.size()};
}

int RbGirderSpanList::FindSpanIndexAt(double station) const
{
    const GirderPlace place = Locate(station);
    switch (place.kind) {
    case GirderPlace::Outside:
        return -1;
    case GirderPlace::FarFace:
        // The far face of one span is where the next begins, so the next one is taken; at the
        // girder's end there is none.
        return IsValidIndex(place.index + 1) ? place.index + 1 : -1;
    case GirderPlace::InSpan:
    case GirderPlace::NearFace:
    case GirderPlace::InSupport:
        break;
    }
    return place.index;
}

const RbGirderSpan* RbGirderSpanList::FindSpanAt(double station) const
{
    const int index = FindSpanIndexAt(station);
    return index < 0 ? nullptr : &spans_[index];
}

SpanPosition RbGirderSpanList::GetPosition(int index) const
{
    index = Resolve(index);
    const RbGirderSpan& span = spans_[index];
    SpanPosition position;
    if (GetCount() == 1)
        position.order = SpanOrder::Single;
    else if (index == 0)
        position.order = SpanOrder::First;
    else if (index == GetCount() - 1)
        position.order = SpanOrder::Last;
    else
        position.order = SpanOrder::Interior;
    position.left = span.GetLeftEndCode();
    position.right = span.GetRightEndCode();

    const MbGirderType* type = span.GetType();
    // Without a type the neighbours' marks cannot be judged, so the stored end codes stand.
    if (!type)
        return position;
    // These guard the neighbour lookups below; a single span has neither neighbour.
    const bool hasRight = position.order == SpanOrder::First || position.order == SpanOrder::Interior;
    const bool hasLeft = position.order == SpanOrder::Interior || position.order == SpanOrder::Last;
    if (hasRight && type->IsOuterEndMark(spans_[index + 1].mark))
        position.right = SpanEndCode::OuterByMark;
    if (hasLeft && type->IsOuterEndMark(spans_[index - 1].mark))
        position.left = SpanEndCode::OuterByMark;
    return position;
}

bool RbGirderSpanList::HasOffset() const
{
    return std::ranges::any_of(spans_, [](const RbGirderSpan& span) { return span.offset != 0; });
}

bool RbGirderSpanList::IsSingleLintel() const
{
    return GetCount() == 1 && spans_[0].IsLintel();
}

bool RbGirderSpanList::IsInBand(int index, GirderBarKind bars, double lateral) const
{
    const RbGirderSpan* span = GetSpan(index);
    return span && span->IsInBand(bars, lateral);
}

bool RbGirderSpanList::HasCompatibleJunctions() const
{
    for (int i = 1; i < GetCount(); ++i) {
        const RbGirderSpan& left = spans_[i - 1];
        // Equal bar sizes fit whatever the junction. Where they differ, bars cannot run through,
        // so a single through condition among the left span's four junction ends fails the whole
        // girder.
        if (left.GetMainBarSize() == spans_[i].GetMainBarSize())
            continue;
        const bool allEnd = std::ranges::none_of(
            std::array{left.top.leftwards, left.top.rightwards, left.bottom.leftwards,
                       left.bottom.rightwards},
            [](const JunctionEnd& end) { return end.condition == JunctionCondition::Through; });
        if (!allEnd)
            return false;
    }
    return true;
}

} // namespace kestrane
