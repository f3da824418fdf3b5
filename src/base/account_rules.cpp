/*
 * Checks login texts by length and permitted characters, and passwords also for digit runs that
 * are refused anywhere in them.
 */
#include "base/account_rules.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr QStringView kSigns = u"~!@#$%^&*()+_";
// Runs that anybody would try first.
constexpr QStringView kWeakRuns[] = {u"123456", u"111111"};

} // namespace

bool IsValidAccountText(const QString& text, int minLength, int maxLength)
{
    if (minLength != maxLength && (text.size() < minLength || text.size() > maxLength))
        return false;
    // The limit of 128 keeps out letters such as Hangul, which `isLetterOrNumber` accepts. An
    // empty text passes when the bounds are equal.
    return std::ranges::all_of(
        text, [](QChar c) { return (c.unicode() < 128 && c.isLetterOrNumber()) || kSigns.contains(c); });
}

bool IsValidPassword(const QString& password, int minLength, int maxLength)
{
    return IsValidAccountText(password, minLength, maxLength) &&
           std::ranges::none_of(kWeakRuns, [&](QStringView run) { return password.contains(run); });
}

} // namespace kestrane
