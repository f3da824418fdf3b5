/// The rebar object of an opening: the bars round it on the bottom and the top face, which the flat slab's
/// sheet draws.
#pragma once

#include "members/footing/footing_records.h"
#include "members/footing/qo_opn.h"
#include "model/rb_object.h"

namespace kestrane {

class RbOPN : public RbObjectOf<RbOPN, QoOPN> {
public:
    static constexpr int kVersion = 1;

    RbOPN();

    ReinforcingBarSet bottomBars = ReinforcingBarSet::Bottom();
    ReinforcingBarSet topBars = ReinforcingBarSet::Top();

    void ResetBars();

    void Write(UcTypedBuffer& out, bool withMembers) const override;
    void Read(TypedReader& in) override;
    void CopyToEditBuffer(RbObject& buffer, bool first) const override;
    void ApplyEditBuffer(const RbObject& buffer) override;
    /// It does not follow its member to another floor.
    bool OnFloorChanged(int, int) override { return false; }
};

} // namespace kestrane
