/*
 * Keeps and queries the list of steel grades by bar diameter, floor and member kind. Rows come in
 * one at a time through a sorted insert, or all together from the stored form. The queries scan
 * them from the front, so row order decides which grade wins. The allowed-grade queries fall back
 * to the rows of every kind when the group has none. Stored fields are read in the order in which
 * they were written.
 */
#include "settings/steel_table.h"

#include "base/number_parse.h"
#include "base/text.h"
#include "base/text_format.h"
#include "rebar/bar_context.h"
#include "settings/sorted_ints.h"
#include "settings/stored_rows.h"

#include <algorithm>

namespace kestrane {

MemberKind GetSteelKindGroup(MemberKind kind)
{
    using enum MemberKind;
    switch (kind) {
    case IsolatedFooting:
    case Pit:
    case TowerCraneFooting:
    case StripFooting:
        return Mat;
    case FlatSlab:
    case FourEdgeSlab:
    case DeckSlab:
    case Opening:
        return Slab;
    case Balcony:
        return Wall;
    default:
        return kind;
    }
}

bool SteelTableRow::Equals(const SteelTableRow& other) const
{
    return grade == other.grade && diameter == other.diameter && kind == other.kind && floors == other.floors;
}

bool SteelTableRow::AppliesTo(MemberKind group, int floor) const
{
    return (group == MemberKind::Any || kind == MemberKind::Any || kind == group) &&
           (floor == kAllFloors || floors.IsEmptyOrAll() || floors.Contains(floor));
}

bool SteelTableRow::ParseText(QStringView text)
{
    const bool longForm = text.startsWith(u'!');
    const UcArrayTemplate<QString> parts = SplitString(text.mid(longForm ? 1 : 0), u':');
    // The kind is read only behind "!" and with four parts. Three parts pass with or without the
    // mark and leave `kind` and `floors` as they were; four parts without the mark are refused.
    const bool hasKind = longForm && parts.GetCount() == 4;
    if (!hasKind && parts.GetCount() != 3)
        return false;
    grade = ParseInt(parts[0]);
    diameter = ParseInt(parts[1]);
    if (hasKind)
        kind = static_cast<MemberKind>(ParseInt(parts[2]));
    note = parts.GetLast();
    return true;
}

void SteelTableRow::Write(UcTypedBuffer& out) const
{
    out.Write(grade, diameter, kind, note);
    floors.Write(out);
}

void SteelTableRow::Read(TypedReader& in)
{
    in.Read(grade, diameter, kind, note);
    floors.Read(in);
}

bool SteelTable::Equals(const SteelTable& other) const
{
    return std::ranges::equal(*this, other, &SteelTableRow::Equals);
}

SteelTableRow& SteelTable::AddSorted(SteelTableRow row)
{
    // Looks for the first row not below the new pair, so an equal one ends up behind it. With
    // (400, 10), (400, 13), (500, 10) listed, a new (400, 13) gets index 1.
    const auto next = std::ranges::find_if(*this, [&row](const SteelTableRow& other) {
        return std::pair(other.grade, other.diameter) >= std::pair(row.grade, row.diameter);
    });
    const int index = static_cast<int>(next - begin());
    InsertAt(index, std::move(row));
    return ElementAt(index);
}

const SteelTableRow* SteelTable::Find(std::optional<int> grade, int diameter, MemberKind kind,
                                      int floor) const
{
    // Unlike `AppliesTo`, this compares the kind exactly, so a row for `MemberKind::Any` answers
    // only a search for that kind, and `kAllFloors` is looked up like a floor number.
    for (const SteelTableRow& row : *this) {
        if ((!grade || row.grade == *grade) && row.kind == kind && row.diameter == diameter &&
            (row.floors.IsEmptyOrAll() || row.floors.Contains(floor)))
            return &row;
    }
    return nullptr;
}

UcArrayTemplate<int> SteelTable::CollectGrades(std::optional<int> diameter, MemberKind group, int floor) const
{
    UcArrayTemplate<int> grades;
    for (const SteelTableRow& row : *this) {
        // A row of exactly the group goes to the front, so the last such row leads: Any 400, Slab
        // 500, Slab 600 give 600, 500, 400 for Slab. A grade already listed keeps its place even
        // when a Slab row repeats it.
        if ((!diameter || row.diameter == *diameter) && row.AppliesTo(group, floor) &&
            !grades.Contains(row.grade))
            grades.InsertAt(row.kind == group ? 0 : grades.GetCount(), row.grade);
    }
    return grades;
}

UcArrayTemplate<int> SteelTable::GetAllowedGrades(std::optional<int> diameter, MemberKind group,
                                                  int floor) const
{
    const UcArrayTemplate<int> grades = CollectGrades(diameter, group, floor);
    return grades.IsEmpty() ? CollectGrades(diameter, MemberKind::Any, floor) : grades;
}

std::optional<int> SteelTable::FindFirstGrade(int diameter, MemberKind group, int floor) const
{
    // As the first of `CollectGrades`, without the list: the grade of the group's last row whose grade no
    // row before it gave, else that of the first row. A wall's bars ask for it by the thousand.
    const auto matches = [&](const SteelTableRow& row) {
        return row.diameter == diameter && row.AppliesTo(group, floor);
    };
    std::optional<int> first;
    std::optional<int> ofGroup;
    for (auto row = begin(); row != end(); ++row) {
        if (!matches(*row))
            continue;
        if (!first)
            first = row->grade;
        const auto sameGrade = [&](const SteelTableRow& earlier) {
            return earlier.grade == row->grade && matches(earlier);
        };
        // A grade that an earlier matching row gave is not moved forward by `CollectGrades`, so it
        // may not count here either. The last assignment wins, as the last insertion at the front
        // does.
        if (row->kind == group && std::none_of(begin(), row, sameGrade))
            ofGroup = row->grade;
    }
    return ofGroup ? ofGroup : first;
}

int SteelTable::GetGrade(int diameter, MemberKind group, int floor) const
{
    std::optional<int> grade = FindFirstGrade(diameter, group, floor);
    if (!grade)
        grade = FindFirstGrade(diameter, MemberKind::Any, floor);
    return grade.value_or(kGradeAuto);
}

GradesAndDiameters SteelTable::CollectGradesAndDiameters(MemberKind group, int floor) const
{
    GradesAndDiameters found;
    for (const SteelTableRow& row : *this) {
        if (row.AppliesTo(group, floor)) {
            InsertSortedOnce(found.grades, row.grade);
            InsertSortedOnce(found.diameters, row.diameter);
        }
    }
    return found;
}

int SteelTable::GetNearestDiameter(int diameter) const
{
    UcArrayTemplate<int> bars = CollectGradesAndDiameters().diameters;
    bars.RemoveIf([](int bar) { return bar > kLargestBarDiameter; });
    if (bars.IsEmpty())
        return diameter;
    // The list is ascending and the first of equal distances is taken: for 16 between 13 and 19
    // that is 13.
    return std::ranges::min(bars, {}, [diameter](int bar) { return std::abs(bar - diameter); });
}

void SteelTable::SetNominalNotes()
{
    for (SteelTableRow& row : *this)
        row.note = FormatText(u"Φ%.2f", GetBarTable().GetNominalDiameter(row.diameter));
}

void SteelTable::Write(UcTypedBuffer& out) const
{
    WriteRows(out, *this);
}

bool SteelTable::Read(TypedReader& in)
{
    // Rows read before a failure stay in the table, and the stored order is taken as it is,
    // without sorting.
    return ReadRows(in, *this);
}

} // namespace kestrane
