#include "base/number_parse.h"

#include "base/characters.h"
#include "base/rounding.h"
#include "platform/code_page.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

namespace kestrane {
namespace {

bool IsSign(QChar c)
{
    return c == u'+' || c == u'-';
}

/// Takes a leading minus off the text, and says whether there was one.
bool TakeMinus(QStringView& text)
{
    const bool minus = text.startsWith(u'-');
    if (minus)
        text = text.sliced(1);
    return minus;
}

/// A number's text after the white space and the sign in front of it.
struct Digits {
    explicit Digits(QStringView text)
    {
        text = text.trimmed();
        negative = text.startsWith(u'-');
        bytes = (!text.isEmpty() && IsSign(text[0]) ? text.sliced(1) : text).toLatin1();
    }

    /// The digits' value, or the greatest there is when it does not fit.
    std::uint64_t Magnitude(int base = 10) const
    {
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(bytes.begin(), bytes.end(), value, base);
        return error == std::errc::result_out_of_range ? ~std::uint64_t{0} : value;
    }

    QByteArray bytes;
    bool negative = false;
};

std::int64_t Negated(std::uint64_t bits, bool negate)
{
    return static_cast<std::int64_t>(negate ? 0 - bits : bits);
}

std::int64_t ParseUnsigned(QStringView text, std::uint64_t greatest)
{
    const bool minus = TakeMinus(text);
    const Digits digits(text);
    return Negated(std::min(digits.Magnitude(), greatest), minus != digits.negative);
}

/// The value of the digits after a number's sign.
double PlainMagnitude(std::string_view digits)
{
    // Words such as "INF" and "NAN" are not numbers here.
    if (digits.empty() || !(IsDigitChar(QLatin1Char(digits[0])) || digits[0] == '.'))
        return 0;
    double value = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec == std::errc::result_out_of_range)
        value = std::numeric_limits<double>::infinity();
    return value;
}

double ParsePlainDouble(QStringView text)
{
    const Digits digits(text);
    const double value = PlainMagnitude({digits.bytes.constData(), static_cast<std::size_t>(digits.bytes.size())});
    return digits.negative ? -value : value;
}

/// Most numbers in files are only digits, a point and a sign; they need no copy to be read.
constexpr std::size_t kLongestPlainNumber = 64;

/// The text as ASCII in `buffer` when it holds nothing but digits, points and signs.
std::optional<std::string_view> AsPlainAscii(QStringView text, std::array<char, kLongestPlainNumber>& buffer)
{
    text = text.trimmed();
    if (text.size() > std::ssize(buffer))
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!IsDigitChar(c) && c != u'.' && !IsSign(c))
            return std::nullopt;
        buffer[i] = static_cast<char>(c.unicode());
    }
    return std::string_view(buffer.data(), static_cast<std::size_t>(text.size()));
}

bool IsPlainNumberChar(char c)
{
    return IsDigitChar(QLatin1Char(c)) || c == '.' || IsSign(QLatin1Char(c));
}

/// Without the white space of ASCII at either end, as `QStringView::trimmed` takes it off.
std::string_view TrimmedAscii(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

/// As `ParsePlainDouble` does for a text of digits, points and signs.
double ParsePlainAscii(std::string_view text)
{
    const double sign = text.starts_with('-') ? -1 : 1;
    if (sign < 0)
        text.remove_prefix(1);
    const bool negative = text.starts_with('-');
    if (!text.empty() && (text[0] == '+' || text[0] == '-'))
        text.remove_prefix(1);
    const double value = PlainMagnitude(text);
    return sign * (negative ? -value : value);
}

} // namespace

int ParseInt(QStringView text)
{
    if (text.contains(u','))
        return ParseInt(text.toString().remove(u','));
    using Limits = std::numeric_limits<int>;
    constexpr std::int64_t kBeyondInt = std::int64_t{Limits::max()} + 1;
    const int sign = TakeMinus(text) ? -1 : 1;
    const std::int64_t value = sign * std::clamp(ParseInt64(text), -kBeyondInt, kBeyondInt);
    return static_cast<int>(std::min<std::int64_t>(value, Limits::max()));
}

std::int64_t ParseInt64(QStringView text)
{
    const Digits digits(text);
    const std::uint64_t greatest = std::numeric_limits<std::int64_t>::max();
    return Negated(std::min(digits.Magnitude(), greatest + digits.negative), digits.negative);
}

std::int64_t ParseHex64(QStringView text)
{
    Digits digits(text);
    if (digits.bytes.startsWith("0x") || digits.bytes.startsWith("0X"))
        digits.bytes.remove(0, 2);
    return Negated(digits.Magnitude(16), digits.negative);
}

int ParseULong(QStringView text)
{
    return static_cast<int>(ParseUnsigned(text, std::numeric_limits<std::uint32_t>::max()));
}

std::int64_t ParseULong64(QStringView text)
{
    return ParseUnsigned(text, std::numeric_limits<std::uint64_t>::max());
}

double ParseDouble(QStringView text)
{
    std::array<char, kLongestPlainNumber> buffer;
    if (const std::optional<std::string_view> plain = AsPlainAscii(text, buffer))
        return ParsePlainAscii(*plain);
    const QString cleaned = text.trimmed().toString().remove(u',').toUpper();
    QStringView number = cleaned;
    const double sign = TakeMinus(number) ? -1 : 1;
    if (!number.contains(u"E+") && !number.contains(u"E-"))
        return sign * ParsePlainDouble(number);
    const qsizetype mark = number.indexOf(u'E');
    const double mantissa = sign * ParseDouble(number.first(mark));
    return mantissa == 0 ? mantissa : mantissa * PowerOfTen(ParseInt(number.sliced(mark + 1)));
}

double ParseDouble(std::string_view bytes)
{
    const std::string_view text = TrimmedAscii(bytes);
    if (text.size() <= kLongestPlainNumber && std::ranges::all_of(text, IsPlainNumberChar))
        return ParsePlainAscii(text);
    return ParseDouble(FromCp949(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size()))));
}

int IsNumberText(QStringView text)
{
    if (!text.isEmpty() && IsSign(text[0]))
        text = text.sliced(1);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].toUpper() == u'E' && i + 1 < text.size() && IsSign(text[i + 1]))
            ++i;
        else if (!IsDigitChar(text[i]) && text[i] != u'.')
            return 0;
    }
    return static_cast<int>(text.size());
}

bool IsNumericText(QStringView text)
{
    return !text.isNull() && std::ranges::none_of(text, [](QChar c) { return c.isLetter(); });
}

bool IsAlphaText(QStringView text)
{
    return std::ranges::all_of(text, [](QChar c) { return c.isLetter(); });
}

} // namespace kestrane
