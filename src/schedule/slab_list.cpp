/*
 * Finds and filters the slab types of a building by mark, floor and kind. The yes-or-no queries
 * and the first mark all rest on Collect, while the searches by mark text go through FindExact.
 * Found types are pointers into the list itself, not copies.
 */
#include "schedule/slab_list.h"

#include "base/floor_code.h"
#include "settings/mark_text.h"

namespace kestrane {
namespace {

// One number carries three meanings: 0, the code of one of the two special letters (100 or 110),
// or else the number of a standard type. Standard types must therefore stay clear of those codes.
bool IsOfKind(const MbSlabType& type, const SlabLetterTable& letters, int kind)
{
    if (kind == kLetteredSlabs)
        return !type.IsDeckOrRamp();
    if (kind == kDeckLetter || kind == kRampLetter)
        return type.letter == kind;
    return type.IsStandardType(letters, {kind});
}

} // namespace

MbSlabType& MbSlabList::AddNewType(const SlabLetterTable& letters, char16_t letter)
{
    MbSlabType& type = AddCopy({});
    type.letter = letter != 0 ? letter : letters.GetLetterAt(0);
    type.floors = FloorSet::All();
    return type;
}

std::optional<int> MbSlabList::FindByMarkAndFloors(const MbTypeKey& key) const
{
    const QString mark = key.mark.trimmed();
    for (int i = 0; i < GetCount(); ++i) {
        const MbSlabType& type = (*this)[i];
        // The floors must be equal, not just overlap: a type for floors 3 to 5 does not answer a
        // key for floor 4.
        if (type.IsMarked(mark) && type.floors == key.floors)
            return i;
    }
    return std::nullopt;
}

const MbSlabType* MbSlabList::FindExact(QStringView mark, int floor) const
{
    return floor == kAllFloors ? FindMark(mark) : FindByMarkAndFloor(mark, floor);
}

const MbSlabType* MbSlabList::FindByMarkText(const QString& text, int floor) const
{
    // The whole text goes first, so a mark that happens to look like a floor prefix is still
    // found. Then 3~5S1 is searched as S1 on floor 3, and the text's floors replace the given one.
    // Without a prefix the search widens to all floors.
    if (const MbSlabType* type = FindExact(text, floor))
        return type;
    const FloorsAndMark split = SplitFloorPrefix(text);
    const int firstFloor = split.floors.IsEmpty() ? kAllFloors : split.floors.GetFirst();
    const MbSlabType* type = FindExact(split.mark, firstFloor);
    return type ? type : FindExact(text, firstFloor);
}

std::vector<const MbSlabType*> MbSlabList::Collect(const SlabLetterTable& letters, int kind, int floor,
                                                   const MarkFilter& mark) const
{
    // Matches keep the order of the list, on which GetFirstMark relies.
    std::vector<const MbSlabType*> found;
    for (const MbSlabType& type : *this) {
        if (IsOfKind(type, letters, kind) && (!mark || type.IsMarked(*mark)) &&
            (floor == kAllFloors || type.floors.Contains(floor, true)))
            found.push_back(&type);
    }
    return found;
}

bool MbSlabList::HasTypesOfKind(const SlabLetterTable& letters, int kind) const
{
    return HasType(letters, {}, kind, kAllFloors);
}

bool MbSlabList::HasType(const SlabLetterTable& letters, const MarkFilter& mark, int kind, int floor) const
{
    return !Collect(letters, kind, floor, mark).empty();
}

QString MbSlabList::GetFirstMark(const SlabLetterTable& letters, int kind, int floor) const
{
    const std::vector<const MbSlabType*> found = Collect(letters, kind, floor);
    // An empty string tells the caller that no type matched.
    return found.empty() ? QString() : found.front()->mark;
}

void MbSlabList::SetGrade(int grade)
{
    for (MbSlabType& type : *this)
        type.SetGrade(grade);
}

void MbSlabList::UpdateGrades(const StdSettingsDB& settings, bool always)
{
    for (MbSlabType& type : *this)
        type.UpdateGrades(settings, always);
}

} // namespace kestrane
