#include "plugin/takeoff/building_data.h"

#include "base/text_file.h"
#include "platform/safe_file.h"
#include "plugin/cad/named_dictionaries.h"
#include "records/typed_buffer.h"

#include <QFile>

namespace kestrane {

void StoreBuildingData(drafter::Database& db, int building)
{
    const QString notice = BuildingNoticePath(building);
    UcTextFile file;
    if (!file.OpenRead(notice))
        return;
    while (true) {
        const TextToken dictionary = file.ReadToken(';');
        const TextToken key = file.ReadToken(';');
        const TextToken path = file.ReadToken(';');
        if (!dictionary || !key || path.text.isEmpty())
            break;
        // The file is read before the old copy goes, so that a file which does not read loses nothing.
        const std::optional<QByteArray> bytes = ReadWholeFile(path.text);
        UcTypedBuffer block;
        if (!bytes || !block.Parse(*bytes))
            continue;
        RemoveNamedDictionaryEntry(db, dictionary.text, key.text);
        SetNamedDictionaryEntry(db, dictionary.text, key.text, block.Serialize());
    }
    file.Close();
    QFile::remove(notice);
}

} // namespace kestrane
