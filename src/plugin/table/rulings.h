/// The parallel lines of one direction of a drawn table, from the top or from the left.
#pragma once

#include "geometry/box_index.h"
#include "geometry/curve.h"
#include <map>

namespace kestrane {

/// Lines whose ends are this near are one line.
inline constexpr double kSameEndTolerance = 0.01;

enum class Orientation { Horizontal, Vertical };

/// Gathers lines, and brings those that lie within the tolerance onto one level.
class RulingCollector {
public:
    RulingCollector(Orientation orientation, double tolerance)
        : orientation_(orientation), tolerance_(tolerance)
    {
    }

    /// A line that is there already is dropped.
    void Add(UcCurve line);
    /// Those of one level come in the order of their adding.
    UcCurveArray Lines() const;

private:
    struct Level {
        UcCurveArray lines;
        /// The lower and the upper end of each line.
        std::multimap<double, double> spans;
    };

    Orientation orientation_;
    double tolerance_;
    /// By x, or by -y.
    std::map<double, Level> levels_;
};

/// Lines that can be searched by place, and taken out.
class Rulings {
public:
    explicit Rulings(UcCurveArray lines);

    /// Those taken out count too, so that indexes hold.
    int GetCount() const { return lines_.GetCount(); }
    const UcCurve& operator[](int index) const { return lines_[index]; }
    void Remove(int index) { removed_[index] = true; }
    UcCurveArray Remaining() const;

    /// The remaining lines that come within `reach` of the box between two points, in order.
    std::vector<int> FindNear(const UcPoint& a, const UcPoint& b, double reach) const;

private:
    UcCurveArray lines_;
    BoxIndex index_;
    std::vector<bool> removed_;
};

} // namespace kestrane
