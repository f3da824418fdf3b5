/// The levels of the top or the bottom face of one span, in millimetres from its start and from the floor.
#pragma once

#include "base/array.h"

namespace kestrane {

class TypedReader;
class UcTypedBuffer;

/// A bar length that is not given.
inline constexpr int kNoStepBar = -1;

struct RbGirderLevelPoint {
    int position = 0;
    /// The horizontal length of a haunch.
    int run = 0;
    /// Of the first and the last point, the level of the face; a bottom face counts from minus the depth.
    int levelChange = 0;
    /// Of the bar that is bent across the step, and of its extension.
    int barLength = kNoStepBar;
    int extension = kNoStepBar;

    bool operator==(const RbGirderLevelPoint&) const = default;
    void Write(UcTypedBuffer& out) const;
    void Read(TypedReader& in);
};

/// By position. The first and the last point are the span's ends, and those between them are steps.
class RbGirderLevelPointArray : public UcArrayTemplate<RbGirderLevelPoint> {
public:
    /// The face behind the step follows it.
    void Insert(const RbGirderLevelPoint& step);
    /// Flat. Without an end, it keeps its length.
    void Reset(std::optional<int> end, int level);
    bool HasSteps() const { return GetCount() > 2; }
};

enum class JunctionStepState : int { None = -2, Computed = -1 };

/// The step of one face from a span to the next.
struct RbGirderJunctionStep {
    JunctionStepState state = JunctionStepState::None;
    int developmentLength = kNoStepBar;
    /// Positive when the next span is higher.
    int levelChange = 0;
    int hookLength = kNoStepBar;
    /// How far a bar may reach into the support.
    int extension = kNoStepBar;

    bool operator==(const RbGirderJunctionStep&) const = default;
    bool Exists() const { return state == JunctionStepState::Computed; }
    void Write(UcTypedBuffer& out) const;
    void Read(TypedReader& in);
};

} // namespace kestrane
