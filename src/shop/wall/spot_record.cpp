// The stored forms of a spot-bar group: the "SpotBar" record on its marker, the dialog's settings file,
// and the merge of several groups into one edit and back.
#include "shop/wall/vy_shop_spot.h"

#include "shop/wall/shop_record.h"

#include "rebar/bar_storage.h"
#include "records/archive.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "tags/tag_xdata.h"

#include <array>

namespace kestrane {
namespace {

using IntField = int& (*)(VyShopSpot&);

// Expands to a lambda without captures, which converts to the plain function pointer IntField.
// Returning a reference lets one table serve both reading and writing.
#define SPOT_FIELD(expr) [](VyShopSpot& s) -> int& { return s.expr; }

/// The values that a selection of groups merges, apart from the member name and the shapes.
constexpr std::array<IntField, 25> kMergedFields = {
    SPOT_FIELD(floor),           SPOT_FIELD(storeyHeight), SPOT_FIELD(fck),
    SPOT_FIELD(bar.grade),       SPOT_FIELD(bar.diameter), SPOT_FIELD(altBar.grade),
    SPOT_FIELD(altBar.diameter), SPOT_FIELD(barCount),     SPOT_FIELD(spacing),
    SPOT_FIELD(cover),           SPOT_FIELD(endGapStart),  SPOT_FIELD(endGapEnd),
    SPOT_FIELD(scale),           SPOT_FIELD(dotSize),      SPOT_FIELD(tagMark),
    SPOT_FIELD(shortTag),        SPOT_FIELD(tagShape),     SPOT_FIELD(tagMemberName),
    SPOT_FIELD(byCount),         SPOT_FIELD(lapAdd),       SPOT_FIELD(shortBarAdjust),
    SPOT_FIELD(endBend),         SPOT_FIELD(memberKind),   SPOT_FIELD(altPaired),
    SPOT_FIELD(altColor),
};

/// The ints of the settings file up to the bar sizes, in their order; the optional ones by the version that
/// added them.
struct SettingsField {
    IntField field;
    int sinceVersion;
};
// The order is that of the file, and each version must be right too: an entry read from a file
// that does not hold it would shift everything after it.
constexpr std::array<SettingsField, 21> kSettingsFields = {{
    {SPOT_FIELD(floor), 1},       {SPOT_FIELD(storeyHeight), 1},   {SPOT_FIELD(fck), 1},
    {SPOT_FIELD(barCount), 1},    {SPOT_FIELD(spacing), 1},        {SPOT_FIELD(cover), 1},
    {SPOT_FIELD(endGapStart), 1}, {SPOT_FIELD(endGapEnd), 1},      {SPOT_FIELD(scale), 1},
    {SPOT_FIELD(dotSize), 1},     {SPOT_FIELD(tagMark), 1},        {SPOT_FIELD(shortTag), 1},
    {SPOT_FIELD(tagShape), 1},    {SPOT_FIELD(tagMemberName), 1},  {SPOT_FIELD(byCount), 1},
    {SPOT_FIELD(lapAdd), 1},      {SPOT_FIELD(shortBarAdjust), 1}, {SPOT_FIELD(tagGroupOn), 1},
    {SPOT_FIELD(endBend), 2},     {SPOT_FIELD(memberKind), 3},     {SPOT_FIELD(altColor), 4},
}};

/// The record's ints between the bar sizes and the shapes.
constexpr std::array<IntField, 13> kRecordLayoutFields = {
    SPOT_FIELD(barCount),  SPOT_FIELD(spacing),  SPOT_FIELD(cover),         SPOT_FIELD(endGapStart),
    SPOT_FIELD(endGapEnd), SPOT_FIELD(scale),    SPOT_FIELD(dotSize),       SPOT_FIELD(tagMark),
    SPOT_FIELD(shortTag),  SPOT_FIELD(tagShape), SPOT_FIELD(tagMemberName), SPOT_FIELD(side),
    SPOT_FIELD(byCount),
};

#undef SPOT_FIELD

constexpr int kSettingsVersion = 5;
/// Before these versions a short tag showed no member name.
constexpr int kRecordShortTagNameVersion = 7;
constexpr int kSettingsShortTagNameVersion = 5;

// The accessors take a non-const object, hence the cast. Use the result for reading only, since s
// may really be const.
int& Field(const VyShopSpot& s, IntField field)
{
    return field(const_cast<VyShopSpot&>(s));
}

// Once two groups disagree the result stays at kSpotValueDiffers: spacings of 200, 150 and 200
// give 200, then differs, and the third value no longer matches.
void MergeValue(int& common, int value, bool first)
{
    common = first || common == value ? value : kSpotValueDiffers;
}

bool Changes(int edited, int current)
{
    return edited != kSpotValueDiffers && edited != current;
}

} // namespace

bool IsSpotBarTagGroup(const UcEnt* ent)
{
    if (!ent)
        return false;
    const auto text = ent->GetXDataString(kTagApplication, tag_key::kTagGroup);
    return text && ParseTagGroupCode(*text) == TagGroup::Spot;
}

bool HasSpotBarXData(const UcEnt& ent)
{
    return ent.HasXData(kTagApplication, kSpotBarKey);
}

// Pass first as true for the first group, or whatever common held before takes part in the
// comparison. For the mark, an empty string plays the part of kSpotValueDiffers, and ApplyFrom
// reads it that way.
void VyShopSpot::MergeInto(VyShopSpot& common, bool first) const
{
    if (first || common.mark == mark)
        common.mark = mark;
    else
        common.mark.clear();
    for (const IntField field : kMergedFields)
        MergeValue(field(common), Field(*this, field), first);
    shape.MergeInto(common.shape, first);
    altShape.MergeInto(common.altShape, first);
}

void VyShopSpot::ApplyFrom(const VyShopSpot& edited, bool all)
{
    // These comparisons have to come before the copying below, after which the edited and current
    // values would agree and no change would show.
    const bool typeChanged = Changes(edited.shape.type, shape.type);
    const bool altTypeChanged = Changes(edited.altShape.type, altShape.type);
    const bool barChanged =
        Changes(edited.bar.grade, bar.grade) || Changes(edited.bar.diameter, bar.diameter);
    const bool fckChanged = Changes(edited.fck, fck);

    if (!edited.mark.isEmpty() || all)
        mark = edited.mark;
    for (const IntField field : kMergedFields) {
        const int value = Field(edited, field);
        if (all || value != kSpotValueDiffers)
            field(*this) = value;
    }
    shape.ApplyFrom(edited.shape, all);
    altShape.ApplyFrom(edited.altShape, all);

    // A new type takes its own default lengths rather than the copied ones.
    if (typeChanged) {
        // The copy has already put the new type in place, and SpotShape::SetType ignores a request
        // for the type it already has. Setting 0 first makes the request count as a change.
        const int type = shape.type;
        shape.type = 0;
        SetShape(0, type, kWallMemberKind);
    }
    if (altTypeChanged && IsAltBarOn()) {
        const int type = altShape.type;
        altShape.type = 0;
        SetShape(1, type, kWallMemberKind);
    }
    // Lap and development lengths depend on grade, diameter and fck. kRefreshShapeType recomputes
    // the lengths that a type sets every time and leaves alone those that only a reset fills, so
    // edited values of that kind survive.
    if (barChanged || fckChanged) {
        SetShape(0, kRefreshShapeType, kWallMemberKind);
        if (IsAltBarOn())
            SetShape(1, kRefreshShapeType, kWallMemberKind);
    }
}

// ReadRecord takes the values in exactly this order. Those after the shapes stand in the order in
// which versions added them, so an older record simply ends earlier.
void VyShopSpot::WriteRecord(UcTypedBuffer& buffer) const
{
    buffer.Write(kSpotRecordVersion, mark, floor, storeyHeight, fck);
    WriteBarSize(buffer, bar);
    WriteBarSize(buffer, altBar);
    for (const IntField field : kRecordLayoutFields)
        buffer.WriteInt(Field(*this, field));
    shape.Write(buffer);
    altShape.Write(buffer);
    buffer.Write(lapAdd, shortBarAdjust, endBend, memberKind, altPaired, altColor);
}

// Fills the object while reading, so a false result may leave it partly changed, unlike
// LoadSettings. A newer version is refused before any member is touched.
bool VyShopSpot::ReadRecord(TypedReader& reader)
{
    const int version = reader.ReadInt();
    if (!reader.IsOk() || version > kSpotRecordVersion)
        return false;
    reader.Read(mark, floor, storeyHeight, fck);
    bar = ReadBarSize(reader);
    altBar = ReadBarSize(reader);
    // A spare word above 0 can make the top lap follow the bar of the floor above; a group read
    // back starts without that.
    bar.spare = altBar.spare = 0;
    for (const IntField field : kRecordLayoutFields)
        field(*this) = reader.ReadInt();
    shape.Read(reader);
    altShape.Read(reader);
    // The stored shape does not carry the stagger. With 1, a raised joint of altShape sits one
    // offset height above that of a shape with 0.
    altShape.couplerStagger = 1;
    lapAdd = shortBarAdjust = 0;
    if (version >= 2)
        reader.Read(lapAdd, shortBarAdjust);
    // endBend and memberKind keep what the object holds when the record is too old for them, while
    // altPaired and altColor fall to 0.
    if (version >= 3)
        endBend = reader.ReadInt();
    if (version >= 4)
        memberKind = reader.ReadInt();
    altPaired = version >= 5 ? reader.ReadInt() : 0;
    altColor = version >= 6 ? reader.ReadInt() : 0;
    if (version < kRecordShortTagNameVersion && shortTag != 0)
        tagMemberName = 0;
    return reader.IsOk();
}

void VyShopSpot::AttachRecord(UcEnt& ent) const
{
    AttachShopRecord(*this, ent, kSpotBarKey);
}

bool VyShopSpot::ReadFromEntity(const UcEnt& ent)
{
    return ReadShopRecord(*this, ent, kSpotBarKey);
}

// Writes in the order in which LoadSettings reads. side and altPaired are not part of the file, so
// loading leaves them as they are.
bool VyShopSpot::SaveSettings(const QString& path, const QString& tag) const
{
    ArchiveWriter archive;
    archive.WriteString(tag);
    archive.WriteInt(kSettingsVersion);
    archive.WriteString(mark);
    for (const SettingsField& entry : kSettingsFields)
        archive.WriteInt(Field(*this, entry.field));
    StoreBarSize(archive, bar);
    StoreBarSize(archive, altBar);
    shape.Store(archive);
    altShape.Store(archive);
    return archive.SaveToFile(path);
}

bool VyShopSpot::LoadSettings(const QString& path, const QString& tag)
{
    ArchiveReader archive = ArchiveReader::FromFile(path);
    if (!archive.ReadHeader(tag))
        return false;
    // A file of a later version is read as if it were version 5, whereas ReadRecord refuses a
    // later record.
    const int version = std::min(archive.ReadInt(), kSettingsVersion);
    // Into a scratch copy first, so that a damaged file changes nothing.
    QString readMark = mark;
    // Holds the current values to begin with: a version 2 file then supplies the ints up to
    // endBend, and memberKind and altColor stay as they were.
    std::array<int, kSettingsFields.size()> values{};
    for (std::size_t i = 0; i < kSettingsFields.size(); ++i)
        values[i] = Field(*this, kSettingsFields[i].field);
    archive.Read(readMark);
    for (std::size_t i = 0; i < kSettingsFields.size(); ++i) {
        if (version >= kSettingsFields[i].sinceVersion)
            archive.Read(values[i]);
    }
    const UcBarSize readBar = LoadBarSize(archive);
    const UcBarSize readAlt = LoadBarSize(archive);
    // Starts as a copy of the current shape because Load does not fill couplerStagger.
    SpotShape readShape = shape;
    SpotShape readAltShape = altShape;
    readShape.Load(archive);
    readAltShape.Load(archive);
    if (!archive.IsOk())
        return false;

    mark = readMark;
    for (std::size_t i = 0; i < kSettingsFields.size(); ++i)
        kSettingsFields[i].field(*this) = values[i];
    bar = readBar;
    altBar = readAlt;
    shape = readShape;
    altShape = readAltShape;
    if (version < kSettingsShortTagNameVersion && shortTag != 0)
        tagMemberName = 0;
    return true;
}

} // namespace kestrane
