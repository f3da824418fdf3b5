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
constexpr double kLineReach = 1.125;
constexpr double kOnLineTolerance = 0.1;

LineSegment LineOf(const UcEnt& ent)
{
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
    Extents box{line.start, line.start};
    UpdateExtents(box, line.end);
    return box;
}

Extents BoxOf(const UcPoint& at)
{
    return {at, at};
}

} // namespace

/// What a search needs of a piece of the selection, read from it once: a line's ends, or the point where a
/// block reference is inserted or a dot has its centre, and where the piece lies in the selection.
struct DimensionPieces::Piece {
    /// A point is both ends.
    LineSegment line;
    int position = 0;
    bool isLine = false;

    /// Nothing for a text, or an entity of no place.
    static std::optional<Piece> Of(const UcEnt& ent, int position)
    {
        if (IsLine(ent))
            return Piece{LineOf(ent), position, true};
        if (ent.points.IsEmpty() || ent.kind == EntKind::Text)
            return std::nullopt;
        const std::optional<UcPoint> at =
            ent.kind == EntKind::Insert ? std::optional(ent.points[0]) : ent.GetCenterSize();
        if (!at)
            return std::nullopt;
        const UcPoint flat(at->x, at->y);
        return Piece{{flat, flat}, position, false};
    }

    /// Where the piece can lie on a dimension line.
    Extents Place() const { return isLine ? BoxOf(line) : BoxOf(line.start); }
};

/// The pieces of the selection by their places, filed under their numbers, which follow the selection, so that
/// the candidates of a search come back in selection order. One list of candidates serves every search.
struct DimensionPieces::Index {
    DynamicBoxIndex boxes;
    mutable std::vector<int> found;

    const std::vector<int>& Within(const Extents& box) const
    {
        boxes.FindOverlapping(box, 0, found);
        return found;
    }

    const std::vector<int>& Near(const UcPoint& p, double reach) const
    {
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
    : selection_(selection), used_(static_cast<std::size_t>(selection.GetCount()), false)
{
    index_ = std::make_unique<Index>();
    index_->boxes.Reserve(selection.GetCount());
    pieces_.reserve(static_cast<std::size_t>(selection.GetCount()));
    for (int i = 0; i < selection.GetCount(); ++i) {
        if (const std::optional<Piece> piece = Piece::Of(selection[i], i)) {
            index_->boxes.Set(static_cast<int>(pieces_.size()), piece->Place());
            pieces_.push_back(*piece);
        }
    }
}

DimensionPieces::~DimensionPieces() = default;

bool DimensionPieces::IsTaken(const Piece& piece) const
{
    return used_[static_cast<std::size_t>(piece.position)];
}

void DimensionPieces::Take(const Piece& piece)
{
    used_[static_cast<std::size_t>(piece.position)] = true;
}

std::optional<int> DimensionPieces::FindDimensionLine(const UcPoint& centre, double angle,
                                                      double height) const
{
    const double reach = kLineReach * height;
    for (const int i : index_->Near(centre, reach)) {
        const Piece& piece = pieces_[static_cast<std::size_t>(i)];
        if (!piece.isLine)
            continue;
        const LineSegment& line = piece.line;
        if (!IsTaken(piece) && IsParallel(line, angle) &&
            GetDistance(ProjectPointOnLine(centre, line.start, line.end), centre) <= reach)
            return i;
    }
    return std::nullopt;
}

std::optional<int> DimensionPieces::FindExtensionLine(const UcPoint& end, double angle, double height,
                                                      int except) const
{
    for (const int i : index_->Near(end, height)) {
        const Piece& piece = pieces_[static_cast<std::size_t>(i)];
        if (i == except || IsTaken(piece) || !piece.isLine)
            continue;
        const LineSegment& line = piece.line;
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
        const Piece& piece = pieces_[static_cast<std::size_t>(i)];
        if (IsTaken(piece))
            continue;
        const bool onLine = piece.isLine
                                ? IsPointOnSegment(piece.line.start, foot1, foot2, kOnLineTolerance) &&
                                      IsPointOnSegment(piece.line.end, foot1, foot2, kOnLineTolerance)
                                : nearFoot(piece.line.start);
        if (onLine)
            Take(piece);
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
    if (!dimensionLine)
        return std::nullopt;
    const LineSegment line = pieces_[static_cast<std::size_t>(*dimensionLine)].line;
    const std::optional<int> first = FindExtensionLine(line.start, a, h, *dimensionLine);
    const std::optional<int> second = FindExtensionLine(line.end, a, h, *dimensionLine);
    if (!first || !second || *first == *second)
        return std::nullopt;
    const LineSegment& extension1 = pieces_[static_cast<std::size_t>(*first)].line;
    const LineSegment& extension2 = pieces_[static_cast<std::size_t>(*second)].line;
    const UcPoint foot1 = ProjectPointOnLine(line.start, extension1.start, extension1.end);
    const UcPoint foot2 = ProjectPointOnLine(line.end, extension2.start, extension2.end);
    for (const int taken : {*dimensionLine, *first, *second})
        Take(pieces_[static_cast<std::size_t>(taken)]);
    used_[static_cast<std::size_t>(textIndex)] = true;
    TakePiecesOnLine(foot1, foot2);
    return RestoredDimension{extension1.start, extension2.start, (foot1 + foot2) / 2, text.text, h};
}

} // namespace kestrane
