/// The rebar object of an isolated footing: what the schedule type does not say of its bars, how the faces
/// end, the chairs and the bending of the shear bars. It draws nothing itself; the mat's sheet asks it.
#pragma once

#include "members/footing/footing_records.h"
#include "members/footing/qo_iso.h"
#include "model/rb_object.h"

namespace kestrane {

struct MbFootShearBars;

class RbISO : public RbObjectOf<RbISO, QoISO> {
public:
    static constexpr int kVersion = 1;

    /// The bottom-straight flag from the current building's footing options.
    RbISO();

    RbBarEndSpec bottomEnd = RbBarEndSpec::Bottom();
    RbBarEndSpec topEnd = RbBarEndSpec::Top();
    RbChairSpec chair;
    RbShearSpec shear;
    /// "기초하부 배근 직선처리".
    int bottomStraight = 0;
    /// "단척조정 예외".
    int shortBarException = 0;

    /// The type of its footing; null without one.
    const MbFootType* GetFootingType() const;
    /// The type's shear bars; null without them.
    const MbFootShearBars* GetShearSchedule() const;

    void Write(UcTypedBuffer& out, bool withMembers) const override;
    void Read(TypedReader& in) override;
    void CopyToEditBuffer(RbObject& buffer, bool first) const override;
    void ApplyEditBuffer(const RbObject& buffer) override;
    /// It does not follow its member to another floor.
    bool OnFloorChanged(int, int) override { return false; }
};

} // namespace kestrane
