// A building file of any content read into a building whose floor holds a member of every kind with its
// rebar, as the program reloads it: the first byte picks the settings section read (or the whole file), and
// the floor's rebar objects follow the new schedules. What reads is written again and must read again;
// then the building is put back as it was.
#include "model/building_object.h"
#include "model/model_file.h"
#include "settings/section_members.h"
#include "support/fuzz_site.h"
#include "support/fuzz_support.h"

#include <cstdlib>
#include <vector>

namespace {

using namespace kestrane;

fuzz::FuzzSite* site = nullptr;
UcTypedBuffer* original = nullptr;
std::vector<SettingsSection>* sections = nullptr;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

SettingsSection PickSection(std::uint8_t choice)
{
    return choice < sections->size() ? (*sections)[choice] : SettingsSection::All;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SetUp();
    static fuzz::FuzzSite fuzzSite;
    site = &fuzzSite;
    site->AddMembers();
    static UcTypedBuffer written;
    site->GetBuilding().Write(written);
    original = &written;
    static std::vector<SettingsSection> all = ListAllSections();
    sections = &all;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QString path = fuzz::WriteInput(data + 1, size - 1, QStringLiteral(".dbf"));
    UcTypedBuffer content;
    if (!ReadModelFile(path, content).IsOk())
        return 0;
    BuildingObject& building = site->GetBuilding();
    if (building.Read(content, PickSection(data[0])).IsOk()) {
        UcTypedBuffer again;
        building.Write(again);
        Check(building.Read(again).IsOk());
    }
    Check(building.Read(*original).IsOk());
    return 0;
}
