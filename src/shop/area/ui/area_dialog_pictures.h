/// The pictures of the area rebar dialog, drawn from what they show: the covers round a region of bars,
/// and a lap split beside the bent ends of a bar.
#pragma once

#include <QPixmap>

namespace kestrane {

inline constexpr QSize kCoverDiagramSize{120, 72};
inline constexpr QSize kLapDiagramSize{150, 48};
inline constexpr QSize kTypePictureSize{96, 48};

/// A region with its bars across: the start and end covers at the bars' ends, the side covers beside the
/// first and the last bar.
QPixmap DrawCoverDiagram(QSize size);
inline constexpr QSize kFacePictureSize{110, 56};
/// How a bar ends at a mat's face of `kind` (0 development, 1 lap, 2 neck anchor, 3 end line): the face as a
/// wall of concrete and the bar past it or stopping short, with its leg.
QPixmap DrawFacePicture(int kind, QSize size);
/// Two pieces of a bar lapped, with the split measured from the bent end.
QPixmap DrawLapDiagram(QSize size);

} // namespace kestrane
