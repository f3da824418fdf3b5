/*
 * Finds how often to cut each pattern, in fractions, so that the demand is met with as few stock
 * bars as possible, whatever their lengths. Each round of Run derives a price per piece from the
 * current basis, looks for a column that pays at those prices, and lets Enter exchange it for one
 * in the basis. The basis, its inverse and the values describe the same state row by row, so they
 * have to change together.
 */
#include "nesting/column_generation.h"

#include "nesting/knapsack.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace kestrane {
namespace {

// Prices, gains and pattern counts no larger than this are taken as zero.
constexpr double kNegligible = 1e-5;
/// A smaller entry of the entering column is rounding noise, and pivoting on it ruins the inverse.
constexpr double kSmallestPivot = 1e-9;
/// Far more than any list needs. Should the method cycle, the basis it stops at still covers the demand.
constexpr std::size_t kIterationsPerPiece = 500;

// The pieces follow the order of the demands. A cutting pattern costs one bar; a surplus column
// costs nothing and holds a single -1.
struct Column {
    std::vector<int> pieces;
    double cost = 0;
    int stockLength = 0;
};

double Dot(std::span<const double> row, std::span<const int> pieces)
{
    return std::inner_product(row.begin(), row.end(), pieces.begin(), 0.0);
}

std::vector<int> GridSteps(std::span<const PieceDemand> demands)
{
    std::vector<int> steps;
    for (const PieceDemand& demand : demands)
        steps.push_back(demand.length / kCuttingGrid);
    return steps;
}

/// The revised simplex method on an explicit inverse of the basis.
class Simplex {
public:
    Simplex(std::span<const int> stockLengths, std::span<const PieceDemand> demands)
        : stockLengths_(stockLengths), demands_(demands), size_(demands.size()),
          knapsack_(GridSteps(demands), std::ranges::max(stockLengths) / kCuttingGrid),
          inverse_(size_ * size_)
    {
        // To begin with, each stock bar is cut into pieces of one length.
        for (std::size_t i = 0; i < size_; ++i) {
            Column column{std::vector<int>(size_), 1, stockLengths.front()};
            // Each length must be positive and fit the first stock length, or a division by zero
            // follows here or below. With 12000 mm stock, 10 pieces of 5000 mm give 2 per bar, an
            // inverse entry of 0.5 and a value of 5 bars.
            column.pieces[i] = column.stockLength / demands[i].length;
            Row(i)[i] = 1.0 / column.pieces[i];
            values_.push_back(Row(i)[i] * static_cast<double>(demands[i].count));
            basis_.push_back(std::move(column));
        }
    }

    void Run()
    {
        for (std::size_t iteration = 0; iteration < kIterationsPerPiece * size_; ++iteration) {
            const std::vector<double> duals = Duals();
            // Surplus columns go first: they need no knapsack, and once none is found, no price
            // handed to BestPattern is below -kNegligible.
            std::optional<Column> entering = SurplusColumn(duals);
            if (!entering)
                entering = BestPattern(duals);
            if (!entering || !Enter(std::move(*entering)))
                return;
        }
    }

    std::vector<FractionalPattern> Result() const
    {
        std::vector<FractionalPattern> result;
        for (std::size_t c = 0; c < size_; ++c) {
            if (values_[c] <= kNegligible)
                continue;
            FractionalPattern pattern{basis_[c].stockLength, values_[c], {}};
            for (std::size_t i = 0; i < size_; ++i) {
                // The test is for nonzero, so a surplus column still in the basis is reported with
                // its count of -1.
                if (basis_[c].pieces[i] != 0)
                    pattern.pieces.push_back({demands_[i].length, basis_[c].pieces[i]});
            }
            result.push_back(std::move(pattern));
        }
        return result;
    }

private:
    std::span<double> Row(std::size_t row) { return {inverse_.data() + row * size_, size_}; }

    // The price of a piece is the basis costs times its column of the inverse: how many bars one
    // more piece would take. At the start, a piece cut twice from a bar has the price 0.5.
    std::vector<double> Duals()
    {
        std::vector<double> duals(size_);
        for (std::size_t k = 0; k < size_; ++k) {
            const std::span<const double> row = Row(k);
            for (std::size_t i = 0; i < size_; ++i)
                duals[i] += basis_[k].cost * row[i];
        }
        return duals;
    }

    /// A piece with a negative price is better cut beyond its demand.
    std::optional<Column> SurplusColumn(std::span<const double> duals) const
    {
        const auto negative = std::ranges::find_if(duals, [](double dual) { return dual < -kNegligible; });
        if (negative == duals.end())
            return std::nullopt;
        const auto piece = negative - duals.begin();
        Column column{std::vector<int>(size_), 0, 0};
        column.pieces[piece] = -1;
        for (int stockLength : stockLengths_) {
            // The last stock length in the list that holds the piece is kept, or 0 if none does.
            if (stockLength >= demands_[piece].length)
                column.stockLength = stockLength;
        }
        return column;
    }

    std::optional<Column> BestPattern(std::span<const double> duals)
    {
        std::optional<Column> best;
        double bestGain = 0;
        for (int stockLength : stockLengths_) {
            Column column{knapsack_.SolveKnapsack(duals, stockLength / kCuttingGrid), 1, stockLength};
            // A pattern pays when its pieces are worth more than the bar it uses: prices of 0.5,
            // 0.3 and 0.3 add up to 1.1, a gain of 0.1. On equal gains the earlier stock length
            // stays.
            const double gain = Dot(duals, column.pieces) - column.cost;
            if (gain > bestGain) {
                bestGain = gain;
                best = std::move(column);
            }
        }
        return bestGain < kNegligible ? std::nullopt : best;
    }

    // Picks the row whose value reaches zero first as the new column comes in, since any other
    // choice would turn that value negative. Values 5 and 4 with directions 0.5 and 1 allow 10 and
    // 4, so the second row leaves.
    std::optional<std::size_t> LeavingRow(std::span<const double> direction) const
    {
        std::optional<std::size_t> leaving;
        for (std::size_t i = 0; i < size_; ++i) {
            if (direction[i] > kSmallestPivot &&
                (!leaving || values_[i] / direction[i] < values_[*leaving] / direction[*leaving]))
                leaving = i;
        }
        return leaving;
    }

    /// False when no row can leave.
    bool Enter(Column column)
    {
        std::vector<double> direction(size_);
        for (std::size_t i = 0; i < size_; ++i)
            direction[i] = Dot(Row(i), column.pieces);
        const std::optional<std::size_t> leaving = LeavingRow(direction);
        if (!leaving)
            return false;

        // The step is how often the new column is used. In the example of LeavingRow it is 4: the
        // first value falls from 5 to 3, and the second row takes 4 for its new column.
        const double step = values_[*leaving] / direction[*leaving];
        for (std::size_t i = 0; i < size_; ++i)
            values_[i] -= step * direction[i];
        values_[*leaving] = step;
        Pivot(*leaving, direction);
        basis_[*leaving] = std::move(column);
        return true;
    }

    void Pivot(std::size_t pivot, std::span<const double> direction)
    {
        // The other rows are cleared with the pivot row as it was, so that row is scaled last.
        // Scaling it first would divide by the pivot entry twice.
        const std::span<double> pivotRow = Row(pivot);
        for (std::size_t i = 0; i < size_; ++i) {
            if (i == pivot)
                continue;
            const double eta = -direction[i] / direction[pivot];
            const std::span<double> row = Row(i);
            for (std::size_t j = 0; j < size_; ++j)
                row[j] += eta * pivotRow[j];
        }
        const double eta = 1 / direction[pivot];
        for (double& entry : pivotRow)
            entry *= eta;
    }

    // Views of the caller's arrays, which must outlive the solver.
    std::span<const int> stockLengths_;
    std::span<const PieceDemand> demands_;
    // Has to be declared before the inverse, whose size is calculated from it during construction.
    std::size_t size_;
    PatternKnapsack knapsack_;
    std::vector<double> inverse_;
    std::vector<Column> basis_;
    std::vector<double> values_;
};

} // namespace

std::vector<FractionalPattern> SolveCuttingProgram(std::span<const int> stockLengths,
                                                   std::span<const PieceDemand> demands)
{
    // The constructor takes the largest and the first stock length, and neither exists in an empty
    // list.
    if (stockLengths.empty() || demands.empty())
        return {};
    Simplex simplex(stockLengths, demands);
    simplex.Run();
    return simplex.Result();
}

} // namespace kestrane
