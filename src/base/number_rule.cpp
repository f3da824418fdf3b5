/*
 * Reads typed numbers strictly, tests them against a rule's range and words the refusal in Korean.
 * `ReadNumber` is the centre: it picks the fraction reader or the plain one, then lets `Allows`
 * decide, so a range is tested on the number as read, not as typed. `IsAllowedNumberText` adds the
 * case of an empty text, and `NumberRefusal` builds its sentence from `Describe`. Nothing here
 * keeps state between calls.
 */
#include "base/number_rule.h"

#include "base/number_format.h"
#include "base/number_parse.h"

#include <cmath>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

QString Noun(const NumberRule& rule)
{
    return rule.whole ? u"정수"_s : u"수"_s;
}

bool HasDigit(QStringView text)
{
    return std::ranges::any_of(text, [](QChar c) { return c.isDigit(); });
}

} // namespace

bool NumberRule::Allows(double value) const
{
    // The default bounds are infinities and count as allowed, so without this test an infinite
    // value would pass by equality.
    if (!std::isfinite(value))
        return false;
    return (value > least || (leastAllowed && value == least)) &&
           (value < most || (mostAllowed && value == most));
}

QString NumberRule::Describe() const
{
    const bool low = least > -kUnbounded;
    const bool high = most < kUnbounded;
    if (low && high && leastAllowed && mostAllowed)
        return u"%1~%2 사이의 %3"_s.arg(FormatDouble(least), FormatDouble(most), Noun(*this));
    if (low && high)
        return u"%1%2 %3%4 %5"_s.arg(FormatDouble(least), leastAllowed ? u" 이상이고"_s : u"보다 크고"_s,
                                     FormatDouble(most), mostAllowed ? u" 이하인"_s : u"보다 작은"_s,
                                     Noun(*this));
    if (low)
        return (leastAllowed ? u"%1 이상의 %2"_s : u"%1보다 큰 %2"_s).arg(FormatDouble(least), Noun(*this));
    if (high)
        return u"%1 이하의 %2"_s.arg(FormatDouble(most), Noun(*this));
    return Noun(*this);
}

std::optional<double> ReadNumberText(QStringView text, bool whole)
{
    const QString plain = text.trimmed().toString().remove(u',');
    const qsizetype sign = plain.startsWith(u'-') || plain.startsWith(u'+') ? 1 : 0;
    // For "-1,250.5" the plain text is "-1250.5", 7 characters with a sign of 1, so `IsNumberText`
    // must give 6. An empty text would match as 0 and 0, which is why a digit is asked for first.
    if (!HasDigit(plain) || plain.count(u'.') > 1 || IsNumberText(plain) != plain.size() - sign)
        return std::nullopt;
    // A whole number is cut before its rule sees it: "0.5" becomes 0, which a count refuses.
    const double value = whole ? ParseInt(plain) : ParseDouble(plain);
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<int> ReadLeadingInt(QStringView text)
{
    const QStringView plain = text.trimmed();
    const QStringView digits = plain.startsWith(u'-') || plain.startsWith(u'+') ? plain.sliced(1) : plain;
    if (digits.isEmpty() || !digits.front().isDigit())
        return std::nullopt;
    return ParseInt(plain);
}

std::optional<double> ReadFractionText(QStringView text)
{
    const qsizetype slash = text.indexOf(u'/');
    if (slash < 0)
        return ReadNumberText(text);
    const std::optional<double> numerator = ReadNumberText(text.first(slash));
    const std::optional<double> denominator = ReadNumberText(text.sliced(slash + 1));
    if (!numerator || !denominator || *denominator == 0)
        return std::nullopt;
    return *numerator / *denominator;
}

std::optional<double> ReadNumber(QStringView text, const NumberRule& rule)
{
    const std::optional<double> value =
        rule.fraction ? ReadFractionText(text) : ReadNumberText(text, rule.whole);
    return value && rule.Allows(*value) ? value : std::nullopt;
}

bool IsAllowedNumberText(QStringView text, const NumberRule& rule)
{
    return (rule.mayBeEmpty && text.trimmed().isEmpty()) || ReadNumber(text, rule);
}

QString NumberRefusal(const QString& field, const NumberRule& rule)
{
    QString name = field.trimmed();
    while (name.endsWith(u':') || name.endsWith(u'='))
        name.chop(1);
    const QString ask = u"%1를 입력하십시오."_s.arg(rule.Describe());
    // The second trim drops a blank that stood before the sign, as in "층고 :"; a field of such
    // signs alone gives the bare request.
    return name.isEmpty() ? ask : u"%1: %2"_s.arg(name.trimmed(), ask);
}

} // namespace kestrane
