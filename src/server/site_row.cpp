#include "server/site_row.h"

#include "settings/floor_text.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

struct MemberPart {
    QStringView korean;
    QStringView english;
    MemberKind kind;
};

constexpr MemberPart kMemberParts[] = {
    {u"기초", u"FOOTING", MemberKind::Mat}, {u"기둥", u"COLUMN", MemberKind::Column},
    {u"벽체", u"WALL", MemberKind::Wall},   {u"보", u"GIRDER", MemberKind::Girder},
    {u"슬라브", u"SLAB", MemberKind::Slab}, {u"계단", u"STAIR", MemberKind::Stair},
    {u"PIT", u"PIT", MemberKind::Pit},      {u"T_C", u"T_C", MemberKind::TowerCraneFooting},
    {u"Etc.", u"Etc.", MemberKind::Any},
};

constexpr QStringView kDefaultLevelNames[] = {u"A블럭", u"1공구", u"APT", u"101동"};

constexpr bool IsClassLevel(int level)
{
    return level >= 1 && level <= kClassLevelCount;
}

QChar PositionChar(int position)
{
    return QChar(u'0' + position);
}

/// The position an entry names: the character before its first "=", else its first character.
int EntryPosition(const QString& entry)
{
    const qsizetype equals = entry.indexOf(u'=', 1);
    const QChar c = equals > 0 ? entry[equals - 1] : (entry.isEmpty() ? QChar(u'0') : entry[0]);
    return c.unicode() - u'0';
}

QStringList ParseLevelText(const QString& text)
{
    QStringList entries;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        QString entry = part;
        while (!entry.isEmpty() && entry.front() == u' ')
            entry.remove(0, 1);
        entries << entry;
    }
    // Fill the positions that the text does not name, so that element p - 1 is position p.
    for (qsizetype i = entries.size() - 2; i >= 0; --i) {
        const int here = EntryPosition(entries[i]);
        const int next = EntryPosition(entries[i + 1]);
        for (int gap = 0; gap < next - here - 1; ++gap)
            entries.insert(i + 1, QString());
    }
    if (!entries.isEmpty()) {
        const int first = EntryPosition(entries.front());
        for (int gap = 0; gap < first - 1; ++gap)
            entries.prepend(QString());
    }
    return entries;
}

} // namespace

const QStringList& SiteRow::GetLevelList(int level) const
{
    if (!IsClassLevel(level))
        return defaultList;
    QStringList& list = lists_[static_cast<std::size_t>(level - 1)];
    if (!list.isEmpty())
        return list;
    if (level == static_cast<int>(ClassLevel::MemberPart))
        GetMemberPartNames(list, true);
    else
        list = ParseLevelText(levelTexts[static_cast<std::size_t>(level - 1)]);
    return list;
}

QString SiteRow::GetLevelName(int level, int position) const
{
    return GetLevelEntryName(GetLevelList(level), position);
}

void SiteRow::SetLevelName(int level, int position, const QString& name)
{
    if (!IsClassLevel(level) || level == static_cast<int>(ClassLevel::Floor) || position < 1)
        return;
    QStringList copy = GetLevelList(level);
    while (copy.size() < position)
        copy << QString();
    copy[position - 1] = PositionChar(position) + u'=' + name.trimmed();
    levelTexts[static_cast<std::size_t>(level - 1)] = JoinLevelEntries(copy, true);
    lists_[static_cast<std::size_t>(level - 1)] = copy;
}

int SiteRow::FindLevelPosition(int level, const QString& name) const
{
    if (level == static_cast<int>(ClassLevel::Floor)) {
        const UcArrayTemplate<int> floors = ParseFloorList(name);
        return floors.IsEmpty() ? 0 : floors.GetFirst();
    }
    const QStringList& list = GetLevelList(level);
    for (int position = 1; position <= list.size(); ++position) {
        if (GetLevelName(level, position).compare(name, Qt::CaseInsensitive) == 0)
            return position;
    }
    return 0;
}

QString SiteRow::GetClassDepthMask() const
{
    return QString(std::clamp(classHead, 1, kMaxClassDepth), u'1');
}

std::optional<QString> SiteRow::ComposeClassText(const std::array<QString, 4>& levelNames) const
{
    QString key = GetClassDepthMask();
    for (int level = static_cast<int>(key.size()); level <= static_cast<int>(ClassLevel::Building); ++level) {
        const int position = FindLevelPosition(level, levelNames[static_cast<std::size_t>(level - 1)]);
        if (position <= 0)
            return std::nullopt;
        key += PositionChar(position);
    }
    return key;
}

std::array<QString, 4> SiteRow::GetLevelNamesOfKey(const QString& key) const
{
    std::array<QString, 4> names;
    const int depth = static_cast<int>(GetClassDepthMask().size());
    for (int level = 1; level <= 4; ++level) {
        QString& name = names[static_cast<std::size_t>(level - 1)];
        if (level >= depth && level < key.size())
            name = GetLevelName(level, key[level].unicode() - u'0');
        if (name.isEmpty())
            name = level == 4 && depth == kMaxClassDepth ? this->name : GetDefaultLevelName(level);
    }
    return names;
}

bool SiteRow::AcceptsClassPath(const QString& path) const
{
    const QString mask = GetClassDepthMask();
    if (!path.startsWith(mask))
        return false;
    for (qsizetype i = mask.size(); i < path.size() && i <= static_cast<int>(ClassLevel::Building); ++i) {
        if (GetLevelName(static_cast<int>(i), path[i].unicode() - u'0').isEmpty())
            return false;
    }
    return true;
}

bool SiteRow::HasFloorEntry(const QString& classText, int floor) const
{
    return FindFloorProgressRow(floorRows, classText, floor) != nullptr;
}

int GetMemberPartTable(QStringList& names, std::vector<MemberKind>& kinds, bool korean)
{
    names.clear();
    kinds.clear();
    for (const MemberPart& part : kMemberParts) {
        names << (korean ? part.korean : part.english).toString();
        kinds.push_back(part.kind);
    }
    return static_cast<int>(names.size());
}

int GetMemberPartNames(QStringList& names, bool korean)
{
    std::vector<MemberKind> kinds;
    return GetMemberPartTable(names, kinds, korean);
}

MemberKind GetMemberKindOfCategory(int position)
{
    if (position < 1 || position > static_cast<int>(std::size(kMemberParts)))
        return MemberKind::None;
    return kMemberParts[position - 1].kind;
}

void AppendFloorCode(FloorKey& key, int floor)
{
    if (floor >= kLowestCodedFloor && floor <= kHighestCodedFloor) {
        key.text += QChar(u'0' + floor);
        key.number = 0;
    } else {
        key.text += u'~';
        key.number = floor;
    }
}

QString JoinLevelEntries(const QStringList& entries, bool asIs)
{
    QStringList written;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries[i].isEmpty())
            continue;
        written << (asIs ? entries[i] : PositionChar(static_cast<int>(i) + 1) + u'=' + entries[i]);
    }
    return written.join(u',');
}

QString GetLevelEntryName(const QStringList& entries, int position)
{
    if (position < 1 || position > entries.size())
        return {};
    const QString& entry = entries[position - 1];
    const qsizetype equals = entry.indexOf(u'=', 1);
    return (equals > 0 ? entry.mid(equals + 1) : entry).trimmed();
}

int CollectFloorProgressRows(const std::vector<FloorProgressRow>& rows, const QString& classText, int floor,
                             std::vector<const FloorProgressRow*>& out)
{
    int found = 0;
    for (const FloorProgressRow& row : rows) {
        if (row.classText == classText && row.floor == floor) {
            out.push_back(&row);
            ++found;
        }
    }
    return found;
}

const FloorProgressRow* FindFloorProgressRow(const std::vector<FloorProgressRow>& rows,
                                             const QString& classText, int floor)
{
    const auto found = std::ranges::find_if(
        rows, [&](const FloorProgressRow& row) { return row.classText == classText && row.floor == floor; });
    return found == rows.end() ? nullptr : &*found;
}

namespace {

bool NamesMember(const SiteRow& row, int id)
{
    return std::ranges::find(row.workIds, id) != row.workIds.end() ||
           std::ranges::find(row.checkIds, id) != row.checkIds.end();
}

bool Matches(const SiteRow& row, int id, int memberId, int formerId, const QString& name)
{
    if (id != -1 && id == row.id)
        return true;
    if (memberId != -1 && NamesMember(row, memberId))
        return true;
    if (formerId == -1)
        return !name.isEmpty() && name == row.name;
    // A former member is kept as the negated id.
    const bool former = -formerId < 0 && NamesMember(row, -formerId);
    return former || (!name.isEmpty() && name == row.name);
}

} // namespace

std::vector<SiteRow*> FilterSiteRows(std::span<SiteRow* const> rows, int id, int memberId, int formerId,
                                     const QString& name)
{
    std::vector<SiteRow*> found;
    for (SiteRow* row : rows) {
        if (Matches(*row, id, memberId, formerId, name))
            found.push_back(row);
    }
    return found;
}

std::vector<SiteRow*> FilterSiteRowsBySubcontractor(std::span<SiteRow* const> rows, int userId)
{
    std::vector<SiteRow*> found;
    for (SiteRow* row : rows) {
        if (std::ranges::find(row->subconIds, userId) != row->subconIds.end())
            found.push_back(row);
    }
    return found;
}

SiteRow* FindSiteRow(std::span<SiteRow* const> rows, int id, int memberId, int formerId, const QString& name)
{
    const std::vector<SiteRow*> found = FilterSiteRows(rows, id, memberId, formerId, name);
    return found.empty() ? nullptr : found.front();
}

QString GetDefaultLevelName(int level)
{
    return level >= 1 && level <= 4 ? kDefaultLevelNames[level - 1].toString() : QString();
}

int SiteRow::ClassifyCode(const QString& code) const
{
    const QString mask = GetClassDepthMask();
    QString otherRoot = mask;
    otherRoot.back() = u'2';
    if (!code.startsWith(otherRoot) || mask.size() > code.size())
        return 0;
    if (code.size() == otherRoot.size())
        return 1;
    const QChar next = code[otherRoot.size()];
    return next == u'0' || next == u'z' ? 1 : 2;
}

std::vector<const FloorProgressRow*> SiteRow::GetClassFloors(const QString& code) const
{
    std::vector<const FloorProgressRow*> found;
    if (code.size() == kBuildingKeyLength) {
        // Below a building come its floors, which share its code.
        for (const FloorProgressRow& row : floorRows) {
            if (row.classText == code && row.floor != 0)
                found.push_back(&row);
        }
        std::ranges::sort(found, {}, &FloorProgressRow::order);
        return found;
    }
    ClassRowList(floorRows).CollectChildren(code, found, 0);
    std::erase_if(found, [](const FloorProgressRow* row) { return row->floor != 0; });
    return found;
}

ClassRowList::ClassRowList(const std::vector<FloorProgressRow>& rows)
{
    sorted_.reserve(rows.size());
    for (const FloorProgressRow& row : rows)
        sorted_.push_back(&row);
    // The site keeps its rows in code order as the server answers them; only rows added since need a sort.
    const auto byCode = [](const FloorProgressRow* a, const FloorProgressRow* b) {
        return a->classText < b->classText;
    };
    if (!std::ranges::is_sorted(sorted_, byCode))
        std::ranges::stable_sort(sorted_, byCode);
}

std::pair<std::size_t, std::size_t> ClassRowList::RangeOf(const QString& code) const
{
    // Codes are position characters from '0' on; every code below `code` sorts before it followed by DEL.
    const QString end = code + QChar(0x7f);
    const auto first = std::ranges::lower_bound(sorted_, code, {}, &FloorProgressRow::classText);
    const auto last = std::ranges::lower_bound(sorted_, end, {}, &FloorProgressRow::classText);
    return {static_cast<std::size_t>(first - sorted_.begin()),
            static_cast<std::size_t>(last - sorted_.begin())};
}

int ClassRowList::CollectChildren(const QString& code, std::vector<const FloorProgressRow*>& out,
                                  int scope) const
{
    const auto [first, last] = RangeOf(code);
    QSet<std::pair<QString, int>> seen;
    int count = 0;
    for (std::size_t i = first; i < last; ++i) {
        const FloorProgressRow* row = sorted_[i];
        const qsizetype longer = row->classText.size() - code.size();
        if (longer <= 0 || (scope != 2 && longer != 1))
            continue;
        if (seen.contains({row->classText, row->floor}))
            continue;
        seen.insert({row->classText, row->floor});
        out.push_back(row);
        ++count;
        if (scope == 1)
            break;
    }
    return count;
}

bool ClassRowList::HasChildren(const QString& code) const
{
    const auto [first, last] = RangeOf(code);
    // The code's own rows come first; anything after them in the range lies below it.
    for (std::size_t i = first; i < last; ++i) {
        if (sorted_[i]->classText.size() > code.size())
            return true;
    }
    return false;
}

QString SiteRow::GetRowName(const FloorProgressRow& row) const
{
    if (row.floor != 0 || row.classText.isEmpty())
        return {};
    const int level = static_cast<int>(row.classText.size()) - 1;
    return GetLevelName(level, row.classText.back().unicode() - u'0');
}

bool SiteRow::IsSiteRootWithoutRows(const QString& code) const
{
    return code == GetClassDepthMask() && floorRows.empty();
}

bool SiteRow::HasFlaggedBuildingBelow(const QString& code) const
{
    return std::ranges::any_of(floorRows, [&code](const FloorProgressRow& row) {
        return row.floor == 0 && row.buildingFlag != 0 && row.classText.size() == kBuildingKeyLength &&
               row.classText.startsWith(code);
    });
}

const QStringList& GetShapeCodeSetNames()
{
    static const QStringList names = {u"KS 표준"_s,  u"사용자 1"_s, u"사용자 2"_s,
                                      u"사용자 3"_s, u"사용자 4"_s, u"사용자 5"_s};
    return names;
}

QString SiteRow::GetShapeCodeSetName(int set)
{
    return GetShapeCodeSetNames().value(set);
}

std::optional<int> SiteRow::FindShapeCodeSet(const QString& name)
{
    const qsizetype set = GetShapeCodeSetNames().indexOf(name);
    return set >= 0 ? std::optional<int>(static_cast<int>(set)) : std::nullopt;
}

bool SiteRow::SetShapeCodeSetByName(const QString& name)
{
    const std::optional<int> set = FindShapeCodeSet(name);
    if (set)
        shapeCode = *set;
    return set.has_value();
}

} // namespace kestrane
