/// Virtual lines: thin lines beside a drawn bar set that show where the bars it stands for lie, marked so
/// that the readers of shop drawings pass over them.
#pragma once

#include "cadlink/ent_make.h"
#include "records/link_modes.h"

namespace kestrane {

/// Under the tag application: the integer 1 on every virtual line.
inline const QString kVirtualLineKey = QStringLiteral("VLINE");
/// The colour virtual lines are usually drawn in.
inline constexpr int kVirtualLineColor = 251;
/// The layer of virtual lines and of the side lines of a region.
inline const QString kVirtualLineLayer = kEtcLayer;

/// Null, and nothing added, when the ends coincide.
UcEnt* AddVirtualLine(QoEntMake& maker, const UcPoint& a, const UcPoint& b, int color = kVirtualLineColor);
bool IsVirtualLine(const UcEnt& ent);

} // namespace kestrane
