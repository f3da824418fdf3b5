// The shape that a bar takes when its ends get hooks or couplers.
#include "geometry/angles.h"
#include "geometry/rounding.h"
#include "rebar/bar_context.h"
#include "rebar/rebar.h"
#include "rebar/shape_catalogue.h"

namespace kestrane {
namespace {

constexpr int kHookKinds = 6;

/// The hooked shape by the kinds at the start (row) and at the end (column); 0 where there is
/// none. A negative code is that shape turned end for end.
using HookedForms = int[kHookKinds][kHookKinds];

// clang-format off
constexpr HookedForms kStraightForms = {
    {    0, -1103, -1101, -1102, -1104, -1105},
    { 1103,  1114, -1108, -1112,  1115,     0},
    { 1101,  1108,  1106,  1107,  1109,  1110},
    { 1102,  1112, -1107,  1111,  1113,     0},
    { 1104, -1115, -1109, -1113,  1116,     0},
    { 1105,     0, -1110,     0,     0,     0},
};
constexpr HookedForms kLForms = {
    {    0, -1203, -1201, -1202, -1204, -1205},
    { 1203,  1211,  1208,  1210,  1214,     0},
    { 1201, -1208,  1206, -1207,  1212, -1216},
    { 1202, -1210,  1207,  1209,  1213,     0},
    { 1204, -1214, -1212, -1213,  1215,     0},
    { 1205,     0,  1216,     0,     0,     0},
};
constexpr HookedForms kAngledLForms = {
    {    0, -1119, -1117, -1118, -1126,     0},
    { 1119,  1125, -1122, -1124, -1129,     0},
    { 1117,  1122,  1120,  1121, -1127,     0},
    { 1118,  1124, -1121,  1123, -1128,     0},
    { 1126,  1129,  1127,  1128,  1130,     0},
    {    0,     0,     0,     0,     0,     0},
};
constexpr HookedForms kCrankForms = {
    {    0, -1303, -1301, -1302, -1304, -1305},
    { 1303,  1313, -1308, -1312, -1315,     0},
    { 1301,  1308,  1306,  1307,  1309,  1310},
    { 1302,  1312, -1307,  1311, -1314,     0},
    { 1304,  1315, -1309,  1314,  1316,     0},
    { 1305,     0, -1310,     0,     0,     0},
};
constexpr HookedForms kZForms = {
    {    0, -1119, -1117, -1118,     0, -1120},
    { 1119,  1126, -1123, -1125,     0,     0},
    { 1117,  1123,  1121,  1122,     0, -1127},
    { 1118,  1125, -1122,  1124,     0,     0},
    {    0,     0,     0,     0,     0,     0},
    { 1120,     0,  1127,     0,     0,     0},
};
// clang-format on

/// The codes of `kZForms` are those of `kAngledLForms` too, so their three legs are converted apart.
constexpr int kThreeLegVariant = 1;

// Kinds outside the tables, which a stored digit can be, and shapes without a table give
// `kShapeNone`. With no hook at either end the tables give 0, so the shape stays.
int FindHookedForm(int shapeCode, int startHook, int endHook)
{
    if (startHook < 0 || startHook >= kHookKinds || endHook < 0 || endHook >= kHookKinds)
        return kShapeNone;
    switch (shapeCode) {
    case kShapeStraight:
        return kStraightForms[startHook][endHook];
    case kShapeL:
        return kLForms[startHook][endHook];
    case kShapeAngledL:
        return kAngledLForms[startHook][endHook];
    case kShapeAngledZ:
    case kShapeCrank:
        return kCrankForms[startHook][endHook];
    case kShapeZ:
        return kZForms[startHook][endHook];
    default:
        return kShapeNone;
    }
}

// Reads the shape code from before the hooks. Two-legged shapes exchange their legs unless
// `keepOrder` is set; the others exchange the outer legs regardless of it, keep the middle one,
// and apart from `kShapeZ` swap their angles as well.
void TurnEndForEnd(UcRebar& bar, bool keepOrder)
{
    if (bar.shapeCode == kShapeL || bar.shapeCode == kShapeAngledL) {
        if (!keepOrder)
            bar.ExchangeSegments(1, 2);
        return;
    }
    bar.ExchangeSegments(1, 3);
    if (bar.shapeCode != kShapeZ)
        UcBarGeo::SwapValues(bar.angles, 0, 1);
}

/// A crank is given by its offset, its hooked forms by their angles.
void SetCrankAngles(UcRebar& bar)
{
    const double offset = bar.GetHValue(1);
    const double inclinedLeg = bar.GetSegment(2);
    // Keeps the division from a zero leg and the arccosine within its range; the angles then stay
    // as they are.
    if (inclinedLeg == 0 || std::abs(offset) > std::abs(inclinedLeg))
        return;
    // An offset of 300 on an inclined leg of 600 gives 60 + 90 = 150 degrees, and no offset gives
    // 180, a straight line.
    const int angle = RoundToInt(std::acos(offset / inclinedLeg) / kDegree + 90);
    bar.SetAngle(1, angle);
    bar.SetAngle(2, angle);
}

} // namespace

void UcRebar::ApplyHooks(int startHook, int endHook, bool fromStored, bool keepOrder)
{
    const auto stored = [](int digit) { return digit == kNoHookDigit ? 0 : digit; };
    // The tens digit of `hookCode` is the start and the units digit the end, so 12 reads as 1 and
    // 2. A hook passed by the caller goes before the stored one.
    if (fromStored && startHook == 0)
        startHook = stored(hookCode / 10);
    if (fromStored && endHook == 0)
        endHook = stored(hookCode % 10);

    int variant = 0;
    if (const int form = FindHookedForm(shapeCode, startHook, endHook)) {
        // A straight bar has no legs to exchange, so its direction is told by mirroring. Hooks 0
        // and 1 find -1103, which becomes code 1103, mirrored; hooks 1 and 0 find 1103, not
        // mirrored.
        if (shapeCode == kShapeStraight)
            SetMirrored(form < 0);
        else if (form < 0)
            TurnEndForEnd(*this, keepOrder);
        if (shapeCode == kShapeCrank)
            SetCrankAngles(*this);
        if (shapeCode == kShapeZ)
            variant = kThreeLegVariant;
        // The code is replaced last, since the steps above still test the shape without hooks.
        shapeCode = std::abs(form);
    }
    // Runs even when no hooked form was found, so the bar is fitted to the catalogue in either
    // case.
    GetShapeCatalogue().FitShapeToBar(*this, variant, LegOrder::BuiltIn);
}

void UcRebar::ApplyStoredHooks(bool keepOrder)
{
    // Zeros for both hooks let the stored digits fill them in.
    ApplyHooks(0, 0, true, keepOrder);
}

} // namespace kestrane
