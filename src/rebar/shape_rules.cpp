/*
 * Replaces a shape code by a related one when the bar's dimensions meet that shape's condition. A
 * table pairs a code with a test, a new code and sometimes an adjustment; the tests only read the
 * bar, while an adjustment changes its dimensions to suit the new code. ApplyCodeRules takes the
 * first fitting entry, falls back on a numeric shift for a run of coupler shapes, and orders the
 * legs of one shape at the end. AcceptsDimensions stands apart: it judges dimensions and changes
 * nothing.
 */
#include "rebar/shape_rules.h"

#include "geometry/angles.h"
#include "rebar/rebar.h"

namespace kestrane {
namespace {

using Bar = const UcBarGeo&;

// clang-format off
bool Always(Bar) { return true; }
// Segment 1 is the length along the arc. A radius of 1000 has a half circle of about 3141.6, so
// 3142 is over and 3141 is under.
bool OverHalfCircle(Bar bar) { return bar.GetSegment(1) > bar.GetRValue(1) * kPi; }
bool UnderHalfCircle(Bar bar) { return bar.GetSegment(1) < bar.GetRValue(1) * kPi; }
bool Square(Bar bar) { return bar.GetAngle(1) == 90; }
bool SecondSquare(Bar bar) { return bar.GetAngle(2) == 90; }
bool Acute(Bar bar) { return bar.GetAngle(1) < 90; }
bool Obtuse(Bar bar) { return bar.GetAngle(1) > 90; }
bool BothAcute(Bar bar) { return Acute(bar) && bar.GetAngle(2) < 90; }
bool AnglesEqual(Bar bar) { return bar.GetAngle(1) == bar.GetAngle(2); }
// Angles 60, 60, 120, 120 are paired; 60, 120, 120, 60 are mirrored.
bool AnglesPaired(Bar bar) { return AnglesEqual(bar) && bar.GetAngle(3) == bar.GetAngle(4); }
bool AnglesMirrored(Bar bar) { return bar.GetAngle(1) == bar.GetAngle(4) && bar.GetAngle(2) == bar.GetAngle(3); }
// The sum is a template argument so that each instance keeps the plain signature that
// CodeRule::holds points to.
template <int sum> bool AnglesSumTo(Bar bar) { return bar.GetAngle(1) + bar.GetAngle(2) == sum; }
template <int n, int m> bool LegsEqual(Bar bar) { return bar.GetSegment(n) == bar.GetSegment(m); }
bool Rectangular(Bar bar) { return LegsEqual<2, 4>(bar) && LegsEqual<3, 5>(bar); }
bool EqualSidesAt135(Bar bar) { return LegsEqual<3, 5>(bar) && bar.GetAngle(1) == 135; }

// Angles 60 and 120 leave 120 as the first angle; the second is not cleared.
void KeepSecondAngle(UcBarGeo& bar) { bar.SetAngle(1, bar.GetAngle(2)); }
// Legs A, C, E of 300, 300, 500 become 500, 300, 300, so the equal pair is C and E, as in the
// other H1004 rule.
void ExchangeAAndE(UcBarGeo& bar) { bar.ExchangeSegments(1, 5); }
// clang-format on

struct CodeRule {
    int code;
    bool (*holds)(Bar);
    int newCode;
    // Null when the new code takes the dimensions as they are.
    void (*adjust)(UcBarGeo&) = nullptr;
};

/// The first rule that holds applies, and its result is not tested again.
// clang-format off
constexpr CodeRule kCodeRules[] = {
    {u"A1001"_shape, OverHalfCircle, u"A1002"_shape},
    {u"A1002"_shape, UnderHalfCircle, u"A1001"_shape},
    {u"G5007"_shape, AnglesMirrored, u"G5107"_shape},
    {u"G5007"_shape, AnglesPaired, u"G5104"_shape},
    {u"G6108"_shape, AnglesMirrored, u"G6008"_shape},
    {u"G9002"_shape, AnglesMirrored, u"G9102"_shape},
    {u"G5146"_shape, AnglesEqual, u"G5046"_shape},
    {u"G1006"_shape, Square, u"G1005"_shape},
    {u"G1008"_shape, Square, u"G1009"_shape},
    {u"G1006"_shape, Acute, u"G1007"_shape},
    {u"G1007"_shape, Obtuse, u"G1006"_shape},
    {u"G2005"_shape, Acute, u"G2004"_shape},
    {u"G2008"_shape, BothAcute, u"G2003"_shape},
    {u"G2011"_shape, LegsEqual<1, 3>, u"G2111"_shape},
    {u"G2014"_shape, AnglesSumTo<180>, u"G2013"_shape},
    {u"G3002"_shape, Acute, u"G3004"_shape},
    {u"G3103"_shape, AnglesEqual, u"G3003"_shape},
    {u"G3004"_shape, Obtuse, u"G3002"_shape},
    {u"G3007"_shape, AnglesEqual, u"G3006"_shape},
    {u"G3009"_shape, AnglesSumTo<270>, u"G3008"_shape, KeepSecondAngle},
    {u"G4006"_shape, AnglesEqual, u"G4004"_shape},
    {u"G4032"_shape, AnglesSumTo<270>, u"G4031"_shape},
    {u"G4143"_shape, SecondSquare, u"G4043"_shape},
    {u"G5107"_shape, AnglesEqual, u"G5004"_shape},
    {u"G5046"_shape, EqualSidesAt135, u"G5057"_shape},
    {u"G6006"_shape, Square, u"G6001"_shape},
    {u"G6043"_shape, AnglesSumTo<180>, u"G6042"_shape, KeepSecondAngle},
    {u"G6008"_shape, AnglesSumTo<180>, u"G6007"_shape, KeepSecondAngle},
    {u"G9201"_shape, AnglesEqual, u"G9001"_shape},
    {u"G9102"_shape, AnglesSumTo<270>, u"G9001"_shape, KeepSecondAngle},
    {u"C2105"_shape, Square, u"C2005"_shape},
    {u"C2106"_shape, Square, u"C2006"_shape},
    {u"C2116"_shape, Square, u"C2016"_shape},
    {u"H1004"_shape, LegsEqual<1, 3>, u"H1005"_shape, ExchangeAAndE},
    {u"H1004"_shape, LegsEqual<3, 5>, u"H1005"_shape},
    {u"H1007"_shape, LegsEqual<3, 5>, u"H1001"_shape},
    {u"H1107"_shape, LegsEqual<3, 5>, u"H1101"_shape},
    {u"H1008"_shape, LegsEqual<3, 5>, u"H1002"_shape},
    {u"H1108"_shape, LegsEqual<3, 5>, u"H1102"_shape},
    {u"H1009"_shape, LegsEqual<3, 5>, u"H1003"_shape},
    {u"H1109"_shape, Always, u"H1103"_shape},
    {u"H1006"_shape, Rectangular, u"H1101"_shape},
    {u"H1201"_shape, Rectangular, u"H1101"_shape},
    {u"H1202"_shape, Rectangular, u"H1102"_shape},
    {u"H1203"_shape, Rectangular, u"H1103"_shape},
};
// clang-format on

/// C2017 to C2025 have an obtuse leg; their acute forms follow in the same order.
constexpr int kFirstObtuseCoupler = u"C2017"_shape;
// Also the distance between the two forms: C2017 becomes C2026 and C2025 becomes C2034. Both runs
// must stay without gaps and in the same order.
constexpr int kObtuseCouplers = 9;

} // namespace

bool AcceptsDimensions(int code, const UcBarGeo& bar)
{
    switch (code) {
    case u"G6102"_shape:
    case u"G6202"_shape:
        // Refused when legs 2 and 4 are equal.
        return !LegsEqual<2, 4>(bar);
    case u"B0037"_shape:
    case u"B0039"_shape:
    case u"B0041"_shape:
    case u"B0043"_shape:
        // Equal lengths are refused too: 300 against 300 fails, 299 against 300 passes.
        return bar.GetSegment(5) < bar.GetSegment(3);
    default:
        return true;
    }
}

void ApplyCodeRules(int code, UcRebar& bar)
{
    // The bar takes `code` even if no rule holds, and the rules test this argument, not the code
    // that the bar had before.
    bar.shapeCode = code;
    // The table's order decides when several tests hold. A G5007 bar with four angles of 135 is
    // both mirrored and paired; it becomes G5107 by the earlier entry, and the G5107 rule for
    // equal angles does not follow in the same call.
    const auto rule =
        std::ranges::find_if(kCodeRules, [&](const CodeRule& r) { return r.code == code && r.holds(bar); });
    if (rule != std::end(kCodeRules)) {
        bar.shapeCode = rule->newCode;
        if (rule->adjust)
            rule->adjust(bar);
    } else if (code >= kFirstObtuseCoupler && code < kFirstObtuseCoupler + kObtuseCouplers && Acute(bar)) {
        // An angle of exactly 90 keeps the obtuse code.
        bar.shapeCode += kObtuseCouplers;
    }
    // This tests the resulting code, so it also covers a bar that has just become G1007: a G1006
    // bar with an angle of 60 and legs of 500 and 300 ends as G1007 with 300 and 500.
    if (bar.shapeCode == u"G1007"_shape && bar.GetSegment(2) < bar.GetSegment(1))
        bar.ExchangeSegments(1, 2);
}

} // namespace kestrane
