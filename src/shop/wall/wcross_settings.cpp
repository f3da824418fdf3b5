/*
 * Saves the entries of a wall crossing to a settings file and loads them back. The archive is a
 * plain sequence without field names, so both directions walk the same two tables of accessors,
 * and the order of the tables is the file format. What follows the kind depends on it: count bars
 * store no bar size. Loading fills scratch values and copies them to the object only once the
 * archive has read well.
 */
#include "shop/wall/vy_shop_wcross.h"

#include "rebar/bar_storage.h"
#include "records/archive.h"

#include <algorithm>
#include <array>

namespace kestrane {

namespace {

// A new entry in the sequence needs a higher version and a test on reading, as the end bend has.
constexpr int kSettingsVersion = 2;
/// The version from which the settings keep the end bend.
constexpr int kEndBendVersion = 2;

using IntField = int& (*)(VyShopWCross&);
#define WCROSS_FIELD(name) [](VyShopWCross& c) -> int& { return c.name; }

/// The ints after the mark up to the kind.
constexpr std::array<IntField, 15> kLeadingFields = {
    WCROSS_FIELD(floor),    WCROSS_FIELD(storeyHeight),  WCROSS_FIELD(fck),       WCROSS_FIELD(spacing),
    WCROSS_FIELD(cover),    WCROSS_FIELD(endGapStart),   WCROSS_FIELD(endGapEnd), WCROSS_FIELD(coverTop),
    WCROSS_FIELD(scale),    WCROSS_FIELD(dotSize),       WCROSS_FIELD(tagMark),   WCROSS_FIELD(shortTag),
    WCROSS_FIELD(tagShape), WCROSS_FIELD(tagMemberName), WCROSS_FIELD(kind),
};
/// Between the counts and the bar size; the end bend only from its version on.
constexpr std::array<IntField, 3> kTrailingFields = {WCROSS_FIELD(lapAdd), WCROSS_FIELD(shortBarAdjust),
                                                     WCROSS_FIELD(endBend)};

#undef WCROSS_FIELD

// The accessors take a non-const object; the cast holds because the callers here just read the
// value.
int& Field(const VyShopWCross& c, IntField field)
{
    return field(const_cast<VyShopWCross&>(c));
}

bool StoresBar(int kind)
{
    return kind != static_cast<int>(WallCrossKind::CountBars);
}

} // namespace

QString GetWallCrossSettingsName(int kind)
{
    if (kind == static_cast<int>(WallCrossKind::CountBars))
        return kCountBarSettingsName;
    return kind % kSingleModeStep == 0 ? kEndBarSettingsName : kCrossingSettingsName;
}

bool VyShopWCross::SaveSettings(const QString& path, const QString& tag) const
{
    ArchiveWriter archive;
    archive.WriteString(tag);
    archive.WriteInt(kSettingsVersion);
    archive.WriteString(mark);
    for (const IntField field : kLeadingFields)
        archive.WriteInt(Field(*this, field));
    // One number is kept for each pair of sides: 3 below and 5 on top are written as 5, and
    // loading gives both sides 5.
    archive.Write(endCount, endRows, std::max(countBottom, countTop), std::max(countLeft, countRight));
    for (const IntField field : kTrailingFields)
        archive.WriteInt(Field(*this, field));
    if (StoresBar(kind))
        StoreBarSize(archive, bar);
    shape.Store(archive);
    return archive.SaveToFile(path);
}

bool VyShopWCross::LoadSettings(const QString& path, const QString& tag)
{
    ArchiveReader archive = ArchiveReader::FromFile(path);
    if (!archive.ReadHeader(tag))
        return false;
    const int version = archive.ReadInt();
    // Into scratch values first, so that a damaged file changes nothing.
    QString readMark = mark;
    std::array<int, kLeadingFields.size()> leading{};
    std::array<int, kTrailingFields.size()> trailing{};
    // The current values come first, so an entry that the file lacks, such as the end bend in
    // version 1, stays as it is.
    for (std::size_t i = 0; i < leading.size(); ++i)
        leading[i] = Field(*this, kLeadingFields[i]);
    for (std::size_t i = 0; i < trailing.size(); ++i)
        trailing[i] = Field(*this, kTrailingFields[i]);
    std::array counts{endCount, endRows, countBottom, countLeft};
    archive.Read(readMark);
    for (int& value : leading)
        archive.Read(value);
    for (int& value : counts)
        archive.Read(value);
    for (std::size_t i = 0; i < trailing.size(); ++i) {
        // With three entries, version 1 reads indices 0 and 1 and leaves index 2, the end bend,
        // alone.
        if (i + 1 < trailing.size() || version >= kEndBendVersion)
            archive.Read(trailing[i]);
    }
    // The kind is the last entry of the leading table; the file's kind, not the object's, tells
    // whether a bar size comes next.
    const int readKind = leading.back();
    UcBarSize readBar = bar;
    if (StoresBar(readKind))
        readBar = LoadBarSize(archive);
    SpotShape readShape = shape;
    readShape.Load(archive);
    if (!archive.IsOk() || version < 1)
        return false;

    mark = readMark;
    for (std::size_t i = 0; i < leading.size(); ++i)
        kLeadingFields[i](*this) = leading[i];
    for (std::size_t i = 0; i < trailing.size(); ++i)
        kTrailingFields[i](*this) = trailing[i];
    endCount = counts[0];
    endRows = counts[1];
    countBottom = countTop = counts[2];
    countLeft = countRight = counts[3];
    bar = readBar;
    shape = readShape;
    return true;
}

} // namespace kestrane
