// A floor file of any content read into the current building's floor, its rebar objects refreshed and
// the floor written again; or, when the first byte is odd, a building file read into a new building.
#include "model/building_object.h"
#include "model/model_file.h"
#include "support/fuzz_site.h"
#include "support/fuzz_support.h"

#include <memory>

namespace {

kestrane::fuzz::FuzzSite* site = nullptr;

void ReadFloor(const QString& path)
{
    kestrane::FloorObject floor(&site->GetBuilding(), kestrane::fuzz::FuzzSite::kFloor);
    if (!floor.LoadFile(path).IsOk())
        return;
    (void)floor.RefreshRebarObjects();
    kestrane::UcTypedBuffer written;
    floor.Write(written);
}

void ReadBuilding(const QString& path)
{
    kestrane::UcTypedBuffer content;
    if (!kestrane::ReadModelFile(path, content).IsOk())
        return;
    kestrane::BuildingObject building(site->GetBuilding().GetFolder());
    if (building.Read(content).IsOk()) {
        kestrane::UcTypedBuffer written;
        building.Write(written);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kestrane::fuzz::SetUp();
    static kestrane::fuzz::FuzzSite fuzzSite;
    site = &fuzzSite;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QString path = kestrane::fuzz::WriteInput(data + 1, size - 1, QStringLiteral(".dbf"));
    if (data[0] & 1)
        ReadBuilding(path);
    else
        ReadFloor(path);
    return 0;
}
