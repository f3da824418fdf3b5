/*
 * Lays one row of bars out over a girder's spans and answers which columns are free, which bars of
 * another span fit, and where bars stop. GirderRowLayout makes one SpanRowLayout per span, which
 * reads its counts from the span's type before it derives the columns, since the number of columns
 * follows from the counts. BuildLayers then moves the counts into layers, so `counts` holds just
 * the rest. MarkColumns records bars in the taken flags that the column searches read. Refilling
 * the row discards layers and flags alike.
 */
#include "members/girder/row_layout.h"

#include "members/girder/girder_standards.h"
#include "members/girder/rb_girder.h"

#include <cmath>

namespace kestrane {

namespace {

/// A column this close to a position is at it.
constexpr double kExactColumn = 0.1;
/// Bars this close to a face are at it.
constexpr double kFaceMatch = 1;
// Widens the band between the faces in FitsBarOf, so that a bar exactly on a face passes the
// strict comparisons there.
constexpr double kFaceSlack = 0.1;
// Added before PickColumns rounds its step down: a step of 1.5 becomes 2.05 and so 2, with a
// margin against floating-point error.
constexpr double kPickRounding = 0.55;
/// An NRC type lays out its own slots from three on.
constexpr int kLeastNrcSlots = 3;

// The zone arrays are indexed by a plain int, so IsColumnTaken, SetColumnTaken and CountTaken test
// it here before they touch them.
bool IsZone(int zone)
{
    return zone >= 0 && zone < kSpanZoneCount;
}

} // namespace

// Positions fall from left to right because left is positive. With width 400, edge 50 and offset
// 0, four bars stand at 150, 50, -50 and -150, three at 150, 0 and -150, and two at 150 and -150.
UcArrayTemplate<double> SpreadColumns(int count, double width, double edge, double offset)
{
    UcArrayTemplate<double> positions;
    if (count <= 0)
        return positions;
    if (count == 1) {
        positions.Add(offset);
        return positions;
    }
    // A pair stands at the two edges; no count divides by less than two gaps.
    const double gap = (width - 2 * edge) / std::max(count - 1, 2);
    // The left face lies half a width to the left of the centre line, which itself lies at
    // `offset` from the girder's axis.
    const double first = offset + width / 2 - edge;
    for (int i = 0; i < count; ++i)
        positions.Add(first - (count == 2 ? 2 * i : i) * gap);
    return positions;
}

// Counts come first: LayColumns sizes the columns and the taken flags by them.
SpanRowLayout::SpanRowLayout(const RbGirderSpan& span, int row, const OuterEnds& outer)
    : span_(&span), row_(row)
{
    FillRowCounts(outer);
    LayColumns();
}

// A span without a type gets zero counts, which in turn leaves it without columns. The outer ends
// matter for the top and bottom rows; side bars have one set of counts whatever the ends are.
void SpanRowLayout::FillRowCounts(const OuterEnds& outer)
{
    const MbGirderType* type = span_->GetType();
    if (!type) {
        counts = {};
        return;
    }
    const MbGirderType::PerPosition values =
        row_ >= kSideBarRow ? type->GetSideBarCounts() : type->GetRowCounts(row_, outer.left, outer.right);
    counts = {values[0], values[1], values[2]};
}

// All three zones share one set of columns, laid out for the zone with the most bars, so a column
// index means the same lateral position in each zone. For counts 4, 2 and 4 there are four
// columns. Must run again whenever the counts are refilled, as the flags are sized by the columns.
void SpanRowLayout::LayColumns()
{
    const MbGirderType* type = span_->GetType();
    const int nrc = type ? type->nrcSlots : 0;
    // The row's own inset applies to types without NRC slots; the others keep the bare edge
    // distance.
    edge_ = kEdgeDistance + (type && nrc == 0 ? type->GetRowInset(row_) : 0);
    int count = std::ranges::max(counts);
    // The slots of the type replace the largest count here, so there may be more columns than
    // bars; the patterns below tell which slots stay empty.
    if (nrc >= kLeastNrcSlots)
        count = nrc;
    columns = SpreadColumns(count, type ? type->width : 0, edge_, span_->offset);
    for (int zone = 0; zone < kSpanZoneCount; ++zone) {
        taken_[zone] =
            UcArrayTemplate<int>(std::vector<int>(static_cast<std::size_t>(columns.GetCount()), 0));
        patterns_[zone].RemoveAll();
        if (type && nrc >= kLeastNrcSlots && counts[zone] > 0)
            patterns_[zone] = type->GetNrcPattern(counts[zone]);
    }
    layers.RemoveAll();
}

// An empty argument and a missing layer differ: the first answers the counts left over, the second
// nothing.
std::optional<ZoneCounts> SpanRowLayout::GetLayer(std::optional<int> layer) const
{
    if (!layer)
        return counts;
    if (!layers.IsValidIndex(*layer))
        return std::nullopt;
    return layers[*layer];
}

std::optional<CountRange> SpanRowLayout::GetCountRange(std::optional<int> layer) const
{
    const std::optional<ZoneCounts> values = GetLayer(layer);
    if (!values)
        return std::nullopt;
    CountRange range;
    for (int value : *values) {
        // Zero counts are passed over, as a zone without bars must not set the size of a layer:
        // counts 4, 0 and 2 give a range of 2 to 4.
        if (value > 0 && (range.smallest == 0 || value < range.smallest))
            range.smallest = value;
        range.largest = std::max(range.largest, value);
    }
    return range;
}

int SpanRowLayout::SumLayers(int zone, int lastLayer) const
{
    int sum = 0;
    for (int i = 0; i <= lastLayer && layers.IsValidIndex(i); ++i)
        sum += layers[i][zone];
    return sum;
}

// A zone with fewer bars than `size` gives what it has. Peeling 2 from counts 4, 1 and 3 adds the
// layer 2, 1, 2 and leaves 2, 0, 1. Even a layer of zeros is added, which keeps layer numbers
// equal across the spans.
void SpanRowLayout::PeelLayer(int size)
{
    ZoneCounts layer{};
    for (int zone = 0; zone < kSpanZoneCount; ++zone) {
        layer[zone] = std::min(counts[zone], size);
        counts[zone] = std::max(counts[zone] - layer[zone], 0);
    }
    layers.Add(layer);
}

// A zone or column out of range reads as not taken, so a caller that needs a real column must
// check the index itself.
bool SpanRowLayout::IsColumnTaken(int zone, int column) const
{
    if (!IsZone(zone) || !taken_[zone].IsValidIndex(column))
        return false;
    if (taken_[zone][column] != 0)
        return true;
    const UcArrayTemplate<int>& pattern = patterns_[zone];
    return pattern.IsValidIndex(column) && pattern[column] == 0;
}

void SpanRowLayout::SetColumnTaken(int zone, int column, bool taken)
{
    if (IsZone(zone) && taken_[zone].IsValidIndex(column))
        taken_[zone][column] = taken ? 1 : 0;
}

// Counts the flags that were set, not the empty slots of a pattern, so it can be less than the
// number of columns for which IsColumnTaken holds.
int SpanRowLayout::CountTaken(int zone) const
{
    if (!IsZone(zone))
        return 0;
    return static_cast<int>(std::ranges::count_if(taken_[zone], [](int flag) { return flag != 0; }));
}

std::optional<int> SpanRowLayout::FindFreeColumn(int zone, double lateral) const
{
    std::optional<int> best;
    double bestDistance = 0;
    for (int i = 0; i < columns.GetCount(); ++i) {
        if (IsColumnTaken(zone, i))
            continue;
        const double distance = std::abs(columns[i] - lateral);
        // The strict comparison lets the first of two equally near columns win, which is the one
        // further left.
        if (!best || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    if (!best)
        return std::nullopt;
    // Of three columns the middle one is always in reach.
    if (columns.GetCount() == 3 && *best == 1)
        return best;
    if (bestDistance > GetGirderOption(GirderOption::GirderMainBarContinuitySpacing))
        return std::nullopt;
    return best;
}

// The exact search answers nothing when no column is within the tolerance. The other one answers
// the nearest column however far it is, and nothing only when there are no columns. Neither looks
// at the taken flags.
std::optional<int> SpanRowLayout::FindColumn(double lateral, bool exact) const
{
    std::optional<int> best;
    double bestDistance = 0;
    for (int i = 0; i < columns.GetCount(); ++i) {
        const double distance = std::abs(columns[i] - lateral);
        if (exact && distance <= kExactColumn)
            return i;
        if (!exact && (!best || distance < bestDistance)) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// Takes the first column, steps evenly through the inner ones, fills up from the left if the steps
// ran out too early, and ends with the last. Four of seven columns give a step of 2 and the
// indices 0, 2, 4, 6. Five of seven also give a step of 2, so index 1 fills the gap and the order
// is 0, 2, 4, 1, 6: the result need not run from left to right.
UcArrayTemplate<double> SpanRowLayout::PickColumns(int count) const
{
    const int available = columns.GetCount();
    if (span_->GetNrcCount() != 0 || count == available || count == 1 || count <= 0 || available < 2)
        return columns;
    std::vector<bool> used(static_cast<std::size_t>(available), false);
    UcArrayTemplate<double> picked;
    const auto take = [&](int index) {
        used[static_cast<std::size_t>(index)] = true;
        picked.Add(columns[index]);
    };
    take(0);
    const int step = static_cast<int>(std::floor(double(available - 1) / (count - 1) + kPickRounding));
    for (int k = 1, index = step; k <= count - 2 && index < available - 1 && step > 0; ++k, index += step)
        take(index);
    // One place is kept back for the last column, which is added after this loop.
    for (int i = 1; i < available - 1 && picked.GetCount() < count - 1; ++i) {
        if (!used[static_cast<std::size_t>(i)])
            take(i);
    }
    take(available - 1);
    return picked;
}

// A bar at the other span's edge is judged by comparing the two faces, and other bars by their own
// position. With an edge distance of 50 and a left face of the other span at 200, a bar at 150 is
// an edge bar and fits if this span's left face is at 199 or more. `force` treats a bar off the
// centre line as an edge bar wherever it stands.
bool SpanRowLayout::FitsBarOf(const RbGirderSpan& other, double lateral, bool force) const
{
    const FaceOffsets mine = span_->GetFaceOffsets();
    const FaceOffsets theirs = other.GetFaceOffsets();
    if (lateral > 0 && (force || std::abs(edge_ + lateral - theirs.left) < kFaceMatch))
        return theirs.left <= mine.left + kFaceMatch;
    if (lateral < 0 && (force || std::abs(edge_ - lateral - theirs.right) < kFaceMatch))
        return theirs.right <= mine.right + kFaceMatch;
    const double low = std::min(mine.left, -mine.right) - kFaceSlack;
    const double high = std::max(mine.left, -mine.right) + kFaceSlack;
    return lateral > low && lateral < high;
}

GirderRowLayout::GirderRowLayout(const RbGirder& girder, int row) : girder_(&girder), row_(row)
{
    FillRow();
}

void GirderRowLayout::FillRow()
{
    const RbGirderSpanList& spans = girder_->spans;
    const bool leftToRight = GetGirderOption(GirderOption::GirderLeftRightEnds) != 0;
    spans_.RemoveAll();
    for (int i = 0; i < spans.GetCount(); ++i) {
        const SpanPosition position = spans.GetPosition(i);
        // Read left to right, every span's left end is its inner end and its right end its outer one.
        const OuterEnds outer = leftToRight ? OuterEnds{false, true}
                                            : OuterEnds{position.left != SpanEndCode::Inner,
                                                        position.right != SpanEndCode::Inner};
        spans_.Add(SpanRowLayout(spans[i], row_, outer));
    }
}

// The layer size is the smallest positive count over all spans, so a layer number means the same
// size everywhere. Counts 4, 2, 4 in a single span peel into 2, 2, 2 and then 2, 0, 2, which makes
// two layers. Each pass with a positive size empties at least one zone, so the loop ends. A row
// without bars still gets one layer of zeros and answers 1.
int GirderRowLayout::BuildLayers()
{
    FillRow();
    int peeled = 0;
    while (true) {
        const CountRange range = GetCountRange();
        for (SpanRowLayout& span : spans_)
            span.PeelLayer(range.smallest);
        ++peeled;
        if (range.smallest == range.largest || range.smallest == 0)
            return peeled;
    }
}

// Looks at the counts left over, so it answers false once BuildLayers has peeled them all.
bool GirderRowLayout::HasBars() const
{
    return std::ranges::any_of(spans_, [](const SpanRowLayout& span) {
        return std::ranges::any_of(span.counts, [](int count) { return count > 0; });
    });
}

std::optional<UcArrayTemplate<int>> GirderRowLayout::GetLayerCounts(int layer) const
{
    UcArrayTemplate<int> counts;
    bool any = false;
    for (const SpanRowLayout& span : spans_) {
        const std::optional<ZoneCounts> values = span.GetLayer(layer);
        any = any || values.has_value();
        // Spans that lack the layer add zeros, which keeps the index of a value at span times
        // three plus zone.
        for (int zone = 0; zone < kSpanZoneCount; ++zone)
            counts.Add(values ? (*values)[zone] : 0);
    }
    if (!any)
        return std::nullopt;
    return counts;
}

CountRange GirderRowLayout::GetCountRange(std::optional<int> layer) const
{
    CountRange range;
    for (const SpanRowLayout& span : spans_) {
        const std::optional<CountRange> own = span.GetCountRange(layer);
        if (!own)
            continue;
        if (own->smallest > 0 && (range.smallest == 0 || own->smallest < range.smallest))
            range.smallest = own->smallest;
        range.largest = std::max(range.largest, own->largest);
    }
    return range;
}

// A span from 0 to 6000 with cutoffs at 1500 and 4500 is skipped if the bar starts beyond 5250,
// and ends the walk if the bar stops before 750. Otherwise it uses up one column, even if no zone
// is marked. The zones are probed at 0, 3000 and 6000.
void GirderRowLayout::MarkColumns(double from, double to, std::span<const int> columns)
{
    const RbGirderSpanList& spans = girder_->spans;
    std::size_t next = 0;
    // A millimetre more on both sides makes a bar that stops right at a probed station count as
    // reaching it.
    const double low = std::min(from, to) - 1;
    const double high = std::max(from, to) + 1;
    const auto inside = [&](double station) { return station > low && station < high; };
    for (int k = 0; k < spans.GetCount(); ++k) {
        const double start = spans.GetSpanStart(k);
        const double end = spans.GetSpanEnd(k);
        const double left = GetCutoffPoint(*girder_, k, row_, GirderSide::Left);
        const double right = GetCutoffPoint(*girder_, k, row_, GirderSide::Right);
        const double h = std::min(end, right);
        if (from > (h + end) / 2)
            continue;
        if (to < (std::min(left, end) + start) / 2 || next >= columns.size() || columns[next] == -1)
            return;
        const int column = columns[next++];
        SpanRowLayout& span = spans_[k];
        if (inside(start))
            span.SetColumnTaken(kLeftZone, column);
        if (inside((h + left) / 2))
            span.SetColumnTaken(kCentreZone, column);
        if (inside(end))
            span.SetColumnTaken(kRightZone, column);
    }
}

bool RowHasBars(const RbGirder& girder, int row)
{
    return GirderRowLayout(girder, row).HasBars();
}

// Spans of 6000 and 8000 with a ratio of 0.25 give top bars that reach 2000 to either side of
// their common support. Bottom bars go by the length of their own span.
double GetCutoffPoint(const RbGirder& girder, int span, int row, GirderSide side)
{
    const RbGirderSpanList& spans = girder.spans;
    const double start = spans.GetSpanStart(span);
    const double end = spans.GetSpanEnd(span);
    const double far = spans.GetSpanEnd(span, true);
    const double length = end - start;
    const bool top = GetRowBarKind(row) == GirderBarKind::Top;
    const bool left = side == GirderSide::Left;
    const bool girderEnd = left ? girder.GetStartEndCode(span) != SpanEndCode::Inner
                                : girder.GetFinishEndCode(span) != SpanEndCode::Inner;
    const double ratio = top ? (girderEnd ? girder.topEndRatio : girder.topCentreRatio)
                             : (girderEnd ? girder.bottomEndRatio : girder.bottomCentreRatio);
    double governing = length;
    if (top) {
        // Over an inner support the top bars reach as far into both spans, by the longer of the two.
        const int neighbour = left ? span - 1 : span + 1;
        if (spans.IsValidIndex(neighbour))
            governing = std::max(governing, double(spans[neighbour].GetLength()));
    }
    if (left) {
        const double point = start + ratio * governing;
        // With a much longer neighbour the top bars can run past the whole span; they then stop at
        // the end that GetSpanEnd gives with its flag set.
        return top && point > end ? far : point;
    }
    const double point = end - ratio * governing;
    return point > 0 ? point : 0.0;
}

} // namespace kestrane
