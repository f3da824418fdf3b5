/// The small boxes in which a spacing or a count is edited as a text.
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

} // namespace kestrane
