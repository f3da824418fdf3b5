/// Lets the user build an outline from picked entities and drawn points, and shows it while it grows.
#pragma once

#include "plugin/input/boundary_outline.h"
#include "plugin/input/input_colors.h"
#include "plugin/input/user_input.h"

#include <optional>

namespace kestrane {

enum class BoundaryMode : int {
    Plain = 0,
    Area = 1, ///< Goes on until the outline is closed, like the next.
    Closing = 2,
    SinglePiece = 3,
};

/// One input serves one request. A chord length of 0 keeps arcs, as bulges in z; another makes chords of
/// them.
class BoundaryInput {
public:
    /// As a chord length: keeps arcs, and takes a picked circle as two half circles.
    static constexpr double kHalfCircles = -999;
    /// What `Draw` answers when the user would rather pick.
    static constexpr int kSelectInstead = -1;

    explicit BoundaryInput(UserInput& input);
    /// Erases the preview, unless the user chose to keep it.
    ~BoundaryInput();
    BoundaryInput(const BoundaryInput&) = delete;
    BoundaryInput& operator=(const BoundaryInput&) = delete;

    double previewWidth = kAutomaticWidth;
    PointList& Points() { return outline_.points; }
    /// Whether the user was giving points, not picking, at the end.
    bool WasDrawn() const { return drawing_; }

    /// Positive for an outline; 0 for none; -k for the k-th of the caller's keywords.
    int Select(BoundaryMode mode, double chordLength, const QStringList& extraKeywords = {},
               bool startDrawing = false);
    /// The count of points; 0 for no outline; or `kSelectInstead`.
    int Draw(BoundaryMode mode, double chordLength, bool offerSelectAtStart, bool offerSelectLater);
    /// Whether the user accepts the outline.
    bool Confirm();
    void ShowPreview();

private:
    /// A step of either loop gives its result, or nothing to go on.
    using Ending = std::optional<int>;

    Ending TakePiece(ObjectId id);
    PointList GetPiece(ObjectId id, const PiecePick& pick) const;
    Ending TakeNextKeyword(int keyword);
    Ending TakeNoPick();
    Ending DrawFromSelection();
    int FinishSelection();

    int DrawOn(BoundaryMode mode, bool offerSelect);
    bool AddArc(const UcPoint& middle, const UcPoint& end);
    int FinishDrawing(BoundaryMode mode);

    void SetChordLength(double chordLength);
    bool IsStraight() const { return chordLength_ != 0; }
    void KeepPreview(int color);

    UserInput& input_;
    Database& db_;
    BoundaryOutline outline_;
    ObjectId preview_ = ObjectId::Null;
    BoundaryMode mode_ = BoundaryMode::Plain;
    double chordLength_ = 0;
    bool halfCircles_ = false;
    bool drawing_ = false;
};

/// The width itself, unless it is `kAutomaticWidth`.
double ResolveWidth(const Editor& editor, double width);

} // namespace kestrane
