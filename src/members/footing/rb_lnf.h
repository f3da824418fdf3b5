/// The rebar object of a strip footing: how the faces end and the chairs. It draws nothing itself; the mat's
/// sheet asks it.
#pragma once

#include "members/footing/footing_bar_specs.h"
#include "members/footing/qo_lnf.h"
#include "model/rb_object.h"

namespace kestrane {

class MatSite;
struct RbShopInfo;
struct UcRebar;

class RbLNF : public RbObjectOf<RbLNF, QoLNF>, public FootingBarSpecs {
public:
    static constexpr int kVersion = 1;

    RbLNF();

    const MbFootType* GetFootingType() const;

    // What the mat's sheet and the pages ask, as of an isolated footing, at the footing's middle point.

    int GetBottomCover(const MatSite* mat) const;
    int GetChairHeight(const MatSite* mat, QString* text, int givenHeight, bool roundDown) const;
    /// Hooks only for hooked ends, and no special end.
    void SetShopBarEnds(RbShopInfo& item) const;
    bool FillChairBarItem(UcRebar& item) const;
    /// On two lines a fifth of the width inside the faces, at the chair spacing along them; answers the
    /// number of points in `out`.
    int GetChairPositions(PointList& out) const;

    void Write(UcTypedBuffer& out, bool withMembers) const override;
    void Read(TypedReader& in) override;
    void CopyToEditBuffer(RbObject& buffer, bool first) const override;
    void ApplyEditBuffer(const RbObject& buffer) override;
    /// It does not follow its member to another floor.
    bool OnFloorChanged(int, int) override { return false; }
};

} // namespace kestrane
