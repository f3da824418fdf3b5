/// The notice of every member kind for a mark that the floor's member schedule does not hold.
#pragma once

#include <QString>

namespace kestrane {

/// "부재를 DB에서 읽을 수 없습니다. (floor name mark)", with the current building's name of the floor.
QString FormatMissingTypeNotice(int floor, const QString& mark);

} // namespace kestrane
