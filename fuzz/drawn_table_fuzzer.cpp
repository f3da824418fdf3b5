// The entities of a drawing file of any content recognised as a drawn table, within no window or, after
// the first byte, within the box round them all grown or shrunk about its middle by that byte over 128.
#include "host/dxf/drawing_file.h"
#include "plugin/cad/entity_geometry.h"
#include "plugin/table/grid_table_reader.h"
#include "support/fuzz_support.h"

#include <array>

namespace {

constexpr double kWholeBox = 128;

std::optional<kestrane::LineSegment> Window(const drafter::Database& db, std::uint8_t scale)
{
    if (scale == 0)
        return std::nullopt;
    kestrane::Extents all;
    for (const kestrane::ObjectId id : db.Entities()) {
        if (const drafter::Entity* entity = db.Find(id))
            if (const std::optional<kestrane::Extents> box = kestrane::GetEntExtents(db, *entity))
                kestrane::UpdateExtents(all, std::array{box->min, box->max});
    }
    if (all.IsEmpty())
        return std::nullopt;
    const kestrane::UcPoint middle = all.Center();
    const double factor = scale / kWholeBox;
    const auto toward = [&](const kestrane::UcPoint& corner) {
        return kestrane::UcPoint{middle.x + (corner.x - middle.x) * factor, middle.y + (corner.y - middle.y) * factor};
    };
    return kestrane::LineSegment{toward(all.min), toward(all.max)};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kestrane::fuzz::SetUp(kestrane::fuzz::Application::WithFonts);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayView content(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const drafter::LoadedDrawing loaded = drafter::ParseDrawing(content, QStringLiteral("fuzz.dxf"));
    if (!loaded.database)
        return 0;
    kestrane::UcGridTable table;
    kestrane::GridTableReader reader(*loaded.database, table);
    if (reader.ReadFromDrawing(loaded.database->Entities(), Window(*loaded.database, data[0])))
        for (const kestrane::UcGridCell& cell : table.Cells())
            (void)table.GetCellBounds(&cell);
    return 0;
}
