/// What the rebar objects of isolated and strip footings share: how the bottom and top bars end, the chairs
/// and the bottom bars' options.
#pragma once

#include "members/footing/footing_records.h"

namespace kestrane {

struct FootingBarSpecs {
    /// The bottom-straight flag from the current building's footing options.
    FootingBarSpecs();

    RbBarEndSpec bottomEnd = RbBarEndSpec::Bottom();
    RbBarEndSpec topEnd = RbBarEndSpec::Top();
    RbChairSpec chair;
    /// "기초하부 배근 직선처리".
    int bottomStraight = 0;
    /// "단척조정 예외".
    int shortBarException = 0;

    /// The two bar ends and the chairs, as stored before what a footing adds of its own.
    void WriteBars(UcTypedBuffer& out) const;
    void ReadBars(TypedReader& in);
    /// The two options, stored last.
    void WriteOptions(UcTypedBuffer& out) const;
    void ReadOptions(TypedReader& in);
    void MergeInto(FootingBarSpecs& edited, bool first) const;
    void ApplyFrom(const FootingBarSpecs& edited);
};

} // namespace kestrane
