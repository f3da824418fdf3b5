/// The class of a bar in the nesting program: its steel grade and diameter, and their texts.
#pragma once

#include <QString>

#include <compare>
#include <cstdint>

namespace kestrane {

struct WovBarKey {
    static constexpr std::int16_t kAnyGrade = 0;

    std::int16_t grade = 40; ///< Yield strength in tens of MPa; one more for the seismic "S" grades.
    std::int16_t size = 16;  ///< Nominal diameter in mm.

    auto operator<=>(const WovBarKey&) const = default;
};

/// The grade that a bar list's text begins with; SD300 when it names none that is known.
std::int16_t ParseGrade(QStringView text);

/// "SD400" for 40, 400 and 4000; "SD400S" for 41.
QString FormatGradeText(int code);
/// "D16".
QString FormatSizeText(int size);
/// "SD400 D16".
QString FormatClassText(WovBarKey key);

} // namespace kestrane
