/*
 * Keeps the schedule title and settings in a small archive: a header that ends in the version, the
 * title, then a run of ints. Nothing in the file names a value, so the field list in loading and
 * the value list in saving must hold the same settings in the same order. Loading holds each field
 * against the file's version, and fields that an older file lacks keep what the caller passed in.
 * The bar standard and the set count are not stored here.
 */
#include "barlist/bar_list_settings.h"

#include "platform/safe_file.h"
#include "records/archive.h"

#include <functional>

namespace kestrane {
namespace {

// The first ten characters identify the file and the digits after them are its version, here 6.
const QString kHeader = QStringLiteral("LK_BARLIST6");
constexpr int kHeaderTagLength = 10;
/// Before it, a tag update of 1 meant what 11 means now.
constexpr int kFirstVersionWithArrowColors = 5;

/// The version above which a field is stored.
enum Since : int {
    // The bounds are exclusive: ProgressWindow at 5 is read from version 6 on. Always lies below
    // 0, the version that a header without digits gives.
    Always = -1,
    SeismicS = 0,
    LongBarSplitV = 1,
    ColorMemberKind = 2,
    QuantityHeader = 3,
    ProgressWindow = 5
};

/// Reads one int when the version holds it; false once the file is damaged.
template <class Assign>
bool ReadIfPresent(ArchiveReader& archive, int version, int since, Assign assign)
{
    // A field the file is too old to hold is no failure; the setting stays and the archive does
    // not move on.
    if (version <= since)
        return true;
    const int value = archive.ReadInt();
    if (!archive.IsOk())
        return false;
    assign(value);
    return true;
}

} // namespace

bool LoadBarListSettings(const QString& path, BarListSettings& settings, QString& title)
{
    ArchiveReader archive = ArchiveReader::FromFile(path);
    const QString header = archive.ReadString();
    if (!archive.IsOk() || header.left(kHeaderTagLength) != kHeader.left(kHeaderTagLength))
        return false;
    const int version = header.mid(kHeaderTagLength).toInt();
    const QString storedTitle = archive.ReadString();
    if (!archive.IsOk())
        return false;
    title = storedTitle;

    BarListSettings& s = settings;
    using Setter = std::function<void(int)>;
    // The setters refer straight into the caller's settings, so each value is in place as soon as
    // it is read.
    const auto flag = [](bool& field) { return Setter([&field](int value) { field = value != 0; }); };
    const auto number = [](int& field) { return Setter([&field](int value) { field = value; }); };
    const std::pair<int, Setter> fields[] = {
        {Always, number(s.startNumber)},
        {Always, number(s.rowsPerPage)},
        {Always, number(s.scale)},
        {Always, [&s](int value) { s.mergeMode = static_cast<MergeMode>(value); }},
        {Always, flag(s.perGradeTables)},
        {Always, flag(s.memberNameColumn)},
        {Always, flag(s.shapeCodeColumn)},
        {Always,
         [&s, version](int value) {
             // A 1 from version 4 becomes RenumberAndColorArrows, while a 1 from version 5 stays
             // Renumber.
             s.tagUpdate = version < kFirstVersionWithArrowColors && value != 0
                               ? TagUpdate::RenumberAndColorArrows
                               : static_cast<TagUpdate>(value);
         }},
        {Always, flag(s.wideMemberColumn)},
        {Always, flag(s.hookRemoval)},
        {Always, flag(s.couplerNote)},
        {Always, flag(s.memberNameSorting)},
        {Always, flag(s.gradeWithSize)},
        {SeismicS, flag(s.seismicS)},
        {LongBarSplitV, [&s](int value) { s.longBarSplit = static_cast<LongBarSplit>(value); }},
        {ColorMemberKind, number(s.colorMemberKind)},
        {QuantityHeader, flag(s.quantityHeader)},
        {ProgressWindow, flag(s.progressWindow)},
    };
    for (const auto& [since, assign] : fields) {
        if (!ReadIfPresent(archive, version, since, assign))
            return false;
    }
    return true;
}

bool SaveBarListSettings(const QString& path, const BarListSettings& s, const QString& title)
{
    ArchiveWriter archive;
    archive.WriteString(kHeader);
    archive.WriteString(title);
    // Flags and enums are turned into ints because the list needs one type.
    for (const int value :
         {s.startNumber, s.rowsPerPage, s.scale, static_cast<int>(s.mergeMode), int{s.perGradeTables},
          int{s.memberNameColumn}, int{s.shapeCodeColumn}, static_cast<int>(s.tagUpdate),
          int{s.wideMemberColumn}, int{s.hookRemoval}, int{s.couplerNote}, int{s.memberNameSorting},
          int{s.gradeWithSize}, int{s.seismicS}, static_cast<int>(s.longBarSplit), s.colorMemberKind,
          int{s.quantityHeader}, int{s.progressWindow}})
        archive.WriteInt(value);
    return WriteFileSafely(path, archive.GetBytes());
}

} // namespace kestrane
