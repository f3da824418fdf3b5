/// How a vertical bar of a wall, seen end-on in the plan as a spot, runs in elevation: the 21 shape types
/// with their lengths, the lengths that a type takes from the building's settings, the sketch of the bar and
/// the bar item that its tag shows. Millimetres, from the floor level up.
#pragma once

#include "geometry/point_list.h"

namespace kestrane {

class ArchiveReader;
class ArchiveWriter;
class TypedReader;
class UcTypedBuffer;
struct UcBarSize;
struct UcRebar;

/// In any field of a shape record: the records of a selection differ here.
inline constexpr int kSpotValueDiffers = -999;

/// The vertical-bar shape types; the letter of each is that of its picture.
enum class SpotShapeType : int {
    Straight = 1,          ///< I
    TopHook = 2,           ///< T: a top-floor bar
    BottomLeg = 3,         ///< L
    BothHooks = 4,         ///< E
    Cranked = 5,           ///< S
    TwoUBars = 6,          ///< U2
    Closed = 7,            ///< Q
    Capped = 8,            ///< W
    CappedBelowTop = 9,    ///< M
    UBar = 10,             ///< U, foundation
    UBarBelowTop = 11,     ///< N
    Dowel = 12,            ///< P, foundation
    DowelFromTop = 13,     ///< F
    UBarCapped = 14,       ///< UC
    FootingDowel = 15,     ///< D, foundation
    ZBar = 16,             ///< Z
    ItemDefault = 17,      ///< G
    GirderAnchored = 18,   ///< J
    UBarDowel = 19,        ///< NP, foundation
    ShortStraight = 20,    ///< IP
    TwoShortStraight = 21, ///< I2
};

inline constexpr int kFirstSpotShapeType = 1;
inline constexpr int kLastSpotShapeType = 21;
/// For `SetType`: keep the type and refresh its lengths, or reset the type's own defaults.
inline constexpr int kRefreshShapeType = -1;
inline constexpr int kResetShapeType = -3;
/// A joint code of pressure welds at both ends.
inline constexpr int kPressureWeldJoint = -99;

/// The letters of a type's picture, "I" to "I2"; empty for no type.
QString GetSpotShapeLetters(int type);
/// The types that the floor rule keeps on the foundation floor.
bool IsFoundationShapeType(int type);
/// The U-shaped types whose width is the net wall thickness.
bool IsWallWidthShapeType(int type);
/// The types whose middle leg runs across the wall from one face's bars to the other's: the U-shaped types
/// above, the capped U-bar and the U-bar dowel.
bool IsThroughWallShapeType(int type);
/// The lengths that a type has besides TL and BL, which every type has.
struct SpotShapeLengths {
    bool td = false;
    bool bd = false;
    bool sl = false;
    bool sd = false;
};
SpotShapeLengths GetSpotShapeLengths(int type);
/// The types whose bars couplers or welds may splice.
bool IsSpliceableShapeType(int type);
/// The joint code that a type's couplers take when they are reset.
int GetDefaultJointCode(int type);
/// A coupler code, or the mixed value of a selection.
bool HasCouplerCode(int jointCode);

/// Where a type's lengths come from besides the record.
struct SpotShapeInputs {
    int kind = 4;
    int fck = 24;
    int topGap = 0;
    int bottomGap = 0;
    int storeyHeight = 3000;
    int netThickness = 0;
};

struct SpotShape {
    /// 0 in an empty record, which `SetType` then fills.
    int type = 0;
    /// Above 0 a coupler code: tens the bottom end's kind, units the top end's; `kPressureWeldJoint`; else
    /// none.
    int jointCode = 0;
    int tl = 0; ///< TL: how far the bar reaches above the storey top; negative ends below it.
    int bl = 0; ///< BL: height of the lower end above the floor; for types 12, 13, 19 below the storey top.
    int sl = 0; ///< SL: crank length (5), cap-side length (7).
    int sd = 0; ///< SD: crank offset (5), width of the U-shaped types.
    int td = 0; ///< TD: top hook or leg; the girder depth for 18; the cap leg for 8, 9, 14.
    int bd = 0; ///< BD: bottom hook or leg; the cap width for 8, 9, 14.
    /// How many coupler clearance heights the joint is raised by: 1 on an alternate layer. Never stored.
    int couplerStagger = 0;

    /// The eight stored values.
    bool operator==(const SpotShape& other) const;

    /// Changes or refreshes the type and fills its lengths; answers the type.
    int SetType(int newType, const UcBarSize& bar, const SpotShapeInputs& in);
    bool HasJoint() const;

    /// The bar in elevation: x across the wall, y up from the floor level.
    PointList GetSketch(int storeyHeight) const;
    /// Sets the shape code, dimensions and angles of `bar`; `module` 0 leaves the length as it is.
    void ToRebar(UcRebar& bar, int storeyHeight, int width, int lapAdd, int module, bool endBend,
                 bool plain) const;
    void ToRebarPlain(UcRebar& bar, int storeyHeight, int width, bool plain) const;
    /// For the capped types, makes `bar` the cap U-bar.
    bool ToCapRebar(UcRebar& bar) const;
    bool IsSameCap(const UcRebar& bar) const;
    void FlipCrank();

    void MergeInto(SpotShape& common, bool first) const;
    void ApplyFrom(const SpotShape& source, bool all);

    void Write(UcTypedBuffer& buffer) const;
    void Read(TypedReader& reader);
    void Store(ArchiveWriter& archive) const;
    void Load(ArchiveReader& archive);
};

/// The lap and development lengths of a vertical bar: `position` counts only for walls, and the second wall
/// list takes the top-bar lengths of walls.
int GetSpotLapLength(int kind, int position, const UcBarSize& bar, int fck);
int GetSpotDevLength(int kind, int position, const UcBarSize& bar, int fck);
/// 2 or 3 when that dimension of a cranked bar is no multiple of 10, else 0.
int FindOddCrankDimension(const UcRebar& bar);

/// The crank defaults of the building, "RbDataSBar" in its cfg folder; only a cranked record is saved.
bool SaveShapeDefault(const SpotShape& shape);
bool LoadShapeDefault(SpotShape& out);

} // namespace kestrane
