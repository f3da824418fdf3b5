/// The detail lengths of a bar shape as the length dialog of the wall pages edits them, beside the picture of
/// the shape: each with a value and whether it is shown, editable or only shown. Millimetres.
#pragma once

#include <QString>

namespace kestrane {

struct WallBarLength {
    enum State : int { Hidden = 0, Editable = 1, Shown = -3 };

    int value = 0;
    int state = Hidden;

    void Set(int newValue, State newState)
    {
        value = newValue;
        state = newState;
    }
};

struct WallBarLengths {
    WallBarLength top;
    WallBarLength bottom;
    WallBarLength topDepth;
    WallBarLength bottomDepth;
    WallBarLength side;
    WallBarLength sideDepth;
    /// The file of the shape's picture in the image folder.
    QString picture;
};

} // namespace kestrane
