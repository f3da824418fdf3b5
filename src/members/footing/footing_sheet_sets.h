/// What the bar sets of isolated and strip footings on the mat's sheet share: the page's direction, the bar
/// layout of a face and direction, and the one or two alternating sets that it draws.
#pragma once

#include "geometry/end_face_range.h"
#include "rebar/bar_size.h"

#include <functional>
#include <optional>

namespace kestrane {

struct MbFootType;
struct MemberSheetContext;
struct RbShopInfo;

/// The footing pages of the mat's sheet, by their page kind.
enum class FootingPage : int { X = 3, Y = 4 };

struct FootingBarLayout {
    UcBarSize first;
    /// Of another diameter than the first; the spacing is then that of each of the two sets.
    std::optional<UcBarSize> second;
    int spacing = 0;
};

/// The second layer counts when its switch is on and its diameter is neither 0 nor the first's.
FootingBarLayout GetFootingBarLayout(const MbFootType& spec, BarFace face, bool y);
BarFace GetRecordFace(const RbShopInfo& record);
bool IsFootingYPage(const RbShopInfo& record);

using FootingSetPrepare = std::function<void(RbShopInfo&)>;
using FootingSetDraw = std::function<void(RbShopInfo&)>;

/// For each set: its bar size, spacing, label shift and set mode, both side bars on, the default grade where
/// the size has none; then `prepare` (lengths and ends) and `draw`.
void DrawFootingSets(const MemberSheetContext& sheet, const FootingBarLayout& layout, RbShopInfo& record,
                     const FootingSetPrepare& prepare, const FootingSetDraw& draw);

} // namespace kestrane
