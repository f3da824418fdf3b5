/*
 * Checks login IDs and passwords against one shared rule of length and characters; passwords must
 * also contain no weak run.
 */
#include "dialogs/system-settings/account_rules.h"

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kMinIdLength = 4;
constexpr int kMinPasswordLength = 6;
constexpr int kMaxLength = 10;
constexpr QStringView kSigns = u"~!@#$%^&*()+_";
// Runs that anybody would try first.
constexpr QStringView kWeakRuns[] = {u"123456", u"111111"};

bool IsValidAccountText(const QString& text, int minLength, int maxLength)
{
    if (text.size() < minLength || text.size() > maxLength)
        return false;
    return std::ranges::all_of(text, [](QChar c) {
        // The ASCII test comes first because isLetterOrNumber also accepts letters such as Hangul.
        // A space or a hyphen is refused, being in neither group.
        return (c.unicode() < 128 && c.isLetterOrNumber()) || kSigns.contains(c);
    });
}

} // namespace

bool IsValidLoginId(const QString& id)
{
    return IsValidAccountText(id, kMinIdLength, kMaxLength);
}

bool IsValidPassword(const QString& password)
{
    // A run is refused anywhere in the text: "a1234567" has a valid length of 8 but contains
    // "123456".
    return IsValidAccountText(password, kMinPasswordLength, kMaxLength) &&
           std::ranges::none_of(kWeakRuns, [&](QStringView run) { return password.contains(run); });
}

} // namespace kestrane
