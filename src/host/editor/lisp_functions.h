/// The functions that expressions may call without any plug-in.
#pragma once

namespace drafter {

class Editor;

void DefineLispFunctions(Editor& editor);

} // namespace drafter
