/// The pieces of one straight bar run in their order, with its cranks and the rules by which it is
/// divided into order lengths. Millimetres along the developed bar, unless called plan.
#pragma once

#include "geometry/rounding.h"
#include "rebar/shop_rebar.h"

#include <memory>

namespace kestrane {

/// In place of an index.
inline constexpr int kLastPiece = -1;
/// Without a module, and wherever a bar is only tidied, lengths go on multiples of this.
inline constexpr int kFineModule = 10;

enum class RunDirection : int { Backward = -1, Forward = 1 };

/// A positive length is a leg bent at the angle, a negative one runs straight on beyond the end.
struct BarEnd {
    double length = 0;
    double angle = 0;
};

struct RunDivision {
    /// The long pieces are laid from the run's end.
    bool reverse = false;
    /// In plan.
    int length = 0;
    BarEnd start;
    BarEnd end;
    UcBarHead head;
    UcBarSize barSize;
    int count = 1;
    double firstPieceLimit = 0;
    double orderLength = 0;
    double lap = 0;
    /// The position at which the run starts.
    double offset = 0;
    double startLevel = 0;
    double endLevel = 0;
    /// A leg that is not upright is dimensioned by its rise.
    bool riseCodes = false;
    int pieceFlag = 1;
};

struct DivisionSettings {
    // Of `jointMode`.
    static constexpr int kNoJoint = 0;
    static constexpr int kJointALapFromEnd = 11;
    static constexpr int kJointInMiddle = 100;

    /// Lengths are rounded to it. A negative one, as with couplers, rounds only bars of a single piece.
    int module = 500;
    /// For a piece with a free end.
    RoundDirection roundDirection = RoundDirection::Up;
    /// Tens: the start is fixed, so the piece is not rounded there. Units: the end.
    int endFixCode = 0;
    int minimumLength = 300;
    /// How far from its end a bar anchored at both ends is cut in two; 0 or less leaves the choice open.
    int jointOffset = 500;
    /// Whether such a bar is cut; the hundreds and the rest count apart.
    int jointMode = kNoJoint;
    /// Two pieces that come out nearly equal are made equal.
    int jointModeHundreds = 0;
    /// The first and the last piece of a long run share the remainder.
    bool balancedEnds = false;
    int endLengthInDiameters = 0;
    /// A plain bar over exactly two cranks is cut like one anchored at both ends.
    bool twoCrankSplit = false;
};

struct CrankLengths {
    double inclined = 0;
    double horizontal = 0;

    /// By how much a crank lengthens the bar.
    double GetExtra() const { return inclined - horizontal; }
};

/// Owns its pieces, which keep their addresses.
class UcShopRebarDB : public DivisionSettings {
    using Storage = std::vector<std::unique_ptr<UcShopRebar>>;

    template <class Piece>
    struct Iterator {
        using value_type = UcShopRebar;
        using difference_type = std::ptrdiff_t;
        Piece& operator*() const { return **at; }
        Iterator& operator++() { return *this = {at + 1}; }
        Iterator operator++(int) { return {at++}; }
        bool operator==(const Iterator&) const = default;
        Storage::const_iterator at;
    };

public:
    struct FittedPiece {
        double end = 0;
        double length = 0;
    };

    /// The centres, ascending.
    UcArrayTemplate<double> cranks;
    double crankOffset = 200;
    /// Degrees.
    int crankAngle = 45;
    bool cranksIgnored = false;

    /// Takes the pieces, the cranks, the module, `balancedEnds` and `endLengthInDiameters`.
    void CopyFrom(const UcShopRebarDB& other);
    void DeleteAll() { pieces_.clear(); }
    void TruncateTo(int count);

    int GetCount() const { return static_cast<int>(pieces_.size()); }
    bool IsEmpty() const { return pieces_.empty(); }
    Iterator<UcShopRebar> begin() { return {pieces_.begin()}; }
    Iterator<UcShopRebar> end() { return {pieces_.end()}; }
    Iterator<const UcShopRebar> begin() const { return {pieces_.begin()}; }
    Iterator<const UcShopRebar> end() const { return {pieces_.end()}; }
    /// Null outside the list.
    UcShopRebar* GetPiece(int index);
    const UcShopRebar* GetPiece(int index) const;
    std::unique_ptr<UcShopRebar> RemovePieceAt(int index);

    std::optional<int> IndexOf(const UcShopRebar& piece) const;
    /// The first piece with start < `distance` <= end.
    std::optional<int> FindPieceAt(double distance) const;
    UcShopRebar* FindPieceAtLevel(double level);
    /// Whether no other piece spans all of it.
    bool IsUncovered(const UcShopRebar& piece) const;
    /// From `index` on; standing pieces do not count.
    UcShopRebar* FindUncovered(int index, RunDirection direction);
    /// The last of the pieces that go on flat at the start level of piece `index`.
    std::optional<int> FindRunEnd(int index, RunDirection direction) const;
    /// Whether `b` begins where `a` ends, without a lap.
    static bool AreJoined(const UcShopRebar& a, const UcShopRebar& b);
    /// Appends the levels that `levels` lacks, and returns its count.
    int CollectStartLevels(UcArrayTemplate<double>& levels) const;
    std::vector<UcShopRebar*> CopyPointers(int first = 0, std::optional<int> count = {});
    bool IsDotList() const;

    /// Before piece `index`, or at the end when the index is negative or beyond the list.
    UcShopRebar& InsertCopy(int index, const UcShopRebar& piece);
    /// A piece with the head, size and count of `bar`. A bend of no length is left out.
    UcShopRebar& NewPiece(int index, const UcRebar& bar, int shape, double position, PieceAlignment alignment,
                          double length, PieceBend startBend = {}, PieceBend endBend = {});
    UcShopRebar& AddPiece(const UcRebar& bar, int shape, double position, PieceAlignment alignment,
                          double length, PieceBend startBend = {}, PieceBend endBend = {});

    void UpdateShapes();
    void SetCountAll(int count);
    void SetCountAllNoSpacing(int count);
    void SetSpacingAll(int spacing);
    void SetMultiplierAll(int multiplier);
    void SetMarkAll(const QString& mark);
    void SetLevelsAll(double startLevel, double endLevel);
    void SetLevelAll(double level) { SetLevelsAll(level, level); }
    void SetExtentsAll(double before, double after);
    void AddToExtentsAll(double before, double after);
    void MoveAll(double distance);
    void ReverseRun(double runLength, bool flipAngles = false);

    void SetCranks(std::span<const double> planPositions, double offset, int angle);
    bool HasCranks() const { return !cranks.IsEmpty(); }
    void ShiftCranks(double distance);
    /// Zero without cranks.
    CrankLengths GetCrankLengths() const;
    double ToPlanPosition(double position) const;

    // Division.
    /// Appends the pieces of the run, whose shapes are yet to be updated, and returns how many. There are
    /// none unless the order length exceeds the lap.
    int DivideRun(const RunDivision& run);
    /// One less than the pieces that cover `total`.
    int CountJoints(double total, double firstPieceLimit, double orderLength, double lap) const;
    /// Where a piece ends whose lap must not lie on a crank.
    FittedPiece FitPieceEnd(double start, double length, double lap) const;
    /// The straight length of both the first and the last piece, beside middle pieces that reach `covered`.
    double ShareRemainder(double total, double covered, double lap, double startLeg) const;
    /// The straight length of the last piece.
    double FitLastPiece(double total, double covered, double lap, double endLeg) const;
    /// Cuts a piece bent at both ends in two, and returns the second, which follows it. An `extraLeg` goes
    /// on beyond the end leg.
    UcShopRebar& SplitBothEnds(int index, double orderLength, double lap, double extraLeg,
                               RoundDirection direction);
    /// Gives an L-bar that is too short to couple the minimum length, at the cost of the piece before it.
    bool LengthenShortLeg(UcShopRebar& before, UcShopRebar& piece) const;
    void LengthenShortLegs();
    /// The piece grows by about `change` in the direction, and pushes the pieces up to the next bent one.
    void AdjustPieceLength(int index, double change, RunDirection direction);

    int GetModuleOrFine() const { return module > 0 ? module : kFineModule; }
    int RoundUpToModule(double length) const { return RoundToModule(length, module, RoundDirection::Up); }

private:
    void ReverseFrom(int first, double runLength, bool flipAngles);

    Storage pieces_;
};

} // namespace kestrane
