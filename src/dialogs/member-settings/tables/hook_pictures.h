/// The pictures of the hook length page: each bar end with its lengths a, b and c marked.
#pragma once

#include <QPixmap>

namespace kestrane {

enum class HookPicture { MainBar, Tie, WidthBar, YLBar, VerticalEndBend, WallShear };

QPixmap DrawHookPicture(HookPicture picture);

} // namespace kestrane
