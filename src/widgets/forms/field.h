/// A value that a control can show and change: a variable, a getter and setter, or one member of
/// every object of a selection.
#pragma once

#include "base/mixed_value.h"

#include <QString>

#include <algorithm>
#include <concepts>
#include <functional>
#include <optional>
#include <ranges>

namespace kestrane {

/// The type as which a value is edited: whole numbers, flags and enums as int.
template <class T>
using EditedAs = std::conditional_t<std::is_floating_point_v<T>, double,
                                    std::conditional_t<std::is_integral_v<T> || std::is_enum_v<T>, int, T>>;

template <class T>
struct Field {
    Field(std::function<std::optional<T>()> getter, std::function<void(const T&)> setter)
        : get(std::move(getter)), set(std::move(setter))
    {
    }

    /// The variable must outlive the field. An enum needs `FieldOf`, as it would name an option here.
    template <class Variable>
    requires(std::same_as<EditedAs<Variable>, T> && !std::is_enum_v<Variable>) Field(Variable& variable)
        : Field([&variable] { return static_cast<T>(variable); },
                [&variable](const T& value) { variable = static_cast<Variable>(value); })
    {
    }

    /// Nothing when the value differs across a selection.
    std::function<std::optional<T>()> get;
    std::function<void(const T&)> set;
};

template <class Variable, class T = EditedAs<Variable>>
Field<T> FieldOf(Variable& variable)
{
    return {[&variable] { return static_cast<T>(variable); },
            [&variable](const T& value) { variable = static_cast<Variable>(value); }};
}

/// A variable of a merged record, in which `kMixedValue` stands for differing values.
template <class Variable, class T = EditedAs<Variable>>
Field<T> OrMixed(Variable& variable)
{
    Field<T> field = FieldOf(variable);
    field.get = [get = field.get] { return get() == T(kMixedValue) ? std::nullopt : get(); };
    return field;
}

/// One member of each object in `selection`, a range of objects or pointers that outlives the field.
/// `member` is a pointer to a data member, or a function that returns a reference.
template <std::ranges::range Selection, class Member>
auto Across(Selection& selection, Member member)
{
    using Variable =
        std::remove_cvref_t<std::invoke_result_t<Member, std::ranges::range_reference_t<Selection>>>;
    using T = EditedAs<Variable>;
    const auto get = [&selection, member]() -> std::optional<T> {
        std::optional<T> common;
        for (auto&& object : selection) {
            const auto value = static_cast<T>(std::invoke(member, object));
            if (common && *common != value)
                return std::nullopt;
            common = value;
        }
        return common;
    };
    return Field<T>(get, [&selection, member](const T& value) {
        for (auto&& object : selection)
            std::invoke(member, object) = static_cast<Variable>(value);
    });
}

/// A flag whose check box says the opposite.
inline Field<int> Inverted(const Field<int>& flag)
{
    return {[get = flag.get]() -> std::optional<int> {
                const auto value = get();
                return value ? std::optional<int>(*value == 0) : std::nullopt;
            },
            [set = flag.set](const int& value) { set(value == 0); }};
}

/// A value below `least` shows as `least`; what is stored passes as it is.
inline Field<int> AtLeast(const Field<int>& field, int least)
{
    return {[get = field.get, least]() -> std::optional<int> {
                const auto value = get();
                return value ? std::optional<int>(std::max(*value, least)) : std::nullopt;
            },
            field.set};
}

} // namespace kestrane
