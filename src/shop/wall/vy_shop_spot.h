/// The shop drawing of spot bars: the vertical bars of a wall seen end-on in the plan, drawn as filled dots
/// along a line, an arc or a polyline, at a spacing or by count, with a single-bar tag for each layer. One
/// object describes one group of bars; it is also the base of the wall's vertical-bar and added-bar
/// objects, which extend the layers and the crossing groups. Millimetres; drawing units are millimetres of
/// the plan.
#pragma once

#include "base/member_kind.h"
#include "cadlink/ent_make.h"
#include "geometry/curve.h"
#include "geometry/poly_set.h"
#include "rebar/bar_size.h"
#include "records/ent_id.h"
#include "shop/wall/spot_shape.h"
#include "tags/tag_record.h"

#include <vector>

namespace kestrane {

class ArchiveReader;
class ArchiveWriter;
class TypedReader;
class UcCadLink;
class UcDblLine;
class UcSRebarTag;
class TagInfo;
class UcTypedBuffer;
struct MbWallRebar;
struct MbWallType;
struct UcRebar;

/// The key of the record on the first marker circle of a drawn spot-bar group.
inline const QString kSpotBarKey = QStringLiteral("SpotBar");
/// The settings file of the spot-bar dialog and its tag.
inline const QString kSpotBarSettingsName = QStringLiteral("Spotbar");
inline const QString kSpotBarSettingsTag = QStringLiteral("SPOTBAR_3");
inline constexpr int kSpotRecordVersion = 7;

/// In `byCount`: the layout laid one piece with a single bar, because it was too short.
inline constexpr int kSingleBarPiece = 999;
/// For a crossing-group index: none.
inline constexpr int kNoGroup = -1;
/// The member kind of the second wall list ("합벽외측").
inline constexpr int kSecondWallKind = 104;
inline constexpr int kWallMemberKind = 4;
/// `tagMode` of `LayBarsOnPath`: lay without a tag.
inline constexpr int kNoTagMode = 999;

class VyShopSpot {
public:
    VyShopSpot();
    virtual ~VyShopSpot();
    VyShopSpot(const VyShopSpot&) = delete;
    VyShopSpot& operator=(const VyShopSpot&) = delete;

    // The values; -999 (`kSpotValueDiffers`) in any of them means that a selection differs there.
    QString mark;  ///< The member name; a leading "*" hides it.
    int floor = 1; ///< 999 the foundation.
    int storeyHeight = 3000;
    int fck = 24;
    UcBarSize bar;
    UcBarSize altBar;  ///< On while its diameter is above 0; off keeps the magnitude, negative.
    int barCount = 10; ///< By count; after a drawing, the main bars laid.
    int spacing = 200;
    int cover = 35;       ///< Of the bar line from face 1.
    int endGapStart = 40; ///< "이격 L"
    int endGapEnd = 40;   ///< "R"
    int scale = 100;
    int dotSize = 20; ///< 0: half the bar diameter.
    int tagMark = 1;  ///< "태그부호"
    int shortTag = 0; ///< "단축태그"
    int tagShape = 2; ///< "태그형상": 0 off, 2 on.
    int tagMemberName = 1;
    int side = 1;    ///< The side of face 1, +1 or -1, toward which the bar line lies.
    int byCount = 0; ///< 1 by `barCount`, 0 by `spacing`, `kSingleBarPiece` while a piece is too short.
    SpotShape shape;
    SpotShape altShape;
    int lapAdd = 0;         ///< "TL +="
    int shortBarAdjust = 0; ///< "단척조정": the module of the bar length; 0 off.
    int endBend = 0;        ///< "끝단 구부림"
    int memberKind = kWallMemberKind;
    int altPaired = 0; ///< Alternate bars in pairs, "x2".
    int altColor = 0;  ///< Of the alternate dots; 0 by diameter.
    // Computed by the layout at crossing groups.
    int startGroupGap = 0;
    int endGroupGap = 0;
    int gapBeforeGroup = 0;
    int gapAfterGroup = 0;
    UcCurve face1;
    UcCurve face2;
    /// When a polyline, the spacing is measured along it.
    UcCurve pathCurve;
    /// The dot lines of the crossing groups on the path, in order along face 1.
    UcPolySet crossingDots;
    int checkSkewedEnds = 0;
    int startHasGroup = 0;
    int endHasGroup = 0;
    int tagLayoutMode = 1; ///< 1 keep, 100 realign.
    int keepTagLayout = 1;
    /// 0 when the crossing tags belong to another object's list, which then draws their added bars.
    int ownsCrossingTags = 1;
    int tagGroupOn = 1; ///< "태그그룹"
    /// The tag of each crossing group, parallel to `crossingDots`.
    UcEntPtrArray crossingTagList;
    QoEntMake maker;
    /// The marker entities of the selected groups and the groups read back, parallel.
    UcEntPtrArray selectedMarkers;
    std::vector<TagRecord> groups;
    /// What the previous preview drew after `markerHandle`, read back.
    UcEntList previewEnts;
    /// The last entity of the drawing before the first preview.
    UcEntId markerHandle;
    int takeMarker = 1;
    int tagVersion = 0;
    int layerCounter = 0; ///< Raised while the alternate layer is laid.

    // The layers: 0 the main bar, any other the alternate bar; the wall's objects add more.
    virtual int GetMaxDiameter() const;
    virtual UcBarSize GetBarSize(int layer) const;
    virtual SpotShape* GetShape(int layer);
    /// -1 while laid by count.
    virtual int GetSpacing(int layer) const;
    virtual int GetBarCount(int layer) const;
    virtual void SetBarCount(int layer, int n);
    /// 0 on the bars, 1 one in each gap of the layer before, 2 two in each gap.
    virtual int GetAltLayout(int layer) const;
    virtual bool UsesDiameter(int diameter) const;
    /// From the middle of face 1 to face 2, to 10 mm; with `net` less both covers. 0 without face 2.
    virtual int GetWallThickness(bool net) const;
    /// The wall type of `mark` in the member list of `memberKind`.
    virtual const MbWallType* GetMemberType() const;
    /// Called for the tag of each crossing group that closes a piece while the main layer is laid.
    virtual void DrawCrossingBarsForTag(UcEnt* tag, int mode);

    // Construction and defaults.
    void SetDefaults();
    void SetCoverDefaults();
    void SetAltBarOn(bool on);
    bool IsAltBarOn() const { return altBar.diameter > 0; }
    void SetFace1(const UcCurve& curve);
    void SetFaces(const UcDblLine& faces);

    // Floor and shapes.
    void SetFloorData();
    void AdjustShapeForFloor(int layer);
    void AdjustShapesForFloor();
    /// What the type of a layer's shape takes its lengths from: this object's member kind `kind`, its
    /// floor, and the building's wall options.
    SpotShapeInputs ShapeInputs(int kind) const;
    int SetShape(int layer, int type, int kind);
    int ResetShape(int layer, int type, int kind);
    void ResetJointCodes(int layer);

    // The member list.
    const MbWallRebar* FindScheduleRebar(int onFloor) const;
    bool UpperFloorThicknessDiffers() const;
    bool UpperFloorDiameterLarger() const;
    bool UpperFloorSpacingNarrower() const;

    // Several groups at once.
    void MergeInto(VyShopSpot& common, bool first) const;
    void ApplyFrom(const VyShopSpot& edited, bool all);

    // Stored forms.
    void WriteRecord(UcTypedBuffer& buffer) const;
    bool ReadRecord(TypedReader& reader);
    void AttachRecord(UcEnt& ent) const;
    bool ReadFromEntity(const UcEnt& ent);
    bool SaveSettings(const QString& path, const QString& tag) const;
    bool LoadSettings(const QString& path, const QString& tag);

    // Laying and drawing.
    void MakeDrawing(bool real);
    int LayBarsOnPath(UcCurve path, int side, int layer, bool real, int tagMode, UcCurveArray* out);
    int LayBetweenGroups(int prev, int next, UcEnt* tag, UcCurve path, int layer, bool real,
                         UcCurveArray* out);
    int LayAlongPath(UcCurve piece, int layer, bool real);
    int SplitCountAtGroups(int count, const UcPoint& start, const UcPoint& end) const;
    int GetGroupGap(int group) const;
    int SetGroupGaps();
    int IsGroupAtEnd(const PointList& dots) const;
    void CollectGroupDots(const PointList& dots, const UcPoint& start, const UcPoint& end, PointList& out,
                          bool nested) const;
    bool IsPathThroughGroup(const UcPoint& a, const UcPoint& b, const PointList& dots) const;
    /// Puts a crossing group's dots and a copy of its tag where the group stands along face 1.
    void AddCrossingGroup(const PointList& dots, const UcEnt* tag);
    void FillRebar(UcRebar& out, int count, int layer);
    /// The member that the tags book their bars under: the pit for a pit's uprights, a wall for any other.
    MemberKind GetTagMemberKind() const;
    /// The width of a bar across the wall: the shape's own SD where it carries one, else the net thickness.
    int GetShapeWidth(const SpotShape& own) const;
    void DrawTags(UcCurve path, int side, int layer, int count, bool real, int tagMode, int groupFlag);
    void DrawExtraTag(UcSRebarTag& tag, const UcEnt* tagText, double textHeight, int side, int n);
    void DrawUpDiaMarks(int color, bool box);
    void Rebuild(UcCadLink& link, bool real, bool sendEnv);
    bool ReadPreviousPreview(UcCadLink& link);
    /// The arrangement of the tags of the one group read back; none when there are more.
    void ReadLayoutOfOnlyGroup(TagInfo& layout) const;
    /// The tags of what the maker holds put back as `layout` has them.
    void RestoreTagLayout(TagInfo& layout);
    void SetPathAndDraw(const UcCurve& path, int side, bool real);
    void LayOnSplitPath(const UcCurve& path, int side, bool real);

    // Drawn groups.
    bool ReadFromGroup(const UcEnt* marker, TagRecord* group);
    bool ReadSelection(UcCadLink& link, UcEntList& picked);
    void HideSelectedGroup(UcCadLink& link);
    void RegenerateSelection(UcCadLink& link, int mode, UcArrayTemplate<UcEntId>* handles);

protected:
    /// The tags of a drawn group in their order; the group's shape markers show the shapes in the tags.
    std::vector<const UcEnt*> ReadGroupTags(const TagRecord& group);
    /// The index of the crossing group whose dots these are; `kNoGroup` for none.
    bool IsFirstGroup(int group) const { return group == 0; }
    bool IsLastGroup(int group) const { return group >= 0 && group == crossingDots.GetCount() - 1; }

private:
    int LaySinglePiece(UcCurve& path, int layer, bool real);
    void SetLayerColor(int layer, bool real);
};

// The tag group of spot bars.
bool IsSpotBarTagGroup(const UcEnt* ent);
bool HasSpotBarXData(const UcEnt& ent);

/// The shape-type and tag-shape commands on picked spot-bar groups: `out` gets their new drawings, `handles`
/// the old ones, which the caller erases once the new are drawn.
bool ChangeSpotTagShape(UcCadLink& link, UcEntList& out, UcEntList& picked, bool on,
                        UcArrayTemplate<UcEntId>* handles);
bool ChangeSpotShapeType(UcCadLink& link, UcEntList& out, UcEntList& picked, int type,
                         UcArrayTemplate<UcEntId>* handles);

} // namespace kestrane
