/*
 * Converts a bar's grade and diameter to and from text. Bars and wires share the diameter field: a
 * value above kLargestBarDiameter is a wire in hundredths of a millimetre. The current BarContext
 * supplies the default diameter, the standard and the building, whose rules take precedence when a
 * name is formatted, so the same bar may read differently under another context.
 */
#include "rebar/bar_size.h"

#include "base/number_format.h"
#include "base/number_parse.h"
#include "geometry/rounding.h"
#include "platform/strings.h"
#include "rebar/bar_context.h"

namespace kestrane {
namespace {

constexpr double kWireUnitsPerMillimetre = 100;
constexpr int kShortestName = 3;

} // namespace

// The diameter is read once; a later change of the standard leaves existing bars as they are.
UcBarSize::UcBarSize() : diameter(BarContext::Current().GetDefaultDiameter()) {}

int UcBarSize::GetGradeMPa() const
{
    return GradeToMPa(grade);
}

QString UcBarSize::GetGradeText() const
{
    return FormatSteelGrade(grade);
}

QString UcBarSize::FormatGradePrefix() const
{
    // Unqualified, the name would find this member rather than the free function.
    return kestrane::FormatGradePrefix(grade);
}

QString UcBarSize::FormatDiameter() const
{
    return kestrane::FormatDiameter(diameter);
}

QString UcBarSize::FormatGradeAndDiameter(bool longForm) const
{
    if (!longForm)
        return FormatBarSize(*this);
    return IsWire() ? u"철선 "_s + FormatBarSize(*this) : u"%1 D%2"_s.arg(GetGradeText()).arg(diameter);
}

QString UcBarSize::FormatCount(int count) const
{
    return QString::number(count) + u'-' + FormatBarSize(*this);
}

// For a bar named D13 at 200, a second diameter of 10 gives D13+10@200, and with a count of 2
// D13+2-10@200. A second diameter of 0, or one equal to the first, is left out.
QString UcBarSize::FormatSpacing(int spacing, int secondDiameter, int count) const
{
    QString text = FormatBarSize(*this);
    if (secondDiameter != 0 && secondDiameter != diameter)
        text += count > 1 ? u"+%1-%2"_s.arg(count).arg(secondDiameter) : u"+%1"_s.arg(secondDiameter);
    return text + u"@%1"_s.arg(spacing);
}

// Takes a dotted form, where 3.13 is grade 3 and diameter 13, or letters before a number, as in
// HD13. A name that is too short returns false and leaves the bar unchanged.
bool UcBarSize::ParseName(QString text)
{
    text = text.trimmed();
    if (const qsizetype dot = text.indexOf(u'.'); dot >= 0) {
        grade = ParseInt(text.left(dot));
        diameter = ParseInt(text.mid(dot + 1));
        return true;
    }
    if (text.size() < kShortestName)
        return false;
    // The first character is passed over whatever it is; the diameter starts at the first later
    // one that is not a letter.
    const auto digits =
        std::find_if_not(text.cbegin() + 1, text.cend(), [](QChar c) { return c.isLetter(); });
    grade = GetGradeOfLetters(text);
    diameter = ParseInt(QStringView(digits, text.cend()));
    return true;
}

bool UcBarSize::ParseText(QString text)
{
    if (const qsizetype blank = text.indexOf(u' '); blank >= 0 && text.contains(u"SD")) {
        if (!ParseName(text.mid(blank + 1)))
            return false;
        // Set after ParseName, which writes a grade of its own from the letters.
        grade = ParseSteelGrade(text.left(blank));
        return true;
    }
    const qsizetype fullLength = text.size();
    if (text.startsWith(u'*'))
        text.remove(0, 1);
    if (text.endsWith(u'S'))
        text.chop(1);
    if (!ParseName(text))
        return false;
    // A leading * or a final S raises the grade by one, and both together still by one. ParseName
    // trims its own copy, so outer blanks do not count as a mark.
    if (text.size() < fullLength)
        ++grade;
    return true;
}

int UcBarSize::SetWireDiameter(QStringView text)
{
    return diameter = ParseWireDiameter(text);
}

// Without a building nothing changes, not even the diameter. A new diameter of 0 keeps the present
// one; any other is stored first, as the building chooses the grade by it. Member kind 203 is
// asked for as 3.
void UcBarSize::AssignGrade(int newDiameter, MemberKind memberKind)
{
    const BuildingBarRules* building = BarContext::Current().GetBuilding();
    if (!building)
        return;
    if (newDiameter != 0)
        diameter = newDiameter;
    // The hundreds name a variety, which takes the steel of its kind.
    building->AssignSteelGrade(*this, static_cast<MemberKind>(static_cast<int>(memberKind) % 100), 0);
}

QString FormatDiameter(int value, bool withHash)
{
    if (value > kLargestBarDiameter)
        return FormatDecimal(value / kWireUnitsPerMillimetre, 1);
    const bool hash = withHash && BarContext::Current().GetStandard() == BarStandard::ASTM;
    return hash ? u"#%1"_s.arg(value) : QString::number(value);
}

// Asks no building, unlike FormatBarSize.
QString FormatBarSizeName(const UcBarSize& bar)
{
    const QString name = bar.FormatGradePrefix() + QString::number(bar.diameter);
    return IsSeismicGrade(bar.grade) ? name + u'S' : name;
}

// A building's FormatBarName must not call this for its result, or the two would call each other
// without end.
QString FormatBarSize(const UcBarSize& bar)
{
    if (const BuildingBarRules* building = BarContext::Current().GetBuilding())
        return building->FormatBarName(bar);
    return bar.IsWire() ? bar.FormatGradePrefix() + bar.FormatDiameter() : FormatBarSizeName(bar);
}

// Skips one leading character that is not a digit, so D13 and #13 both give 13.
int ParseDiameterText(QStringView text)
{
    if (text.isEmpty())
        return 0;
    return ParseInt(text.front().isDigit() ? text : text.mid(1));
}

int ParseWireDiameter(QStringView text)
{
    // Rounded because the product can fall just short: 4.35 times 100 is slightly under 435 in
    // floating point.
    return RoundToInt(ParseDouble(text) * kWireUnitsPerMillimetre);
}

} // namespace kestrane
