/*
 * Carries three groups of settings between buildings as files, one group to a file. The table in
 * `GetForm` ties a file kind to its tag, its dialog texts and a pair of functions that write and
 * read the body. A file starts with the tag and the version in one string, and what follows
 * carries no section numbers, so a reader must take the items in exactly the order of its writer.
 * Reading works on a scratch copy that replaces the target once the whole body has come through.
 * Export and import put the file dialog and the failure messages around this.
 */
#include "settings/settings_exchange.h"

#include "base/last_result.h"
#include "base/messages.h"
#include "base/number_parse.h"
#include "platform/prompts.h"
#include "records/typed_reader.h"
#include "settings/section_members.h"
#include "settings/settings_stream.h"

namespace kestrane {
namespace {

using enum SettingsSection;
using enum GirderOption;

/// The options that travel with the standard tables, as their pages edit them.
constexpr GirderOption kWidthBarOptions[] = {GirderWidthBarSpacing, GirderWidthBarDiameter,
                                             GirderWidthBarHeight, GirderWidthBarClearance};
// Kept apart from the other width bar options because files before version 3 lack them, so the
// reader must be able to leave them out.
constexpr GirderOption kWidthBarCounts[] = {GirderWidthBarEndCount, GirderWidthBarMiddleCount};

// Bodies follow one another without numbers or an end mark, so `ReadSections` has to be given the
// same `first` and `last`.
void WriteSections(const StdSettingsDB& settings, SettingsSection first, SettingsSection last,
                   UcTypedBuffer& out)
{
    for (const SettingsSection section : ListSections(first, last))
        WriteSectionBody(settings, section, out);
}

void ReadSections(StdSettingsDB& settings, SettingsSection first, SettingsSection last, TypedReader& in,
                  int version)
{
    for (const SettingsSection section : ListSections(first, last))
        ReadSectionBody(settings, section, in, version);
}

// The first five tables are written one by one, in an order that differs from their section
// numbers: steel comes before laps here. Swapping two calls makes existing files unreadable unless
// the reader tells the versions apart.
void WriteStandardTables(const StdSettingsDB& settings, UcTypedBuffer& out)
{
    settings.fckTable.Write(out);
    settings.steelTable.Write(out);
    settings.gradeLetters.Write(out);
    settings.lapTables.Write(out);
    settings.unitWeights.Write(out);
    WriteSections(settings, OrderLengths, SlabAnchors, out);
    for (const GirderOption key : kWidthBarOptions)
        out.WriteInt(settings.Get(key));
    out.WriteInt(settings.Get(SlabOption::SlabNeckAnchorMinLength));
    for (const GirderOption key : kWidthBarCounts)
        out.WriteInt(settings.Get(key));
}

void ReadStandardTables(StdSettingsDB& settings, TypedReader& in, int version)
{
    settings.fckTable.Read(in);
    settings.steelTable.Read(in);
    settings.gradeLetters.Read(in);
    settings.lapTables.Read(in);
    settings.unitWeights.Read(in);
    ReadSections(settings, OrderLengths, SlabAnchors, in, version);
    // Has to come before the `Set` calls, so that the values from the file are put in last and
    // stand.
    settings.AddMissingOptions(MemberKind::Girder);
    settings.AddMissingOptions(MemberKind::Slab);
    for (const GirderOption key : kWidthBarOptions)
        settings.Set(key, in.ReadInt());
    settings.Set(SlabOption::SlabNeckAnchorMinLength, in.ReadInt());
    // A file tagged "STDSET_V2" ends before the counts, and reading them would run past its end.
    // The settings then keep the counts they have at this point.
    if (version > 2) {
        for (const GirderOption key : kWidthBarCounts)
            settings.Set(key, in.ReadInt());
    }
}

// The balcony options have the number 40, outside the run from 16 to 20, and are written by name
// after the slab letters, as are the other options.
void WriteDetailingOptions(const StdSettingsDB& settings, UcTypedBuffer& out)
{
    WriteSections(settings, FootingOptions, GirderOptions, out);
    settings.slabLetters.Write(out);
    settings.balconyOptions.Write(out);
    settings.otherOptions.Write(out);
}

void ReadDetailingOptions(StdSettingsDB& settings, TypedReader& in, int version)
{
    ReadSections(settings, FootingOptions, GirderOptions, in, version);
    settings.slabLetters.Read(in);
    // Version 1 files end after the slab letters. Both sections are reset there, so that the
    // target's former values do not mix with imported ones. From version 2 on they are read as
    // sections, which must yield the same items as the two direct writes.
    for (const SettingsSection section : {BalconyOptions, OtherOptions}) {
        if (version < 2)
            settings.ResetSection(section);
        else
            ReadSectionBody(settings, section, in, version);
    }
}

void WriteMemberLists(const StdSettingsDB& settings, UcTypedBuffer& out)
{
    WriteSections(settings, MatTypes, StairTypes, out);
}

// When the settings have no schedule lists, a file with a non-empty list fails the reader and the
// import ends as `Damaged`.
void ReadMemberLists(StdSettingsDB& settings, TypedReader& in, int version)
{
    ReadSections(settings, MatTypes, StairTypes, in, version);
}

// One row per file kind. `write` and `read` are two halves of one format and must change together,
// with a version test in `read` for files already written.
struct FileForm {
    QStringView tag;
    QStringView extension;
    QStringView filter;
    void (*write)(const StdSettingsDB&, UcTypedBuffer&);
    void (*read)(StdSettingsDB&, TypedReader&, int version);
};

const FileForm& GetForm(SettingsFileKind kind)
{
    static constexpr std::array<FileForm, 3> kForms = {{
        {u"STDSET_V", u".lkf", u"LKF DB Files(*.lkf)|*.lkf||", WriteStandardTables, ReadStandardTables},
        {u"DFSHOP_V", u".lkb", u"LKB DB Files(*.lkb)|*.lkb||", WriteDetailingOptions, ReadDetailingOptions},
        {u"MBLIST_V", u".lkm", u"LKM DB Files(*.lkm)|*.lkm||", WriteMemberLists, ReadMemberLists},
    }};
    // Kinds count from 1 and rows from 0, so `MemberLists`, 3, takes row 2. The rows must keep the
    // order of the enum; a value outside 1 to 3 makes `at` throw.
    return kForms.at(static_cast<std::size_t>(kind) - 1);
}

std::optional<QString> AskForPath(FilePrompt::Kind purpose, const SettingsFileRequest& request)
{
    const FileForm& form = GetForm(request.kind);
    // Saving and opening offer the same name: site "North" and building "B1" give "North_B1.lkb"
    // for detailing options.
    return CurrentPrompts().ChoosePath(
        {purpose, form.extension.toString(),
         FormatText(u"%s_%s%s", request.siteName, request.buildingName, form.extension),
         form.filter.toString(), request.parent});
}

void ShowFailure(Message message, QWidget* parent)
{
    CurrentPrompts().ShowMessage(
        {.text = GetMessageText(message), .icon = MessageIcon::Error, .owner = parent});
}

} // namespace

UcTypedBuffer WriteSettingsExchange(const StdSettingsDB& settings, SettingsFileKind kind)
{
    const FileForm& form = GetForm(kind);
    UcTypedBuffer file;
    // With version 7, standard tables start with "STDSET_V7".
    file.WriteString(FormatText(u"%s%d", form.tag, kSettingsVersion));
    form.write(settings, file);
    return file;
}

ExchangeResult ReadSettingsExchange(const UcTypedBuffer& file, SettingsFileKind kind, StdSettingsDB& settings)
{
    const FileForm& form = GetForm(kind);
    TypedReader in(file);
    const QString tag = in.ReadString();
    // The kind is settled before the version is parsed, since the digits mean something only
    // behind the right tag: "MBLIST_V7" read as standard tables is `OtherKind`.
    if (!tag.startsWith(form.tag))
        return ExchangeResult::OtherKind;
    const int version = ParseInt(tag.mid(form.tag.size()));
    // Versions above the one written here still pass up to 20; "STDSET_V21" is refused before its
    // body is touched.
    if (version > kLastReadableSettingsVersion)
        return ExchangeResult::NewerVersion;

    StdSettingsDB scratch = settings;
    form.read(scratch, in, version);
    // The body readers do not report failures themselves, so the reader's state is looked at once,
    // after the last item and before the copy is moved over.
    if (!in.IsOk())
        return ExchangeResult::Damaged;
    settings = std::move(scratch);
    return ExchangeResult::Read;
}

std::optional<QString> ExportSettings(const StdSettingsDB& settings, const SettingsFileRequest& request)
{
    const std::optional<QString> path = AskForPath(FilePrompt::Kind::Save, request);
    // After a cancel the empty path goes straight back and nothing is written. A failed save also
    // returns nothing, but after a message.
    if (!path || WriteSettingsExchange(settings, request.kind).SaveToFile(*path))
        return path;
    ShowFailure(Message::DatabaseSaveFailed, request.parent);
    return std::nullopt;
}

bool ImportSettings(StdSettingsDB& settings, const SettingsFileRequest& request)
{
    const std::optional<QString> path = AskForPath(FilePrompt::Kind::Open, request);
    if (!path)
        return false;
    UcTypedBuffer file;
    if (!file.LoadFromFile(*path)) {
        // A damaged file has been reported already; one that cannot be opened has not.
        if (AppLastResult != kUnreadableData)
            ShowFailure(Message::FileReadFailed, request.parent);
        return false;
    }
    // `settings` goes in directly, because the callee works on its own copy and assigns it on
    // success.
    const ExchangeResult result = ReadSettingsExchange(file, request.kind, settings);
    if (result == ExchangeResult::NewerVersion)
        ShowFailure(Message::DatabaseOfNewerVersion, request.parent);
    else if (result == ExchangeResult::Damaged)
        ShowFailure(Message::FileReadFailed, request.parent);
    return result == ExchangeResult::Read;
}

} // namespace kestrane
