/// The pictures beside the end details of a girder type and the width-fixing bar settings: where the main
/// bars stop short of a support, the stirrups' extra cover, the bar slots of an NRC girder, and the
/// heights H1 and H2 of a W bar.
#pragma once

#include <QPixmap>

namespace kestrane {

QPixmap DrawEndOffsetPicture();
QPixmap DrawStirrupCoverPicture();
QPixmap DrawNrcPicture();
QPixmap DrawWidthBarPicture();

} // namespace kestrane
