/// The work states of a drawing of the register, from the request to the delivery, and the filters of the
/// totals that take the drawings from a state on.
#pragma once

#include <QString>

namespace kestrane {

enum class WorkState : int {
    Rejected = -1,
    Requested = 0,
    Working = 1,
    Reworking = 2,
    Finished = 3,
    Checking = 4,
    Checked = 5,
    Confirmed = 6,
    Ordered = 7,
    Delivered = 8,
    Reference = 9,
    Processing = 17,
    Processed = 27,
};

/// The Korean name ("작업요청" …) in the long form, the English one ("Request" …) in the short form; state 9
/// is "Reference" in both. Empty for a value that is no state.
QString GetWorkStateName(int state, bool longForm);

/// The filters of the totals, 0 to 6: "작업완료 이상", "검수확인 이상", "가공요청 이상", "작업완료",
/// "검수확인", "가공요청", "입고완료"; empty for another.
QString GetWorkStateFilterName(int type);
inline constexpr int kWorkStateFilterCount = 7;

} // namespace kestrane
