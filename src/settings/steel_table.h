/// The steel grades that a building allows for each bar diameter, by floor and kind of member.
#pragma once

#include "rebar/bar_size.h"
#include "settings/floor_set.h"

#include <optional>

namespace kestrane {

/// The kind under which the table lists a member: footings as mats, all slabs as slabs, balconies as walls.
MemberKind GetSteelKindGroup(MemberKind kind);

struct SteelTableRow {
    /// Here an empty set means every floor.
    FloorSet floors{};
    int grade = kGradeSD400;
    int diameter = 0;
    MemberKind kind = MemberKind::Any;
    QString note{};

    bool operator==(const SteelTableRow&) const = default;
    /// Whatever the notes.
    bool Equals(const SteelTableRow& other) const;
    UcBarSize GetBarSize() const { return {grade, diameter}; }
    /// `MemberKind::Any` and `kAllFloors` match every row.
    bool AppliesTo(MemberKind group, int floor) const;

    /// Reads "grade:diameter:note" or "!grade:diameter:kind:note".
    bool ParseText(QStringView text);
    void Write(UcTypedBuffer& out) const;
    void Read(TypedReader& in);
};

struct GradesAndDiameters {
    UcArrayTemplate<int> grades;
    UcArrayTemplate<int> diameters;
};

/// Sorted by grade, then diameter, as long as rows come in through `AddSorted`.
class SteelTable : public UcArrayTemplate<SteelTableRow> {
public:
    /// Whatever the notes.
    bool Equals(const SteelTable& other) const;

    /// Goes before the rows of the same grade and diameter.
    SteelTableRow& AddSorted(SteelTableRow row);
    /// The first row of exactly this kind, in any grade unless one is given.
    const SteelTableRow* Find(std::optional<int> grade, int diameter, MemberKind kind, int floor) const;

    /// Each once; those of rows for exactly this group come first.
    UcArrayTemplate<int> CollectGrades(std::optional<int> diameter, MemberKind group, int floor) const;
    /// Those for the group, or when it has none those for any.
    UcArrayTemplate<int> GetAllowedGrades(std::optional<int> diameter, MemberKind group, int floor) const;
    /// The first allowed grade, or `kGradeAuto`.
    int GetGrade(int diameter, MemberKind group, int floor) const;
    /// Both ascending.
    GradesAndDiameters CollectGradesAndDiameters(MemberKind group = MemberKind::Any,
                                                 int floor = kAllFloors) const;
    /// Among the listed bars, the thinner on a tie; the diameter itself when there are none.
    int GetNearestDiameter(int diameter) const;

    /// Notes the nominal diameter of each row, from the site's bar table.
    void SetNominalNotes();

    void Write(UcTypedBuffer& out) const;
    bool Read(TypedReader& in);

private:
    /// The first of the grades collected for the group, if any row gives one.
    std::optional<int> FindFirstGrade(int diameter, MemberKind group, int floor) const;
};

} // namespace kestrane
