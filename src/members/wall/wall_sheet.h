/// The wall rebar drawing sheet: the page's walls drawn into the host as a grid of A1 frames, one row for
/// each drawing kind chosen (horizontal bars, vertical bars, dowels) and one column for each drawing group,
/// the plan beneath copied into every frame, the bars as wall shop objects with their tags, and the
/// anchorage and lap table beside the first frame. Lengths are drawing millimetres.
#pragma once

#include "geometry/point_list.h"

#include "model/member_id.h"
#include "records/ent_id.h"
#include <QList>
#include <QStringList>

#include <unordered_map>
#include <vector>

namespace kestrane {

class Progress;
class QoWall;
class RbWall;
class ShopDrawPage;
class UcCadLink;
class UcEnt;
class UcEntList;

struct WallBarZone;
struct WallElevationSource;

/// The drawing kinds of a wall sheet, as its rows are ordered.
namespace wall_sheet_kind {
inline constexpr int kHorizontal = 0;
inline constexpr int kVertical = 1;
inline constexpr int kDowels = 2;
} // namespace wall_sheet_kind

/// A page's `slot` that draws every tier of a wall.
inline constexpr int kAllTiers = -1;
/// A page's `startNumber` that marks the tags of walls whose bars differ from the floor below.
inline constexpr int kMarkFloorChanges = 100;

/// The A1 frame of a wall sheet in paper millimetres.
inline constexpr double kWallFrameWidth = 841;
inline constexpr double kWallFrameHeight = 594;
/// Between two frames of a row or two rows, in frame widths.
inline constexpr double kWallFrameGap = 0.05;

/// What the walls of one page look each other up by: who picked which member, which wall holds a member,
/// and the crossing groups drawn so far by their middles.
class WallSheetIndex {
public:
    explicit WallSheetIndex(ShopDrawPage& page);

    /// A member of the wall is among the picked walls of another wall of the page.
    bool IsPickedByOther(const RbWall& wall) const;
    /// The page's wall that holds the member; null when none does.
    RbWall* FindHolder(const MemberId& id) const;
    /// A live mark of the page lies within `tolerance` of the point.
    bool IsMarkTaken(const UcPoint& p, double tolerance) const;
    /// Adds a live mark to the page.
    void AddMark(const UcPoint& p);

private:
    struct CellHash {
        std::size_t operator()(const std::pair<long long, long long>& c) const noexcept;
    };
    using Cell = std::pair<long long, long long>;
    Cell CellOf(const UcPoint& p) const;

    ShopDrawPage& page_;
    std::unordered_multimap<MemberId, const RbWall*> pickers_;
    std::unordered_map<MemberId, RbWall*> holders_;
    /// Indices of the page's taken points, by the cell of their grid.
    std::unordered_multimap<Cell, int, CellHash> marks_;
};

/// Zones of one face that follow each other along the wall.
using WallZoneChain = std::vector<const WallBarZone*>;

/// The face-1 chain of zones and its face-0 twin, of equal length.
struct WallZoneChains {
    WallZoneChain a;
    WallZoneChain b;
};

class WallBarZoneList;

/// From `zone` on: each next zone of the same face, category, bottom and height starts where the last
/// ends, or failing that an end-bar zone starts or ends there.
WallZoneChain CollectZoneChain(const WallBarZoneList& zones, const WallBarZone* zone);
/// The bars of the chain's zones placed by count (a kind that is a multiple of ten).
int SumCountedBars(std::span<const WallBarZone* const> chain);

/// The bar marks of a whole chain drawn as one run, drawn once and kept for every run end that asks.
struct WallRunMarks {
    bool drawn = false;
    /// The middles of the marks' first two points, in drawing order.
    PointList middles;
};

/// What every frame of a sheet shares: the plan beneath in drawing coordinates, the member editor's base
/// point that member coordinates are measured from, the strongest concrete and the index of the walls.
struct WallSheetCells {
    const UcEntList* background = nullptr;
    UcPoint basePoint;
    int maxFck = 0;
    WallSheetIndex* index = nullptr;
    /// Stepped once for each wall drawn; none shows nothing.
    Progress* progress = nullptr;
};

/// 0 when nothing was drawn: no wall inside the clip region, the placement given up, or a title sheet that
/// could not be drawn (the template missing is told before the placement); also when the user stopped its
/// progress, which keeps the frames drawn before. Members are measured from `basePoint` in the
/// drawing.
bool DrawWallSheet(UcCadLink& link, ShopDrawPage& page, const UcPoint& basePoint = {});
/// The walls kept for the sheet, in order; `groups` their drawing groups ascending, `maxFck` raised to the
/// largest strength. False when no wall is kept.
bool CollectSheetWalls(ShopDrawPage& page, std::vector<int>& groups, int& maxFck);
/// The plan under the walls, read from the drawing without members, temporary marks or count-bar dots;
/// false without one, the drawing left as it was.
bool PrepareSheetArea(UcCadLink& link, ShopDrawPage& page, const UcPoint& basePoint, UcEntList& background);
enum class SheetCellOutcome {
    Drawn,
    /// The user stopped the progress.
    Stopped,
    /// Its title sheet could not be drawn.
    NoTitleSheet,
};

/// One frame of the sheet at `at`: the group's walls of the kind, their saved tag places applied. Unless it
/// was drawn, nothing of the frame is left in the drawing.
SheetCellOutcome DrawSheetCell(UcCadLink& link, ShopDrawPage& page, int kind, int group, const UcPoint& at,
                               const WallSheetCells& cells);
/// The width-fixing and support bar tables of the group's walls, below the frame at `at`.
void AddGroupBarTables(ShopDrawPage& page, int group, const UcPoint& at);
/// The crossing tags of a vertical-bar frame: a crossing tagged in an earlier frame is drawn grey and not
/// counted again; a crossing that encloses another or a count-bar region goes with the temporary marks.
void DedupCrossingTags(ShopDrawPage& page, PointSpan earlierMarks);
/// The page's six tag switches for the wall: the defaults, then the wall's first saved place of the
/// page's list and key, so that a wall without saved places is not drawn with another wall's.
void LoadWallTagOptions(ShopDrawPage& page, const RbWall& wall);

/// The wall drawing menu of a page: its texts and their ids, a negative id shown disabled; the first item
/// is the title.
struct WallDrawingMenu {
    QStringList items;
    QList<int> ids;
};
WallDrawingMenu GetWallDrawingMenu(const ShopDrawPage& page);
/// Sets the page's drawing kinds for the id chosen; false for the title or a disabled item.
bool ApplyWallDrawingChoice(ShopDrawPage& page, int chosen);

// The "TZ" marks of a preview: a zone's bottom and height on the first circle of its shop object.
void WriteZoneMark(UcEntList& ents, int first, const WallBarZone& zone);

/// The elevation of the wall whose shop drawing the source holds, placed by the user; false when the
/// drawing does not read or the placing was given up.
bool ShowWallElevation(UcCadLink& link, const WallElevationSource& source);

/// The key byte of the page's pour area: the low byte of its index, 255 without one.
int GetWallTagKey(const ShopDrawPage& page);

} // namespace kestrane
