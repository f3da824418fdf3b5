/*
 * Holds bar size lists by standard and unit system, filled from built-in tables or a text file,
 * and answers sizes and unit weights from them. KeyOf folds SI into Metric for storing and for
 * looking up, so the two share one list and UnitWeight converts to newtons on the way out.
 * LoadDefaults drops all earlier lists, while Load replaces only those whose header it meets.
 */
#include "nesting/bar_size_table.h"

#include "base/number_parse.h"
#include "base/rounding.h"
#include "base/text_file.h"

#include <numbers>

namespace kestrane {
namespace {

// Marks a weight that LoadDefaults works out from the diameter.
constexpr double kByDiameter = -1;
// A bar of 1 mm² and 1 m has 0.000001 m³, which at 7860 kg/m³ weighs 0.00786 kg.
constexpr double kKilogramsPerMetreAndSquareMillimetre = 0.00786;
constexpr double kNewtonsPerKilogram = 9.80665;
// Returned as it is when there is no list, for SI units too.
constexpr double kUnknownUnitWeight = 2;
constexpr std::size_t kNumbersInHeader = 2;
/// Size, diameter and weight, and seven bending figures that nesting has no use for.
constexpr std::size_t kNumbersInRecord = 10;

constexpr WovBarSize kKsSizes[] = {
    {10, 9.53, 0.56}, {13, 12.7, 0.995},     {16, 15.9, 1.56}, {19, 19.1, 2.25},        {22, 22.2, 3.04},
    {25, 25.4, 3.98}, {29, 28.6, 5.04},      {32, 31.8, 6.23}, {35, 34.9, 7.51},        {38, 38.1, 8.95},
    {41, 41.3, 10.5}, {43, 43, kByDiameter}, {51, 50.8, 15.9}, {57, 57.33, kByDiameter}};
constexpr WovBarSize kAciSizes[] = {
    {3, 9.525, kByDiameter},   {4, 12.7, kByDiameter},   {5, 15.875, kByDiameter}, {6, 19.05, kByDiameter},
    {7, 22.225, kByDiameter},  {8, 25.4, kByDiameter},   {9, 28.651, kByDiameter}, {10, 32.258, kByDiameter},
    {11, 35.814, kByDiameter}, {12, 38.1, kByDiameter},  {13, 41.3, kByDiameter},  {14, 43.002, kByDiameter},
    {16, 50.8, kByDiameter},   {18, 57.328, kByDiameter}};
constexpr WovBarSize kBsSizes[] = {{6, 6, 0.222},  {8, 8, 0.395},  {10, 10, 0.617}, {12, 12, 0.888},
                                   {13, 12, 1.04}, {16, 16, 1.58}, {20, 20, 2.47},  {22, 20, 2.98},
                                   {25, 25, 3.85}, {28, 25, 4.83}, {32, 32, 6.31},  {40, 40, 9.86},
                                   {50, 50, 15.4}};
constexpr WovBarSize kJisSizes[] = {{6, 6, 0.222},  {8, 8, 0.395},  {10, 10, 0.617}, {12, 12, 0.888},
                                    {14, 12, 1.21}, {16, 16, 1.58}, {18, 18, 2},     {20, 20, 2.47},
                                    {22, 22, 2.98}, {25, 25, 3.85}, {28, 28, 4.84},  {32, 32, 6.31},
                                    {36, 36, 7.99}, {40, 40, 9.86}, {45, 45, 12.49}, {50, 50, 15.41}};

constexpr std::pair<WovStandard, std::span<const WovBarSize>> kBuiltInLists[] = {
    {WovStandard::KS, kKsSizes},
    {WovStandard::ACI, kAciSizes},
    {WovStandard::BS, kBsSizes},
    {WovStandard::JIS, kJisSizes}};

/// The numbers of a line, up to the "*" that begins a comment.
std::vector<double> ReadNumbers(const QString& line)
{
    // simplified() also turns tabs and a carriage return at the line's end into spaces. A blank
    // line or one that is all comment gives no numbers, and Load passes over it.
    std::vector<double> numbers;
    for (const QString& part : line.section(u'*', 0, 0).simplified().split(u' ', Qt::SkipEmptyParts))
        numbers.push_back(ParseDouble(part));
    return numbers;
}

} // namespace

bool CBarDB::Load(const QString& path)
{
    const std::optional<QString> text = ReadTextFile(path);
    if (!text)
        return false;
    // Stays null until the first header, so records before it are skipped. Lines with any other
    // count of numbers are skipped as well and leave the current list in place.
    std::vector<WovBarSize>* list = nullptr;
    for (const QString& line : text->split(u'\n')) {
        const std::vector<double> numbers = ReadNumbers(line);
        if (numbers.size() == kNumbersInHeader) {
            // The header empties the list it names, so the records after it replace older ones. A
            // Metric and an SI header of one standard name the same list, and the later one wins.
            list =
                &lists_[KeyOf(WovStandard{TruncateToInt(numbers[0])}, WovUnits{TruncateToInt(numbers[1])})];
            list->clear();
        } else if (numbers.size() == kNumbersInRecord && list) {
            list->push_back({TruncateToInt(numbers[0]), numbers[1], numbers[2]});
        }
    }
    return true;
}

void CBarDB::LoadDefaults()
{
    lists_.clear();
    for (const auto& [standard, sizes] : kBuiltInLists) {
        // Taken by value, since the weight is filled in and the table is constant.
        for (WovBarSize size : sizes) {
            const double radius = size.diameter / 2;
            // The exact comparison works because the mark is copied and never calculated. KS size
            // 43 has a radius of 21.5 mm and gets about 11.41 kg/m.
            if (size.weight == kByDiameter)
                size.weight = radius * radius * std::numbers::pi * kKilogramsPerMetreAndSquareMillimetre;
            lists_[KeyOf(standard, WovUnits::Metric)].push_back(size);
        }
    }
}

std::vector<int> CBarDB::GetSizes(WovStandard standard) const
{
    std::vector<int> sizes;
    for (const WovBarSize& record : FindList(standard, WovUnits::Metric))
        sizes.push_back(record.size);
    return sizes;
}

const WovBarSize* CBarDB::FindNearestSize(int size, WovStandard standard, WovUnits units) const
{
    const auto distance = [size](const WovBarSize& record) {
        // Widened to 64 bits so that the subtraction cannot overflow for an extreme `size`.
        return std::abs(std::int64_t{record.size} - size);
    };
    const WovBarSize* nearest = nullptr;
    for (const WovBarSize& record : FindList(standard, units)) {
        // The `<=` lets the later of two equally near sizes win: 11 in the built-in JIS list is 1
        // away from both 10 and 12, and gives 12. The pointer leads into the list, so loading that
        // list again invalidates it.
        if (!nearest || distance(record) <= distance(*nearest))
            nearest = &record;
    }
    return nearest;
}

double CBarDB::UnitWeight(int size, WovStandard standard, WovUnits units) const
{
    const WovBarSize* record = FindNearestSize(size, standard, units);
    if (!record)
        return kUnknownUnitWeight;
    // KS size 16 at 1.56 kg/m gives about 15.3 N/m.
    return units == WovUnits::SI ? record->weight * kNewtonsPerKilogram : record->weight;
}

CBarDB::ListKey CBarDB::KeyOf(WovStandard standard, WovUnits units)
{
    return {standard, units == WovUnits::SI ? WovUnits::Metric : units};
}

std::span<const WovBarSize> CBarDB::FindList(WovStandard standard, WovUnits units) const
{
    const auto found = lists_.find(KeyOf(standard, units));
    // An absent list reads as an empty one, which leaves GetSizes empty and FindNearestSize null.
    return found == lists_.end() ? std::span<const WovBarSize>() : found->second;
}

} // namespace kestrane
