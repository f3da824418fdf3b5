/// The reinforcement of a ramp: its settings at the side walls and the ends, laps and the long bars'
/// stock, the link to its ramp slab type (which gives the bars), the bar groups that its generator
/// lays, the girders found round it, and the maker of its rebar drawing. Millimetres.
///
/// The short direction runs across the ramp from side 1 (face 1) to side 2, the long one along it; a
/// layer is 1 for the top bars and 0 for the bottom bars. Only the settings are stored: the groups, the
/// girders and the type link are made again by `Refresh`.
#pragma once

#include "cadlink/ent_make.h"
#include "members/ramp/qo_ramp.h"
#include "members/ramp/ramp_view.h"
#include "members/stair/stair_bar.h"
#include "members/stair/wall_end_rules.h"
#include "model/rb_object.h"
#include "rebar/bar_size.h"

#include <array>

class QRect;

namespace kestrane {

struct MbSlabType;
class GirderPolygonIndex;
class KtDrawLib;
class UcCadLink;

/// The kinds of the pieces that a short bar is laid in.
namespace ramp_piece {
/// The template across the ramp.
inline constexpr int kTemplate = 0;
/// Straight over the full width, when both ends are neck anchors.
inline constexpr int kFullWidth = 8;
/// From side 1 with its hook, `shortBarLength` long.
inline constexpr int kHookedStart = 9;
/// To side 2 with its hook, lapped onto the start piece.
inline constexpr int kHookedEnd = 10;
inline constexpr int kNeckAnchorStart = 11;
inline constexpr int kNeckAnchorEnd = 12;
} // namespace ramp_piece

/// The five positions of a ramp bar group: its zone (plan distances along the centre for short bars,
/// offsets across for long ones), its representative bar, and what the bars do at their two ends.
namespace ramp_position {
inline constexpr int kFrom = 0;
inline constexpr int kTo = 1;
inline constexpr int kMiddle = 2;
inline constexpr int kStartEnd = 3;
inline constexpr int kEndEnd = 4;
inline constexpr int kCount = 5;
} // namespace ramp_position

/// The box that a ramp's turned plan takes in a view, with room for its texts, and the point it was
/// placed at.
struct RampPlanFrame {
    UcPoint min;
    UcPoint max;
    UcPoint origin;

    double Width() const { return max.x - min.x; }
    double Height() const { return max.y - min.y; }
};

/// The numbers under which the option pages show and edit the settings.
namespace ramp_setting {
inline constexpr int kWallThickness = 0;
inline constexpr int kWallThickness1 = 1;
inline constexpr int kWallEndClearance = 3;
inline constexpr int kWallEndClearance1 = 4;
inline constexpr int kWallEndAnchor = 6;
inline constexpr int kWallEndAnchor1 = 7;
inline constexpr int kProjectLength = 9;
inline constexpr int kProjectLength1 = 10;
inline constexpr int kRampCover = 12;
inline constexpr int kShortLapLength = 13;
inline constexpr int kShortBarLength = 14;
inline constexpr int kGroupCount = 15;
inline constexpr int kArcAsStraight = 16;
inline constexpr int kLongOrderLength = 17;
inline constexpr int kShortAdjustLength = 18;
/// Plus the diameter.
inline constexpr int kHookLength = 100;
inline constexpr int kNeckAnchorLength = 200;
} // namespace ramp_setting

enum class RampDirection : int { Short = 0, Long = 1 };

/// The girders round a ramp: a key and four member lists, not owning; a ramp uses the first list.
struct GirderGroup {
    int key = -1;
    std::array<UcArrayTemplate<QoObject*>, 4> lists;
};

class RbRamp : public RbObjectOf<RbRamp, QoRamp> {
public:
    static constexpr int kVersion = 1;
    static constexpr int kSides = 2;
    static constexpr int kLayerCount = 2;
    /// A side wall of thickness 0 ("Auto").
    static constexpr int kAutoWallThickness = 250;
    /// The bar of every direction and layer without a slab type.
    static constexpr int kDiameterWithoutType = 13;
    static constexpr int kSpacingWithoutType = 200;

    RbRamp();

    /// At side 1 and side 2; only the short bars' embedment reads them.
    std::array<int, kSides> wallThickness{};
    /// Above 0 the short bars stop this far before the wall's far face, below 0 they run its size into
    /// the wall, 0 they stay out.
    std::array<int, kSides> wallEndClearance{};
    /// `WallEndAnchor` values.
    std::array<int, kSides> wallEndAnchor{};
    /// How far the long bars run past the start and past the end; millimetres or a length code.
    std::array<int, kSides> projectLength{};
    int rampCover = 0;
    /// Millimetres or a length code.
    int shortLapLength = 0;
    /// SL: the hooked short-bar piece at side 1.
    int shortBarLength = 0;
    /// GN: long bars per group on a curved ramp.
    int groupCount = 0;
    /// "원호 직선처리": kept and shown, read by no step yet.
    int arcAsStraight = 0;
    /// 0 "Auto": the standard order length of the diameter.
    int longOrderLength = 0;
    /// 0 "Auto": the standard short-bar adjustment of slabs.
    int shortAdjustLength = 0;
    /// [layer][direction], not stored.
    std::array<std::array<StairBarGroupList, 2>, kLayerCount> barGroups;
    WallEndRules ends{kAutoWallThickness};
    /// Not owned, not stored.
    const MbSlabType* slabType = nullptr;
    QoEntMake drawing;
    /// [0] the girders crossing the ramp, in order along it; [1] those along its sides.
    std::array<GirderGroup, 2> girderGroups;

    void Write(UcTypedBuffer& out, bool withMembers) const override;
    void Read(TypedReader& in) override;
    /// Links the slab type again and lays the bars again.
    RefreshResult Refresh() override;
    void ClearGeometry() override;
    /// A copy lays its own bars.
    void ClearBars() override { Regenerate(); }

    void Init(int floor);
    /// Null when the schedule has no ramp type of the mark on the floor.
    const MbSlabType* LinkSlabType(const QString& mark, int floor);
    /// False, with the settings left, when the member has no ramp type.
    bool InitFromSlabType(const QoRamp& member);

    // Bars.

    /// With its grade; 13 at 200 without a type.
    UcBarSize GetBarSpec(RampDirection direction, int layer, int* spacing = nullptr) const;
    bool IsTopSameAsBottom(RampDirection direction, bool withDiameter) const;
    /// Short bottom, short top, long bottom, long top, each diameter once.
    UcArrayTemplate<int> GetDiameterList() const;

    // Walls.

    int GetWallThickness(int side) const { return ends.GetThickness(wallThickness[side]); }
    int GetWallEmbedment(int side, int clearance) const;
    int GetHookLength(int diameter) const { return ends.hookLengths.Get(diameter); }
    void SetHookLength(int diameter, int length) { ends.hookLengths.Set(diameter, length); }
    int GetNeckAnchorLength(int diameter) const { return ends.neckAnchorLengths.Get(diameter); }
    void SetNeckAnchorLength(int diameter, int length) { ends.neckAnchorLengths.Set(diameter, length); }
    /// Of the short bar of the layer.
    int GetBarHookLength(int layer) const;
    int GetBarNeckAnchorLength(int layer) const;

    /// Of the short bar of the layer, from the setting.
    int GetShortLapLength(int layer) const;
    /// A length or a length code for the long bar of the layer.
    int ResolveLongLength(int layer, int value) const;
    int GetOrderLength(RampDirection direction, int layer) const;
    /// The short bars' setting as stored, or the long bar's lap.
    int GetLongLapLength(bool longBar, int layer) const;
    int GetShortAdjustLength(bool useSetting) const;

    // Generation.

    /// Finds the girders and lays every group again; `girders` indexes the floor's for a command over
    /// many ramps.
    void Regenerate(const GirderPolygonIndex* girders = nullptr);
    void ClearBarGroups();
    void ClearGirderLists();
    void AddSideGirder(QoObject* girder) { girderGroups[1].lists[0].Add(girder); }
    /// Where a girder's centre (`DblLineSide::Center`) or one of its faces crosses the path; the path's
    /// length when it does not.
    static double GetGirderStation(const QoObject& girder, const RampPath& path, DblLineSide which);
    static double GetGirderNearStation(const QoObject& girder, const RampPath& path);
    static double GetGirderFarStation(const QoObject& girder, const RampPath& path);
    /// How far the girders along side 1 and side 2 reach over the ramp's faces.
    std::pair<int, int> MeasureSideGirders() const;
    /// The pieces of a short group's template: 0 and an empty list for a bad group.
    int BuildShortPieces(int layer, int group, UcArrayTemplate<StairBar>& out) const;
    void MakeShortPieces(const UcPoint& p1, const UcPoint& p2, int layer, int clearance1, int clearance2,
                         UcArrayTemplate<StairBar>& out) const;

    // Drawing.

    /// The ramp's outline and the angle by which its views turn.
    RampViewFrame GetViewRotation() const;
    /// The centre path between two plan distances with an arrowhead at the second.
    PointList GetCentreArrow(double from, double to, const RampPath& path, double textHeight) const;
    /// The bar path at offset `b` (bulges in z) and the double arrow to it from the bar at offset `a`,
    /// across the middle of the view's segment; false when a path misses that section.
    bool GetLongDistributionLine(double a, double b, const LineSegment& segment, PointList& path,
                                 PointList& arrow, double textHeight) const;
    /// The offsets between which a long group's distribution is marked: from the centre to both end bars
    /// on a straight ramp, else from the representative bar to the other end.
    static std::vector<std::pair<double, double>> GetLongDistributionMarks(const UcArrayTemplate<int>& positions,
                                                                           bool straight);
    /// The groups of the direction and layer over the ramp and the girders round it, those listed in
    /// `selected` highlighted. The setting key changes nothing here.
    void DrawPreview(const QRect& target, KtDrawLib& canvas, RampDirection direction, int layer, int key,
                     const std::vector<int>* selected) const;
    /// The ramp's rebar drawing, placed by the user and sent to the host; false when nothing was sent.
    bool DrawToCad(UcCadLink& link);
    /// Builds the drawing into `drawing` at the origin, or where the user places it when a link is given;
    /// false when the placement or the progress was cancelled.
    bool DrawRebarDrawing(UcCadLink* link, UcPoint origin);
    /// The least scale from 50 in steps of 5 at which the views fit the sheet; `width` and `height` the
    /// room they have.
    int ChooseDrawingScale(double& width, double& height);
    RampPlanFrame GetPlanFrame(const UcPoint& origin) const;
    /// Where the stock pieces of a long bar start and end along its plan bar, which starts the projection's
    /// plan run before the template; `developed` the length laid out.
    UcArrayTemplate<double> GetLongSplitPoints(int layer, const PointList& plan, const RampPath& path, int startRun,
                                               int endRun, double* developed = nullptr) const;

    // The settings as the option pages show and edit them.

    QString GetSettingText(int item) const;
    void SetSettingText(int item, const QString& text);

private:
    void DrawOutline(const ViewPlacement& placement, const RampViewFrame& view);
    void DrawShortBarView(const UcPoint& position, int layer, const RampPlanFrame& frame);
    void DrawShortGroup(int k, int layer, const ViewPlacement& placement, const RampPath& path);
    void DrawLongBarView(const UcPoint& position, int layer, const RampPlanFrame& frame);
    void DrawLongGroup(int k, int layer, const ViewPlacement& placement, const RampViewFrame& view,
                       const RampPath& path);
    void FindGirders(const RampPath& path, const GirderPolygonIndex* index);
    void InsertCrossGirder(QoObject* girder, const RampPath& path);
    void MakeShortBars(const QoRamp& ramp, int layer, const RampPath& path, int width);
    void MakeShortSpan(const QoRamp& ramp, int layer, const QoObject* before, const QoObject* after,
                       const RampPath& path, int width, RampFace outer);
    void AddShortGroup(const QoRamp& ramp, int layer, double from, double to, int count, const RampPath& path,
                       int width);
    void MakeLongBars(const QoRamp& ramp, int layer, int width, bool straight);
    void AddLongGroup(const QoRamp& ramp, int layer, double from, double to, int count, bool useCentre);
    void MakeStartPiece(const UcPoint& p1, double angle, int layer, int clearance, UcArrayTemplate<StairBar>& out,
                        int kind) const;
    void MakeEndPiece(const UcPoint& p2, double angle, int layer, int clearance, UcArrayTemplate<StairBar>& out,
                      int kind) const;
};

} // namespace kestrane
