/// The controls with which the main-bar and side-bar tabs edit how a bar ends at one end of the girder: the
/// kind of end, its anchorage length or clearance, and the hook length with its check for a user value.
/// Lengths are millimetres.
#pragma once

#include "members/girder/end_anchorage.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace kestrane {

class GirderBarEndEditor {
public:
    /// The default length that an end takes when its kind changes.
    using DefaultLength = std::function<int(GirderEndMode kind)>;

    /// Its controls are named `prefix` and "Kind", "Length", "Hook", "UserHook".
    explicit GirderBarEndEditor(const QString& prefix);

    /// `standardHook` is the standard hook of the bar at this end. A negative stored hook follows it. With
    /// `enabled` false, for a girder without such bars, everything is disabled.
    void Load(RbGirderEndAnchorage& end, int standardHook, bool multiEdit, bool enabled);
    /// Lengths first, then a kind that changed, which resets the length to its default.
    void Apply(RbGirderEndAnchorage& end, bool multiEdit, const DefaultLength& defaultLength) const;

    /// The kind chosen, or nothing.
    std::optional<int> GetChosenKind() const;

    QComboBox* kind;
    QLineEdit* length;
    QLineEdit* hook;
    QCheckBox* userHook;
};

/// The text of a hook length: nothing for a straight end. A negative stored hook first takes minus the
/// standard, so that it follows the settings.
QString GetHookLengthText(RbGirderEndAnchorage& end, int standardHook);
/// The anchorage length, or the clearance of a hook held at a clearance; "Auto" for the 0 that an edit of
/// several girders leaves to each.
QString GetEndLengthText(const RbGirderEndAnchorage& end, bool multiEdit);

} // namespace kestrane
