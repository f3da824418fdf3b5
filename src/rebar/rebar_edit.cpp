// Editing several bars at once through one edit record, in which what differs carries a marker.
#include "geometry/angles.h"
#include "geometry/plane.h"
#include "platform/strings.h"
#include "rebar/rebar.h"

namespace kestrane {
namespace {

// The marker survives later merges: the next bar's value either differs from it, which sets it
// again, or is that marker itself.
void MarkIfDifferent(int& value, int other, int marker = kBarValueDiffers)
{
    if (value != other)
        value = marker;
}

void TakeUnlessMarked(int& value, int edited, int marker = kBarValueDiffers)
{
    if (edited != marker)
        value = edited;
}

// A free-form record, which has a negative shape code, is compared by its points as a whole; if
// they differ, its geometry is dropped and segment 1 carries the marker. Different shape codes
// drop the values too. Values are compared position by position only under the same code.
void MergeGeometry(UcRebar& record, const UcRebar& other)
{
    if (record.shapeCode < 0 && !record.SamePoints(other)) {
        record.Clear();
        record.SetSegment(1, kBarValueDiffers);
    } else if (record.shapeCode != other.shapeCode) {
        record.shapeCode = kShapeNone;
        record.Clear();
    } else {
        using enum DimensionKind;
        for (const DimensionKind kind : {Length, Angle, Radius, H, N}) {
            int position = 0;
            for (int& value : record.GetValues(kind))
                MarkIfDifferent(value, UcBarGeo::GetValue(other.GetValues(kind), ++position));
        }
    }
}

// The multiplier is compared as `GetMultiplier` gives it, but the marker goes into
// `multiplierCode`, where `ApplyHead` looks for it. The head text has no marker: the record keeps
// that of the bar merged last.
void MergeHead(UcRebar& record, const UcBarHead& other)
{
    UcBarHead& head = record.head;
    if (head.GetUBarState() != other.GetUBarState()) {
        head.SetUBarState(UBarState::Differs);
        record.mirrorCode = kBarValueDiffers;
    }
    if (head.GetCouplerType() != other.GetCouplerType())
        head.SetCouplerType(CouplerType::Differs);
    if (head.GetMultiplier() != other.GetMultiplier())
        head.multiplierCode = kBarValueDiffers;
    head.headText = other.headText;
}

// A positive spacing is a distance and a negative one a count, as in `SetCountFromSpacing`, so the
// markers tell the cases apart. 200 with 150 gives `kPositiveSpacingsDiffer`, -4 with -6 gives
// `kBarValueDiffers`, and 200 with -4 gives `kSpacingSignsDiffer`, which then stays through
// further merges.
int MergeSpacings(int merged, int other)
{
    if (merged == other)
        return merged;
    if (merged == kSpacingSignsDiffer || (merged <=> 0) != (other <=> 0))
        return kSpacingSignsDiffer;
    return merged < 0 ? kBarValueDiffers : kPositiveSpacingsDiffer;
}

/// What leads the marker of two texts that differ.
QString GetMarkerPrefix(const QString& merged, TextState mergedState, TextState otherState)
{
    // Once visibility has differed, its prefix stays, even if the next bar has the same state as
    // the record.
    if (merged.startsWith(kVisibilityDiffersPrefix) || mergedState != otherState)
        return QChar(kVisibilityDiffersPrefix);
    return mergedState == TextState::Hidden ? QChar(kHiddenTextPrefix) : QString();
}

bool IsMarker(QStringView text, QStringView marker)
{
    const bool prefixed = text.startsWith(kHiddenTextPrefix) || text.startsWith(kVisibilityDiffersPrefix);
    return text.mid(prefixed ? 1 : 0) == marker;
}

bool IsCouplerShape(int code)
{
    return IsShapeFamilyC(code) || (code >= 1000 && code <= 1999);
}

// Has to run after the bar has taken over the edited shape code, since that new code decides
// whether a coupler type is accepted.
void ApplyHead(UcRebar& bar, const UcBarHead& edit)
{
    if (edit.GetUBarState() != UBarState::Differs)
        bar.head.SetUBarState(edit.GetUBarState());
    if (IsCouplerShape(bar.shapeCode) && edit.GetCouplerType() != CouplerType::Differs)
        bar.head.SetCouplerType(edit.GetCouplerType());
    if (edit.multiplierCode != kBarValueDiffers)
        bar.SetMultiplier(edit.GetMultiplier());
}

/// Gives the legs of a free-form bar the edited lengths, keeping their directions.
void StretchLegs(PointList& points, const UcBarGeo& edit)
{
    // Leg 1 runs from point 0 to point 1. The first length that is not positive ends the loop, and
    // the legs from there on keep their lengths.
    for (int i = 1; i < points.GetCount() && edit.GetSegment(i) > 0; ++i) {
        const UcPoint& from = points[i - 1];
        const UcPoint shift = GetPolarPoint(from, GetAngle(from, points[i]), edit.GetSegment(i)) - points[i];
        // The later points move along, so the legs between them keep length and direction. With
        // (0,0), (100,0), (100,50) and 150 for leg 1, the shift is (50,0) and the points become
        // (0,0), (150,0), (150,50).
        for (int later = i; later < points.GetCount(); ++later)
            points[later] += shift;
    }
}

void ApplyValues(UcBarGeo::Values& values, const UcBarGeo::Values& edited)
{
    if (edited.IsEmpty())
        return;
    UcBarGeo::TruncateValues(values, edited.GetCount());
    for (int i = 0; i < edited.GetCount(); ++i) {
        if (edited[i] != kBarValueDiffers)
            values.SetAtGrow(i + 1, edited[i]);
    }
}

} // namespace

void UcRebar::MergeForEdit(const UcRebar& other, bool copyAll)
{
    if (copyAll) {
        *this = other;
        return;
    }
    MergeGeometry(*this, other);
    MarkIfDifferent(barSize.grade, other.barSize.grade);
    MarkIfDifferent(barSize.diameter, other.barSize.diameter);
    MergeHead(*this, other.head);
    MarkIfDifferent(count, other.count, kBarCountDiffers);
    spacing = MergeSpacings(spacing, other.spacing);
    if (mark != other.mark)
        mark = GetMarkerPrefix(mark, GetMarkState(), other.GetMarkState());
    if (memberName != other.memberName)
        memberName =
            GetMarkerPrefix(memberName, GetNameState(), other.GetNameState()).append(kMemberNamesDiffer);
}

void UcRebar::ApplyEdit(const UcRebar& edit)
{
    TakeUnlessMarked(barSize.grade, edit.barSize.grade);
    TakeUnlessMarked(barSize.diameter, edit.barSize.diameter);
    TakeUnlessMarked(shapeCode, edit.shapeCode, kShapeNone);
    TakeUnlessMarked(count, edit.count, kBarCountDiffers);
    if (edit.spacing != 0)
        TakeUnlessMarked(spacing, edit.spacing);
    if (!IsMarker(edit.mark, u""))
        mark = edit.mark;
    if (!IsMarker(edit.memberName, kMemberNamesDiffer)) {
        const QString& name = edit.memberName;
        memberName =
            QStringView(std::ranges::find_if_not(name, [](QChar c) { return c.isSpace(); }), name.end())
                .toString();
    }
    TakeUnlessMarked(mirrorCode, edit.mirrorCode);
    ApplyHead(*this, edit.head);

    // A free-form bar keeps its own points and gets just new leg lengths, so the value arrays are
    // not applied.
    if (edit.shapeCode < 0) {
        StretchLegs(points, edit);
        return;
    }
    for (const auto values : kValueArrays)
        ApplyValues(this->*values, edit.*values);
}

} // namespace kestrane
