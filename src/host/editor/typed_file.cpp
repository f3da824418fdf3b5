/*
 * Decodes the whole file as UTF-8 and, after any decoding error, decodes the same bytes again as
 * code page 949.
 */
#include "host/editor/typed_file.h"

#include "platform/code_page.h"

#include <QFile>
#include <QStringDecoder>

namespace drafter {

std::optional<QString> ReadTypedFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // Stateless makes a sequence cut short at the end an error too.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? kestrane::FromCp949(bytes) : text;
}

} // namespace drafter
