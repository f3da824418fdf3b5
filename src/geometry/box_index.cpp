#include "geometry/box_index.h"

#include "geometry/plan_box.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

namespace kestrane {

namespace {

/// Entries of a node: a search reads a node's boxes in a row, a few cache lines.
constexpr std::size_t kNodeCapacity = 16;

struct Filed {
    PlanBox box;
    int position = 0;
};

/// Sort-tile order: slices across x, each ordered along y, so that a run of entries covers a small area.
/// Ties go by the other centre and then by position, so that boxes of one row or one column that share a
/// centre stay in order along the other axis.
void SortTiles(std::vector<Filed>& filed)
{
    const auto byX = [](const Filed& a, const Filed& b) {
        return std::tuple(a.box.CentreX(), a.box.CentreY(), a.position) <
               std::tuple(b.box.CentreX(), b.box.CentreY(), b.position);
    };
    const auto byY = [](const Filed& a, const Filed& b) {
        return std::tuple(a.box.CentreY(), a.box.CentreX(), a.position) <
               std::tuple(b.box.CentreY(), b.box.CentreX(), b.position);
    };
    std::ranges::sort(filed, byX);
    const std::size_t leaves = (filed.size() + kNodeCapacity - 1) / kNodeCapacity;
    const auto slices = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(leaves))));
    const std::size_t perSlice = std::max<std::size_t>(1, (leaves + slices - 1) / slices) * kNodeCapacity;
    for (std::size_t begin = 0; begin < filed.size(); begin += perSlice) {
        const auto first = filed.begin() + static_cast<std::ptrdiff_t>(begin);
        std::sort(first, first + static_cast<std::ptrdiff_t>(std::min(perSlice, filed.size() - begin)), byY);
    }
}

} // namespace

/// Every level's boxes in one list, the entries first and the top last; the entries of node `i` of a level
/// are those from `i * kNodeCapacity` of the level below.
struct BoxIndex::Tree {
    std::vector<PlanBox> boxes;
    /// By entry, in the order of the entries' boxes.
    std::vector<int> positions;
    /// Where each level starts in `boxes`, and the end of the top one.
    std::vector<std::size_t> levels;

    void Search(std::size_t level, std::size_t first, std::size_t last, const PlanBox& sought,
                std::vector<int>& found) const
    {
        const std::size_t start = levels[level];
        last = std::min(last, levels[level + 1] - start);
        for (std::size_t i = first; i < last; ++i) {
            if (!boxes[start + i].Meets(sought))
                continue;
            if (level == 0)
                found.push_back(positions[i]);
            else
                Search(level - 1, i * kNodeCapacity, (i + 1) * kNodeCapacity, sought, found);
        }
    }
};

BoxIndex::BoxIndex(std::span<const Extents> boxes) : tree_(std::make_unique<Tree>())
{
    std::vector<Filed> filed;
    filed.reserve(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (const std::optional<PlanBox> box = MakePlanBox(boxes[i], 0))
            filed.push_back({*box, static_cast<int>(i)});
    }
    if (filed.empty())
        return;
    SortTiles(filed);
    Tree& tree = *tree_;
    tree.boxes.reserve(filed.size() + filed.size() / (kNodeCapacity - 1) + 1);
    tree.positions.reserve(filed.size());
    for (const Filed& entry : filed) {
        tree.boxes.push_back(entry.box);
        tree.positions.push_back(entry.position);
    }
    tree.levels.push_back(0);
    for (std::size_t count = filed.size(); count > 1;) {
        const std::size_t below = tree.levels.back();
        tree.levels.push_back(tree.boxes.size());
        for (std::size_t first = 0; first < count; first += kNodeCapacity) {
            PlanBox node = tree.boxes[below + first];
            for (std::size_t i = first + 1; i < std::min(count, first + kNodeCapacity); ++i)
                node.Take(tree.boxes[below + i]);
            tree.boxes.push_back(node);
        }
        count = tree.boxes.size() - tree.levels.back();
    }
    tree.levels.push_back(tree.boxes.size());
}

BoxIndex::BoxIndex(BoxIndex&&) noexcept = default;
BoxIndex& BoxIndex::operator=(BoxIndex&&) noexcept = default;
BoxIndex::~BoxIndex() = default;

std::vector<int> BoxIndex::FindOverlapping(const Extents& box, double tolerance) const
{
    std::vector<int> found;
    FindOverlapping(box, tolerance, found);
    return found;
}

void BoxIndex::FindOverlapping(const Extents& box, double tolerance, std::vector<int>& found) const
{
    found.clear();
    const std::optional<PlanBox> sought = MakePlanBox(box, tolerance);
    if (!sought || tree_->levels.size() < 2)
        return;
    const std::size_t top = tree_->levels.size() - 2;
    tree_->Search(top, 0, tree_->levels[top + 1] - tree_->levels[top], *sought, found);
    std::ranges::sort(found);
}

std::vector<int> BoxIndex::FindAt(const UcPoint& point, double tolerance) const
{
    return FindOverlapping({point, point}, tolerance);
}

} // namespace kestrane
