/// The size of a bar, its steel grade and diameter, and the names under which users know it.
#pragma once

#include "base/member_kind.h"
#include "rebar/steel_grade.h"

#include <QString>

namespace kestrane {

/// Diameters above this are wire sizes, in hundredths of a millimetre.
inline constexpr int kLargestBarDiameter = 100;
/// The largest diameter that any size holds: a wire's of nearly a metre, in hundredths of a millimetre.
inline constexpr int kLargestSizeDiameter = 99'999;

struct UcBarSize {
    int grade = kGradeSD400;
    /// Millimetres; the bar number under ASTM; hundredths of a millimetre for wire.
    int diameter = 0;
    /// Not stored. `ParseBarSpec` leaves a bar count here.
    int spare = 0;

    /// SD400, in the standard diameter nearest to 16 mm.
    UcBarSize();
    constexpr UcBarSize(int gradeCode, int barDiameter, int spareValue = 0)
        : grade(gradeCode), diameter(barDiameter), spare(spareValue)
    {
    }

    /// The same grade and diameter.
    bool operator==(const UcBarSize& other) const
    {
        return grade == other.grade && diameter == other.diameter;
    }

    bool IsWire() const { return grade == kGradeWire; }
    int GetGradeMPa() const;
    /// "SD400", or "Auto" without a grade.
    QString GetGradeText() const;
    /// Takes the grade that the text names, as `ParseSteelGrade` reads it.
    void SetGradeText(const QString& text) { grade = ParseSteelGrade(text); }
    QString FormatGradePrefix() const;
    QString FormatDiameter() const;
    /// In the long form "SD400 D16", else `FormatBarSize`.
    QString FormatGradeAndDiameter(bool longForm) const;
    /// "4-HD22".
    QString FormatCount(int count) const;
    /// "HD13@200", or with bars of a second diameter between them "HD13+16@200".
    QString FormatSpacing(int spacing, int secondDiameter = 0, int count = 0) const;

    /// Reads "HD22", or grade and diameter as "40.16".
    bool ParseName(QString text);
    /// Also reads the S marks of "*HD22" and "HD22S", and a grade in front: "SD400 HD22".
    bool ParseText(QString text);
    /// Reads millimetres, and returns the new diameter.
    int SetWireDiameter(QStringView text);

    /// Takes the diameter, unless it is 0, and the grade that the current building gives it in
    /// this kind of member. Nothing changes without a building.
    void AssignGrade(int newDiameter, MemberKind memberKind);
};

/// Whether the size is one that a bar can have: a grade code from `kGradeAuto` to `kGradeWire` and a
/// diameter from 0 to `kLargestSizeDiameter`. A damaged file may hold others.
constexpr bool IsBarSizeInRange(const UcBarSize& size)
{
    return size.grade >= kGradeAuto && size.grade <= kGradeWire && size.diameter >= 0 &&
           size.diameter <= kLargestSizeDiameter;
}

/// "16", "5.5" for a wire, and with `withHash` under ASTM "#5".
QString FormatDiameter(int value, bool withHash = false);
/// The name in the built-in letters: "HD16", "HD16S".
QString FormatBarSizeName(const UcBarSize& bar);
/// The name used everywhere: in the current building's letters, else the built-in ones.
QString FormatBarSize(const UcBarSize& bar);

/// The number of "16", "D16" or "#5".
int ParseDiameterText(QStringView text);
/// "5.5" gives 550.
int ParseWireDiameter(QStringView text);

} // namespace kestrane
