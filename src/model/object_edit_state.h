/// The one record of what the member manager is editing, which the member and rebar pages read while they
/// are open over it.
#pragma once

#include "model/object_lists.h"

#include <memory>
#include <vector>

namespace kestrane {

enum class EditContext : int {
    Normal = 0,
    /// New members are made from the drawing; pages apply at once.
    Creating = -777,
    /// Rebar objects hold the edited members: member pages are read-only and changes wait for the manager.
    RebarObjects = -999,
};

struct ObjectManagerEditState {
    EditContext mode = EditContext::Normal;
    /// A page changed the edited object since the edit began or was applied.
    bool modified = false;
    /// Set while a drawing must not run.
    bool drawBlocked = false;
    /// Set by the wall member page after a scan.
    bool scanResult = false;
    /// Raised by a page that changed rebar objects during a drawing command.
    bool rebarObjectsChanged = false;

    // Lists that the manager publishes for the session of a command or an edit; null otherwise.

    /// The rebar objects being edited.
    RbObjectList* editedRbObjects = nullptr;
    /// The members being edited; applying a member page applies to each.
    MemberList* editedMembers = nullptr;
    /// The members the command works on: all listed ones or the selection.
    MemberList* currentMembers = nullptr;
    /// For walls and girders, the members that carry them.
    MemberList* supportMembers = nullptr;
    /// The selected members during the rebar command.
    MemberList* selectedMembers = nullptr;
    /// Every member the manager lists.
    MemberList* listedMembers = nullptr;
    /// Where the rebar command appends the objects it makes.
    RbObjectList* outputRbObjects = nullptr;

    void Reset() { *this = {}; }
};

ObjectManagerEditState& GetEditState();

/// Marks the current edit as changed.
void NotifyOptionChanged();

/// The rebar objects of type `T` that the manager edits, merged into one buffer: a copy of one, or the buffer
/// of several; null when it edits none of the type.
template <class T>
std::unique_ptr<T> MergeEditedRbObjects()
{
    const RbObjectList* edited = GetEditState().editedRbObjects;
    if (!edited)
        return nullptr;
    std::vector<const T*> objects;
    for (const RbObject* object : *edited)
        if (const auto* typed = dynamic_cast<const T*>(object))
            objects.push_back(typed);
    if (objects.empty())
        return nullptr;
    auto buffer = std::make_unique<T>(*objects.front());
    if (objects.size() > 1)
        for (std::size_t i = 0; i < objects.size(); ++i)
            objects[i]->CopyToEditBuffer(*buffer, i == 0);
    return buffer;
}

/// A page's working copy applied to the rebar objects being edited, when there are any; the edit then
/// counts as unchanged.
void ApplyToEditedRbObjects(const RbObject& buffer);

} // namespace kestrane
