// Divides a bar run into pieces of the order length that overlap by the lap.
#include "base/rounding.h"
#include "rebar/bar_context.h"
#include "rebar/shop_rebar_list.h"
#include "rebar/shop_shapes.h"
#include "rebar/short_run.h"

namespace kestrane {
namespace {

using enum RoundDirection;

/// With fewer joints the ends are not balanced.
constexpr int kFewestBalancedJoints = 3;
constexpr int kCoarseModule = 100;
// Straight length of a last piece that would be its leg alone, when the list sets no joint offset.
constexpr int kDefaultJointOffset = 500;
/// A bar bent at both ends is shortened by up to this to reach a round length.
constexpr double kLargestShortening = 5;

/// Varieties of a member kind add hundreds to its code.
bool IsOfKind(const UcBarHead& head, MemberKind kind)
{
    return static_cast<int>(head.memberKind) % 100 == static_cast<int>(kind);
}

// Walks from piece end to piece end, each new piece starting one lap before the last end, and
// counts the steps until the reach is met. With a reach of 12000, pieces of 6000 and a lap of 500,
// the ends are 6000, 11500 and 17000, so two joints. Ending exactly on the reach needs no further
// joint.
int CountJointsToReach(const UcShopRebarDB& list, double reach, double firstLength, double orderLength,
                       double lap)
{
    // A piece no longer than its lap would not advance, and the loop below would not end.
    if (orderLength <= lap)
        return 0;
    int joints = 0;
    for (double end = list.FitPieceEnd(0, firstLength, lap).end; end < reach; ++joints)
        end = list.FitPieceEnd(std::max(end - lap, 0.0), orderLength, lap).end;
    return joints;
}

/// Where a bar anchored at both ends is cut, from its end. A coupler needs a stub to sit on.
double GetJointDistance(const DivisionSettings& settings, double lap, double stubOfShortBar)
{
    // A positive setting wins. Otherwise lapped bars get no distance, and bars without a lap get
    // the smaller of the stub and the minimum length.
    if (settings.jointOffset > 0)
        return settings.jointOffset;
    return lap != 0 ? 0 : RoundToInt(std::min<double>(stubOfShortBar, settings.minimumLength));
}

/// A rest that only just reaches the joint is rounded like its longer neighbours.
double EvenOutRest(double rest, double joint, int module)
{
    // The half module pushes a later rounding up to the next step: with a joint and rest of 1000
    // and a module of 50, 1025 becomes 1050 instead of staying 1000.
    return joint > 0 && rest - joint < module / 2 ? rest + module / 2 : rest;
}

/// Lays the pieces from the run's start.
class Divider {
public:
    // A negative end length means a straight extension, a positive one a bent leg. A run of 10000
    // with -300 at the start and -200 at the end has a span of 10200, a start length of 300, no
    // legs and a total of 10500. Members initialise in declaration order, so span_ and
    // startLength_ must stay declared before total_ and runEnd_, which use them.
    Divider(UcShopRebarDB& list, const RunDivision& run)
        : list_(list), run_(run), bar_(run.head, run.barSize, kShapeStraight, run.count),
          span_(run.length + std::max(-run.end.length, 0.0)), startLength_(std::abs(run.start.length)),
          startLeg_(std::max(run.start.length, 0.0)), endLeg_(std::max(run.end.length, 0.0)),
          total_(span_ + RoundToInt(startLength_)), runEnd_(run.offset + span_),
          firstLimit_(run.firstPieceLimit)
    {
        // A limit that cannot get past the start and one lap, zero included, gives way to the
        // order length. So does one that only the end leg exceeds: total 5000, leg 300 and limit
        // 5100 would otherwise divide a bar that fits in 6000.
        if (firstLimit_ <= startLength_ + run.lap ||
            (total_ + endLeg_ <= run.orderLength && firstLimit_ > total_))
            firstLimit_ = run.orderLength;
        // The tens fix the start and the units the end, so 10 fixes only the start. A reversed run
        // has its ends swapped already, so the digits swap too.
        const int fixCode = list.endFixCode;
        startFixed_ = (run.reverse ? fixCode % 10 : fixCode / 10) != 0;
        endFixed_ = (run.reverse ? fixCode / 10 : fixCode % 10) != 0;
    }

    // No joints does not prove that one piece is enough. Balanced ends are counted two laps short,
    // so 6500 with a limit of 6000 and a lap of 500 counts none, yet needs AddTwoPieces.
    void Divide()
    {
        const int joints = list_.CountJoints(total_ + endLeg_, firstLimit_, run_.orderLength, run_.lap);
        if (joints > 0)
            AddLappedPieces(PlanPieces(joints));
        else if (firstLimit_ >= span_ + startLength_ + endLeg_)
            AddSinglePiece().SetLevels(run_.startLevel, run_.endLevel);
        else
            AddTwoPieces();
    }

private:
    /// Lengths of the straight parts.
    struct Plan {
        // Without the start leg or extension, which AddLappedPieces adds back.
        double first = 0;
        int middlePieces = 0;
        // Without the end leg.
        double last = 0;
        // Tells AddLastPiece to keep this length even if the rest it finds differs; the surplus
        // then lies in the lap.
        bool lastIsFinal = false;
    };

    /// By the first `pieces` pieces.
    double GetCovered(int pieces) const { return firstLimit_ + (pieces - 1) * (run_.orderLength - run_.lap); }

    Plan PlanPieces(int joints) const
    {
        // All counted joints become full middle pieces, and the two ends share what is left. A
        // total of 26000 with pieces of 6000 and a lap of 500 counts four joints covering 22500,
        // so each end gets 3500 / 2 + 500 = 2250. Six pieces of 28500 in all, less five laps, make
        // 26000.
        if (list_.balancedEnds && joints >= kFewestBalancedJoints) {
            const double shared = list_.ShareRemainder(total_, GetCovered(joints), run_.lap, startLength_);
            return {shared, joints, shared};
        }
        // The slack that balancing counts on would leave the last piece longer than can be ordered.
        if (list_.balancedEnds)
            joints = CountJointsToReach(list_, total_ + endLeg_, firstLimit_, run_.orderLength, run_.lap);

        // The first piece is as long as allowed and the last takes the rest: 10000 with a limit of
        // 6000 and a lap of 500 leaves 4500.
        Plan plan{firstLimit_ - startLength_, joints - 1,
                  list_.FitLastPiece(total_, GetCovered(joints), run_.lap, endLeg_)};
        if (plan.middlePieces > 0)
            return plan;
        if (total_ < firstLimit_)
            return PlanShortRun();
        // When the last piece is at most a module shorter than the first and the bent lengths
        // match, both get the same length, so one bar serves twice. The extra length goes into the
        // lap.
        if (list_.jointModeHundreds != 0 && firstLimit_ == run_.orderLength &&
            list_.GetModuleOrFine() >= plan.first - plan.last && startLength_ == endLeg_)
            return {plan.first, 0, plan.first, true};
        return plan;
    }

    /// Only the end leg makes the bar too long, so a first piece of full length would pass the run's end.
    Plan PlanShortRun() const
    {
        const ShortRunRule rule = GetShortRunRule(run_.orderLength);
        const int module = list_.GetModuleOrFine();
        // Prefers the longest length the rule allows within the total; without a rule step it
        // rounds down to the module. Either way the first piece stays within the run.
        const double first =
            (rule.step > 0 ? rule.GetLengthWithin(total_) : RoundToModule(total_, module, Down)) -
            startLength_;
        double rest = total_ - startLength_ - first;
        if (rule.equalSplit) {
            const double joint = GetJointDistance(list_, run_.lap, span_ / 2);
            rest = EvenOutRest(std::max(rest, joint), joint, module);
        }
        // Lap and leg are added before rounding, so the whole cut length meets the module. With no
        // rest, a lap of 500, a leg of 400 and a module of 50, the straight part is 900 - 400 =
        // 500.
        return {first, 0, RoundToModule(rest + run_.lap + endLeg_, module, Up) - endLeg_, true};
    }

    int GetEndShape(const BarEnd& end) const
    {
        // A negative length is a straight extension, so it needs no bend either.
        if (end.length <= 0)
            return kShapeStraight;
        const DirectionCode direction = GetDirectionCode(end.angle);
        const bool upright = direction == DirectionCode::Up || direction == DirectionCode::Down;
        return run_.riseCodes && !upright ? kShapeRisingLeg : kShapeL;
    }

    UcShopRebar& Add(int shape, double position, PieceAlignment alignment, double length, double startLeg = 0,
                     double endLeg = 0)
    {
        UcShopRebar& piece = list_.AddPiece(bar_, shape, position, alignment, length,
                                            {startLeg, run_.start.angle}, {endLeg, run_.end.angle});
        piece.flag = run_.pieceFlag;
        // Uses GetStart because the position may mark the start, middle or end of the piece,
        // depending on its alignment. The piece must be placed before its levels are set.
        piece.SetLevelsAlongRun(total_, run_.startLevel, run_.endLevel, piece.GetStart() - run_.offset,
                                length);
        return piece;
    }

    /// A straight extension becomes part of the straight length.
    UcShopRebar& AddFirstPiece(int shape, double start, double wholeLength)
    {
        // With an extension of 300 the piece starts 300 before the given start and keeps its whole
        // length as straight. With a leg the start stays put and the leg comes off the length.
        return Add(shape, start - (startLength_ - startLeg_), PieceAlignment::Start, wholeLength - startLeg_,
                   startLeg_);
    }

    void AddLappedPieces(const Plan& plan)
    {
        // Where the next piece starts: one lap before the end of the piece just laid.
        double next = run_.offset;
        if (plan.first > 0) {
            const auto [end, length] = list_.FitPieceEnd(run_.offset, plan.first + startLength_, run_.lap);
            // Unlike the pieces after it, the first cannot slide back from a crank: it is shortened.
            const UcShopRebar& first =
                AddFirstPiece(GetEndShape(run_.start), run_.offset, std::min(length, end - run_.offset));
            // Going back a full lap from a first piece shorter than that would start the next one
            // before the run.
            next = first.length < run_.lap ? run_.offset : first.GetEnd() - run_.lap;
        }
        for (int i = 0; i < plan.middlePieces; ++i) {
            const auto [end, length] = list_.FitPieceEnd(next, run_.orderLength, run_.lap);
            const double start = end - length;
            // A full piece would pass the run's end, so this one is fitted against the end and the
            // remaining middle pieces are dropped. The last piece then starts one lap before the
            // end.
            if (start + run_.orderLength > runEnd_) {
                Add(kShapeStraight, runEnd_, PieceAlignment::End, list_.RoundUpToModule(runEnd_ - start));
                next = runEnd_ - run_.lap;
                break;
            }
            next = Add(kShapeStraight, start, PieceAlignment::Start, run_.orderLength).GetEnd() - run_.lap;
        }
        AddLastPiece(plan, next);
    }

    void AddLastPiece(const Plan& plan, double start)
    {
        const double rest = runEnd_ - start;
        double length = plan.last;
        // The plan knows nothing of pieces moved or shortened at cranks, so the length is worked
        // out again from the real start when the two differ.
        if (!plan.lastIsFinal && length != rest) {
            if (start != 0) {
                length = list_.RoundUpToModule(rest + endLeg_) - endLeg_;
            } else {
                length = endLeg_ != 0 ? TruncateNumber(rest + endLeg_) - endLeg_
                                      : RoundToModule(rest, kCoarseModule, Up);
                // From coordinate zero the length is also the end, so the end moves with the
                // rounding: a rest of 2430 without a leg becomes 2500.
                runEnd_ = length;
            }
        }
        if (endLeg_ > 0) {
            // Must run before Add, because MakeRoomForEndLeg takes the last piece in the list for
            // the one before the leg.
            if (length == 0)
                length = list_.RoundUpToModule(MakeRoomForEndLeg() + endLeg_) - endLeg_;
            // Aligned by its end, so the leg stays at the run's end and rounding only changes the
            // overlap.
            Add(GetEndShape(run_.end), runEnd_, PieceAlignment::End, length, 0, endLeg_);
        } else if (length > 0) {
            Add(kShapeStraight, runEnd_ - length, PieceAlignment::Start, length);
        }

        if (list_.GetCount() > 2) {
            UcShopRebar& before = *list_.GetPiece(list_.GetCount() - 2);
            // Pulls the piece before back by as much as it sticks out past the last one. One that
            // ends earlier is not moved.
            before.position -= std::max(before.GetEnd() - list_.GetPiece(kLastPiece)->GetEnd(), 0.0);
        }
    }

    /// The straight length for a last piece that would otherwise be its leg alone.
    double MakeRoomForEndLeg()
    {
        UcShopRebar* before = list_.GetPiece(kLastPiece);
        // Without a lap the length has to come out of the piece before. The test leaves that piece
        // longer than the minimum: with a minimum of 400, 6000 becomes 5600 and the leg gets 400.
        if (run_.lap == 0 && before && before->length > 2 * list_.minimumLength) {
            before->PlaceFrom(before->GetStart(), before->length - list_.minimumLength);
            return list_.minimumLength;
        }
        return list_.jointOffset > 0 ? list_.jointOffset : kDefaultJointOffset;
    }

    int RoundFreeEnd(double length) const
    {
        // The sign of the module is dropped, so a negative one still rounds here, while
        // ShareRemainder leaves its length unrounded.
        return RoundToModule(length, std::abs(list_.module), list_.roundDirection);
    }

    // A straight bar is centred, so rounding 5030 to 5000 takes 15 from each end. With one leg the
    // bar is anchored at the bend, and the free end takes the difference.
    UcShopRebar& AddSinglePiece()
    {
        const double straight = span_ + startLength_ - startLeg_;
        const double middle = runEnd_ - straight / 2;
        if (startLeg_ == 0 && endLeg_ == 0) {
            const double length = startFixed_ || endFixed_ ? straight : RoundFreeEnd(straight);
            return Add(kShapeStraight, middle - length / 2, PieceAlignment::Start, length);
        }
        const double length = RoundBentPiece(straight);
        if (startLeg_ == 0)
            return Add(kShapeL, runEnd_, PieceAlignment::End, length, 0, endLeg_);
        if (endLeg_ == 0)
            return Add(kShapeL, run_.offset, PieceAlignment::Start, length, startLeg_);
        return Add(IsZ() ? kShapeZ : kShapeTwoLegs, middle, PieceAlignment::Middle, length, startLeg_,
                   endLeg_);
    }

    // Both legs turn the same way in sign; an angle of zero does not count.
    bool IsZ() const { return run_.start.angle * run_.end.angle > 0; }

    double RoundBentPiece(double straight) const
    {
        // Here the straight part alone is rounded, not the length with the legs.
        if (IsOfKind(run_.head, MemberKind::Wall) && list_.roundDirection == Down)
            return RoundToModule(straight, list_.module, Down);
        const double legs = startLeg_ + endLeg_;
        const double whole = straight + legs;
        // Only the free end can take the rounding, so the bar stays as it is when that end is
        // fixed. It is the start if there is no start leg.
        if (startLeg_ == 0 || endLeg_ == 0)
            return (startLeg_ == 0 ? startFixed_ : endFixed_) ? straight : RoundFreeEnd(whole) - legs;
        if (startFixed_ || endFixed_)
            return straight;
        // Legs count in the rounding. With a fine module of 10, 6004 drops to 6000, but 6007 would
        // lose more than 5 and rises to 6010, unless the bar is a girder's and not a Z.
        const int shorter = RoundToModule(whole, kFineModule, Down);
        const bool neverLonger = !IsZ() && IsOfKind(run_.head, MemberKind::Girder);
        const bool shorten = neverLonger || whole - shorter <= kLargestShortening;
        return (shorten ? shorter : RoundToModule(whole, kFineModule, Up)) - legs;
    }

    void AddTwoPieces()
    {
        // Length at the start of the span that the second piece must leave free.
        const double kept =
            list_.endLengthInDiameters * GetBarTable().GetNominalDiameter(run_.barSize.diameter);
        const double longest = span_ - kept;
        double second = run_.orderLength - endLeg_;
        double first = list_.RoundUpToModule(span_ - second + run_.lap) + startLength_;
        // The second piece would enter the kept length, so it is shortened and the first takes
        // over. With a span of 6500, an order length and limit of 6000, a lap of 500 and 600 kept,
        // the second gets 5400 and the first 1600 instead of 6000 and 1000.
        if (run_.orderLength >= longest + endLeg_) {
            const double reach = std::min(longest, firstLimit_ - endLeg_ - kept);
            first = list_.RoundUpToModule(span_ - reach + run_.lap + startLength_);
            second = std::min(list_.RoundUpToModule(reach + endLeg_) - endLeg_, longest);
        }
        AddFirstPiece(startLeg_ > 0 ? kShapeL : kShapeStraight, run_.offset, first);
        Add(endLeg_ > 0 ? kShapeL : kShapeStraight, runEnd_, PieceAlignment::End, second, 0, endLeg_);
    }

    UcShopRebarDB& list_;
    // A reference, so the run must outlive the divider.
    const RunDivision& run_;
    const UcRebar bar_;
    /// The run with its straight extension at the end.
    const double span_;
    /// Of the leg or of the straight extension.
    const double startLength_;
    const double startLeg_;
    const double endLeg_;
    /// From the bar's start to the end of the span.
    const double total_;
    // Moved by AddLastPiece when it rounds a piece that starts at zero.
    double runEnd_;
    // Whole length allowed for the first piece, start leg or extension included.
    double firstLimit_;
    bool startFixed_ = false;
    bool endFixed_ = false;
};

/// The whole length of the first of two pieces, when the joint lies near the end.
double GetLongPieceLength(double straight, double startLegs, double joint, double orderLength, double lap,
                          int module, RoundDirection direction)
{
    const double rounded = RoundToModule(std::max(straight + startLegs - joint, 0.0), module, direction);
    if (joint >= kFineModule)
        return std::min(rounded, orderLength);
    const ShortRunRule rule = GetShortRunRule(orderLength);
    if (rule.step <= 0)
        return rounded;
    double length = rule.GetLengthWithin(straight + startLegs);
    // The lap must fit on the straight part. Legs of 330 and a lap of 600 need 930, which becomes
    // 1000; if the bar's straight is shorter than the resulting 670, the finer rounding of 930 is
    // used.
    if (lap > length - startLegs)
        length = RoundToModule(startLegs + lap, kCoarseModule, Up);
    return straight < length - startLegs ? RoundToModule(startLegs + lap, kFineModule, Up) : length;
}

} // namespace

// Lays the run from its start and returns the number of pieces added, zero when the order length
// is not positive or does not exceed the lap. A reversed run is laid with its ends swapped and
// then turned round.
int UcShopRebarDB::DivideRun(const RunDivision& run)
{
    if (run.orderLength <= run.lap || run.orderLength <= 0)
        return 0;
    RunDivision developed = run;
    // Each crank uses up extra bar, so the division works on the developed length.
    developed.length += RoundToInt(GetCrankLengths().GetExtra() * cranks.GetCount());
    if (run.reverse)
        std::swap(developed.start, developed.end);

    const int first = GetCount();
    Divider(*this, developed).Divide();
    // Starts at this run's first piece, leaving earlier ones alone. The sum is that of the run's
    // two end coordinates: an offset of 1000 and a length of 5000 give 7000.
    if (run.reverse)
        ReverseFrom(first, 2 * run.offset + developed.length, false);
    return GetCount() - first;
}

int UcShopRebarDB::CountJoints(double total, double firstPieceLimit, double orderLength, double lap) const
{
    // Balanced ends are counted as if the bar were two laps shorter. Callers must expect a joint
    // too few: PlanPieces counts again and Divide falls back to two pieces.
    return CountJointsToReach(*this, balancedEnds ? total - 2 * lap : total, firstPieceLimit, orderLength,
                              lap);
}

// Keeps cranks out of the lap at the piece's end by sliding the piece back. From 5500 with length
// 6000 and lap 500 the end is 11500; a crank at 11200 with an inclined length of 100 moves it to
// 11150, and the piece starts at 5150.
UcShopRebarDB::FittedPiece UcShopRebarDB::FitPieceEnd(double start, double length, double lap) const
{
    const FittedPiece plain{start + length, length};
    if (cranksIgnored)
        return plain;
    const double half = GetCrankLengths().inclined / 2;
    const auto findCrankInLap = [&](double lapStart) {
        // An edge exactly on the border of the lap does not count.
        const auto inLap = [&](double edge) { return lapStart < edge && edge < lapStart + lap; };
        return std::ranges::find_if(cranks,
                                    [&](double crank) { return inLap(crank - half) || inLap(crank + half); });
    };
    const auto crank = findCrankInLap(plain.end - lap);
    if (crank == cranks.end())
        return plain;

    FittedPiece fitted{*crank - half, length};
    // A piece from zero cannot slide back, so it is cut, and its end and length are the same
    // number.
    if (start == 0)
        fitted.end = fitted.length = RoundToModule(std::max(fitted.end, 0.0), module, Down);
    else if (findCrankInLap(fitted.end - length) != cranks.end())
        fitted.length = RoundUpToModule(fitted.end - start);
    // A piece that got no further than its own lap would never bring the division to an end.
    return fitted.end > start + lap ? fitted : plain;
}

double UcShopRebarDB::ShareRemainder(double total, double covered, double lap, double startLeg) const
{
    const double shared = TruncateNumber((total - covered) / 2 + lap);
    if (module <= 0)
        return shared;
    const int whole = TruncateToInt(shared + startLeg);
    // The outer remainder makes the growth zero, not a full module, for a length that already
    // fits. With a module of 50, 2230 grows by 20 to 2250.
    const int growth = (module - whole % module) % module;
    return growth <= shared - lap / 2 ? shared + growth : shared;
}

double UcShopRebarDB::FitLastPiece(double total, double covered, double lap, double endLeg) const
{
    // The leg counts in the rounding: 4500 with a leg of 320 and a module of 50 becomes 4850 - 320
    // = 4530.
    return RoundUpToModule(TruncateNumber(total - covered + lap) + endLeg) - endLeg;
}

// Shortens the piece to its front part and returns an inserted copy that carries the rest and the
// end bends. Lengths and bends are read first, because placing the pieces and removing bends
// changes them.
UcShopRebar& UcShopRebarDB::SplitBothEnds(int index, double orderLength, double lap, double extraLeg,
                                          RoundDirection direction)
{
    UcShopRebar& first = *GetPiece(index);
    UcShopRebar& second = InsertCopy(index == kLastPiece ? kLastPiece : index + 1, first);
    const double start = first.GetStart();
    const double straight = first.length;
    const double startLegs = first.GetBendsLength(PieceSide::Start);
    const PieceBend endBend{first.GetBendsLength(PieceSide::End), first.GetEndBendAngle()};
    const double endLegs = endBend.length + extraLeg;
    const int step = GetModuleOrFine();

    double firstLength = 0;
    double secondLength = 0;
    if (jointMode / kJointInMiddle == 1) {
        // Each half carries half the lap: 8000 with a lap of 500 gives two pieces of 4250.
        const double half = (straight + lap) / 2;
        firstLength = RoundToModule(half + startLegs, step, Up) - startLegs;
        secondLength = RoundToModule(half + endLegs, step, Up) - endLegs;
    } else {
        const double joint =
            GetJointDistance(*this, lap, straight >= minimumLength ? straight : straight / 2);
        firstLength = RoundToInt(
            GetLongPieceLength(straight, startLegs, joint, orderLength, lap, step, direction) - startLegs);
        // A bar shorter than the joint distance is cut in its middle.
        if (firstLength <= 0)
            firstLength = RoundToInt(straight / 2);
        double rest = straight - firstLength;
        if (GetShortRunRule(orderLength).equalSplit)
            rest = EvenOutRest(rest, joint, step);
        // Without a lap or extra leg, rounding up would make the bar longer than it was, so it
        // goes down.
        const int whole = RoundToModule(rest + lap + endLegs, step, lap != 0 || extraLeg != 0 ? Up : Down);
        secondLength = std::min<double>(RoundToInt(whole - endLegs), straight);
    }

    first.PlaceFrom(start, firstLength);
    first.RemoveEndBends();
    // Lapped, the second piece keeps the old end and the lap absorbs the rounding. Otherwise it
    // starts where the first ends, so the first must have its new length by now.
    second.PlaceTo(lap != 0 ? start + straight : first.GetEnd() + secondLength, secondLength);
    second.endBends.RemoveAll();
    second.RemoveStartBends();
    if (endLegs != 0)
        second.SetEndBend(endBend.length, endBend.angle);
    if (extraLeg != 0) {
        second.endBends.Add({extraLeg, 0});
        second.shapeCode = kShapeAngledZ;
    }
    return second;
}

// Moves the joint so that a short L reaches the minimum, and returns whether it did. The pieces
// must meet exactly, with no bend at the joint. With a minimum of 400, a leg piece of 300 needs a
// neighbour of at least 500, which then keeps 400.
bool UcShopRebarDB::LengthenShortLeg(UcShopRebar& before, UcShopRebar& piece) const
{
    const double shortfall = minimumLength - piece.length;
    if (!before.endBends.IsEmpty() || !piece.startBends.IsEmpty() || before.GetEnd() != piece.GetStart() ||
        GetBaseShapeOrSelf(piece.shapeCode) != kShapeL || shortfall <= 0 ||
        before.length < minimumLength + shortfall)
        return false;
    piece.length = minimumLength;
    // The position marks the start here, so it moves back to hold the far end in place. For an
    // end-aligned neighbour below, the same shift holds its start.
    if (piece.alignment == PieceAlignment::Start)
        piece.position -= shortfall;
    before.length -= shortfall;
    if (before.alignment == PieceAlignment::End)
        before.position -= shortfall;
    return true;
}

void UcShopRebarDB::LengthenShortLegs()
{
    for (int i = 1; i < GetCount(); ++i)
        LengthenShortLeg(*GetPiece(i - 1), *GetPiece(i));
    UpdateShapes();
}

// Changes the length at one end and shifts the pieces beyond it by the same amount, up to and
// including the first that is not straight.
void UcShopRebarDB::AdjustPieceLength(int index, double change, RunDirection direction)
{
    UcShopRebar* piece = GetPiece(index);
    if (!piece)
        return;
    const double whole = piece->GetBendsLength(PieceSide::Both);
    // The whole length with bends lands on the fine module, rounded down: with a module of 10,
    // 5000 changed by 37 grows 30, and changed by -33 shrinks 40.
    const double growth = RoundToModule(whole + change, kFineModule, Down) - whole;
    if (direction == RunDirection::Forward)
        piece->PlaceFrom(piece->GetStart(), piece->length + growth);
    else
        piece->PlaceTo(piece->GetEnd(), piece->length + growth);

    const int step = static_cast<int>(direction);
    // The index may be kLastPiece, so the real one is looked up. The step serves both as the way
    // through the list and as the sign of the shift.
    for (int i = *IndexOf(*piece) + step; i >= 0 && i < GetCount(); i += step) {
        GetPiece(i)->position += step * growth;
        if (GetPiece(i)->shapeCode != kShapeStraight)
            break;
    }
}

} // namespace kestrane
