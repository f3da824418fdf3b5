// The edit records of a selection on the option pages: bar ends, groups of added bars and the bars of
// openings merged into one record that marks what differs, and applied back without the marks.

#include "base/mixed_value.h"
#include "members/wall/wall_bar_zone.h"
#include "members/wall/wall_junction.h"

#include <initializer_list>

namespace kestrane {

namespace {

// Merging and applying walk this one list, so a field left out of it would be neither marked when
// it differs nor written back.
constexpr std::initializer_list<int WallBarEnd::*> kEndValues{
    &WallBarEnd::shape,  &WallBarEnd::extEnd, &WallBarEnd::extStart, &WallBarEnd::param1,
    &WallBarEnd::param2, &WallBarEnd::legEnd, &WallBarEnd::legStart, &WallBarEnd::spliceCode};

constexpr std::initializer_list<int WallBarGroup::*> kGroupCounts{&WallBarGroup::count1, &WallBarGroup::count2,
                                                                  &WallBarGroup::count3, &WallBarGroup::count4};

/// A differing grade or diameter reads as none.
constexpr int kMixedBarValue = 0;

// Zero sticks once it is set: 12 merged with 16 gives 0, and a third record with 12 still leaves
// 0.
void FoldBarValue(int& mine, int theirs)
{
    if (mine != theirs)
        mine = kMixedBarValue;
}

} // namespace

void WallBarEnd::MergeForEdit(const WallBarEnd& other)
{
    for (int WallBarEnd::*value : kEndValues)
        MergeMixed(this->*value, other.*value, false);
}

void WallBarEnd::ApplyEdit(const WallBarEnd& edited)
{
    for (int WallBarEnd::*value : kEndValues)
        TakeUnlessMixed(this->*value, edited.*value);
}

void WallBarGroup::MergeForEdit(const WallBarGroup& other)
{
    for (int WallBarGroup::*count : kGroupCounts)
        MergeMixed(this->*count, other.*count, false);
    MergeMixed(zoneWidth, other.zoneWidth, false);
    // Grade and diameter fold apart, so groups of one grade but two diameters still show the
    // grade.
    FoldBarValue(barSize.grade, other.barSize.grade);
    FoldBarValue(barSize.diameter, other.barSize.diameter);
}

// A grade or diameter of 0 reads as "differs" here, so this route can change either of them but
// not clear it; the group then keeps its own.
void WallBarGroup::ApplyMerged(const WallBarGroup& merged)
{
    for (int WallBarGroup::*count : kGroupCounts)
        TakeUnlessMixed(this->*count, merged.*count);
    if (merged.barSize.grade != kMixedBarValue)
        barSize.grade = merged.barSize.grade;
    if (merged.barSize.diameter != kMixedBarValue)
        barSize.diameter = merged.barSize.diameter;
    // A group without a zone width stays without one, even when the edited record carries a width.
    if (zoneWidth != 0 && merged.zoneWidth != 0 && merged.zoneWidth != kMixedValue)
        zoneWidth = merged.zoneWidth;
}

void WallJunctionBars::MergeForEdit(const WallJunctionBars& other)
{
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // The bars are compared as a whole but only the diameter carries the mark, which ApplyEdit
        // tests before it copies the whole bar.
        if (bars[i] != other.bars[i])
            bars[i].diameter = kMixedBarValue;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The marker depends on the index, so ApplyEdit has to ask for it with the same `i`.
        if (values[i] != other.values[i])
            values[i] = GetMixedMarker(static_cast<int>(i));
    }
}

void WallJunctionBars::ApplyEdit(const WallJunctionBars& edited)
{
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (edited.bars[i].diameter != kMixedBarValue)
            bars[i] = edited.bars[i];
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (edited.values[i] != GetMixedMarker(static_cast<int>(i)))
            values[i] = edited.values[i];
    }
}

} // namespace kestrane
