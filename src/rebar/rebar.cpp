/*
 * Maintains a bar's texts and shape code and decides when two bars count as the same. Hidden texts
 * carry a one-character prefix, which the state getters read and the show methods add or remove.
 * List merging looks bars up by `GetSamenessHash` and then confirms with `IsSameBar`, so the two
 * must change together.
 */
#include "rebar/rebar.h"

#include "platform/strings.h"
#include "rebar/bar_context.h"

#include <QHashFunctions>

namespace kestrane {
namespace {

TextState GetTextState(const QString& text)
{
    if (text.isEmpty())
        return TextState::Empty;
    return text.startsWith(kHiddenTextPrefix) ? TextState::Hidden : TextState::Shown;
}

// Hiding twice adds one prefix only. An empty text would become a lone prefix and then count as
// hidden, so `ShowMark` passes none.
void ShowText(QString& text, bool show)
{
    const bool hidden = text.startsWith(kHiddenTextPrefix);
    if (show && hidden)
        text.remove(0, 1);
    else if (!show && !hidden)
        text.prepend(kHiddenTextPrefix);
}

bool IsLShape(int code)
{
    return code == kShapeL || code == u"G1005"_shape;
}

/// How many legs a shape has that is itself again when turned end for end; 0 for any other shape.
int CountReversibleLegs(int code)
{
    const int base = GetBaseShapeOrSelf(code);
    return base == kShapeL ? 2 : base == kShapeTwoLegs || base == kShapeUBar ? 3 : 0;
}

} // namespace

UcRebar::UcRebar(UcBarHead barHead, const UcBarSize& size, int shape, int barCount)
    : head(std::move(barHead)), barSize(size), shapeCode(shape), count(barCount)
{
}

void UcRebar::SetMark(QString text)
{
    mark = text.remove(u';');
}

void UcRebar::SetMemberName(QString text)
{
    text.remove(u';');
    memberName = text.isEmpty() ? u" "_s : text;
}

TextState UcRebar::GetMarkState() const
{
    return GetTextState(mark);
}

TextState UcRebar::GetNameState() const
{
    return GetTextState(memberName);
}

void UcRebar::ShowMark(bool show)
{
    if (!mark.isEmpty() && mark != u"+" && mark != u" ")
        ShowText(mark, show);
}

void UcRebar::ShowMemberName(bool show)
{
    if (memberName != kMemberNamesDiffer)
        ShowText(memberName, show);
}

void UcRebar::SetShapeCode(int code)
{
    // Compares the old code with the new, so it has to run before `shapeCode` is overwritten.
    if ((IsCouplerLegShape(shapeCode) && IsLShape(code)) || (IsLShape(shapeCode) && IsCouplerLegShape(code)))
        ExchangeSegments(1, 2);
    shapeCode = code;
}

void UcRebar::ApplyDefaultGrade(MemberKind memberKind)
{
    if (const BuildingBarRules* building = BarContext::Current().GetBuilding())
        building->AssignSteelGrade(barSize, memberKind, 0);
}

bool UcRebar::IsSameBar(const UcRebar& other, SameBarMode mode) const
{
    if (shapeCode != other.shapeCode)
        return false;
    if (mode != SameBarMode::Geometry && barSize.diameter != other.barSize.diameter)
        return false;
    if (mode == SameBarMode::GradeAndDiameter && barSize.grade != other.barSize.grade)
        return false;
    if (mode == SameBarMode::DiameterAndCoupler && IsShapeFamilyC(shapeCode) &&
        head.GetCouplerType() != other.head.GetCouplerType())
        return false;
    if (SameGeometry(other))
        return true;

    // Only legs are compared here, first against last: 300, 1200 matches 1200, 300, while three
    // legs pair 1 with 3, 2 with 2 and 3 with 1.
    const int legs = CountReversibleLegs(shapeCode);
    for (int n = 1; n <= legs; ++n) {
        if (GetSegment(n) != other.GetSegment(legs + 1 - n))
            return false;
    }
    return legs > 0;
}

bool UcRebar::SameGeometry(const UcRebar& other) const
{
    // Two negative codes need not be equal: the points alone decide.
    if (shapeCode < 0 && other.shapeCode < 0)
        return SamePoints(other);
    return shapeCode == other.shapeCode && segments == other.segments && radii == other.radii &&
           angles == other.angles && GetFormulaLength(shapeCode) == other.GetFormulaLength(shapeCode);
}

bool UcRebar::SamePoints(const UcRebar& other) const
{
    return std::ranges::equal(points, other.points);
}

std::size_t UcRebar::GetSamenessHash() const
{
    // Grade and coupler type are left out because some modes ignore them; hashing either would
    // separate bars that those modes call equal.
    const std::size_t seed = qHashMulti(0, barSize.diameter, shapeCode);
    if (shapeCode < 0)
        return qHashMulti(seed, points.GetCount(), GetPolylineLength());
    if (const int legs = CountReversibleLegs(shapeCode)) {
        const int first = GetSegment(1);
        const int last = GetSegment(legs);
        // Ordering the end legs by size gives both directions one hash: 300, 1200 and 1200, 300
        // both contribute 300, 1200, 0.
        return qHashMulti(seed, std::min(first, last), std::max(first, last), legs == 3 ? GetSegment(2) : 0);
    }
    // Angles are left out, so bars differing only there share a hash and `IsSameBar` tells them
    // apart.
    return qHashRange(radii.begin(), radii.end(), qHashRange(segments.begin(), segments.end(), seed));
}

} // namespace kestrane
