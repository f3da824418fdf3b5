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
struct MbFootType;
struct MbPitType;
struct UcRebar;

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
    /// The chair grid over the pit's inner outline, only the points on its floor; answers their number.
    int GetChairPositions(PointList& out) const;
    /// The chair bar of the pit's tag, with its computed height; false without a pit.
    bool FillChairBarItem(UcRebar& bar, QString* text) const;

    void Write(UcTypedBuffer& out, bool withMembers) const override;
    void Read(TypedReader& in) override;
    void CopyToEditBuffer(RbObject& buffer, bool first) const override;
    void ApplyEditBuffer(const RbObject& buffer) override;
    /// It does not follow its member to another floor.
    bool OnFloorChanged(int, int) override { return false; }
};

} // namespace kestrane
