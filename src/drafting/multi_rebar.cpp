/*
 * Divides a run of reinforcing bars into pieces of order length, then adjusts them at laps, butt
 * joints and ends. `Build` counts the bars across the width, trims the run by its cover, has the
 * pieces made and then goes one of two ways: a plain run is cut, rounded or evened out, while a
 * run with a hook code is extended or rounded, given hook digits and only then hooked. The methods
 * share `bar` as the pattern for new pieces, the stored end points and the division settings, so
 * these must be set before pieces are added.
 */
#include "drafting/multi_rebar.h"

#include "geometry/bar_count.h"
#include "geometry/curve.h"
#include "rebar/short_run.h"

namespace kestrane {
namespace {

using enum RoundDirection;

constexpr double kLargestSymbol = 100;
// `ExtendFirstPieces` refuses a change that would leave the first piece below this.
constexpr double kShortestPiece = 100;
/// Evening out tries no stock shorter than this.
constexpr double kShortestStock = 3000;

// Digits of a hook code.
constexpr int kThreadedCoupler = 1;
constexpr int kThread = 2;
constexpr int kCoupler = 3;

// The tens of a hook code belong to the start and the units to the end. Setting one keeps the
// other: a start digit of 3 turns 12 into 32.
void SetStartHook(UcRebar& bar, int digit)
{
    bar.hookCode = digit * 10 + bar.hookCode % 10;
}

void SetEndHook(UcRebar& bar, int digit)
{
    bar.hookCode = bar.hookCode / 10 * 10 + digit;
}

// Compares without a tolerance, so pieces that overlap, leave a gap or lie at different levels do
// not meet.
bool MeetEndToEnd(const UcShopRebar& a, const UcShopRebar& b)
{
    return a.startLevel == b.startLevel && a.GetEnd() == b.GetStart();
}

} // namespace

double QoMultiRebar::GetSymbolSize() const
{
    // With a `maker.scale` of 50 the default of 0.5 gives 25. The cap comes after the doubling, so
    // 60 becomes 120 and then 100.
    const double size = symbolSize <= 1 ? symbolSize * maker.scale : symbolSize;
    return std::min(colorMode == kMakerColor ? 2 * size : size, kLargestSymbol);
}

void QoMultiRebar::CopyRunFrom(const QoMultiRebar& other)
{
    // The settings bases are assigned one by one so that `maker` and `entities` stay this run's
    // own; the other's `entities` refer to bars that its own maker owns.
    DivisionSettings::operator=(other);
    MultiBarSettings::operator=(other);
    CopyFrom(other);
    cranksIgnored = other.cranksIgnored;
}

BarDistribution QoMultiRebar::CountBars(const UcPoint& runStart, const UcPoint& runEnd, UcPoint a, UcPoint b,
                                        double spacing) const
{
    // From here on `a` is the point to the left, which makes `before` the left extent whichever
    // way round the caller gave the points.
    if (GetPointSide(runStart, runEnd, b) == LineSide::Left)
        std::swap(a, b);
    // Points 500 to the left and 700 to the right with a cover of 30 on both sides give 470 and
    // 670. The count is taken over their sum, 1140, so the position of the run between them does
    // not affect it.
    const double before = GetDistanceToLine(a, runStart, runEnd) - (coverFirstSide ? cover : 0);
    const double after = GetDistanceToLine(b, runStart, runEnd) - (coverOtherSide ? cover : 0);
    const int leftOut = (countFirstBar ? 0 : 1) + (countLastBar ? 0 : 1);
    // Held at 0, since leaving out both edge bars of a width that has only one would otherwise
    // give -1.
    return {std::max(GetBarCount(RoundToInt(before + after), spacing) - leftOut, 0), before, after};
}

int QoMultiRebar::SetDistribution(const UcPoint& runStart, const UcPoint& runEnd, const UcPoint& a,
                                  const UcPoint& b, double spacing)
{
    const BarDistribution distribution = CountBars(runStart, runEnd, a, b, spacing);
    SetExtentsAll(distribution.before, distribution.after);
    return bar.count = distribution.count;
}

double QoMultiRebar::GetNetRunLength() const
{
    // The cover comes off here, so the stored points must still be the untrimmed ones, as
    // `BuildEndBars` stores them. For 6000 with a cover of 30 at both ends and two cranks of 15
    // extra each, the result is 5940 + 30 = 5970.
    return RoundAbsToInt(GetDistance(startPoint, endPoint)) - (trimStart ? cover : 0) -
           (trimEnd ? cover : 0) + GetCrankLengths().GetExtra() * cranks.GetCount();
}

RunDivision QoMultiRebar::MakeDivision(int length) const
{
    // The module and the rounding direction are not part of the division; they are read from this
    // object, which is why `Build` changes them there for a coupled run.
    RunDivision run;
    run.reverse = reverse;
    run.length = length;
    run.head = bar.head;
    run.barSize = bar.barSize;
    run.count = bar.count;
    run.firstPieceLimit = firstPieceLimit;
    run.orderLength = orderLength;
    run.lap = lap;
    return run;
}

void QoMultiRebar::Build(const UcPoint& runStart, const UcPoint& runEnd, const UcPoint& a, const UcPoint& b,
                         double spacing, BarEnd start, BarEnd end)
{
    const BarDistribution distribution =
        a == b && a == runStart ? BarDistribution() : CountBars(runStart, runEnd, a, b, spacing);
    bar.count = distribution.count;
    // The arguments may be this run's own points.
    const LineSegment line{runStart, runEnd};
    // Each end is trimmed along the copied line. From 0 to 6000 with a cover of 30 the run becomes
    // 30 to 5970, and 5940 is divided.
    startPoint = trimStart ? GetPointTowards(line.end, line.start, cover) : line.start;
    endPoint = trimEnd ? GetPointTowards(line.start, line.end, cover) : line.end;

    RunDivision run = MakeDivision(RoundAbsToInt(GetDistance(startPoint, endPoint)));
    run.start = start;
    run.end = end;
    const bool coupled = bar.hookCode > 0;
    // Coupled pieces meet end to end, so they are divided with no lap and no module. The settings
    // are put back straight after the division, because `ExtendEnds` needs the real `module`; it
    // also gets the member `lap`, not the zeroed `run.lap`.
    const DivisionSettings settings = *this;
    if (coupled) {
        run.lap = 0;
        module = 0;
        roundDirection = Up;
    }
    DeleteAll();
    DivideRun(run);
    DivisionSettings::operator=(settings);
    // The division carries only head, size and count, so the new pieces get their extents, mark
    // and spacing here.
    SetExtentsAll(distribution.before, distribution.after);
    SetMarkAll(bar.mark);
    SetSpacingAll(RoundToInt(spacing));

    if (!coupled) {
        // The cut comes first, as it can turn a single piece into two and so give the later steps
        // a last piece to work on.
        CutAnchoredBar(run.length);
        if (lap == 0)
            RoundLastPiece();
        if (firstPieceLimit == orderLength && evenOutToOrderLengths)
            EvenOutToOrderLength();
        return;
    }
    if (startExtensionCode != 0 || endExtensionCode != 0) {
        ExtendEnds(lap, startExtensionCode, endExtensionCode);
        UpdateShapes();
    } else {
        RoundLastPiece();
        LengthenShortLegs();
    }
    // The digits must be set before they are applied, because `ApplyHooksAll` passes over pieces
    // without a code.
    PropagateHookCodes(kHooksOfBar);
    ApplyHooksAll();
}

/// A bar hooked at both ends cannot be threaded into place, so it is made of two.
void QoMultiRebar::CutAnchoredBar(int runLength)
{
    if (jointMode == kNoJoint || GetCount() != 1)
        return;
    UcShopRebar& piece = *GetPiece(0);
    // Either one bend at each end, or two cranks and straight ends when `twoCrankSplit` asks for
    // it. Other single pieces stay whole.
    const bool hooked = piece.startBends.GetCount() == 1 && piece.endBends.GetCount() == 1;
    const bool cranked = twoCrankSplit && cranks.GetCount() == 2 && !piece.HasBends();
    // The remainder makes the test hold also when `kJointInMiddle` is added to the mode. A lap
    // longer than the run itself leaves the bar uncut.
    const bool keepLap = jointMode % kJointInMiddle == kJointALapFromEnd;
    if (!(hooked || cranked) || (keepLap && lap > runLength))
        return;

    const int usualOffset = jointOffset;
    // The usual offset would leave less than a lap beyond the joint. With a run of 1500, a lap of
    // 600 and an offset of 1000 only 500 remain, so the offset becomes 900 for this cut and is
    // restored below.
    const bool tight = keepLap && lap > runLength - jointOffset;
    if (tight)
        jointOffset = RoundToInt(runLength - lap);
    // A reversed run is split as its mirror image and then mirrored back, so that the joint is
    // measured from the other end.
    if (reverse)
        piece.Reverse(runLength, true);
    SplitBothEnds(0, orderLength, lap, 0, tight ? Up : Down);
    if (reverse)
        ReverseRun(runLength);
    jointOffset = usualOffset;
}

void QoMultiRebar::BuildOnCurve(const UcCurve& curve, double spacing, BarEnd start, BarEnd end)
{
    const LineSegment run =
        curve.IsPolyline() ? LineSegment{{}, {curve.GetLength(), 0}} : LineSegment{curve.start, curve.end};
    // Giving the start for both width points is what makes `Build` skip the count.
    Build(run.start, run.end, run.start, run.start, spacing, start, end);
}

void QoMultiRebar::BuildEndBars(const UcPoint& runStart, const UcPoint& runEnd, double width, int spacing,
                                int count, EndBarSpec start, EndBarSpec end, int pieceFlag)
{
    // Stored first, since `GetNetRunLength` reads the points and `AddEndBar` reads the count from
    // `bar`.
    startPoint = runStart;
    endPoint = runEnd;
    bar.count = count;
    const double length = GetNetRunLength();
    // Each leg gets half of the run plus the lap, and the whole bar, base included, is rounded up.
    // For a run of 1000, a lap of 400, a base of 220 and a module of 50, 1620 becomes 1650 and
    // each leg 715, which lap by 430. If the lap is at least as long as a leg over the whole run,
    // both legs take the run's length instead.
    if (start.length == EndBarSpec::kLapInMiddle && end.length == EndBarSpec::kLapInMiddle) {
        const auto legOfBar = [&](double bothLegs) {
            return (RoundUpToModule(bothLegs + start.base) - start.base) / 2;
        };
        start.length = end.length = lap >= legOfBar(2 * length) ? length : legOfBar(length + lap);
    }
    for (EndBarSpec* spec : {&start, &end}) {
        if (spec->length == EndBarSpec::kRunLength)
            spec->length = RoundToModule(length, module, roundDirection);
    }

    DeleteAll();
    if (start.length != 0)
        AddEndBar(PieceSide::Start, kShapeUBar, start.angle, start.length, start.base, start.length);
    // Beside a start bar, `AddEndBar` places this one at that bar's end, so its position is then
    // set to the end of the run.
    if (end.length != 0)
        AddEndBar(PieceSide::End, kShapeUBar, end.angle, end.length, end.base, end.length).position = length;
    SetSpacingAll(spacing);
    SetLevelsAll(0, width);
    for (UcShopRebar& piece : *this)
        piece.flag = pieceFlag;
}

UcShopRebar& QoMultiRebar::AddEndBar(PieceSide side, int shape, double angle, double length, double firstLeg,
                                     double secondLeg)
{
    UcShopRebar piece(bar.head, bar.barSize, shape, bar.count);
    if (shape != kShapeL)
        piece.head.barKind = BarKind::UBar;
    piece.SetMark(bar.mark);
    piece.kind = PieceKind::Elevation;

    const bool atStart = side == PieceSide::Start;
    PieceBends& bends = atStart ? piece.startBends : piece.endBends;
    bends.Add({firstLeg, angle});
    // Together the two turns make a half turn, which brings the second leg back parallel to the
    // run. The value for the end is the same direction as π - `angle`, one full turn less.
    if (shape == kShapeTwoLegs || shape == kShapeUBar)
        bends.Add({secondLeg, atStart ? kPi - angle : -(angle + kPi)});
    // The neighbour is read before the insertion; afterwards the new bar would itself be the first
    // or last piece.
    if (atStart)
        piece.PlaceFrom(IsEmpty() ? 0 : GetPiece(0)->GetStart(), length);
    else
        piece.PlaceTo(IsEmpty() ? GetNetRunLength() : GetPiece(kLastPiece)->GetEnd(), length);
    return InsertCopy(atStart ? 0 : kLastPiece, piece);
}

UcShopRebar& QoMultiRebar::AddEndItem(PieceSide side, int shape, double angle, double length, double leg)
{
    UcShopRebar item(bar.head, bar.barSize, shape, bar.count);
    item.SetMark(bar.mark);
    item.memberName = bar.memberName;
    const bool atStart = side == PieceSide::Start;
    (atStart ? item.startBends : item.endBends).Add({leg, angle});
    if (atStart)
        item.PlaceFrom(IsEmpty() ? 0 : GetPiece(0)->GetStart(), length);
    else
        item.PlaceTo(IsEmpty() ? GetNetRunLength() : GetPiece(kLastPiece)->GetEnd(), length);
    UcShopRebar& added = InsertCopy(atStart ? 0 : kLastPiece, item);
    added.UpdateShape();
    return added;
}

UcShopRebar* QoMultiRebar::AddExtraBar(const ExtraBarSpec& spec)
{
    if (IsEmpty())
        return nullptr;
    const bool atStart = spec.side == PieceSide::Start;
    const UcShopRebar& endPiece = *GetPiece(atStart ? 0 : kLastPiece);
    UcShopRebar extra(endPiece.head, endPiece.barSize, spec.shape, 1);
    extra.SetMark(endPiece.mark);
    extra.memberName = endPiece.memberName;
    extra.alignment = atStart ? PieceAlignment::StandingFrom : PieceAlignment::StandingTo;
    extra.position = spec.position;
    extra.length = spec.length;
    PieceBends& bends = atStart ? extra.startBends : extra.endBends;
    bends.Add({spec.leg, spec.turn});
    if (spec.secondLeg > 0)
        bends.Add({spec.secondLeg, kHalfPi});
    UcShopRebar& added = InsertCopy(atStart ? 0 : kLastPiece, extra);
    added.UpdateShape();
    return &added;
}

UcShopRebar& QoMultiRebar::AddEndPiece(int index, const UcShopRebar& piece, int startHook, int endHook,
                                       bool atStart)
{
    // `piece` is normally in this same list and is read again below, so references to pieces must
    // survive an insertion. `SetEndHooks` depends on this too.
    UcShopRebar& endPiece = InsertCopy(index, piece);
    const int length = RoundToInt(std::min(piece.length, lap));
    if (atStart)
        endPiece.PlaceFrom(piece.GetStart(), length);
    else
        endPiece.PlaceTo(piece.GetEnd(), length);
    // The copy brings the bends along. They go before the shape is updated, and the hooks come
    // last, on the straight shape.
    endPiece.endBends.RemoveAll();
    endPiece.RemoveStartBends();
    endPiece.UpdateShape();
    endPiece.hookCode = startHook * 10 + endHook;
    endPiece.ApplyStoredHooks(true);
    return endPiece;
}

void QoMultiRebar::SetEndHooks(EndHookSpec start, EndHookSpec end)
{
    if (IsEmpty() || (start.digit <= 0 && end.digit <= 0))
        return;
    UcShopRebar& first = *GetPiece(0);
    UcShopRebar& last = *GetPiece(kLastPiece);
    // With several pieces the two ends are independent. A digit of 0 clears the one the piece had
    // there.
    if (&first != &last) {
        if (start.ownPiece && start.digit > 0)
            AddEndPiece(0, first, start.digit, 0, start.anchored);
        else
            SetStartHook(first, start.digit);
        if (end.ownPiece && end.digit > 0)
            AddEndPiece(kLastPiece, last, 0, end.digit, false);
        else
            SetEndHook(last, end.digit);
        return;
    }

    // A single bar takes a short piece beside it only if it is at least a lap long or has bends,
    // and only at an anchored end.
    const bool canLap = lap <= first.length || first.HasBends();
    const bool startStub = canLap && start.anchored && start.ownPiece;
    const bool endStub = canLap && end.anchored && end.ownPiece;
    if (startStub && endStub) {
        AddEndPiece(0, first, start.digit, 0, true);
        AddEndPiece(kLastPiece, first, 0, end.digit, false);
    } else if (startStub) {
        // One short piece carries both digits: 1 and 3 give it the code 13.
        AddEndPiece(end.anchored ? 1 : 0, first, start.digit, end.digit, true);
    } else if (endStub) {
        AddEndPiece(1, first, start.digit, end.digit, start.anchored);
    } else {
        first.hookCode = start.digit * 10 + end.digit;
    }
}

void QoMultiRebar::PropagateHookCodes(int mode)
{
    for (int i = 1; i < GetCount(); ++i) {
        UcShopRebar& before = *GetPiece(i - 1);
        UcShopRebar& piece = *GetPiece(i);
        if (!AreJoined(before, piece))
            continue;
        // A bent last piece cannot be turned onto a thread.
        const bool bentLast = i == GetCount() - 1 && !piece.endBends.IsEmpty();
        // A bar code of 32 gives each joint a 2 before it and a 3 after it; at a bent last piece
        // the 3 becomes 1.
        if (mode == kHooksOfBar) {
            const int endDigit = bar.hookCode % 10;
            SetEndHook(before, endDigit);
            SetStartHook(piece, bentLast && endDigit == kThread ? kThreadedCoupler : bar.hookCode / 10);
            continue;
        }
        // Only empty digits are filled, so those from `SetEndHooks` remain. Two empty ones become
        // 2 and 3 in mode 0, and 2 and 1 in other modes or at a bent last piece.
        if (before.hookCode % 10 == 0)
            SetEndHook(before, kThread);
        if (piece.hookCode / 10 == 0)
            SetStartHook(piece, mode != 0 || bentLast ? kThreadedCoupler : kCoupler);
    }
}

void QoMultiRebar::ApplyHooksAll()
{
    for (UcShopRebar& piece : *this) {
        if (piece.hookCode <= 0)
            continue;
        // Hooks are applied to a shape, so a piece without segments gets them first.
        if (piece.segments.IsEmpty())
            piece.UpdateShape();
        piece.ApplyStoredHooks(true);
    }
}

void QoMultiRebar::RoundLastPiece()
{
    if (GetCount() < 2)
        return;
    UcShopRebar& last = *GetPiece(kLastPiece);
    // The length is rounded with its end leg, and the start stays so that the joint does not move.
    // For a module of 10, a length of 4321 with a leg of 230 makes 4551, then 4550, and leaves
    // 4320.
    const double leg = last.GetEndBendLength();
    last.PlaceFrom(last.GetStart(), RoundToModule(last.length + leg, kFineModule, Down) - leg);
    last.SetAlignment(PieceAlignment::End);
}

void QoMultiRebar::ExtendEnds(double extension, int startCode, int endCode)
{
    const int count = GetCount();
    if (count < 2)
        return;
    // Two pieces have a single joint; when both ends have a code it is handled as the one at the
    // end.
    const bool atStart =
        startCode != 0 && MeetEndToEnd(*GetPiece(0), *GetPiece(1)) && !(count == 2 && endCode != 0);
    const bool atEnd = endCode != 0 && MeetEndToEnd(*GetPiece(count - 2), *GetPiece(count - 1));
    if (!atStart && !atEnd)
        return;
    const int runLength = RoundAbsToInt(GetDistance(startPoint, endPoint));
    if (reverse)
        ReverseRun(runLength);

    // The first piece stays and the middle ones move towards it, which makes the first joint a lap
    // and opens a gap of the same size before the last piece.
    const double shift = atStart ? extension : 0;
    for (int i = 1; i < count - 1; ++i)
        GetPiece(i)->position -= shift;

    UcShopRebar& last = *GetPiece(kLastPiece);
    const int step = std::abs(module);
    const double leg = last.GetEndBendLength();
    const double whole = last.length + leg;
    // The last piece must fill that gap and also lap the piece before it, hence twice the
    // extension when both joints change.
    const double added = atStart && atEnd ? 2 * extension : extension;
    const int extended = RoundToModule(whole + added, atEnd ? step : 0, Up);
    if (extended > orderLength) {
        // Too long for one bar, so a straight piece goes in before the last. With an extension of
        // 600 at both ends and a last piece of 7500, 8700 exceeds 8000: the filler of 1200 meets
        // the moved pieces and laps the last by 600.
        UcShopRebar& filler = InsertCopy(count - 1, last);
        filler.RemoveEndBends();
        filler.PlaceFrom(last.GetStart() - shift, RoundToModule(added, step, Up));
        const double length = RoundToModule(whole, step, atEnd ? Up : Down) - leg;
        last.PlaceTo(atEnd ? last.GetEnd() : filler.GetEnd() + length, length);
    } else {
        const double length = RoundToModule(extended - leg, kFineModule, Down);
        // Without a lap at the end the start moves back by exactly `added`, and the rounding falls
        // on the free end.
        last.PlaceTo(atEnd ? last.GetEnd() : last.GetStart() + length - added, length);
    }
    if (reverse)
        ReverseRun(runLength);
}

void QoMultiRebar::EvenOutToOrderLength(int index)
{
    const UcShopRebar* first = GetPiece(index);
    if (!first || index == kLastPiece)
        return;
    int lastIndex = index;
    // A bend or a change of level ends the stretch, so a bent last piece is not evened out.
    for (const UcShopRebar* next = GetPiece(index + 1);
         next && next->startLevel == first->startLevel && !next->HasBends(); next = GetPiece(lastIndex + 1))
        ++lastIndex;
    const UcShopRebar& last = *GetPiece(lastIndex);
    if (lastIndex == index || last.length == orderLength)
        return;

    // A longer last piece would begin before the first.
    const double longest = last.GetEnd() - first->GetStart();
    if (orderLength <= longest) {
        // A last piece of 3000 with an order length of 8000 gives a change of -5000, taken from
        // the first. If that is refused, the pieces stay as they were.
        ExtendFirstPieces(last.length - orderLength, index, lastIndex);
        return;
    }
    const ShortRunRule rule = GetShortRunRule(orderLength);
    // Where an order length does not fit, a shorter stock length is tried, but only for a stretch
    // of exactly two pieces.
    if (const double stock = rule.GetLengthWithin(longest);
        lastIndex == index + 1 && rule.step > 0 && stock >= kShortestStock)
        ExtendFirstPieces(last.length - stock, index, lastIndex);
}

bool QoMultiRebar::ExtendFirstPieces(double change, int first, int last)
{
    if (first < 0 || first > last || last >= GetCount())
        return false;
    UcShopRebar& head = *GetPiece(first);
    double length = head.length + change;
    // Tested before anything is moved. `minimumLength` counts only without a lap, as the next step
    // brings a lapping piece up to its lap.
    if (length < kShortestPiece || (lap == 0 && length < minimumLength))
        return false;
    if (length < lap)
        length = RoundUpToModule(lap + head.GetStartBendLength()) - head.GetStartBendLength();
    head.PlaceFrom(head.GetStart(), length);

    // Middle pieces move whole, while the last keeps its end and takes up the change. Pieces 0 to
    // 8000 and 7400 to 10400 with a change of -5000 become 0 to 3000 and 2400 to 10400, still
    // lapping by 600.
    for (int i = first + 1; i <= last; ++i) {
        UcShopRebar& piece = *GetPiece(i);
        const double start = piece.GetStart() + change;
        const double end = i == last ? piece.GetEnd() : piece.GetEnd() + change;
        if (start >= head.GetStart()) {
            piece.PlaceFrom(start, end - start);
            continue;
        }
        // A piece that would begin before the first is made to begin with it, and not below 0.
        const double origin = std::max(head.GetStart(), 0.0);
        piece.PlaceFrom(origin, RoundUpToModule(end - origin));
    }
    return true;
}

void QoMultiRebar::AddDotsAtPoints(const UcPoint& centre, const DotRect& rect, double length)
{
    for (const UcPoint& point : GetRectDotPoints(rect)) {
        UcShopRebar& dot = AddPiece(bar, kShapeStraight, 0, PieceAlignment::Start, length);
        dot.kind = PieceKind::DotAtPoint;
        dot.count = 1;
        dot.spacing = 0;
        // For a dot the extents hold its offset from the centre, not a width: a point at (300,
        // 200) with the centre at (100, 50) stores 200 and 150.
        dot.extentBefore = point.x - centre.x;
        dot.extentAfter = point.y - centre.y;
        dot.SetMark(bar.mark);
    }
}

} // namespace kestrane
