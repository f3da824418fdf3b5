/// The reinforcement of one stair: its settings at the walls around it, cover, laps and step legs, the
/// link to its schedule type (which gives the bars and the slab thickness), the bars that its generator
/// cuts from the stair's solid, and the maker of its structural drawing. Millimetres.
///
/// Wall positions 0 to 5 index the per-wall settings; wall positions 0 and 2 use group 1 of a
/// specification set, the others group 0. Bar sections 0 and 2 are the flights, 1 and 3 the landings.
#pragma once

#include "cadlink/ent_make.h"
#include "geometry/poly_face.h"
#include "members/stair/qo_stair.h"
#include "members/stair/stair_bar.h"
#include "members/stair/wall_end_rules.h"
#include "model/rb_object.h"

#include <array>

namespace kestrane {

struct MbStairType;

/// The codes under which the option pages show and edit the settings.
namespace stair_setting {
/// `wallThickness` [0..3] together; the six walls from `kWallThickness1` on.
inline constexpr int kWallThickness = 0;
inline constexpr int kWallThickness1 = 1;
inline constexpr int kWallEndClearance = 7;
inline constexpr int kWallEndClearance1 = 8;
inline constexpr int kWallEndAnchor = 14;
inline constexpr int kWallEndAnchor1 = 15;
inline constexpr int kBottomClearance = 21;
inline constexpr int kLapLength1 = 22;
inline constexpr int kLapLength2 = 23;
inline constexpr int kLapLength3 = 24;
inline constexpr int kStepLegLength1 = 25;
inline constexpr int kStepLegLength2 = 26;
inline constexpr int kStairCover = 27;
/// Plus the diameter.
inline constexpr int kHookLength = 100;
inline constexpr int kNeckAnchorLength = 200;
/// The walls that the first code of each per-wall setting covers together.
inline constexpr int kWallsTogether = 4;
} // namespace stair_setting

/// Which specification set of the stair type a bar takes.
enum class StairBarSet : int { First = 0, Second = 1 };

/// A diameter and a spacing of the stair type.
struct StairBarSize {
    int diameter = 0;
    int spacing = 0;
};

class RbStair : public RbObjectOf<RbStair, QoStair> {
public:
    static constexpr int kVersion = 1;
    static constexpr int kWallCount = 6;
    static constexpr int kLayerCount = 2;
    static constexpr int kSectionCount = 4;
    /// A wall of thickness 0 ("Auto").
    static constexpr int kAutoWallThickness = 200;
    /// The bar of every specification without a schedule type.
    static constexpr StairBarSize kBarWithoutType{13, 200};

    RbStair();

    std::array<int, kWallCount> wallThickness{};
    /// Above 0 kept from the wall's far face, below 0 the embedment itself, 0 the bars stay out.
    std::array<int, kWallCount> wallEndClearance{};
    /// `WallEndAnchor` values.
    std::array<int, kWallCount> wallEndAnchor{};
    int stairCover = 0;
    /// Along the flight from the bottom support to where the flight bars and their lap begin.
    int bottomClearance = 0;
    int lapLength1 = 0;
    int lapLength2 = 0;
    int lapLength3 = 0;
    /// The legs of the cranked step bars.
    int stepLegLength1 = 0;
    int stepLegLength2 = 0;
    /// [layer: 0 bottom, 1 top][bar section]; even groups hold the outline of a cut, odd ones its bars.
    std::array<std::array<StairBarGroupList, kSectionCount>, kLayerCount> barGroups;
    /// With the hook and neck-anchor lengths by diameter.
    WallEndRules ends{kAutoWallThickness};
    /// Not owned, not stored; found again by mark and floor.
    const MbStairType* stairType = nullptr;
    /// The stair's solid at two offsets, which the generator cuts.
    std::array<UcPolyFace, 2> sectionFaces;
    /// The structural drawing.
    QoEntMake drawing;

    void Write(UcTypedBuffer& out, bool withMembers) const override;
    void Read(TypedReader& in) override;
    /// Links the type again, then makes the bars again, keeping what the user set on them.
    RefreshResult Refresh() override;
    /// The bars' polylines, the drawing and the section solids.
    void ClearGeometry() override;

    /// The floor's class in the header, kind 8, no type.
    void Init(int floor);
    /// Links the member's type and sets every setting to its default; false, with nothing changed, when
    /// the member has no type.
    bool InitFromStairType(const QoStair& member);
    /// Null when the type list has none for the mark and floor.
    const MbStairType* LinkStairType(const QString& mark, int floor);

    // The schedule type's bars.

    /// Of a set, group and layer; 13 at 200 without a type.
    StairBarSize GetBarSpec(StairBarSet set, int group, bool top) const;
    /// The distinct diameters of the first set: group 0 top and bottom, group 1 top and bottom.
    UcArrayTemplate<int> GetHookDiameters() const;
    /// Whether the two sets agree in group 1 in that layer; -1 asks both layers. False without a type.
    bool AreSetsEqualInGroup1(int top) const;
    /// Whether a section's top layer needs no bars of its own.
    bool IsTopSameAsBottom(int section, bool withDiameter) const;
    bool HasLandingSteps() const;

    // The walls.

    int GetWallThickness(int wall) const;
    int GetWallEmbedment(int wall) const;
    int GetHookLength(int diameter) const { return ends.hookLengths.Get(diameter); }
    void SetHookLength(int diameter, int length) { ends.hookLengths.Set(diameter, length); }
    int GetNeckAnchorLength(int diameter) const { return ends.neckAnchorLengths.Get(diameter); }
    void SetNeckAnchorLength(int diameter, int length) { ends.neckAnchorLengths.Set(diameter, length); }
    /// Of the diameter of the first set's bar.
    int GetBarHookLength(int group, bool top) const;
    int GetBarNeckAnchorLength(int group, bool top) const;
    /// 0 without a wall or without a clearance into it.
    int GetWallHookLength(int wall, bool top) const;
    int GetWallNeckAnchorLength(int wall, bool top) const;

    // The settings as the option pages show and edit them.

    QString GetSettingText(int code) const;
    /// "Auto" stores 0, "VAR" leaves walls that differ as they are; codes without a setting are ignored.
    void SetSettingText(int code, const QString& text);

    StairBarGroupList& GetGroups(int layer, int section) { return barGroups[layer][section]; }
    const StairBarGroupList& GetGroups(int layer, int section) const { return barGroups[layer][section]; }
};

} // namespace kestrane
