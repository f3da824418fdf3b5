/*
 * Splits a bar with a bundle code into the bars that its rule lists. All pieces take their
 * dimensions from an untouched copy of the bundle, because the bar itself becomes the first piece
 * on the way. The rule then sets the angles, which the pieces' lengths do not carry.
 */
#include "rebar/shape_bundles.h"

#include "geometry/angles.h"
#include "geometry/rounding.h"
#include "rebar/bundle_rules.h"

namespace kestrane {
namespace {

void TakeShape(UcRebar& bar, const BundlePiece& piece, const UcBarGeo& bundle)
{
    bar.shapeCode = piece.shapeCode;
    if (piece.lengths.empty())
        return;
    // Lengths beyond the piece's own belong to other pieces, and would be weighed twice.
    bar.TruncateSegments(static_cast<int>(piece.lengths.size()));
    int position = 0;
    // The position in the text is the piece's dimension and the letter the bundle's: "BA" puts the
    // bundle's B into A and its A into B. A '0' clears the dimension, whereas a bundle length of 0
    // leaves what the bar has.
    for (const char letter : piece.lengths) {
        ++position;
        const int length = letter == '0' ? 0 : bundle.GetSegment(letter - 'A' + 1);
        if (length != 0 || letter == '0')
            bar.SetSegment(position, length);
    }
}

UcRebar MakePartBar(const UcRebar& bundle, int partNumber, const BundlePiece& piece)
{
    UcRebar part = bundle;
    part.SetMark(bundle.mark + u'-' + QString::number(partNumber));
    part.segments.RemoveAll();
    TakeShape(part, piece, bundle);
    return part;
}

/// The slope of a trapezoid of the height B between the sides C and E, in degrees.
double GetTrapezoidSlope(const UcBarGeo& bundle)
{
    const double height = bundle.GetSegment(2);
    const double run = bundle.GetSegment(3) - bundle.GetSegment(5);
    // B = 300, C = 500 and E = 200 give 45 degrees; the second piece then gets 135. Equal sides
    // would divide by zero, so they count as upright.
    return run == 0 ? std::copysign(90, height) : std::atan(height / run) / kDegree;
}

} // namespace

std::vector<UcRebar> SplitBundle(UcRebar& bar)
{
    const BundleRule* rule = FindBundleRule(bar.shapeCode);
    if (!rule)
        return {};
    const UcRebar bundle = bar;
    std::vector<UcRebar> parts;
    for (int i = 1; i < std::ssize(rule->pieces) && rule->pieces[i].shapeCode != kShapeNone; ++i)
        parts.push_back(MakePartBar(bundle, i, rule->pieces[i]));
    TakeShape(bar, rule->pieces.front(), bundle);
    // The other pieces keep the bundle's count, since they were copied from it.
    bar.count *= rule->firstCount;

    if (rule->angles == BundleAngles::First45) {
        bar.SetAngle(1, 45);
    } else if (rule->angles == BundleAngles::Second135) {
        bar.SetAngle(2, 135);
    } else if (rule->angles == BundleAngles::OfTrapezoid) {
        bar.SetAngle(1, RoundToInt(GetTrapezoidSlope(bundle)));
        parts.front().SetAngle(1, RoundToInt(180 - GetTrapezoidSlope(bundle)));
    }
    return parts;
}

} // namespace kestrane
