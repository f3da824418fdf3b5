/// A change of level along a girder, as its bars meet it. Millimetres and radians.
#pragma once

#include <QString>

#include <optional>

namespace kestrane {

enum class GirderStepKind : int { InSpan = 1, AtSupport = 2 };

/// How a bar is bent at a step.
struct StepCode {
    /// "TD", "TU", "BD" or "BU": top or bottom bar, step down or up.
    QStringView text;
    /// 1 for a step down, -1 for a step up.
    int sign = 0;
    double angle = 0;
    /// The bar runs into the step's face ("TD", "BU") instead of passing it.
    bool meetsFace = false;
};

struct GirderStep {
    GirderStepKind kind = GirderStepKind::InSpan;
    /// Along the girder's axis.
    double station = 0;
    /// Positive upward.
    double dy = 0;
    /// The horizontal offset of the step's face.
    double dx = 0;
    double leg = 0;
    /// How far a bar is anchored past the step.
    double extension = 0;
    /// In a span, what is left of a leg that did not fit. At a support, its width: the slope's run.
    double overhang = 0;
    /// The distance to the girder's opposite face.
    double reach = 0;

    /// Nothing for a step of no height.
    std::optional<StepCode> GetCode(bool topBar) const;
};

/// Where two neighbouring pieces of a bar lie at different levels.
struct GirderLevelChange {
    /// The end of the first piece.
    double position = 0;
    double height = 0;
    double offset = 0;
    double leg = 0;
    double overlap = 0;
};

} // namespace kestrane
