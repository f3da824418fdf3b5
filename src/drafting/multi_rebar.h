/// A set of equal, parallel bars along one run, counted across a width and drawn as one bar that is
/// divided into order lengths. Millimetres and radians.
#pragma once

#include "cadlink/ent_make.h"
#include "drafting/girder_step.h"
#include "drafting/rect_dots.h"
#include "rebar/shop_rebar_list.h"

namespace kestrane {

struct UcCurve;
class UcPolySet;

// The bar kinds of a girder.
inline constexpr BarKind kTopBar{1};
inline constexpr BarKind kBottomBar{2};
inline constexpr BarKind kSideBar{7};

struct BarDistribution {
    int count = 1;
    /// To the left and to the right of the run, less the cover.
    double before = 0;
    double after = 0;
};

/// A U-bar that closes one end of a run.
struct EndBarSpec {
    // In place of a length.
    static constexpr double kRunLength = -1;
    /// When both ends have it, the two bars lap in the middle.
    static constexpr double kLapInMiddle = -2;

    /// Of its two long legs; 0 for no bar.
    double length = 0;
    double base = 0;
    double angle = 0;
};

/// A coupler or thread at one end of a run.
struct EndHookSpec {
    /// A digit of a `hookCode`.
    int digit = 0;
    bool anchored = false;
    /// It sits on a short piece of its own.
    bool ownPiece = false;
};

/// A bar of its own that stands at one end of a run and turns off it, as a U- or Z-bar closes the edge
/// of a slab. It takes the size and name of the piece at that end, and counts one.
struct ExtraBarSpec {
    int shape = 0;
    PieceSide side = PieceSide::Start;
    /// Along the run, where the end piece begins or ends.
    double position = 0;
    /// Of the part that lies along the run.
    double length = 0;
    double leg = 0;
    /// Of the leg, counter-clockwise from the direction into the bar: ±π/2.
    double turn = 0;
    /// Bent on square beyond the leg; 0 for none.
    double secondLeg = 0;
};

/// How the joints between pieces are marked.
enum class BodyJoints : int { Laps = 0, Couplers = 1, SmallCouplers = 2 };

struct BodyLayout {
    /// The girder distance of the run's start.
    double startStation = 0;
    UcPoint runStart;
    UcPoint runEnd;
    /// The bar is drawn on a line of its own, with slanted legs, instead of at its levels.
    bool onOwnLine = false;
    /// Between lapping pieces.
    double sideOffset = 0;
    /// At which legs are drawn; 0 draws them as they are.
    double legLength = 0;
    /// Girder distances of the members' ends, where a bar bent in plan is drawn straight.
    std::span<const double> memberEnds;
    BodyJoints joints = BodyJoints::Laps;
};

/// How a multi-bar lays, divides and draws its run, apart from the pieces and the drawing.
struct MultiBarSettings {
    static constexpr double kDefaultSymbolSize = 0.5;
    // Of `colorMode`; a negative one is the colour itself.
    static constexpr int kBarSizeColor = 1;
    /// Also doubles the symbols.
    static constexpr int kMakerColor = 0;

    /// What every piece is made from: head, size, count, mark and hook code.
    UcRebar bar;
    /// On a path, the x of the start is the distance at which the run begins.
    UcPoint startPoint;
    UcPoint endPoint;

    double lap = 600;
    double firstPieceLimit = 8000;
    double orderLength = 8000;
    bool reverse = false;
    bool evenOutToOrderLengths = false;
    /// For `ExtendEnds`, when hooks are coded.
    int startExtensionCode = 0;
    int endExtensionCode = 0;
    bool alwaysCutAtSlopes = false;
    bool crankAtSlopes = true;

    double cover = 0;
    bool trimStart = true;
    bool trimEnd = true;
    bool coverFirstSide = true;
    bool coverOtherSide = true;
    bool countFirstBar = true;
    bool countLastBar = true;

    /// Up to 1 it is a factor of the drawing scale.
    double symbolSize = kDefaultSymbolSize;
    /// Between overlapping pieces, as a factor of the drawing scale.
    double offsetFactor = 0.35;
    int colorMode = kBarSizeColor;
    bool hookTilt = false;
    bool foldedHooks = false;
    bool jointDimensions = true;
    /// Also where pieces meet end to end.
    bool dimensionEveryJoint = false;
};

class QoMultiRebar : public UcShopRebarDB, public MultiBarSettings {
public:
    /// For `PropagateHookCodes`: the joints take the digits of `bar`.
    static constexpr int kHooksOfBar = 100;

    /// Receives the drawing.
    QoEntMake maker;
    /// The bars of the last drawing, which `maker` owns.
    EntRefs entities;

    QoMultiRebar() = default;
    /// As `CopyFrom`.
    explicit QoMultiRebar(const UcShopRebarDB& source) { CopyFrom(source); }
    explicit QoMultiRebar(const MakerSettings& settings) { maker.CopySettings(settings); }

    double GetSymbolSize() const;
    /// -1 is the default.
    void SetSymbolSize(double size) { symbolSize = size == -1 ? kDefaultSymbolSize : size; }
    /// The bars between `a` and `b`, which lie to either side of the run.
    BarDistribution CountBars(const UcPoint& runStart, const UcPoint& runEnd, UcPoint a, UcPoint b,
                              double spacing) const;
    /// Gives `bar` that count, which is returned, and the pieces those extents.
    int SetDistribution(const UcPoint& runStart, const UcPoint& runEnd, const UcPoint& a, const UcPoint& b,
                        double spacing);
    /// Developed, and less the cover.
    double GetNetRunLength() const;

    // Building. These three replace the pieces.
    /// With `a` and `b` both at the run's start the pieces have no width, and `bar` counts 1.
    void Build(const UcPoint& runStart, const UcPoint& runEnd, const UcPoint& a, const UcPoint& b,
               double spacing, BarEnd start = {}, BarEnd end = {});
    /// A polyline is laid out straight from the origin.
    void BuildOnCurve(const UcCurve& curve, double spacing, BarEnd start = {}, BarEnd end = {});
    void BuildEndBars(const UcPoint& runStart, const UcPoint& runEnd, double width, int spacing, int count,
                      EndBarSpec start, EndBarSpec end, int pieceFlag = 1);
    UcShopRebar& AddEndBar(PieceSide side, int shape, double angle, double length, double firstLeg,
                           double secondLeg);
    /// A further bar in plan beside the pieces, with the run's size, count, mark and name, that begins where
    /// the first piece begins or ends where the last ends, and has its `leg` at that end.
    UcShopRebar& AddEndItem(PieceSide side, int shape, double angle, double length, double leg);
    /// Null when the run has no pieces.
    UcShopRebar* AddExtraBar(const ExtraBarSpec& spec);

    // Couplers and threads.
    /// A straight piece of at most a lap, at one end of `piece`.
    UcShopRebar& AddEndPiece(int index, const UcShopRebar& piece, int startHook, int endHook, bool atStart);
    void SetEndHooks(EndHookSpec start, EndHookSpec end);
    /// Gives hook digits to the pieces that meet end to end. A mode of 0 couples them without a thread.
    void PropagateHookCodes(int mode);
    void ApplyHooksAll();
    /// Turns the butt joint next to the start, or to the end, into a lap.
    void ExtendEnds(double extension, int startCode, int endCode);

    // Lengths.
    void RoundLastPiece();
    /// Makes the last piece of the flat stretch from `index` an order length, at the cost of the first.
    void EvenOutToOrderLength(int index = 0);
    /// Moves the joints between the pieces by `change`. False, and nothing changed, when the first would be
    /// too short.
    bool ExtendFirstPieces(double change, int first, int last);

    // Paths.
    void FitToPath(PointSpan points, BulgeSpan bulges);
    /// `distance` is that of `corner` along the path.
    void BendAtCorner(double distance, const UcPoint& before, const UcPoint& corner, const UcPoint& after);

    // Girder steps. `startStation` is the girder distance of the run's start.
    /// Cuts or cranks the bar at the step, and lifts what follows. `level` is that before the step; by
    /// default the piece's own.
    bool ApplyStep(const GirderStep& step, double startStation, std::optional<double> level = {});
    /// Levels the pieces between two steps, of which one may be null; false unless they mirror each other.
    bool SetLevelsInStepZone(const GirderStep* before, const GirderStep* after, double startStation,
                             double level, std::span<const double> supportFaces);
    /// Appends, and returns the list's count.
    int ListLevelChanges(int first, UcArrayTemplate<GirderLevelChange>& changes) const;

    // Drawing.
    /// Returns the number of `entities`. A polyline `path` is followed.
    int Draw(bool withDistribution = false, const UcCurve* path = nullptr);
    int DrawAlongPath(PointSpan points, BulgeSpan bulges);
    /// `side` is `Start` for the extent before, `End` for that after. Null when there is none to draw.
    UcEnt* DrawDistributionLine(const UcShopRebar& piece, PieceSide side, std::optional<UcPoint> through,
                                int color);
    void DrawDistributionLines(const UcShopRebar& piece, int color, std::optional<UcPoint> through = {});
    void DrawFirstDistribution(std::optional<UcPoint> through, int color);
    void DrawAllDistributions(int color);
    /// Whether it reaches beyond every other piece.
    bool IsFreeOfOthers(const UcShopRebar& piece) const;
    void DrawJointDims();
    /// `drawnBar`, when given, is followed over the cranks.
    UcEnt* DrawJointDim(const UcEnt* drawnBar, UcPoint a, UcPoint b);

    /// One piece of `length` seen end-on at each dot; `centre` is the middle of the run.
    void AddDotsAtPoints(const UcPoint& centre, const DotRect& rect, double length);
    /// Adds one outline for each piece, as elevations and 3D views show them, and returns the set's count.
    int BuildBodies(const BodyLayout& layout, UcPolySet& bodies);

    /// The division of a run of this bar, with plain ends.
    RunDivision MakeDivision(int length) const;
    /// All that describes the run, its pieces included, but not its drawing.
    void CopyRunFrom(const QoMultiRebar& other);

private:
    struct PieceStyle;

    void CutAnchoredBar(int runLength);
    bool FitSinglePiece(PointSpan points);

    PieceStyle BeginBarDrawing();
    /// `side` is that to which an overlapping piece is moved; `previous` the outline of the piece before.
    UcEnt* DrawPiece(int index, const PieceStyle& style, int& side, PointList& previous);
    bool SharesBentEnd(int index) const;
    void MoveStandingPiece(int index, double distance, PointList& points) const;
    void ShapePlanPiece(int index, const PieceStyle& style, int& side, PointList& points) const;
    void DrawCranks(int index, PointList& points, double size, double offset) const;
};

/// Whether `value` lies within one of the (low, high) pairs that have `boundary` as an end.
bool IsInPairRange(std::span<const double> pairs, double value, double boundary);

} // namespace kestrane
