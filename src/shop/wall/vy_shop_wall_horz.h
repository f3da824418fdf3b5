/// The shop drawing of the horizontal bars of one wall on one floor, seen in plan: the record that decides
/// it (end code, heights, bars, spacings, laps, order lengths, covers, end pieces, tag options), the rules
/// that derive its values from the building and the wall, and the object that lays, draws and reads it
/// back. Lengths are millimetres, angles of the record degrees.
#pragma once

#include "cadlink/ent_make.h"
#include "geometry/curve.h"
#include "rebar/bar_size.h"
#include "rebar/rebar_group.h"
#include "tags/tag_record.h"
#include "tags/tag_xdata.h"

#include <memory>
#include <vector>

namespace kestrane {

class QoMultiRebar;
class TypedReader;
class UcCadLink;
class UcTypedBuffer;
struct MbWallRebar;
struct UcDblLine;
struct WallEndInputs;

/// The key of the record on the first marker circle of a drawn wall horizontal-bar drawing.
inline const QString kWallHBarKey = QStringLiteral("WallHBar");

/// The end kinds of one digit of an end code: the tens digit is the start of face 1, the ones digit its end.
enum class WallEndKind : int {
    Plain = 0,
    UCap = 1,
    Wrapped = 2,
    CrossedHooks = 3,
    BentToFace2 = 4,
    BentToFace1 = 5,
    LCapsToFace2 = 6,
    LCapsToFace1 = 7,
    Hairpin = 8,
    Hoop = 9,
};

/// Which end an operation treats. Code 22 also takes the variants of `UpdateEndDims`.
namespace wall_end {
inline constexpr int kEnd = 0;
inline constexpr int kStart = 1;
inline constexpr int kBoth = -1;
/// `SetEndKind` takes this as both sides too.
inline constexpr int kBothToo = 2;
// The forms of code 22.
inline constexpr int kLappingUs = 0;
inline constexpr int kOneSideUAtStart = -2;
inline constexpr int kOneSideUAtEnd = -3;
inline constexpr int kTwoSevens = -7;
} // namespace wall_end

/// Everything that decides one drawing, stored as "WallHBar" on the drawing and as the dialog's settings. In
/// an edit record of several drawings a field that differs holds `kDiffers`.
struct VyShopWallHorzType {
    static constexpr int kDiffers = -999;
    static constexpr int kRecordVersion = 14;
    static constexpr int kSettingsVersion = 10;

    // Codes of the whole wall.
    static constexpr int kBothWrapped = 22;
    static constexpr int kOpenHoopAtEnd = 19;
    static constexpr int kOpenHoopAtStart = 91;
    static constexpr int kHookedHoop = -99;
    static constexpr int kManual = -88;
    static constexpr int kDefaultEndCode = 11;

    // Of `dbBuildingId`.
    static constexpr int kNotLinked = 0;
    static constexpr int kRelink = -100;
    // Of `capShareStart` and `capShareEnd`.
    static constexpr int kEveryLevel = 100;
    static constexpr int kEveryOtherLevel = 50;
    // Of `uLabelMode`.
    static constexpr int kULabelShown = 0;
    static constexpr int kULabelHidden = 1;
    static constexpr int kULabelHiddenIfStandard = 100;
    // Of `lapPlacement`.
    static constexpr int kLapAtCentre = 100;

    int endCode = kDefaultEndCode;
    /// A leading "*" hides the mark.
    QString wallName;
    int floor = 1;
    int storeyHeight = 3000;
    int fck = 24;
    /// Of the slab or girder above.
    int topDepth = 800;
    /// Wall thickness less both covers: the width of U-bars and hoops.
    int layerGap = 160;
    int spacing1 = 200;
    int spacing2 = 200;
    int count1 = 1;
    int count2 = 1;
    // 1 where that face's bars reach past that end by the overhang instead of stopping at the end cover.
    int overhangOn2Start = 0;
    int overhangOn1Start = 0;
    int overhangOn2End = 0;
    int overhangOn1End = 0;
    int overhang2Start = -1;
    int overhang1Start = -1;
    int overhang2End = -1;
    int overhang1End = -1;
    int capShareStart = kEveryLevel;
    int capShareEnd = kEveryLevel;
    // The dimensions of the end pieces, by end kind.
    int startA = 400;
    int startB = 160;
    int startC = 400;
    int endA = 400;
    int endB = 160;
    int endC = 400;
    /// Degrees; 90 is square. A negative one mirrors a hoop's drawing.
    int startAngle = 0;
    int endAngle = 0;
    /// Face 2 takes face 1's bar, spacing, lap and overhangs.
    int sameFaces = 1;
    /// The levels are counted by the member list, not by the height.
    int fixedCount = 0;
    /// Hundredths of a paper millimetre; 0 draws thin lines.
    int lineWidthPct = 25;
    int singleLine = 0;
    UcBarSize bar1;
    /// What the member list last gave.
    UcBarSize bar1Db;
    UcBarSize bar2;
    UcBarSize bar2Db;
    int lap1 = 100;
    /// What the standard settings last gave.
    int lap1Db = 100;
    int lap2 = 100;
    int lap2Db = 100;
    int orderLength1 = 8000;
    int startLength1 = 8000;
    int roundStepLapped = 100;
    /// Of bars of one piece, and of every end dimension.
    int roundStep = 10;
    int cover1 = 35;
    int cover2 = 35;
    int bottomOffset = 40;
    int topOffset = 40;
    int endCoverStart = 40;
    int endCoverEnd = 40;
    int fixBottomOffset = 0;
    int fixTopOffset = 0;
    int drawScale = 100;
    int showLapDims = 0;
    /// "태그부호": shows the sign of every bar of the tag, and sets the tag off by the mark's arc.
    int tagMarkSymbol = 1;
    int tagShape = 0;
    int showTagLine = 0;
    int shortTag = 0;
    int uLabelMode = kULabelHidden;
    /// "태그 부재명": shows the wall's name on every bar of the tag.
    int tagMemberName = 0;
    /// On an arc wall, 1 lists the bars straight; 0 lists the arcs of the centre polyline.
    int arcAsStraight = 1;
    /// The building whose member list the record follows.
    int dbBuildingId = kNotLinked;
    /// Added to the count of every tagged item.
    int extraCount = 0;
    int lapPlacement = kLapAtCentre;
    int lapOffset = 0;
    /// Exchanges the labels of the faces, and with `basementWall` which one gets the top lap.
    int swapLabels = 0;
    int showSpacing = 1;
    /// Whose bar the end pieces take: 0 face 1, 1 face 2.
    int capBarFace = 0;
    int fixOverhangStart = 0;
    int fixOverhangEnd = 0;
    int orderLength2 = 8000;
    int startLength2 = 8000;
    /// Lays the lapped pieces from the other end.
    int reverseDir = 0;
    int fixCapStart = 0;
    int fixCapEnd = 0;
    int singleLayer = 0;
    int basementWall = 0;

    // The digits of the end code; a whole-wall code gives what its digits say.
    int GetStartDigit() const;
    int GetEndDigit() const;

    // End-code predicates.
    int StartCapFactor() const;
    int EndCapFactor() const;
    bool HasHairpinEnd() const;
    bool IsStartHoop() const;
    bool IsEndHoop() const;
    bool HasHoopEnd() const;
    bool IsHoopType() const;
    bool HasOpenEnds() const;
    /// 1, 2 or 3 for a digit 3, 4 or 5, else 0.
    int StartBendKind() const;
    int EndBendKind() const;
    bool HasEqualFaces() const;
    bool HasWrappedEnd() const { return GetStartDigit() == 2 || GetEndDigit() == 2; }

    // Setters and copies.
    void SetEndKind(int side, int kind);
    /// With `ends`, exchanges start and end; else the side to which both ends are bent.
    void Mirror(bool ends);
    void CopyEndDims(int side, const VyShopWallHorzType* source);
    void SwapFaces();
    void CopyLapsFrom(const VyShopWallHorzType& source);
    QString GetPlainName() const;
    /// `bar1`, or `bar2` when the faces differ.
    const UcBarSize& GetFace2Bar() const { return sameFaces != 0 ? bar1 : bar2; }
    /// The bar of the end pieces.
    const UcBarSize& GetCapBar() const { return capBarFace == 0 ? bar1 : GetFace2Bar(); }
    /// An edit record whose face-1 bar differs: its computed dimensions differ too.
    bool IsBlocked() const { return bar1.grade == kDiffers || bar1.diameter == kDiffers; }

    // The record "WallHBar".
    void WriteRecord(UcTypedBuffer& buffer) const;
    /// False, reading no further, for a newer version; the fields read so far stay.
    bool ReadRecord(TypedReader& reader);
    void AttachXData(UcEnt& ent) const;

    // Values of the building and the member list; they need a current building.
    void UpdateOffsets(int mode);
    void UpdateCounts();
    void UpdateLaps(int which);
    /// Answers the standard U-bar leg of `bar1`.
    int SetStdCapLegs();
    /// Null when not linked, or the member list lacks the wall or its floor.
    const MbWallRebar* GetMemberRebar() const;
    bool IsSingleLayer() const;
    /// Whether the member list says that the linked wall has no U-bar, and the building follows it.
    bool IsNoCapOfferedByDb() const;
    /// When it is offered, asks the user in the host whether to follow it; on Yes the ends become plain and
    /// 1 is answered.
    int OfferNoCapFromDb(UcCadLink& link);

    // The items of a tag's bar list.
    void AddUCapItem(UcRebarGroup& list, int side, int levels, bool face2) const;
    void AddLCapItem(UcRebarGroup& list, int side, bool face2) const;
    void MarkWrappedEndItems(UcRebarGroup& list) const;
    static void MergeBarItem(UcRebarGroup& list, const UcRebar& item);
};

/// One wall horizontal-bar drawing in progress: the record, the wall's faces, the maker into which it is
/// built, and the drawings picked for editing.
class VyShopWallHorz : public VyShopWallHorzType {
public:
    // Of `lengthClass`.
    static constexpr int kOnePiece = 0;
    static constexpr int kOneLap = 1;
    static constexpr int kSeveralLaps = 2;

    // Of the modes of `BuildDrawing`: 0 draws in one colour, 1 and 100 also write the record.
    static constexpr int kOneColor = 0;
    static constexpr int kWithRecord = 1;
    static constexpr int kWithRecordToo = 100;
    static constexpr int kBarsOnly = 2;
    // Of `RedrawSelected`.
    static constexpr int kEndEditing = 0;
    static constexpr int kRedraw = 1;

    UcCurve face1;
    UcCurve face2;
    int keepTagLayout = 1;
    int restoreTagLayout = 1;
    /// "태그그룹": the drawing carries its paths, record and tag group.
    int writeXData = 1;
    int lengthClass = kOnePiece;
    int tagOffsetOn = 0;
    /// Of several drawings laid on one plan line, as a parapet's bar types are: each row's tags stand one row
    /// further out than the row before, clear of them. Not stored.
    int tagRow = 0;
    QoEntMake maker;
    /// The tags of the drawings picked for editing, and their groups read back, in the same order.
    UcEntPtrArray selEnts;
    std::vector<TagRecord> selPaths;
    UcRebarGroup manualBars;
    /// The drawing's last entity before the first preview; what follows is the previous version.
    UcEntId tagHandle;
    UcEntList tagEnts;
    QString lastWallName;
    int tagFormat = 0;
    /// A last piece no longer than wall option 20 past the one before becomes part of the U-cap; a drawing
    /// that is drawn again from its record keeps its pieces.
    bool mergeCapStubs = true;

    VyShopWallHorz();

    /// A null name keeps the name, a floor of 0 the floor.
    void Reset(const QString* name, int newFloor);
    void Reset(const QString& name, int newFloor) { Reset(&name, newFloor); }

    // Several drawings edited together.
    void MergeForEdit(VyShopWallHorz& buffer, bool first) const;
    /// Answers 1 when the levels need no new count.
    int ApplyEdit(const VyShopWallHorz& buffer, bool all);

    bool ReadXData(const UcEnt& ent);
    bool SaveSettings(const QString& path, const QString& header) const;
    /// False, and the record as it was, for a missing file or another header.
    bool LoadSettings(const QString& path, const QString& header);

    // Values of the building, the member list and the faces.
    void UpdateForFloor();
    int LoadFromMemberDb(bool reset, int mode);
    int CheckFloorChange(int otherFloor, bool ignoreHeights) const;
    void SetFaces(const UcDblLine& faces, bool reverse);
    int GetWallThickness() const;
    void UpdateLayerGap();
    int SetFacesAndNormalize(const UcDblLine& faces, bool reverse);
    bool IsArcPolylineFace() const;
    bool HasPolylineFace() const;
    void UpdateLengthClass(int length);
    /// Face 1 less both end covers, down to 10.
    int GetClearLength() const;

    // End code and end pieces.
    void UpdateEndDims(int side, const VyShopWallHorzType* source = nullptr);
    int NormalizeEndCode();
    void ApplySingleLayer(bool force);

    // Laying out.
    void LayoutBars(const UcCurve& bars1, const UcCurve& bars2, int mode);
    void InitFaceBarItem(QoMultiRebar& set, const UcBarSize& bar, int length, int lap, int mode,
                         bool overhangs);

    // Drawing, reading back and drawing again.
    void BuildDrawing(int mode);
    /// Builds the next version into `maker`, keeping the tag layout of the last one; the caller sends it.
    bool Draw(UcCadLink& link, int mode, bool sendEnvironment);
    int ReloadTagEnts(UcCadLink& link);
    bool ReadFromTag(const UcEnt* tag, TagRecord* group);
    void LoadManualBars(const UcEntPtrArray& ents, bool fromTags);
    bool Regenerate(UcEntList& drawn, UcEntList& out);
    /// Takes the picked tags of wall horizontal-bar drawings; the rest of `picked` is dropped.
    bool SelectFromEnts(UcCadLink& link, UcEntList& picked);
    bool AddToSelection(UcEntList& list, const UcEnt& ent);
    /// `handles` gets the tag of each drawing that was drawn again, for the caller to erase with its group
    /// once the new drawing stands; a drawing that no longer reads is left as it is.
    void RedrawSelected(UcCadLink& link, int mode, UcArrayTemplate<UcEntId>* handles);
    void HideSelected(UcCadLink& link);

private:
    // The end rules, by code.
    void TakeOverhangsFrom(const VyShopWallHorzType& source);
    void SetBothWrappedDims(int side, const VyShopWallHorzType* source, const WallEndInputs& in);
    void SetOneWrappedDims(int side, const VyShopWallHorzType* source, const WallEndInputs& in);
    void SetHoopDims(const VyShopWallHorzType* source, const WallEndInputs& in);
    void SetOpenHoopDims(const VyShopWallHorzType* source, const WallEndInputs& in);
    void SetHookedHoopDims(const VyShopWallHorzType* source, const WallEndInputs& in);
    void SetEachEndDims(int side, const VyShopWallHorzType* source, const WallEndInputs& in);
    void SetEndPieceDims(bool atStart, const VyShopWallHorzType* source, const WallEndInputs& in);
};

bool IsWallHBarTag(const UcEnt* ent);
/// Draws the picked drawings again with their stored values, into `out`; the caller erases the old ones by
/// `handles`. False when none was picked.
bool RedrawWallHBars(UcCadLink& link, UcEntList& out, UcEntList& picked, UcArrayTemplate<UcEntId>* handles);

} // namespace kestrane
