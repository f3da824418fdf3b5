/*
 * Stores settings as a header, numbered sections and an end mark, and reads them back. The section
 * bodies are also used without numbers by the exchange files. Reading resets the requested part of
 * a scratch copy, fills it from the stream, upgrades old values and only then replaces the
 * settings.
 */
#include "settings/settings_stream.h"

#include "base/last_result.h"
#include "records/typed_reader.h"
#include "settings/section_members.h"
#include "settings/settings_context.h"

namespace kestrane {
namespace {

// Ends the list of sections in the stream, so it must differ from every section number.
constexpr auto kEndOfSections = static_cast<SettingsSection>(-999);
constexpr int kLeastSlabTolerance = 250;

void ReadMemberList(ScheduleLists* lists, SettingsSection section, TypedReader& in)
{
    if (!lists) {
        // Types that have nowhere to go would be lost at the next save.
        if (in.ReadInt() != 0)
            in.Fail();
        return;
    }
    try {
        lists->ReadList(section, in);
    } catch (const UcException&) {
        // Turns the exception into a failed reader, the one sign of trouble that callers check.
        in.Fail();
    }
}

void MoveLegacyBend(StdSettingsDB& settings)
{
    const int bend = settings.Get(WallOption::WallLegacyBendLength);
    if (bend <= 0)
        return;
    for (const int diameter : {10, 13, 16})
        settings.lengthTables.SetValue(HookKind::VerticalEndBendAngle, diameter, bend);
    // Cleared so that the next reading does not put the old length over values edited since.
    settings.Set(WallOption::WallLegacyBendLength, 0);
}

// Runs on every reading, whatever the version: the steps are guarded one by one, so a version 4
// file skips the first two and gets the rest. A slab tolerance of 200 in a version 3 file becomes
// 250, while 300 stays.
void Upgrade(StdSettingsDB& settings, int version)
{
    if (version < 3)
        settings.Set(WallOption::WallScheduleShowUBar, 0);
    if (version < 4 && settings.Get(SlabOption::SlabTolerance1) < kLeastSlabTolerance)
        settings.Set(SlabOption::SlabTolerance1, kLeastSlabTolerance);
    if (version < 5)
        settings.Set(OtherOption::EqualizeSeparatedBars, 0);
    if (version < 7 && GetCurrentBuildingView() && settings.GetScheduleLists())
        settings.GetScheduleLists()->RebuildBarItems(settings);
    // Needs no version test, as a length of 0 or less means there is nothing to move.
    MoveLegacyBend(settings);
}

} // namespace

bool SettingsHeader::IsOfSiteStandard() const
{
    return standard == BarContext::Current().GetStandard();
}

std::optional<SettingsHeader> ReadSettingsHeader(TypedReader& in)
{
    SettingsHeader header;
    in.Read(header.version, header.name, header.standard);
    return in.IsOk() ? std::optional(header) : std::nullopt;
}

void WriteSectionBody(const StdSettingsDB& settings, SettingsSection section, UcTypedBuffer& out)
{
    if (IsMemberList(section)) {
        if (const ScheduleLists* lists = settings.GetScheduleLists())
            lists->WriteList(section, out);
        else
            out.WriteInt(0);
    }
    VisitSectionMembers(section, [&](auto member) { (settings.*member).Write(out); });
}

bool ReadSectionBody(StdSettingsDB& settings, SettingsSection section, TypedReader& in, int version)
{
    if (IsMemberList(section))
        ReadMemberList(settings.GetScheduleLists(), section, in);
    VisitSectionMembers(section, [&]<class Table>(Table StdSettingsDB::*member) {
        if constexpr (std::is_same_v<Table, CoverTable>)
            (settings.*member).Read(in, version);
        else
            (settings.*member).Read(in);
    });
    // Reports the state of the whole reader, so a failure before this section also gives false.
    return in.IsOk();
}

// A single section gets the same header and end mark as a full set, so `Read` handles both. A scan
// section asked for alone yields just those two.
void StdSettingsDB::Write(UcTypedBuffer& out, SettingsSection section) const
{
    out.Write(kSettingsVersion, name, BarContext::Current().GetStandard());
    for (const SettingsSection each : ListAllSections()) {
        if (section == SettingsSection::All || (section == each && !IsScanSection(each))) {
            out.Write(each);
            WriteSectionBody(*this, each, out);
        }
    }
    out.Write(kEndOfSections);
}

bool StdSettingsDB::Read(TypedReader& in, SettingsSection section)
{
    const std::optional<SettingsHeader> header = ReadSettingsHeader(in);
    // Another bar standard is refused without failing the reader; a version that is too new does
    // fail it.
    if (!header || !header->IsOfSiteStandard())
        return false;
    if (header->version > kLastReadableSettingsVersion) {
        in.Fail();
        AppLastResult = kUnreadableData;
        return false;
    }

    StdSettingsDB scratch = *this;
    scratch.name = header->name;
    // Sections that the file lacks thus end up reset instead of keeping their former values.
    // `section` governs this reset only: the loop below takes whatever sections the stream holds.
    scratch.ResetSection(section);
    if (section == SettingsSection::All || section == SettingsSection::SlabOptions)
        scratch.slabLetters = SlabLetterTable::BuiltIn();

    SettingsSection stored{};
    for (in.Read(stored); in.IsOk() && stored != kEndOfSections; in.Read(stored))
        ReadSectionBody(scratch, stored, in, header->version);
    if (!in.IsOk())
        return false;
    // Must wait for the last section, because the legacy bend moves from the wall options to the
    // length tables.
    Upgrade(scratch, header->version);
    *this = std::move(scratch);
    return true;
}

} // namespace kestrane
