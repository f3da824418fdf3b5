/*
 * Rebuilds dimensions from loose texts, lines and point-like entities. The constructor files each
 * piece that has a place in a box index and notes its form; texts are only marked as starting
 * points. RestoreEach then goes through the texts in selection order, and Restore looks for a
 * dimension line near the text and an extension line at each of its ends. The pieces of a restored
 * dimension are marked as used and are closed to later texts, so the order of the selection can
 * affect the result.
 */
#include "utilities/dimension_restore.h"

#include "geometry/angles.h"
#include "geometry/dynamic_box_index.h"
#include "geometry/plane.h"
#include "geometry/segments.h"
#include "records/ent_list.h"
#include "utilities/text_box.h"

#include <algorithm>
#include <numbers>

namespace kestrane {
namespace {

/// A tenth of a degree.
constexpr double kDirectionTolerance = 0.00174532925199433;
// Times the text height: a text 200 high looks for its dimension line up to 225 from its centre.
constexpr double kLineReach = 1.125;
// In drawing units, whatever the text height.
constexpr double kOnLineTolerance = 0.1;

LineSegment LineOf(const UcEnt& ent)
{
    // Needs two points, so IsLine must hold first; the z values are dropped.
    return {{ent.points[0].x, ent.points[0].y}, {ent.points[1].x, ent.points[1].y}};
}

bool IsLine(const UcEnt& ent)
{
    return ent.kind == EntKind::Line && ent.points.GetCount() >= 2;
}

bool IsParallel(const LineSegment& line, double angle)
{
    return CompareDirections(GetAngle(line.start, line.end), angle, kDirectionTolerance) !=
           DirectionMatch::None;
}

Extents BoxOf(const LineSegment& line)
{
    // The box orders the coordinates and so loses which end the line starts at; the form flags
    // keep that.
    Extents box{line.start, line.start};
    UpdateExtents(box, line.end);
    return box;
}

Extents BoxOf(const UcPoint& at)
{
    return {at, at};
}

} // namespace

namespace {

/// What is kept of a piece beside its box: its form and, for a line, the corner of the box it starts at.
namespace piece_form {
// The forms are bits, and a line combines several. An entity without a place keeps this zero and
// is not in the index.
constexpr std::uint8_t kNone = 0;
constexpr std::uint8_t kPoint = 1;
constexpr std::uint8_t kLine = 2;
/// The line starts at the box's right side, or at its top.
constexpr std::uint8_t kStartsRight = 4;
constexpr std::uint8_t kStartsTop = 8;
/// No piece: a text that a dimension can be restored from.
constexpr std::uint8_t kText = 16;
} // namespace piece_form

/// Where a piece lies, beside its form; nothing for an entity of no place.
std::optional<std::pair<Extents, std::uint8_t>> PlaceOf(const UcEnt& ent)
{
    using namespace piece_form;
    if (IsLine(ent)) {
        const LineSegment line = LineOf(ent);
        // A line from (10, 0) to (0, 5) has the box (0, 0)-(10, 5) and the form 2 + 4 = 6. For a
        // horizontal or vertical line one pair of sides coincides, so the missing flag on that
        // axis loses nothing.
        const std::uint8_t form = kLine | (line.start.x > line.end.x ? kStartsRight : 0) |
                                  (line.start.y > line.end.y ? kStartsTop : 0);
        return std::pair{BoxOf(line), form};
    }
    if (ent.points.IsEmpty())
        return std::nullopt;
    // An insert lies at its insertion point, anything else at the centre of its size, if it has
    // one.
    const std::optional<UcPoint> at =
        ent.kind == EntKind::Insert ? std::optional(ent.points[0]) : ent.GetCenterSize();
    if (!at)
        return std::nullopt;
    return std::pair{BoxOf(UcPoint(at->x, at->y)), kPoint};
}

} // namespace

/// The pieces of the selection by their places, filed under their places in the selection, so that the
/// candidates of a search come back in selection order. One list of candidates serves every search.
struct DimensionPieces::Index {
    DynamicBoxIndex boxes;
    mutable std::vector<int> found;

    // The returned list is overwritten by the next search, so a loop over it must not start
    // another one.
    const std::vector<int>& Within(const Extents& box) const
    {
        boxes.FindOverlapping(box, 0, found);
        return found;
    }

    const std::vector<int>& Near(const UcPoint& p, double reach) const
    {
        // A square around the point, tested against boxes only: a slanting line may be returned
        // though it passes farther away, which is why the callers measure the distance themselves.
        return Within({p - UcPoint(reach, reach), p + UcPoint(reach, reach)});
    }
};

namespace {

Extents Around(const UcPoint& a, const UcPoint& b, double margin)
{
    Extents box{a, a};
    UpdateExtents(box, b);
    return {box.min - UcPoint(margin, margin), box.max + UcPoint(margin, margin)};
}

} // namespace

DimensionPieces::DimensionPieces(const UcEntList& selection)
    : selection_(selection), used_(static_cast<std::size_t>(selection.GetCount()), false),
      forms_(static_cast<std::size_t>(selection.GetCount()), piece_form::kNone)
{
    index_ = std::make_unique<Index>();
    index_->boxes.Reserve(selection.GetCount());
    for (int i = 0; i < selection.GetCount(); ++i) {
        const UcEnt& ent = selection[i];
        // Texts stay out of the index, so no search returns one and LineAt must not be asked for
        // one.
        if (ent.kind == EntKind::Text) {
            forms_[static_cast<std::size_t>(i)] = piece_form::kText;
        } else if (const auto place = PlaceOf(ent)) {
            index_->boxes.Set(i, place->first);
            forms_[static_cast<std::size_t>(i)] = place->second;
        }
    }
}

DimensionPieces::~DimensionPieces() = default;

bool DimensionPieces::IsLinePiece(int position) const
{
    return (forms_[static_cast<std::size_t>(position)] & piece_form::kLine) != 0;
}

LineSegment DimensionPieces::LineAt(int position) const
{
    using namespace piece_form;
    // Undoes the split made by PlaceOf: the box (0, 0)-(10, 5) with form 6 gives back the line
    // from (10, 0) to (0, 5). A point-like piece has a box of no size, so both ends of its result
    // are its place.
    const Extents box = index_->boxes.GetBox(position);
    const std::uint8_t form = forms_[static_cast<std::size_t>(position)];
    if ((form & kLine) == 0)
        return {box.min, box.min};
    const bool right = (form & kStartsRight) != 0;
    const bool top = (form & kStartsTop) != 0;
    return {{right ? box.max.x : box.min.x, top ? box.max.y : box.min.y},
            {right ? box.min.x : box.max.x, top ? box.min.y : box.max.y}};
}

std::optional<int> DimensionPieces::FindDimensionLine(const UcPoint& centre, double angle,
                                                      double height) const
{
    const double reach = kLineReach * height;
    // The first suitable line in selection order is taken, not the nearest.
    for (const int i : index_->Near(centre, reach)) {
        if (IsUsed(i) || !IsLinePiece(i))
            continue;
        const LineSegment line = LineAt(i);
        if (IsParallel(line, angle) &&
            GetDistance(ProjectPointOnLine(centre, line.start, line.end), centre) <= reach)
            return i;
    }
    return std::nullopt;
}

std::optional<int> DimensionPieces::FindExtensionLine(const UcPoint& end, double angle, double height,
                                                      int except) const
{
    for (const int i : index_->Near(end, height)) {
        // The dimension line is not yet marked as used while its extension lines are sought, so it
        // is kept out by `except`.
        if (i == except || IsUsed(i) || !IsLinePiece(i))
            continue;
        const LineSegment line = LineAt(i);
        // An extension line stands at right angles to the text's direction, and its line must pass
        // closer to the dimension line's end than one text height.
        if (IsParallel(line, angle + std::numbers::pi / 2) &&
            GetDistance(ProjectPointOnLine(end, line.start, line.end), end) < height)
            return i;
    }
    return std::nullopt;
}

void DimensionPieces::TakePiecesOnLine(const UcPoint& foot1, const UcPoint& foot2)
{
    const auto nearFoot = [&](const UcPoint& p) {
        return GetDistance(p, foot1) <= kOnLineTolerance || GetDistance(p, foot2) <= kOnLineTolerance;
    };
    for (const int i : index_->Within(Around(foot1, foot2, kOnLineTolerance))) {
        if (IsUsed(i))
            continue;
        const LineSegment piece = LineAt(i);
        // A line is taken only if both its ends lie on the stretch between the feet, so one that
        // merely crosses it or runs on beyond it stays available. A point-like piece must lie at
        // one of the feet; elsewhere on the stretch it is left alone.
        const bool onLine = IsLinePiece(i) ? IsPointOnSegment(piece.start, foot1, foot2, kOnLineTolerance) &&
                                                 IsPointOnSegment(piece.end, foot1, foot2, kOnLineTolerance)
                                           : nearFoot(piece.start);
        if (onLine)
            used_[static_cast<std::size_t>(i)] = true;
    }
}

void DimensionPieces::RestoreEach(const std::function<void(const RestoredDimension&)>& take)
{
    for (int i = 0; i < selection_.GetCount(); ++i) {
        if (forms_[static_cast<std::size_t>(i)] != piece_form::kText)
            continue;
        // The pieces are already marked when `take` is called, so the marking does not depend on
        // what it does with the dimension.
        if (const std::optional<RestoredDimension> dimension = Restore(i))
            take(*dimension);
    }
}

std::optional<RestoredDimension> DimensionPieces::Restore(int textIndex)
{
    const UcEnt& text = selection_[textIndex];
    const std::optional<TextBox> box = ReadTextBox(text);
    if (!box)
        return std::nullopt;
    const double a = box->Direction();
    const double h = box->Height();
    const std::optional<int> dimensionLine = FindDimensionLine(box->Centre(), a, h);
    // Nothing is marked until all three lines are found, so a text that fails leaves its
    // candidates to the texts after it.
    if (!dimensionLine)
        return std::nullopt;
    const LineSegment line = LineAt(*dimensionLine);
    const std::optional<int> first = FindExtensionLine(line.start, a, h, *dimensionLine);
    const std::optional<int> second = FindExtensionLine(line.end, a, h, *dimensionLine);
    // Both searches may find the same line, for instance when the dimension line is shorter than
    // the text height; one line cannot bound both ends.
    if (!first || !second || *first == *second)
        return std::nullopt;
    const LineSegment extension1 = LineAt(*first);
    const LineSegment extension2 = LineAt(*second);
    // The ends of the dimension line are moved onto the extension lines, which closes a gap or
    // trims an overshoot.
    const UcPoint foot1 = ProjectPointOnLine(line.start, extension1.start, extension1.end);
    const UcPoint foot2 = ProjectPointOnLine(line.end, extension2.start, extension2.end);
    for (const int taken : {*dimensionLine, *first, *second, textIndex})
        used_[static_cast<std::size_t>(taken)] = true;
    TakePiecesOnLine(foot1, foot2);
    // A dimension line (0, 500)-(3000, 500) with extension lines drawn from (0, 0) and (3000, 0)
    // up to it has its feet at (0, 500) and (3000, 500). The result holds the points (0, 0) and
    // (3000, 0) and the middle (1500, 500). The points are the starts of the extension lines, so
    // the direction in which those were drawn matters.
    return RestoredDimension{extension1.start, extension2.start, (foot1 + foot2) / 2, text.text, h};
}

} // namespace kestrane
