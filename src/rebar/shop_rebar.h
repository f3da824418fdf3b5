/// One piece of a bar run: a bar that knows where it lies on the run, its levels and its bends.
/// Positions are millimetres along the developed bar, levels millimetres across the run, angles radians.
#pragma once

#include "geometry/plane.h"
#include "rebar/rebar.h"

namespace kestrane {

class UcShopRebarDB;

/// Levels nearer than this are one level.
inline constexpr double kSameLevelGap = 10;

/// Which point of the piece its position gives. A standing piece lies across the run.
enum class PieceAlignment : int { Start = 1, Middle = 2, End = 3, StandingFrom = 4, StandingTo = 6 };

enum class PieceKind : int {
    /// Its ends are raised by the levels.
    Line = 0,
    /// Shifted across the run as a whole, by the start level.
    Elevation = 1,
    /// Seen end-on.
    Dot = 2,
    /// Drawn straight from the run's start to its end.
    WholeRun = 4,
    // The extents hold the piece's centre, from the middle of the run.
    LineAtPoint = 10,
    ElevationAtPoint = 11,
    DotAtPoint = 12,
};

enum class PieceSide : int { Start = -1, Both = 0, End = 1 };

/// How a piece is bent where a leg ends it.
enum class HookBend : int { Square = 90, Return = 180 };

struct PieceBend {
    double length = 0;
    /// Counter-clockwise from the direction into the bar, so π runs straight on.
    double angle = 0;
};
/// The first is next to the straight part.
using PieceBends = UcArrayTemplate<PieceBend>;

struct UcShopRebar : UcRebar {
    static constexpr int kDefaultSpacing = 200;
    /// As a length: that of the run.
    static constexpr double kWholeRunLength = -1;

    PieceAlignment alignment = PieceAlignment::Start;
    double position = 0;
    /// Of the straight part.
    double length = 0;
    double startLevel = 0;
    double endLevel = 0;
    PieceKind kind = PieceKind::Line;
    /// How far the bars are spread to either side of the run.
    double extentBefore = 0;
    double extentAfter = 0;
    PieceBends startBends;
    PieceBends endBends;
    /// Indexes into the sets to which `QoMultiRebar::BuildBodies` added the piece.
    UcArrayTemplate<int> bodies;
    // Carried for the owner of the run.
    int flag = 1;
    QString note;

    UcShopRebar();
    UcShopRebar(UcBarHead barHead, const UcBarSize& size, int shape, int barCount);

    bool IsStanding() const;
    bool IsDot() const;
    bool IsElevation() const;
    bool HasExplicitPoint() const;

    // Bends. One that is missing reads as 0.
    bool HasBends() const { return !startBends.IsEmpty() || !endBends.IsEmpty(); }
    void SetStartBendCount(int n);
    void SetEndBendCount(int n);
    /// False for an index beyond the bends.
    static bool SetBend(PieceBends& bends, int index, double legLength, double angle);
    /// These leave one bend at that end, and the shape of one or two legs.
    void SetStartBend(double legLength, double angle);
    void SetEndBend(double legLength, double angle);
    /// These leave the shape that the other end calls for.
    void RemoveStartBends();
    void RemoveEndBends();
    double GetStartBendLength() const;
    double GetEndBendLength() const;
    double GetStartBendAngle() const;
    double GetEndBendAngle() const;
    double GetSecondStartBendLength() const;
    double GetSecondEndBendLength() const;
    /// The legs of one end; for both, the whole bar.
    double GetBendsLength(PieceSide side) const;

    // Position and levels.
    double GetStart() const;
    double GetEnd() const;
    /// The piece stays where it is.
    void SetAlignment(PieceAlignment newAlignment);
    void PlaceFrom(double start, double newLength);
    void PlaceTo(double end, double newLength);
    void SetLevels(double atStart, double atEnd);
    double GetStartLevel() const { return startLevel; }
    double GetEndLevel() const { return endLevel; }
    bool IsAtLevel(double level, PieceSide side = PieceSide::Both) const;
    static double InterpolateLevel(double runLength, double runStartLevel, double runEndLevel,
                                   double distance);
    /// Returns the end level.
    double SetLevelsAlongRun(double runLength, double runStartLevel, double runEndLevel, double distance,
                             double pieceLength);
    /// Returns the start level.
    double AddToLevels(double rise);
    double GetHorizontalLength() const;
    /// Mirrors the piece on the run. With `atEnd`, one anchored at its start becomes anchored at its end.
    void Reverse(double runLength, bool atEnd, bool flipAngles = false);

    // In the plane. A list, when given, takes the extra length of its cranks out.
    LineSegment GetEndPoints(const UcShopRebarDB* list, const UcPoint& runStart, const UcPoint& runEnd) const;
    /// Four points; an end without a leg has its point twice. With `tilt` the legs are turned by 45°.
    PointList GetPolyline(const UcShopRebarDB* list, const UcPoint& runStart, const UcPoint& runEnd,
                          bool tilt = false) const;
    /// The same with only the first leg of each end, whatever the shape.
    PointList GetFirstLegsPolyline(const UcShopRebarDB* list, const UcPoint& runStart, const UcPoint& runEnd,
                                   bool tilt = false) const;

    /// Gives the bar the shape, segments and angles of the piece. Shapes that pieces do not make stay.
    void UpdateShape(bool catalogueCodes = false);
    /// With `Return` the legs are hooks bent back on the bar: one makes 2332, two 2331, and the hook comes
    /// first among the segments.
    void UpdateShape(HookBend hooks);
};

} // namespace kestrane
