/// Pictures of a column's hoops and ties for the stirrup shape button and its picker: the outline in grey
/// and the bar, with its hooks, in red.
#pragma once

#include "schedule/column_polygon_items.h"

#include <QPixmap>

namespace kestrane {

inline constexpr QSize kStirrupPictureSize{96, 72};

/// The hoop as it lies in the section, with the hooks of `hooks`.
QPixmap DrawHoopPicture(const MbColumnType& type, const StdSettingsDB& settings, const SectionBarItem& hoop,
                        HoopHooks hooks, QSize size = kStirrupPictureSize);
/// A hoop drawn from its own outline, a tie by its shape code; a null picture for a tie without one.
QPixmap DrawStirrupPicture(const MbColumnType& type, const StdSettingsDB& settings, const SectionBarItem& item,
                           QSize size = kStirrupPictureSize);

} // namespace kestrane
