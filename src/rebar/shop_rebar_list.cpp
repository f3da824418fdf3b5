/*
 * Keeps the pieces of a run in order and finds, inserts, changes and mirrors them, and converts
 * between developed and plan positions. Pieces are held by pointer, so inserting or reordering
 * leaves references to them valid, while deleting ends them. Searches compare the ends that each
 * piece derives from its alignment. Crank centres are stored in developed positions: `SetCranks`
 * adds the extra length of the cranks and `ToPlanPosition` takes it out again, both by way of
 * `GetCrankLengths`.
 */
#include "rebar/shop_rebar_list.h"

#include "base/rounding.h"

namespace kestrane {
namespace {

constexpr double kJoinTolerance = 10;
constexpr int kDiagonalCrankAngle = 45;
// The square root of 2, which is 1 / sin 45°.
constexpr double kDiagonalRatio = 1.41421356;

} // namespace

void UcShopRebarDB::CopyFrom(const UcShopRebarDB& other)
{
    // Without this test, copying a list onto itself would delete the pieces before they are read.
    if (&other == this)
        return;
    DeleteAll();
    for (const UcShopRebar& piece : other)
        InsertCopy(kLastPiece, piece);
    module = other.module;
    balancedEnds = other.balancedEnds;
    endLengthInDiameters = other.endLengthInDiameters;
    cranks = other.cranks;
    crankOffset = other.crankOffset;
    crankAngle = other.crankAngle;
}

void UcShopRebarDB::TruncateTo(int count)
{
    // Clamping makes a negative count empty the list and one that is too large leave it whole.
    pieces_.erase(pieces_.begin() + std::clamp(count, 0, GetCount()), pieces_.end());
}

const UcShopRebar* UcShopRebarDB::GetPiece(int index) const
{
    // In an empty list this leaves -1, which the range test turns into null.
    if (index == kLastPiece)
        index = GetCount() - 1;
    return index >= 0 && index < GetCount() ? pieces_[static_cast<std::size_t>(index)].get() : nullptr;
}

UcShopRebar* UcShopRebarDB::GetPiece(int index)
{
    return const_cast<UcShopRebar*>(std::as_const(*this).GetPiece(index));
}

std::unique_ptr<UcShopRebar> UcShopRebarDB::RemovePieceAt(int index)
{
    // This also catches `kLastPiece` on an empty list, where there is no last element to step back
    // to.
    if (!GetPiece(index))
        return nullptr;
    const auto at = index == kLastPiece ? pieces_.end() - 1 : pieces_.begin() + index;
    // Ownership goes to the caller before the emptied slot is erased, so the piece survives at its
    // old address.
    std::unique_ptr<UcShopRebar> piece = std::move(*at);
    pieces_.erase(at);
    return piece;
}

std::optional<int> UcShopRebarDB::IndexOf(const UcShopRebar& piece) const
{
    for (int i = 0; i < GetCount(); ++i) {
        // Identity counts, not content: a copy of a piece is not found.
        if (GetPiece(i) == &piece)
            return i;
    }
    return std::nullopt;
}

std::optional<int> UcShopRebarDB::FindPieceAt(double distance) const
{
    for (int i = 0; i < GetCount(); ++i) {
        // At a joint the piece that ends there is found: with 0 to 1000 and 1000 to 2000, distance
        // 1000 gives the first, and 0 gives none. In a lap the earlier piece in the list wins.
        // Dots and standing pieces have equal start and end and can never match.
        if (GetPiece(i)->GetStart() < distance && distance <= GetPiece(i)->GetEnd())
            return i;
    }
    return std::nullopt;
}

UcShopRebar* UcShopRebarDB::FindPieceAtLevel(double level)
{
    for (UcShopRebar& piece : *this) {
        if (piece.IsAtLevel(level))
            return &piece;
    }
    return nullptr;
}

bool UcShopRebarDB::IsUncovered(const UcShopRebar& piece) const
{
    return std::ranges::none_of(*this, [&](const UcShopRebar& other) {
        // The bounds are inclusive, so two pieces over the same stretch cover each other and
        // neither is uncovered.
        return &other != &piece && other.GetStart() <= piece.GetStart() && piece.GetEnd() <= other.GetEnd();
    });
}

UcShopRebar* UcShopRebarDB::FindUncovered(int index, RunDirection direction)
{
    // The piece at `index` is itself a candidate, and an index outside the list ends the search at
    // once.
    for (int i = index == kLastPiece ? GetCount() - 1 : index; i >= 0 && i < GetCount();
         i += static_cast<int>(direction)) {
        if (UcShopRebar* piece = GetPiece(i); !piece->IsStanding() && IsUncovered(*piece))
            return piece;
    }
    return nullptr;
}

std::optional<int> UcShopRebarDB::FindRunEnd(int index, RunDirection direction) const
{
    const UcShopRebar* from = GetPiece(index);
    if (!from)
        return std::nullopt;
    const int step = static_cast<int>(direction);
    int last = index == kLastPiece ? GetCount() - 1 : index;
    for (int i = last + step; i >= 0 && i < GetCount(); i += step) {
        // Levels are compared exactly, without `kSameLevelGap`. The end level of the first piece
        // is not looked at, so a sloping piece can begin a run. If its neighbour does not fit, its
        // own index is returned.
        if (GetPiece(i)->startLevel != from->startLevel || GetPiece(i)->endLevel != from->startLevel)
            break;
        last = i;
    }
    return last;
}

bool UcShopRebarDB::AreJoined(const UcShopRebar& a, const UcShopRebar& b)
{
    double reach = a.GetEnd();
    // An angled Z without start legs reaches beyond its straight part by the plan length of its
    // sloping leg and by its second leg. With an end at 3000, a leg of 283 at 3π/4 and a second
    // one of 500, it reaches about 3700. Because the slope changes the level, start levels are
    // compared only for the other pieces.
    if (GetBaseShapeOrSelf(a.shapeCode) == kShapeAngledZ && a.startBends.IsEmpty())
        reach += std::cos(kPi - a.GetEndBendAngle()) * a.GetEndBendLength() + a.GetSecondEndBendLength();
    else if (a.startLevel != b.startLevel)
        return false;
    return std::abs(reach - b.GetStart()) < kJoinTolerance;
}

int UcShopRebarDB::CollectStartLevels(UcArrayTemplate<double>& levels) const
{
    for (const UcShopRebar& piece : *this) {
        // Each level is measured against those already collected, including the caller's, so the
        // order matters: 0, 8 and 16 yield 0 and 16. A level exactly 10 away still counts as
        // known.
        if (std::ranges::all_of(
                levels, [&](double level) { return std::abs(level - piece.startLevel) > kSameLevelGap; }))
            levels.Add(piece.startLevel);
    }
    return levels.GetCount();
}

std::vector<UcShopRebar*> UcShopRebarDB::CopyPointers(int first, std::optional<int> count)
{
    std::vector<UcShopRebar*> pointers;
    // The count runs from `first` as given, even when that is negative: -1 with a count of 3 gives
    // pieces 0 and 1. The list keeps ownership of what the pointers refer to.
    const int last = std::min(GetCount(), count ? first + *count : GetCount());
    for (int i = std::max(first, 0); i < last; ++i)
        pointers.push_back(GetPiece(i));
    return pointers;
}

bool UcShopRebarDB::IsDotList() const
{
    // The first piece speaks for the whole list.
    return !IsEmpty() && pieces_.front()->IsDot();
}

UcShopRebar& UcShopRebarDB::InsertCopy(int index, const UcShopRebar& piece)
{
    const auto at = index >= 0 && index < GetCount() ? pieces_.begin() + index : pieces_.end();
    // The copy is complete before the storage shifts, so `piece` may itself belong to this list.
    return **pieces_.insert(at, std::make_unique<UcShopRebar>(piece));
}

UcShopRebar& UcShopRebarDB::NewPiece(int index, const UcRebar& bar, int shape, double position,
                                     PieceAlignment alignment, double length, PieceBend startBend,
                                     PieceBend endBend)
{
    // Only head, size and count come from `bar`. The spacing starts at the default of 200 and the
    // levels at 0.
    UcShopRebar& piece = InsertCopy(index, UcShopRebar(bar.head, bar.barSize, shape, bar.count));
    piece.position = position;
    piece.alignment = alignment;
    piece.length = length;
    // An empty bend must not be stored, because the number of bends at an end decides how the
    // piece is shaped and drawn.
    if (startBend.length != 0)
        piece.startBends.Add(startBend);
    if (endBend.length != 0)
        piece.endBends.Add(endBend);
    return piece;
}

UcShopRebar& UcShopRebarDB::AddPiece(const UcRebar& bar, int shape, double position, PieceAlignment alignment,
                                     double length, PieceBend startBend, PieceBend endBend)
{
    return NewPiece(kLastPiece, bar, shape, position, alignment, length, startBend, endBend);
}

void UcShopRebarDB::UpdateShapes()
{
    for (UcShopRebar& piece : *this)
        piece.UpdateShape();
}

void UcShopRebarDB::SetCountAll(int count)
{
    for (UcShopRebar& piece : *this)
        piece.count = count;
}

void UcShopRebarDB::SetCountAllNoSpacing(int count)
{
    SetCountAll(count);
    SetSpacingAll(0);
}

void UcShopRebarDB::SetSpacingAll(int spacing)
{
    for (UcShopRebar& piece : *this)
        piece.spacing = spacing;
}

void UcShopRebarDB::SetMultiplierAll(int multiplier)
{
    for (UcShopRebar& piece : *this)
        piece.SetMultiplier(multiplier);
}

void UcShopRebarDB::SetMarkAll(const QString& mark)
{
    for (UcShopRebar& piece : *this)
        piece.SetMark(mark);
}

void UcShopRebarDB::SetLevelsAll(double startLevel, double endLevel)
{
    for (UcShopRebar& piece : *this)
        piece.SetLevels(startLevel, endLevel);
}

void UcShopRebarDB::SetExtentsAll(double before, double after)
{
    for (UcShopRebar& piece : *this) {
        piece.extentBefore = before;
        piece.extentAfter = after;
    }
}

void UcShopRebarDB::AddToExtentsAll(double before, double after)
{
    for (UcShopRebar& piece : *this) {
        piece.extentBefore += before;
        piece.extentAfter += after;
    }
}

void UcShopRebarDB::MoveAll(double distance)
{
    // The cranks stay where they are; `ShiftCranks` moves them by the same distance when both have
    // to go together.
    for (UcShopRebar& piece : *this)
        piece.position += distance;
}

void UcShopRebarDB::ReverseRun(double runLength, bool flipAngles)
{
    ReverseFrom(0, runLength, flipAngles);
}

void UcShopRebarDB::ReverseFrom(int first, double runLength, bool flipAngles)
{
    // The order is turned first, so that the index test below picks the piece that used to lead
    // and now comes last. That one is anchored at its end, against the end of the run. `first`
    // must lie within 0 and the count.
    std::reverse(pieces_.begin() + first, pieces_.end());
    for (int i = first; i < GetCount(); ++i)
        GetPiece(i)->Reverse(runLength, i == GetCount() - 1, flipAngles);
}

void UcShopRebarDB::SetCranks(std::span<const double> planPositions, double offset, int angle)
{
    crankOffset = offset;
    crankAngle = angle;
    cranks = UcArrayTemplate<double>(planPositions);
    // The cranks, offset and angle must be in place by now, since the extra length is worked out
    // from them.
    const double extra = GetCrankLengths().GetExtra();
    // A centre is moved by the whole extra of each crank before it and half of its own. With an
    // extra of 80, plan positions 1000 and 3000 become 1040 and 3120.
    for (int i = 0; i < cranks.GetCount(); ++i)
        cranks[i] += i * extra + extra / 2;
}

void UcShopRebarDB::ShiftCranks(double distance)
{
    for (double& crank : cranks)
        crank += distance;
}

CrankLengths UcShopRebarDB::GetCrankLengths() const
{
    // An angle of 0 would divide by a sine of 0 below.
    if (!HasCranks() || crankAngle <= 0)
        return {};
    if (crankAngle == kDiagonalCrankAngle)
        return {TruncateNumber(crankOffset * kDiagonalRatio + kNearestOffset), crankOffset};
    // The horizontal part is taken from the unrounded slope, so that rounding does not enter
    // twice. An offset of 100 at 30° gives 200 inclined and about 173 horizontal.
    const double inclined = crankOffset / std::sin(crankAngle * kDegree);
    return {TruncateNumber(inclined + kNearestOffset),
            TruncateNumber(inclined * std::cos(crankAngle * kDegree))};
}

double UcShopRebarDB::ToPlanPosition(double position) const
{
    const double extra = GetCrankLengths().GetExtra();
    double plan = position;
    for (double crank : cranks) {
        // On a centre only half of that crank has been passed, which makes this the inverse of
        // `SetCranks`: with an extra of 80 and cranks at 1040 and 3120, 3120 loses 80 and 40 and
        // gives 3000 again. Beyond both, 5000 gives 4840.
        if (position >= crank)
            plan -= position == crank ? extra / 2 : extra;
    }
    return plan;
}

} // namespace kestrane
