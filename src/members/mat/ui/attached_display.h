/// The members attached to a mat in the 3-D model view.
#pragma once

namespace kestrane {

class QoFSlab;

/// Sets the highlight state of the 3-D parts of every member attached to the mat back to 0.
void ResetAttachedDisplay(const QoFSlab& mat);

} // namespace kestrane
