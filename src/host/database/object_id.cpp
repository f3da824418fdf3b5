/*
 * Writes handles as upper-case hexadecimal text and reads such text back into handles.
 */
#include "host/database/object_id.h"

namespace drafter {

QString HandleText(Handle handle)
{
    return QString::number(static_cast<qulonglong>(handle), 16).toUpper();
}

Handle ParseHandle(QStringView text)
{
    return Handle{text.toULongLong(nullptr, 16)};
}

} // namespace drafter
