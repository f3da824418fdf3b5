/// The plug-in's conversation with the user of the host: what the last question left behind.
#pragma once

#include "geometry/point.h"
#include "plugin/cad/ids.h"
#include "records/link_modes.h"

namespace drafter {
class Editor;
}

namespace kestrane {

using drafter::Editor;

/// The questions themselves are in "point_prompts.h", "value_prompts.h" and "selections.h".
struct UserInput {
    explicit UserInput(Editor& host) : editor(host) {}

    Editor& editor;
    /// `EnterAlone` also stands for a pick that hit nothing.
    LinkInputStatus status = LinkInputStatus::Normal;
    /// The place, from 1, of the keyword that ended the last pick or selection; 0 or less without one.
    int keywordIndex = 0;
    /// Where the last entity was picked, or the last outline ended.
    UcPoint pickPoint;
    /// What the user had selected before the main program asked.
    ObjectIds keptSelection;
    /// Set while a selection that offers keywords is open.
    bool selectingWithKeywords = false;

    bool WasCancelled() const { return status == LinkInputStatus::Cancelled; }
};

} // namespace kestrane
