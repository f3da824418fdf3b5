/// Exploded dimensions made whole again: a text with the line under it and the two extension lines at its
/// ends give one dimension, and the arrows and ticks on its line go with the pieces.
#pragma once

#include "geometry/point.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kestrane {

class UcEntList;
struct LineSegment;

struct RestoredDimension {
    UcPoint first;
    UcPoint second;
    /// A point of the dimension line.
    UcPoint linePoint;
    QString text;
    double textHeight = 0;
};

/// The selection's pieces, each read once for what a search needs of it and indexed by its place, so that
/// each text meets only the lines near it. The index keeps a piece's box; a line's ends are the box's
/// corners, and which of them it starts at is kept beside it, so that a piece is held once.
class DimensionPieces {
public:
    explicit DimensionPieces(const UcEntList& selection);
    ~DimensionPieces();
    DimensionPieces(const DimensionPieces&) = delete;
    DimensionPieces& operator=(const DimensionPieces&) = delete;

    /// From the text at `textIndex` of the selection; the pieces that it takes are marked used.
    std::optional<RestoredDimension> Restore(int textIndex);
    /// From each text of the selection in its order, the texts known from the one reading of the selection;
    /// `take` is given each dimension restored.
    void RestoreEach(const std::function<void(const RestoredDimension&)>& take);
    /// In selection order.
    bool IsUsed(int index) const { return used_[static_cast<std::size_t>(index)]; }

private:
    struct Index;

    /// Of the pieces, by their places in the selection.
    bool IsLinePiece(int position) const;
    /// A line's ends; a point is both.
    LineSegment LineAt(int position) const;
    /// The places in the selection of the lines found.
    std::optional<int> FindDimensionLine(const UcPoint& centre, double angle, double height) const;
    std::optional<int> FindExtensionLine(const UcPoint& end, double angle, double height, int except) const;
    void TakePiecesOnLine(const UcPoint& foot1, const UcPoint& foot2);

    const UcEntList& selection_;
    std::vector<bool> used_;
    /// By place in the selection: whether it is a piece, and of which form.
    std::vector<std::uint8_t> forms_;
    std::unique_ptr<Index> index_;
};

} // namespace kestrane
