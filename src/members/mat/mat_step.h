/// A step of a mat or flat slab where two regions of different levels meet: the step line, how the underside
/// changes, how the top and bottom bars end or run on there, and a step wall or step girder. The same record
/// is a stored step line, a computed step chain (which names its two regions) and a region's step template.
/// Millimetres.
#pragma once

#include "base/member_kind.h"
#include "base/mixed_value.h"
#include "geometry/point_list.h"
#include "schedule/section_bar_item.h"
#include "settings/cover_table.h"

#include <memory>
#include <tuple>

namespace kestrane {

class StdSettingsDB;
class TypedReader;
class UcTypedBuffer;
struct XREGION;
class XRegionArray;

/// Stored in a step's bar ends in place of millimetres. `LapLength` is a hook leg's lap as `hk1` and the
/// bottom lap as `el`.
enum class StepLengthCode : int {
    StandardHook = 99990,
    TopDevelopment = 99995,
    BottomDevelopment = 99996,
    TopLap = 99997,
    LapLength = 99998,
    /// The second leg is not used.
    NoLeg = -1,
};

/// The form of the underside change.
enum class StepForm : int { None = 0, Haunch = 45, Vertical = 90 };

/// How the bars of one face end at a step.
struct StepBarEnd {
    /// The picture chosen: 1, 2 or 3.
    int type = 1;
    int hk1 = static_cast<int>(StepLengthCode::StandardHook);
    int hk2 = static_cast<int>(StepLengthCode::StandardHook);
    /// How far the bar runs on past the step line into the other region.
    int el = static_cast<int>(StepLengthCode::TopDevelopment);

    /// The type with its default legs; any type but 1 and 2 counts as 3.
    void SetType(int newType, bool isTop);

    auto StoredFields() { return std::tie(type, hk1, hk2, el); }
    auto StoredFields() const { return std::tie(type, hk1, hk2, el); }

    bool operator==(const StepBarEnd&) const = default;
};

/// The step wall ("단차벽").
struct MatStepWall {
    int enabled = 0;
    /// 0 is "Auto".
    int barSize = 0;
    /// 0 is "Auto".
    int spacing = 0;
    /// 0, 2 or 4.
    int topCount = 0;
    int bottomCount = 0;
    int topBarSize = 0;
    int bottomBarSize = 0;

    auto StoredFields()
    {
        return std::tie(enabled, barSize, spacing, topCount, bottomCount, topBarSize, bottomBarSize);
    }
    auto StoredFields() const
    {
        return std::tie(enabled, barSize, spacing, topCount, bottomCount, topBarSize, bottomBarSize);
    }
    bool operator==(const MatStepWall&) const = default;
};

/// The step girder's stirrup and cap tie. Most steps have no girder, and the two items would make up four
/// fifths of a step's record, which the step lines and chains copy and walk through; so a step holds them
/// in a block of their own only from the first change on, and until then reads the items that every girder
/// starts with.
class StepGirderBars {
public:
    StepGirderBars() = default;
    StepGirderBars(const StepGirderBars& other);
    StepGirderBars& operator=(const StepGirderBars& other);
    StepGirderBars(StepGirderBars&&) noexcept = default;
    StepGirderBars& operator=(StepGirderBars&&) noexcept = default;
    ~StepGirderBars() = default;

    const SectionBarItem& Stirrup() const { return Read().stirrup; }
    const SectionBarItem& CapTie() const { return Read().capTie; }
    SectionBarItem& Stirrup() { return Change().stirrup; }
    SectionBarItem& CapTie() { return Change().capTie; }

private:
    struct Items {
        SectionBarItem stirrup;
        SectionBarItem capTie;
    };

    const Items& Read() const;
    Items& Change();

    std::unique_ptr<Items> items_;
};

/// The step girder ("단차보").
struct MatStepGirder {
    int enabled = 0;
    /// Of the longitudinal bars.
    int spotBarSize = 13;
    int stirrupBarSize = 13;
    int stirrupSpacing = 200;
    int capBar = 1;
    int coverTopBottom = 0;
    int coverLeftRight = 0;
    StepGirderBars bars;

    /// The ints; the bar items follow from them.
    auto StoredFields()
    {
        return std::tie(enabled, spotBarSize, stirrupBarSize, stirrupSpacing, capBar, coverTopBottom,
                        coverLeftRight);
    }
    auto StoredFields() const
    {
        return std::tie(enabled, spotBarSize, stirrupBarSize, stirrupSpacing, capBar, coverTopBottom,
                        coverLeftRight);
    }
};

/// What the levels of the two regions make of a step; all 0 without both regions.
struct StepLevels {
    int topDiff = 0;
    int bottomDiff = 0;
    /// Of the region with the higher top; of the second when the tops are equal.
    int upperThickness = 0;
    int lowerThickness = 0;
    /// The top difference and the lower region's thickness.
    int stepHeight = 0;

    bool HasStep() const { return topDiff > 0 || bottomDiff > 0; }
};

class MatStep {
public:
    static constexpr int kVersion = 1;
    /// A region reference that names none.
    static constexpr int kNoRegion = -1;

    /// The covers of a step of any member but a mat.
    MatStep();

    /// Open, with the bulges in z.
    PointList points;
    StepForm angle = StepForm::None;
    /// Across the step line: the haunch's width and the step girder's.
    int width = 0;
    StepBarEnd top;
    StepBarEnd bottom;
    MatStepWall wall;
    MatStepGirder girder;
    /// The numbers of the two regions that meet at a step chain; never stored.
    int region1 = kNoRegion;
    int region2 = kNoRegion;

    /// The girder's covers from the building's cover table: twice the slab cover, and for a mat the footing
    /// cover at the sides.
    void InitCovers(const CoverTable& covers, MemberKind memberKind);

    /// Merges the settings of several steps for one edit: `first` copies, later steps mark with
    /// `kMixedValue` what differs. The line and the regions are not merged.
    void CopyToEditBuffer(MatStep& buffer, bool first) const;
    /// Takes every setting of the buffer that is not `kMixedValue`; the girder's bar items only with its
    /// switch.
    void ApplyEditBuffer(const MatStep& buffer);

    /// Angle, width, wall, girder and regions; not the line and not the bar ends.
    void CopyStepSettings(const MatStep& other);
    /// Both bar ends, the girder and the regions, with `withShape` the angle and width too; not the wall.
    void CopyBarSettings(const MatStep& other, bool withShape);

    bool HasGirder() const { return girder.enabled != 0; }
    bool HasWall() const { return wall.enabled != 0; }
    /// From the regions that it names among `regions`.
    StepLevels GetLevels(const XRegionArray& regions) const;
    static StepLevels GetLevels(const XREGION* first, const XREGION* second);
    /// Both regions named and their tops differ.
    bool LevelsDiffer(const XRegionArray& regions) const;
    bool HasWallOnSide(bool topSide, const StepLevels& levels) const;

    /// A flag other than 0 first clears the whole wall.
    void SetWall(int flag);
    void SetGirder(int flag, const StdSettingsDB& settings, const StepLevels& levels);
    /// The larger thickness times the factor.
    void SetWidthByFactor(double factor, const StepLevels& levels);
    /// Over the wall's height on one side, both ends counted.
    int GetWallBarCount(bool topSide, int defaultSpacing, const StepLevels& levels,
                        const StdSettingsDB& settings) const;
    void UpdateGirderBars(const StdSettingsDB& settings, const StepLevels& levels);

    // Along the line.

    bool HasSegment(const UcPoint& a, const UcPoint& b, double tolerance) const;
    /// At the end that the segment meets; false when it meets neither.
    bool ExtendBySegment(const UcPoint& a, const UcPoint& b, double tolerance);
    bool JoinPolyline(PointSpan other, double tolerance);

    void Write(UcTypedBuffer& out) const;
    void Read(TypedReader& in);
};

class MatStepArray : public UcArrayTemplate<MatStep> {
public:
    using UcArrayTemplate::UcArrayTemplate;

    MatStep* FindBySegment(const UcPoint& a, const UcPoint& b, double tolerance);
    MatStep& AppendPolyline(PointSpan points, StepForm angle, int width);
    MatStep& AppendSegment(const UcPoint& a, const UcPoint& b, StepForm angle, int width);
};

} // namespace kestrane
