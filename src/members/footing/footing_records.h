/// The reinforcement details that the footing rebar objects share: how the bars of a face end, the chair
/// bars that carry the top bars, the bending of an isolated footing's shear bars, and the bar set round an
/// opening or pit. Lengths are whole millimetres, or the codes named below, resolved only where used.
#pragma once

#include "geometry/point_list.h"
#include "members/footing/int_record.h"

#include <QString>

#include <optional>

namespace kestrane {

struct UcRebar;

class StdSettingsDB;

/// Stored in a footing's bar-end lengths in place of millimetres.
enum class BarEndCode : int {
    /// The main bar's standard hook.
    StandardHook = 99990,
    /// The footing's side cover; a pit takes its bottom cover.
    StandardCover = 99994,
};

enum class BarEndType : int {
    Straight = 1,
    /// Hooked at both ends.
    Hooked = 4,
    /// Hooked, with the shop item's special end; no page offers it.
    Special = 9,
};

/// How the bars of one face of a footing end.
struct RbBarEndSpec {
    int type = static_cast<int>(BarEndType::Hooked);
    /// How far the bars stop short of the footing's edge; 0 or less counts as 0.
    int endClearance = static_cast<int>(BarEndCode::StandardCover);
    /// Of each hook leg; not used for straight bars.
    int hookLength = static_cast<int>(BarEndCode::StandardHook);

    static RbBarEndSpec Bottom() { return {}; }
    static RbBarEndSpec Top() { return {static_cast<int>(BarEndType::Straight)}; }

    auto StoredFields() { return std::tie(type, hookLength, endClearance); }
    auto StoredFields() const { return std::tie(type, hookLength, endClearance); }
    bool operator==(const RbBarEndSpec&) const = default;
};

/// The axes a chair grid is laid along: the drawing's turned by `angle` (radians) about `origin`. Any of the
/// four directions of the same axes lays the same grid, its x along the one from 0 up to 90° from the
/// drawing's x; axes within 0.1° of the drawing's keep the drawing's.
struct ChairFrame {
    UcPoint origin;
    double angle = 0;

    bool IsTurned() const { return angle != 0; }
};

/// The positions of chairs over a polygon's box in a frame: the first row along the frame's x and the first
/// column along its y, both from the inset lower left corner, in the frame's coordinates. Every x of the row
/// with every y of the column is a chair.
struct ChairGrid {
    PointList rowX;
    PointList rowY;
    ChairFrame frame;

    /// In the drawing, row by row in the frame's y.
    PointList GetPoints() const;
};

/// The chair bars ("우마근") of a footing, pit or chair area.
struct RbChairSpec {
    static constexpr int kShapeCode = 3505;

    int shapeCode = kShapeCode;
    int diameter = 13;
    int spare1 = 0;
    int spare2 = 0;
    /// How many top-bar and bottom-bar diameters a computed height loses.
    int topLayers = 3;
    int bottomLayers = 2;
    /// 0 lays them on the grid.
    int count = 0;
    int spacingX = 1200;
    int spacingY = 1200;
    /// The chair shape's dimensions A, B and D (the height), C and E; a height of 0 is computed.
    int lengthA = 400;
    int height = 0;
    int lengthC = 200;
    int lengthE = 150;
    /// Free text kept with the record; no merge looks at it.
    QString text;

    /// The multipliers and the length C of the building's footing options.
    void TakeSettings(const StdSettingsDB& settings);
    /// Length C for the diameter, by the building's footing options.
    void UpdateTopLength(const StdSettingsDB& settings);
    /// "%dx%d" of the spacings.
    QString GetSpacingText() const;
    /// Over the box that `polygon` has in the frame, half a spacing in from its sides; none for a spacing of
    /// 0 or an empty row.
    std::optional<ChairGrid> GetGrid(PointSpan polygon, ChairFrame frame = {}) const;
    /// Empties the item's geometry, then gives it A, the height, C, the height and E as its dimensions 1
    /// to 5, each only when it is not 0.
    void SetBarDimensions(UcRebar& item) const;

    void CopyToEditBuffer(RbChairSpec& buffer, bool first) const { MergeIntRecord(buffer, *this, first); }
    void ApplyEditBuffer(const RbChairSpec& buffer) { ApplyIntRecord(*this, buffer); }
    /// The count follows the spacings in the stream.
    void Write(UcTypedBuffer& out) const;
    void Read(TypedReader& in);

    auto StoredFields()
    {
        return std::tie(shapeCode, diameter, spare1, spare2, topLayers, bottomLayers, spacingX, spacingY,
                        count, lengthA, height, lengthC, lengthE);
    }
    auto StoredFields() const
    {
        return std::tie(shapeCode, diameter, spare1, spare2, topLayers, bottomLayers, spacingX, spacingY,
                        count, lengthA, height, lengthC, lengthE);
    }
    bool operator==(const RbChairSpec&) const = default;
};

/// Stored in a shear record's legs in place of millimetres.
enum class ShearLegCode : int {
    /// The 90° tie hook of the bar; for a lower leg any value from here on.
    TieHook90 = 99991,
    LapLength = 99998,
};

/// The lower-bar arrangements, each with its picture.
enum class ShearBarType : int { Single = 1, Double = 2, DoubleHooked = 3 };

/// How the shear bars ("전단 보강근") of an isolated footing are bent; the schedule type gives the bars.
struct RbShearSpec {
    int type = static_cast<int>(ShearBarType::Single);
    /// Both legs of the cap bar.
    int capLegA = static_cast<int>(ShearLegCode::TieHook90);
    /// 0 takes the schedule's bar length of the direction.
    int capBaseB = 0;
    /// 0 takes the schedule's bar length; for types 2 and 3 a tie-hook code gives the 90° tie hook.
    int lowerLegA = 0;
    /// 0 is computed.
    int lowerHeight = 0;
    /// Of type 3; 0 takes the 135° tie hook.
    int lowerHookC = 0;
    int topLayers = 3;
    int bottomLayers = 2;
    /// Taken off the computed height.
    int allowance = 0;

    void CopyToEditBuffer(RbShearSpec& buffer, bool first) const { MergeIntRecord(buffer, *this, first); }
    void ApplyEditBuffer(const RbShearSpec& buffer) { ApplyIntRecord(*this, buffer); }
    void Write(UcTypedBuffer& out) const { WriteVersionedIntRecord(out, *this); }
    void Read(TypedReader& in) { ReadVersionedIntRecord(in, *this); }

    auto StoredFields()
    {
        return std::tie(type, capLegA, capBaseB, lowerLegA, lowerHeight, lowerHookC, topLayers, bottomLayers,
                        allowance);
    }
    auto StoredFields() const
    {
        return std::tie(type, capLegA, capBaseB, lowerLegA, lowerHeight, lowerHookC, topLayers, bottomLayers,
                        allowance);
    }
    bool operator==(const RbShearSpec&) const = default;
};

/// Stored in a bar set's lengths in place of millimetres.
enum class BarSetLengthCode : int {
    TopDevelopment = 99995,
    BottomDevelopment = 99996,
};

/// The bars round an opening or a pit on one face: ① the corner bars, ② the diagonal bars.
struct ReinforcingBarSet {
    int on = 0;
    /// Diameters.
    int size1 = 13;
    int size2 = 13;
    int count1 = 1;
    int count2 = 1;
    /// Anchorage lengths.
    int length1 = 0;
    int length2 = 0;

    static ReinforcingBarSet Bottom();
    static ReinforcingBarSet Top();

    void CopyToEditBuffer(ReinforcingBarSet& buffer, bool first) const
    {
        MergeIntRecord(buffer, *this, first);
    }
    void ApplyEditBuffer(const ReinforcingBarSet& buffer) { ApplyIntRecord(*this, buffer); }
    /// Seven ints without a version.
    void Write(UcTypedBuffer& out) const { WriteIntFields(out, *this); }
    void Read(TypedReader& in) { ReadIntFields(in, *this); }

    auto StoredFields() { return std::tie(on, size1, size2, count1, count2, length1, length2); }
    auto StoredFields() const { return std::tie(on, size1, size2, count1, count2, length1, length2); }
    bool operator==(const ReinforcingBarSet&) const = default;
};

/// The bar-end record as the footing rebar objects store it: the version, then its fields.
inline void WriteBarEnd(UcTypedBuffer& out, const RbBarEndSpec& end)
{
    WriteVersionedIntRecord(out, end);
}

inline void ReadBarEnd(TypedReader& in, RbBarEndSpec& end)
{
    ReadVersionedIntRecord(in, end);
}

} // namespace kestrane
