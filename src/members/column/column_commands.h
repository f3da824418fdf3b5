/// What the column commands decide once the user has answered: columns from outlines and marks, and the
/// rebar objects of a selection. Millimetres.
#pragma once

#include "members/column/rb_column.h"
#include "model/object_lists.h"

#include <memory>
#include <optional>
#include <vector>

namespace kestrane {

/// A column of the floor's schedule with that outline; null when the mark has no type there or the outline
/// makes no column.
std::unique_ptr<QoColumn> CreateColumnFromSchedule(PointSpan outline, int floor, const QString& mark);

enum class ColumnMarkCheck {
    Accepted,
    /// The mark has a type, but of another section.
    TypeMismatch,
    NoType,
};

/// Gives an outlined column the mark when its type fits: name, floor, fitting and footing.
ColumnMarkCheck TakeColumnMark(QoColumn& column, const QString& mark, int floor);

/// The marks of the column types of the floor's schedule, sorted; on the foundation also those of marks that
/// reach below ground.
QStringList GetScheduleColumnMarks(int floor);

/// A column of a schedule type with its rebar, standing for the type without a drawing.
struct ScheduleColumn {
    std::unique_ptr<QoColumn> member;
    std::unique_ptr<RbColumn> rebar;
};
/// Nothing when the type cannot be set up on the floor.
std::optional<ScheduleColumn> MakeScheduleColumn(int floor, const QString& mark);

/// One rebar object for each column, set up from the template; none at all when one cannot be.
std::vector<std::unique_ptr<RbColumn>> MakeColumnRebarObjects(const RbColumn& tpl, MemberSpan members);

} // namespace kestrane
