/// The rebar object of a pit: how every part of it is reinforced, the opening bars of the mat round it, the
/// ends of its footing slab's bars, its wall bars, chairs, wall shear bars and fixing bars. The pit type of
/// the schedule gives the diameters and spacings; the pit's sheet draws its bars.
#pragma once

#include "cadlink/ent_make.h"
#include "members/footing/footing_records.h"
#include "members/footing/pit_records.h"
#include "members/footing/qo_pit.h"
#include "model/rb_object.h"

namespace kestrane {

class MatSite;
class UcCadLink;
struct Extents;
struct MbFootType;
struct MbPitType;
struct UcRebar;

/// How `RbPIT::DrawPitSheet` places the sheet.
enum class PitSheetMode : int { AtPoint = 0, PlaceOnly = 1, PlaceAndDraw = 2 };
enum class PitWallFace : int { Inner = 0, Outer = 1 };

/// A panel of the pit's sheet in the drawing, and where the plan stands in it.
struct PitPanelLayout {
    double width = 0;
    double height = 0;
    double offsetX = 0;
    double offsetY = 0;
};

class RbPIT : public RbObjectOf<RbPIT, QoPIT> {
public:
    static constexpr int kVersion = 1;

    RbPIT();

    ReinforcingBarSet bottomOpeningBars;
    ReinforcingBarSet topOpeningBars;
    RbBarEndSpec footingBottomEnd;
    RbBarEndSpec footingTopEnd;
    RbPitHorzSpec innerHorizontal;
    RbPitHorzSpec outerHorizontal;
    RbPitVertSpec innerVertical;
    RbPitVertSpec outerVertical;
    RbChairSpec chair;
    RbPitShearSpec wallShear;
    RbPitWidthBarSpec wallWidthBars;
    RbPitAnchorBarSpec anchorBars;
    RbPitVertFixSpec wallVerticalFix;
    /// The mat whose dialog the pit is edited in; not owned, not stored.
    const MatSite* matLink = nullptr;
    /// The pit's sheet draws into it.
    QoEntMake maker;

    /// The defaults of every record.
    void ResetSettings();
    /// The pit type of the first pit's mark; null without a pit or a type.
    const MbPitType* GetPitType() const;

    // The lengths that the pages show and the sheet draws, rounded down to 10, each with its formula when
    // asked; 0 without a pit.

    /// The type of the mat's rebar area at the pit: through the linked mat, else the one mat of the
    /// foundation floor that the pit crosses.
    const MbFootType* GetMatTopBarType() const;
    /// 0 also without a pit type.
    int GetChairHeight(QString* text) const;
    /// Of the vertical wall bars, from the mat's top to the pit's underside; 19 stands for the mat's top
    /// bars without an area.
    int GetWallBarHeight(QString* text) const;
    /// Across the wall, between its covers.
    int GetShearBarLength(QString* text) const;
    int GetWidthBarLength(QString* text) const;
    /// The grid of the wall shear bars over the unrolled wall and the depth less the deduction.
    int GetShearBarCount(int heightDeduction) const;
    /// The chair grid over the pit's inner outline in the axes of its base edge, only the points on its
    /// floor; answers their number.
    int GetChairPositions(PointList& out) const;
    /// The chair bar of the pit's tag, with its computed height; false without a pit.
    bool FillChairBarItem(UcRebar& bar, QString* text) const;

    // The pit's sheet: nine panels on a sheet of A1's proportions, drawn into `maker` and sent to the host.

    /// The sheet of the first pit where the user drags it; false when it was not drawn.
    bool DrawSheetByDragging(UcCadLink& link);
    /// With a pit whose Fck is not 0, the first pit takes that Fck. `point` is the sheet's upper left corner,
    /// or where the user placed it, and moves on by the sheet's width once it is drawn.
    bool DrawPitSheet(UcCadLink& link, const QoPIT* pit, UcPoint& point, PitSheetMode mode);
    /// The scale at which the dimensioned plan fits a panel, never below 50, with the panel's size in the
    /// drawing and the offset that centres the plan in it.
    double ChoosePitDrawingScale(PitPanelLayout& layout);

    // The panels, each at its plan point: where the pit's label point lands, its base edge along +x.
    /// With `extents`, those of the maker's entities with room for the dimensions.
    void DrawPlanOutline(const UcPoint& at, Extents* extents);
    void DrawSection(const UcPoint& at);
    /// Direction 0 along the base edge, 1 across it; the top or the bottom layer.
    void DrawFootingBars(const UcPoint& at, int direction, BarFace layer);
    void DrawWallHorizontalBars(const UcPoint& at, PitWallFace face);
    void DrawWallHorizontalBar(UcPoint start, UcPoint end, PitWallFace face);
    void DrawWallVerticalBars(const UcPoint& at, PitWallFace face);
    void DrawChairBars(const UcPoint& at);
    void DrawFixingBarTags(const UcPoint& at);
    void AddPanelTitle(const UcPoint& at, const PitPanelLayout& layout, const QString& title);
    void AddCrossMark(const UcPoint& at, int color);

    void Write(UcTypedBuffer& out, bool withMembers) const override;
    void Read(TypedReader& in) override;
    void CopyToEditBuffer(RbObject& buffer, bool first) const override;
    void ApplyEditBuffer(const RbObject& buffer) override;
    /// It does not follow its member to another floor.
    bool OnFloorChanged(int, int) override { return false; }

private:
    /// The content of a panel by its index, row by row.
    void DrawPanel(int index, const UcPoint& at);
};

} // namespace kestrane
