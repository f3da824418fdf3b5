/// The small pictures that the library's own controls show, drawn in code.
#pragma once

#include <QPixmap>

namespace kestrane {

enum class StockPicture { Question, Notice, Folder, Page, Back, Forward, FromText, GroupMarker };

QPixmap GetStockPicture(StockPicture picture);

} // namespace kestrane
