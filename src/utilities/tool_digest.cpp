/*
 * Compares digests as bytes, hashing the file from the open device.
 */
#include "utilities/tool_digest.h"

#include <QCryptographicHash>
#include <QFile>

namespace kestrane {

bool HasSha256(const QString& path, const QString& expectedHex)
{
    // Text without hex digits decodes to nothing, which ends the check before the file is opened.
    const QByteArray expected = QByteArray::fromHex(expectedHex.trimmed().toLatin1());
    QFile file(path);
    if (expected.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return false;
    return hash.result() == expected;
}

} // namespace kestrane
