/*
 * Brings settings into a StdSettingsDB, and floors into a list, from the files of an older
 * program. A file becomes lines, then records under their section names, and ApplySections hands
 * each record to the reader of its section. ListProjects and ListSubjects fill projects_ and
 * subjects_; the Import methods take a project by name and leave both alone. Covers, scan options,
 * standard bars and shop options come from the main file, the other tables and the floors from the
 * chosen subject's. ImportLegacySettings works on a copy, as the second of its imports can fail
 * after the first.
 */
#include "settings/legacy_settings.h"

#include "base/floor_order.h"
#include "base/number_parse.h"
#include "base/text_file.h"
#include "geometry/rounding.h"
#include "platform/strings.h"
#include "rebar/steel_grade.h"
#include "settings/std_settings_db.h"

#include <QDir>
#include <QDirIterator>
#include <QStandardPaths>

#include <map>

namespace kestrane {
namespace {

constexpr QStringView kRootName = u"Fenwold";
constexpr QStringView kProjectsFolder = u"Project";
constexpr QStringView kSubjectPattern = u"Subject.*";
constexpr QStringView kMemberExtension = u".xdb";
constexpr QStringView kVersionTag = u"#Purnex";
constexpr int kHeaderVersion = 3;
constexpr int kHeaderLines = 4;
constexpr QStringView kMainTitle = u"Main";
constexpr double kRoundingOffset = 0.05;
/// Distances of the scan options are kept in tenths.
constexpr double kTenths = 10;
constexpr int kDefaultWallCover = 20;
constexpr int kRecordedFoundationHeight = 800;
/// The legacy program kept an integer of eight digits for something else than an option.
constexpr int kForeignIntegerLength = 8;
/// The girder and slab laps of the legacy program had no hooked development of their own.
constexpr int kHookedDevelopmentFactor = 25;
constexpr int kGirderRoundingKey = 4;
constexpr int kSteelKindGroupDefault = 7;


/// The records of the file by section, in the order of the file.
struct SectionFile {
    // The name is the whole header line with its brackets, as in "[Fck]". A section that occurs
    // twice gives its records under the same name.
    std::vector<std::pair<QString, QString>> records;

    QStringList Of(QStringView section) const
    {
        QStringList found;
        for (const auto& [name, record] : records) {
            if (name == section)
                found.append(record);
        }
        return found;
    }
};

SectionFile SplitSections(const QStringList& lines)
{
    SectionFile file;
    QString section;
    for (const QString& line : lines) {
        // The four header lines of a file begin with '#' too, so they drop out here. Records
        // before the first section get an empty name, which no reader has.
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            section = line;
            continue;
        }
        file.records.emplace_back(section, line);
    }
    return file;
}

std::optional<SectionFile> ReadSectionFile(const QString& path)
{
    const std::optional<QStringList> lines = ReadLegacyLines(path);
    return lines ? std::optional(SplitSections(*lines)) : std::nullopt;
}

int Tenths(const QString& text)
{
    return RoundToInt(ParseDouble(text) * kTenths, kRoundingOffset);
}

// Each of these reads one record of its section; a record of another form is passed over.

void ReadCover(StdSettingsDB& settings, const QString& record)
{
    // "!30:40:40:20:75:25" gives the column 30, the girder 40 twice, the slab 20, the footing 75
    // and the wall 25. Without the sixth field the wall gets 20.
    const QStringList f = record.split(u':');
    if (f.size() <= 4 || !f[0].startsWith(u'!'))
        return;
    CoverTable& covers = settings.covers;
    covers[Cover::Column] = ParseInt(f[0].mid(1));
    covers[Cover::GirderS1] = ParseInt(f[1]);
    covers[Cover::GirderS2] = ParseInt(f[2]);
    covers[Cover::SlabS1] = covers[Cover::SlabS2] = ParseInt(f[3]);
    covers[Cover::FootingS1] = covers[Cover::FootingS2] = covers[Cover::FootingThird] = ParseInt(f[4]);
    const int wall = f.size() == 6 ? ParseInt(f[5]) : kDefaultWallCover;
    covers[Cover::WallS1] = covers[Cover::WallS2] = wall;
}

void ReadOutlineScan(MemberScanOptions& options, const QStringList& t)
{
    // The caller has made sure of six values. A seventh is the aspect; without it the option keeps
    // what it had.
    options.angleTolerance = Tenths(t[0]);
    options.pointTolerance = Tenths(t[1]);
    options.nameKeywords = t[2];
    options.searchRange = ParseInt(t[3]);
    options.minSize = ParseInt(t[4]);
    options.maxSize = ParseInt(t[5]);
    if (t.size() > 6)
        options.maxAspect = Tenths(t[6]);
}

void ReadScan(StdSettingsDB& settings, const QString& record)
{
    const qsizetype colon = record.indexOf(u':');
    if (colon < 0)
        return;
    const QString letter = record.left(colon);
    QString values = record.mid(colon + 1);
    // A footing record ends at '#'. The cut comes before the separator is chosen, so that a
    // semicolon behind the '#' does not count.
    if (letter == u"F") {
        if (const qsizetype hash = values.indexOf(u'#'); hash >= 0)
            values.truncate(hash);
    }
    // With semicolons between the values, a list of keywords can hold commas: in
    // "C:0.5;1;C1,C2;300;200;2000" the third value is "C1,C2", and the tolerances become 5 and 10.
    const QChar separator = values.contains(u';') ? u';' : u',';
    if (!values.contains(separator))
        return;
    const QStringList t = values.split(separator);
    constexpr int kOutlineValues = 6;
    constexpr int kGirderValues = 7;
    if ((letter == u"C" || letter == u"F") && t.size() >= kOutlineValues) {
        ReadOutlineScan(letter == u"C" ? settings.columnScan : settings.footingScan, t);
    } else if (letter == u"G" && t.size() == kGirderValues) {
        MemberScanOptions& girder = settings.girderScan;
        girder.angleTolerance = Tenths(t[0]);
        girder.pointTolerance = Tenths(t[1]);
        girder.searchRange = ParseInt(t[2]);
        girder.nameKeywords = t[3];
        girder.beamKeywords = t[4];
        girder.minSize = ParseInt(t[5]);
        girder.maxSize = ParseInt(t[6]);
    }
}

void ReadStdBar(StdSettingsDB& settings, const QString& record)
{
    const QStringList f = record.split(u':');
    if (f.size() != 4)
        return;
    // The number in the file is taken as the MemberKind itself, here and in the other readers, so
    // the values of that enum must not change.
    settings.stdBarTypes.SetRow(
        {static_cast<MemberKind>(ParseInt(f[0])), ParseInt(f[1]), ParseInt(f[2]), ParseInt(f[3])});
}

void ReadFck(StdSettingsDB& settings, const QString& record)
{
    const QStringList f = record.split(u':');
    if (f.size() != 4)
        return;
    const int kind = ParseInt(f[1]);
    const int fck = ParseInt(f[2]);
    // Kind 0 is not a row: it sets the table's default, and the floors and the note of the record
    // are ignored.
    if (kind == 0) {
        settings.fckTable.defaultFck = fck;
        return;
    }
    FckTableRow row;
    // "1,1,5" is the range from 1 to 5. A text without a comma gives an empty set, and the row is
    // still added.
    row.floors = ParseLegacyFloorSet(f[0]).value_or(FloorSet{});
    row.kind = static_cast<MemberKind>(kind);
    row.fck = fck;
    row.note = f[3];
    settings.fckTable.Add(row);
}

void ReadSteel(StdSettingsDB& settings, const QString& record)
{
    QStringList f = record.split(u':');
    // "!5:13:4:note" has the kind in its third field; "5:13:note" has none and takes
    // kSteelKindGroupDefault. Four fields without the mark are refused, and the mark must go
    // before the grade is parsed.
    const bool marked = !f.isEmpty() && f[0].startsWith(u'!');
    if (marked)
        f[0].remove(0, 1);
    if (f.size() != 3 && !(f.size() == 4 && marked))
        return;
    SteelTableRow row;
    row.floors = {{}, 1};
    row.grade = ParseInt(f[0]);
    row.diameter = ParseInt(f[1]);
    row.kind = static_cast<MemberKind>(f.size() == 4 ? ParseInt(f[2]) : kSteelKindGroupDefault);
    row.note = f.last();
    settings.steelTable.Add(row);
}

void ReadUnitWeights(StdSettingsDB& settings, const QString& record)
{
    // Each record replaces the weights as a whole, so of several the last one counts. In
    // "10:0.56;13:0.995" each pair sets one weight, and a pair of another form is left out alone.
    settings.unitWeights.Reset();
    for (const QString& pair : record.split(u';', Qt::SkipEmptyParts)) {
        const QStringList f = pair.split(u':');
        if (f.size() == 2)
            settings.unitWeights.SetWeight(ParseInt(f[0]), ParseDouble(f[1]));
    }
}

void ReadLap(StdSettingsDB& settings, const QString& record)
{
    const QStringList f = record.split(u':');
    constexpr int kWithoutPosition = 9;
    if (f.size() < kWithoutPosition)
        return;
    const bool hasPosition = f.size() != kWithoutPosition;
    const MemberKind kind = static_cast<MemberKind>(ParseInt(f[0]));
    const auto position = static_cast<LapPosition>(hasPosition ? ParseInt(f[1]) : 0);
    // Nine fields are the kind, a key of three numbers and five lengths. With more, a position
    // stands behind the kind, and the key and the lengths move up by one.
    const int first = hasPosition ? 2 : 1;
    const auto at = [&](int i) { return ParseInt(f[first + i]); };
    LapLengthRow row;
    row.key = {at(0), at(1), at(2)};
    row.lengths = {at(3), at(4), at(5), at(6), at(7)};
    // The length in the file is overridden for these two: diameter 16 gets 25 × 16 = 400.
    if (kind == MemberKind::Girder || kind == MemberKind::Slab)
        row.lengths.hookedDevelopment = kHookedDevelopmentFactor * row.key.diameter;
    settings.lapTables.SetRow(kind, position, row);
}

using RecordReader = void (*)(StdSettingsDB&, const QString&);

void ApplySections(StdSettingsDB& settings, const SectionFile& file,
                   std::initializer_list<std::pair<QStringView, RecordReader>> readers)
{
    // The records are taken in the order of the file, so a later one can overwrite what an earlier
    // one set. A section that is not among the readers is passed over.
    for (const auto& [section, record] : file.records) {
        for (const auto& [name, read] : readers) {
            if (section == name)
                read(settings, record);
        }
    }
}

/// The integer options of a "[SHOP_...]" section, by their legacy keys.
std::map<int, int> ReadShopSection(const SectionFile& file, QStringView section)
{
    constexpr int kIntegerType = 1;
    std::map<int, int> options;
    for (const QString& record : file.Of(section)) {
        const QStringList f = record.split(u':');
        // "10:1:50" sets key 10 to 50, and a repeated key keeps its last value. The middle field
        // is the type, and other types are left out.
        if (f.size() != 3 || ParseInt(f[1]) != kIntegerType || f[2].size() == kForeignIntegerLength)
            continue;
        options[ParseInt(f[0])] = ParseInt(f[2]);
    }
    return options;
}

int Legacy(const std::map<int, int>& options, int key)
{
    const auto found = options.find(key);
    // A missing option is 0, so the callers cannot tell it from a stored 0.
    return found == options.end() ? 0 : found->second;
}

/// Sets the diameter's length, or removes its row where the length is the default.
void SetOrDropLength(BarSizeTable& table, int key, int value)
{
    if (value == table.defaultValue)
        table.Remove(key);
    else
        table.SetSorted(key, value);
}

void ApplyColumnOptions(StdSettingsDB& settings, const std::map<int, int>& legacy)
{
    OptionTable& column = *settings.FindOptions(MemberKind::Column);
    // The legacy key is on the left and the key here on the right, so legacy 27 becomes 15. Each
    // key on the right is written, with 0 where the file has none.
    constexpr std::pair<int, int> kColumnKeys[] = {{1, 1},  {2, 2},  {3, 3},  {4, 4},   {6, 5},   {7, 6},
                                                   {9, 8},  {27, 15}, {21, 9}, {22, 10}, {23, 11}, {25, 13}};
    for (const auto& [from, to] : kColumnKeys)
        column.AddInt(to, Legacy(legacy, from), true);
    constexpr int kColumnOption12 = 12;
    constexpr int kColumnOption14 = 14;
    constexpr int kColumnOption14Value = 2;
    // No legacy option leads to 12 or 14, so they get fixed values.
    column.AddInt(kColumnOption12, 0, true);
    column.AddInt(kColumnOption14, kColumnOption14Value, true);
    // Legacy key 5 belongs to the footing and is therefore not in the table above.
    settings.Set(FootingOption::FootingHeight, Legacy(legacy, 5));
    constexpr int kFirstDiameterKey = 10;
    constexpr int kFirstLengthKey = 15;
    constexpr int kDowelPairs = 5;
    for (int i = 0; i < kDowelPairs; ++i) {
        // Diameters are under the keys 10 to 14 and their lengths under 15 to 19, so the diameter
        // of key 11 has its length under 16. The first diameter that is missing or not positive
        // ends the list.
        const int diameter = Legacy(legacy, kFirstDiameterKey + i);
        if (diameter <= 0)
            break;
        SetOrDropLength(settings.footingDowelLengths, diameter, Legacy(legacy, kFirstLengthKey + i));
    }
}

void ApplyGirderOptions(StdSettingsDB& settings, const std::map<int, int>& legacy)
{
    // No pair leads to 22 or 23 here, and legacy key 10 goes to the rounding table below instead
    // of the options.
    constexpr std::pair<int, int> kGirderKeys[] = {
        {1, 1},   {33, 2},  {34, 3},  {35, 4},  {36, 5},  {37, 6},  {38, 7},  {45, 8},  {46, 9},
        {47, 10}, {2, 11},  {3, 12},  {4, 13},  {5, 14},  {6, 15},  {32, 18}, {11, 20}, {12, 21},
        {42, 24}, {43, 25}, {13, 26}, {14, 27}, {15, 28}, {26, 29}, {29, 30}, {30, 31}, {27, 32},
        {28, 33}, {31, 34}, {44, 35}, {7, 16},  {8, 17},  {25, 19}};
    OptionTable& girder = *settings.FindOptions(MemberKind::Girder);
    for (const auto& [from, to] : kGirderKeys)
        girder.AddInt(to, Legacy(legacy, from), true);
    constexpr int kRoundingKey = 10;
    SetOrDropLength(settings.rounding, kGirderRoundingKey, Legacy(legacy, kRoundingKey));
}

void ApplyWallOptions(StdSettingsDB& settings, const std::map<int, int>& legacy)
{
    constexpr std::pair<int, int> kWallKeys[] = {{8, 8}, {15, 9}, {13, 19}};
    OptionTable& wall = *settings.FindOptions(MemberKind::Wall);
    for (const auto& [from, to] : kWallKeys)
        wall.AddInt(to, Legacy(legacy, from), true);
}

/// The header of a subject's file: version, a line, "title\...\number", and a flag.
std::optional<std::pair<FenwoldSubject, int>> ParseHeader(const QStringList& lines)
{
    if (lines.size() < kHeaderLines)
        return std::nullopt;
    const QString& version = lines[0];
    // The number stands one character behind the tag, as in "#Purnex 3"; the size check leaves
    // room for that character and a digit.
    if (!version.startsWith(kVersionTag) || version.size() < kVersionTag.size() + 2 ||
        ParseInt(QStringView(version).mid(kVersionTag.size() + 1)) != kHeaderVersion)
        return std::nullopt;
    if (!lines[1].startsWith(u'#') || !lines[2].startsWith(u'#') || !lines[3].startsWith(u'#'))
        return std::nullopt;
    const QStringList parts = lines[2].mid(1).split(u'\\');
    constexpr int kTitleParts = 3;
    // "#Tower\A\2" gives the title "Tower" and the number 2; the middle part is not used. A
    // further backslash in the title makes four parts, and the file is refused.
    if (parts.size() != kTitleParts)
        return std::nullopt;
    FenwoldSubject subject;
    subject.title = parts[0];
    subject.number = ParseInt(parts[2]);
    return std::pair{subject, ParseInt(QStringView(lines[3]).mid(1))};
}

/// The floors that the rows cover, in the building's order; a file without floors has the first.
std::vector<int> OrderLegacyFloors(const std::vector<FloorTableRow>& rows)
{
    std::vector<int> codes;
    for (const FloorTableRow& row : rows) {
        for (const int floor : row.floors.Expand())
            codes.push_back(floor);
    }
    if (codes.empty())
        codes.push_back(1);
    return OrderFloorCodes(std::move(codes));
}

} // namespace

std::optional<QStringList> ReadLegacyLines(const QString& path)
{
    const std::optional<QString> text = ReadTextFile(path);
    if (!text)
        return std::nullopt;
    // Lines may end in a line feed with or without a carriage return. A final line break leaves
    // one empty piece, which is dropped; empty lines further up stay, so ParseHeader can go by
    // index.
    QStringList lines = text->split(u'\n');
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

std::optional<FloorSet> ParseLegacyFloorSet(const QString& text)
{
    const QStringList parts = text.split(u',');
    // The flag and at least one code are needed: "0,3" is the single floor 3.
    if (parts.size() < 2)
        return std::nullopt;
    FloorSet floors;
    floors.rangeFlag = ParseInt(parts[0]);
    for (int i = 1; i < parts.size(); ++i)
        floors.codes.Add(ParseInt(parts[i]));
    return floors;
}

FenwoldImporter::FenwoldImporter(QString root) : root_(std::move(root))
{
    if (root_.isEmpty())
        root_ = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + kRootName.toString();
}

QStringList FenwoldImporter::FindProjects() const
{
    QStringList found;
    const QString projects = root_ + u'/' + kProjectsFolder.toString();
    if (!QDir(root_).exists())
        return found;
    QDirIterator files(projects, {kMainFile.toString()}, QDir::Files, QDirIterator::Subdirectories);
    // A project is known by the name of the folder that holds its main file, at whatever depth;
    // GetProjectFilePath finds the folder again from that name.
    while (files.hasNext())
        found.append(QFileInfo(files.next()).dir().dirName());
    return found;
}

bool FenwoldImporter::ListProjects()
{
    projects_ = FindProjects();
    // Going backwards keeps the indexes of the projects still to be checked when one is removed.
    for (qsizetype i = projects_.size() - 1; i >= 0; --i) {
        FenwoldSubject main{kMainFile.toString()};
        int flag = 0;
        if (!ReadSubjectHeader(projects_[i], main, &flag) || flag != 0)
            projects_.removeAt(i);
    }
    return !projects_.isEmpty();
}

int FenwoldImporter::ListSubjects(const std::optional<QString>& project)
{
    subjects_.clear();
    if (!project)
        return 0;
    FenwoldSubject main{kMainFile.toString()};
    // The main file stays in the list, and first, even without a usable header; the others need
    // one. So a given project yields at least 1.
    if (!ReadSubjectHeader(*project, main)) {
        main.title = kMainTitle.toString();
        main.number = 0;
    }
    subjects_.push_back(main);
    const QDir folder(QFileInfo(GetProjectFilePath(*project, kMainFile.toString())).dir());
    for (const QString& name : folder.entryList({kSubjectPattern.toString()}, QDir::Files)) {
        FenwoldSubject subject{name};
        if (ReadSubjectHeader(*project, subject))
            subjects_.push_back(subject);
    }
    return static_cast<int>(subjects_.size());
}

// Needs `subject.fileName` and fills in the title and the number. On failure neither the subject
// nor the flag is touched.
bool FenwoldImporter::ReadSubjectHeader(const QString& project, FenwoldSubject& subject, int* flag) const
{
    const std::optional<QStringList> lines = ReadLegacyLines(GetProjectFilePath(project, subject.fileName));
    if (!lines)
        return false;
    const auto header = ParseHeader(*lines);
    if (!header)
        return false;
    subject.title = header->first.title;
    subject.number = header->first.number;
    if (flag)
        *flag = header->second;
    return true;
}

QString FenwoldImporter::GetProjectFilePath(const QString& project, const QString& fileName) const
{
    // A project may lie deeper under the folder of projects; its name is that of its own folder.
    const QString projects = root_ + u'/' + kProjectsFolder.toString();
    const QString direct = projects + u'/' + project;
    if (!QDir(direct).exists()) {
        QDirIterator folders(projects, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (folders.hasNext()) {
            const QString folder = folders.next();
            // A folder of that name counts only with a main file in it, which passes over
            // subfolders that merely share the name.
            if (QFileInfo(folder).fileName() == project && QFileInfo::exists(folder + u'/' + kMainFile.toString()))
                return folder + u'/' + fileName;
        }
    }
    // If the search found no folder, this path leads nowhere, and the caller's attempt to read it
    // fails.
    return direct + u'/' + fileName;
}

QString FenwoldImporter::GetMemberFilePath(const QString& project, QStringView stem, int subjectNumber) const
{
    const QString name = subjectNumber != 0 ? u"%1%2%3"_s.arg(stem).arg(subjectNumber).arg(kMemberExtension)
                                            : stem.toString() + kMemberExtension.toString();
    return GetProjectFilePath(project, name);
}

bool FenwoldImporter::ImportSubjectTables(const QString& project, const QString& subjectFile,
                                          StdSettingsDB& settings) const
{
    const std::optional<SectionFile> file = ReadSectionFile(GetProjectFilePath(project, subjectFile));
    if (!file)
        return false;
    ApplySections(settings, *file,
                  {{u"[Fck]", ReadFck}, {u"[Steel]", ReadSteel}, {u"[FeWeight]", ReadUnitWeights}, {u"[Lap]", ReadLap}});
    return true;
}

bool FenwoldImporter::ImportMainSections(const QString& project, StdSettingsDB& settings) const
{
    const std::optional<SectionFile> file = ReadSectionFile(GetProjectFilePath(project, kMainFile.toString()));
    if (!file)
        return false;
    // The reset waits until the file has been read, and comes before the readers, which would
    // otherwise mix the file's bars with the old ones. Covers and scan options are not reset and
    // keep what the file does not give.
    settings.ResetSection(SettingsSection::StdBarTypes);
    ApplySections(settings, *file, {{u"[Cover]", ReadCover}, {u"[Scan]", ReadScan}, {u"[StdBar]", ReadStdBar}});
    return true;
}

bool FenwoldImporter::ImportShopOptions(const QString& project, StdSettingsDB& settings) const
{
    const std::optional<SectionFile> file = ReadSectionFile(GetProjectFilePath(project, kMainFile.toString()));
    if (!file)
        return false;
    // The groups are reset first because the tables of keys do not reach every option. A missing
    // section still sets the options in its key table to 0.
    for (const MemberKind group : {MemberKind::Column, MemberKind::Girder, MemberKind::Wall, MemberKind::Any})
        settings.ResetOptionGroup(group);
    // The slab options of the older program have no counterpart here.
    ApplyColumnOptions(settings, ReadShopSection(*file, u"[SHOP_COLUMN]"));
    ApplyGirderOptions(settings, ReadShopSection(*file, u"[SHOP_GIRDER]"));
    ApplyWallOptions(settings, ReadShopSection(*file, u"[SHOP_WALL]"));
    return true;
}

std::optional<std::vector<LegacyFloor>> FenwoldImporter::ImportFloors(const QString& project,
                                                                      const QString& subjectFile) const
{
    const std::optional<SectionFile> file = ReadSectionFile(GetProjectFilePath(project, subjectFile));
    if (!file)
        return std::nullopt;
    std::vector<FloorTableRow> rows;
    for (const QString& record : file->Of(u"[Floor]")) {
        const QStringList f = record.split(u':');
        constexpr int kFields = 5;
        // The fields are floors, storey height, slab thickness, beam depth and one that is not
        // used. A record of another form is left out.
        const std::optional<FloorSet> floors = f.size() == kFields ? ParseLegacyFloorSet(f[0]) : std::nullopt;
        if (!floors)
            continue;
        rows.push_back({*floors, ParseInt(f[1]), ParseInt(f[2]), ParseInt(f[3])});
    }
    std::vector<LegacyFloor> floors;
    for (const int code : OrderLegacyFloors(rows)) {
        LegacyFloor floor{code};
        // The first row that holds the floor counts, as in FloorTable. With no rows, the one floor
        // 1 keeps what LegacyFloor starts with.
        const auto row = std::ranges::find_if(rows, [code](const FloorTableRow& r) { return r.floors.Contains(code); });
        if (row != rows.end())
            floor = {code, row->storeyHeight, row->slabThickness, row->beamDepth};
        // This follows the row's values, or the row would overwrite the fixed height.
        if (code == kFoundationFloor)
            floor.storeyHeight = kRecordedFoundationHeight;
        floors.push_back(floor);
    }
    return floors;
}

bool ImportLegacySettings(StdSettingsDB& settings, const FenwoldImporter& importer, const QString& project,
                          const FenwoldSubject& subject, LegacyImportKind kind)
{
    StdSettingsDB changed = settings;
    switch (kind) {
    case LegacyImportKind::StandardTables: {
        // A return here leaves the caller's settings untouched, though the copy may have the
        // subject's tables already.
        if (!importer.ImportSubjectTables(project, subject.fileName, changed) ||
            !importer.ImportMainSections(project, changed))
            return false;
        constexpr int kSizeKeyOfAnySize = -1;
        // The row may come from the main file, so it is removed after the import.
        if (const std::optional<int> tie = changed.stdBarTypes.Find(MemberKind::Girder, u'X', kSizeKeyOfAnySize))
            changed.stdBarTypes.RemoveAt(*tie);
        // The building's own slab and girder options stay; only what they lack takes its default.
        changed.AddMissingOptions(MemberKind::Slab);
        changed.AddMissingOptions(MemberKind::Girder);
        break;
    }
    case LegacyImportKind::DetailingOptions:
        if (!importer.ImportShopOptions(project, changed))
            return false;
        break;
    case LegacyImportKind::MemberLists:
        return false;
    }
    settings = std::move(changed);
    return true;
}

} // namespace kestrane
