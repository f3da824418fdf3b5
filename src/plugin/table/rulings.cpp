/*
 * Brings the lines of one direction onto shared levels while they are gathered, and serves a
 * finished set by index. Rulings marks a line as removed and does not erase it, since the box
 * index and the callers refer to positions in the array.
 */
#include "plugin/table/rulings.h"

namespace kestrane {
namespace {

std::vector<Extents> GetBoxes(const UcCurveArray& lines)
{
    std::vector<Extents> boxes;
    for (const UcCurve& line : lines)
        boxes.push_back(GetExtents(std::array{line.start, line.end}));
    return boxes;
}

} // namespace

void RulingCollector::Add(UcCurve line)
{
    const bool horizontal = orientation_ == Orientation::Horizontal;
    const auto across = horizontal ? &UcPoint::y : &UcPoint::x;
    const auto along = horizontal ? &UcPoint::x : &UcPoint::y;
    const double sign = horizontal ? -1 : 1;

    // The map runs upwards, so y is negated to start at the top: y 50 has key -50 and comes before
    // y 20 with -20.
    double key = sign * line.start.*across;
    // The lowest level within reach is taken, not the nearest: with tolerance 1 and levels 10 and
    // 11.5, key 10.8 joins 10.
    if (const auto near = levels_.upper_bound(key - tolerance_);
        near != levels_.end() && near->first < key + tolerance_)
        key = near->first;
    line.start.*across = line.end.*across = sign * key;

    Level& level = levels_[key];
    const auto [low, high] = std::minmax(line.start.*along, line.end.*along);
    for (auto span = level.spans.upper_bound(low - kSameEndTolerance);
         span != level.spans.end() && span->first < low + kSameEndTolerance; ++span) {
        if (std::abs(span->second - high) < kSameEndTolerance)
            return;
    }
    level.spans.emplace(low, high);
    level.lines.Add(line);
}

UcCurveArray RulingCollector::Lines() const
{
    UcCurveArray lines;
    for (const auto& [key, level] : levels_)
        std::ranges::copy(level.lines, std::back_inserter(lines));
    return lines;
}

// Members are initialised in the order of their declaration, so index_ and removed_ read lines_
// after it is filled.
Rulings::Rulings(UcCurveArray lines)
    : lines_(std::move(lines)), index_(GetBoxes(lines_)), removed_(lines_.size())
{
}

UcCurveArray Rulings::Remaining() const
{
    UcCurveArray lines;
    for (int i = 0; i < GetCount(); ++i) {
        if (!removed_[i])
            lines.Add(lines_[i]);
    }
    return lines;
}

std::vector<int> Rulings::FindNear(const UcPoint& a, const UcPoint& b, double reach) const
{
    std::vector<int> found = index_.FindOverlapping(GetExtents(std::array{a, b}), reach);
    std::erase_if(found, [this](int index) { return removed_[index]; });
    return found;
}

} // namespace kestrane
