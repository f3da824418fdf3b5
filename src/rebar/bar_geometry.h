/// The dimensions of one bent bar, in whole millimetres, degrees and counts.
#pragma once

#include "base/array.h"
#include "geometry/point_list.h"

#include <QString>

#include <array>

namespace kestrane {

/// The values are the hundreds of a dimension key.
enum class DimensionKind : int { Length = 0, Angle = 1, Radius = 2, H = 3, S = 4, D = 5, N = 6 };

/// S values are stored times this.
inline constexpr int kSValueScale = 10000;

/// Positions count from 1, as the letters of a shape do. A missing position reads as 0, and
/// writing beyond the end fills the gap with zeros.
struct UcBarGeo {
    using Values = UcArrayTemplate<int>;

    Values segments; ///< A, B, C ...
    Values radii;    ///< R1, R2 ...
    Values angles;   ///< a1, a2 ...: between the two legs, so 180 runs straight on.
    Values hooks;    ///< H1, H2 ...
    Values sValues;
    Values dValues;
    Values nValues;
    /// Of a free-form bar.
    PointList points;

    /// The seven arrays in the order in which they are streamed.
    static constexpr std::array kValueArrays = {&UcBarGeo::segments, &UcBarGeo::radii,   &UcBarGeo::angles,
                                                &UcBarGeo::hooks,    &UcBarGeo::sValues, &UcBarGeo::dValues,
                                                &UcBarGeo::nValues};

    void Clear() { *this = UcBarGeo(); }

    Values& GetValues(DimensionKind kind);
    const Values& GetValues(DimensionKind kind) const;

    static int GetValue(const Values& values, int n)
    {
        return values.IsValidIndex(n - 1) ? values[n - 1] : 0;
    }
    int GetSegment(int n) const { return GetValue(segments, n); }
    int GetRValue(int n) const { return GetValue(radii, n); }
    int GetAngle(int n) const { return GetValue(angles, n); }
    int GetHValue(int n) const { return GetValue(hooks, n); }
    int GetSValue(int n) const { return GetValue(sValues, n); }
    int GetDValue(int n) const { return GetValue(dValues, n); }
    int GetNValue(int n) const { return GetValue(nValues, n); }

    void SetSegment(int n, int value) { segments.SetAtGrow(n, value); }
    void SetRValue(int n, int value) { radii.SetAtGrow(n, value); }
    void SetAngle(int n, int value) { angles.SetAtGrow(n, value); }
    void SetHValue(int n, int value) { hooks.SetAtGrow(n, value); }
    void SetSValue(int n, int value) { sValues.SetAtGrow(n, value); }
    void SetDValue(int n, int value) { dValues.SetAtGrow(n, value); }
    void SetNValue(int n, int value) { nValues.SetAtGrow(n, value); }

    /// Keeps at most `count`.
    static void TruncateValues(Values& values, int count);
    void TruncateSegments(int count) { TruncateValues(segments, count); }
    /// By position; a missing segment becomes 0 first.
    void ExchangeSegments(int n, int m);
    /// By index from 0; a bad one throws.
    void SwapSegments(int i, int j) { std::swap(segments[i], segments[j]); }
    /// By index from 0; a bad one changes nothing.
    static void SwapValues(Values& values, int i, int j);
    static void MakeAbsolute(Values& values);

    /// The same segments, radii and angles.
    bool SameShape(const UcBarGeo& other) const;
    /// The same segments, whatever their signs.
    bool SameLengthsAs(const UcBarGeo& other) const;

    /// From "300:1200:300".
    void SetSegmentsFromText(const QString& text);
    void SetPointsFromXY(std::span<const double> coordinates);
    std::vector<double> GetXY() const;
    /// The plan length of the points, each leg cut to whole millimetres.
    int GetPolylineLength() const;
};

} // namespace kestrane
