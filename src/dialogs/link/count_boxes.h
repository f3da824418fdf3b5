/// The small boxes in which a spacing, a count or an order length is edited as a text.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace kestrane {

struct SpacingInput {
    int diameter = 0;
    int spacing = 0;
    std::optional<int> count{};

    bool operator==(const SpacingInput&) const = default;
};

/// "13@200", or with a count "13@200x4". The answer has a count only when the user typed one.
std::optional<SpacingInput> InputSpacingBox(const SpacingInput& current, QWidget* parent = nullptr);

struct CountInput {
    int first = 0;
    std::optional<int> second{};

    bool operator==(const CountInput&) const = default;
};

/// "3" or "3x2".
std::optional<CountInput> InputCountBox(const CountInput& current, QWidget* parent = nullptr);

/// The order lengths that "Other" takes, millimetres, and how a length outside them is refused.
inline constexpr int kLeastOrderLength = 2000;
inline constexpr int kLongestOrderLength = 16000;
inline const QString kOrderLengthRefusal = QStringLiteral("Be valid input range! (2M~16M)");

/// Asks under `caption` for an order length until one in range is given or the user cancels; `current` is
/// shown first (none: an empty box), and a refused text again.
std::optional<int> AskOrderLength(const QString& caption, std::optional<int> current,
                                  QWidget* parent = nullptr);

} // namespace kestrane
