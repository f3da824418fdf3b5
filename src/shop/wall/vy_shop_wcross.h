/// The shop drawing of a wall's added bars: a box of crossing bars around a wall crossing or corner, one or
/// two rows of end bars along a wall's end, or count bars at given positions, drawn as dots with a
/// multi-bar tag and read back from the drawing by its "WallCross" record. Each bar keeps a shape record of
/// its own. Millimetres.
#pragma once

#include "shop/wall/vy_shop_spot.h"

namespace kestrane {

struct DotRect;

class UcBarList;
class UcMRebarTag;

inline const QString kWallCrossKey = QStringLiteral("WallCross");
/// The bar count of a count-bar group, on each of its dots and on its tag.
inline const QString kCountBarKey = QStringLiteral("NVBAR");
inline const QString kWallCrossDefaultMark = QStringLiteral("벽체보강");
inline constexpr int kWallCrossRecordVersion = 4;

/// The kinds of added bars; the single mode adds 10, the threshold mode 100 more.
enum class WallCrossKind : int { EndBars = 0, Box = 1, ThreeOrFourPoints = 2, CountBars = 3 };
inline constexpr int kSingleModeStep = 10;
/// The dialog's settings: one file for each kind, with this tag.
inline const QString kWallCrossSettingsTag = QStringLiteral("WCROSS_2");
inline const QString kCountBarSettingsName = QStringLiteral("nvbar");
inline const QString kCrossingSettingsName = QStringLiteral("wcorner");
inline const QString kEndBarSettingsName = QStringLiteral("wedge");
inline constexpr int kThresholdStep = 100;

/// The settings file of a kind: count bars, crossing bars or end bars.
QString GetWallCrossSettingsName(int kind);

class VyShopWCross : public VyShopSpot {
public:
    VyShopWCross();
    ~VyShopWCross() override;

    int kind = 1;
    int countBottom = 2; ///< Crossing: bars on side A-B, corners included.
    int countLeft = 2;   ///< Crossing: bars on side A-C.
    int endCount = 2;    ///< End bars: bars in a row.
    int endRows = 1;     ///< End bars: 1 or 2 rows.
    int countTop = 2;    ///< Crossing: bars on side C-D.
    int countRight = 2;  ///< Crossing: bars on side B-D.
    int coverTop = 35;   ///< Crossing: of the bars from side C-D.
    int dbLink = 0;      ///< Count bars follow the wall type of the member list.
    /// One shape record for each bar, in bar order.
    UcArrayTemplate<SpotShape> barItems;
    /// The wall type found for the group; the member list owns it.
    const MbWallType* memberType = nullptr;

    bool IsCountBars() const { return kind == static_cast<int>(WallCrossKind::CountBars); }
    bool IsEndBars() const { return kind % kSingleModeStep == 0; }
    bool IsCrossingBars() const { return kind > 0 && !IsCountBars() && !IsEndBars(); }
    bool IsSingleMode() const { return kind / kSingleModeStep != 0; }
    bool IsThresholdMode() const { return kind / kThresholdStep != 0; }

    bool UsesDiameter(int diameter) const override;
    int GetWallThickness(bool net) const override;
    const MbWallType* GetMemberType() const override;

    void SetDefaults();
    void SetSingleMode(bool on);
    SpotShape* GetItem(int i);
    void InsertItem(int i, const SpotShape& item);
    void ResetItems();
    UcArrayTemplate<int> GetAllItemIndices() const;
    void GatherItems(const UcArrayTemplate<int>& indices, SpotShape& out) const;
    void ApplyItem(const UcArrayTemplate<int>& indices, const SpotShape& in, bool all);
    void ResetJointCodes();

    // Stored forms.
    /// The dialog's settings; a file that does not read changes nothing.
    bool SaveSettings(const QString& path, const QString& tag) const;
    bool LoadSettings(const QString& path, const QString& tag);
    void WriteRecord(UcTypedBuffer& buffer) const;
    bool ReadRecord(TypedReader& reader);
    void PutRecord(UcEnt& ent) const;
    bool GetRecord(const UcEnt& ent);
    void AttachBarCount(UcEnt& ent) const;
    static bool HasBarCount(const UcEnt& ent);
    static bool IsWallCrossTagGroup(const UcEnt* ent);
    static bool HasWallCrossXData(const UcEnt& ent);
    /// 3 for count bars, else the kind's units digit; -1 when the entity holds no record.
    static int GetKindOfEntity(const UcEnt& ent);
    bool ReadFromTagEntity(UcCadLink& link, const UcEnt& ent, bool* isEnd);
    void MergeInto(VyShopWCross& common, bool first) const;
    void ApplyFrom(const VyShopWCross& edited, bool all);

    // Layouts.
    void LayCrossingBars(bool drawOutline, PointList& out, bool countOnly);
    void LayEndBars(bool drawOutline, PointList& out, bool countOnly);
    void DrawOutline(const PointList& points, int color);
    /// The bars of the rectangle as dots into the maker, in the bars' colour where the outline is drawn;
    /// counts them.
    void DrawDots(const DotRect& rect, bool drawOutline);
    int CountBars();
    bool SetCountBarsFromPoints(const PointList& points, double angle);
    /// 0 nothing done, 1 done with the diameter unchanged, 2 with it changed.
    int UpdateCountBarsFromMemberDb();
    void GetOutline(PointList& out);
    void GetCountBarOutline(PointList& out) const;
    void GetEndOutlineSides(UcCurve& atB, UcCurve& atA);
    void GetWallSpanOutline(PointList& out, const UcCurve& wallFace1, const UcCurve& wallFace2) const;

    // Drawing and the drawn groups.
    void MakeDrawing(bool real);
    void DrawTag(const PointList& outline, bool real);
    void BuildTagRebars(UcMRebarTag& tag);
    void AddItemsToBarList(UcBarList& list, int mode);
    bool MergeIntoTag(UcSRebarTag& out, const UcMRebarTag* from);
    void Rebuild(UcCadLink& link, bool real, bool sendEnv);
    bool ReadFromGroup(const UcEnt* marker, TagRecord* group);
    bool ReadFromPickedEntity(UcCadLink& link, const UcEnt& ent, UcEntList& out);
    bool ReadSelection(UcCadLink& link, UcEntList& picked, int mode);
    void RegenerateSelection(UcCadLink& link, int mode, UcArrayTemplate<UcEntId>* handles);
    bool ChangeFloorOfGroup(UcCadLink& link, const UcEnt& tag, int newFloor,
                            UcArrayTemplate<UcEntId>* handles);
    bool ApplyDiameterRule(UcCadLink& link, const UcEnt& tag, int verticalDiameter, int onFloor,
                           UcArrayTemplate<UcEntId>* handles, bool small, UcEntList* ents);
};

// The palette's commands on picked added-bar groups: `dst` gets the new drawings, `handles` the old ones.
bool ChangeWallCrossShapeType(UcCadLink& link, UcEntList& dst, UcEntList& picked, int type,
                              UcArrayTemplate<UcEntId>* handles);
bool ChangeWallCrossTagShape(UcCadLink& link, UcEntList& dst, UcEntList& picked, bool on,
                             UcArrayTemplate<UcEntId>* handles);
/// The added-bar groups among `picked` mirrored about the line `a`-`b` into `cross.maker`, their bars and
/// count-bar positions with them; boxes keep their corners counter-clockwise and end bars stay on the right
/// of their mirrored line. False when no group read.
bool MirrorGroups(VyShopWCross& cross, UcCadLink& link, UcEntList& picked, const UcPoint& a,
                  const UcPoint& b);
bool MakeWallCrossDummy(UcCadLink& link, UcEntList& dst, UcEntList& picked,
                        UcArrayTemplate<UcEntId>* handles);

} // namespace kestrane
