/// The preview of a basement outer wall on the canvas of its settings page: the section with its bars and
/// their texts, or the elevation with the shear zones, and the added bars. Millimetres, levels upwards.
#pragma once

#include "schedule/wall_type.h"

#include <QRect>

#include <vector>

namespace kestrane {

class KtDrawLib;
class FloorTable;

struct MbWallPreviewView {
    enum Mode { kBars = 0, kAddedVertical = 1, kAddedHorizontal = 2, kZones = 3, kZonesToo = 4 };
    int mode = kBars;
    /// Indexes of the added bars or zones that the page has selected.
    std::vector<int> selected;
    /// The texts keep their height instead of following the view.
    bool fixedText = false;
};

void DrawBasementWallPreview(KtDrawLib& canvas, const QRect& target, const MbWallType& wall,
                             const FloorTable& floors, MbWallPreviewView& view);

/// A leader of two legs from `from`, the first `rise` long and the second `run`, turning as the keypad
/// `direction` says (1 down then left, 3 down then right, 4 and 6 level, 7 up then left, 9 up then right),
/// with its text beyond the end. A negative `height` also marks both points.
void DrawPreviewLeader(KtDrawLib& canvas, double height, const QString& text, const UcPoint& from,
                       const UcPoint& to, int colour, int direction, double rise, double run);

} // namespace kestrane
