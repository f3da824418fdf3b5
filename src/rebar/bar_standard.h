/// The design standards that select a site's bar table and the notation of its steel grades.
#pragma once

namespace kestrane {

/// Any other stored value behaves like KS.
enum class BarStandard : int { KS = 0, BS = 1, ASTM = 2, JIS = 3, TCVN = 4 };

/// "KS", as schedules print it after their totals and titles.
constexpr const char16_t* GetBarStandardName(BarStandard standard)
{
    constexpr const char16_t* kNames[] = {u"KS", u"BS", u"ASTM", u"JIS", u"TCVN"};
    const int index = static_cast<int>(standard);
    return index >= 0 && index < 5 ? kNames[index] : kNames[0];
}

} // namespace kestrane
