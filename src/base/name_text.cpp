#include "base/name_text.h"

#include "base/number_parse.h"

namespace kestrane {

namespace {

constexpr QChar kFrame = u'\\';
constexpr QChar kStar = u'*';

/// The name without a bracketed remark at its front or its end.
QString WithoutRemark(const QString& name)
{
    const qsizetype open = name.indexOf(u'(');
    const qsizetype close = name.indexOf(u')');
    if (open < 0 || close < 0)
        return name;
    if (open == 0)
        return name.mid(close + 1);
    return close == name.size() - 1 ? name.left(open) : name;
}

} // namespace

NumberedText SplitTrailingNumber(const QString& text)
{
    qsizetype digits = text.size();
    while (digits > 0 && text[digits - 1] >= u'0' && text[digits - 1] <= u'9')
        --digits;
    return {text.left(digits), ParseInt(text.mid(digits))};
}

MemberNameParts ParseMemberName(const QString& name)
{
    if (name.isEmpty())
        return {};
    if (const qsizetype plus = name.indexOf(u'+'); plus >= 0) {
        const auto [prefix, number] = SplitTrailingNumber(name.left(plus));
        return {MemberNameForm::Pair, prefix, number, SplitTrailingNumber(name.mid(plus + 1)).number};
    }
    if (const qsizetype hyphen = name.lastIndexOf(u'-'); hyphen > 0)
        return {MemberNameForm::Hyphenated, name.left(hyphen + 1), ParseInt(name.mid(hyphen + 1))};
    const auto [prefix, number] = SplitTrailingNumber(WithoutRemark(name));
    return {MemberNameForm::Plain, prefix, number};
}

QString QuoteWithBackslashes(const QString& text)
{
    return kFrame + text + kFrame;
}

void AddBackslashPrefix(QString& text, const QString& name)
{
    text.prepend(QuoteWithBackslashes(name));
}

QString TakeBackslashPrefix(QString& text)
{
    if (!text.startsWith(kFrame))
        return {};
    const QString name = text.section(kFrame, 1, 1);
    text = text.section(kFrame, 2);
    return name;
}

QString RemoveStarPrefix(const QString& text)
{
    return text.startsWith(kStar) ? text.mid(1) : text;
}

QString BlankIfStarred(const QString& text)
{
    return text.startsWith(kStar) ? QString() : text;
}

} // namespace kestrane
