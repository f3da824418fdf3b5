/// Object snaps and the host's other input settings, changed for the time of a question.
#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace drafter {
class Editor;
}

namespace kestrane {

inline constexpr int kSnapEndpoint = 1;
inline constexpr int kSnapIntersection = 32;
inline constexpr int kSnapNearest = 512;
inline constexpr int kSnapCorners = kSnapEndpoint | kSnapIntersection;

enum class SnapChange {
    Remove = -1,
    Replace = 0,
    Add = 1, ///< Adding, or replacing by, no modes at all suspends the snaps.
    Suspend,
};

/// Puts back what was changed through it.
class SnapModeGuard {
public:
    explicit SnapModeGuard(drafter::Editor& editor) : editor_(editor) {}
    /// Adds these snaps.
    SnapModeGuard(drafter::Editor& editor, int modes);
    ~SnapModeGuard();
    SnapModeGuard(const SnapModeGuard&) = delete;
    SnapModeGuard& operator=(const SnapModeGuard&) = delete;

    void SetOsnapMode(SnapChange change, int modes = 0);
    /// Any integer variable of the host.
    void Set(const QString& variable, int value);

private:
    drafter::Editor& editor_;
    std::vector<std::pair<QString, int>> saved_;
};

/// While it lives, a pick takes single entities; afterwards it takes whole groups.
class UngroupedPicking {
public:
    explicit UngroupedPicking(drafter::Editor& editor);
    ~UngroupedPicking();
    UngroupedPicking(const UngroupedPicking&) = delete;
    UngroupedPicking& operator=(const UngroupedPicking&) = delete;

private:
    drafter::Editor& editor_;
};

} // namespace kestrane
