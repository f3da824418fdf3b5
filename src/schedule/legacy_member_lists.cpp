/*
 * Reads the older program's text files of column, girder and wall records and puts the result into
 * the building's schedules. Each importer has the file's header checked, turns its lines into
 * types in a local list, and moves that list into the settings only at the end, so an early return
 * leaves the old schedule in place. The record parsers work the same way one level down: they fill
 * a local object and assign it to themselves once all checks have passed. A NumberFields object
 * carries the soundness of a record through its parsing and is asked at the end.
 */
#include "schedule/legacy_member_lists.h"

#include "base/number_parse.h"
#include "platform/strings.h"
#include "rebar/shape_codes.h"
#include "schedule/column_ties.h"
#include "schedule/member_schedules.h"

namespace kestrane {
namespace {

// Includes the colon, so a line that starts with it has exactly "FenwoldDb" as its first part when
// split.
constexpr QStringView kHeaderTag = u"FenwoldDb:";
constexpr QStringView kWallStem = u"FenwoldWall";
constexpr QStringView kColumnStem = u"FenwoldColumn";
constexpr QStringView kGirderStem = u"FenwoldGirder";
constexpr QStringView kWallWord = u"WALL";
constexpr QStringView kDataWord = u"DATA";
/// Wall files before this version kept another form.
constexpr int kFirstWallVersion = 2;
constexpr int kWallEntryFields = 16;
constexpr int kWallRecordFields = 3;
// The least number of fields, not the exact one. The last of them, field 17, holds the number of
// bar items, and the items follow from field 18 on.
constexpr int kColumnFields = 18;
constexpr int kGirderFields = 16;
constexpr int kItemParts = 7;
/// Bar sizes of the older files take the grade that the building's steel table gives.
constexpr int kUngraded = 0;
constexpr int kOldHoopLengths = 3;

/// Whether the number of a field runs into letters, as "50215021Fenwold" does: the field is damaged and holds
/// no number, though the number before the letters would read.
bool RunsIntoLetters(QStringView text)
{
    // Looks only at the first number of the text. Points and commas count as part of it, so
    // "1,200" is sound, "HD10" is sound because nothing follows the digits, and "10a" is damaged.
    // A text without digits is never damaged.
    const auto digit = std::ranges::find_if(text, [](QChar c) { return c.isDigit(); });
    const auto after =
        std::find_if(digit, text.end(), [](QChar c) { return !c.isDigit() && c != u'.' && c != u','; });
    return digit != text.end() && after != text.end() && after->isLetter();
}

/// The numbers of a record's fields that hold only numbers; a field whose number runs into letters makes
/// the record damaged.
class NumberFields {
public:
    int Int(QStringView text)
    {
        // The flag is only ever set, never cleared, so one object must serve one record only. The
        // number is answered even when damaged; callers have to ask IsSound before they keep
        // anything.
        damaged_ = damaged_ || RunsIntoLetters(text);
        return ParseInt(text);
    }
    double Real(QStringView text)
    {
        damaged_ = damaged_ || RunsIntoLetters(text);
        return ParseDouble(text);
    }
    /// For fields that another reader parses.
    void Check(const QStringList& fields)
    {
        damaged_ = damaged_ || std::ranges::any_of(fields, RunsIntoLetters);
    }
    bool IsSound() const { return !damaged_; }

private:
    bool damaged_ = false;
};

UcBarSize ParseUngraded(const QString& text)
{
    UcBarSize bar;
    bar.ParseName(text);
    // Set after the name is parsed, so a grade that the name itself may give does not survive.
    bar.grade = kUngraded;
    return bar;
}

int ParseDiameter(const QString& text)
{
    UcBarSize bar;
    bar.ParseName(text);
    return bar.diameter;
}

/// The lines after a header of this kind; nothing for a file that cannot be read or is of another kind.
std::optional<QStringList> ReadMemberFile(const QString& path, QStringView kind,
                                          std::optional<int> fromVersion)
{
    std::optional<QStringList> lines = ReadLegacyLines(path);
    if (!lines || lines->isEmpty())
        return std::nullopt;
    // A header "FenwoldDb:Wall:2" gives the three parts tag, kind and version. Further parts are
    // tolerated, and the kind must match in case too.
    const QStringList header = lines->front().split(u':');
    constexpr int kHeaderParts = 3;
    if (!lines->front().startsWith(kHeaderTag) || header.size() < kHeaderParts || header[1] != kind)
        return std::nullopt;
    // Without a required version the third part must exist but is not looked at.
    if (fromVersion && ParseInt(header[2]) < *fromVersion)
        return std::nullopt;
    lines->removeFirst();
    // A file with nothing but its header gives an empty list, not a failure, so its importer
    // replaces the schedule with an empty one.
    lines->removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    return lines;
}

/// "C1:1,1,3": the mark, and the floors in the older form.
void ParseKey(MbType& type, const QString& text)
{
    // The first colon ends the mark: "C1:1,1,3" gives the mark "C1" and the floor text "1,1,3".
    // Without a colon both are cleared, and the record itself is not refused. Floors that cannot
    // be read become a default set.
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0) {
        type.mark.clear();
        type.floors = {};
        return;
    }
    type.mark = text.left(colon).trimmed();
    type.floors = ParseLegacyFloorSet(text.mid(colon + 1)).value_or(FloorSet{});
}

/// The count in `countField`, and as many items after it as the record holds.
void ParseItems(SectionBarList& items, const QStringList& f, int countField, NumberFields& numbers)
{
    items.RemoveAll();
    const int count = numbers.Int(f[countField]);
    // The second condition keeps a count that is too large within the record: with the count in
    // field 17 and 20 fields in all, a count of 5 reads fields 18 and 19 and stops.
    for (int i = 0; i < count && countField + 1 + i < f.size(); ++i) {
        SectionBarItem item;
        // An item that fails is left out alone. It has its own NumberFields, so it does not damage
        // the record, whereas a damaged count does.
        if (item.ParseLegacy(f[countField + 1 + i]))
            items.Add(std::move(item));
    }
}

} // namespace

bool SectionBarItem::ParseLegacy(const QString& text)
{
    // The parts are separated by "|" and the lengths in the last one by colons, because the record
    // around them already uses ";". Parts after the seventh are ignored.
    const QStringList p = text.split(u'|');
    if (p.size() < kItemParts)
        return false;
    NumberFields numbers;
    SectionBarItem item;
    item.shapeCode = numbers.Int(p[0]);
    item.zone = numbers.Int(p[1]);
    // An empty part stands for a blank letter; front() must not be called on an empty string.
    item.letter = p[2].isEmpty() ? u' ' : p[2].front().unicode();
    item.from = numbers.Int(p[3]);
    item.to = numbers.Int(p[4]);
    item.spacing = numbers.Int(p[5]);
    for (const QString& length : p[6].split(u':', Qt::SkipEmptyParts))
        item.segments.Add(numbers.Int(length));
    if (!numbers.IsSound())
        return false;
    // Such hoops came with three lengths, and the first one is repeated as the fourth: 100, 300,
    // 150 becomes 100, 300, 150, 100. With any other number of lengths the item stays as read.
    if (item.shapeCode == kShapeHoopUnequalHooks && item.segments.GetCount() == kOldHoopLengths)
        item.segments.Add(item.segments.GetFirst());
    *this = std::move(item);
    return true;
}

bool MbWallRebar::ParseLegacy(const QString& text)
{
    // Splits the third field of a wall's data record, whose own separator is ";". The number of
    // fields must match exactly here, while columns and girders accept longer records. Fields 4, 5
    // and 15 are not read.
    const QStringList f = text.split(u':');
    if (f.size() != kWallEntryFields)
        return false;
    NumberFields numbers;
    MbWallRebar entry;
    entry.floorFrom = numbers.Int(f[0]);
    entry.floorTo = numbers.Int(f[1]);
    entry.thickness = numbers.Int(f[2]);
    entry.horzSameFaces = numbers.Int(f[3]);
    // The diameters come from bar names and bypass `numbers`, so letters in these four fields do
    // not damage the entry.
    entry.vertInnerDia = ParseDiameter(f[6]);
    entry.vertOuterDia = ParseDiameter(f[7]);
    entry.horzInnerDia = ParseDiameter(f[8]);
    entry.horzOuterDia = ParseDiameter(f[9]);
    entry.vertInnerSpacing = numbers.Int(f[10]);
    entry.vertOuterSpacing = numbers.Int(f[11]);
    entry.horzInnerSpacing = numbers.Int(f[12]);
    entry.horzOuterSpacing = numbers.Int(f[13]);
    entry.vertCount = numbers.Int(f[14]);
    if (!numbers.IsSound())
        return false;
    entry.SyncSameFaces();
    *this = entry;
    return true;
}

bool MbColumnType::ParseIntLists(const QString& text)
{
    // Rows are separated by "@" and counts within a row by commas. False means only a damaged
    // number; a text with an unexpected number of rows answers true and leaves the counts alone.
    const QStringList parts = text.split(u'@');
    if (parts.size() != 1 && parts.size() != kColumnRowCount)
        return true;
    // Starts as a copy of the present counts, so that a text with a single row replaces row 0 and
    // keeps the others, and a damaged one changes nothing.
    std::array<UcArrayTemplate<int>, kColumnRowCount> read = barCounts;
    NumberFields numbers;
    for (int row = 0; row < parts.size(); ++row) {
        UcArrayTemplate<int>& counts = read[static_cast<std::size_t>(row)];
        counts.RemoveAll();
        // Empty parts are dropped, not read as zero: "4,,2" gives the two counts 4 and 2.
        for (const QString& count : parts[row].split(u',', Qt::SkipEmptyParts))
            counts.Add(numbers.Int(count));
    }
    if (!numbers.IsSound())
        return false;
    barCounts = std::move(read);
    return true;
}

bool MbColumnType::ParseLegacy(const QString& text, const StdSettingsDB& settings)
{
    const QStringList f = text.split(u';');
    if (f.size() < kColumnFields)
        return false;
    MbColumnType type;
    NumberFields numbers;
    ParseKey(type, f[0]);
    // Only records with 0 in this field are taken.
    if (numbers.Int(f[1]) != 0)
        return false;
    type.shape = static_cast<SectionKind>(numbers.Int(f[2]));
    type.sizeX = numbers.Int(f[3]);
    type.sizeY = numbers.Int(f[4]);
    type.mainBar = ParseUngraded(f[5]);
    // This call checks its numbers with an object of its own, so its result has to be tested here;
    // `numbers` knows nothing of it.
    if (!type.ParseIntLists(f[6]))
        return false;
    type.cornerGroups = numbers.Int(f[7]) != 0;
    type.groupSpacing = numbers.Real(f[8]);
    type.surfaceBar = ParseUngraded(f[9]);
    type.SetSurfaceCount(0, numbers.Int(f[10]));
    type.wallBar = ParseUngraded(f[11]);
    // The wall side and count start as none; fields 12 and 13 are not read.
    type.wallSide = kNoWallSide;
    type.wallBarCount = 0;
    type.hoopBar = ParseUngraded(f[14]);
    type.tieDiameter = type.hoopBar.diameter;
    // One stored spacing fills both the hoops' and the main hoops' value, and the next line does
    // the same for the ends.
    type.hoopSpacing = type.mainHoopSpacing = numbers.Int(f[15]);
    type.hoopEndSpacing = type.mainHoopEndSpacing = numbers.Int(f[16]);
    ParseItems(type.barItems, f, kColumnFields - 1, numbers);
    if (!numbers.IsSound() || type.IsPolygon())
        return false;
    // From here on the record is accepted. The counts are limited before the bar items are built,
    // so that the items follow the limited counts.
    type.LimitCounts();
    BuildBarItems(type, settings, false);
    *this = std::move(type);
    return true;
}

bool MbGirderType::ParseLegacy(const QString& text, const StdSettingsDB& settings)
{
    const QStringList f = text.split(u';');
    if (f.size() < kGirderFields)
        return false;
    MbGirderType type;
    NumberFields numbers;
    ParseKey(type, f[0]);
    type.kind = numbers.Int(f[1]);
    type.SetSize(numbers.Int(f[2]), numbers.Int(f[3]), numbers.Int(f[4]));
    type.mainBar = ParseUngraded(f[5]);
    for (int position = 0; position < kGirderPositionCount; ++position) {
        // SetCountsFromText parses the counts itself, so damage has to be looked for separately,
        // count by count.
        numbers.Check(f[6 + position].split(u','));
        type.SetCountsFromText(position, f[6 + position]);
    }
    type.stirrupBar = ParseUngraded(f[9]);
    for (int position = 0; position < kGirderPositionCount; ++position)
        type.SetStirrupSpacing(position, numbers.Int(f[10 + position]));
    type.sideBar = ParseUngraded(f[13]);
    // "2@300" gives two bars at a spacing of 300; "2" alone leaves the spacing at its default.
    // Splitting always yields at least one part, so side[0] exists even for an empty field.
    const QStringList side = f[14].split(u'@');
    type.sideBarCount = numbers.Int(side[0]);
    if (side.size() > 1)
        type.sideBarSpacing = numbers.Int(side[1]);
    ParseItems(type.bars, f, kGirderFields - 1, numbers);
    if (!numbers.IsSound())
        return false;
    type.UpdateStirrupItems(settings, false, true);
    // The note follows the bar items; a record whose count no field list can hold has none.
    const int itemCount = ParseInt(f[kGirderFields - 1]);
    // With two items in fields 16 and 17 the note is field 18, which needs 19 fields: 2 < 19 - 16.
    // Subtracting on this side keeps a huge count from overflowing a sum.
    if (itemCount >= 0 && itemCount < f.size() - kGirderFields)
        type.outerEndMarks = f[kGirderFields + itemCount];
    *this = std::move(type);
    return true;
}

bool ImportLegacyColumnList(StdSettingsDB& settings, const FenwoldImporter& importer, const QString& project,
                            int subjectNumber)
{
    const auto lines = ReadMemberFile(importer.GetMemberFilePath(project, kColumnStem, subjectNumber),
                                      u"Column", std::nullopt);
    if (!lines)
        return false;
    MbColumnList read;
    for (const QString& line : *lines) {
        const qsizetype fields = line.count(u';') + 1;
        // A line without any ";" is no record and is passed over.
        if (fields == 1)
            continue;
        // A record cut short breaks the file: none of it is taken.
        if (fields < kColumnFields)
            return false;
        MbColumnType type;
        // A record of full length that does not parse is dropped alone, and the rest of the file
        // still counts.
        if (type.ParseLegacy(line, settings))
            read.InsertSorted(std::move(type));
    }
    GetSchedules(settings).columns = std::move(read);
    return true;
}

bool ImportLegacyGirderList(StdSettingsDB& settings, const FenwoldImporter& importer, const QString& project,
                            int subjectNumber)
{
    const auto lines = ReadMemberFile(importer.GetMemberFilePath(project, kGirderStem, subjectNumber),
                                      u"Girder", std::nullopt);
    if (!lines)
        return false;
    MbGirderList read;
    for (const QString& line : *lines) {
        MbGirderType type;
        // Unlike in the column file, a record with too few fields is dropped here like any other
        // that does not parse, without ending the import.
        if (type.ParseLegacy(line, settings))
            read.InsertSorted(std::move(type));
    }
    GetSchedules(settings).girders = std::move(read);
    return true;
}

bool ImportLegacyWallList(StdSettingsDB& settings, const FenwoldImporter& importer, const QString& project,
                          int subjectNumber)
{
    const auto lines = ReadMemberFile(importer.GetMemberFilePath(project, kWallStem, subjectNumber), u"Wall",
                                      kFirstWallVersion);
    if (!lines)
        return false;
    MbWallList read;
    // The wall that the following data records belong to. It points into `read`, so any new
    // insertion into that list must set it afresh, as the one below does.
    MbWallType* current = nullptr;
    for (const QString& line : *lines) {
        const QStringList f = line.split(u';');
        if (f.size() != kWallRecordFields)
            continue;
        // A "WALL" record opens a type and the "DATA" records after it add its entries. They
        // belong together by their order alone: the first field of a data record is not compared
        // with the mark, and data before the first wall is skipped.
        if (f[1] == kWallWord) {
            MbWallType type;
            type.Reset(f[0]);
            type.layerKind = ParseInt(f[2]);
            current = &read.InsertSorted(std::move(type));
        } else if (f[1] == kDataWord && current) {
            MbWallRebar entry;
            if (entry.ParseLegacy(f[2]))
                current->rebars.Add(entry);
        }
    }
    GetSchedules(settings).walls = std::move(read);
    return true;
}

std::vector<MemberKind> ImportLegacyMemberLists(StdSettingsDB& settings, const FenwoldImporter& importer,
                                                const QString& project, int subjectNumber)
{
    // A kind that fails does not keep the next ones from being imported; an empty answer means
    // that all three were read.
    std::vector<MemberKind> failed;
    if (!ImportLegacyColumnList(settings, importer, project, subjectNumber))
        failed.push_back(MemberKind::Column);
    if (!ImportLegacyGirderList(settings, importer, project, subjectNumber))
        failed.push_back(MemberKind::Girder);
    if (!ImportLegacyWallList(settings, importer, project, subjectNumber))
        failed.push_back(MemberKind::Wall);
    return failed;
}

} // namespace kestrane
