/// The formulas of the shape catalogue: calculator expressions over a bar's dimensions (A, B, A1,
/// R1, H1 ...; a missing one is 0), optionally led by a shape function:
///
///     BGR(chord,rise)  the radius of an arc       BLG(chord,rise)  its length
///     SUB2(5 values), SUB3(7 values)              the angle that closes a figure
///
/// A formula that cannot be evaluated gives 0.
#pragma once

#include <QString>

namespace kestrane {

struct UcBarGeo;

/// A formula that converts a built-in bar. It sees S values but no D and N, knows only BGR, and is
/// truncated after adding `slack`; one with a trigonometric function is rounded.
int EvaluateLength(const QString& formula, const UcBarGeo& bar, double slack);

/// A formula of a catalogue shape. It sees D and N values but no S, and is rounded.
int EvaluateForWorkBar(const QString& formula, const UcBarGeo& bar);

struct ArcMeasures {
    int radius = 0;
    int length = 0;
};
/// Zeros without a chord or a rise.
ArcMeasures EvaluateArc(double chord, double rise);

} // namespace kestrane
