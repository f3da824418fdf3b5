/// The lists of steel grades, diameters and spacings that the column pages share, and how a bar size shows in them.
#pragma once

#include "rebar/bar_size.h"
#include "schedule/column_type.h"

#include <optional>
#include <vector>

class QComboBox;

namespace kestrane {

QComboBox* MakeGradeList(const char* name);
QComboBox* MakeDiameterList(const char* name);
/// 50 to 475 at 25, into which other numbers can be typed.
QComboBox* MakeSpacingList(const char* name);

/// Nothing selected for a value that is not there.
void ShowGrade(QComboBox* list, std::optional<int> grade);
void ShowNumber(QComboBox* list, std::optional<int> value);
/// An empty list gives nothing.
std::optional<int> ReadNumber(const QComboBox* list);
std::optional<int> ReadGrade(const QComboBox* list);

/// What every type of a selection of several has in `field`; nothing for one type or for values that differ.
template <class Field>
std::optional<int> SharedBySelection(const std::vector<const MbColumnType*>& types, Field field)
{
    if (types.size() < 2)
        return std::nullopt;
    const int first = field(*types.front());
    for (const MbColumnType* type : types) {
        if (field(*type) != first)
            return std::nullopt;
    }
    return first;
}

} // namespace kestrane
