/// The sizes and helpers with which tags draw the shapes of their bars beside the text.
#pragma once

#include "rebar/rebar.h"

namespace kestrane {

class QoEntMake;

/// The drawing scale of tag shapes against the maker's.
inline constexpr double kTagShapeScaleFactor = 0.7;

/// Shape sizes from the environment's ratios, for a maker of `scale`.
struct TagShapeSettings {
    double textValue = 0;
    double size = 0;
    int count = 0;

    static TagShapeSettings FromEnvironment();
    /// The drawing height of a shape picture.
    double GetPictureSize(double scale) const;
    /// How far consecutive shapes stand apart along the text.
    double GetStep(double scale) const { return textValue * scale * kTagShapeScaleFactor * 0.5; }
};

/// Whether the bar's shape is straight: at most one geometry value.
bool IsStraightBar(const UcRebar& bar);

} // namespace kestrane
