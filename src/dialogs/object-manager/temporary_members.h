/// Members shown in the drawing while a window needs them there: the picks, scans and support searches of
/// the slab window find girders and columns by the member link of their hatches. Those that the drawing
/// already shows where the member manager drew them are left as they are; the others are drawn as solid
/// hatches of their outlines on the temporary layer, in the colour of their member category, and erased
/// again when the window no longer needs them.
#pragma once

#include "cadlink/read_options.h"
#include "model/object_lists.h"

namespace kestrane {

class UcCadLink;

class TemporaryMembers {
public:
    /// In the host's command context. False when the host refused a step; what it drew is still erased.
    bool Draw(UcCadLink& link, MemberSpan members);
    /// In the host's command context.
    bool Erase(UcCadLink& link);
    /// The hatches drawn, one for each member that needed one; the members keep the handle of what the
    /// manager drew for them, which the floor stores.
    const EntIdList& GetHandles() const { return handles_; }

private:
    EntIdList handles_;
};

} // namespace kestrane
