/// The start and end levels of girder chains as one edit: the level dialog shows a level that the chains
/// do not share as blank. Levels are millimetres from the floor level.
#pragma once

#include "base/mixed_value.h"

namespace kestrane {

class QoObject;

struct ChainLevels {
    /// Of the chain's first member at its start, and of its last member at its end; `kMixedValue` where the
    /// chains differ.
    int start = 0;
    int end = 0;

    /// A girder's top level is that at its start, and its bottom level that at its end.
    void CopyLevels(const QoObject& first, const QoObject& last, bool firstChain);
    /// Leaves a mixed level as each chain has it.
    void ApplyLevels(QoObject& first, QoObject& last) const;
};

} // namespace kestrane
