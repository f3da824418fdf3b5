/// The pictures of the cover page: the section of a member with its bars, and the covers S1 and S2
/// marked on the faces that they belong to.
#pragma once

#include <QPixmap>

namespace kestrane {

enum class CoverPicture { FootingTopBottom, FootingSide, FootingOnPile, Slab, Column, Girder, Wall };

inline constexpr QSize kCoverPictureSize{150, 66};

QPixmap DrawCoverPicture(CoverPicture picture);

} // namespace kestrane
