// The stored forms of a shear-bar set: the "WallSAdd" record on its marker circle, the bar and tag-group
// marks, the dialog's settings file, and the merge of several sets into one edit and back.
#include "shop/wall/vy_shop_wall_sadd.h"

#include "rebar/bar_storage.h"
#include "records/archive.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "settings/std_settings_db.h"
#include "shop/wall/shop_record.h"
#include "shop/wall/wall_shop_settings.h"
#include "tags/tag_xdata.h"

#include <algorithm>
#include <array>

namespace kestrane {
namespace {

using IntField = int& (*)(VyShopWallSAdd&);

// A lambda without captures converts to a plain function pointer. One table of these serves
// reading, writing, merging and applying, so the orders cannot drift apart.
#define SADD_FIELD(expr) [](VyShopWallSAdd& s) -> int& { return s.expr; }

/// The drawing options that every stored form keeps first, `hookA` to `barColor`.
constexpr std::array<IntField, 13> kOptionFields = {
    SADD_FIELD(hookA),
    SADD_FIELD(lengthB),
    SADD_FIELD(hookC),
    SADD_FIELD(reserved),
    SADD_FIELD(scale),
    SADD_FIELD(lineWidth),
    SADD_FIELD(showTagSign),
    SADD_FIELD(showTagMemberName),
    SADD_FIELD(tagShape),
    SADD_FIELD(shortTag),
    SADD_FIELD(showHorizontalSpacing),
    SADD_FIELD(hookSymbolLength),
    SADD_FIELD(barColor),
};

// Strings the tables together at compile time in argument order, which is also the order of the
// stored ints.
template <std::size_t... Sizes>
constexpr auto Join(const std::array<IntField, Sizes>&... parts)
{
    std::array<IntField, (Sizes + ...)> joined{};
    std::size_t next = 0;
    ((std::copy(parts.begin(), parts.end(), joined.begin() + next), next += parts.size()), ...);
    return joined;
}

/// The record's ints of every version, `hookA` to `tierSpacing`.
constexpr auto kRecordFields =
    Join(kOptionFields,
         std::array<IntField, 3>{SADD_FIELD(tierCount), SADD_FIELD(alongSpacing), SADD_FIELD(tierSpacing)});

/// The record's ints from version 2 on.
constexpr std::array<IntField, 6> kSpacingFields = {
    SADD_FIELD(bySpacing), SADD_FIELD(startGap), SADD_FIELD(endGap),
    SADD_FIELD(spacing),   SADD_FIELD(barCount), SADD_FIELD(byCount),
};

/// The settings file's ints, in their order.
constexpr auto kSettingsFields =
    Join(kOptionFields, std::array<IntField, 4>{SADD_FIELD(tierSpacing), SADD_FIELD(startGap),
                                                SADD_FIELD(endGap), SADD_FIELD(spacing)});

/// What a selection merges and an edit applies: the grade, the diameter and the 22 ints from `hookA` to
/// `byCount`.
constexpr auto kMergedFields =
    Join(std::array<IntField, 2>{SADD_FIELD(barSize.grade), SADD_FIELD(barSize.diameter)}, kRecordFields,
         kSpacingFields);
// Guards the stored forms: 13 + 3 = 16, 13 + 4 = 17 and 2 + 16 + 6 = 24. A field added to or taken
// from a table shifts every int behind it in records and settings files already written.
static_assert(kRecordFields.size() == 16 && kSettingsFields.size() == 17 && kMergedFields.size() == 24);

#undef SADD_FIELD

int Get(const VyShopWallSAdd& s, IntField field)
{
    // The accessors need a non-const object, but the value is only read here.
    return field(const_cast<VyShopWallSAdd&>(s));
}

} // namespace

// MarkBarEntity puts its mark on the bars under this same key.
bool HasShearBarRecord(const UcEnt& ent)
{
    return ent.HasXData(kTagApplication, kWallSAddKey);
}

bool IsShearBarTagGroup(const UcEnt* ent)
{
    // A null entity, a missing code and the code of another tag group all give false.
    if (!ent)
        return false;
    const auto text = ent->GetXDataString(kTagApplication, tag_key::kTagGroup);
    return text && ParseTagGroupCode(*text) == TagGroup::WallShear;
}

VyShopWallSAdd::VyShopWallSAdd()
{
    SetDefaults();
}

// Leaves mark, bar size, path, positions and groups alone. ReadRecord relies on the zeros here for
// the fields an older record lacks.
void VyShopWallSAdd::SetDefaults()
{
    hookA = 80;
    lengthB = 140;
    hookC = 80;
    reserved = 20;
    scale = 100;
    lineWidth = 10;
    showTagSign = 0;
    showTagMemberName = 0;
    tagShape = 0;
    shortTag = 0;
    showHorizontalSpacing = 0;
    hookSymbolLength = 50;
    barColor = 0;
    tierCount = 1;
    alongSpacing = 0;
    tierSpacing = 0;
    bySpacing = 0;
    startGap = 0;
    endGap = 0;
    spacing = 0;
    barCount = 0;
    byCount = 0;
    tagGroup = 1;
}

// ReadRecord takes the values in exactly this order. Path and positions are not part of the
// record; ReadFromGroup gets them from the drawn group.
void VyShopWallSAdd::WriteRecord(UcTypedBuffer& buffer) const
{
    buffer.WriteInt(kWallSAddRecordVersion);
    buffer.WriteString(mark);
    WriteBarSize(buffer, barSize);
    for (const IntField field : kRecordFields)
        buffer.WriteInt(Get(*this, field));
    for (const IntField field : kSpacingFields)
        buffer.WriteInt(Get(*this, field));
}

bool VyShopWallSAdd::ReadRecord(TypedReader& reader)
{
    // A version 1 record has no spacing fields, so without this reset the values of an earlier set
    // would stay; with it bySpacing is 0.
    SetDefaults();
    const int version = reader.ReadInt();
    // A record of a later version is refused, as its layout is unknown here. The set then holds
    // the defaults.
    if (!reader.IsOk() || version > kWallSAddRecordVersion)
        return false;
    mark = reader.ReadString();
    barSize = ReadBarSize(reader);
    for (const IntField field : kRecordFields)
        field(*this) = reader.ReadInt();
    if (version >= 2) {
        for (const IntField field : kSpacingFields)
            field(*this) = reader.ReadInt();
    }
    // One check at the end covers all reads, so on false the fields may be partly filled and must
    // not be used.
    return reader.IsOk();
}

void VyShopWallSAdd::AttachRecord(UcEnt& ent) const
{
    AttachShopRecord(*this, ent, recordKey);
}

bool VyShopWallSAdd::ReadFromEntity(const UcEnt& ent)
{
    return ReadShopRecord(*this, ent, recordKey);
}

void VyShopWallSAdd::MarkTagGroup(UcEnt* ent)
{
    if (ent)
        SetTagGroupCode(*ent, TagGroup::WallShear);
}

// Takes null, so the result of AddPolyline can be passed on unchecked.
void VyShopWallSAdd::MarkBarEntity(UcEnt* ent)
{
    if (ent)
        ent->SetXDataInt(kTagApplication, kWallSAddKey, kWallSAddBarMark);
}

bool VyShopWallSAdd::IsBarEntity(const UcEnt* ent)
{
    return ent && ent->GetXDataInt(kTagApplication, kWallSAddKey) == kWallSAddBarMark;
}

// Writes key, version, mark, 17 ints and bar size, the order LoadSettings expects. Tier count,
// along-wall spacing, tie count and the two mode switches are not saved.
bool VyShopWallSAdd::SaveSettings(const QString& filePath) const
{
    ArchiveWriter archive;
    archive.WriteString(kWallSAddKey);
    archive.WriteInt(kWallSAddSettingsVersion);
    archive.WriteString(mark);
    for (const IntField field : kSettingsFields)
        archive.WriteInt(Get(*this, field));
    StoreBarSize(archive, barSize);
    return archive.SaveToFile(filePath);
}

bool VyShopWallSAdd::LoadSettings(const QString& filePath)
{
    ArchiveReader archive = ArchiveReader::FromFile(filePath);
    if (!archive.ReadHeader(kWallSAddKey))
        return false;
    const int version = archive.ReadInt();
    // The opposite of the record's test: older files are refused, and later versions are read by
    // the present layout.
    if (!archive.IsOk() || version < kWallSAddSettingsVersion)
        return false;
    // Into scratch values first, so that a damaged file changes nothing.
    QString readMark = archive.ReadString();
    std::array<int, kSettingsFields.size()> values{};
    for (int& value : values)
        value = archive.ReadInt();
    const UcBarSize readSize = LoadBarSize(archive);
    if (!archive.IsOk())
        return false;
    mark = readMark;
    for (std::size_t i = 0; i < kSettingsFields.size(); ++i)
        kSettingsFields[i](*this) = values[i];
    barSize = readSize;
    return true;
}

// Called for each selected set in turn, with `first` true for the first one only, which copies
// everything. After that a field keeps its value only while all sets agree: lengthB 140, 140 and
// 160 ends as kSAddValueDiffers.
void VyShopWallSAdd::MergeInto(VyShopWallSAdd& common, bool first) const
{
    // An empty mark stands for differing marks, and stays empty whatever sets follow.
    if (!first && common.mark != mark)
        common.mark.clear();
    else
        common.mark = mark;
    for (const IntField field : kMergedFields) {
        int& target = field(common);
        const int value = Get(*this, field);
        // Once a field differs, it stays so: a later ordinary value never equals the marker and
        // only sets it again.
        target = first || target == value ? value : kSAddValueDiffers;
    }
}

// The counterpart of MergeInto. Without `all`, fields still marked as differing keep each set's
// own value, so editing only lengthB leaves different hooks alone. An empty mark is then not
// applied either.
void VyShopWallSAdd::ApplyFrom(const VyShopWallSAdd& edited, bool all)
{
    if (all || !edited.mark.isEmpty())
        mark = edited.mark;
    for (const IntField field : kMergedFields) {
        const int value = Get(edited, field);
        if (all || value != kSAddValueDiffers)
            field(*this) = value;
    }
}

// Looks both hooks up by the present diameter, so it belongs after a change of bar size. lengthB
// is not touched.
void VyShopWallSAdd::ResetHookLengths()
{
    const StdSettingsDB& settings = GetWallShopSettings();
    hookA = settings.GetWallShearBarLength(HookKind::WallShearA, barSize.diameter);
    hookC = settings.GetWallShearBarLength(HookKind::WallShearB, barSize.diameter);
}

// An empty list gives the marker for differing values and not 0, so callers must not take the
// result as a plain count.
int VyShopWallSAdd::GetPositionCount() const
{
    return positions.IsEmpty() ? kSAddValueDiffers : positions.GetCount();
}

// SetSpacingMode derives the tie count and both gaps from the positions, so there must be at least
// one, and they must belong to a single set.
bool VyShopWallSAdd::CanLayBySpacing() const
{
    return groups.size() <= 1 && !positions.IsEmpty();
}

} // namespace kestrane
