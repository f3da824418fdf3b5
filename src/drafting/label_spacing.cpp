#include "drafting/label_spacing.h"

#include "geometry/extents.h"
#include "geometry/plane.h"
#include "records/ent_forms.h"
#include "records/ent_list.h"
#include "records/ent_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace kestrane {
namespace {

/// In text heights: the room left between two texts that were moved apart, about a space, which also
/// covers the host's font running a little wider than the estimate.
constexpr double kTextGap = 0.3;
/// How often a text is moved on out of the next text that it then covers.
constexpr int kMostMoves = 4;
/// How often a mark is moved on past the next mark that it then covers.
constexpr int kMostMarkMoves = 8;

/// In text heights: texts of two lines that cover each other by less than this across their line are
/// moved apart across it.
constexpr double kLineOverlap = 0.25;

/// A component of a unit vector below this is taken for none.
constexpr double kParallelTolerance = 1e-9;

struct PlacedText {
    int index;
    Extents box;
    /// Whether the text reads along x; a label reads along x or y.
    bool alongX = true;
    double height = 0;
};

std::optional<PlacedText> Place(const UcEntList& list, int index)
{
    const UcEnt& ent = list[index];
    const std::optional<TextInfo> info = ent.kind == EntKind::Text ? ReadText(ent) : std::nullopt;
    // Measured as the host shows it: "135%%D" takes the room of "135˚".
    UcEnt shown = ent;
    shown.text = ResolveTextCodes(ent.text);
    const PointList box = info ? GetTextRecordBox(shown) : PointList();
    if (box.IsEmpty())
        return std::nullopt;
    const bool alongX = std::abs(std::cos(info->rotation)) >= std::abs(std::sin(info->rotation));
    return PlacedText{index, GetExtents(box), alongX, info->height};
}

double Coordinate(const UcPoint& p, int axis)
{
    return axis == 0 ? p.x : p.y;
}

/// Along the text's line past the end of `fixed`, so that texts that follow each other in a line keep
/// their order, or across it, away from `fixed`, where two lines only touch.
UcPoint MoveOutOf(const PlacedText& moved, const Extents& fixed)
{
    const int along = moved.alongX ? 0 : 1;
    const int across = 1 - along;
    const double gap = kTextGap * moved.height;
    const double acrossOverlap = std::min(Coordinate(moved.box.max, across), Coordinate(fixed.max, across)) -
                                 std::max(Coordinate(moved.box.min, across), Coordinate(fixed.min, across));
    double distance = Coordinate(fixed.max, along) - Coordinate(moved.box.min, along) + gap;
    int axis = along;
    if (acrossOverlap < kLineOverlap * moved.height) {
        axis = across;
        distance = Coordinate(moved.box.Center(), across) >= Coordinate(fixed.Center(), across)
                       ? Coordinate(fixed.max, across) - Coordinate(moved.box.min, across) + gap
                       : Coordinate(fixed.min, across) - Coordinate(moved.box.max, across) - gap;
    }
    return axis == 0 ? UcPoint(distance, 0, 0) : UcPoint(0, distance, 0);
}

void Shift(PlacedText& text, const UcPoint& offset, UcEntList& list)
{
    list[text.index].Move(offset);
    text.box.min += offset;
    text.box.max += offset;
}

struct Interval {
    double from;
    double to;
};

/// The moves along `along` for which `box` shares area with `mark` along one axis; open at both ends.
std::optional<Interval> GetCoveringMoves(double low, double high, double markLow, double markHigh, double along)
{
    if (std::abs(along) < kParallelTolerance) {
        if (high <= markLow || low >= markHigh)
            return std::nullopt;
        return Interval{-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    }
    const double a = (markLow - high) / along;
    const double b = (markHigh - low) / along;
    return Interval{std::min(a, b), std::max(a, b)};
}

std::optional<Interval> GetCoveringMoves(const Extents& box, const UcPoint& along, const Extents& mark)
{
    const std::optional<Interval> x = GetCoveringMoves(box.min.x, box.max.x, mark.min.x, mark.max.x, along.x);
    const std::optional<Interval> y = GetCoveringMoves(box.min.y, box.max.y, mark.min.y, mark.max.y, along.y);
    if (!x || !y || std::max(x->from, y->from) >= std::min(x->to, y->to))
        return std::nullopt;
    return Interval{std::max(x->from, y->from), std::min(x->to, y->to)};
}

double Project(const UcPoint& p, const UcPoint& along)
{
    return p.x * along.x + p.y * along.y;
}

} // namespace

std::optional<double> GetMoveClearOfBoxes(const Extents& box, const UcPoint& along, std::span<const Extents> marks,
                                          double from, double to)
{
    std::vector<Interval> covering;
    for (const Extents& mark : marks)
        if (const std::optional<Interval> moves = GetCoveringMoves(box, along, mark))
            covering.push_back(*moves);
    const double corners[] = {Project(box.min, along), Project(box.max, along),
                              Project({box.min.x, box.max.y, 0}, along), Project({box.max.x, box.min.y, 0}, along)};
    const double low = *std::ranges::min_element(corners);
    const double high = *std::ranges::max_element(corners);
    const auto fits = [&](double move) {
        return std::isfinite(move) && low + move >= from && high + move <= to &&
               std::ranges::none_of(covering, [&](const Interval& i) { return i.from < move && move < i.to; });
    };
    if (fits(0))
        return 0.0;
    std::optional<double> best;
    for (const Interval& interval : covering)
        for (const double move : {interval.from, interval.to})
            if (fits(move) && (!best || std::abs(move) < std::abs(*best)))
                best = move;
    return best;
}

UcPoint MoveClearOfMarks(UcPoint at, const UcPoint& away, double apart, std::span<const UcPoint> drawn)
{
    for (int move = 0; move < kMostMarkMoves; ++move) {
        if (std::ranges::none_of(drawn, [&](const UcPoint& other) { return GetDistance(at, other) < apart; }))
            break;
        at += away * apart;
    }
    return at;
}

void SpreadCoveringTexts(UcEntList& list, int first)
{
    std::vector<PlacedText> texts;
    for (int index = first; index < list.GetCount(); ++index) {
        if (std::optional<PlacedText> text = Place(list, index))
            texts.push_back(*text);
    }
    // In the order in which each line reads, so that a text is only ever moved on past those before it.
    std::ranges::stable_sort(
        texts, {}, [](const PlacedText& text) { return Coordinate(text.box.min, text.alongX ? 0 : 1); });
    for (auto text = texts.begin(); text != texts.end(); ++text) {
        for (int move = 0; move < kMostMoves; ++move) {
            const auto covered = std::find_if(texts.begin(), text, [&](const PlacedText& other) {
                return DoBoxesShareArea(text->box, other.box);
            });
            if (covered == text)
                break;
            Shift(*text, MoveOutOf(*text, covered->box), list);
        }
    }
}

} // namespace kestrane
