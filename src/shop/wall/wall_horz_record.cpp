// The stored forms of a wall horizontal-bar record: "WallHBar" on the drawing and the dialog's settings.
#include "rebar/bar_storage.h"
#include "records/archive.h"
#include "records/typed_reader.h"
#include "shop/wall/wall_horz_fields.h"
#include "tags/tag_xdata.h"

namespace kestrane {
namespace {

using namespace wall_horz;

/// Read as 50: the old thin line.
constexpr int kOldThinLine = 1;
constexpr int kThinLineNow = 50;
// What older records lacked.
constexpr int kLastWithoutOffsetFix = 6;
// Records up to this version have their C dimension replaced by A on reading, at a hairpin start
// and at a bent end.
constexpr int kLastWithUnreliableC = 5;
constexpr int kFirstWithTagNames = 13;
// And the settings.
constexpr int kFirstSettingsWithLastName = 2;
// `orderLength2` and `startLength2` enter `kLaterSettings` at version 8, so files up to 7 take
// both from the first pair.
constexpr int kLastSettingsWithoutSecondOrder = 7;
constexpr int kLastSettingsWithoutTagNames = 8;

/// The fields of the settings after `lastWallName`, with the first version that has each.
constexpr std::array<LaterField, 8> kLaterSettings = {{
    {&T::lapPlacement, 3},
    {&T::lapOffset, 3},
    {&T::singleLayer, 4},
    {&T::showSpacing, 5},
    {&T::capBarFace, 6},
    {&T::orderLength2, 8},
    {&T::startLength2, 8},
    {&T::basementWall, 10},
}};

/// What every reader does after the fields it has.
void TidyAfterReading(VyShopWallHorzType& record)
{
    if (record.lineWidthPct == kOldThinLine)
        record.lineWidthPct = kThinLineNow;
    // With a fixed count and equal faces, the second face has no count of its own and follows the
    // first.
    if (record.fixedCount != 0 && record.sameFaces != 0)
        record.count2 = record.count1;
}

} // namespace

// The order of these writes is the stored format, and `ReadRecord` must take the values back in
// the same order. Every later field is written, as the record always carries the current version.
void VyShopWallHorzType::WriteRecord(UcTypedBuffer& buffer) const
{
    buffer.Write(kRecordVersion, endCode, QStringView(wallName));
    for (IntField field : kHeightFields)
        buffer.WriteInt(this->*field);
    for (IntField field : kLapFields)
        buffer.WriteInt(this->*field);
    for (auto bar : kBarFields)
        WriteBarSize(buffer, this->*bar);
    for (const LaterField& later : kLaterFields)
        buffer.WriteInt(this->*later.field);
}

// Fills the object as it goes, so a failure can leave it partly changed; `ReadXData` therefore
// hands it a scratch copy.
bool VyShopWallHorzType::ReadRecord(TypedReader& reader)
{
    const int version = reader.ReadInt();
    // A newer record may hold fields in a layout unknown here, so it is refused before anything
    // else is read.
    if (version > kRecordVersion) {
        reader.Fail();
        return false;
    }
    reader.Read(endCode, wallName);
    for (IntField field : kHeightFields)
        this->*field = reader.ReadInt();
    for (IntField field : kLapFields)
        this->*field = reader.ReadInt();
    for (auto bar : kBarFields)
        this->*bar = ReadBarSize(reader);

    if (version < 2)
        extraCount = 0;
    // The second lengths copy the first ones in records below version 9, which leaves a version 8
    // record with equal pairs unless the loop below reads its own values.
    if (version < 9) {
        orderLength2 = orderLength1;
        startLength2 = startLength1;
    }
    // A field newer than the record is skipped without consuming a value, so existing entries of
    // the table must keep their relative order or older records would be read into the wrong
    // fields.
    for (const LaterField& later : kLaterFields) {
        if (version >= later.version)
            this->*later.field = reader.ReadInt();
    }

    if (version <= kLastWithoutOffsetFix)
        fixBottomOffset = fixTopOffset = 0;
    TidyAfterReading(*this);
    if (version <= kLastWithUnreliableC) {
        if (GetStartDigit() == static_cast<int>(WallEndKind::Hairpin))
            startC = startA;
        if (EndBendKind() != 0)
            endC = endA;
    }
    // A version 12 record with the short tag on loses the member name from its tag, while version
    // 13 keeps what it stored.
    if (version < kFirstWithTagNames && shortTag != 0)
        tagMemberName = 0;
    // Applies to records of every version: a wrapped end with angle 0 is taken as a right angle.
    if (GetStartDigit() == static_cast<int>(WallEndKind::Wrapped) && startAngle == 0)
        startAngle = 90;
    if (GetEndDigit() == static_cast<int>(WallEndKind::Wrapped) && endAngle == 0)
        endAngle = 90;
    return reader.IsOk();
}

// Uses the same application and key as `ReadXData`; changing one alone would make the record
// unfindable.
void VyShopWallHorzType::AttachXData(UcEnt& ent) const
{
    UcTypedBuffer buffer;
    WriteRecord(buffer);
    ent.SetXData(kTagApplication, kWallHBarKey, buffer);
}

// With no record the object is left untouched, but once a record is found it has been reset, even
// if the reading then fails.
bool VyShopWallHorz::ReadXData(const UcEnt& ent)
{
    const std::optional<UcTypedBuffer> buffer = ent.GetXData(kTagApplication, kWallHBarKey);
    if (!buffer)
        return false;
    Reset(QString(), 1);
    // A record that does not read leaves the defaults, not half of itself.
    VyShopWallHorzType scratch = *this;
    TypedReader reader(*buffer);
    if (!scratch.ReadRecord(reader))
        return false;
    static_cast<VyShopWallHorzType&>(*this) = scratch;
    return true;
}

// The order differs from that of `WriteRecord`: the bars come last, and `writeXData` and
// `lastWallName` stand before the later fields. `LoadSettings` follows this order.
bool VyShopWallHorz::SaveSettings(const QString& path, const QString& header) const
{
    ArchiveWriter archive;
    archive.Write(QStringView(header), kSettingsVersion, endCode, QStringView(wallName));
    for (IntField field : kHeightFields)
        archive.WriteInt(this->*field);
    for (IntField field : kLapFields)
        archive.WriteInt(this->*field);
    archive.Write(writeXData, QStringView(lastWallName));
    for (const LaterField& later : kLaterSettings)
        archive.WriteInt(this->*later.field);
    for (auto bar : kBarFields)
        StoreBarSize(archive, this->*bar);
    return archive.SaveToFile(path);
}

// Everything is read into scratch values and copied at the end, so a wrong header or a failed read
// leaves the object as it was.
bool VyShopWallHorz::LoadSettings(const QString& path, const QString& header)
{
    ArchiveReader archive = ArchiveReader::FromFile(path);
    if (!archive.ReadHeader(header))
        return false;
    // Starting from the present values means that a field an older file lacks keeps its present
    // setting, unless a version rule below replaces it.
    VyShopWallHorzType scratch = *this;
    // These two lie outside the base part that `scratch` covers, so they need scratch values of
    // their own.
    int scratchWriteData = writeXData;
    QString scratchLastName = lastWallName;
    const int version = archive.ReadInt();
    archive.Read(scratch.endCode, scratch.wallName);
    for (IntField field : kHeightFields)
        archive.Read(scratch.*field);
    for (IntField field : kLapFields)
        archive.Read(scratch.*field);
    archive.Read(scratchWriteData);
    if (version >= kFirstSettingsWithLastName)
        archive.Read(scratchLastName);
    for (const LaterField& later : kLaterSettings) {
        if (version >= later.version)
            archive.Read(scratch.*later.field);
    }
    for (auto bar : kBarFields)
        scratch.*bar = LoadBarSize(archive);
    // One check covers all the reads above, and must come before anything is copied to the object.
    if (!archive.IsOk())
        return false;

    if (version <= kLastWithoutOffsetFix)
        scratch.fixBottomOffset = scratch.fixTopOffset = 0;
    if (version <= kLastSettingsWithoutSecondOrder) {
        scratch.orderLength2 = scratch.orderLength1;
        scratch.startLength2 = scratch.startLength1;
    }
    // The settings store no manual bars, so a manual drawing can't be restored from them and the
    // default ends are used instead.
    if (scratch.endCode == kManual)
        scratch.endCode = kDefaultEndCode;
    if (version <= kLastSettingsWithoutTagNames && scratch.shortTag != 0)
        scratch.tagMemberName = 0;
    static_cast<VyShopWallHorzType&>(*this) = scratch;
    writeXData = scratchWriteData;
    lastWallName = scratchLastName;
    return true;
}

} // namespace kestrane
