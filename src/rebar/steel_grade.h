/// Steel grade codes and their texts, in the notation of the current bar standard.
///
/// 30, 300 and 3000 all name the 300 MPa class; the seismic (S) grade of a class is one above it.
#pragma once

#include <QStringList>

#include <vector>

namespace kestrane {

/// No grade yet: the building's settings assign one.
inline constexpr int kGradeAuto = 0;
inline constexpr int kGradeSD300 = 30;
inline constexpr int kGradeSD400 = 40;
inline constexpr int kGradeSD500 = 50;
inline constexpr int kGradeSD600 = 60;
/// Wire, whose diameter is kept in hundredths of a millimetre.
inline constexpr int kGradeWire = 3552;

constexpr bool IsSeismicGrade(int code)
{
    return code % 5 == 1;
}

/// The code without its S flag.
constexpr int GetPlainGrade(int code)
{
    return IsSeismicGrade(code) ? code - 1 : code;
}

/// The yield strength. Under KS and BS an S grade keeps its flag (401), for the lap tables.
int GradeToMPa(int code);
/// "SD400S", "GRD60", "CB300-V" or "Auto".
QString FormatSteelGrade(int code);
/// The code of a grade text of any standard; `kGradeAuto` for "Auto" and for an unknown text.
int ParseSteelGrade(QString text);

/// The grades that the current standard offers.
QStringList FillSteelGradeList(bool withAuto = false, bool withWire = false);
std::vector<int> FillSteelGradeCodes(bool asMPa = false, bool withWire = false);

/// The built-in letters before a diameter, such as "HD"; `markS` stars those of an S grade.
QString FormatGradePrefix(int code, bool markS = false);
/// The grade that the first letter of a bar name stands for.
int GetGradeOfLetters(QStringView letters);

} // namespace kestrane
