/// The read-only system variables, which describe the view, the drawing and the host.
#pragma once

namespace drafter {

class Editor;

void AddComputedVariables(Editor& editor);

} // namespace drafter
