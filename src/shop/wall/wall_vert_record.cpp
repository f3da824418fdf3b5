// The stored forms of a wall's vertical-bar group: the "WallVBar" record after the spot-bar record, the
// dialog's settings file, and the merge of several groups into one edit and back.
#include "shop/wall/vy_shop_wall_vert.h"

#include "shop/wall/shop_record.h"

#include "rebar/bar_storage.h"
#include "records/archive.h"
#include "records/typed_buffer.h"
#include "records/typed_reader.h"
#include "tags/tag_xdata.h"

#include <array>

namespace kestrane {
namespace {

using IntField = int& (*)(VyShopWallVert&);

// The macro makes a lambda without captures, which converts to a plain function pointer. Unlike a
// pointer to data member, it can reach a nested value such as outerBar.grade, so one table can mix
// such values with direct members.
#define WALL_FIELD(expr) [](VyShopWallVert& w) -> int& { return w.expr; }

/// What a selection merges besides the spot-bar part and the outer shapes.
constexpr std::array<IntField, 14> kMergedFields = {
    WALL_FIELD(outerBar.grade),     WALL_FIELD(outerBar.diameter),
    WALL_FIELD(outerAltBar.grade),  WALL_FIELD(outerAltBar.diameter),
    WALL_FIELD(outerBarCount),      WALL_FIELD(outerSpacing),
    WALL_FIELD(startGroupGap),      WALL_FIELD(endGroupGap),
    WALL_FIELD(sameFaces),          WALL_FIELD(swapFaces),
    WALL_FIELD(outerAltPaired),     WALL_FIELD(singleWall),
    WALL_FIELD(countWithAddedBars), WALL_FIELD(scheduleBuildingId),
};

/// The record's ints between the bar sizes and the outer shapes.
constexpr std::array<IntField, 8> kRecordFields = {
    WALL_FIELD(outerBarCount), WALL_FIELD(outerSpacing),       WALL_FIELD(startGroupGap),
    WALL_FIELD(endGroupGap),   WALL_FIELD(gapBeforeGroup),     WALL_FIELD(sameFaces),
    WALL_FIELD(sharedTag),     WALL_FIELD(scheduleBuildingId),
};

/// The settings file's ints from the floor to the tag group, in their order.
constexpr std::array<IntField, 24> kSettingsFields = {
    WALL_FIELD(floor),        WALL_FIELD(storeyHeight),   WALL_FIELD(fck),
    WALL_FIELD(barCount),     WALL_FIELD(outerBarCount),  WALL_FIELD(spacing),
    WALL_FIELD(outerSpacing), WALL_FIELD(cover),          WALL_FIELD(endGapStart),
    WALL_FIELD(endGapEnd),    WALL_FIELD(startGroupGap),  WALL_FIELD(endGroupGap),
    WALL_FIELD(sameFaces),    WALL_FIELD(sharedTag),      WALL_FIELD(scheduleBuildingId),
    WALL_FIELD(scale),        WALL_FIELD(dotSize),        WALL_FIELD(tagMark),
    WALL_FIELD(shortTag),     WALL_FIELD(tagShape),       WALL_FIELD(tagMemberName),
    WALL_FIELD(lapAdd),       WALL_FIELD(shortBarAdjust), WALL_FIELD(tagGroupOn),
};

#undef WALL_FIELD

// SaveSettings writes this version, and LoadSettings gates the values that need version 2, 3, 4 or
// 5. LoadSettings also clears tagMemberName for files below this constant, so raising it would
// extend that clearing to version 6 files.
constexpr int kSettingsVersion = 6;
/// Before this version the U-shaped types did not take the net thickness as their width.
constexpr int kWidthFromThicknessVersion = 4;

// The accessors take a non-const object. The cast is sound only because the returned reference is
// read here and not written through.
int Get(const VyShopWallVert& w, IntField field)
{
    return field(const_cast<VyShopWallVert&>(w));
}

// The marker for differing values means that the user left a mixed field alone, so it does not
// count as a change.
bool Changes(int edited, int current)
{
    return edited != kSpotValueDiffers && edited != current;
}

} // namespace

// A null entity, or one without the tag group string, is simply not of this kind.
bool IsWallVBarTagGroup(const UcEnt* ent)
{
    if (!ent)
        return false;
    const auto text = ent->GetXDataString(kTagApplication, tag_key::kTagGroup);
    return text && ParseTagGroupCode(*text) == TagGroup::WallVertical;
}

bool HasWallVBarXData(const UcEnt& ent)
{
    return ent.HasXData(kTagApplication, kWallVBarKey);
}

// ReadRecord takes the values back by position, so both must keep the same order. The fields of
// kRecordFields are read for every version; a new one there would shift the reading of stored
// records, so it belongs at the end behind a version gate.
void VyShopWallVert::WriteRecord(UcTypedBuffer& buffer) const
{
    VyShopSpot::WriteRecord(buffer);
    buffer.WriteInt(kWallVBarRecordVersion);
    WriteBarSize(buffer, outerBar);
    WriteBarSize(buffer, outerAltBar);
    for (const IntField field : kRecordFields)
        buffer.WriteInt(Get(*this, field));
    outerShape.Write(buffer);
    outerAltShape.Write(buffer);
    // ReadRecord expects these five from versions 2, 3, 5, 6 and 7 on, in this order.
    buffer.Write(swapFaces, outerAltPaired, singleWall, countWithAddedBars, gapAfterGroup);
}

// Reads straight into the object, so after a false return it may be partly changed. A record with
// a version above the known one is refused before its wall fields are read.
bool VyShopWallVert::ReadRecord(TypedReader& reader)
{
    if (!VyShopSpot::ReadRecord(reader))
        return false;
    const int version = reader.ReadInt();
    if (!reader.IsOk() || version > kWallVBarRecordVersion)
        return false;
    outerBar = ReadBarSize(reader);
    outerAltBar = ReadBarSize(reader);
    for (const IntField field : kRecordFields)
        field(*this) = reader.ReadInt();
    outerShape.Read(reader);
    outerAltShape.Read(reader);
    // Values that an older record lacks keep what the object held. A version 3 record gives
    // swapFaces and outerAltPaired, leaves singleWall and countWithAddedBars as they were, and
    // takes gapAfterGroup from gapBeforeGroup.
    if (version > 1)
        swapFaces = reader.ReadInt();
    if (version > 2)
        outerAltPaired = reader.ReadInt();
    if (version > 4)
        singleWall = reader.ReadInt();
    if (version > 5)
        countWithAddedBars = reader.ReadInt();
    gapAfterGroup = version > 6 ? reader.ReadInt() : gapBeforeGroup;
    // With equal faces the outer layer is a copy of the inner one, whatever the record held for
    // it. This comes before the width step below, so that the copied shapes get the width too.
    if (sameFaces) {
        outerBar = bar;
        outerShape = shape;
        outerAltBar = altBar;
        outerAltShape = altShape;
        outerSpacing = spacing;
        outerBarCount = barCount;
    }
    if (version < kWidthFromThicknessVersion) {
        const int thickness = GetWallThickness(true);
        // Without a positive thickness the stored widths stay.
        if (thickness > 0) {
            for (SpotShape* own : {&shape, &altShape, &outerShape, &outerAltShape}) {
                if (IsWallWidthShapeType(own->type))
                    own->sd = thickness;
            }
        }
    }
    return reader.IsOk();
}

void VyShopWallVert::AttachRecord(UcEnt& ent) const
{
    AttachShopRecord(*this, ent, kWallVBarKey);
}

bool VyShopWallVert::ReadFromEntity(const UcEnt& ent)
{
    return ReadShopRecord(*this, ent, kWallVBarKey);
}

// Called for each selected group in turn, with `first` set for the first one so that old contents
// of `common` do not count. Spacings 200, 200, 150 give 200, 200, then the marker for differing
// values, which a further 150 does not undo.
void VyShopWallVert::MergeInto(VyShopWallVert& common, bool first) const
{
    VyShopSpot::MergeInto(common, first);
    for (const IntField field : kMergedFields) {
        int& target = field(common);
        const int value = Get(*this, field);
        target = first || target == value ? value : kSpotValueDiffers;
    }
    outerShape.MergeInto(common.outerShape, first);
    outerAltShape.MergeInto(common.outerAltShape, first);
}

void VyShopWallVert::ApplyFrom(const VyShopWallVert& edited, bool all)
{
    // The comparisons must come before the base ApplyFrom, which may overwrite the current values
    // that they are made against.
    const bool sizeChanged =
        Changes(edited.bar.grade, bar.grade) || Changes(edited.bar.diameter, bar.diameter);
    const bool fckChanged = Changes(edited.fck, fck);
    std::array<bool, 4> typeChanged{};
    // The order has to match the layers of GetShape: main, alternate, outer, outer alternate.
    std::array<const SpotShape*, 4> editedShapes = {&edited.shape, &edited.altShape, &edited.outerShape,
                                                    &edited.outerAltShape};
    for (int layer = 0; layer < 4; ++layer)
        typeChanged[static_cast<std::size_t>(layer)] =
            Changes(editedShapes[static_cast<std::size_t>(layer)]->type, GetShape(layer)->type);

    VyShopSpot::ApplyFrom(edited, all);
    for (const IntField field : kMergedFields) {
        const int value = Get(edited, field);
        // Without `all`, a field still marked as differing keeps this group's own value.
        if (all || value != kSpotValueDiffers)
            field(*this) = value;
    }
    outerShape.ApplyFrom(edited.outerShape, all);
    outerAltShape.ApplyFrom(edited.outerAltShape, all);

    // Asked only after the edit has been applied, so it goes by the new sameFaces and alternate
    // bars. The outer layers count only when the faces differ.
    const auto layerInUse = [this](int layer) {
        switch (layer) {
        case 0:
            return true;
        case 1:
            return IsAltBarOn();
        case 2:
            return !sameFaces;
        default:
            return !sameFaces && IsOuterAltBarOn();
        }
    };
    for (int layer = 0; layer < 4; ++layer) {
        if (!typeChanged[static_cast<std::size_t>(layer)] || !layerInUse(layer))
            continue;
        SpotShape& own = *GetShape(layer);
        // The shapes have been applied by now, so this is the edited type. It is kept aside
        // because the shape's own type is cleared before ResetShape receives it.
        const int type = own.type;
        own.type = 0;
        ResetShape(layer, type, kWallMemberKind);
    }
    // Applied a second time so that dimensions given in the edit win over those that ResetShape
    // has just put in for a new type.
    for (int layer = 0; layer < 4; ++layer)
        GetShape(layer)->ApplyFrom(*editedShapes[static_cast<std::size_t>(layer)], all);
    // The refresh for a new bar size or concrete grade comes last, so that no later ApplyFrom
    // overwrites its result.
    if (sizeChanged || fckChanged) {
        for (int layer = 0; layer < 4; ++layer) {
            if (layerInUse(layer))
                ResetShape(layer, kRefreshShapeType, kWallMemberKind);
        }
    }
}

// LoadSettings reads by position, so any change of order here must be made there too. The tag at
// the head is what the loader checks first.
bool VyShopWallVert::SaveSettings(const QString& path, const QString& tag) const
{
    ArchiveWriter archive;
    archive.WriteString(tag);
    archive.WriteInt(kSettingsVersion);
    archive.WriteString(mark);
    for (const IntField field : kSettingsFields)
        archive.WriteInt(Get(*this, field));
    archive.WriteString(lastMark);
    archive.Write(endBend, altColor, countWithAddedBars);
    for (const UcBarSize* size : {&bar, &altBar, &outerBar, &outerAltBar})
        StoreBarSize(archive, *size);
    for (const SpotShape* own : {&shape, &altShape, &outerShape, &outerAltShape})
        own->Store(archive);
    return archive.SaveToFile(path);
}

// Returns false and leaves the object untouched when the header does not match or any read fails.
bool VyShopWallVert::LoadSettings(const QString& path, const QString& tag)
{
    ArchiveReader archive = ArchiveReader::FromFile(path);
    if (!archive.ReadHeader(tag))
        return false;
    const int version = archive.ReadInt();
    // Into scratch values first, so that a damaged file changes nothing.
    QString readMark = mark;
    archive.Read(readMark);
    std::array<int, kSettingsFields.size()> values{};
    for (std::size_t i = 0; i < kSettingsFields.size(); ++i) {
        // Each scratch value starts from the current one.
        values[i] = Get(*this, kSettingsFields[i]);
        archive.Read(values[i]);
    }
    QString readLastMark = lastMark;
    int readEndBend = endBend;
    int readAltColor = altColor;
    int readCountWith = countWithAddedBars;
    // A value newer than the file keeps its current setting: a version 3 file supplies lastMark
    // and endBend, while altColor and countWithAddedBars stay.
    if (version >= 2)
        archive.Read(readLastMark);
    if (version >= 3)
        archive.Read(readEndBend);
    if (version >= 4)
        archive.Read(readAltColor);
    if (version >= 5)
        archive.Read(readCountWith);
    std::array<UcBarSize, 4> sizes;
    for (UcBarSize& size : sizes)
        size = LoadBarSize(archive);
    // Copies of the current shapes, so that whatever Load does not set is kept.
    std::array<SpotShape, 4> shapes = {shape, altShape, outerShape, outerAltShape};
    for (SpotShape& own : shapes)
        own.Load(archive);
    // One check covers all reads above; the members are assigned only below it.
    if (!archive.IsOk())
        return false;

    mark = readMark;
    for (std::size_t i = 0; i < kSettingsFields.size(); ++i)
        kSettingsFields[i](*this) = values[i];
    lastMark = readLastMark;
    endBend = readEndBend;
    altColor = readAltColor;
    countWithAddedBars = readCountWith;
    bar = sizes[0];
    altBar = sizes[1];
    outerBar = sizes[2];
    outerAltBar = sizes[3];
    shape = shapes[0];
    altShape = shapes[1];
    outerShape = shapes[2];
    outerAltShape = shapes[3];
    // Overrides what the file held for the two alternate shapes, so it must follow their
    // assignment.
    altShape.couplerStagger = outerAltShape.couplerStagger = 1;
    // Tests the shortTag just loaded, so it has to come after the settings fields are copied in.
    if (version < kSettingsVersion && shortTag != 0)
        tagMemberName = 0;
    return true;
}

} // namespace kestrane
