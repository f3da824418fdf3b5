// A file of any content that the plug-in reads into a drawing, picked by the first byte: the notice of the
// building files that a saved drawing keeps a copy of, its text up to the first NUL byte and the file that
// it may name as "%1" after it; the style map, whose layers and styles the drawing is given; or the font
// file of its text styles. Whatever the notice leaves in the drawing must read as a block, an entry that it
// cannot replace stays as it was, and the notice is gone.
#include "platform/safe_file.h"
#include "plugin/cad/named_dictionaries.h"
#include "plugin/cad/style_map.h"
#include "plugin/takeoff/building_data.h"
#include "records/building_notice.h"
#include "records/typed_buffer.h"
#include "support/fuzz_support.h"

#include <QFile>

#include <cstdlib>

namespace {

using namespace kestrane;

constexpr int kBuilding = 101;
const QString kDictionary = QStringLiteral("Kestrane101");
const QString kKey = QStringLiteral("1");

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

QByteArray KeptBlock()
{
    UcTypedBuffer block;
    block.WriteString(u"kept");
    return block.Serialize();
}

void StoreNotice(QByteArrayView input)
{
    const qsizetype split = input.indexOf('\0');
    const QByteArrayView notice = split < 0 ? input : input.first(split);
    const QByteArrayView named = split < 0 ? QByteArrayView() : input.sliced(split + 1);
    const QString dataPath = fuzz::WriteInput(reinterpret_cast<const std::uint8_t*>(named.data()),
                                              static_cast<std::size_t>(named.size()), QStringLiteral(".dbf"));
    QByteArray text = notice.toByteArray();
    text.replace("%1", dataPath.toUtf8());
    Check(WriteFileSafely(BuildingNoticePath(kBuilding), text));

    drafter::Database db;
    Check(SetNamedDictionaryEntry(db, kDictionary, kKey, KeptBlock()));
    StoreBuildingData(db, kBuilding);
    Check(!QFile::exists(BuildingNoticePath(kBuilding)));
    const QByteArray* kept = GetDictObjectData(db, kDictionary, kKey);
    Check(kept != nullptr);
    UcTypedBuffer block;
    Check(block.Parse(*kept));
    const std::optional<QByteArray> namedBytes = ReadWholeFile(dataPath);
    UcTypedBuffer given;
    // The entry changes only for a file that reads as a block, and then to that block.
    if (*kept != KeptBlock())
        Check(namedBytes && given.Parse(*namedBytes) && given.Serialize() == *kept);
}

void ApplyStyles(const QString& path)
{
    drafter::Database db;
    if (const std::optional<StyleMap> map = StyleMap::ReadFile(path)) {
        map->Apply(db, 0);
        (void)map->Matches(db);
    }
    ApplyStyleMapFile(db, path, 1);
}

void ApplyFonts(const QString& path)
{
    drafter::Database db;
    (void)ApplyFontFile(db, path);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SetUp(fuzz::Application::WithFonts);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayView rest(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    switch (data[0] % 3) {
    case 0:
        StoreNotice(rest);
        break;
    case 1:
        ApplyStyles(fuzz::WriteInput(data + 1, size - 1, QStringLiteral(".map")));
        break;
    default:
        ApplyFonts(fuzz::WriteInput(data + 1, size - 1, QStringLiteral(".fnt")));
        break;
    }
    return 0;
}
