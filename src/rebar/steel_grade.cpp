#include "rebar/steel_grade.h"

#include "platform/strings.h"
#include "rebar/bar_context.h"

#include <algorithm>
#include <span>

namespace kestrane {
namespace {

/// A grade of a standard that names its grades one by one.
struct NamedGrade {
    QStringView text;
    int code;
    int strength;
    /// The class that reads as this grade besides that of its code.
    int otherClass = -1;
};

struct GradeNotation {
    std::span<const NamedGrade> grades;
    /// The grade that stands for every class that the standard lacks.
    int fallBack;
};

constexpr NamedGrade kJisGrades[] = {{u"SD295", 30, 295, 295}, {u"SD390", 40, 390}, {u"SD490", 50, 490, 490}};
constexpr NamedGrade kAstmGrades[] = {
    {u"GRD40", 30, 280, 280}, {u"GRD60", 40, 420, 420}, {u"GRD75", 50, 520}};
constexpr NamedGrade kTcvnGrades[] = {{u"CB240-T", 24, 240},
                                      {u"CB300-T", 29, 300},
                                      {u"CB300-V", 30, 300},
                                      {u"CB400-V", 40, 400},
                                      {u"CB500-V", 50, 500}};
// An S grade stands before its plain grade, whose text it begins with.
constexpr NamedGrade kKsGrades[] = {{u"SD300S", 31, 300},
                                    {u"SD400S", 41, 400},
                                    {u"SD500S", 51, 500},
                                    {u"SD600S", 61, 600},
                                    {u"SD3552", kGradeWire, kGradeWire},
                                    {u"SD300", 30, 300},
                                    {u"SD400", 40, 400},
                                    {u"SD500", 50, 500},
                                    {u"SD600", 60, 600}};

std::optional<GradeNotation> GetNotation()
{
    switch (BarContext::Current().GetStandard()) {
    case BarStandard::JIS:
        return GradeNotation{kJisGrades, 1};
    case BarStandard::ASTM:
        return GradeNotation{kAstmGrades, 2};
    case BarStandard::TCVN:
        return GradeNotation{kTcvnGrades, 3};
    default:
        return std::nullopt;
    }
}

/// The strength class in MPa, however the code is scaled; none for a code below zero, which a damaged
/// file may hold, as for `kGradeAuto`.
int GetGradeClass(int code)
{
    const int plain = GetPlainGrade(code);
    if (plain < 0)
        return kGradeAuto;
    return plain > 1000 ? plain / 10 : plain < 100 ? plain * 10 : plain;
}

const NamedGrade& FindGrade(const GradeNotation& notation, int code)
{
    const int gradeClass = GetGradeClass(code);
    const auto found = std::ranges::find_if(notation.grades, [&](const NamedGrade& grade) {
        return grade.code * 10 == gradeClass || grade.otherClass == gradeClass;
    });
    return found == notation.grades.end() ? notation.grades[notation.fallBack] : *found;
}

} // namespace

int GradeToMPa(int code)
{
    if (code == kGradeWire)
        return code;
    if (const auto notation = GetNotation())
        return FindGrade(*notation, code).strength;
    return GetGradeClass(code) + (IsSeismicGrade(code) ? 1 : 0);
}

QString FormatSteelGrade(int code)
{
    if (code <= kGradeAuto)
        return u"Auto"_s;
    if (code == kGradeWire)
        return u"SD3552"_s;
    if (const auto notation = GetNotation())
        return FindGrade(*notation, code).text.toString();
    return (IsSeismicGrade(code) ? u"SD%1S"_s : u"SD%1"_s).arg(GetGradeClass(code));
}

int ParseSteelGrade(QString text)
{
    text = text.trimmed();
    // Older drawings write the class in kgf/mm², as SD40.
    if (text.startsWith(u"SD") && !text.contains(u"00"))
        text.replace(u'0', u"00"_s);
    using Grades = std::span<const NamedGrade>;
    for (const Grades grades :
         {Grades(kKsGrades), Grades(kJisGrades), Grades(kTcvnGrades), Grades(kAstmGrades)}) {
        for (const NamedGrade& grade : grades) {
            if (text.startsWith(grade.text))
                return grade.code;
        }
    }
    return kGradeAuto;
}

QStringList FillSteelGradeList(bool withAuto, bool withWire)
{
    QStringList texts;
    if (withAuto)
        texts << FormatSteelGrade(kGradeAuto);
    if (const auto notation = GetNotation()) {
        for (const NamedGrade& grade : notation->grades)
            texts << grade.text.toString();
    } else if (BarContext::Current().GetStandard() == BarStandard::BS) {
        texts << FormatSteelGrade(kGradeSD400);
    } else {
        for (const int seismic : {0, 1}) {
            for (const int code : {kGradeSD300, kGradeSD400, kGradeSD500, kGradeSD600})
                texts << FormatSteelGrade(code + seismic);
        }
        if (withWire)
            texts << FormatSteelGrade(kGradeWire);
    }
    return texts;
}

std::vector<int> FillSteelGradeCodes(bool asMPa, bool withWire)
{
    std::vector<int> codes;
    for (const QString& text : FillSteelGradeList(false, withWire))
        codes.push_back(asMPa ? GradeToMPa(ParseSteelGrade(text)) : ParseSteelGrade(text));
    return codes;
}

QString FormatGradePrefix(int code, bool markS)
{
    const QString star = markS && IsSeismicGrade(code) ? u"*"_s : QString();
    switch (GetPlainGrade(code)) {
    case kGradeWire:
        return u"CD"_s;
    case kGradeAuto:
    case kGradeSD300:
    case 300:
        return star + u"D"_s;
    case kGradeSD400:
    case 400:
        return star + u"HD"_s;
    case kGradeSD500:
    case 500:
        return star + u"SHD"_s;
    default:
        return star + u"UHD"_s;
    }
}

int GetGradeOfLetters(QStringView letters)
{
    if (letters.startsWith(u'H'))
        return kGradeSD400;
    if (letters.startsWith(u'S'))
        return kGradeSD500;
    return letters.startsWith(u'U') ? kGradeSD600 : kGradeSD300;
}

} // namespace kestrane
