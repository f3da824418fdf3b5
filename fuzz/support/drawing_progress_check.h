/// A progress of reading or writing a drawing that aborts the fuzzing program when it breaks its word:
/// shares from 0 to 1, never falling, a few hundred of them at most, and 1 at the end of what succeeded.
#pragma once

#include "host/dxf/drawing_file.h"

namespace kestrane::fuzz {

class DrawingProgressCheck {
public:
    /// The progress to hand to the read or write.
    drafter::DrawingProgress Progress();
    /// After a read or write that succeeded.
    void CheckFinished() const;

private:
    void Tell(double share);

    int told_ = 0;
    double last_ = 0;
};

} // namespace kestrane::fuzz
