/// A stair of a floor: at most two flights and two landings in plan, and the heights that turn them into
/// steps. Millimetres and radians.
///
/// Face A of a flight is its start line (the edge of its first step), face B its end line (the edge of its
/// last step); both run the same way, and face B lies left of face A. `landings` [1] is the landing that
/// flight 0 reaches, `landings` [0] the one that flight 1 reaches (for type A also the floor area where
/// flight 0 starts). The header's top level is the stair's start level above its floor's level, its
/// bottom level the end level against the storey height.
#pragma once

#include "base/number_rule.h"
#include "geometry/dbl_line.h"
#include "members/stair/stair_solids.h"
#include "model/qo_object.h"

#include <QRect>

#include <array>
#include <functional>
#include <span>

namespace kestrane {

class KtDrawLib;
class UcCadLink;
struct MbStairType;

/// The steps of one flight, as the member sheet lists them.
inline constexpr NumberRule kFlightStepsRule = Between(2, 20, true);

/// One level change drawn on a landing: its edge runs between two vertices of the landing's outline.
struct StairLandingStep {
    static constexpr int kVersion = 1;

    int fromVertex = 0;
    int toVertex = 0;
    /// "Ht": the level difference.
    int height = 0;
    /// "Sd1": the width of the thickened part below the step; 0 none.
    int sd1 = 0;
    /// "Sd2": a further width beyond `sd1`; 0 none.
    int sd2 = 0;

    bool operator==(const StairLandingStep&) const = default;
};

using StairLandingStepArray = UcArrayTemplate<StairLandingStep>;

/// A new level step as the user picked its edge on a landing's outline.
struct StairLandingStepPick {
    StairLandingStep step;
    UcPoint p0;
    UcPoint p1;
};

/// The shapes a stair can take, as the first flight pick offers them.
enum class StairType : int {
    /// No type chosen yet: the first flight pick offers the three.
    Unchosen = -1,
    /// "1. A-타입": a return stair.
    A = 0,
    /// "2. B-타입": one flight.
    B = 1,
    /// "3. C-타입": two flights, each with its own landing.
    C = 2,
};

/// How the generator and the drawing treat a stair's layout.
enum class StairTypeKind : int {
    /// Type A, or a type C whose flights meet at an angle.
    Return = 0,
    OneFlight = 1,
    /// Type C with parallel flights.
    ParallelFlights = 2,
};

/// The parts that a stair's solid and bars come in.
enum class StairPart : int { Flight0 = 0, Landing1 = 1, Flight1 = 2, Landing0 = 3 };

/// A wall position of the stair rebar object's per-wall settings, or none.
inline constexpr int kNoWall = -3;

/// The wall positions at the two ends of a part, and the code of the layout.
struct PartWallPositions {
    int start = kNoWall;
    int end = kNoWall;
    int code = 0;
};

/// A flight's side along its walking direction: its corner on face A and its corner on face B.
struct FlightSide {
    UcPoint onA;
    UcPoint onB;
};

/// Which level `QoStair::GetLevel` answers.
enum class StairLevel : int { Start = 0, Landing = 1, Top = 2 };

class QoStair : public MemberOf<QoStair> {
public:
    static constexpr int kColor = 0x818181;
    static constexpr int kVersion = 1;
    /// The slab thickness that every caller assumes without a schedule type.
    static constexpr int kDefaultSlabThickness = 150;
    /// The riser height the step count starts from.
    static constexpr int kTargetRiser = 170;
    /// Of the sample stair that the option pages picture.
    static constexpr int kSampleStoreyHeight = 1500;

    /// Opens the sample drawing that the one-shot command offers beside its first pick.
    using SampleOpener = std::function<void(UcCadLink&)>;

    explicit QoStair(bool newId = true);

    std::array<UcDblLine, 2> flights;
    std::array<PointList, 2> landings;
    /// A `StairType`.
    int stairType = static_cast<int>(StairType::A);
    int storeyHeight = 0;
    /// Of the intermediate landing above the start level; the storey height for type B.
    int landingLevel = 0;
    std::array<int, 2> stepCount{};
    std::array<StairLandingStepArray, 2> landingSteps;
    /// In an edit buffer only: the stairs merged into it differ in their landings, which applying then
    /// leaves alone.
    bool landingsMixed = false;

    /// In plan: the levels stay.
    void Translate(const UcPoint& offset) override;
    BulgePolyline GetOutline() const override;
    /// The stair is never reported as differing from its schedule.
    MemberCheck CheckMemberDB(MemberCheckMode) const override { return {true, {}}; }
    /// `which` also takes `kFirstSectionSolid` and `kSecondSectionSolid`, the solids the rebar engine cuts.
    bool Build3D(UcPolyFace& mesh, int which = kWholeSolid) const override;
    void CopyToEditBuffer(QoObject& buffer, bool first) const override;
    void ApplyEditBuffer(const QoObject& buffer) override;
    void Write(UcTypedBuffer& out) const override;
    void Read(TypedReader& in) override;
    /// A return stair one of whose landings encloses nothing, as an older build stored the landings of a
    /// stair turning right, is named with the word to pick it again: its landings get no bars, and what
    /// they were picked as is not stored.
    QString GetReadNotice() const override;

    // Fields.

    StairType GetStairType() const { return static_cast<StairType>(stairType); }
    void SetStairType(StairType type) { stairType = static_cast<int>(type); }
    int GetStoreyHeight() const { return storeyHeight; }
    void SetStepCount(int flight, int count) { stepCount[FlightIndex(flight)] = count; }
    int GetStepCount(int flight) const { return stepCount[FlightIndex(flight)]; }
    /// The four corners of a flight: face A's start and end, face B's start and end.
    void GetFlightFaces(int flight, UcPoint& aStart, UcPoint& aEnd, UcPoint& bStart, UcPoint& bEnd) const;
    const PointList& GetLandingOutline(int landing) const { return landings[FlightIndex(landing)]; }
    int GetLandingStepCount(int landing) const;

    // Geometry.

    /// Stores a flight so that face A runs the same way for every pick.
    void SetFlightFaces(int flight, const UcPoint& p1, const UcPoint& p2, const UcPoint& p3,
                        const UcPoint& p4);
    int GetFlightWidth(int flight) const;
    double GetFlightRun(int flight) const;
    /// 0 for a flight without steps.
    double GetRiserHeight(int flight) const;
    /// Above the building's zero; `withSteps` counts the landings' steps.
    int GetLevel(StairLevel which, bool withSteps = true) const;
    /// The two outline points of a landing step's edge; none for a bad index.
    std::optional<LineSegment> GetLandingStepEdge(int landing, int step) const;
    StairTypeKind GetTypeKind() const;
    bool IsAngledTypeC() const;
    /// Whether p to q runs across the flight's walking direction, outside 5 degrees.
    bool IsAcrossFlight(int flight, const UcPoint& p, const UcPoint& q) const;
    double GetTreadLength(int flight) const;
    /// How far the landing that the flight reaches extends beyond its end line.
    int GetLandingDepth(int flight) const;
    /// Closed: face A start, face A end, face B end, face B start.
    PointList GetFlightOutline(int flight) const;
    /// Whether the second flight lies right of the first one's walking direction. Face A ends on the
    /// walker's right, so a stair that turns right has its well at the faces' ends and its outer sides at
    /// their starts.
    bool TurnsRight() const;
    /// The side of a flight away from the other flight, which a return stair's stairwell encloses.
    FlightSide GetOuterSide(int flight) const;

    // Landing steps against the flights.

    bool IsLandingStepAcross(int landing, int step) const;
    /// `landing` -1 asks both.
    bool HasLandingStepAcross(int landing) const;
    /// Whether a step edge of the landing meets the flight's centre line, lengthened at both ends; with
    /// `parallelCounts`, on landing 1 for flight argument 2, also an edge along it.
    bool LandingStepCrossesFlight(int landing, int flightArgument, bool parallelCounts) const;
    /// Type A only: whether a part's bars are upset by a landing step.
    bool HasLandingStepConflict(StairPart part) const;
    /// Whether either landing carries a level step at a flight.
    bool HasLandingSteps() const;

    // The schedule.

    /// Of the current building, by the member's mark and floor.
    const MbStairType* FindScheduleType() const;
    int GetSlabThickness(int fallback = kDefaultSlabThickness) const;

    // Solids and sections.

    FlightProfile BuildFlightProfile(int flight, double before, double after) const;
    /// The closed outline of the flight's inclined slab between the two landing slabs; its end reaches up to
    /// the underside of the area that it meets, however high a step raises that area.
    PointList BuildFlightSection(int flight) const;
    void BuildFlightSolid(int flight, UcPolyFace& mesh) const;
    LandingAreas SplitLandingAreas(int landing) const;
    /// `landing` may be `kStartArea`.
    void BuildLandingSolid(int landing, UcPolyFace& mesh) const;
    std::optional<PartSectionFrame> GetPartSectionFrame(StairPart part) const;
    /// The section of the solid across the part at `distance` from its start, in the plane's own
    /// coordinates (x towards the far side, y up from the part's start level), counter-clockwise and
    /// closed; empty unless the cut is one closed polygon.
    PointList CutPartSection(const UcPolyFace& solid, StairPart part, double distance) const;

    // Creation from the drawing.

    /// The start line, end line and landing edge of a flight; for a scratch of no type the first pick
    /// chooses the type, and in the one-shot command it offers the sample drawing. False when cancelled.
    bool PickFlight(UcCadLink& link, int flight, const SampleOpener& openSample = {});
    /// For type A: checks the flights, asks for the mark when there is none, and derives both landings
    /// from the stairwell. True at once for the other types.
    bool CompleteTypeA(UcCadLink& link);
    /// Type A: both landings from the closed stairwell outline; false when a flight end does not reach it.
    bool BuildTypeALandings(const PointList& stairwell);
    /// Whether the walking directions of the two flights are equal or opposite.
    bool AreFlightsParallel() const;
    /// The four corners where the landings' far edges meet the flights' outer sides, counter-clockwise and
    /// closed.
    std::optional<PointList> GetStairwell() const;
    /// The fixed one-flight stair that the option pages draw.
    void MakeSample(StairType type);

    // Landing steps added on the member page.

    /// The first landing whose outline holds the point.
    std::optional<int> FindLandingAt(const UcPoint& p, double tolerance) const;
    /// Two points on the landing's outline, with the new step's height (that of the landing's last step,
    /// else flight 0's riser) and Sd1 (none across the flight leaving the landing, else two slabs). The
    /// outline is shown while the points are asked.
    std::optional<StairLandingStepPick> PickLandingStepEdge(UcCadLink& link, int landing,
                                                            double tolerance) const;
    /// Stores the step on the landing that holds the middle of its edge, whose ends become vertices of
    /// the outline; the steps already there keep their edges. Answers its index, or nothing when no landing
    /// holds it.
    std::optional<int> AddLandingStep(StairLandingStep step, const UcPoint& p0, const UcPoint& p1,
                                      double tolerance);

    /// The plan that the member page shows, fitted to `target`: `highlight` 1 and 2 the flights, 3 and 4
    /// the landings, whose `selectedRows` steps are drawn thicker; 0 none. Nothing without a first flight.
    void DrawPlanPreview(KtDrawLib& canvas, const QRect& target, int highlight,
                         std::span<const int> selectedRows = {}) const;

    // Steps.

    /// The step counts and the landing level that the storey height and the runs give.
    void DistributeSteps();
    /// The same, then the user corrects them on the host's command line; false when a prompt was
    /// cancelled, and what was answered before it stays.
    bool AskStepCounts(UcCadLink& link);

private:
    /// `outline` as `GetFlightOutline` gives it, already in the preview's frame.
    void DrawFlightPreview(KtDrawLib& canvas, int flight, const PointList& outline, double markSize,
                           int colour) const;
    void BuildLandingStepSolid(int landing, int step, const LandingAreas& areas, UcPolyFace& mesh) const;
    PointList GetStepStrip(int landing, int step, const PointList& upperArea, const LandingAreas& areas,
                           double width) const;
    std::optional<LineSegment> GetHaunchLine(int landing, int step, const PointList& area,
                                             const LandingAreas& areas) const;
    static int FlightIndex(int flight) { return flight > 0 ? 1 : 0; }
    int SumSteps(int landing) const;
    /// How far the areas that the flight reaches at its end lie above the level the flight rises to (below
    /// it where negative): its landing's steps may raise or lower the areas beside it.
    ArrivalRange GetArrivalRange(int flight) const;
    /// The lowest and the highest top of a landing's areas: a step of negative height raises the areas
    /// beyond it, so neither end need be where the landing's level puts it.
    std::pair<int, int> GetLandingTopRange(int landing) const;
};

/// The sum of the heights of the steps below `upTo`; -1 sums all.
int SumLandingStepHeights(const StairLandingStepArray& steps, int upTo = -1);
/// Parts 0 and 2.
bool IsFlightPart(StairPart part);
PartWallPositions GetPartWallPositions(const QoStair& stair, StairPart part);

} // namespace kestrane
