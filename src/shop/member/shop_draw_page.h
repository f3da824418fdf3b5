/// The working record of one run of a member rebar drawing: the options stored per building and member
/// kind, the state of the run, the entity maker the page is drawn into, and what the member drawings
/// share: bar numbers, tags, the title sheet, clipping at a pour area and gathering the finished page.
/// Lengths are drawing millimetres unless called paper; text sizes in paper units are multiplied by
/// the scale.
#pragma once

#include "cadlink/ent_make.h"
#include "cadlink/read_options.h"
#include "geometry/curve.h"
#include "records/ent_id.h"
#include "records/link_modes.h"
#include "settings/drawing/sheets.h"

#include <array>

namespace kestrane {

class ArchiveReader;
class ArchiveWriter;
class RbObject;
class UcCadLink;
class UcRebar;
struct PourArea;

/// A value of `basePoint` that fixes nothing.
inline constexpr int kBasePointUnset = -999;

/// The options of a member drawing that the option pages keep in the building's cfg folder.
struct RebarDrawOptions {
    int startNumber = 1;
    int numberTextSize = 3; ///< Paper.
    int numberColor = 1;
    QString textStyle;
    QString title;
    int scale = 100;
    int mergeSameMembers = 1;
    int useFrame = 1;
    int splitByAngle = 0;
    int openingPage = 1;
    int minScale = 50;
    int maxExpandRatio = 0; ///< Percent; 0 is off.
    double spotBarLength = 25.0;
    int spareOption = 0;
    int hbarOption = 0;
    int tagMemberName = 1;
    int tagMark = 0;
    int tagShape = 1;
    int shortTag = 1;
    int fitOption = 0;
    int lineWidthStep = 0;
    int pageOption = 1;
    int spliceOption = 0;
    int adjustOption = 0;
    int tagTextSize = 0;
    std::array<int, 4> basePoint{kBasePointUnset, kBasePointUnset, kBasePointUnset, kBasePointUnset};
    int keyPlanOffset = 0;

    void Write(ArchiveWriter& out) const;
    /// Reads the fields that `version` holds; a newer version is read as the newest known.
    void Read(ArchiveReader& in, int version);

    bool operator==(const RebarDrawOptions&) const = default;
};

/// The settings file names of the member kinds' option pages.
inline constexpr QStringView kShopColumnSettings = u"ShopColumn2";
inline constexpr QStringView kShopGirderSettings = u"ShopGirder";
inline constexpr QStringView kShopWallSettings = u"ShopWall";
inline constexpr QStringView kShopBalconySettings = u"ShopBalcony";

/// The drawing kinds of `drawingKinds`, a set of bits, or a plan or elevation of walls and balconies.
namespace drawing_kind {
inline constexpr int kHorizontalBars = 1;
inline constexpr int kColumnOrVerticalBars = 2;
inline constexpr int kTopDowels = 4;
inline constexpr int kPlan = 100;
inline constexpr int kElevation = 200;
} // namespace drawing_kind

/// What `TrimAtBoundary` did.
namespace boundary_trim {
inline constexpr int kNoCrossing = 0;
inline constexpr int kKeptWhole = 11;
} // namespace boundary_trim

/// The choices of `lineWidthStep` for the member-list drawings beside the sheets.
inline constexpr int kNoMemberDrawings = 0;
/// Drawn on the sheet in place of the girders' sections.
inline constexpr int kMemberDrawingsInPlace = 1;
inline constexpr int kMemberDrawingsApart = 3;

/// The bar-number circles' radius in text heights, as every member drawing draws them.
inline constexpr double kBarNumberCircleFactor = 1.25;
/// `GroupDrawing` refuses a page of this many entities or more.
inline constexpr int kGroupEntityLimit = 10000;

class ShopDrawPage : public RebarDrawOptions {
public:
    ShopDrawPage();

    // The run, not stored.
    int drawingKinds = 0;
    int floorNo = 0;
    int pourAreaIndex = -1;
    int drawingSubKind = 0;
    /// Wall drawings: the tier drawn, -1 every tier.
    int slot = 0;
    /// 0 draws every rebar object; n those of drawing group n - 1.
    int drawingGroup = 0;
    /// Not owned. Null, or an outline that is not closed, limits nothing.
    const PourArea* pourArea = nullptr;
    UcPoint origin;
    UcPoint extentsMin;
    UcPoint extentsMax;
    UcPoint shift;
    QoEntMake maker;
    /// Not owned, in drawing order.
    UcArrayTemplate<RbObject*> rebarObjects;
    /// Member drawing items that got a bar number on this page; not owned.
    UcArrayTemplate<const void*> numberedItems;
    /// z = 0 marks a live point, `kSpentPoint` a spent one.
    UcArrayTemplate<UcPoint> takenPoints;
    QStringList cadTextStyles;
    SheetGrid sheet;
    double frameFactor = 1.0;
    /// By which the member drawing scaled the A1 sheet to fit.
    double fitFactor = 0.0;
    UcEntId frameHandle;
    UcEntId extraHandle1;
    UcEntId extraHandle2;
    UcEntId pageGroupHandle;
    UcEntId cornerHandle1;
    UcEntId cornerHandle2;
    int pageCount = 0;
    /// The rebar objects drawn on the current sheet whose member drawings are still to come; not owned.
    UcArrayTemplate<RbObject*> pendingObjects;
    /// The last entity before the current sheet.
    UcEntId sheetMarker;
    EntIdList entityHandles;
    QString settingsPath;

    static constexpr double kSpentPoint = 100;

    // Storage.
    /// False when the file is missing or foreign; the options then keep their values.
    bool Load();
    bool Save() const;

    // Options and texts.
    /// "building floor kind" of the current building and its current floor.
    void SetDefaultTitle(int memberKind);
    /// Falls back to the environment's first text style when the drawing lacks `textStyle`.
    void SyncTextStyles(UcCadLink& link);
    void InitTagTextSize();
    void SetTagDefaults();
    /// The drawing-group number of each rebar object, duplicates kept.
    UcArrayTemplate<int> GetGroupNumbers() const;
    /// Kind 0 asks for any of the bar drawings 1, 2 and 4.
    bool IsDrawingSelected(int kind) const;

    // Geometry.
    double GetTextHeight();
    void AddExtents(const UcPoint& a, const UcPoint& b, bool first);
    SheetGrid GetFrameGeometry(bool scaled) const;
    double GetGrowFactor(double extra) const;
    double GetPageGap() const;
    /// -1 keeps the page's scale. Taken points stay listed, spent.
    void Reset(int newScale = -1);
    bool IsPointTaken(const UcPoint& p, double tolerance) const;

    // Pour-area clipping: 0 outside, 1 inside or meeting the outline, 2 on it or inside; see each.
    bool IsLimited() const;
    /// 0 outside, 1 inside, 2 on the outline; 2 when unlimited.
    int LocatePoint(const UcPoint& p, double tolerance) const;
    /// Bulges in z. 1 when it meets the outline, 2 when wholly inside or on it, else 0; 2 when unlimited.
    int LocatePolyline(PointSpan points, double tolerance, double step) const;
    bool IsAnyCurveInside(std::span<const UcCurve> curves, double tolerance, double step) const;
    void RemovePointsOutside(UcArrayTemplate<UcPoint>& points) const;
    /// The code of the first pour-area edge that the polyline meets, and its ends; 0 for none.
    int FindBoundaryCrossing(PointSpan points, BulgeSpan bulges, UcPoint& a, UcPoint& b) const;
    /// Keeps the part of the polyline on the side of the first edge crossed that lies inside; across a joint
    /// into an area poured later (a positive edge code) it runs `extension` further. Answers f + 10 e of the
    /// probes' locations, or a `boundary_trim`.
    int TrimAtBoundary(PointList& points, BulgeList& bulges, int extension, double step) const;
    int TrimCurveAtBoundary(UcCurve& curve, int extension, double step) const;

    // Drawing into the maker.
    /// A count above 1 moves `at` to where the count text stands.
    void AddBarNumber(UcPoint& at, int number, double circleFactor, int count);
    /// Beside the bar's line, drawn `width` wide: side 1 above it and -1 below as it reads from left to
    /// right, `row` rows further out.
    void AddRebarTag(const UcRebar& bar, const UcCurve& line, double width, int side, int row);
    /// Member name and mark shown.
    void AddLegendTag(const UcRebar& bar, const UcPoint& at, double angle);
    /// A column of tags downward from `at`, which ends one step below the last.
    void AddBarLegend(std::span<const UcRebar> bars, UcPoint& at);

    // The drawing.
    /// Draws the title sheet with its anchorage and lap table at `at`, or where the user drags it with
    /// `pick`. A sheet option of -1 is the environment's title sheet, an Fck of 0 the building's, an empty
    /// caption the title. False, and the page unchanged, when no sheet was drawn.
    bool AddLapTable(UcCadLink& link, const UcPoint& at, int sheetOption, int kind, int fck, double drawScale,
                     const QString& caption, int anchor, bool pick);
    /// An A1 sheet of the page whose top left corner is `topLeft`: the title sheet of the page's title with
    /// the kind's anchorage and lap table, and the frame, `factor` times A1 size, numbered by `pageMode` as
    /// `PlaceFrame` numbers it. False, and nothing framed, when the title sheet could not be drawn.
    bool DrawA1Sheet(UcCadLink& link, const UcPoint& topLeft, int kind, int fck, double factor, int pageMode);
    void EraseFrame(UcCadLink& link);
    void TransformEntities(UcCadLink& link, const UcPoint& base, TransformOperation operation);
    void EraseEntities(UcCadLink& link);
    /// The page's entities in the drawing, as one list; on failure `out` is untouched. The layers have line
    /// feeds between them.
    bool GroupDrawing(UcCadLink& link, UcEntList& out, const QString& exceptLayers);
    /// Places the title sheet drawn last and groups it; a sheet is placed once. A factor of 0 is the fit
    /// factor times the frame factor. A page mode of 0 numbers nothing, 100 starts the numbering again.
    /// False, touching nothing, when no title sheet is waiting to be placed.
    bool PlaceFrame(UcCadLink& link, const UcPoint& move, const UcPoint& scaleBase, double factor,
                    bool withExtras, int pageMode);

    /// Erases the bar numbers that the user picks.
    static void EraseBarNumbers(UcCadLink& link);
    /// Erases every bar number of the drawing.
    static void DeleteShopNumbers(UcCadLink& link);

    /// The last entity before the title sheet.
    UcEntId frameMarker;

private:
    /// A title sheet was drawn after `frameMarker` and not placed yet: only then does the group of what
    /// follows the marker hold the sheet alone.
    bool sheetToPlace_ = false;

    /// The pour area's outline, or the extents widened by an eighth.
    PointList GetPageBoundary() const;
    /// `AddLapTable` with the scale its title block reads; 0 reads the scale it is inserted at.
    bool DrawTitleWithLapTable(UcCadLink& link, const UcPoint& at, int sheetOption, int kind, int fck,
                               double drawScale, int shownScale, const QString& caption, int anchor,
                               bool pick);
};

/// The extended-data key of a bar number's circle, which holds the number.
inline constexpr QStringView kShopNumberKey = u"SHOP_NUM";

/// The middle of the first cell of a sheet laid out as `grid` whose top left corner is `topLeft`.
UcPoint GetFirstCellCentre(const SheetGrid& grid, const UcPoint& topLeft);

/// Of what a page grouped from the drawing: a member or a temporary mark of the manager, which is no part of
/// the plan that a sheet copies.
bool IsMemberOrTemporaryMark(const UcEntList& read, const UcEnt& ent);
/// Takes those out of `read`.
void DropMembersAndTemporaryMarks(UcEntList& read);

} // namespace kestrane
