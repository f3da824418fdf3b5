/// The standard bars of one design standard, with the code formula for development and lap
/// lengths. Lengths are millimetres, weights kg/m, strengths MPa.
#pragma once

#include "rebar/bar_standard.h"

#include <QStringList>

#include <optional>
#include <span>
#include <vector>

namespace kestrane {

struct UcBarSize;

/// One standard bar.
struct UC_BARDATA {
    /// The diameter, or under ASTM the bar number.
    int bar;
    double unitWeight;
    double nominalDiameter;
    int mainBarHook;
    int tieHook90;
    int tieHook135;
};

struct WireSize {
    QStringView name;
    double unitWeight;
    /// The diameter in hundredths of a millimetre, as a `UcBarSize` holds it.
    int code;
};

struct LapLengths {
    int topDevelopment = 0;
    int development = 0;
    int topLap = 0;
    int lap = 0;
    int hookedDevelopment = 0;

    bool operator==(const LapLengths&) const = default;
};

class UcBarLapDB {
public:
    /// The prefix with which `FillDiameterList` lists the wire sizes.
    static constexpr char16_t kWirePrefix = u'W';

    UcBarLapDB() = default;
    explicit UcBarLapDB(BarStandard standard) { Fill(standard); }

    void Fill(BarStandard standard);
    /// Nothing before the first `Fill`.
    std::optional<BarStandard> GetStandard() const { return standard_; }
    /// In ascending order.
    std::span<const UC_BARDATA> GetRows() const { return rows_; }
    const UC_BARDATA* FindRow(int bar) const;

    /// The value itself for a bar that the table lacks.
    double GetNominalDiameter(int bar) const;
    double GetNominalDiameterOfBar(const UcBarSize& size) const;
    /// Hook lengths are 0 for a bar that the table lacks.
    int GetMainBarHookLength(int bar) const;
    int GetTieHook90Length(int bar) const;
    int GetTieHook135Length(int bar) const;
    /// Of a bar or a wire. An unknown bar weighs 2, an unknown wire 0.
    double GetUnitWeight(int diameter) const;
    double GetUnitWeightOfBar(const UcBarSize& size) const;

    std::vector<int> GetDiameters() const;
    /// The first of `bars` whose nominal diameter is nearest to `value`; -1 of none.
    int FindNearest(std::span<const int> bars, int value) const;
    int GetNearestDiameter(int value) const;
    /// The bar `steps` rows further, stopping at the ends of the table.
    int StepDiameter(int bar, int steps) const;

    /// `grade` is a `GradeToMPa` value.
    LapLengths ComputeLapLengths(int bar, int grade, int fck) const;

    // What the settings pages offer.
    static QStringList FormatDiameterList(std::span<const int> bars, char16_t prefix = 0);
    QStringList FillDiameterList(char16_t prefix = 0) const;
    static std::span<const WireSize> GetWireSizes();
    static QStringList FillWireList();
    static std::span<const int> GetFckValues();
    static QStringList FillFckList();
    static std::span<const int> GetRoundingSteps();
    static QStringList FillRoundingList();

private:
    std::optional<BarStandard> standard_;
    std::span<const UC_BARDATA> rows_;
};

} // namespace kestrane
