/*
 * Decides whether the bars of one slab region can run on into another. `MatchBars` rules out pairs
 * by orientation, slab type and level before it compares any bars, then takes one of three ways: a
 * single deck layer, all layers of both types, or one straight bar whose spacings may differ by a
 * whole multiple. 0 means the bars stop; any other result means they run on.
 */
#include "members/slab/slab_region.h"

#include "geometry/angles.h"
#include "members/slab/slab_type_lookup.h"
#include "schedule/slab_type.h"

namespace kestrane {

namespace {

constexpr double kOrientationTolerance = 0.1 * kDegree;
// The deck positions of each span, and the layers they stand for.
constexpr int kFirstDeckShort = 10;
// Positions 10 to 13 are layers 0 to 3 of the short span, and 14 to 20 are layers 0 to 6 of the
// long span.
constexpr int kFirstDeckLong = 14;
constexpr int kLastDeckLong = 20;
/// The multiples of one spacing that bars of straight types may still run on at.
constexpr std::array kSpacingMultiples{2, 3, 4};

SlabSpan SpanOf(bool alongMain)
{
    return alongMain ? SlabSpan::Long : SlabSpan::Short;
}

// Leaves the spacing out, because straight bars may still match at a multiple of it.
bool SameBar(const SlabLayer& a, const SlabLayer& b)
{
    return a.bar.diameter == b.bar.diameter && a.secondDiameter == b.secondDiameter;
}

/// The deck bar at the position; all zeros where the type has none.
SlabLayer DeckLayer(const MbSlabType& type, const SlabLetterTable& letters, int position)
{
    if (position >= kFirstDeckLong && position <= kLastDeckLong)
        return type.GetLayer(letters, SlabSpan::Long, position - kFirstDeckLong);
    if (position >= kFirstDeckShort && position < kFirstDeckLong)
        return type.GetLayer(letters, SlabSpan::Short, position - kFirstDeckShort);
    return {};
}

int CompareSpacings(int a, int b, bool allowMultiple)
{
    // The sign tells which spacing is wider: 300 against 150 gives 2, 150 against 300 gives -2,
    // and 200 against 500 gives 0.
    if (a == b)
        return 1;
    if (!allowMultiple)
        return 0;
    for (const int multiple : kSpacingMultiples) {
        if (a == multiple * b)
            return multiple;
        if (b == multiple * a)
            return -multiple;
    }
    return 0;
}

} // namespace

int CSlabRegion::MatchBars(const CSlabRegion& other, SlabLevelMode level, int position, double direction,
                           bool sameOrientation, bool allowMultiple) const
{
    // A region whose main angle does not match the direction is read in its short span, so two
    // regions turned against each other can still match unless `sameOrientation` is set.
    const bool alongA = CompareDirections(mainAngle, direction, kOrientationTolerance) != DirectionMatch::None;
    const bool alongB = CompareDirections(other.mainAngle, direction, kOrientationTolerance) != DirectionMatch::None;
    if (sameOrientation && alongA != alongB)
        return 0;
    const MbSlabType* a = FindSlabType();
    const MbSlabType* b = other.FindSlabType();
    const SlabLetterTable* letters = GetCurrentSlabLetters();
    // A deck type never continues into a type that is not a deck.
    if (!a || !b || !letters || (a->letter == kDeckLetter) != (b->letter == kDeckLetter))
        return 0;
    // Top bars need level tops, bottom bars level undersides.
    const bool levelled = level == SlabLevelMode::Top
                            ? levelOffset == other.levelOffset
                            : levelOffset - a->thickness == other.levelOffset - b->thickness;
    // With offsets 0 and -50 and thicknesses 200 and 150, the undersides both lie at -200: bottom
    // bars pass and top bars do not.
    if (!levelled)
        return 0;
    if (a->letter == kDeckLetter) {
        const SlabLayer barA = DeckLayer(*a, *letters, position);
        const SlabLayer barB = DeckLayer(*b, *letters, position);
        return barA.bar.diameter == barB.bar.diameter && barA.spacing == barB.spacing ? 1 : 0;
    }
    const SlabSpan spanA = SpanOf(alongA);
    const SlabSpan spanB = SpanOf(alongB);
    // One type outside 5 and 9 is enough to demand that all layers agree, so a difference in a
    // bottom layer stops the top bars too. Multiples are not accepted here.
    if (!a->IsType5Or9(*letters) || !b->IsType5Or9(*letters)) {
        for (int layer = 0; layer < MbSlabType::kLayerCount; ++layer) {
            const bool hasA = a->HasBarLayer(*letters, spanA, layer);
            if (hasA != b->HasBarLayer(*letters, spanB, layer))
                return 0;
            const SlabLayer& barA = a->GetLayers(spanA)[static_cast<std::size_t>(layer)];
            const SlabLayer& barB = b->GetLayers(spanB)[static_cast<std::size_t>(layer)];
            if (hasA && (!SameBar(barA, barB) || barA.spacing != barB.spacing))
                return 0;
        }
        return 1;
    }
    // Straight bars through both spans: the top bars are the first entry, the bottom bars the second.
    const std::size_t entry = level == SlabLevelMode::Top ? 0 : 1;
    const SlabLayer& barA = a->GetLayers(spanA)[entry];
    const SlabLayer& barB = b->GetLayers(spanB)[entry];
    if (!SameBar(barA, barB))
        return 0;
    return CompareSpacings(barA.spacing, barB.spacing, allowMultiple);
}

} // namespace kestrane
