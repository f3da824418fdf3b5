// Cuts, bends and cranks the bars of a girder where its face changes level.
#include "drafting/multi_rebar.h"

namespace kestrane {
namespace {

using enum RoundDirection;

/// A piece may exceed the order length by this before it is cut.
constexpr double kOrderSlack = 50;
/// A bar is cranked through a slope of at most 1 in this.
constexpr double kSteepestCrank = 6;
// Total lengths of bent or cranked bars are rounded to this in modular runs.
constexpr int kCoarseModule = 100;
// Used in modular runs when DivideRest halves the limit for the first piece.
constexpr int kHalvedLimitModule = 500;
/// Straight bar that is kept between a lap and a slope.
constexpr double kSlopeClearance = 100;

/// Treats the piece that spans one step.
class StepBender {
public:
    // Copies the end of the run and its last bends before anything is cut, because DivideRest
    // rebuilds the run up to that end after the following pieces are gone.
    StepBender(QoMultiRebar& run, const GirderStep& step, const StepCode& code, double startStation,
               int index)
        : run_(run), step_(step), code_(code), startStation_(startStation), index_(index),
          piece_(*run.GetPiece(index)), at_(step.station - startStation), start_(piece_.GetStart()),
          startLegs_(RoundToInt(piece_.GetBendsLength(PieceSide::Start))), level_(piece_.startLevel),
          runEnd_(run.GetPiece(kLastPiece)->GetEnd()), lastEnd_{run.GetPiece(kLastPiece)->GetEndBendLength(),
                                                                run.GetPiece(kLastPiece)->GetEndBendAngle()},
          modular_(run.module > 0), sideBar_(run.bar.head.barKind == kSideBar)
    {
    }

    // Chooses one treatment. Most of them cut the bar first and return a Rest, which DivideRest
    // then lays out behind the cut. False means that the step was left untreated.
    bool Apply()
    {
        if (step_.kind == GirderStepKind::InSpan) {
            DivideRest(code_.meetsFace ? BendIntoStep() : PassStep());
            return true;
        }
        // The run already ends where a bar at this step would be stopped.
        if (runEnd_ == at_ + step_.extension)
            return false;
        // With a level change of 100 an overhang of 600 is just enough for a crank. If the crank
        // is refused, its false is returned and the bar is not anchored instead.
        if (!sideBar_ && !run_.alwaysCutAtSlopes && std::abs(step_.dy) * kSteepestCrank <= step_.overhang)
            return CrankThroughSlope();
        // The run ends within the slope, so there is no rest to lay and all pieces go to the level
        // of this one.
        if (GetSlopeEnd() > runEnd_)
            run_.SetLevelAll(level_);
        else if (!code_.meetsFace)
            DivideRest(PassSlope());
        else
            DivideRest(startLegs_ > 0 ? AnchorHookedBarInSlope() : AnchorInSlope());
        return true;
    }

private:
    /// The run behind the cut.
    struct Rest {
        // Position on the run, which may lie before the end of the cut bar so that the two
        // overlap.
        double start = 0;
        BarEnd leg{};
        /// The part of the leg that turns again, along the girder's opposite face.
        double returnLeg = 0;
        // Halves the limit for the first piece if the rest is shorter than that limit.
        bool halveFirstPiece = false;
        // Whether the rest lies at the level behind the step or still at the one before it.
        bool rises = true;
    };

    double GetSlopeEnd() const { return at_ + step_.overhang; }
    int Round(double length, RoundDirection direction) const
    {
        return RoundToModule(length, run_.GetModuleOrFine(), direction);
    }
    /// Coupled bars have no lap to take up a surplus.
    int RoundAnchored(double length) const { return Round(length, modular_ ? Up : Down); }
    // Leaves the treated piece as the last one, on which the later uses of kLastPiece rely.
    void DropFollowing() { run_.TruncateTo(index_ + 1); }
    void Split(double extraLeg = 0)
    {
        run_.SplitBothEnds(index_, run_.orderLength, run_.lap, extraLeg, Down);
    }
    // In a modular run the end is fixed and a surplus moves the start, otherwise the start is
    // fixed. From 1000 to 5000 with a length of 4100, the bar lies from 900 to 5000 or from 1000
    // to 5100.
    void AnchorAtEnd(double end, double length) { piece_.PlaceTo(modular_ ? end : start_ + length, length); }

    /// Ends the bar straight at `end`, with one more piece when it would grow too long.
    void EndStraightAt(double end, bool keepEndAnchor)
    {
        DropFollowing();
        const bool endAnchored = keepEndAnchor && piece_.alignment == PieceAlignment::End && startLegs_ == 0;
        // The legs at the start count towards the rounded length and are taken off again when the
        // piece is placed.
        const double whole = Round(end - start_ + startLegs_, Up);
        piece_.RemoveEndBends();
        if (whole <= run_.orderLength + kOrderSlack) {
            // The slack only avoids a cut; the straight part is still held to the order length.
            // With an order length of 12000 and no legs, 12040 gives one piece of 12000.
            piece_.PlaceFrom(start_, std::min(whole - startLegs_, run_.orderLength));
            if (endAnchored)
                AnchorAtEnd(end, piece_.length);
            return;
        }
        piece_.PlaceFrom(start_, run_.orderLength - startLegs_);
        UcShopRebar& added = run_.InsertCopy(kLastPiece, piece_);
        added.RemoveStartBends();
        // The second piece covers what is left plus a lap: 15000 in all with an order length of
        // 12000 and a lap of 500 makes 3500.
        const double length = Round(whole - run_.orderLength + run_.lap, Up);
        if (modular_)
            added.PlaceTo(end, length);
        else
            added.PlaceFrom(piece_.GetEnd(), length);
    }

    // The overhang is counted in the first leg, so that the division reckons with the full leg
    // length, and AddReturnLeg later takes it off again.
    Rest PassStep()
    {
        EndStraightAt(at_ + step_.extension, true);
        return {at_,
                {RoundToModule(step_.leg, kFineModule, Up) + step_.overhang, code_.angle * code_.sign},
                step_.overhang};
    }

    Rest BendIntoStep()
    {
        DropFollowing();
        // The rest starts before the step by the extension, while this bar is bent at the step
        // itself.
        const Rest rest{at_ - step_.extension};
        const double straight = at_ - start_;
        const double leg = RoundToModule(step_.leg, kFineModule, Up);
        const double angle = code_.angle * code_.sign;
        const double exact = straight + startLegs_ + leg;
        const double whole = modular_ ? RoundToModule(exact, kCoarseModule, Up) : Round(exact, Down);
        // Goes into the straight part below. It is not negative in modular runs, which round up,
        // but may be in coupled ones, which round down.
        const double surplus = whole - exact;

        // No shape has more than two legs.
        const bool tooManyLegs = piece_.startBends.GetCount() > 1 || (startLegs_ > 0 && step_.overhang > 0);
        const bool needsJoint = startLegs_ > 0 && run_.jointMode != DivisionSettings::kNoJoint;
        if (!sideBar_ &&
            (whole + startLegs_ + leg + surplus > run_.orderLength || tooManyLegs || needsJoint)) {
            // The exact lengths are set here without the surplus, because Split does its own
            // rounding.
            piece_.PlaceFrom(start_, straight);
            piece_.endBends = {{leg, angle}};
            Split(step_.overhang);
            return rest;
        }

        // In a modular run the surplus pushes the start back. If the piece starts 30 behind
        // station 0 and the surplus is 60, it would stick out, so only the fine rounding is
        // applied.
        const bool leavesGirder = modular_ && surplus > start_ + startStation_;
        AnchorAtEnd(at_, leavesGirder ? RoundToModule(straight, kFineModule, Up) : straight + surplus);
        piece_.RemoveEndBends();
        // A side bar gets no leg at the step. It keeps its start leg, turned against the direction
        // of the step.
        if (!sideBar_)
            piece_.SetEndBend(leg, angle);
        else if (startLegs_ > 0)
            piece_.SetStartBend(startLegs_, -angle);
        // The overhang becomes a second bend behind the leg, so the first has to be set before the
        // count is raised to two.
        if (step_.overhang != 0) {
            piece_.SetEndBendCount(2);
            UcShopRebar::SetBend(piece_.endBends, 1, step_.overhang, 0);
            piece_.shapeCode = kShapeAngledZ;
        } else if (piece_.GetStartBendAngle() * piece_.GetEndBendAngle() > 0) {
            // Start and end angles of the same sign make a Z.
            piece_.shapeCode = kShapeZ;
        }
        return rest;
    }

    // The bar runs straight on past the step by dx, and the rest begins with a right-angled leg
    // ahead of the slope's end.
    Rest PassSlope()
    {
        EndStraightAt(at_ + step_.dx, false);
        return {GetSlopeEnd() - step_.extension, {step_.leg, kHalfPi * code_.sign}};
    }

    Rest AnchorInSlope()
    {
        DropFollowing();
        const double end = at_ + step_.extension;
        // A side bar is stopped straight, so no leg enters its length.
        const double leg = sideBar_ ? 0 : step_.leg;
        const double whole = RoundAnchored(end - start_ + leg);
        piece_.RemoveEndBends();
        if (!sideBar_)
            piece_.SetEndBend(leg, kHalfPi * code_.sign);
        // The leg is already set at this point, so Split finds the complete bar.
        if (whole > run_.orderLength + kOrderSlack) {
            piece_.PlaceFrom(start_, whole - leg);
            Split();
        } else {
            AnchorAtEnd(end, whole - leg);
        }
        return {GetSlopeEnd() - step_.dx};
    }

    // The end hook turns against the start hook. The bar stays in one piece only if no joint is
    // wanted, it fits the order length and it has a single start bend; otherwise it is split.
    Rest AnchorHookedBarInSlope()
    {
        DropFollowing();
        const double straight = at_ + step_.extension - start_;
        const double whole = RoundAnchored(straight + startLegs_ + step_.leg);
        const double angle = -piece_.GetStartBendAngle();
        piece_.PlaceFrom(start_, straight);
        if (run_.jointMode == DivisionSettings::kNoJoint && whole <= run_.orderLength + kOrderSlack &&
            piece_.startBends.GetCount() == 1) {
            // The end leg absorbs the rounding: 4000 straight, a start leg of 500 and a rounded
            // total of 5000 leave an end leg of 500.
            piece_.SetEndBend(std::max(whole - straight - startLegs_, 0.0), angle);
        } else {
            piece_.endBends = {{step_.leg, angle}};
            Split();
        }
        return {.start = GetSlopeEnd() - step_.dx, .halveFirstPiece = true};
    }

    bool CrankThroughSlope()
    {
        const UcShopRebar* next = run_.GetPiece(index_ + 1);
        // The bar must reach beyond the slope, and the next piece must not end within it. The run
        // is still unchanged when this returns false.
        if (!run_.crankAtSlopes || piece_.GetEnd() <= GetSlopeEnd() ||
            (next && next->GetEnd() > at_ && next->GetEnd() < GetSlopeEnd()))
            return false;
        if (startLegs_ > 0)
            return CutBeforeSlope();
        if (piece_.endBends.IsEmpty())
            CrankPlainPiece();
        else
            CrankBeforeHookedPiece();
        // If a cranked copy was inserted at index_, the original hooked piece now follows it and
        // is raised here along with the others.
        for (int i = index_ + 1; i < run_.GetCount(); ++i)
            run_.GetPiece(i)->AddToLevels(step_.dy);
        return true;
    }

    double GetInclinedLength() const { return GetRoundedDistance({}, {step_.overhang, step_.dy}); }

    // The piece itself ends at the step; the incline and the straight part behind it are stored as
    // two end bends. A level change of 100 over 600 gives an angle of about 170.5 degrees.
    void Crank(UcShopRebar& piece, double before, double after) const
    {
        const double angle = kPi - std::atan(std::abs(step_.dy) / step_.overhang);
        piece.PlaceTo(at_, before);
        piece.endBends = {{GetInclinedLength(), angle * code_.sign}, {after, 0}};
        piece.shapeCode = kShapeAngledZ;
    }

    /// A coupler needs the minimum length before the slope. Returns what the piece before gave up for it.
    double TakeShortfall(double before)
    {
        // With a minimum of 1000 and 700 before the slope, the shortfall is 300. Modular runs
        // never have one.
        const double shortfall = modular_ ? 0 : std::max(run_.minimumLength - before, 0.0);
        if (shortfall > 0 && index_ > 0)
            run_.AdjustPieceLength(index_ - 1, -shortfall, RunDirection::Forward);
        return shortfall;
    }

    void CrankPlainPiece()
    {
        const double inclined = GetInclinedLength();
        double after = std::max(RoundToInt(piece_.GetEnd() - at_ - inclined), 0);
        // The total is held to the order length and rounded up, and the difference goes before the
        // slope: if 7000 becomes 7010, the part before grows by 10.
        const double before =
            Round(std::min(run_.orderLength, at_ - start_ + after + inclined), Up) - after - inclined;
        const double shortfall = TakeShortfall(before);
        if (UcShopRebar* next = run_.GetPiece(index_ + 1); next && shortfall > 0) {
            // What is added before the slope is taken from behind it, and the next piece is
            // lengthened backwards to close up.
            after -= shortfall;
            run_.AdjustPieceLength(index_ + 1, shortfall, RunDirection::Backward);
            // Nothing is left behind the slope, so the bar gets a lap there and the next piece
            // starts at the slope's end.
            if (after < 0) {
                after = run_.lap;
                next->PlaceTo(next->GetEnd(), next->GetEnd() - GetSlopeEnd());
            }
        }
        Crank(piece_, before + shortfall, after);
    }

    // The bar becomes two: a cranked copy in front and the original with its end hook behind,
    // which keeps its end.
    void CrankBeforeHookedPiece()
    {
        const double end = piece_.GetEnd();
        const double before = at_ - start_ + TakeShortfall(at_ - start_);
        const double upToSlopeEnd = before + GetInclinedLength();
        // The whole cranked bar is rounded and the part behind the slope is what remains. It
        // leaves room for a lap and the clearance, or for the minimum length when coupled.
        const double after =
            (modular_ ? RoundToModule(upToSlopeEnd + run_.lap + kSlopeClearance, kCoarseModule, Up)
                      : Round(upToSlopeEnd + run_.minimumLength, Up)) -
            upToSlopeEnd;
        // The copy takes the place of index_, while piece_ still refers to the original, now one
        // place further on.
        Crank(run_.InsertCopy(index_, piece_), before, after);

        const double endLegs = piece_.GetBendsLength(PieceSide::End);
        const double length = std::max(end - GetSlopeEnd() - after, 0.0) + run_.lap;
        piece_.PlaceTo(end, Round(length + endLegs, Up) - endLegs);
    }

    /// A hooked piece cannot be cranked too: it ends before the slope, and the next one is cranked.
    bool CutBeforeSlope()
    {
        const double clearance = modular_ ? kSlopeClearance : run_.minimumLength;
        // Rounded down with the start legs included, so that the bar cannot come closer to the
        // slope than the clearance.
        const double length = Round(std::max(startLegs_ + at_ - start_ - clearance, 0.0), Down) - startLegs_ -
                              RoundToInt(piece_.GetBendsLength(PieceSide::End));
        // Tested before the following pieces are dropped, so a refusal leaves the run as it was.
        if (length <= run_.lap)
            return false;
        DropFollowing();
        piece_.PlaceFrom(start_, length);
        piece_.RemoveEndBends();
        DivideRest({.start = piece_.GetEnd() - run_.lap, .halveFirstPiece = true, .rises = false});
        // Only another piece makes headway; rounding may have carried the rest over the whole bar.
        if (run_.FindPieceAt(at_) > index_)
            run_.ApplyStep(step_, startStation_, level_);
        return true;
    }

    // Lays new pieces from the start of the rest to the old end of the run, with the old end bends
    // on the last. If nothing is left to cover, the bar simply ends at the cut.
    void DivideRest(const Rest& rest)
    {
        RunDivision division = run_.MakeDivision(RoundToInt(runEnd_ - rest.start));
        if (division.length <= 0)
            return;
        division.start = rest.leg;
        division.end = lastEnd_;
        division.offset = rest.start;
        division.startLevel = division.endLevel = rest.rises ? level_ + step_.dy : level_;
        // For a length of 5000 and a limit of 6000 in a modular run, the limit becomes 2500.
        if (rest.halveFirstPiece && division.firstPieceLimit > division.length)
            division.firstPieceLimit =
                RoundToModule(division.length / 2.0, modular_ ? kHalvedLimitModule : kFineModule, Down);

        // Taken before the division adds its pieces, so that it marks the first new one.
        const int first = run_.GetCount();
        if (run_.DivideRun(division) == 0)
            return;
        for (UcShopRebar* piece : run_.CopyPointers(first)) {
            piece->SetMark(run_.bar.mark);
            piece->spacing = piece_.spacing;
        }
        if (rest.returnLeg != 0)
            AddReturnLeg(first, rest.returnLeg);

        const UcShopRebar& last = *run_.GetPiece(kLastPiece);
        // Where joints are wanted, a last piece with a hook at each end is split between them.
        if (run_.jointMode != DivisionSettings::kNoJoint && last.startBends.GetCount() == 1 &&
            last.endBends.GetCount() == 1)
            run_.SplitBothEnds(kLastPiece, run_.orderLength, run_.lap, 0, Down);
        if (rest.rises && run_.firstPieceLimit == run_.orderLength && run_.evenOutToOrderLengths)
            run_.EvenOutToOrderLength();
    }

    // Turns the start leg of the first new piece once more. If that piece also has end bends, a
    // short straight piece is put in front to carry the two legs.
    void AddReturnLeg(int index, double returnLeg)
    {
        UcShopRebar* carrier = run_.GetPiece(index);
        if (!carrier->endBends.IsEmpty()) {
            UcShopRebar& hooked = *carrier;
            carrier = &run_.InsertCopy(index, hooked);
            carrier->endBends.RemoveAll();
            carrier->PlaceFrom(hooked.GetStart(), run_.lap != 0 ? run_.lap : run_.minimumLength);
            hooked.RemoveStartBends();
            // Without a lap the pieces abut, so the hooked one is shortened by the length of the
            // carrier; with a lap they overlap from the same start.
            if (run_.lap == 0)
                hooked.PlaceFrom(carrier->GetEnd(), hooked.length - carrier->length);
        }
        // A leg of 550 that includes a return of 150 becomes 400 and 150.
        carrier->startBends = {{carrier->GetStartBendLength() - returnLeg, carrier->GetStartBendAngle()},
                               {returnLeg, kPi}};
        carrier->shapeCode = kShapeAngledZ;
    }

    QoMultiRebar& run_;
    const GirderStep& step_;
    const StepCode code_;
    const double startStation_;
    const int index_;
    // Still used after pieces have been inserted or dropped, so the run must keep this one at its
    // address.
    UcShopRebar& piece_;
    /// The step's position on the run.
    const double at_;
    // Of the piece and of the run, as they were.
    const double start_;
    const double startLegs_;
    const double level_;
    const double runEnd_;
    const BarEnd lastEnd_;
    const bool modular_;
    const bool sideBar_;
};

} // namespace

// Only pairs that have the boundary as one of their ends are looked at, compared exactly. With
// pairs 0 to 300 and 5000 to 5300, the value 5100 matches for the boundary 5000 but not for 4000.
bool IsInPairRange(std::span<const double> pairs, double value, double boundary)
{
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if ((pairs[i] == boundary || pairs[i + 1] == boundary) && pairs[i] <= value && value <= pairs[i + 1])
            return true;
    }
    return false;
}

bool QoMultiRebar::ApplyStep(const GirderStep& step, double startStation, std::optional<double> level)
{
    // A step at the very start cuts nothing: the whole run is moved by its height.
    if (step.station == startStation) {
        for (UcShopRebar& piece : *this)
            piece.AddToLevels(step.dy);
        return true;
    }
    const std::optional<int> index = FindPieceAt(step.station - startStation);
    if (!index)
        return false;
    UcShopRebar& piece = *GetPiece(*index);
    // Set before the step's code is known, so the level of the piece changes even if the step is
    // then left untreated.
    piece.startLevel = piece.endLevel = level.value_or(piece.startLevel);
    const std::optional<StepCode> code =
        step.GetCode(bar.head.barKind == kTopBar || bar.head.barKind == kSideBar);
    return code && StepBender(*this, step, *code, startStation, *index).Apply();
}

// Puts pieces that lie wholly between two steps, or on the far side of a single one, at the given
// level. Two steps must cancel each other, such as -200 and 200. True tells that the zone was
// examined, not that a piece moved.
bool QoMultiRebar::SetLevelsInStepZone(const GirderStep* before, const GirderStep* after, double startStation,
                                       double level, std::span<const double> supportFaces)
{
    if ((!before && !after) || (before && after && before->dy + after->dy != 0))
        return false;
    const auto isInside = [&](const UcShopRebar& piece, const UcShopRebar* previous) {
        const double start = piece.GetStart() + startStation;
        const double end = piece.GetEnd() + startStation;
        if (before && after)
            return before->station < start && end < after->station;
        // A straight end inside a support that borders on the step does not count as inside.
        if (after)
            return end < after->station &&
                   !(piece.endBends.IsEmpty() && IsInPairRange(supportFaces, end, after->station));
        // The previous piece may just have been moved in this same pass, and its new level is the
        // one compared here.
        const bool continues = previous && previous->endBends.IsEmpty() &&
                               previous->startLevel == piece.startLevel && AreJoined(*previous, piece);
        return before->station < start &&
               !(piece.startBends.IsEmpty() &&
                 (continues || IsInPairRange(supportFaces, start, before->station)));
    };

    const UcShopRebar* previous = nullptr;
    for (UcShopRebar& piece : *this) {
        if (piece.startLevel != level && isInside(piece, previous))
            piece.SetLevels(level, level);
        previous = &piece;
    }
    return true;
}

// Adds to the list without clearing it, and the result counts what was in it before. A negative
// first is taken as 0.
int QoMultiRebar::ListLevelChanges(int first, UcArrayTemplate<GirderLevelChange>& changes) const
{
    for (int i = std::max(first, 0); i + 1 < GetCount(); ++i) {
        const UcShopRebar& piece = *GetPiece(i);
        const UcShopRebar& next = *GetPiece(i + 1);
        const double height = next.startLevel - piece.startLevel;
        if (std::abs(height) <= kSameLevelGap)
            continue;
        // A straight end gives the full height with its sign turned. A bend of π/2 gives 0, and
        // one close to π nearly the full height.
        const double offset =
            piece.endBends.IsEmpty() ? -height : std::sin(piece.GetEndBendAngle() - kHalfPi) * height;
        // The last value is the overlap of the two pieces, negative where there is a gap.
        changes.Add(
            {piece.GetEnd(), height, offset, piece.GetEndBendLength(), piece.GetEnd() - next.GetStart()});
    }
    return changes.GetCount();
}

} // namespace kestrane
