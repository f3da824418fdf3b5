/// The rebar object of an isolated footing: what the schedule type does not say of its bars, how the faces
/// end, the chairs and the bending of the shear bars. It draws nothing itself; the mat's sheet asks it.
#pragma once

#include "members/footing/footing_bar_specs.h"
#include "members/footing/qo_iso.h"
#include "model/rb_object.h"

namespace kestrane {

class MatSite;
class UcBarList;
class UcCurveArray;
struct MbFootShearBars;
struct RbShopInfo;
struct UcRebar;

/// The directions of a footing's shear bars: along its first face and across it.
enum class ShearDirection : int { Along = 0, Across = 1 };

class RbISO : public RbObjectOf<RbISO, QoISO>, public FootingBarSpecs {
public:
    static constexpr int kVersion = 1;

    RbISO();

    RbShearSpec shear;

    /// The type of its footing; null without one.
    const MbFootType* GetFootingType() const;
    /// The type's shear bars; null without them.
    const MbFootShearBars* GetShearSchedule() const;

    // What the mat's sheet and the pages ask; `mat` is the site of the mat that holds the footing, or null.

    /// The pile cover when the type, or with the type silent the mat region at the centre, stands on piles.
    int GetBottomCover(const MatSite* mat) const;
    /// The room between the covers less the bars' layers, rounded down to 10 with `roundDown`; with a text
    /// also its formula, in which a given height other than 0 stands. 0 without a type.
    int GetChairHeight(const MatSite* mat, QString* text, int givenHeight, bool roundDown) const;
    /// The height of the second shear bar, rounded down to 10; 0 without a type.
    int GetShearHeight(const MatSite* mat) const;
    /// The ends of the face that the item draws, and the footing's name.
    void SetShopBarEnds(RbShopInfo& item) const;
    /// The chair bar of the tag, its height left to the caller; false without a footing.
    bool FillChairBarItem(UcRebar& item) const;
    /// The chairs in plan, on the grid in the footing's own axes; answers their number.
    int GetChairPositions(PointList& out) const;
    /// The closed rectangle of the shear zone, turned as the footing; empty without the shear bars.
    PointList GetShearZone() const;
    /// The plan lines of the shear bars round a column, of the arm `side` or of all four for -1, each line
    /// once; answers the number of lines in `out`.
    int GetShearBarLines(const UcPoint& centre, PointSpan column, int side, UcCurveArray& out) const;
    /// The cap and lower bars of one direction, merged into the list.
    void AddShearBars(const MatSite* mat, ShearDirection direction, int count, UcBarList& list) const;

    void Write(UcTypedBuffer& out, bool withMembers) const override;
    void Read(TypedReader& in) override;
    void CopyToEditBuffer(RbObject& buffer, bool first) const override;
    void ApplyEditBuffer(const RbObject& buffer) override;
    /// It does not follow its member to another floor.
    bool OnFloorChanged(int, int) override { return false; }
};

} // namespace kestrane
