/// Prefabricated walls: the wall shop drawings already in the drawing (vertical-bar groups and the
/// crossing-bar groups around them) read back into wall pieces with the positions of their bars, the pieces
/// cut into numbered modules whose ends lie on bars, and the plan and one fabrication sheet per module
/// drawn from them. Nothing of it is stored: it is read again from the drawing each time. Millimetres.
#pragma once

#include "cadlink/ent_make.h"
#include "geometry/box_index.h"
#include "geometry/dbl_line.h"
#include "geometry/dynamic_box_index.h"
#include "records/ent_id.h"
#include "shop/area/marker_lines.h"
#include "shop/area/shop_rect.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace kestrane {

class UcCadLink;
class VyShopWallHorz;
class VyShopWallVert;
class VyShopWCross;
struct MbWallRebar;
struct MbWallType;
struct WallElevationSource;

/// The longest module face unless the user chooses another.
inline constexpr int kDefaultMaxModuleLength = 2500;
/// The range that a typed maximum module length must lie in.
inline constexpr int kMinModuleLength = 500;
inline constexpr int kMaxModuleLength = 5000;

/// The kind of a wall piece: the tag group code of the drawing it was read from.
enum class WallPieceKind : int { None = 0, Vertical = 300, Horizontal = 400, Crossing = 500 };

/// The rows of a piece's bar positions.
enum class PieceRow : int { Face1 = 0, Face2 = 1, StartEnd = 2, FarEnd = 3 };
inline constexpr int kPieceRowCount = 4;

/// One wall of the drawing, with its bars. The pointers are the read command's or dialog's: a group of the
/// prefabricated wall, and the member list's type and entry, found again by mark and floor after a settings
/// change, never kept across one.
struct VyWallPiece {
    UcDblLine outline;
    TagRecord* group = nullptr;
    const MbWallType* memberType = nullptr;
    /// Set only when the piece comes from the wall engine's rebar drawing.
    const WallElevationSource* source = nullptr;
    const MbWallRebar* wallBars = nullptr;
    /// Whole millimetres along each row's curve from its start.
    std::array<UcArrayTemplate<int>, kPieceRowCount> barPositions;
    WallPieceKind kind = WallPieceKind::None;
    int faceCover1 = 0;
    int faceCover2 = 0;
    /// Taken by the floor above below the top of the wall.
    int topZone = 0;
    /// Of the last horizontal bar below the top zone, and of the first above the bottom.
    int topCover = 0;
    int bottomCover = 0;
    /// Horizontal bars merged into this piece by a parapet's elevation.
    int mergedCount = 0;

    bool IsCrossing() const { return kind == WallPieceKind::Crossing; }
    int GetFaceCover(int face) const { return face == 0 ? faceCover1 : faceCover2; }

    /// Rows 0 and 1 the faces, 2 the line across the start, 3 across the far end; an offset moves rows 0
    /// and 3 to the left of their direction and rows 1 and 2 to the right.
    UcCurve GetRowCurve(int row, double offset = 0) const;
    UcArrayTemplate<double> GetRowPositions(int row) const;
    PointList GetRowBarPoints(int row, double offset = 0) const;
    /// The first row whose curve passes through `p`; -1 when none.
    int FindRowOfPoint(const UcPoint& p, double tolerance) const;
    /// The row's bar points abreast of `curve`, in row order.
    PointList GetFacePointsOn(const UcCurve& curve, int row) const;
    /// Their plane distances from the start of `curve`.
    UcArrayTemplate<double> GetBarOffsets(const UcCurve& curve, int row) const;
    /// The row curve cut to run from `a` to `b`.
    UcCurve GetFacePart(int row, const UcPoint& a, const UcPoint& b) const;
};

/// One prefabricated module: its piece of the wall's two faces.
/// A crossing piece that stands on a wall, its bars read, with the row of them at the wall's first face.
struct FaceCrossing {
    VyWallPiece* piece = nullptr;
    std::unique_ptr<VyShopWCross> bars;
    /// -1 where no row of its bars stands at the face.
    int row = -1;
    /// The first length of its bar, as its row stands on the wall.
    int barLength = 0;
};

struct VyPrefabModule {
    UcDblLine faces;
    VyWallPiece* piece = nullptr;
    /// +1 labelled beside the second face, -1 beside the first.
    int side = 1;
    /// The drawn label's centre, with its radius in z; zero until drawn.
    UcPoint labelCircle;
    /// From 1; 0 not numbered, drawn as "-".
    int number = 0;
};

using WallPieceList = std::vector<std::unique_ptr<VyWallPiece>>;
using PrefabModuleList = std::vector<std::unique_ptr<VyPrefabModule>>;

/// The progress window that a long read or drawing steps, from the window side; false from `Step` once the
/// user cancelled.
class PrefabProgress {
public:
    virtual ~PrefabProgress() = default;
    virtual void Begin(int range) = 0;
    virtual bool Step(int steps) = 0;
    virtual void End() = 0;
};

/// A module's number label: the label alone, with its marker, or highlighted with its marker.
enum class ModuleLabelMode : int { Plain = 0, Marked = 1, Highlighted = 2 };

class VyPrefabWall {
public:
    VyPrefabWall();
    ~VyPrefabWall();
    VyPrefabWall(const VyPrefabWall&) = delete;
    VyPrefabWall& operator=(const VyPrefabWall&) = delete;

    /// Vertical-bar pieces first, then crossing pieces.
    WallPieceList pieces;
    /// In list order, which is not number order.
    PrefabModuleList modules;
    /// Vertical-bar groups refused because their member list entry is not uniform.
    int rejectedCount = 0;
    int maxModuleLength = kDefaultMaxModuleLength;
    /// 0 until the first linked vertical-bar group is read.
    int floor = 0;
    int storeyHeight = 0;
    int fck = 0;
    int scale = 100;
    /// [0] the vertical-bar groups read, [1] the crossing groups; each owns its entities, and its `tag` is
    /// the marker that the readers load from.
    std::array<VyShopLineDataArray, 2> lineGroups;
    /// Stepped while the wall is read, divided and drawn; none shows no progress and never cancels.
    PrefabProgress* progress = nullptr;

    // Reading.
    /// The command's start: the selection of tag groups in the drawing, read and divided; false when no
    /// module was made.
    bool SelectAndBuild(UcCadLink& link);
    /// The vertical-bar and crossing groups of `selection` become pieces; false without a vertical-bar
    /// piece. With `withProgress` the progress is open while it reads, and a cancel fails the read; the
    /// progress stays open for `BuildModules` when the read succeeds.
    bool ReadTagGroups(UcCadLink& link, UcEntList& selection, bool withProgress);
    bool AddVerticalBarPiece(VyShopWallVert& reader, TagRecord* group);
    /// A piece read from a drawn group of `kind` whose schedule wall is `findType`'s answer on `pieceFloor`
    /// when the drawing is `linked`; null, and nothing kept, when the wall's floor is the foundation, the
    /// type or its floor's entry is missing, the floor is not this wall's, or the entry's bars are not
    /// uniform.
    std::unique_ptr<VyWallPiece> MakeReadPiece(bool linked, int pieceFloor,
                                               const std::function<const MbWallType*()>& findType,
                                               TagRecord* group, WallPieceKind kind, const UcCurve& face1,
                                               const UcCurve& face2);
    bool AddCrossingBarPiece(const UcEntList& groupEnts);
    void SetPieceHeights(VyWallPiece& piece) const;
    /// The tag of every group: `which` -1 both lists, 0 the vertical-bar groups, 1 the crossing groups.
    UcArrayTemplate<UcEntId> CollectMarkerHandles(int which) const;
    void ClearPieces();
    bool DeleteModule(const VyPrefabModule* module);
    /// Message 302 with the count in the CAD, when groups were refused.
    void ShowRejectedCount(UcCadLink& link) const;

    // The readers of a piece's drawing; false when the piece has no group or it does not read.
    bool ReadVerticalBars(const VyWallPiece* piece, VyShopWallVert& reader) const;
    bool ReadHorizontalBars(const VyWallPiece* piece, VyShopWallHorz& reader) const;
    bool ReadCrossingBars(const VyWallPiece* piece, VyShopWCross& reader) const;
    /// Appends the crossing pieces whose middle lies inside or on the closed outline, in list order;
    /// returns the count of `out`.
    int CollectCrossingPieces(PointSpan outline, std::vector<VyWallPiece*>& out) const;
    /// The crossing pieces within `wall` whose bars read, in list order, each with its row at the first face.
    std::vector<FaceCrossing> ReadFaceCrossings(const UcDblLine& wall) const;
    /// The crossing's row as lines standing on the face of `wall`, whose start lies at `foot`.
    static void AddCrossingRowLines(QoEntMake& maker, const FaceCrossing& crossing, const UcDblLine& wall,
                                    const UcPoint& foot);

    // Queries.
    VyPrefabModule* FindModuleAt(const UcPoint& p, double tolerance) const;
    VyWallPiece* FindPieceAt(bool crossing, const UcPoint& p, double tolerance) const;
    bool GetPiecesExtents(UcPoint& min, UcPoint& max) const;
    VyPrefabModule* FindModuleByLabel(const UcPoint& p, double tolerance) const;
    int GetMaxModuleNumber() const;
    int IndexOfModule(const VyPrefabModule* module) const;

    // Division into modules.
    bool BuildModules();
    void DivideShortWall(VyWallPiece* piece, std::vector<VyWallPiece*>& deferred);
    void DivideLongWall(VyWallPiece* piece);
    void DivideIntoModules(VyWallPiece* piece, const UcDblLine& part);
    static bool SplitAtJunction(const UcDblLine& rest, UcDblLine zone, UcDblLine& before, UcDblLine& after);
    bool EndsAtWall(const VyPrefabModule& module, const VyWallPiece& piece) const;
    VyPrefabModule* AddModule(VyWallPiece* piece, const UcDblLine& faces);
    void GetJointPoints(const VyWallPiece& piece, std::array<PointList, 2>& out) const;

    // Editing; each answers true when the module list changed.
    bool ResizeModule(int index, int steps, bool atStart);
    bool ShiftModule(int index, int steps);
    /// `end` -1 the free stretch at the piece's start, any other its far end.
    bool AddModuleAtEnd(int index, int end);
    bool SetModuleSide(int index, int side);
    /// 0 clears every number, -1 numbers in list order, any other numbers the rest after it.
    void NumberModules(int mode);
    void SortModulesByNumber();

    // Drawing.
    void DrawModuleLabel(QoEntMake& maker, const UcPoint& a, const UcPoint& b, VyPrefabModule& module,
                         ModuleLabelMode mode) const;
    void DrawModuleNumber(QoEntMake& maker, const UcPoint& base, VyPrefabModule& module, bool selected) const;
    void DrawPlanModules(QoEntMake& maker, const UcPoint& base, const std::vector<int>* selected) const;
    void DrawPlan(QoEntMake& maker, const UcPoint& base, bool withModules) const;
    /// The user drags the plan into place; false when cancelled.
    bool PlacePlan(UcCadLink& link);
    /// The sheets from a point the user gives; false when cancelled.
    bool DrawModules(UcCadLink& link);
    void DrawAllModules(UcCadLink& link, QoEntMake& maker, UcPoint& base);
    /// One sheet; `base` moves right for the next. False when the module has no sheet.
    bool DrawModuleSheet(UcCadLink& link, QoEntMake& maker, VyPrefabModule& module, UcPoint& base);
    bool SetupHorizontalBars(const VyWallPiece& piece, VyShopWallHorz& bars, int value) const;

private:
    void AddGroupMarker(int list, const UcEnt& marker, TagRecord& group);
    void PlaceModuleLabels();
    bool IsInsideModule(const UcPoint& p, const VyPrefabModule* except = nullptr) const;
    const DynamicBoxIndex& GetPieceIndex() const;
    void InvalidatePieceIndex() const;
    /// While the modules are built, they are found by their boxes; ids follow list order.
    void StartModuleIndex();
    void StopModuleIndex();
    std::vector<VyPrefabModule*> FindModulesNear(const Extents& box, double tolerance) const;

    /// The markers of `lineGroups`, owned here.
    std::array<UcEntPtrArray, 2> markers_;
    /// The divided outlines and boxes of the pieces, built when first asked for after they change.
    mutable std::vector<PointList> pieceOutlines_;
    mutable std::unique_ptr<DynamicBoxIndex> pieceIndex_;
    bool indexingModules_ = false;
    DynamicBoxIndex moduleIndex_;
    std::vector<VyPrefabModule*> moduleById_;
};

/// The module list's faces pulled in by the piece's covers, as the plan draws them.
UcDblLine GetModuleDrawnFaces(const VyPrefabModule& module);

/// A module's face that carries its label: the second face on side +1, else the first.
const UcCurve& GetLabelledFace(const VyPrefabModule& module);

/// The levels of a wall's horizontal bars on one face between the covers: by the entry's count when it
/// gives one, else by its spacing of that face.
int CountHorizontalLevels(const MbWallRebar& entry, bool firstFace, int clearHeight);

/// Whether an entry lays one uniform arrangement that modules can be cut from.
bool IsUniformWallRebar(const MbWallRebar& entry);

} // namespace kestrane
