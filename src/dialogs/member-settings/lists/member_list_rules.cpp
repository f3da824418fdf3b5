/*
 * Checks and proposes marks for a member list page, working only on the lists and strings passed
 * in and keeping no state. The two mark makers share one counting loop and differ in the test that
 * decides whether a candidate is taken. FindKeyClash judges an edited key against the list, and
 * the last two functions work on plain mark strings.
 */
#include "dialogs/member-settings/lists/member_list_rules.h"

#include <functional>

#include "base/name_text.h"

namespace kestrane {

namespace {

bool MarkTakenOnFirstFloor(const MbTypeHeads& list, const QString& mark)
{
    for (int i = 0; i < list.GetCount(); ++i) {
        const MbType& type = list.GetHead(i);
        if (type.IsMarked(mark) && type.floors.Contains(kFreshMarkFloor))
            return true;
    }
    return false;
}

} // namespace

namespace {

// The loop has no upper limit, so `taken` must turn false for some number. The mark's own number
// is tried first, so the result can equal the trimmed mark.
QString RaiseMarkWhile(const QString& mark, const std::function<bool(const QString&)>& taken)
{
    const NumberedText parts = SplitTrailingNumber(mark.trimmed());
    for (int number = parts.number;; ++number) {
        const QString candidate = (parts.prefix + QString::number(number)).trimmed();
        if (!taken(candidate))
            return candidate;
    }
}

} // namespace

QString MakeUniqueMark(const MbTypeHeads& list, const QString& mark)
{
    return RaiseMarkWhile(mark, [&](const QString& candidate) { return MarkTakenOnFirstFloor(list, candidate); });
}

QString MakeFreeMark(const MbTypeHeads& list, const QString& mark)
{
    return RaiseMarkWhile(mark, [&](const QString& candidate) { return list.IndexOfMark(candidate).has_value(); });
}

KeyClash FindKeyClash(const MbTypeHeads& list, const MbTypeKey& edited, std::optional<int> self)
{
    if (edited.mark.trimmed().isEmpty())
        return KeyClash::EmptyMark;
    const QString mark = edited.mark.trimmed();
    KeyClash found = KeyClash::None;
    for (int i = 0; i < list.GetCount(); ++i) {
        // An empty `self` equals no index, so then every type is compared.
        if (i == self)
            continue;
        const MbType& other = list.GetHead(i);
        if (other.IsMarked(mark) && other.floors == edited.floors)
            return KeyClash::SameItem;
        // A shared floor is only noted, because a later type may still be the same item, and that
        // answer takes precedence.
        if (other.IsMarked(mark) && (other.floors == edited.floors || other.floors.Overlaps(edited.floors)))
            found = KeyClash::SharedFloor;
    }
    return found;
}

std::vector<MarkRun> FindMarkRuns(const QStringList& marks)
{
    std::vector<MarkRun> runs;
    for (int i = 0; i < marks.size(); ++i) {
        // Marks A, A, B, A give the runs {0, 2}, {2, 1} and {3, 1}: equal marks that are not
        // neighbours stay apart.
        if (!runs.empty() && marks[runs.back().first] == marks[i])
            ++runs.back().count;
        else
            runs.push_back({i, 1});
    }
    return runs;
}

std::optional<int> FindMark(const QStringList& marks, const QString& text)
{
    const QString wanted = text.trimmed();
    for (int i = 0; i < marks.size(); ++i)
        if (marks[i].trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return std::nullopt;
}

} // namespace kestrane
