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
#include <span>

class QRect;

namespace kestrane {

class KtDrawLib;
struct Extents;
struct MbStairType;
class UcCadLink;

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

/// The eight group lists of a stair rebar object, [layer][bar section].
using StairBarGroupLists = std::array<std::array<StairBarGroupList, 4>, 2>;

/// The kinds of the pieces that the generator makes; the end-length rules and the drawings read them.
namespace stair_bar_kind {
/// A line of the concrete outline or a wall face, in a geometry group.
inline constexpr int kOutline = 0;
/// Cranked bars at a level step, long leg last or first.
inline constexpr int kCranked = 2;
inline constexpr int kCrankedSwapped = 3;
/// The flight's bottom bar that ends at a level step.
inline constexpr int kStepEnd = 4;
inline constexpr int kStraight = 5;
inline constexpr int kStartHooked = 6;
inline constexpr int kEndHooked = 7;
inline constexpr int kLandingMiddle = 8;
/// The two landing bars that lap: from the start wall, and to the end wall.
inline constexpr int kLandingStart = 9;
inline constexpr int kLandingEnd = 10;
inline constexpr int kFlightMiddle = 13;
/// The flight's bottom bar from the lower landing, lapped with the main bar.
inline constexpr int kFlightLower = 14;
/// The flight's main bar into the end wall.
inline constexpr int kFlightMain = 15;
/// The upper flight bar whose end laps on the landing, and the one into the end wall.
inline constexpr int kFlightLapEnd = 16;
inline constexpr int kFlightEnd = 17;
} // namespace stair_bar_kind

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
    /// The pages' bar section of the end walls 4 and 5 of one- and two-flight stairs, which has no groups.
    static constexpr int kEndWallsSection = 4;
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
    /// The bottom clearance, the laps and the step legs move the bars they reach at once.
    void SetSettingText(int code, const QString& text);

    // Generation.

    /// Makes every bar again from the member, keeping the user's data where the structure is the same.
    void GenerateBars();
    /// Where a part's bars are laid: over `width`, from `start` along its cuts.
    struct PartSpan {
        int width = 0;
        int start = 0;
    };
    /// A landing's bars: beyond the waist of the flight that reaches it.
    PartSpan GetLandingSpan(int section) const;
    /// Cuts one section of one layer into its list; false without a schedule type.
    bool GenerateSection(int section, int layer, const UcPolyFace& solid);

    // Upkeep of the bars.

    /// Copies the user's data from the lists set aside onto the new bars, up to the first list or group
    /// whose structure differs; false there.
    bool RestoreBarData(const StairBarGroupLists& saved);
    /// The last cut joins the one before it when both are alike.
    void MergeRepeatedCut(StairBarGroupList& list) const;
    /// Lifts the bars of a cut of the top layer by the slab thickness less twice the cover.
    void PlaceTopLayerBars(StairBarGroup& bars, int section, int cover) const;
    /// After a change of the walls' thickness, clearance or anchor.
    void ApplyWallSettings();
    void MoveWallEnds(int section, bool atStart);
    /// After a change of the bottom clearance or lap length 1.
    void ApplyFlightLap();
    void MoveFlightLapBars(int section);
    void ApplyLapLength2();
    void ApplyLapLength3();
    void ApplyStepLegs();

    // Sections of the generated bars.

    /// The soffit of a flight between the two landing levels: four points; none without a cut.
    std::optional<std::array<UcPoint, 4>> GetSectionFrame(int section, bool onTop) const;
    int GetFlightSoffitLength(bool secondFlight) const;
    /// The widths of the landings beyond the flights' soffits; `byFirstFlight` measures the first by the
    /// first flight.
    std::pair<int, int> GetLandingWidths(bool byFirstFlight) const;
    /// -1 a neck anchor at the start, 1 at the end, 0 none.
    int GetNeckAnchorSide(int barKind, int startWall, int endWall) const;
    /// `lengthL1` and `lengthR1`, or what the polyline gives where they are `kLengthFromPolyline`.
    std::pair<int, int> GetBarEndLengths(const StairBar& bar) const;
    /// With the neck anchor of its wall, in thousands.
    QString FormatBarTotalLength(const StairBar& bar, int section, bool top) const;

    // The bars of a section as the drawing and the bar-section page list them.

    /// Which bars a list keeps: all, those of the lower side, or those of the upper side of the flight.
    enum class BarSide : int { All = -1, Upper = 0, Lower = 1 };
    /// The bars of the first cut in `main`, the step bars of every cut on the side in `anchored`; the
    /// count of the bars they stand for: the typical cut's, else the cuts' when all are alike, else 0
    /// with `main` emptied.
    int CollectTypicalBars(int layer, int section, std::vector<const StairBar*>& main,
                           std::vector<const StairBar*>& anchored, BarSide side) const;
    /// Each distinct shape once, moved to the origin, with its count and its neck-anchor side; shapes
    /// that `excluded` holds are left out.
    int CollectBarDetails(int layer, int section, std::span<const StairBar> excluded,
                          UcArrayTemplate<StairBar>& details, BarSide side) const;
    /// Drops from the end backwards the bars of the other side; answers how many are left.
    int KeepBarsOnSide(BarSide side, int section, std::vector<const StairBar*>& bars) const;
    /// Of the bar's lowest and highest points against the section's soffit frame.
    BarSide GetBarSide(const StairBar& bar, const std::array<UcPoint, 4>& frame) const;

    // The structural drawing.

    /// Places and draws the sheets into the host; 1, or 0 when the link failed or the user cancelled.
    int DrawStructuralDrawing(UcCadLink& link);
    /// Into `drawing`; with `ask` the user places the first sheet, else its upper-left corner is `origin`.
    int BuildStructuralSheets(UcCadLink& link, const UcPoint& origin, bool ask);
    /// The least scale from 50 at which the typical section and the plan fit a cell, with the cell.
    double FindDrawingScale(double& cellWidth, double& cellHeight) const;

    // The sketches of the option pages.

    /// The outline where the setting of `code` acts, around the section point `at` of the member (null:
    /// the first); `before` and `after` the landings' lengths of the section, `size` the text height.
    /// False when the member gives no outline.
    bool BuildSettingSketch(const UcPoint& at, int code, PointList& sketch, const QoStair* member, int before,
                            int after, double size) const;
    /// Finishes a sketch at one end with a short return.
    static void AddSketchEnd(PointList& sketch, bool atStart, double size);

    // The preview of the bar-section page.

    /// The cut `pair` of a section (4: the first cut of section 0) of a layer with its bars and a key plan,
    /// fitted to `target`; `mode` the setting whose wall is highlighted (-1 none), `selection` the bars drawn
    /// thicker. Draws nothing for a cut that does not exist.
    void DrawBarSectionPreview(KtDrawLib& canvas, const QRect& target, int section, int pair, int layer, int mode,
                               std::span<const StairBar* const> selection) const;
    /// The stair's plan at `scale` with the cut line at `position` across the section's part, its walls and
    /// the pair's number ("All" for 999), its lower left corner at `origin`; answers what it covers.
    Extents DrawPlanKey(KtDrawLib& canvas, const UcPoint& origin, int section, int pair, double position,
                        double scale, double size) const;
    /// The outline and wall lines of a cut and its bars, moved by `origin`; `mode` a setting key.
    void DrawSectionBars(KtDrawLib& canvas, const StairBarGroup& geometry, const StairBarGroup& bars,
                         const UcPoint& origin, int section, int mode, std::span<const StairBar* const> selection,
                         double size) const;
    /// A bar whose end at a wall is anchored by a neck anchor, that end drawn bent: the hook dropped, down by
    /// its depth and across by the wall's neck-anchor length. False, with nothing drawn, for a bar without.
    bool DrawNeckAnchor(KtDrawLib& canvas, const PointList& bar, int barKind, int startWall, int endWall,
                        int colour, bool selected, double size) const;

    StairBarGroupList& GetGroups(int layer, int section) { return barGroups[layer][section]; }
    const StairBarGroupList& GetGroups(int layer, int section) const { return barGroups[layer][section]; }

    // Lookups in the bar lists.

    /// The n-th group from `start` on whose first bar has the kind (an empty group is of kind -1).
    static StairBarGroup* FindGroupByFirstKind(StairBarGroupList& list, int kind, int n, int start = 0);
    /// The group after the given one; null when it is the last or not in the list.
    static StairBarGroup* GetPartnerGroup(StairBarGroupList& list, const StairBarGroup* group);
    static StairBar* FindBarByKind(StairBarGroup& group, int kind);
    /// How many bars of its kind come before the bar.
    static int GetKindOrdinal(std::span<const StairBar> bars, const StairBar& bar);
    /// Index -1 gives the middle of the first and the last.
    static double GetGroupPosition(const StairBarGroup& group, int index);
    /// The n-th bar, from 0, of the kind: for a step kind (2 to 7) those of its negative kind.
    static const StairBar* FindNthBarOfKind(std::span<const StairBar* const> bars, int kind, int n);
    /// The detail entry of the same shape and neck-anchor side.
    static StairBar* FindShape(UcArrayTemplate<StairBar>& details, const StairBar& bar, int side);
    /// The sum of its segments, each rounded.
    static int GetBarLength(const StairBar& bar);
    /// Segment by segment the same rounded length and direction.
    static bool IsSameShape(const StairBar& a, const StairBar& b);

    /// The layer that the generator works on, which the bar builders read.
    int generatingLayer = 0;

    // What the generator and the builders share; the cut's outline is closed.

    int GetSlabThickness() const;
    bool BuildCutGroup(PointList& outline, int code, StairBarGroup& group, int offset);
    int WalkFlightSection(PointList& outline, int offset, int startWall, int endWall, StairBarGroup& group,
                          bool startsAtWall);
    int WalkLandingSection(PointList& outline, int offset, int startWall, int endWall, StairBarGroup& group);
    void AddWallLines(StairBarGroup& geometry, int startWall, int endWall) const;
    int GetHookBelow(int wall) const;

private:
    void AdjustBarsTo(int code);
};

/// Same number of bars, and bar by bar the same points in plan within 0.1, kind and end lengths.
bool AreGroupsEqual(const StairBarGroup& a, const StairBarGroup& b);

} // namespace kestrane
