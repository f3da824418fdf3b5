/// Reads the parenthesised expressions of alias files and of the command line.
#pragma once

#include <QString>

#include <variant>
#include <vector>

namespace drafter {

/// A name, in capitals.
struct LispSymbol {
    QString name;
};

/// An expression or its value. The empty list is nil.
struct LispValue {
    using List = std::vector<LispValue>;
    std::variant<List, int, double, QString, LispSymbol> data;

    template <class T>
    [[nodiscard]] const T* As() const
    {
        return std::get_if<T>(&data);
    }
    [[nodiscard]] bool IsNil() const { return As<List>() != nullptr && As<List>()->empty(); }
};

/// Throws `CommandError` for unbalanced parentheses or quotes.
LispValue::List ReadLisp(const QString& text);

} // namespace drafter
