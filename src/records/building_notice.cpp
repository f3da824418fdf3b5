/*
 * Composes the path text alone; building 7 gives `lk7.txt` in that folder.
 */
#include "records/building_notice.h"

#include "platform/user_folders.h"

using namespace Qt::StringLiterals;

namespace kestrane {

QString BuildingNoticePath(int building)
{
    return GetPrivateFolder() + u"/lk%1.txt"_s.arg(building);
}

} // namespace kestrane
