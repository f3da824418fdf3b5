/*
 * Scans a format from left to right, copying plain text and handing each placeholder, with the
 * next argument, to the Fill overload for the type that argument holds. The overloads pass a value
 * on to one another until its type suits the conversion letter, and Print then has the C formatter
 * apply the flags, width and precision.
 */
#include "base/text_format.h"

#include "base/number_format.h"
#include "base/rounding.h"

namespace kestrane {
namespace {

constexpr QStringView kModifiers = u"-+ #.0123456789";
constexpr QStringView kConversions = u"scdxXfeg";

/// `modifiers` are the flags, width and precision between the percent sign and the conversion.
template <class Value>
QString Print(QStringView modifiers, QByteArrayView conversion, Value value)
{
    // The value passes through C varargs unchecked, so callers must pair it with the right length
    // and conversion: "05" and "lld" give "%05lld" for a long long.
    return QString::asprintf(modifiers.toLatin1().prepend('%').append(conversion).constData(), value);
}

QString Fill(QStringView modifiers, char conversion, const QString& text)
{
    // A text given to %d or %f comes out unchanged, with its modifiers ignored.
    if (modifiers.isEmpty() || conversion != 's')
        return text;
    // In QString::asprintf, %ls reads null-terminated UTF-16; "-6" pads "ab" with four spaces on
    // the right.
    return Print(modifiers, "ls", text.utf16());
}

QString Fill(QStringView modifiers, char conversion, double number);

QString Fill(QStringView modifiers, char conversion, std::int64_t number)
{
    // The number is taken as one UTF-16 code unit, so 65 gives "A"; modifiers are ignored.
    if (conversion == 'c')
        return QChar(static_cast<char16_t>(number));
    if (conversion == 's')
        return Fill(modifiers, conversion, FormatInt64(number));
    if (QByteArrayView("feg").contains(conversion))
        return Fill(modifiers, conversion, static_cast<double>(number));
    // Without "ll" the formatter would read an int. With x, -1 prints as sixteen f's.
    return Print(modifiers, QByteArray("ll").append(conversion), static_cast<long long>(number));
}

QString Fill(QStringView modifiers, char conversion, double number)
{
    if (conversion == 's')
        return Fill(modifiers, conversion, FormatDouble(number));
    // The two number overloads cannot pass a value back and forth forever, as each hands over only
    // letters that the other prints itself.
    if (!QByteArrayView("feg").contains(conversion))
        return Fill(modifiers, conversion, std::int64_t{TruncateToInt(number)});
    return Print(modifiers, QByteArrayView(&conversion, 1), number);
}

} // namespace

QString FormatTextList(QStringView format, std::initializer_list<FormatArgument> arguments)
{
    QString text;
    const FormatArgument* argument = arguments.begin();
    // Each turn cuts the handled part off the front of `format`, so filled-in texts are never
    // searched for placeholders.
    for (qsizetype at = format.indexOf(u'%'); at >= 0; at = format.indexOf(u'%')) {
        text += format.first(at);
        format = format.sliced(at + 1);
        qsizetype end = 0;
        while (end < format.size() && kModifiers.contains(format[end]))
            ++end;
        // With the single argument 3, "%d of %d" gives "3 of %d".
        if (end < format.size() && kConversions.contains(format[end]) && argument != arguments.end()) {
            const auto fill = [&](const auto& value) {
                return Fill(format.first(end), format[end].toLatin1(), value);
            };
            text += std::visit(fill, (argument++)->value);
            format = format.sliced(end + 1);
        } else {
            text += u'%';
            // The second percent sign must go too, or "%%d" would go on to fill a %d.
            if (format.startsWith(u'%'))
                format = format.sliced(1);
        }
    }
    return text.append(format);
}

} // namespace kestrane
