#include "shop/area/sump_pit_shape.h"

#include "geometry/rounding.h"
#include "rebar/shape_codes.h"

namespace kestrane {

namespace {

constexpr int kSegmentModule = 10;

int RoundUp(int length, int module)
{
    return RoundToModule(length, module, RoundDirection::Up);
}

/// The value, unless it exceeds `cap`: then what brings the rest `sum` and the cap down to a module of 10.
int Cap(int value, int sum, int cap)
{
    if (value <= cap)
        return value;
    return RoundToModule(sum + cap, kSegmentModule, RoundDirection::Down) - sum;
}

int RoundToTen(int length)
{
    return RoundToModule(length, kSegmentModule, RoundDirection::Nearest);
}

/// Case 1: several pieces on both sides; the longer side takes up the rounding.
JoinedShape JoinSeveralBoth(const PitJoin& j)
{
    int t = j.x.B;
    int e = j.y.B;
    const int total = RoundUp(t + j.h + j.w + j.h + e, j.m);
    if (j.lenA > j.lenB) {
        const int sum = j.h + j.w + j.h + e;
        t = Cap(total - sum, sum, j.lenA);
    } else {
        const int sum = t + j.h + j.w + j.h;
        e = Cap(total - sum, sum, j.lenB);
    }
    return {u"G5001"_shape, {t, j.h, j.w, j.h, e}};
}

/// Case 2: several pieces on the first side, one bar on the second.
JoinedShape JoinSeveralFirst(const PitJoin& j)
{
    const int v = j.endBent ? j.y.A : 0;
    const int u = j.y.B;
    const int sum = v + j.h + j.w + j.h + u;
    const int E = Cap(RoundUp(j.x.B + sum, j.m) - sum, sum, j.lenA);
    if (v != 0)
        return {u"G5043"_shape, {v, u, j.h, j.w, j.h, E}};
    return {u"G5001"_shape, {u, j.h, j.w, j.h, E}};
}

/// Case 3: one bar on the first side, several pieces on the second.
JoinedShape JoinSeveralSecond(const PitJoin& j)
{
    const int o = j.startBent ? j.x.A : 0;
    const int t = j.x.B;
    const int sum = t + j.h + j.w + j.h + o;
    const int F = Cap(RoundUp(t + j.y.B + j.h + j.w + j.h + o, j.m) - sum, sum, j.lenB);
    if (o != 0)
        return {u"G5043"_shape, {o, t, j.h, j.w, j.h, F}};
    return {u"G5001"_shape, {t, j.h, j.w, j.h, F}, true};
}

/// Case 4: one bar on each side, each kept at its own length.
JoinedShape JoinSingleBars(const PitJoin& j)
{
    const int a = j.x.A;
    const int s = j.startBent ? j.x.B : RoundToTen(j.x.B);
    const int u = j.endBent ? j.y.B : RoundToTen(j.y.B);
    const int v = j.y.A;
    if (j.startBent && j.endBent)
        return {u"G5039"_shape, {a, s, j.h, j.w, j.h, u, v}};
    if (j.startBent)
        return {u"G5043"_shape, {a, s, j.h, j.w, j.h, u}};
    if (j.endBent)
        return {u"G5043"_shape, {v, u, j.h, j.w, j.h, s}};
    return {u"G5001"_shape, {s, j.h, j.w, j.h, u}, true};
}

} // namespace

std::optional<PitCase> GetPitCase(int nA, int sA, int nB, int sB)
{
    const bool severalA = nA >= 2 && sA >= 2;
    const bool singleA = nA == 1 && sA == 1;
    const bool severalB = nB >= 2 && sB >= 2;
    const bool singleB = nB == 1 && sB == 1;
    if (severalA && severalB)
        return PitCase::SeveralBoth;
    if (severalA && singleB)
        return PitCase::SeveralFirst;
    if (singleA && severalB)
        return PitCase::SeveralSecond;
    if (singleA && singleB)
        return PitCase::SingleBars;
    return std::nullopt;
}

JoinedShape GetJoinedPitShape(PitCase pitCase, const PitJoin& j)
{
    switch (pitCase) {
    case PitCase::SeveralBoth:
        return JoinSeveralBoth(j);
    case PitCase::SeveralFirst:
        return JoinSeveralFirst(j);
    case PitCase::SeveralSecond:
        return JoinSeveralSecond(j);
    case PitCase::SingleBars:
        break;
    }
    return JoinSingleBars(j);
}

} // namespace kestrane
