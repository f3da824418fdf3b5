/// Texts with printf placeholders, filled in a type-safe way and the same in every locale.
#pragma once

#include <QString>

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <variant>

namespace kestrane {

struct FormatArgument {
    template <std::integral Integer>
    FormatArgument(Integer number) : value(static_cast<std::int64_t>(number))
    {
    }
    FormatArgument(double number) : value(number) {}
    FormatArgument(QChar character) : value(QString(character)) {}
    FormatArgument(QString text) : value(std::move(text)) {}
    FormatArgument(QStringView text) : value(text.toString()) {}

    std::variant<std::int64_t, double, QString> value;
};

QString FormatTextList(QStringView format, std::initializer_list<FormatArgument> arguments);

/// Fills %s, %c, %d, %x, %X, %f, %e and %g, with their flags, width and precision; %% is a percent
/// sign. An argument of another type is converted, and a placeholder without one is left standing.
template <class... Arguments>
QString FormatText(QStringView format, const Arguments&... arguments)
{
    return FormatTextList(format, {FormatArgument(arguments)...});
}

} // namespace kestrane
