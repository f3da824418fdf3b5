/// Asking the user for a point or an entity. Each question sets the input status.
#pragma once

#include "plugin/input/user_input.h"

namespace kestrane {

struct PointInput {
    static constexpr int kPoint = static_cast<int>(PointOutcome::Point);

    /// `kPoint`; or the place, from 1, of the keyword typed; or 0 after Enter and Escape.
    int result = 0;
    /// In plan.
    UcPoint point = {};

    bool IsPoint() const { return result == kPoint; }
    /// A point or a keyword.
    explicit operator bool() const { return result != 0; }
};

PointInput GetPoint(UserInput& input, const QString& prompt, const QStringList& keywords = {});
/// With a rubber line.
PointInput GetPointFrom(UserInput& input, const QString& prompt, const UcPoint& base,
                        const QStringList& keywords = {});
/// With a rubber box.
PointInput GetCornerFrom(UserInput& input, const QString& prompt, const UcPoint& base);

/// Holds the command, with object snaps off when asked, until the user acts. True for a click.
bool WaitForPoint(UserInput& input, const QString& prompt, bool snapsOff = false);
/// The same, with a cross on the screen.
bool PromptAtMarker(UserInput& input, const UcPoint& point, const QString& prompt);

/// The first of the kept selection, or else the one that the user picks; picks of other kinds are ignored.
/// Null for none: the input's status and keyword index then say why.
ObjectId PickEntity(UserInput& input, const QString& prompt, KindSpan kinds,
                    const QStringList& keywords = {});

} // namespace kestrane
