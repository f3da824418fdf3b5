/// The shop drawing of the vertical bars of one wall in plan: the bars of both faces, each with a main and
/// an optional alternate bar, laid along the two faces around the added bars of the wall's crossings and
/// ends, drawn as dots with tags, and read back from the drawing by its "WallVBar" record. The spot-bar part
/// holds the inner face; this adds the outer face, the link to the member list and the crossing groups'
/// added bars. Millimetres.
#pragma once

#include "geometry/box_index.h"
#include "shop/wall/vy_shop_spot.h"

#include <unordered_map>

namespace kestrane {

inline const QString kWallVBarKey = QStringLiteral("WallVBar");
inline const QString kWallVBarSettingsName = QStringLiteral("WallVBar");
inline const QString kWallVBarSettingsTag = QStringLiteral("WALL_VBAR_3");
inline constexpr int kWallVBarRecordVersion = 7;
/// In `scheduleBuildingId`: link the wall to the current building's member list at the next regeneration.
inline constexpr int kRelinkSchedule = -100;
/// The layers of a wall: the inner face's main and alternate bars, then the outer face's.
enum class WallLayer : int { InnerMain = 0, InnerAlt = 1, OuterMain = 2, OuterAlt = 3 };

/// What set the diameter of a kept crossing tag: the diameter, and the wall type that asked for it.
struct KeptCrossingTag {
    int diameter = 0;
    const MbWallType* memberType = nullptr;
};

class VyShopWallVert : public VyShopSpot {
public:
    VyShopWallVert();
    ~VyShopWallVert() override;

    UcBarSize outerBar;
    UcBarSize outerAltBar; ///< On while its diameter is above 0.
    int outerBarCount = 10;
    int outerSpacing = 200;
    int sameFaces = 1; ///< "내/외동일": the outer face is drawn with the inner face's values.
    int sharedTag = 1; ///< With `sameFaces`, one tag for both faces.
    int swapFaces = 0; ///< "내/외반전"
    /// The server id of the building whose member list the wall follows ("DB"); 0 not linked.
    int scheduleBuildingId = 0;
    int outerAltPaired = 0;
    int singleWall = 0; ///< "싱글벽체": one line of bars on the centre line.
    /// By count, the bars of crossing groups on the wall count toward its number.
    int countWithAddedBars = 1;
    SpotShape outerShape;
    SpotShape outerAltShape;
    QString lastMark;
    /// The added bars drawn for the wall's crossing tags.
    QoEntMake addedBarMaker;
    /// Copies of the crossing and count-bar tags kept with the wall.
    UcEntList crossingTags;
    /// Beside each kept copy, by its handle.
    std::unordered_map<UcEntId, KeptCrossingTag> keptTags;
    /// The crossing-group drawings that `addedBarMaker` replaces, for the caller to erase.
    UcArrayTemplate<UcEntId> addedBarHandles;
    int addedBarModeOne = 0;
    /// Through which the crossing groups of the wall are read while it is drawn; none leaves them out.
    UcCadLink* cadLink = nullptr;

    int GetMaxDiameter() const override;
    UcBarSize GetBarSize(int layer) const override;
    SpotShape* GetShape(int layer) override;
    int GetSpacing(int layer) const override;
    int GetBarCount(int layer) const override;
    void SetBarCount(int layer, int n) override;
    int GetAltLayout(int layer) const override;
    bool UsesDiameter(int diameter) const override;
    void DrawCrossingBarsForTag(UcEnt* tag, int mode) override;

    // Defaults and the member list.
    void SetDefaults();
    void SetOuterAltBarOn(bool on);
    bool IsOuterAltBarOn() const { return outerAltBar.diameter > 0; }
    bool IsSingleWall() const;
    const MbWallRebar* GetScheduleRebar() const;
    bool IsScheduleByCount() const;
    void SaveShapeDefaults() const;
    /// 0 without a link, type or entry; 1 with the main diameter unchanged, 2 changed.
    int LoadFromSchedule(bool upperBeam);
    void ResetFaceShapes(int layer);
    void SwapFaceSpecs();
    void ResetCountFromSchedule();
    void SubtractCrossingBarsFromCount();
    int DiffersOnFloor(int otherFloor, bool ignoreShapes) const;
    void SetLayerShapeType(int layer, int type);
    /// The member kind that a layer's shape takes: the outer face's is `memberKind`.
    int GetLayerKind(int layer) const;

    // Stored forms.
    void WriteRecord(UcTypedBuffer& buffer) const;
    bool ReadRecord(TypedReader& reader);
    void AttachRecord(UcEnt& ent) const;
    bool ReadFromEntity(const UcEnt& ent);
    void MergeInto(VyShopWallVert& common, bool first) const;
    void ApplyFrom(const VyShopWallVert& edited, bool all);
    bool SaveSettings(const QString& path, const QString& tag) const;
    bool LoadSettings(const QString& path, const QString& tag);

    // Laying and drawing.
    void MakeDrawing(int mode);
    void Rebuild(UcCadLink& link, int mode, bool sendEnv);

    // The crossing groups along the wall and their added bars.
    void FindCrossingGroups(UcCadLink& link);
    void MarkCrossingTag(UcEnt& tagCopy);
    void CollectCrossingTags();
    bool DrawCrossingBarsFromRecord(UcCadLink& link, const UcEnt& tag, int diameter, int onFloor,
                                    UcEntList* group);
    void DrawCrossingBarsForNewTags(UcCadLink& link, UcEntList& tags, int onFloor);
    void DrawKeptCrossingBars(UcCadLink& link, int onFloor, std::vector<UcEntList>& crossingGroups);
    void RemoveCountBarTags(UcEntList& list);

    // Drawn groups.
    bool ReadFromGroup(const UcEnt* marker, TagRecord* group);
    bool ReadSelection(UcCadLink& link, UcEntList& picked, bool highlight);
    bool AddGroupOfEntity(UcEntList& ents, const UcEnt& ent);
    void HideSelectedGroup(UcCadLink& link);
    bool FindNeighbourGroups(UcCadLink& link, std::vector<UcEntList>& crossingGroups,
                             UcArrayTemplate<UcEntId>& handles, UcArrayTemplate<int>& kinds,
                             std::vector<UcEntList>& otherWalls);
    void RegenerateSelection(UcCadLink& link, int mode, UcArrayTemplate<UcEntId>* handles);
};

bool IsWallVBarTagGroup(const UcEnt* ent);
bool HasWallVBarXData(const UcEnt& ent);
/// 1 when a wall of this mark takes other vertical bars on floor B than on floor A.
int WallVBarDiffersBetweenFloors(const QString& mark, int floorA, int floorB);

// Crossing groups found around a wall.
int FindCrossingGroupsInDrawing(UcCadLink& link, VyShopWallVert& wall, const PointList& outline,
                                std::vector<UcEntList>& groups, UcArrayTemplate<UcEntId>& handles,
                                UcArrayTemplate<int>& kinds);
/// With an index of the groups' boxes, only the groups near the wall are looked at.
void CollectCrossingGroups(VyShopWallVert& wall, std::vector<UcEntList>& groups,
                           UcArrayTemplate<UcEntId>& handles, UcArrayTemplate<int>& kinds,
                           const BoxIndex* index = nullptr);
BoxIndex IndexCrossingGroups(const std::vector<UcEntList>& groups);
/// The walls beside the ones drawn again share their added bars: the crossing tags of `otherWalls` join the
/// tags that `wall` keeps, each with the largest diameter that asks for it.
void CollectNeighbourCrossingTags(VyShopWallVert& wall, UcCadLink& link, std::vector<UcEntList>& otherWalls,
                                  std::vector<UcEntList>& crossingGroups, UcArrayTemplate<UcEntId>& handles,
                                  UcArrayTemplate<int>& kinds, const BoxIndex& nearby);
void CollectCrossingGroupsFromList(VyShopSpot& spot, UcEntList& ents, bool anyCount);
void RemoveTagsInsideWall(const VyShopSpot& spot, UcEntList& list);
void RemoveTagsAtSamePoint(UcEntList& drawn, UcEntList& list);
/// Each entity's handle to the first list that holds it.
using GroupsByHandle = std::unordered_map<UcEntId, UcEntList*>;
GroupsByHandle IndexGroupsByHandle(std::vector<UcEntList>& groups);

/// Draws a group again from its entities, for the drawing conversion command.
bool RedrawGroupFromList(UcCadLink& link, VyShopWallVert& wall, UcEntList& group, UcEntList& out);
bool ChangeWallVBarTagShape(UcCadLink& link, UcEntList& out, UcEntList& picked, bool on,
                            UcArrayTemplate<UcEntId>* handles);
bool ChangeWallVBarShapeType(UcCadLink& link, UcEntList& out, UcEntList& picked, int type,
                             UcArrayTemplate<UcEntId>* handles);

} // namespace kestrane
