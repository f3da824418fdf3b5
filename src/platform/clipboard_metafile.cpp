/*
 * Reads and writes enhanced metafiles on the clipboard through Qt's MIME data. Reading and writing
 * share one list of type names: a reader takes the first that is offered, a writer offers the same
 * bytes under each.
 */
#include "platform/clipboard_metafile.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace kestrane {

const QStringList& GetMetafileMimeTypes()
{
    static const QStringList kTypes{
        QStringLiteral("image/emf"),
        QStringLiteral("image/x-emf"),
        QStringLiteral("application/emf"),
        QStringLiteral("application/x-emf"),
        QStringLiteral("application/x-qt-windows-mime;value=\"Enhanced Metafile\""),
    };
    return kTypes;
}

std::optional<QByteArray> ReadMetafile(const QMimeData& data)
{
    // An offered type with no bytes still counts and gives an empty array, not nothing.
    for (const QString& type : GetMetafileMimeTypes())
        if (data.hasFormat(type))
            return data.data(type);
    return std::nullopt;
}

std::optional<QByteArray> ReadClipboardMetafile()
{
    // Without a QGuiApplication there is no clipboard to ask for.
    const QClipboard* clipboard = qGuiApp ? QGuiApplication::clipboard() : nullptr;
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    return data ? ReadMetafile(*data) : std::nullopt;
}

bool WriteClipboardMetafile(const QByteArray& bytes)
{
    QClipboard* clipboard = qGuiApp ? QGuiApplication::clipboard() : nullptr;
    if (!clipboard)
        return false;
    auto data = std::make_unique<QMimeData>();
    for (const QString& type : GetMetafileMimeTypes())
        data->setData(type, bytes);
    // The clipboard takes ownership of the data, hence the release.
    clipboard->setMimeData(data.release());
    return true;
}

} // namespace kestrane
