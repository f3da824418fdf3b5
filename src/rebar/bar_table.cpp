/*
 * Answers questions about bars from the constant table of one standard, which `Fill` selects by
 * pointing `rows_` at it. Weights, hook lengths and nominal diameters all come from `FindRow`, and
 * each getter has its own fallback for a bar without a row; before `Fill` every bar is such a bar.
 * Wire sizes, fck values and rounding steps are the same under every standard. `ComputeLapLengths`
 * works by formula and needs the standard only to turn an ASTM number into millimetres.
 */
#include "rebar/bar_table.h"

#include "geometry/rounding.h"
#include "rebar/bar_size.h"

#include <algorithm>
#include <cmath>

namespace kestrane {
namespace {

// The rows of each table must ascend, because `StepDiameter` moves by position and the lists show
// them in this order.
constexpr UC_BARDATA kKsBars[] = {
    {10, 0.56, 9.53, 160, 100, 100}, {13, 0.995, 12.7, 210, 120, 120}, {16, 1.56, 15.9, 260, 150, 140},
    {19, 2.25, 19.1, 310, 310, 200}, {22, 3.04, 22.2, 360, 360, 230},  {25, 3.98, 25.4, 410, 410, 270},
    {29, 5.04, 28.6, 490, 490, 370}, {32, 6.23, 31.8, 560, 560, 420},  {35, 7.51, 34.9, 620, 620, 440},
    {38, 8.95, 38.1, 670, 670, 490}, {41, 10.5, 41.3, 720, 720, 540},  {51, 15.9, 50.8, 900, 900, 660},
};
constexpr UC_BARDATA kBsBars[] = {
    {6, 0.222, 6.0, 110, 80, 80},     {8, 0.395, 8.0, 130, 80, 90},    {10, 0.617, 10.0, 160, 100, 100},
    {12, 0.888, 12.0, 190, 120, 110}, {13, 1.04, 13.0, 220, 130, 120}, {16, 1.58, 16.0, 260, 150, 140},
    {20, 2.47, 20.0, 310, 310, 200},  {22, 2.98, 22.0, 360, 360, 230}, {25, 3.85, 25.0, 410, 410, 270},
    {28, 4.83, 28.0, 490, 490, 340},  {32, 6.31, 32.0, 560, 560, 420}, {40, 9.86, 40.0, 720, 720, 540},
    {50, 15.4, 50.0, 800, 800, 620},
};
// The first column is the bar number here: 8 is a bar of 25.4 mm.
constexpr UC_BARDATA kAstmBars[] = {
    {3, 0.559, 9.5, 160, 100, 100},  {4, 0.994, 12.7, 210, 120, 120}, {5, 1.56, 15.9, 260, 150, 140},
    {6, 2.25, 19.1, 310, 310, 200},  {7, 3.05, 22.2, 360, 360, 230},  {8, 3.98, 25.4, 410, 410, 270},
    {9, 5.08, 28.7, 490, 490, 370},  {10, 6.39, 32.3, 560, 560, 420}, {11, 7.9, 35.8, 620, 620, 440},
    {12, 9.57, 43.0, 730, 730, 550},
};
constexpr UC_BARDATA kJisAndTcvnBars[] = {
    {6, 0.222, 6.0, 110, 80, 80},     {8, 0.395, 8.0, 130, 80, 90},    {10, 0.617, 10.0, 160, 100, 100},
    {12, 0.888, 12.0, 190, 120, 110}, {14, 1.21, 14.0, 220, 130, 120}, {16, 1.58, 16.0, 260, 150, 140},
    {18, 2.0, 18.0, 280, 180, 170},   {20, 2.47, 20.0, 310, 310, 200}, {22, 2.98, 22.0, 360, 360, 230},
    {25, 3.85, 25.0, 410, 410, 270},  {28, 4.84, 28.0, 490, 490, 340}, {32, 6.31, 32.0, 560, 560, 420},
    {36, 7.99, 36.0, 640, 640, 480},  {40, 9.86, 40.0, 720, 720, 540},
};
constexpr WireSize kWireSizes[] = {
    {u"4", 0.099, 400}, {u"5", 0.154, 500}, {u"5.5", 0.187, 550}, {u"6", 0.222, 600},   {u"7", 0.302, 700},
    {u"8", 0.395, 800}, {u"9", 0.499, 900}, {u"10", 0.617, 1000}, {u"13", 1.042, 1300}, {u"16", 1.579, 1600},
};
constexpr int kFckValues[] = {18, 21, 24, 27, 30, 35, 40, 45, 50};
constexpr int kRoundingSteps[] = {0, 10, 50, 100, 200, 500, 357, 1000};

constexpr double kUnknownBarWeight = 2.0;

// In millimetres, and compared with the converted diameter under ASTM, never with the bar number.
constexpr int kLargestSmallBar = 19;
constexpr double kSmallBarFactor = 0.8;
constexpr double kTopBarFactor = 1.3;
constexpr double kLapFactor = 1.3;
constexpr int kShortestDevelopment = 300;
constexpr int kHookedDevelopmentDiameters = 25;

int GetYieldStrength(int grade)
{
    int strength = GetPlainGrade(grade);
    // A code below zero, as a damaged file may hold, names no grade, as `kGradeAuto` does.
    if (strength < 0)
        return 0;
    // Values below 100 are in tens of MPa: 40 gives 400, while 500 stays as it is. The code 29
    // becomes 290 here, and 300 in the return below.
    if (strength < 100)
        strength *= 10;
    // CB300-T has the code 29 only to tell it from CB300-V.
    return strength == 290 ? 300 : strength;
}

} // namespace

void UcBarLapDB::Fill(BarStandard standard)
{
    // The standard is kept as given, even when it is an unknown value that gets the KS rows.
    standard_ = standard;
    switch (standard) {
    case BarStandard::BS:
        rows_ = kBsBars;
        break;
    case BarStandard::ASTM:
        rows_ = kAstmBars;
        break;
    case BarStandard::JIS:
    case BarStandard::TCVN:
        rows_ = kJisAndTcvnBars;
        break;
    default:
        rows_ = kKsBars;
    }
}

const UC_BARDATA* UcBarLapDB::FindRow(int bar) const
{
    // The result points into a constant table, so it stays valid after another `Fill` and after
    // this object is gone.
    const auto row = std::ranges::find(rows_, bar, &UC_BARDATA::bar);
    return row == rows_.end() ? nullptr : &*row;
}

double UcBarLapDB::GetNominalDiameter(int bar) const
{
    const UC_BARDATA* row = FindRow(bar);
    // Under KS a bar of 10 gives 9.53, and one of 11, which has no row, gives 11.
    return row ? row->nominalDiameter : bar;
}

double UcBarLapDB::GetNominalDiameterOfBar(const UcBarSize& size) const
{
    return GetNominalDiameter(size.diameter);
}

int UcBarLapDB::GetMainBarHookLength(int bar) const
{
    const UC_BARDATA* row = FindRow(bar);
    return row ? row->mainBarHook : 0;
}

int UcBarLapDB::GetTieHook90Length(int bar) const
{
    const UC_BARDATA* row = FindRow(bar);
    return row ? row->tieHook90 : 0;
}

int UcBarLapDB::GetTieHook135Length(int bar) const
{
    const UC_BARDATA* row = FindRow(bar);
    return row ? row->tieHook135 : 0;
}

double UcBarLapDB::GetUnitWeight(int diameter) const
{
    // Wire codes and bar diameters share one int and are told apart by size alone: 550 is the wire
    // "5.5" with 0.187 kg/m, while 10 is looked up among the bars.
    if (diameter > kLargestBarDiameter) {
        const auto wire = std::ranges::find(kWireSizes, diameter, &WireSize::code);
        return wire == std::end(kWireSizes) ? 0 : wire->unitWeight;
    }
    const UC_BARDATA* row = FindRow(diameter);
    return row ? row->unitWeight : kUnknownBarWeight;
}

double UcBarLapDB::GetUnitWeightOfBar(const UcBarSize& size) const
{
    return GetUnitWeight(size.diameter);
}

std::vector<int> UcBarLapDB::GetDiameters() const
{
    std::vector<int> bars;
    for (const UC_BARDATA& row : rows_)
        bars.push_back(row.bar);
    return bars;
}

int UcBarLapDB::FindNearest(std::span<const int> bars, int value) const
{
    // `std::ranges::min` must not be given an empty range.
    if (bars.empty())
        return -1;
    // Distances are measured from the nominal diameter and not from the bar's own value. Under
    // ASTM a value of 16 therefore finds bar 5, whose 15.9 mm is only 0.1 away. On a tie the
    // earlier bar wins.
    return std::ranges::min(bars, {}, [&](int bar) { return std::abs(value - GetNominalDiameter(bar)); });
}

int UcBarLapDB::GetNearestDiameter(int value) const
{
    return rows_.empty() ? value : FindNearest(GetDiameters(), value);
}

int UcBarLapDB::StepDiameter(int bar, int steps) const
{
    const UC_BARDATA* row = FindRow(bar);
    if (!row)
        return bar;
    // The pointer's distance from the start of the rows is the row's index. Under KS, 16 has index
    // 2: one step gives 19, and 20 steps are cut to index 11, which is 51. The signed type lets
    // negative steps fall below 0 before they are clamped.
    return rows_[std::clamp<std::ptrdiff_t>(row - rows_.data() + steps, 0, std::ssize(rows_) - 1)].bar;
}

LapLengths UcBarLapDB::ComputeLapLengths(int bar, int grade, int fck) const
{
    // An ASTM bar is known by its number, and the formula is in millimetres.
    const int diameter = standard_ == BarStandard::ASTM ? RoundAbsToInt(GetNominalDiameter(bar)) : bar;
    const double sizeFactor = diameter <= kLargestSmallBar ? kSmallBarFactor : 1.0;
    // For a 16 mm bar with a strength of 400 and an fck of 24, 0.6 * 16 * 400 / sqrt(24) is 783.8,
    // and `basic` becomes 784. An fck of 0 or less would break the division or the root; `basic`
    // is then 0, and both development lengths fall back to their minimum.
    const int basic =
        fck > 0 ? RoundToInt(0.6 * diameter * GetYieldStrength(grade) / std::sqrt(fck) + 0.5) : 0;

    LapLengths lengths;
    // With the 784 from above and the factor 0.8 of a small bar, this gives 627, and 815 for a top
    // bar.
    lengths.development = std::max(RoundToInt(basic * sizeFactor), kShortestDevelopment);
    lengths.topDevelopment = std::max(RoundToInt(basic * sizeFactor * kTopBarFactor), kShortestDevelopment);
    // Both laps build on the lengths after the minimum was applied, so neither is below 390.
    lengths.lap = RoundToInt(lengths.development * kLapFactor + 0.5);
    lengths.topLap = RoundToInt(lengths.topDevelopment * kLapFactor + 0.5);
    // In double: a damaged file's diameter may lie far beyond any bar's, and the length then stops at the
    // largest int.
    lengths.hookedDevelopment = RoundToInt(static_cast<double>(diameter) * kHookedDevelopmentDiameters);
    return lengths;
}

QStringList UcBarLapDB::FormatDiameterList(std::span<const int> bars, char16_t prefix)
{
    QStringList texts;
    // A prefix of `D` gives "D16", and a prefix of 0 gives "16".
    for (const int bar : bars)
        texts << (prefix ? QChar(prefix) + QString::number(bar) : QString::number(bar));
    return texts;
}

QStringList UcBarLapDB::FillDiameterList(char16_t prefix) const
{
    // The wire prefix only selects the wire list: its names carry no letter and do not depend on
    // the standard.
    return prefix == kWirePrefix ? FillWireList() : FormatDiameterList(GetDiameters(), prefix);
}

std::span<const WireSize> UcBarLapDB::GetWireSizes()
{
    return kWireSizes;
}

QStringList UcBarLapDB::FillWireList()
{
    QStringList names;
    for (const WireSize& wire : kWireSizes)
        names << wire.name.toString();
    return names;
}

std::span<const int> UcBarLapDB::GetFckValues()
{
    return kFckValues;
}

QStringList UcBarLapDB::FillFckList()
{
    return FormatDiameterList(kFckValues);
}

std::span<const int> UcBarLapDB::GetRoundingSteps()
{
    return kRoundingSteps;
}

QStringList UcBarLapDB::FillRoundingList()
{
    return FormatDiameterList(kRoundingSteps);
}

} // namespace kestrane
