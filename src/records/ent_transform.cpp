/*
 * Mirrors and rotates single records by moving their points first and then correcting what the
 * points alone do not carry, such as bulges, arc direction and text justification. Justifications
 * are handled as nine points on a keypad grid, which can be turned and mirrored like any geometry.
 */
#include "records/ent_transform.h"

#include "geometry/angles.h"
#include "records/ent_forms.h"

namespace kestrane {
namespace {

constexpr int kKeypadKeys = 9;
constexpr int kKeypadColumns = 3;
constexpr double kKeypadPitch = 100;
// Grid points lie at least 100 apart, so 1 absorbs rounding without mixing up two keys.
constexpr double kKeypadTolerance = 1;

// Key 5 is the origin. Unrotated, key 1 is (-100, -100) and key 6 is (100, 0).
UcPoint KeypadPoint(int key, double rotation)
{
    const UcPoint upright((key - 1) % kKeypadColumns - 1, (key - 1) / kKeypadColumns - 1);
    return RotatePoint(upright * kKeypadPitch, {}, rotation);
}

double BaseLineAngle(double rotation)
{
    return GetAngle(KeypadPoint(1, rotation), KeypadPoint(kKeypadColumns, rotation));
}

double ReadableRotation(double rotation)
{
    const double angle = BaseLineAngle(rotation);
    const double readable = IsAngleReadReversed(angle) ? BaseLineAngle(rotation + kPi) : angle;
    // Half a turn from upside down may fall a rounding error short of a whole turn.
    return kTwoPi - readable < kSamePointTolerance ? 0 : readable;
}

// At rotation 0, a vertical axis takes key 1 to (100, -100), which is key 3, and a horizontal one
// takes it to key 7. A slanted axis may hit no key, and the justification then stays.
int MirrorJustification(int justification, double rotation, const UcVector& mirrorDirection)
{
    if (justification < 1 || justification > kKeypadKeys)
        return justification;
    const UcPoint mirrored = MirrorPoint(KeypadPoint(justification, rotation), {}, mirrorDirection);
    for (int key = 1; key <= kKeypadKeys; ++key) {
        if (IsSamePoint(KeypadPoint(key, rotation), mirrored, kKeypadTolerance))
            return key;
    }
    return justification;
}

std::optional<TextInfo> ReadTextRecord(const UcEnt& ent)
{
    return ent.kind == EntKind::Text ? ReadText(ent) : std::nullopt;
}

} // namespace

void MirrorEnt(UcEnt& ent, const UcPoint& a, const UcPoint& b)
{
    // Mirroring takes the points into the plane, and with them the bulge of an arc as the drawing gives it.
    const std::optional<double> bulge =
        ent.kind == EntKind::Arc && IsBulgeArc(ent) ? std::optional(ent.points[0].z) : std::nullopt;
    MirrorPointList(ent.points, a, b);
    if (bulge) {
        // Mirroring reverses the turning direction, so the bulge changes its sign.
        ent.points[0].z = -*bulge;
    } else if (ent.kind == EntKind::Arc && ReadArc(ent)) {
        ent.points.Swap(1, 2);
    } else if (ent.kind == EntKind::LwPolyline || ent.kind == EntKind::Hatch) {
        for (double& bulge : ent.numbers)
            bulge = 0 - bulge; // Not -bulge: a straight segment must not be written as "-0".
    } else if (std::optional<TextInfo> text = ReadTextRecord(ent)) {
        // The readable rotation comes first, because the justification is found on the grid turned
        // by it.
        text->rotation = ReadableRotation(text->rotation);
        text->justification = MirrorJustification(text->justification, text->rotation, b - a);
        SetText(ent, *text);
    }
}

void RotateEnt(UcEnt& ent, const UcPoint& center, const UcPoint& reference, double angle)
{
    // With the reference straight above the centre, an angle of 0 becomes a quarter turn. Equal
    // points give no direction, so the angle stands alone.
    if (!IsSamePoint(center, reference))
        angle += GetAngle(center, reference);
    RotatePointList(ent.points, center, angle);
    if (ent.kind == EntKind::Insert) {
        SetInsertRotation(ent, angle);
    } else if (std::optional<TextInfo> text = ReadTextRecord(ent)) {
        text->rotation += angle;
        SetText(ent, *text);
    }
}

} // namespace kestrane
