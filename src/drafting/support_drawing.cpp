/*
 * Builds the path of a support drawing without checking that it exists.
 */
#include "drafting/support_drawing.h"

#include "platform/user_folders.h"

namespace kestrane {

QString GetSupportDrawingPath(const QString& name)
{
    return GetDataFolder() + QStringLiteral("/support/") + name + QStringLiteral(".dxf");
}

} // namespace kestrane
