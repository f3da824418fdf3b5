/// What the girder step dialog asks for: where a level step of a span's top face stands (PL, from the start
/// of its clear span), how high it is, which side moves, where the bottom face steps, and the lengths of the
/// bars bent through it. Lengths are millimetres. All but PL are kept per building as the next defaults.
#pragma once

#include "members/girder/girder_levels.h"

#include <QString>

namespace kestrane {

/// The settings file of the values, in the building's cfg folder, and its header.
inline constexpr QStringView kGirderStepSettings = u"RbGirderStep";
inline constexpr QStringView kGirderStepHeader = u"RB_GIRDER_STEP";
/// A bar length not given.
inline constexpr int kStepLengthUnset = -1;
/// The side picked when the girder after the step moves.
inline constexpr int kStepRight = 1;
inline constexpr int kStepLeft = -1;
/// Without a haunch, the bottom face steps straight down.
inline constexpr int kStraightStepAngle = 90;

/// The field that keeps a step from being added.
enum class StepFault { None, Height, Position, Offset };

struct GirderStepValues {
    int position = 0;
    int height = -300;
    int side = kStepRight;
    int offset = 1000;
    int angle = kStraightStepAngle;
    /// The bar lengths come from the standard settings.
    bool system = true;
    int topLength = kStepLengthUnset;
    int bottomLength = kStepLengthUnset;
    int topExtension = kStepLengthUnset;
    int bottomExtension = kStepLengthUnset;

    /// The defaults when the file is missing, unreadable or of another kind. PL always starts at 0.
    static GirderStepValues Load(const QString& path);
    bool Save(const QString& path) const;

    bool HasHaunch() const { return angle == kHaunchAngle; }
    /// From the top step to the bottom one: the offset, and the height again along a haunch.
    int GetExtent() const;
    /// 1 when the girder's far side ends up higher or the near side lower, else -1: the sign of the height
    /// (a height of 0 counts as negative) times the side.
    int GetDirection() const;
    /// A step of the girder core, in the span.
    RbGirderStepInput ToRequest(int span) const;
    /// The four lengths from the development lengths of the span's main bar, the top bar's own for EL1.
    void TakeStandardLengths(const RbGirderSpan& span, int fck);
    /// What the girder core would compute for the step, for showing while the settings give the lengths.
    RbGirderStepInput ComputeLengths(const RbGirderSpanList& spans, int span, int fck) const;
    /// The first field at fault for a span of that clear length.
    StepFault Check(int clearLength) const;
};

} // namespace kestrane
