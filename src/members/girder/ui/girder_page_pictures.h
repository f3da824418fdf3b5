/// The pictures of the girder rebar tabs, drawn from what they stand for: how a bar ends at an end of the
/// girder, the end ratios of the main bars, the stirrup zones, the kinds of step, and the detailing options.
#pragma once

#include "members/girder/girder_terms.h"

#include <QPixmap>

namespace kestrane {

/// A top, bottom or side bar ending at the left or right end in a support, straight (kind 0), hooked (1)
/// or hooked at a clearance from the outer face (2).
QPixmap DrawBarEndPicture(GirderBarKind bars, GirderSide side, int kind, QSize size);
/// The spans over which the top and bottom bars reach; a beam rests on girders at both ends.
QPixmap DrawEndRatioPicture(bool beam, QSize size);
QPixmap DrawStirrupPicture(QSize size);
/// Of a step code: "STC_" a step at a support, "STP_" within a span; then "T" or "B" the face, "U" or
/// "D" up or down, and "S" a sloped bottom step. Empty for any other code.
QPixmap DrawStepPicture(const QString& code, QSize size);
/// The Z-shaped bar of a step, held short of the opposite face.
QPixmap DrawZBarPicture(QSize size);
/// The neck anchor of a bar's joint, the stirrups at a construction joint, and its separate pour.
QPixmap DrawNeckAnchorPicture(QSize size);
QPixmap DrawJointStirrupsPicture(QSize size);
QPixmap DrawSeparatePourPicture(QSize size);
/// The bars of a section at a support, those hooked marked: all but a centre part (`only` false), or it alone.
QPixmap DrawBandPicture(bool only, QSize size);

} // namespace kestrane
